/*
 * Flies a koin emitter ahead of the camera and drops koins as it advances. update picks a target
 * height on a timer and newXPos picks a target lane; fixedUpdate moves the current values toward
 * those targets and decides when the next pair is due. A contact with an obstacle asks for a new
 * lane.
 */
#include "game/run/world/pickups/KoinGenerator.h"

#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/loop/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/base/Gval.h"
#include "game/run/world/cameras/Camera_GameMode.h"
#include "game/run/world/LevelController.h"

ENGINE_REGISTER(KoinGenerator) {
    t.base<engine::Behaviour>();
    t.field("koin_prefab", &KoinGenerator::koin_prefab);
    t.field("spawnKoins", &KoinGenerator::spawnKoins);
    t.field("CurrentYPos", &KoinGenerator::CurrentYPos);
}

namespace {
constexpr float aheadOfCamera = 120;
constexpr float sideSpeed = 12;     // units a second toward the target lane
constexpr float heightSpeed = 10;   // units a second toward the target height
constexpr float dropSpacing = 10;
constexpr float koinLife = 8;
constexpr float heights[3] = {22, 17, 27};
}  // namespace

void KoinGenerator::awake() {
    myRigidbody = getComponent<engine::Rigidbody>();
    // TargetXPos is still 0 here, so the first call picks a side lane.
    newXPos();
}

void KoinGenerator::start() {
    if (LevelController* run = LevelController::instance.get())
        if (Camera_GameMode* cam = run->Camera_GameModeScript.get()) followObject = cam->Camera_follow_object;
}

void KoinGenerator::newXPos() {
    if (TargetXPos != 0) {
        TargetXPos = 0;
    } else {
        TargetXPos = engine::Random::range(0, 2) == 0 ? 10.0f : -10.0f;
    }
}

// The integer range leaves out its upper bound, so the index is 0 to 2. The same height can be
// drawn twice running.
void KoinGenerator::newYPos() { TargetYPos = heights[engine::Random::range(0, 3)]; }

void KoinGenerator::update() {
    TimeNewYPos -= engine::Time::deltaTime();
    // The timer starts at -1, so the first update already picks a height; later waits are whole
    // seconds from 2 to 9.
    if (TimeNewYPos < 0) {
        newYPos();
        TimeNewYPos = float(engine::Random::range(2, 10));
    }
}

void KoinGenerator::fixedUpdate() {
    const float dt = engine::Time::deltaTime();
    CurrentXPos = engine::Mathf::MoveTowards(CurrentXPos, TargetXPos, sideSpeed * dt);
    CurrentYPos = engine::Mathf::MoveTowards(CurrentYPos, TargetYPos, heightSpeed * dt);
    engine::GameObject* follow = followObject.get();
    const engine::Vector3 to(CurrentXPos, CurrentYPos, (follow ? follow->transform()->position().z : 0) + aheadOfCamera);
    engine::Rigidbody* body = myRigidbody.get();
    if (body) {
        body->movePosition(to);
    } else {
        transform()->setPosition(to);
    }
    // the move lands in this step; the drops follow where the body is now
    const float z = body ? body->position().z : to.z;
    // At most one pair falls per step: a body at z 124 drops one and sets the mark to 134, so a
    // long jump forward leaves a gap, not a backlog. The mark moves on even while spawnKoins is
    // off.
    if (nextSpawnZPosition < z) {
        InstantiateKoin();
        nextSpawnZPosition = z + dropSpacing;
    }
}

void KoinGenerator::InstantiateKoinPair(const std::shared_ptr<engine::GameObject>& koin, const engine::Vector3& at) {
    if (!koin) return;
    for (float side : {1.0f, -1.0f}) {
        engine::GameObject* k = engine::instantiate(koin, at + engine::Vector3(side, 0, 0), engine::Quaternion::identity());
        engine::destroy(k, koinLife);
    }
}

void KoinGenerator::InstantiateKoin() {
    if (!spawnKoins) return;
    engine::Rigidbody* body = myRigidbody.get();
    InstantiateKoinPair(koin_prefab, body ? body->position() : transform()->position());
}

void KoinGenerator::onTriggerEnter(engine::Collider* other) {
    // layer_Blocker is a bit mask while layer() is an index, hence the shift: layer 9 tests bit
    // 512.
    if (other && ((1 << other->gameObject()->layer()) & Gval::layer_Blocker)) newXPos();
}
