/*
 * Adds forceDir as a force to the body on the same object in the frame the R key goes down;
 * holding the key adds nothing more.
 */
#include "game/run/actors/RagdollTwister.h"

#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER(RagdollTwister) {
    t.base<engine::Behaviour>();
    t.field("forceDir", &RagdollTwister::forceDir);
}

void RagdollTwister::update() {
    if (!engine::Input::getKeyDown(engine::KeyCode::R)) return;
    if (auto* body = getComponent<engine::Rigidbody>()) body->addForce(forceDir);
}
