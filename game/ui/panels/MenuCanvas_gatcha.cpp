/*
 * Runs the mystery-box view: it lays out a yard of boxes, keeps the draw button and reset clock
 * current, and plays the reveal of a drawn reward. Showing the view ends in RandomGatchaBoxes,
 * which keeps the stored yard or has resetYard build the next one. showRewards grants whatever
 * currentReward holds, puts it on the stage and leaves a glow request that update counts down and
 * turns into an effect. A duplicate vehicle becomes an upgrade part and may open an extra-part
 * offer, which AdWatchedForExtraPart redeems once. Closing sends the reward holder flying to the
 * vehicles button and empties the stage.
 */
#include "game/ui/panels/MenuCanvas_gatcha.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/content/Resources.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/base/AppState.h"
#include "game/base/AudioLoading.h"
#include "game/base/AudioResLoad.h"
#include "game/base/GeneralConfigsAsset.h"
#include "game/frame/Main.h"
#include "game/base/ResLoad.h"
#include "game/base/Tools.h"
#include "game/progression/ItemAsset.h"
#include "game/progression/PlayerProgress.h"
#include "game/progression/ProgressAsset.h"
#include "game/progression/TaskHandler.h"
#include "game/progression/CharacterData.h"
#include "game/progression/CharacterInfoAsset.h"
#include "game/run/world/VehicleGachaPartsView.h"
#include "game/services/Analytics.h"
#include "game/ui/framework/CameraDarkening.h"
#include "game/ui/framework/GUIPanelActions.h"
#include "game/ui/framework/GUIPanels.h"
#include "game/ui/framework/Gatcha_Object.h"
#include "game/ui/framework/NotificationEventDispatcher.h"
#include "game/ui/framework/NotificationIndicator.h"
#include "game/ui/framework/NotificationItem.h"
#include "game/ui/framework/ProtoDev_Info.h"
#include "game/ui/framework/MenuController.h"
#include "game/ui/framework/RigidbodyPositionSaver.h"
#include "game/ui/framework/RotatingObjectPlatform.h"
#include "game/ui/framework/TutorialSettings.h"

namespace {

using IV = UserData::IntValues;
constexpr auto kVehicleBoxYardLocation = IV(145);  // the yard's step through VehicleBoxYardLocation

UserData* userData() { return AppState::userData(); }

// False also when Main is not there or the vehicle is not in its list, so a caller that gets false
// cannot conclude the vehicle is owned.
bool vehicleLocked(Gval::GLOBALTYPE type) {
    if (!Main::instance) return false;
    for (const auto& v : Main::instance->currentVehicles)
        if (v && v->globalType == type) return !v->isUnlocked();
    return false;
}

}  // namespace

// White down to one hour, then green and blue fall together while red stays full, so the clock
// turns redder. At 1800 s left they are (255 - 135 * 0.5) / 255, about 0.74; at 0 s they are 120 /
// 255, about 0.47.
engine::Color MenuCanvas_gatcha::resetTimeColor(int secondsLeft) {
    if (secondsLeft >= 3600) return engine::Color::white();
    const float e = (255.0f - 135.0f * (1.0f - float(secondsLeft) / 3600.0f)) / 255.0f;
    return engine::Color(1, e, e, 1);
}

// Keeps a yaw as whole thousandths of a degree, since user data holds ints. 90.5 gives 90500, and
// 725.5 is first wrapped to 5.5 and gives 5500. The result is never 0: resetYard writes 0 while a
// yard is being built, so a real yaw of 0 is kept as 1 to stay distinct from that.
int MenuCanvas_gatcha::storedYaw(float yawDegrees) {
    float yaw = yawDegrees;
    if (std::fabs(yaw) > 360) yaw = std::fmod(yaw, 360.0f);
    const int stored = int(yaw * 1000);
    return stored == 0 ? 1 : stored;
}

void MenuCanvas_gatcha::init() { updateUI("com_upd_call"); }

// Prepares the stage, background and overlay camera, settles the tutorial state, and only then
// sets up the yard. The yard has to come last because resetYard reads ForceFirstDrawVehicle, which
// the tutorial part may set.
void MenuCanvas_gatcha::show() {
    UserData* ud = userData();
    RotatingObjectPlatform* stage = RotatingObjectPlatform::instance.get();
    if (stage) stage->ChangeModelsInMenu(panelType);
    if (MenuController* hub = MenuController::instance.get()) hub->changeBackgroundImage("Gacha_BG");
    if (stage && stage->Vehicle_Position_Gatcha) Tools::destroyChildren(stage->Vehicle_Position_Gatcha->transform());
    if (MenuController* hub = MenuController::instance.get())
        if (engine::GameObject* overlay = hub->Canvas_Vehicles_camera_overlay.get()) {
            overlay->setActive(true);
            if (auto* canvas = overlay->getComponent<engine::Canvas>())
                canvas->setWorldCamera(AppState::playerCamera ? AppState::playerCamera->getComponent<engine::Camera>() : nullptr);
        }
    if (Gatcha_Object* claw = Gatcha_Object::onStage(); claw && claw->Raccoon_Claw) claw->Raccoon_Claw->setActive(true);
    if (ud) {
        // Three outcomes. With no tokens, or all three tutorials done, only the skipped-tutorial
        // and second-day cases are looked at. With tokens and the gacha tutorial still open, it is
        // shown and the first yard location is forced. With tokens and just the item or part
        // tutorial open, nothing happens here, as showRewards shows those two.
        const bool noTokens = ud->getInt(IV::Currency_Mystery_Box) <= 0;
        const bool seenAll = TutorialSettings::IsTutorialCompleted(Loc::ID::Tuto_ExplainGacha) &&
                             TutorialSettings::IsTutorialCompleted(Loc::ID::Tuto_NewItem) &&
                             TutorialSettings::IsTutorialCompleted(Loc::ID::Tuto_NewPart);
        if (noTokens || seenAll) {
            // A player who skipped the tutorial and still has this vehicle locked gets the first
            // yard location as well, provided a new yard is built.
            if (ud->getInt(IV::TutorialSkipped) == 1 && vehicleLocked(Gval::GLOBALTYPE::Vehicle_JunkBathtub))
                ForceFirstDrawVehicle = true;
            if (ud->getInt(IV::TutorialSkipped) != 1 && ud->getInt(IV::Days_Played) >= 2)
                TutorialSettings::IsTutorialCompleted(Loc::ID::Tuto_ExplainSpecialVehicleBox, true);
        } else if (!TutorialSettings::IsTutorialCompleted(Loc::ID::Tuto_ExplainGacha)) {
            ForceFirstDrawVehicle = true;
            TutorialSettings::ShowMenuTutorial(Loc::ID::Tuto_ExplainGacha);
        }
    }
    SetUpYard();
}

// Acts on one command word only, and only while this panel is the last one opened or no panel is
// recorded as last. Without that check, a refresh sent to all panels would put this panel's button
// layout over another's.
void MenuCanvas_gatcha::updateUI(const std::string& arg) {
    if (arg != "com_upd_call") return;
    MenuController* hub = MenuController::instance.get();
    if (!hub) return;
    engine::Transform* last = GUIPanels::getLastPanel();
    if (last && last != transform()) return;
    hub->ChangeButtonLayoutPressButtons(panelType, true);
    hub->resetActiveMainButtons(true);
    UserData* ud = userData();
    const bool tokens = ud && ud->getInt(IV::Currency_Mystery_Box) > 0;
    // Child 0 of the button carries the picture and child 1 the label. Without a token the picture
    // goes to half alpha and the label says there are no prizes; the button itself is not disabled
    // here.
    if (engine::GameObject* b = hub->Press_Button_Gatcha_by_Koins.get()) {
        engine::Transform* t = b->transform();
        if (t->childCount() > 0)
            if (auto* img = t->getChild(0)->gameObject()->getComponent<engine::Image>()) {
                engine::Color c = img->color();
                c.a = tokens ? 1.0f : 0.5f;
                img->setColor(c);
            }
        if (t->childCount() > 1)
            if (auto* text = t->getChild(1)->gameObject()->getComponent<engine::Text>())
                text->setText(Loc::getString(tokens ? Loc::ID::button_open_gatch_box : Loc::ID::text_noprizes));
    }
    // The two hints form a chain: the characters hint is reached only once the call for the
    // vehicles hint returns true.
    if (!TutorialSettings::IsTutorialCompleted(Loc::ID::Tuto_GoToVehicles, true)) return;
    TutorialSettings::IsTutorialCompleted(Loc::ID::Tuto_GoToCharacters, true);
}

// Refreshes the clock on each call and advances the glow countdown by one step. The glow delay is
// therefore measured in updates, not in seconds.
void MenuCanvas_gatcha::update() {
    if (Text_Gacha_Reset_Time) {
        const int s = Analytics::DailyEventRemainingTime();
        Text_Gacha_Reset_Time->setText(Tools::returnTimeInHoursMinutesSecondsFormat_SeparatedByColons(s));
        Text_Gacha_Reset_Time->setColor(resetTimeColor(s));
    }
    glowStep();
}

// Undoes what show and showRewards put up. The reward holder has to leave this panel's hierarchy
// before the references are dropped, and both glow and holder references are emptied so that the
// next reveal starts with none.
void MenuCanvas_gatcha::closing() {
    MenuController* hub = MenuController::instance.get();
    if (engine::GameObject* holder = ItemInstanceObject.get()) {
        if (auto* animator = holder->getComponent<engine::Animator>()) {
            // The animator is removed a quarter of a second after the trigger, which leaves it
            // that long to act on "orig_pos".
            animator->setTrigger("orig_pos");
            engine::destroy(animator, 0.25f);
        }
        if (hub && hub->Button_Vehicles) {
            // the holder outlives the panel on its way to the vehicles button
            if (hub->menuEffects) holder->transform()->setParent(hub->menuEffects->transform(), true);
            // An existing NotificationItem is reused, so a holder does not end up with two movers.
            // The type to show on arrival is set before show starts the move.
            auto* flying = holder->getComponent<NotificationItem>();
            if (!flying) flying = holder->addComponent<NotificationItem>();
            flying->myNotificationWhenDestroy = NotificationItem::NOTIFICATIONITEMSHOWTYPE::ITEMRECEIVED;
            flying->show(NotificationItem::NOTIFICATIONITEMSHOWTYPE::MOVEITEM, hub->Button_Vehicles.get(), 0.05f);
        }
    }
    if (effectInstanceGlow) engine::destroy(effectInstanceGlow.get());
    effectInstanceGlow.reset();
    ItemInstanceObject.reset();
    KoinsInstanceObject.reset();
    if (hub) hub->ChangeButtonLayoutPressButtons(panelType, false);
    if (RotatingObjectPlatform* stage = RotatingObjectPlatform::instance.get()) stage->clearPreviousGatcha();
    if (engine::GameObject* cam = AppState::darkenedCamera.get())
        if (auto* dark = cam->getComponent<CameraDarkening>()) dark->setDarkening(false);
    if (Gatcha_Object* claw = Gatcha_Object::onStage(); claw && claw->Raccoon_Claw) claw->Raccoon_Claw->setActive(false);
    if (hub && hub->Image_background) hub->Image_background->setColor(engine::Color::white());
}

void MenuCanvas_gatcha::clearPreviousGatcha(engine::GameObject* object) {
    if (RotatingObjectPlatform* stage = RotatingObjectPlatform::instance.get(); stage && stage->Vehicle_Position_Gatcha)
        Tools::destroyChildren(stage->Vehicle_Position_Gatcha->transform());
    if (object) Tools::destroyChildren(object->transform());
}

void MenuCanvas_gatcha::SetUpYard() {
    if (RotatingObjectPlatform* stage = RotatingObjectPlatform::instance.get()) stage->clearPreviousGatcha();
    RandomGatchaBoxes();
}

// Decides between the stored yard and a new one. SpawnMysteryBoxes is tried first and returns true
// when it had nothing to place. A new yard is built if the reset flag is 1 or the yard came back
// empty; otherwise the boxes just spawned stay as they are.
void MenuCanvas_gatcha::RandomGatchaBoxes() {
    RigidbodyPositionSaver* root = RigidbodyPositionSaver::onStage();
    UserData* ud = userData();
    if (!root || !ud) return;
    const bool empty = root->SpawnMysteryBoxes();
    if (ud->getInt(IV::Reset_Gacha_Yard) == 1) {
        // The flag is used up here, so one request leads to one rebuild and the next visit keeps
        // the new yard.
        ud->setInt(IV::Reset_Gacha_Yard, 0);
    } else if (!empty) {
        return;
    }
    resetYard();
    // resetYard only loads the data of the new boxes, so the spawn is repeated to put them on the
    // stage.
    root->SpawnMysteryBoxes();
}

// Builds the next yard: clears the old one, turns the root, steps to the next location, loads
// boxes of that location's rarity and stores the final yaw. It needs the yard root, user data, hub
// and Main, and changes nothing if one is absent.
void MenuCanvas_gatcha::resetYard() {
    RigidbodyPositionSaver* root = RigidbodyPositionSaver::onStage();
    UserData* ud = userData();
    MenuController* hub = MenuController::instance.get();
    Main* m = Main::instance.get();
    if (!root || !ud || !hub || !m) return;
    if (RotatingObjectPlatform* stage = RotatingObjectPlatform::instance.get()) stage->clearPreviousGatcha();
    root->clearGatchaYard();
    engine::Transform* t = root->transform();
    // The turn is added to the present rotation. Between 30 and 300 degrees, it leaves the yard at
    // least 30 degrees from where it stood, so two yards in a row do not face the same way.
    t->setRotation(t->rotation() * engine::Quaternion::Euler(0, float(engine::Random::range(30, 300)), 0));
    const GeneralConfigsAsset* configs =
        ResLoad::instance && ResLoad::instance->generalConfigsAsset ? ResLoad::instance->generalConfigsAsset.get() : nullptr;
    const int locations = configs ? int(configs->VehicleBoxYardLocation.size()) : 0;
    // Steps through the configured locations and wraps round. With 4 locations, a stored 2 gives
    // 3, and a stored 3 gives 4, which becomes 0. Without configs the count is 0, so the location
    // is 0 and the rarity falls back to common. A forced first draw overrides the step with 0.
    int location = ud->getInt(kVehicleBoxYardLocation) + 1;
    if (location >= locations || location < 0) location = 0;
    if (ForceFirstDrawVehicle) location = 0;
    ud->setInt(kVehicleBoxYardLocation, location);
    // Zero stands while the boxes are loaded; the real yaw is written after that, and storedYaw
    // makes sure it is not zero.
    ud->setInt(IV::MysteryBoxYardRotation, 0);
    const Gval::MYSTERYBOXTYPES rarity =
        locations > 0 ? configs->VehicleBoxYardLocation[std::size_t(location)] : Gval::MYSTERYBOXTYPES::Mystery_Box_COMMON;
    hub->loadMysteryBoxesOnGatcha(m->setNewtGachaYardUsed(), rarity);
    ud->setInt(IV::MysteryBoxYardRotation, storedYaw(t->rotation().eulerAngles().y));
    RotatingObjectPlatform* stage = RotatingObjectPlatform::instance.get();
    if (stage && stage->Gatcha_Positions) {
        if (auto effect = ResLoad::loadEffectPrefab(ResLoad::EffectPrefabs::Effect_Gacha_Refresh)) {
            engine::GameObject* e = engine::instantiate(effect.get(), stage->Gatcha_Positions->transform(), false);
            // The effect is a child of the box positions but takes the platform's own rotation, so
            // it does not turn with its parent. It is removed after 5 seconds.
            e->transform()->setRotation(stage->transform()->rotation());
            engine::destroy(e, 5);
        }
    }
}

// ---- the reveal ----

namespace {

// Plays at the player camera so that the volume does not depend on where the stage stands. Without
// a camera the sound is placed at the origin.
void playSound(AudioResLoad::SOUNDEFFCLIPS clip, float volume) {
    if (AudioLoading* audio = AudioLoading::instance.get()) {
        const engine::Vector3 at = AppState::playerCamera ? AppState::playerCamera->transform()->position() : engine::Vector3();
        audio->playAudioInSpot(at, clip, volume, false);
    }
}

void showText(engine::Text* text, const std::string& value) {
    if (!text) return;
    text->setText(value);
    text->gameObject()->setActive(true);
}

void setShown(engine::GameObject* o, bool shown) {
    if (o) o->setActive(shown);
}

// alsoDone names a second tutorial that makes this one unnecessary: if either is completed,
// nothing is shown. The default loc_none switches that second test off.
void showTutorialUnlessDone(Loc::ID id, Loc::ID alsoDone = Loc::ID::loc_none) {
    if (TutorialSettings::IsTutorialCompleted(id)) return;
    if (alsoDone != Loc::ID::loc_none && TutorialSettings::IsTutorialCompleted(alsoDone)) return;
    TutorialSettings::ShowMenuTutorial(id);
}

engine::Transform* revealSpot() {
    RotatingObjectPlatform* stage = RotatingObjectPlatform::instance.get();
    return stage && stage->Vehicle_Position_Gatcha ? stage->Vehicle_Position_Gatcha->transform() : nullptr;
}

void selectOnStage(Gval::GLOBALTYPE kind) {
    if (RotatingObjectPlatform* stage = RotatingObjectPlatform::instance.get()) stage->selectObject(kind);
}

// Null for a missing holder or too few children, so callers can go on without a picture when
// makeRewardsHolder has failed.
engine::Transform* slotOf(engine::GameObject* holder, int i) {
    if (!holder || holder->transform()->childCount() <= i) return nullptr;
    return holder->transform()->getChild(i);
}

VehicleGachaPartsView* partsView(engine::GameObject* holder) {
    if (!holder || holder->transform()->childCount() == 0) return nullptr;
    return holder->transform()->getChild(0)->gameObject()->getComponent<VehicleGachaPartsView>();
}

}  // namespace

std::shared_ptr<engine::GameObject> MenuCanvas_gatcha::getGlowPrefab(Gval::MYSTERYBOXTYPES rarity) {
    using E = ResLoad::EffectPrefabs;
    switch (rarity) {
    case Gval::MYSTERYBOXTYPES::Mystery_Box_RARE: return ResLoad::loadEffectPrefab(E::Glow_Mystery_Box_Contents_RARE);
    case Gval::MYSTERYBOXTYPES::Mystery_Box_EPIC: return ResLoad::loadEffectPrefab(E::Glow_Mystery_Box_Contents_EPIC);
    case Gval::MYSTERYBOXTYPES::Mystery_Box_LEGENDARY:
        return ResLoad::loadEffectPrefab(E::Glow_Mystery_Box_Contents_LEGENDARY);
    default: return ResLoad::loadEffectPrefab(E::Glow_Mystery_Box_Contents_COMMON);
    }
}

// Only records the request; glowStep creates the effect later. NONE is the mark for "nothing
// pending", so a reward of rarity NONE is recorded as common, or its glow would never appear. The
// countdown is not touched here, as showRewards has already restarted it.
void MenuCanvas_gatcha::queueGlow(Gval::MYSTERYBOXTYPES rarity, engine::Vector3 position, engine::Transform* parent,
                                  bool keepWorld) {
    effectTypeGlow = rarity == Gval::MYSTERYBOXTYPES::NONE ? Gval::MYSTERYBOXTYPES::Mystery_Box_COMMON : rarity;
    effectPositionGlow = position;
    effectParentGlow = parent;
    keepWorldPosition = keepWorld;
}

// Counts a pending glow down and creates it when the count reaches 0. With a delay of 3, the first
// two calls give 2 and 1 and the third creates it. A count of 0 or less at the start fires
// nothing, so glowDelayFrames must be at least 1.
void MenuCanvas_gatcha::glowStep() {
    if (effectTypeGlow == Gval::MYSTERYBOXTYPES::NONE || showGlowAfterFrames <= 0) return;
    if (--showGlowAfterFrames > 0) return;
    if (auto glow = getGlowPrefab(effectTypeGlow)) {
        engine::GameObject* g = engine::instantiate(glow.get(), engine::Vector3(), glow->transform()->rotation(), nullptr);
        // The world position is set before the parent, so with keepWorldPosition true the glow
        // stays at the queued point and then follows its parent.
        g->transform()->setPosition(effectPositionGlow);
        if (effectParentGlow) g->transform()->setParent(effectParentGlow.get(), keepWorldPosition);
        effectInstanceGlow = g;
    }
    // The request is cleared even if the prefab could not be loaded, so a missing effect is not
    // tried again on each update.
    effectTypeGlow = Gval::MYSTERYBOXTYPES::NONE;
    showGlowAfterFrames = glowDelayFrames;
}

// The holder goes under the panel's first child and is remembered in ItemInstanceObject, which
// closing sends flying and AdWatchedForExtraPart bumps. Null means the reward can't be pictured;
// granting it must not depend on the holder.
engine::GameObject* MenuCanvas_gatcha::makeRewardsHolder() {
    auto tmpl = ResLoad::loadEffectPrefab(ResLoad::EffectPrefabs::UI_Item_Rewards_Holder);
    if (!tmpl || transform()->childCount() == 0) {
        engine::Log::error("MenuCanvas_gatcha: no reward holder to show the reward in");
        return nullptr;
    }
    engine::GameObject* holder = engine::instantiate(tmpl.get(), transform()->getChild(0), false);
    holder->setActive(true);
    ItemInstanceObject = holder;
    return holder;
}

// Grants and shows currentReward. One branch runs, tested in the order character, items, vehicle,
// so a reward with several of them filled yields just the first. Whichever runs, the draw then
// counts towards the weekly hunt and the event tasks.
void MenuCanvas_gatcha::showRewards(Gval::MYSTERYBOXTYPES rarity) {
    // Drops what an earlier reveal left: its glow, a glow still pending and an unused extra-part
    // offer. Without this, an old offer could be redeemed against the new reward.
    if (effectInstanceGlow) engine::destroy(effectInstanceGlow.get());
    effectInstanceGlow.reset();
    effectParentGlow.reset();
    effectTypeGlow = Gval::MYSTERYBOXTYPES::NONE;
    showGlowAfterFrames = glowDelayFrames;
    extraPartOffered_ = false;
    if (Text_Gacha_Reset_Time) Text_Gacha_Reset_Time->gameObject()->setActive(false);
    showText(Text_TapToContinue.get(), Loc::getString(Loc::ID::text_taptocontinue));
    setShown(Button_ClosePanel.get(), true);
    setShown(VehiclePartsHolder.get(), false);

    Main* m = Main::instance.get();
    PlayerProgress* progress = PlayerProgress::current();
    RotatingObjectPlatform* stage = RotatingObjectPlatform::instance.get();
    engine::Transform* spot = revealSpot();
    // With no reward set, an empty one stands in: no branch matches and nothing is granted, but
    // the draw is still counted below.
    const std::shared_ptr<RewardsAsset::Reward> reward = currentReward ? currentReward : std::make_shared<RewardsAsset::Reward>();

    if (const auto& c = reward->reward_Character) {
        // unlockDrawnCharacter both tries the unlock and reports it. Selection, sorting and
        // trumpets depend on its answer, while the model, name and glow below are shown in either
        // case.
        if (progress && progress->unlockDrawnCharacter(c)) {
            if (m) {
                m->selectedCharacter = c;
                MenuController::sortObjectsCharDataList(m->currentCharacters);
                m->characterJustUnlocked = c;
            }
            selectOnStage(c->globalType);
            setShown(Image_vehiclenameholder.get(), true);
            playSound(AudioResLoad::SOUNDEFFCLIPS::menu_trumpets, 0.25f);
            showTutorialUnlessDone(Loc::ID::Tuto_NewCharacter, Loc::ID::Tuto_ExplainCharacter);
        }
        showText(Text_unlockedlocked.get(), Loc::getString(Loc::ID::text_unlocked));
        if (stage && spot) stage->instantiateModel(c, spot, false, "UI");
        if (spot) queueGlow(rarity, spot->position(), spot, false);
        showText(Text_vehiclename.get(), c->characterInfoAsset ? Loc::getString(c->characterInfoAsset->charNameId) : "");
    } else if (!reward->reward_Items.empty()) {
        engine::GameObject* holder = makeRewardsHolder();
        // Hides the first child of the three slots before the loop below fills as many as the
        // reward needs.
        for (int i = 0; i < 3; ++i)
            if (engine::Transform* slot = slotOf(holder, i); slot && slot->childCount() > 0)
                slot->getChild(0)->gameObject()->setActive(false);
        const engine::Vector3 offsets[] = {{0, 1, 0}, {-2, 0, 1.5f}, {2, 0, 1.5f}};
        for (size_t i = 0; i < reward->reward_Items.size() && i < 3; ++i) {
            // An item without a matching count is worth 1: two items with counts {5} give 5 of the
            // first and 1 of the second. The offsets put the first item in the middle and the next
            // two at its sides.
            const int count = i < reward->rewardItemsCount.size() ? reward->rewardItemsCount[i] : 1;
            GUIPanelActions::InstantiateItemRewardAndSetData(holder ? holder->transform() : nullptr,
                                                             reward->reward_Items[i], count, offsets[i], int(i));
            if (!holder && progress && reward->reward_Items[i])  // the items are the player's even without their picture
                progress->AddAmountOfItemsInStock(reward->reward_Items[i]->globalType, count);
        }
        showText(Text_unlockedlocked.get(), Loc::getString(Loc::ID::ui_newitems));
        if (spot) queueGlow(rarity, spot->position() + engine::Vector3(0, 1, 0), spot, true);
        playSound(AudioResLoad::SOUNDEFFCLIPS::map_unlock_levelbuff, 0.65f);
        if (!TutorialSettings::IsTutorialCompleted(Loc::ID::Tuto_NewItem)) {
            // An unlocked vehicle with a slot is selected before the item tutorial opens, so the
            // selection is already in place when the tutorial starts.
            if (m)
                if (auto v = m->FindUnlockedVehicleWithSlot()) m->selectedVehicle = v;
            TutorialSettings::ShowMenuTutorial(Loc::ID::Tuto_NewItem);
        }
    } else if (const auto& v = reward->reward_Vehicle) {
        vehicleWasUnlocked = false;
        // The answer splits the branch. True means the vehicle is new and gets selection, trumpets
        // and a glow. False, also the result without progress data, leads to the upgrade-part
        // path, which queues no glow.
        const bool unlocked = progress && progress->unlockDrawnVehicle(v);
        if (unlocked) {
            if (m) {
                m->selectedVehicle = v;
                MenuController::sortObjectsCharDataList(m->currentVehicles, true);
                m->vehicleJustUnlocked = v;
            }
            selectOnStage(v->globalType);
            vehicleWasUnlocked = true;
            setShown(Image_vehiclenameholder.get(), true);
            playSound(AudioResLoad::SOUNDEFFCLIPS::menu_trumpets, 0.25f);
        }
        engine::GameObject* model = stage && spot ? stage->instantiateModel(v, spot, false, "UI") : nullptr;
        if (unlocked) {
            showText(Text_unlockedlocked.get(), Loc::getString(Loc::ID::text_unlocked));
            // The glow hangs on the model if one was made, otherwise on the reveal spot, 2 units
            // above it in either case.
            engine::Transform* at = model ? model->transform() : spot;
            if (at) queueGlow(rarity, at->position() + engine::Vector3(0, 2, 0), at, true);
        } else {
            // The part is added before the daily-event check and the level-up test, since both
            // look at the vehicle's state with this part counted in.
            if (progress) progress->addVehicleUpgradePart(v, 1);
            CheckDailyVehicleEventCompleted();
            showText(Text_unlockedlocked.get(), Loc::getString(Loc::ID::text_upgradepartfor));
            engine::GameObject* holder = makeRewardsHolder();
            const auto icon =
                engine::Resources::load<engine::Sprite>("VehicleIcons/" + std::string(engine::enumName(v->globalType)));
            if (engine::Transform* slot = slotOf(holder, 0); slot && slot->childCount() > 0)
                if (auto* image = slot->getChild(0)->gameObject()->getComponent<engine::Image>()) image->setSprite(icon);
            for (int i = 1; i < 3; ++i)
                if (engine::Transform* slot = slotOf(holder, i); slot && slot->childCount() > 0)
                    slot->getChild(0)->gameObject()->setActive(false);
            // Totem progress of 5 or more doubles the draw: at 4 the vehicle gets one part, at 5
            // it gets two. The bonus is added before the level-up test so that it can be the part
            // that completes a level.
            if (m && m->GetSpecificTotemProgress(Gval::GLOBALTYPE::PowerTotem_WASTELAND) >= 5) {
                if (progress) progress->addVehicleUpgradePart(v, 1);
                setShown(PowerTotemBonusHolder.get(), true);
            }
            // The ad offer is made only while parts are still lacking. Once a level-up is
            // available, the player gets a message instead and extraPartOffered_ stays false, so
            // AdWatchedForExtraPart would grant nothing.
            if (GUIPanelActions::IsVehicleLevelUpAvailable(*v)) {
                if (ProtoDev_Info* info = ProtoDev_Info::instance.get())
                    info->showProtoDev_Info(Loc::getString(Loc::ID::text_enoughpartstoupgrade));
                ShowVehicleUpgradeProgressAndAdForExtraPart(v, false, nullptr);
                selectOnStage(v->globalType);
            } else {
                ShowVehicleUpgradeProgressAndAdForExtraPart(v, true, icon);
                extraPartOffered_ = true;
            }
            if (!TutorialSettings::IsTutorialCompleted(Loc::ID::Tuto_NewPart)) {
                TutorialSettings::ShowMenuTutorial(Loc::ID::Tuto_NewPart);
                selectOnStage(v->globalType);
            }
            if (progress) progress->raiseGachaValue1();
            playSound(AudioResLoad::SOUNDEFFCLIPS::map_unlock_levelbuff, 0.65f);
        }
        showText(Text_vehiclename.get(), Loc::GetDescriptionBasedOnGlobaltype(v->globalType));
        showTutorialUnlessDone(Loc::ID::Tuto_NewVehicle, Loc::ID::Tuto_ExplainVehicle);
    }
    weeklyDrawStep();
    if (TaskHandler* tasks = TaskHandler::instance.get())
        tasks->tryUpdateEventProgress(Gval::TaskType::DRAWGACHA, Gval::GLOBALTYPE::None, 1, -1);
}

// Counts a draw for the weekly hunt, but only if the first task of the active step is a draw task.
// When stepWeeklyDrawTask returns true for completionMax, a notification is added and the missions
// panel is queued for the next visit to the home view, so the reveal is not interrupted.
void MenuCanvas_gatcha::weeklyDrawStep() {
    TaskHandler* tasks = TaskHandler::instance.get();
    PlayerProgress* progress = PlayerProgress::current();
    if (!tasks || !progress) return;
    const ProgressAsset::ProgressTargetsAndRewards step = tasks->GetCurrentActiveWeeklyHunt();
    if (step.tasks.empty() || !step.tasks[0] || step.tasks[0]->taskType != Gval::TaskType::DRAWGACHA) return;
    if (!progress->stepWeeklyDrawTask(step.tasks[0]->completionMax)) return;
    NotificationEventDispatcher::AddEventToNotificationEventList(Loc::ID::button_show_MenuCanvas_weekly_missions, nullptr, "");
    if (MenuController* hub = MenuController::instance.get())
        hub->OpenThisGUIPanelNextTimePlayerGoesToHomeView(Gval::GUIPANEL::MenuCanvas_weekly_missions);
}

void MenuCanvas_gatcha::CheckDailyVehicleEventCompleted() {
    PlayerProgress* progress = PlayerProgress::current();
    if (progress && currentReward && currentReward->reward_Vehicle)
        progress->closeDailyVehicleRewardWhenFull(*currentReward->reward_Vehicle);
}

// Shows the parts panel with progress bars. Going by the code, canUpgrade true keeps the
// extra-part offer and gives it the vehicle's picture, while false hides the offer. showRewards
// therefore passes true when no level-up is available yet.
void MenuCanvas_gatcha::ShowVehicleUpgradeProgressAndAdForExtraPart(const std::shared_ptr<CharacterData>& vehicle,
                                                                   bool canUpgrade,
                                                                   const std::shared_ptr<engine::Sprite>& sprite) {
    (void)vehicle;  // the bars show the reward's vehicle, as the offer is for it
    setShown(VehiclePartsHolder.get(), true);
    VehicleGachaPartsView* view = partsView(VehiclePartsHolder.get());
    if (!view) return;
    if (canUpgrade) {
        if (view->VehicleImage && sprite) view->VehicleImage->setSprite(sprite);
    } else if (view->ExtraPartPrefab) {
        view->ExtraPartPrefab->gameObject()->setActive(false);
    }
    if (currentReward && currentReward->reward_Vehicle && view->Stat_Bar_LevelProgress)
        GUIPanelActions::FillUpgradePartValues(currentReward->reward_Vehicle, view->Stat_Bar_LevelProgress.get(),
                                               view->Stat_Bar_Prefab ? view->Stat_Bar_Prefab->gameObject() : nullptr);
}

// Pays out the extra part for a watched ad. It needs an open offer and the same currentReward the
// offer was made for; otherwise it logs a warning and returns false.
bool MenuCanvas_gatcha::AdWatchedForExtraPart() {
    if (!extraPartOffered_ || !currentReward || !currentReward->reward_Vehicle) {
        engine::Log::warning("MenuCanvas_gatcha: an extra-part ad paid out with no offer on show; nothing granted");
        return false;
    }
    // Closed before the part is added, so a second payout call for the same offer ends in the
    // warning above and grants nothing.
    extraPartOffered_ = false;
    const std::shared_ptr<CharacterData> v = currentReward->reward_Vehicle;
    if (PlayerProgress* progress = PlayerProgress::current()) progress->addVehicleUpgradePart(v, 1);
    CheckDailyVehicleEventCompleted();
    VehicleGachaPartsView* view = partsView(VehiclePartsHolder.get());
    // Every picture from here on is optional. The part is already granted, so a missing view or
    // holder costs only the display and the result is still true.
    if (view && view->ExtraPartPrefab) view->ExtraPartPrefab->gameObject()->setActive(false);
    if (engine::GameObject* holder = ItemInstanceObject.get()) {
        if (engine::Transform* slot = slotOf(holder, 0); slot && slot->childCount() > 1)
            if (auto* text = slot->getChild(1)->gameObject()->getComponent<engine::Text>()) text->setText("+2");
        // The indicator is reused if the holder already has one; its type, scale and target must
        // be set before the effect is triggered.
        auto* bump = holder->getComponent<NotificationIndicator>();
        if (!bump) bump = holder->addComponent<NotificationIndicator>();
        bump->myNotificationType = NotificationIndicator::NOTIFICATION_INDICATION_TYPE::UI_BUMP_UP_DOWN_SCALE_CODE;
        bump->effectVectorValue = engine::Vector3(1.2f, 1.3f, 1);
        bump->objects = {holder->transform()};
        bump->TriggerIndicationEffect("", "");
        playSound(AudioResLoad::SOUNDEFFCLIPS::map_unlock_levelbuff, 0.65f);
    }
    if (GUIPanelActions::IsVehicleLevelUpAvailable(*v))
        if (ProtoDev_Info* info = ProtoDev_Info::instance.get())
            info->showProtoDev_Info(Loc::getString(Loc::ID::text_enoughpartstoupgrade));
    // The bars are filled again because the part just granted changed the values that showRewards
    // put there.
    if (view && view->Stat_Bar_LevelProgress)
        GUIPanelActions::FillUpgradePartValues(v, view->Stat_Bar_LevelProgress.get(),
                                               view->Stat_Bar_Prefab ? view->Stat_Bar_Prefab->gameObject() : nullptr);
    return true;
}

// Ties the panel's object references to their registered names. Run-time state such as the glow
// countdown, the pending glow and the extra-part offer is not listed, and showRewards sets it
// afresh for each reveal.
ENGINE_REGISTER(MenuCanvas_gatcha) {
    t.base<GUIPanelBase>();
    t.field("Text_TapToContinue", &MenuCanvas_gatcha::Text_TapToContinue);
    t.field("Text_Gacha_Reset_Time", &MenuCanvas_gatcha::Text_Gacha_Reset_Time);
    t.field("KoinsInstanceObject", &MenuCanvas_gatcha::KoinsInstanceObject);
    t.field("Text_vehiclename", &MenuCanvas_gatcha::Text_vehiclename);
    t.field("Text_unlockedlocked", &MenuCanvas_gatcha::Text_unlockedlocked);
    t.field("Button_ClosePanel", &MenuCanvas_gatcha::Button_ClosePanel);
    t.field("Image_vehiclenameholder", &MenuCanvas_gatcha::Image_vehiclenameholder);
    t.field("UI_Item_Rewards_Holder", &MenuCanvas_gatcha::UI_Item_Rewards_Holder);
    t.field("VehiclePartsHolder", &MenuCanvas_gatcha::VehiclePartsHolder);
    t.field("PowerTotemBonusHolder", &MenuCanvas_gatcha::PowerTotemBonusHolder);
}
