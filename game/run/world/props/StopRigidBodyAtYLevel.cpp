/*
 * Compares the object's height with groundLevel every frame; a position exactly at the level still
 * counts as above it, and an object without a Rigidbody just loses this component.
 */
#include "game/run/world/props/StopRigidBodyAtYLevel.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER(StopRigidBodyAtYLevel) {
    t.base<engine::Behaviour>();
    t.field("groundLevel", &StopRigidBodyAtYLevel::groundLevel);
}

void StopRigidBodyAtYLevel::update() {
    if (transform()->position().y >= groundLevel) return;
    if (auto* body = getComponent<engine::Rigidbody>()) body->setIsKinematic(true);
    engine::destroy(this);
}
