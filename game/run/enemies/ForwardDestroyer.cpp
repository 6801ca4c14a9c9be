/*
 * Sweeps the road ahead of the player by carrying a trigger along with the vehicle and acting on
 * whatever enters it. The position is worked out afresh from the player's z at each physics step,
 * so no error builds up, and x, y and rotation are held at zero. In the main menu only the
 * component is removed, not the object it sits on.
 */
#include "game/run/enemies/ForwardDestroyer.h"

#include "engine/core/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/base/AppState.h"
#include "game/base/Gval.h"
#include "game/run/actors/EnemyController.h"
#include "game/run/actors/ObjectGlobalInfo.h"
#include "game/run/world/obstacles/Blocker.h"
#include "game/run/world/obstacles/Blocker_Child.h"

ENGINE_REGISTER(ForwardDestroyer) {
    t.base<engine::Behaviour>();
}

void ForwardDestroyer::awake() {
    myTransform = transform();
    myRigidbody = getComponent<engine::Rigidbody>();
    // the vehicle shown in the garage carries its items' effects too
    if (AppState::gameState == Gval::GAMESTATE::MainMenu) engine::destroy(this);
}

void ForwardDestroyer::fixedUpdate() {
    engine::GameObject* player = Gval::transform_player.get();
    if (!player) return;
    // With the player at z 120 the sweeper goes to (0, 0, 160). Without a player it stays where it
    // last was.
    pos = engine::Vector3(0, 0, player->transform()->position().z + AheadOfVehicle);
    if (engine::Rigidbody* body = myRigidbody.get()) {
        body->movePosition(pos);
        body->moveRotation(engine::Quaternion::identity());
    } else {
        transform()->setPositionAndRotation(pos, engine::Quaternion::identity());
    }
}

void ForwardDestroyer::onTriggerEnter(engine::Collider* other) {
    if (!other) return;
    engine::GameObject* go = other->gameObject();
    const int layer = go->layer();
    if (layer == Gval::layer_Enemy) {
        EnemyController* hunter = go->getComponent<EnemyController>();
        if (!hunter) return;
        const ObjectGlobalInfo* identity = go->getComponent<ObjectGlobalInfo>();
        // A hunter already marked as killed is not knocked out again; one without an
        // ObjectGlobalInfo counts as alive.
        if (identity && identity->killed) return;
        hunter->killCharacter(engine::Vector3::forward(), gameObject());
    } else if (layer >= 0 && layer < 32 && (Gval::layer_Blocker & int(1u << layer))) {
        Blocker* blocker = nullptr;
        // A part passes the hit to its parent obstacle; if that reference is empty, nothing is
        // smashed.
        if (auto* part = go->getComponent<Blocker_Child>()) blocker = part->parentBlockerScript.get();
        else blocker = go->getComponent<Blocker>();
        if (blocker) blocker->DestroyBlocker();
    }
}
