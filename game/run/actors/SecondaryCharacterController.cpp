#include "game/run/actors/SecondaryCharacterController.h"

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "game/frame/Gval.h"
#include "game/run/actors/ObjectGlobalInfo.h"
#include "game/run/world/LevelController.h"

ENGINE_REGISTER(SecondaryCharacterController) {
    t.base<CharacterBase>();
    t.field("anim", &SecondaryCharacterController::anim);
}

void SecondaryCharacterController::awake() {
    if (!anim) anim = getComponentInChildren<engine::Animator>();
    setCommonAwakeSettings(Gval::GLOBALTYPE_FLAG::Player);
    LevelController* run = LevelController::instance.get();
    ObjectGlobalInfo* info = getComponent<ObjectGlobalInfo>();
    if (run && info) run->buddiesOnRideList.push_back(info);
}

void SecondaryCharacterController::startRun() {
    startRunTriggered = true;
    if (engine::Animator* a = anim.get()) a->setTrigger(Gval::anim_startrun);
}

void SecondaryCharacterController::TriggerThrow(bool) {
    throwing = true;
    if (engine::Animator* a = anim.get()) a->setTrigger(Gval::anim_throw);
}
