/*
 * Drives the run's speed. start derives the base speed from the character's data, and each physics
 * step adds buff, distance speed-up and jetpack offset to get a target that the shared
 * vehicleSpeed eases towards. The body then moves by that speed, which is also passed to the
 * vehicle.
 */
#include "game/run/world/cameras/Camera_follow_object.h"

#include "engine/core/Mathf.h"
#include "engine/loop/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/base/GeneralConfigsAsset.h"
#include "game/base/Gval.h"
#include "game/base/ResLoad.h"
#include "game/progression/CharacterData.h"
#include "game/run/actors/MainCharacterController.h"
#include "game/run/world/LevelController.h"

// The body moves first in a physics step, so that the camera places itself behind where it is now.
ENGINE_REGISTER(Camera_follow_object) {
    t.base<engine::Behaviour>();
    t.order(-50);
    t.field("gameSpeed", &Camera_follow_object::gameSpeed);
    t.field("originalGameSpeed", &Camera_follow_object::originalGameSpeed);
}

namespace {
// Null when the loader or its config asset is absent; start then uses a multiplier of 1 and
// fixedUpdate does nothing.
const GeneralConfigsAsset* configs() {
    ResLoad* r = ResLoad::instance.get();
    return r ? r->generalConfigsAsset.get() : nullptr;
}
}  // namespace

void Camera_follow_object::awake() { myRigidbody = getComponent<engine::Rigidbody>(); }

void Camera_follow_object::start() {
    MainCharacterController* v = Gval::mainCharacterController.get();
    const GeneralConfigsAsset* g = configs();
    if (v && v->myData && v->myData->characterInfoAsset)
        originalGameSpeed = gameSpeed =
            v->myData->characterInfoAsset->characterLevelValues.speed * (g ? g->OverallSpeedReduceMultiplier : 1);
    // The run speed climbs from zero once the run starts.
    if (LevelController* run = LevelController::instance.get()) run->vehicleSpeed = 0;
}

void Camera_follow_object::fixedUpdate() {
    MainCharacterController* v = Gval::mainCharacterController.get();
    LevelController* run = LevelController::instance.get();
    const GeneralConfigsAsset* g = configs();
    if (!v || !run || !g) return;
    const float dt = engine::Time::deltaTime();
    const bool jetPack = v->moveFlagCheck(Gval::MovementMode::JetPack);
    const float targetOffset = jetPack ? (run->BossObject ? 27.0f : 35.0f) : 0.0f;
    // The offset eases in and out: with a 0.02 s step it goes from 0 to 7 and then 12.6 on its way
    // to 35.
    SpeedOffset = engine::Mathf::Lerp(SpeedOffset, targetOffset, 10 * dt);
    gameSpeedInc = g->GameSpeedIncreaseCurve.evaluate(v->transform()->position().z / 100);
    // SpeedOffset is added after the cap, so the jetpack can exceed MaxGameSpeed. With base 20,
    // buff 5, speed-up 3 and cap 40, gameSpeed is 28 without the jetpack and the target below is
    // 33.
    gameSpeed = capped(originalGameSpeed, v->speedBuffValue, gameSpeedInc, g->MaxGameSpeed) + SpeedOffset;
    if (!run->runStarted) return;
    // the buff counts once more here, outside the cap
    run->vehicleSpeed = engine::Mathf::Lerp(run->vehicleSpeed, gameSpeed + v->speedBuffValue, 15 * dt);
    engine::Transform* t = transform();
    t->setPosition(t->position() + engine::Vector3::forward() * (dt * run->vehicleSpeed));
    v->currentCameraSpeed = run->vehicleSpeed;
    // The capped speed without buff or jetpack offset.
    run->GameSpeedWithoutReduceBuff = clampSpeed(originalGameSpeed + gameSpeedInc, g->MaxGameSpeed);
}
