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

void SecondaryCharacterController::TriggerThrow(bool enabled) {
    ThrowingEnemy = enabled;
    if (engine::Animator* a = anim.get()) {
        if (enabled) a->setTrigger(Gval::anim_throw);
        else a->setSpeed(1);
    }
}

bool SecondaryCharacterController::UpdateHealth(float change, engine::GameObject*, engine::Vector3, float) {
    objectHitValue += int(change);
    return true;
}

void SecondaryCharacterController::killCharacter(engine::Vector3, engine::GameObject*) {}
void SecondaryCharacterController::checkPlayerDistance() {}
void SecondaryCharacterController::JumpToRide(engine::GameObject*) {}
void SecondaryCharacterController::AnimationEventCall(int) {}
void SecondaryCharacterController::ThrowRagdollsByAnimationCurve(engine::GameObject*, bool) {}
float SecondaryCharacterController::ReturnRagdollThrowStartYLevel() { return 5; }
void SecondaryCharacterController::ThrowRagdolls(engine::GameObject*) {}
void SecondaryCharacterController::FreezeAnimations(bool enabled) {
    if (engine::Animator* a = anim.get()) a->setSpeed(enabled ? 0.0f : 1.0f);
}
void SecondaryCharacterController::activateAbility(std::shared_ptr<ItemAsset>) {}
