/*
 * Until the chest is settled, each physics step looks for ground below and either snaps the chest
 * into place or lets its body sink a little further. Picking it up does not depend on that, so it
 * can be taken while still sinking.
 */
#include "game/run/world/pickups/Chest_Ability_Throw_Hunters_Spawn_Extra_HP.h"

#include "engine/loop/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/base/Gval.h"
#include "game/run/actors/MainCharacterController.h"

ENGINE_REGISTER(Chest_Ability_Throw_Hunters_Spawn_Extra_HP) {
    t.base<engine::Behaviour>();
}

void Chest_Ability_Throw_Hunters_Spawn_Extra_HP::awake() {
    myTransform = transform();
    myRigidBody = getComponent<engine::Rigidbody>();
}

void Chest_Ability_Throw_Hunters_Spawn_Extra_HP::fixedUpdate() {
    if (inPosition) return;
    const engine::Vector3 p = transform()->position();
    engine::RaycastHit hit;
    // The ray starts 1 above the chest, so ground level with the chest is still found. At height 3
    // over ground at 1.5 the gap is 1.5, so the chest is set to 3.5; over ground at 0.5 the gap is
    // 2.5 and it sinks on.
    if (engine::Physics::raycast(p + engine::Vector3(0, 1, 0), engine::Vector3(0, -1, 0), hit, 50,
                                 Gval::layer_Blocker_Terrain) &&
        p.y - hit.point.y < 2) {
        transform()->setPosition(engine::Vector3(p.x, hit.point.y + 2, p.z));
        inPosition = true;
        return;
    }
    // sink toward the road's height while it settles
    if (engine::Rigidbody* body = myRigidBody.get()) {
        const engine::Vector3 at = transform()->position();
        // Only the height changes, by at most 10 units per second: 0.2 in a 0.02 s step.
        body->movePosition(engine::Vector3::MoveTowards(at, engine::Vector3(at.x, 2, at.z),
                                                        10 * engine::Time::deltaTime()));
    }
}

void Chest_Ability_Throw_Hunters_Spawn_Extra_HP::onTriggerEnter(engine::Collider* other) {
    // The object outlives destroy() for a moment, so a second contact must not give health again.
    if (!other || gameObject()->destroyPending()) return;
    if (other->gameObject()->layer() != Gval::layer_Player) return;
    if (MainCharacterController* vehicle = Gval::mainCharacterController.get())
        vehicle->UpdateHealth(1, gameObject(), engine::Vector3(), 0);
    engine::destroy(gameObject());
}
