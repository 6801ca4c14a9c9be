/*
 * Copies the player's world x and y in each physics step and leaves z alone; with no player it
 * stays put.
 */
#include "game/run/world/props/KeepPlayerYXPosition.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/base/Gval.h"

ENGINE_REGISTER(KeepPlayerYXPosition) { t.base<engine::Behaviour>(); }

void KeepPlayerYXPosition::awake() { myRigidBody = getComponent<engine::Rigidbody>(); }

void KeepPlayerYXPosition::fixedUpdate() {
    engine::GameObject* player = Gval::transform_player.get();
    if (!player) return;
    const engine::Vector3 v = player->transform()->position();
    // With a rigidbody the move goes through physics and z is read from the body; otherwise the
    // transform is set directly.
    if (engine::Rigidbody* body = myRigidBody.get())
        body->movePosition(engine::Vector3(v.x, v.y, body->position().z));
    else
        transform()->setPosition(engine::Vector3(v.x, v.y, transform()->position().z));
}
