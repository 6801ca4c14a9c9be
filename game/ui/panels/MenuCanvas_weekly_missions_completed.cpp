/*
 * Stages the weekly reward: a model appears on the menu stage, gets its dynamite, and blows up as
 * the panel closes. show loads and places the model, AnimationCcallToSetDynamites adds three
 * dynamites and the fuse sound, and closing stops the fuse before explodeBoxAndGiveReward plays
 * the burst. They share rewardInstance, which is empty when show found nothing to place or the
 * explosion has already run; the later steps then do nothing to the model.
 */
#include "game/ui/panels/MenuCanvas_weekly_missions_completed.h"

#include <string>

#include "engine/content/Resources.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/base/AppState.h"
#include "game/base/AudioResLoad.h"
#include "game/base/ResLoad.h"
#include "game/progression/PlayerTasks.h"
#include "game/progression/TaskHandler.h"
#include "game/ui/framework/CameraDarkening.h"
#include "game/ui/framework/MenuController.h"
#include "game/ui/framework/RotatingObjectPlatform.h"
#include "game/ui/framework/Treasure_Item.h"
#include "game/ui/panels/MenuCanvas_reward_claim.h"

using Sfx = AudioResLoad::SOUNDEFFCLIPS;

namespace {

// The instance is scheduled for destruction after life seconds, so a caller must not keep the
// returned pointer beyond that. Null means that the path did not load.
engine::GameObject* effectAt(const std::string& path, const engine::Vector3& at, float life) {
    auto effect = engine::Resources::load<engine::GameObject>(path);
    if (!effect) return nullptr;
    engine::GameObject* made = engine::instantiate(effect, at, engine::Quaternion::identity());
    engine::destroy(made, life);
    return made;
}

}  // namespace

void MenuCanvas_weekly_missions_completed::show() {
    // The camera is looked up by name once and then kept in the shared AppState, which spares
    // later calls the search.
    if (!AppState::darkenedCamera) AppState::darkenedCamera = engine::GameObject::find("Main Camera_darkened");
    if (engine::GameObject* dark = AppState::darkenedCamera.get())
        if (auto* darkening = dark->getComponent<CameraDarkening>()) darkening->setDarkening(true);
    if (MenuController* hub = MenuController::instance.get()) hub->resetActiveMainButtons(false);

    TaskHandler* tasks = TaskHandler::instance.get();
    // The darkening and the hub's buttons are dealt with before this point, so they apply even if
    // there is no weekly task and no model is shown.
    if (!tasks || !tasks->weeklyPlayerEventTasks || tasks->weeklyPlayerEventTasks->tasks.empty() ||
        !tasks->weeklyPlayerEventTasks->tasks[0])
        return;
    RotatingObjectPlatform* stage = RotatingObjectPlatform::instance.get();
    engine::GameObject* anchor = stage ? stage->Vehicle_Position_Reward.get() : nullptr;
    if (!anchor) {
        engine::Log::warning("MenuCanvas_weekly_missions_completed: no reward anchor on the menu stage");
        return;
    }
    // The enumerator's name is the prefab's file name, so a new reward type needs a prefab of
    // exactly that name under Prefabs/General; otherwise the warning below is logged and the panel
    // has no model.
    const std::string path =
        "Prefabs/General/" + std::string(engine::enumName(tasks->weeklyPlayerEventTasks->tasks[0]->targetRewardType));
    auto model = engine::Resources::load<engine::GameObject>(path);
    if (!model) {
        engine::Log::warning("MenuCanvas_weekly_missions_completed: no reward template ", path);
        return;
    }
    // The right-hand factor applies first: the model turns 25 degrees about its own upright axis,
    // and the result is then tilted and turned half round.
    const engine::Quaternion turn = engine::Quaternion::Euler(-37, 180, 0) * engine::Quaternion::Euler(0, 25, 0);
    rewardInstance = engine::instantiate(model, anchor->transform()->position(), turn)->transform();
}

// Registered by name below, so the odd spelling is part of the interface and has to match whatever
// calls it by that string.
void MenuCanvas_weekly_missions_completed::AnimationCcallToSetDynamites() {
    engine::Transform* reward = rewardInstance.get();
    if (!reward) return;
    // The sound's object is remembered so that closing can end it. If no sound could be made, the
    // dynamites are still set.
    if (engine::AudioSource* fuse =
            MenuCanvas_reward_claim::playMenuSound(transform()->position(), Sfx::comic_dynamite_fuse, 0.5f, true))
        dynamiteSizzlingSound = fuse->gameObject();
    Treasure_Item::setDynamites(reward->gameObject(), 3, true);
}

void MenuCanvas_weekly_missions_completed::closing() {
    if (engine::GameObject* fuse = dynamiteSizzlingSound.get()) engine::destroy(fuse);
    dynamiteSizzlingSound.reset();
    explodeBoxAndGiveReward();
}

void MenuCanvas_weekly_missions_completed::explodeBoxAndGiveReward() {
    engine::Transform* reward = rewardInstance.get();
    if (!reward) return;
    // Emptied before the effects start, so a second call returns above. This matters because the
    // method is also registered by name and can run before closing calls it again.
    rewardInstance.reset();
    MenuCanvas_reward_claim::playMenuSound(transform()->position(), Sfx::game_effect_explosion, 1, false);
    Treasure_Item::burstApart(reward, 250, 200);
    // Copied once, so the effects below share one centre whatever happens to the model afterwards.
    const engine::Vector3 centre = reward->position();
    if (auto fountain = ResLoad::loadEffectPrefab(ResLoad::EffectPrefabs::Koin_fountain)) {
        engine::GameObject* made = engine::instantiate(fountain, centre, engine::Quaternion::identity());
        if (MenuController* hub = MenuController::instance.get(); hub && hub->menuEffects)
            made->transform()->setParent(hub->menuEffects->transform(), true);
        engine::destroy(made, 5);
    }
    effectAt("Prefabs/Effects/" + std::string(engine::enumName(Gval::MYSTERYBOXTYPES::Mystery_Box_EPIC)), centre, 5);
    // The model stays for 2 seconds so that its flying parts can be seen; the effects last 3 to 5
    // seconds and are separate instances, so they do not vanish with it.
    engine::destroy(reward->gameObject(), 2);
    ResLoad::instantiateEffectCallDestroy(ResLoad::EffectPrefabs::Menu_effect_explosion, centre, 3);
}

ENGINE_REGISTER(MenuCanvas_weekly_missions_completed) {
    using P = MenuCanvas_weekly_missions_completed;
    t.base<GUIPanelBase>();
    t.field("grid_selection", &P::grid_selection);
    t.field("Button_OpenGatchaBox", &P::Button_OpenGatchaBox);
    t.field("Text_tapToContinue", &P::Text_tapToContinue);
    t.field("koin_count", &P::koin_count);
    t.field("key_count", &P::key_count);
    t.field("Text_vehiclename", &P::Text_vehiclename);
    t.field("Text_TapToContinue", &P::Text_TapToContinue);
    t.field("Button_ClosePanel", &P::Button_ClosePanel);
    t.field("Image_Chest_Reward", &P::Image_Chest_Reward);
    t.field("RotatingObjectPlatformScript", &P::RotatingObjectPlatformScript);
    // Methods registered here can be called by their string, so a search for direct C++ calls does
    // not find every use.
    t.method("AnimationCcallToSetDynamites", &P::AnimationCcallToSetDynamites);
    t.method("explodeBoxAndGiveReward", &P::explodeBoxAndGiveReward);
    t.method("AnimationFinished", &P::AnimationFinished);
    t.method("setUpYard", &P::setUpYard);
}
