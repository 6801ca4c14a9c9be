/*
 * Rolls the object from game time alone, with half the run's vehicleSpeed as the rate. Outside the
 * Game state, or with no LevelController, update leaves the last roll in place.
 */
#include "game/run/world/props/PingPongRotation.h"

#include "engine/core/Mathf.h"
#include "engine/loop/Time.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/base/AppState.h"
#include "game/run/world/LevelController.h"

ENGINE_REGISTER(PingPongRotation) {
    t.base<engine::Behaviour>();
    t.field("rotationDirChanger", &PingPongRotation::rotationDirChanger);
    t.field("shakeAmount", &PingPongRotation::shakeAmount);
}

void PingPongRotation::awake() {
    originalLocalRotation = transform()->localRotation();
    // Fixed here once; rollAt relies on it being twice shakeAmount to keep the roll centred on
    // zero.
    shakeCurrValue = 2 * shakeAmount;
}

float PingPongRotation::rollAt(float time, float rate) const {
    // With shakeAmount 1.1 the PingPong term runs from 0 to 2.2, so the roll runs from 1.1 down to
    // -1.1 and back.
    return shakeAmount - engine::Mathf::PingPong(time * rate, shakeCurrValue);
}

void PingPongRotation::update() {
    if (AppState::gameState != Gval::GAMESTATE::Game) return;
    LevelController* run = LevelController::instance.get();
    if (!run) return;
    const float roll = rollAt(engine::Time::time(), run->vehicleSpeed * 0.5f);
    transform()->setLocalRotation(originalLocalRotation * engine::Quaternion::Euler(0, 0, roll));
}
