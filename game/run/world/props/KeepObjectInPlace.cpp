/*
 * Takes x and z from the parent, or from the object itself when it has none, and sets the world
 * height and an unturned world rotation in lateUpdate.
 */
#include "game/run/world/props/KeepObjectInPlace.h"

#include "engine/core/Quaternion.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER(KeepObjectInPlace) {
    t.base<engine::Behaviour>();
    t.field("height", &KeepObjectInPlace::height);
}

void KeepObjectInPlace::lateUpdate() {
    engine::Transform* t = transform();
    const engine::Vector3 anchor = t->parent() ? t->parent()->position() : t->position();
    t->setPositionAndRotation(engine::Vector3(anchor.x, height, anchor.z), engine::Quaternion::identity());
}
