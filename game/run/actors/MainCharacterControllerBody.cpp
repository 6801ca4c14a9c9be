#include "game/run/actors/MainCharacterController.h"

void MainCharacterController::onCreated() {}

void MainCharacterController::onFirstEnabled() {}

engine::GameObject* MainCharacterController::equipItemModel(Gval::GLOBALTYPE, bool) { return nullptr; }

void MainCharacterController::setCharacterAnimation(Gval::MovementMode, float) {}

void MainCharacterController::setWheelsRotation(Gval::MovementMode) {}

void MainCharacterController::loopThroughWheelRotations(const std::vector<engine::Ref<RotateObject>>&, float) {}

void MainCharacterController::updatePosture(float) {}

void MainCharacterController::updateBodySquash() {}

void MainCharacterController::updateLanding() {}

void MainCharacterController::layShadowFlat() {}
