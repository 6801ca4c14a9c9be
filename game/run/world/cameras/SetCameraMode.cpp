/*
 * Switches the run camera's preset as the zone is enabled and disabled, or when its timer runs
 * out. Every path looks up the camera through the current run and skips the change if there is
 * none.
 */
#include "game/run/world/cameras/SetCameraMode.h"

#include "engine/loop/Time.h"
#include "engine/scene/Object.h"
#include "engine/scene/TypeRegistry.h"
#include "game/base/Gval.h"
#include "game/run/world/cameras/Camera_GameMode.h"
#include "game/run/actors/MainCharacterController.h"
#include "game/run/world/LevelController.h"

ENGINE_REGISTER(SetCameraMode) {
    t.base<engine::Behaviour>();
    t.field("CameraSetting", &SetCameraMode::CameraSetting);
    t.field("cameraResetTime", &SetCameraMode::cameraResetTime);
}

Camera_GameMode* SetCameraMode::camera() {
    LevelController* run = LevelController::instance.get();
    return run ? run->Camera_GameModeScript.get() : nullptr;
}

bool SetCameraMode::jetPackFlies() {
    MainCharacterController* vehicle = Gval::mainCharacterController.get();
    return vehicle && vehicle->moveFlagCheck(Gval::MovementMode::JetPack);
}

void SetCameraMode::removeSelf() {
    // Set before destroy, so that an onDisable caused by the removal already sees it.
    removed_ = true;
    engine::destroy(this);
}

void SetCameraMode::onEnable() {
    if (removed_) return;
    if (jetPackFlies()) {
        removeSelf();
        return;
    }
    if (Camera_GameMode* cam = camera()) cam->setCameraSetting(CameraSetting);
}

void SetCameraMode::onDisable() {
    // If the jetpack is flying when the zone is left, the camera's setting stays as it is.
    if (removed_ || jetPackFlies()) return;
    // a zone entered since has its own setting: leave it
    Camera_GameMode* cam = camera();
    if (cam && cam->currentCameraGameplaySetting == CameraSetting) cam->setCameraSetting(0);
}

void SetCameraMode::update() {
    // cameraResetTime is itself the countdown, so a zone authored with 0 has no timer and lasts
    // until it is disabled.
    if (removed_ || cameraResetTime <= 0) return;
    cameraResetTime -= engine::Time::deltaTime();
    if (cameraResetTime > 0) return;
    if (Camera_GameMode* cam = camera()) cam->setCameraSetting(0);
    removeSelf();
}
