// The vehicle's boosts: mounting a boost's model and handing it to its executer, and its end.

#include "engine/core/Log.h"
#include "engine/core/EnumNames.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/base/ResLoad.h"
#include "game/progression/ItemAsset.h"
#include "game/run/world/cameras/Camera_GameMode.h"
#include "game/run/actors/MainCharacterController.h"
#include "game/run/actors/SkillActivation.h"
#include "game/run/actors/SkillExecuter.h"
#include "game/run/world/LevelController.h"
#include "game/run/world/PreloadedRuntimeResources.h"

namespace {

// A short effect at a place, under a parent, gone after two seconds.
void boostEffect(ResLoad::EffectPrefabs id, engine::Vector3 at, engine::Transform* parent) {
    LevelController* run = LevelController::instance.get();
    PreloadedRuntimeResources* cache = run ? run->PreloadedRuntimeResourcesScript.get() : nullptr;
    auto t = cache ? cache->GetPreloadedEffectPrefab(id) : ResLoad::loadEffectPrefab(id);
    if (!t) return;
    engine::destroy(engine::instantiate(t, at, engine::Quaternion::identity(), parent), 2);
}

Camera_GameMode* runCamera() {
    LevelController* run = LevelController::instance.get();
    return run ? run->Camera_GameModeScript.get() : nullptr;
}

}  // namespace

void MainCharacterController::activateBoost(Gval::GLOBALTYPE boostType) {
    ResLoad* r = ResLoad::instance.get();
    std::shared_ptr<ItemAsset> item = r ? r->getSkill(boostType) : nullptr;
    if (!item) {
        engine::Log::warning("No boost asset for ", engine::enumName(boostType), ": the boost does not start");
        return;
    }
    engine::GameObject* instance = nullptr;
    bool cameraEffect = false;
    if (item->prefab) {
        // the boost's model sits on the boost mount
        engine::GameObject* mount = extraTransforms.empty() ? nullptr : extraTransforms[0].get();
        engine::Transform* at = mount ? mount->transform() : transform();
        instance = engine::instantiate(item->prefab, at->position(), at->rotation(), at);
        cameraEffect = true;
    } else if (boostType == Gval::GLOBALTYPE::Boost_Underground) {
        // the underground boost runs on the run's tunnel ground
        LevelController* run = LevelController::instance.get();
        if ((instance = run ? run->TerrainUnderGround.get() : nullptr)) {
            instance->transform()->setPosition(engine::Vector3(0, 0, transform()->position().z));
            instance->setActive(true);
        }
    }
    activateSkill(item, instance, cameraEffect);
}

void MainCharacterController::activateSkill(std::shared_ptr<ItemAsset> itemAsset, engine::GameObject* instance,
                                            bool boostEffectEnabled) {
    if (!itemAsset) return;
    auto activation = std::make_shared<SkillActivation>(
        itemAsset->stats.empty() ? nullptr : itemAsset->stats[0].skillAsset, itemAsset);
    activation->instance = instance;
    if (instance) {
        boostEffect(ResLoad::EffectPrefabs::Boost_Received, instance->transform()->position() + engine::Vector3(0, 1, 1),
                    instance->transform());
        if (boostEffectEnabled)
            if (Camera_GameMode* cam = runCamera()) cam->BoostEffect(true);
    }
    // the new boost is the running one before its executer starts it, so a skill that ends at
    // once clears it again
    activeSkillActivation = activation;
    if (SkillExecuter* exec = instance ? instance->getComponent<SkillExecuter>() : nullptr) {
        engine::Ref<MainCharacterController> self = this;
        std::weak_ptr<SkillActivation> mine = activation;
        exec->ExecuteSkill(activation, [self, mine](engine::GameObject* t) {
            MainCharacterController* v = self.get();
            if (!v) return;
            // a boost that another replaced while it ran ends quietly: the new one keeps its
            // record, the meter and the camera effect
            if (v->activeSkillActivation != mine.lock()) {
                if (t) engine::destroy(t);
                return;
            }
            v->skillCallBackDel(t);
        });
    }
}

void MainCharacterController::skillCallBackDel(engine::GameObject* t) {
    engine::GameObject* running = activeSkillActivation ? activeSkillActivation->instance.get() : nullptr;
    const engine::Vector3 at = (running ? running->transform()->position() : transform()->position()) +
                               engine::Vector3(0, 0, 1);
    boostEffect(ResLoad::EffectPrefabs::Boost_Ended, at, transform());
    activeSkillActivation.reset();
    if (t) engine::destroy(t);
    // the meter fills again from empty
    if (LevelController* run = LevelController::instance.get()) run->UpdateBoostValue(0, true);
    if (Camera_GameMode* cam = runCamera()) cam->BoostEffect(false);
}

bool MainCharacterController::isSkillActive(Gval::GLOBALTYPE globalType) const {
    if (!activeSkillActivation) return false;
    if (globalType == Gval::GLOBALTYPE::Boost_Any) return true;
    return activeSkillActivation->itemAsset && activeSkillActivation->itemAsset->globalType == globalType;
}
