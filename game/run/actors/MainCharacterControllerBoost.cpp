// The vehicle's boosts: mounting a boost's model and handing it to its executer, and its end.

#include "engine/scene/GameObject.h"
#include "game/run/actors/MainCharacterController.h"
#include "game/run/actors/SkillActivation.h"

void MainCharacterController::activateBoost(Gval::GLOBALTYPE) {}

void MainCharacterController::activateSkill(std::shared_ptr<ItemAsset>, engine::GameObject*, bool) {}

void MainCharacterController::skillCallBackDel(engine::GameObject*) {}

bool MainCharacterController::isSkillActive(Gval::GLOBALTYPE) const { return false; }
