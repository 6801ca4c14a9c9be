/*
 * Places the chest of the current theme step on the menu stage, lights it, and turns one press
 * into the step's reward. show() fills rewardInstance and starts the fuse sound, update() runs
 * ExplodeDelay down, and explodeBoxAndGiveReward() acts only when the chest exists, the delay is
 * over and chestBlownUp is still false. It then closes the panel, opens the reward claim and moves
 * the theme's progress on, in that order. closing() ends the fuse sound. Without a chest on the
 * stage no reward can be given.
 */
#include "game/ui/panels/MenuCanvas_missions_completed.h"

#include <string>

#include "engine/content/Resources.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/loop/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/base/AudioLoading.h"
#include "game/base/AudioResLoad.h"
#include "game/base/AppState.h"
#include "game/frame/Main.h"
#include "game/base/ResLoad.h"
#include "game/progression/PlayerProgress.h"
#include "game/progression/TaskHandler.h"
#include "game/ui/framework/CameraDarkening.h"
#include "game/ui/framework/GUIPanelActions.h"
#include "game/ui/framework/GUIPanels.h"
#include "game/ui/framework/MenuController.h"
#include "game/ui/framework/RotatingObjectPlatform.h"
#include "game/ui/framework/Treasure_Item.h"
#include "game/ui/panels/MenuCanvas_reward_claim.h"

using Panel = Gval::GUIPANEL;
using Sfx = AudioResLoad::SOUNDEFFCLIPS;

namespace {

// Uses the reward claim panel's player, so menu sounds go through one place. The result can be
// null, which the fuse code checks.
engine::AudioSource* playSound(const engine::Vector3& at, Sfx clip, float volume, bool loop) {
    return MenuCanvas_reward_claim::playMenuSound(at, clip, volume, loop);
}

}  // namespace

void MenuCanvas_missions_completed::init() { updateUI("com_upd_call"); }

// The camera and menu buttons are changed first and don't depend on the stage. If the anchor or
// Main is missing, the method stops before placing a chest; rewardInstance stays empty and a press
// does nothing.
void MenuCanvas_missions_completed::show() {
    // Searched by name once and then kept in AppState, so later openings skip the search while the
    // object exists.
    if (!AppState::darkenedCamera) AppState::darkenedCamera = engine::GameObject::find("Main Camera_darkened");
    if (engine::GameObject* dark = AppState::darkenedCamera.get())
        if (auto* darkening = dark->getComponent<CameraDarkening>()) darkening->setDarkening(true);
    if (MenuController* hub = MenuController::instance.get()) hub->resetActiveMainButtons(false);

    RotatingObjectPlatform* stage = RotatingObjectPlatform::instance.get();
    engine::GameObject* anchor = stage ? stage->Vehicle_Position_Reward.get() : nullptr;
    Main* main = Main::instance.get();
    if (!anchor || !main) {
        engine::Log::warning("MenuCanvas_missions_completed: no reward anchor on the menu stage; no chest placed");
        return;
    }
    const engine::Vector3 position = anchor->transform()->position() + engine::Vector3(0, -5, -3.8f);
    const Gval::THEME theme = main->GetSelectedTheme();
    // The step is read with the progress value before it is increased, so the chest belongs to the
    // step just finished.
    const ProgressAsset::ProgressTargetsAndRewards step =
        main->GetThemeProgressTargetsAndRewardsFromAsset(main->GetThemeProgressDataValue(theme), theme);
    // The enumerator's name is the file name of the template, so renaming one without the other
    // leaves the stage without a chest.
    const std::string path = "Prefabs/General/" + std::string(engine::enumName(step.reward.treasureType));
    if (auto chest = engine::Resources::load<engine::GameObject>(path)) {
        // The right-hand rotation applies first: the chest turns 25 degrees about its own upright
        // axis and is then tilted and faced round as a whole.
        const engine::Quaternion turn = engine::Quaternion::Euler(-37, 180, 0) * engine::Quaternion::Euler(0, 25, 0);
        engine::GameObject* placed = engine::instantiate(chest, position, turn);
        rewardInstance = placed->transform();
    } else {
        engine::Log::warning("MenuCanvas_missions_completed: no chest template ", path);
    }
    AnimationCcallToSetDynamites();
}

// Needs the chest from show() and returns at once without it. The fuse sound loops and would not
// end by itself, so its object is kept for closing() to destroy.
void MenuCanvas_missions_completed::AnimationCcallToSetDynamites() {
    engine::Transform* chest = rewardInstance.get();
    if (!chest) return;
    if (engine::AudioSource* fuse = playSound(transform()->position(), Sfx::comic_dynamite_fuse, 0.5f, true))
        dynamiteSizzlingSound = fuse->gameObject();
    Treasure_Item::setDynamites(chest->gameObject(), 3, true);
}

// Runs on below zero; only the sign is tested, so a press counts from about a quarter of a second
// after the panel starts updating.
void MenuCanvas_missions_completed::update() { ExplodeDelay -= engine::Time::deltaTime(); }

// Shows the explosion first, then closes the panel and books the reward. The steps below depend on
// their order, as each reads progress that an earlier one may have changed.
void MenuCanvas_missions_completed::explodeBoxAndGiveReward() {
    engine::Transform* chest = rewardInstance.get();
    // The chest object lives on for 2 seconds after the blast, so testing for the chest alone
    // would let a second press through; chestBlownUp stops it.
    if (chestBlownUp || ExplodeDelay > 0 || !chest) return;
    chestBlownUp = true;
    playSound(transform()->position(), Sfx::game_effect_explosion, 1, false);

    Treasure_Item::burstApart(chest, 350, 350);
    const engine::Vector3 centre = chest->position();
    const std::string burst = "Prefabs/Effects/" + std::string(engine::enumName(Gval::MYSTERYBOXTYPES(3)));
    // The burst effect is optional: without its template the reward is still given. The placed
    // copy is removed after 5 seconds.
    if (auto effect = engine::Resources::load<engine::GameObject>(burst))
        engine::destroy(engine::instantiate(effect, centre, engine::Quaternion::identity()), 5);
    engine::destroy(chest->gameObject(), 2);
    ResLoad::instantiateEffectCallDestroy(ResLoad::EffectPrefabs::Menu_effect_explosion, centre, 3);

    // The code after this uses Main, the task handler and the theme, and no members of this panel.
    GUIPanels::closePanel(Panel::MenuCanvas_missions_completed);

    Main* main = Main::instance.get();
    if (!main) return;
    // Read once, so the totem piece, the progress step and the new tasks all go to the same theme.
    const Gval::THEME theme = main->GetSelectedTheme();
    main->IncreasePowerTotemProgress(theme, 1);
    // the reward carries the piece count after the increase
    GUIPanels::showGUIPanel(Panel::MenuCanvas_reward_claim,
                            GUIPanelActions::GetRewardInstance(main->GetTotemReward(theme), "thememissions"));
    // The step moves on before new tasks are set, so the tasks are chosen with the new progress
    // value in place.
    main->IncreaseThemeProgressValue(theme);
    main->SetNewThemeTasks(theme);
    TaskHandler* tasks = TaskHandler::instance.get();
    if (tasks) tasks->SetNewNextTreasureAvailableTime(theme);
    main->TrySetCollectAllTreasuresTaskProgress();

    if (tasks) {
        tasks->TryUpdateProgressPlayerAchievementToSocialPlatform(Loc::ID::achi_buildonetotem, 100);
        const size_t totems = ResLoad::instance ? ResLoad::instance->TotemAssets.size() : 0;
        // Avoids a division by zero when no totems are loaded. The value is a percentage: 3 of 8
        // totems unlocked gives 37.5.
        if (totems > 0)
            tasks->TryUpdateProgressPlayerAchievementToSocialPlatform(
                Loc::ID::achi_buildalltotems, 100.0 * main->TotemsUnlockedCount() / double(totems));
    }
}

// Clearing the reference means a second call finds nothing to destroy. The chest is not touched
// here; after a blast its own delayed destroy removes it.
void MenuCanvas_missions_completed::closing() {
    if (engine::GameObject* fuse = dynamiteSizzlingSound.get()) engine::destroy(fuse);
    dynamiteSizzlingSound.reset();
}

ENGINE_REGISTER(MenuCanvas_missions_completed) {
    t.base<GUIPanelBase>();
    t.field("Text_vehiclename", &MenuCanvas_missions_completed::Text_vehiclename);
    t.field("Button_ClosePanel", &MenuCanvas_missions_completed::Button_ClosePanel);
    t.field("RotatingObjectPlatformScript", &MenuCanvas_missions_completed::RotatingObjectPlatformScript);
    t.method("explodeBoxAndGiveReward", &MenuCanvas_missions_completed::explodeBoxAndGiveReward);
    t.method("AnimationCcallToSetDynamites", &MenuCanvas_missions_completed::AnimationCcallToSetDynamites);
    // The method has an empty body; registering it lets a call by this name find a target.
    t.method("AnimationFinished", &MenuCanvas_missions_completed::AnimationFinished);
}
