#include "game/run/actors/MainCharacterController.h"

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/loop/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/run/actors/Camera_GameMode.h"
#include "game/run/actors/ObjectGlobalInfo.h"
#include "game/run/world/LevelController.h"

ENGINE_REGISTER(MainCharacterController) {
    t.base<CharacterBase>();
    t.field("speed", &MainCharacterController::speed);
    t.field("speedBuffReductionSpeed", &MainCharacterController::speedBuffReductionSpeed);
    t.field("itemPositions", &MainCharacterController::itemPositions);
    MainCharacterController::registerBodyFields(t);
}

void MainCharacterController::awake() {
    setCommonAwakeSettings(Gval::GLOBALTYPE_FLAG::Vehicle);
    onCreated();
}

void MainCharacterController::start() { onFirstEnabled(); }

void MainCharacterController::fixedUpdate() {}

void MainCharacterController::update() {
    // the offset fades towards 0 from either side
    speedBuffValue = engine::Mathf::MoveTowards(speedBuffValue, 0, speedBuffReductionSpeed * engine::Time::deltaTime());
}

void MainCharacterController::lateUpdate() {
    // ride the follow object: its z is the run's forward position
    LevelController* run = LevelController::instance.get();
    Camera_GameMode* cam = run ? run->Camera_GameModeScript.get() : nullptr;
    engine::GameObject* follow = cam ? cam->Camera_follow_object.get() : nullptr;
    if (!follow) return;
    engine::Vector3 p = transform()->position();
    current_X_axel_position = targetOffset.x;
    transform()->setPosition(engine::Vector3(current_X_axel_position, p.y, follow->transform()->position().z));
}

void MainCharacterController::setSpeedBuffValue(float value, float reductionSpeed) {
    speedBuffValue = value;
    speedBuffReductionSpeed = reductionSpeed;
}

void MainCharacterController::setTrail(bool on) { trailOn = on; }

void MainCharacterController::controlCharacter(Gval::MovementMode, engine::Vector3 target, float, float) {
    targetOffset = target;
}

bool MainCharacterController::UpdateHealth(float, engine::GameObject*, engine::Vector3, float) { return false; }

void MainCharacterController::killCharacter(engine::Vector3, engine::GameObject*) {}

bool MainCharacterController::isItemActive(Gval::SKILLTYPE) { return false; }

void MainCharacterController::ForceVehiclePositionToMiddleLane() {
    current_X_axel_position = 0;
    targetOffset.x = 0;
}

void MainCharacterController::finishJump() {
    moveFlagClear(Gval::MovementMode::Jump);
    moveFlagClear(Gval::MovementMode::Air);
}
