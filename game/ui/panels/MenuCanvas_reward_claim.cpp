/*
 * Presents one reward on the menu stage and, for most kinds, books it into the player's progress
 * while it is being shown, not when the panel closes. show() takes the reward from the linked
 * object, showRewards() picks the one kind to present, and the matching present method grants it
 * and builds its display. Glows are only requested there; update() collects the object once it is
 * made. The displays kept in KoinsInstanceObject, MysteryBoxInstanceObject and ItemInstanceObject
 * tie presenting to closing(), which sends them flying to the menu and then clears the stage. A
 * duplicate vehicle can also leave an ad offer open, which AdWatchedForExtraPart() pays out.
 */
#include "game/ui/panels/MenuCanvas_reward_claim.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Resources.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/loop/Routine.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/base/AudioLoading.h"
#include "game/base/GeneralConfigsAsset.h"
#include "game/base/Loc.h"
#include "game/base/LocalizationUIElement.h"
#include "game/base/AppState.h"
#include "game/frame/Main.h"
#include "game/base/ProjectTools.h"
#include "game/base/ResLoad.h"
#include "game/progression/ItemAsset.h"
#include "game/progression/PlayerProgress.h"
#include "game/progression/RewardClaimData.h"
#include "game/progression/TaskHandler.h"
#include "game/progression/CharacterData.h"
#include "game/progression/CharacterInfoAsset.h"
#include "game/run/world/VehicleGachaPartsView.h"
#include "game/run/world/props/RotateObject.h"
#include "game/services/Analytics.h"
#include "game/ui/framework/CameraDarkening.h"
#include "game/ui/framework/GUIPanelActions.h"
#include "game/ui/framework/GUIPanels.h"
#include "game/ui/framework/MenuController.h"
#include "game/ui/framework/MysteryBox.h"
#include "game/ui/framework/NotificationIndicator.h"
#include "game/ui/framework/NotificationItem.h"
#include "game/ui/framework/ProtoDev_Info.h"
#include "game/ui/framework/RotatingObjectPlatform.h"
#include "game/ui/framework/TutorialSettings.h"
#include "game/ui/framework/ValueCounter.h"

using Panel = Gval::GUIPANEL;
using Sfx = AudioResLoad::SOUNDEFFCLIPS;
using ID = Loc::ID;

namespace {

// A null parent or an index past the last child gives null, so calls can be nested:
// childObject(childObject(holder, slot), 0) needs no check between the two levels.
engine::GameObject* childObject(engine::GameObject* parent, int index) {
    if (!parent || index < 0 || index >= parent->transform()->childCount()) return nullptr;
    return parent->transform()->getChild(index)->gameObject();
}

engine::GameObject* anchorOf(const engine::Ref<engine::GameObject>& anchor) { return anchor.get(); }

// Null while there is no platform. Callers check it and skip the model or the glow, but still
// grant the reward.
RotatingObjectPlatform* stage() { return RotatingObjectPlatform::instance.get(); }

// Without a TaskHandler the report is dropped; nothing keeps it for later.
void report(ID achievement, double progress) {
    if (TaskHandler* tasks = TaskHandler::instance.get()) tasks->TryUpdateProgressPlayerAchievementToSocialPlatform(achievement, progress);
}

// Switches the label on as well as filling it, because presentVehicle() and presentItems() hide
// Text_Info and a label may still be off from an earlier reward.
void showText(LocalizationUIElement* label, const std::string& value) {
    if (!label) return;
    label->gameObject()->setActive(true);
    label->setText(value);
}

void toast(ID id) {
    if (ProtoDev_Info* info = ProtoDev_Info::instance.get()) info->showProtoDev_Info(Loc::getString(id));
}

// Gives default-built settings while ResLoad or its asset is missing, so callers can read a value
// without a check. The fallback is static because a reference to it is returned; a plain local
// would be gone by then.
const GeneralConfigsAsset& configs() {
    static const GeneralConfigsAsset defaults;
    return ResLoad::instance && ResLoad::instance->generalConfigsAsset ? *ResLoad::instance->generalConfigsAsset : defaults;
}

}  // namespace

// Where the item at this index stands relative to the others: the first in the middle and one up,
// the second and third at x -2 and 2. Negative indices count as the first.
engine::Vector3 MenuCanvas_reward_claim::itemOffset(int itemIndex) {
    if (itemIndex <= 0) return {0, 1, 0};
    if (itemIndex == 1) return {-2, 0, 1.5f};
    if (itemIndex == 2) return {2, 0, 1.5f};
    // from the fourth on, each a step further than the one before
    engine::Vector3 offset(2, 0, 1.5f);
    // Starting at 3 gives the fourth item exactly one step: index 3 ends at (3, 1, 2.5) and index
    // 4 at (4, 2, 3.5).
    for (int i = 3; i <= itemIndex; ++i) offset = offset + engine::Vector3(1, 1, 1);
    return offset;
}

// Turns a count of pieces, which starts at 1, into an anchor index, which starts at 0. With 3
// anchors a count of 2 gives 1, a count of 5 is held at 2, and 0 or -1 gives 0. No anchors gives
// -1, which the caller must test; it also keeps std::clamp from getting an upper bound below the
// lower one.
int MenuCanvas_reward_claim::totemAnchorIndex(int itemCount, int anchorCount) {
    if (anchorCount <= 0) return -1;
    // a theme without a totem gives a count of -1, and a count can pass the totem's anchors
    return std::clamp(std::max(itemCount, 1) - 1, 0, anchorCount - 1);
}

void MenuCanvas_reward_claim::init() {
    // Adds one per init of this panel, whatever kind of reward follows; with no session nothing is
    // counted.
    if (auto& session = Analytics::Analytics_Session) ++session->missions_completed;
    updateUI("com_upd_call");
}

// Sets the scene first (menu buttons off, background darkened, player camera and vehicle overlay
// on) and only then looks for the reward. The scene is therefore the same when there is nothing to
// present, and closing() lifts the darkening in both cases.
void MenuCanvas_reward_claim::show() {
    if (!AppState::playerCamera) AppState::playerCamera = engine::GameObject::find("Main Camera_player");
    MenuController* hub = MenuController::instance.get();
    if (hub) hub->showOrHideButton(ID::menu_buttons, false, 0);
    if (engine::GameObject* dark = AppState::darkenedCamera.get())
        if (auto* darkening = dark->getComponent<CameraDarkening>())
            darkening->setDarkening(true, CameraDarkening::BACKGROUNDIMAGEVERSION::UI_Color_Background, true);
    if (engine::GameObject* camera = AppState::playerCamera.get()) {
        camera->setActive(true);
        // The overlay canvas is pointed at the player camera on every opening, since the camera
        // may have been looked up anew just above.
        if (hub && hub->Canvas_Vehicles_camera_overlay) {
            hub->Canvas_Vehicles_camera_overlay->setActive(true);
            if (auto* canvas = hub->Canvas_Vehicles_camera_overlay->getComponent<engine::Canvas>())
                canvas->setWorldCamera(camera->getComponent<engine::Camera>());
        }
        if (auto* platform = camera->getComponentInChildren<RotatingObjectPlatform>()) platform->ChangeModelsInMenu(Panel::MenuCanvas_reward_claim);
    }

    engine::Transform* linked = linkedItem.get();
    auto* data = linked ? linked->gameObject()->getComponent<RewardClaimData>() : nullptr;
    if (!data) {
        // nothing to present: the panel grants nothing
        currentReward = std::make_shared<RewardsAsset::Reward>();
        // This amount only fills currentReward. The return below comes before showRewards(), so
        // presentKoins() does not run and no koins are booked.
        currentReward->KoinValue = 2500;
        // Opening the panel with no linked object at all is let through silently; only a linked
        // object without RewardClaimData is worth a warning.
        if (linked) engine::Log::warning("MenuCanvas_reward_claim: the linked object carries no reward");
        return;
    }
    // Only a reward tagged "missions" moves the player's level or mission index. It happens before
    // the reward itself is looked at, so it also takes place when the data holds no reward.
    if (data->reward_arg == "missions")
        if (PlayerProgress* progress = PlayerProgress::current()) progress->raisePlayerLevelOrLowerMissionIndex(configs().MaxPlayerLevel);
    currentReward = data->currentReward ? data->currentReward : std::make_shared<RewardsAsset::Reward>();
    // No box was opened on this path, so the type is NONE, and the glow of a vehicle or of items
    // is requested with that type.
    showRewards(Gval::MYSTERYBOXTYPES::NONE, currentReward);
    // The linked object is used up here. currentReward shares ownership of the reward, so the
    // reward outlives it, and it cannot be presented a second time from the same object.
    engine::destroy(linked->gameObject());
}

void MenuCanvas_reward_claim::update() {
    // step() returns null until the requested glow has been made. The transform is kept so that
    // the next showRewards() or closing() can destroy it.
    if (engine::GameObject* made = glow.step()) effectInstanceGlow = made->transform();
}

// Presents exactly one kind, the first that matches in this order: character, vehicle, items,
// totem, mystery box, number of boxes, koins. A reward with both a vehicle and koins shows and
// grants only the vehicle. The old glow is removed before the null check, so a null reward still
// clears it but leaves currentReward as it was.
void MenuCanvas_reward_claim::showRewards(Gval::MYSTERYBOXTYPES mysteryBoxType, std::shared_ptr<RewardsAsset::Reward> reward) {
    if (engine::Transform* old = effectInstanceGlow.get()) engine::destroy(old->gameObject());
    effectInstanceGlow.reset();
    glow.effectParentGlow.reset();
    if (!reward) return;
    currentReward = reward;
    const RewardsAsset::Reward& r = *reward;
    // A character already owned does not end the chain but falls through to the next kinds. If
    // nothing else is set and KoinValue is 0, the player gets the scrapping value from
    // presentKoins() instead. Vehicles need no such test, because presentVehicle() handles an
    // owned one itself.
    if (r.reward_Character && !r.reward_Character->isUnlocked()) presentCharacter(r.reward_Character);
    else if (r.reward_Vehicle) presentVehicle(mysteryBoxType, r.reward_Vehicle);
    else if (!r.reward_Items.empty()) presentItems(mysteryBoxType, r);
    else if (r.reward_Totem) presentTotem(r);
    else if (r.mysteryBox != Gval::MYSTERYBOXTYPES::NONE) presentMysteryBox(r.mysteryBox);
    else if (r.MysteryBoxCount >= 1) presentMysteryBoxCount(r.MysteryBoxCount);
    else presentKoins(r.KoinValue);
}

// Unlocks the character, makes it the selected one in Main, in the stored progress and on the
// platform, and then shows its model, glow and name.
void MenuCanvas_reward_claim::presentCharacter(const std::shared_ptr<CharacterData>& character) {
    PlayerProgress* progress = PlayerProgress::current();
    // A failed unlock ends here, before anything is selected, stored or shown.
    if (!progress || !progress->unlockRecord(character)) return;
    Main* main = Main::instance.get();
    if (main) {
        main->selectedCharacter = character;
        main->characterJustUnlocked = character;
        MenuController::sortObjectsCharDataList(main->currentCharacters);
    }
    progress->storeSelectedCharacter(character->globalType);
    RotatingObjectPlatform* platform = stage();
    if (platform) platform->selectedCharacter = character;
    sound(Sfx::menu_trumpets, 0.25f);
    engine::GameObject* spot = platform ? anchorOf(platform->Vehicle_Position_Gatcha) : nullptr;
    if (platform && spot) platform->instantiateModel(character, spot->transform(), true, "UI", false);
    // The glow follows the character's own category, not the type of a box; without an info asset
    // it is NONE and the name below stays empty.
    const Gval::MYSTERYBOXTYPES rarity =
        character->characterInfoAsset ? character->characterInfoAsset->category : Gval::MYSTERYBOXTYPES::NONE;
    if (spot) glow.request(rarity, spot->transform()->position(), spot->transform(), false);
    showText(Text_rewardname.get(),
             character->characterInfoAsset ? Loc::getString(character->characterInfoAsset->charNameId) : std::string());
    if (Text_unlockedlocked) Text_unlockedlocked->setActive(true);
}

// Has two outcomes: a vehicle not yet owned is unlocked and selected, while an owned one becomes
// an upgrade part. An unlock that fails, or a missing PlayerProgress, also takes the second path,
// because only a successful unlockRecord() sets vehicleWasUnlocked.
void MenuCanvas_reward_claim::presentVehicle(Gval::MYSTERYBOXTYPES mysteryBoxType, const std::shared_ptr<CharacterData>& vehicle) {
    PlayerProgress* progress = PlayerProgress::current();
    Main* main = Main::instance.get();
    RotatingObjectPlatform* platform = stage();
    if (Text_Info) Text_Info->gameObject()->setActive(false);
    // Reset on each call, since closing() reads it later: after an unlock it starts no flying koin
    // icon.
    vehicleWasUnlocked = false;
    if (!vehicle->isUnlocked() && progress && progress->unlockRecord(vehicle)) {
        if (main) {
            main->selectedVehicle = vehicle;
            main->vehicleJustUnlocked = vehicle;
            MenuController::sortObjectsCharDataList(main->currentVehicles, true);
        }
        if (platform) platform->selectedVehicle = vehicle;
        vehicleWasUnlocked = true;
        if (Text_rewardname) Text_rewardname->gameObject()->setActive(true);
        sound(Sfx::menu_trumpets, 0.25f);
        progress->setGachaValue1(-1);
        const Gval::MYSTERYBOXTYPES rarity =
            vehicle->characterInfoAsset ? vehicle->characterInfoAsset->category : Gval::MYSTERYBOXTYPES::NONE;
        report(PlayerProgress::ConvertMysteryBoxTypeToPlayerAchievementId(rarity), 100);
        // Compared after unlockRecord(), so the vehicle just won is part of the count when the
        // last one completes the collection.
        if (main && ResLoad::GetUnlockedVehiclesCount() == int(main->currentVehicles.size())) report(ID::achi_unlockallvehicles, 100);
    }
    engine::GameObject* spot = platform ? anchorOf(platform->Vehicle_Position_Gatcha) : nullptr;
    engine::GameObject* model = platform && spot ? platform->instantiateModel(vehicle, spot->transform(), true, "UI", false) : nullptr;
    if (vehicleWasUnlocked) {
        headline("text_unlocked");
        // The glow sits 2 units above the model and hangs on the model itself, so it needs a
        // model; with no platform or anchor there is none and no glow is requested.
        if (model)
            glow.request(mysteryBoxType, model->transform()->position() + engine::Vector3(0, 2, 0), model->transform(), true);
    } else {
        // an owned vehicle is scrapped for one upgrade part
        if (progress) progress->addVehicleUpgradePart(vehicle, 1);
        headline("text_upgradepartfor");
        engine::GameObject* holder = itemDisplay();
        std::shared_ptr<engine::Sprite> icon =
            engine::Resources::load<engine::Sprite>("VehicleIcons/" + std::string(engine::enumName(vehicle->globalType)));
        if (holder) {
            // The item display has three cells and a scrapped vehicle uses only the first. The
            // icons of the other two are switched off, and if the vehicle's icon fails to load the
            // first cell keeps the sprite it has.
            for (int slot = 0; slot < 3; ++slot)
                if (engine::GameObject* cellIcon = childObject(childObject(holder, slot), 0)) {
                    cellIcon->setActive(slot == 0);
                    if (slot == 0)
                        if (auto* image = cellIcon->getComponent<engine::Image>(); image && icon) image->setSprite(icon);
                }
        }
        // With enough parts for an upgrade the vehicle is selected and the ad offer is switched
        // off. Otherwise the vehicle stays unselected here and the ad for one more part is
        // offered.
        if (GUIPanelActions::IsVehicleLevelUpAvailable(*vehicle)) {
            toast(ID::text_enoughpartstoupgrade);
            ShowVehicleUpgradeProgressAndAdForExtraPart(vehicle, false, nullptr);
            if (platform) platform->selectedVehicle = vehicle;
        } else {
            ShowVehicleUpgradeProgressAndAdForExtraPart(vehicle, true, icon);
        }
        if (!TutorialSettings::IsTutorialCompleted(ID::Tuto_NewPart)) {
            TutorialSettings::ShowMenuTutorial(ID::Tuto_NewPart);
            if (platform) platform->selectedVehicle = vehicle;
        }
        // std::trunc cuts towards zero, so a drawn 2.9 adds 2.
        if (progress) progress->addGachaValue1(int(std::trunc(progress->GetRandomGachaValue1())));
        sound(Sfx::map_unlock_levelbuff, 0.65f);
    }
    showText(Text_rewardname.get(), Loc::GetDescriptionBasedOnGlobaltype(vehicle->globalType));
    // The new-vehicle tutorial starts only while neither of the two is done; having completed
    // Tuto_ExplainVehicle alone is enough to skip it.
    if (!TutorialSettings::IsTutorialCompleted(ID::Tuto_NewVehicle) && !TutorialSettings::IsTutorialCompleted(ID::Tuto_ExplainVehicle))
        TutorialSettings::ShowMenuTutorial(ID::Tuto_NewVehicle);
}

// Shows the parts bar and opens or withdraws the ad offer. Here canUpgrade true means that parts
// are still lacking and the ad is offered; presentVehicle() passes false when the upgrade can
// already be made. The vehicle is taken from currentReward, so showRewards() must have set that
// first.
void MenuCanvas_reward_claim::ShowVehicleUpgradeProgressAndAdForExtraPart(const std::shared_ptr<CharacterData>& /*vehicleData*/,
                                                                          bool canUpgrade,
                                                                          const std::shared_ptr<engine::Sprite>& sprite) {
    engine::RectTransform* holder = VehiclePartsHolder.get();
    if (!holder) return;
    holder->gameObject()->setActive(true);
    engine::GameObject* first = childObject(holder->gameObject(), 0);
    auto* view = first ? first->getComponent<VehicleGachaPartsView>() : nullptr;
    if (view) {
        // The sprite is needed only for the offer. When there is no offer its element is hidden,
        // and nothing in this method switches it on again.
        if (canUpgrade) {
            if (engine::Image* image = view->VehicleImage.get(); image && sprite) image->setSprite(sprite);
        } else if (engine::RectTransform* offer = view->ExtraPartPrefab.get()) {
            offer->gameObject()->setActive(false);
        }
    }
    // the ad's part is on offer only while the offer is shown for the presented vehicle
    if (canUpgrade && currentReward && currentReward->reward_Vehicle) extraPart.offer(currentReward->reward_Vehicle);
    else extraPart.withdraw();
    refillPartBar();
}

// Draws the bar from the current part count, so it has to run after a part has been booked. It is
// called once when the duplicate is shown and again after the ad's part. It does nothing if the
// current reward has no vehicle.
void MenuCanvas_reward_claim::refillPartBar() {
    engine::GameObject* first = VehiclePartsHolder ? childObject(VehiclePartsHolder->gameObject(), 0) : nullptr;
    auto* view = first ? first->getComponent<VehicleGachaPartsView>() : nullptr;
    if (!view || !currentReward || !currentReward->reward_Vehicle) return;
    engine::RectTransform* bar = view->Stat_Bar_LevelProgress.get();
    engine::RectTransform* cell = view->Stat_Bar_Prefab.get();
    if (bar && cell) GUIPanelActions::FillUpgradePartValues(currentReward->reward_Vehicle, bar, cell->gameObject());
}

// Grants the second part once the ad has been watched. The vehicle comes from the open offer and
// not from currentReward, so an ad that ends with no offer open grants nothing.
void MenuCanvas_reward_claim::AdWatchedForExtraPart() {
    std::shared_ptr<CharacterData> vehicle = extraPart.take();
    if (!vehicle) {
        engine::Log::warning("MenuCanvas_reward_claim: an extra-part ad paid out with no part on offer; nothing granted");
        return;
    }
    PlayerProgress* progress = PlayerProgress::current();
    // The display below changes only after the part has really been added; if that fails, the
    // amount and the bar stay as they were.
    if (!progress || !progress->addVehicleUpgradePart(vehicle, 1)) return;
    engine::GameObject* first = VehiclePartsHolder ? childObject(VehiclePartsHolder->gameObject(), 0) : nullptr;
    if (auto* view = first ? first->getComponent<VehicleGachaPartsView>() : nullptr)
        if (engine::RectTransform* offer = view->ExtraPartPrefab.get()) offer->gameObject()->setActive(false);
    // This is the display that presentVehicle() built through itemDisplay(). After closing() the
    // reference is empty, and the part is granted without the bump and its sound.
    if (engine::GameObject* holder = ItemInstanceObject.get()) {
        // Child 1 of the first cell is the amount, beside the icon at child 0. The text is fixed
        // because the sum is always the same: one part from the duplicate and one from the ad.
        if (engine::GameObject* amount = childObject(childObject(holder, 0), 1))
            if (auto* text = amount->getComponent<engine::Text>()) text->setText("+2");
        auto* bump = holder->addComponent<NotificationIndicator>();
        bump->myNotificationType = NotificationIndicator::NOTIFICATION_INDICATION_TYPE::UI_BUMP_UP_DOWN_SCALE_CODE;
        bump->effectVectorValue = engine::Vector3(1.2f, 1.3f, 1);
        // The scales are saved before the effect is triggered, so that the effect has the resting
        // size to return to.
        bump->SaveOriginalLocalScales();
        bump->TriggerIndicationEffect("", "");
        sound(Sfx::map_unlock_levelbuff, 0.65f);
    }
    if (GUIPanelActions::IsVehicleLevelUpAvailable(*vehicle)) toast(ID::text_enoughpartstoupgrade);
    refillPartBar();
}

// Grants and shows all items of the reward. The holder may be null if its prefab is missing; the
// loop still runs then and passes null on for the cells.
void MenuCanvas_reward_claim::presentItems(Gval::MYSTERYBOXTYPES mysteryBoxType, const RewardsAsset::Reward& reward) {
    if (Text_Info) Text_Info->gameObject()->setActive(false);
    engine::GameObject* holder = itemDisplay();
    if (holder) {
        holder->setActive(true);
        // All three icons go off first, so a reward of one or two items leaves no placeholder icon
        // in the unused cells.
        for (int slot = 0; slot < 3; ++slot)
            if (engine::GameObject* icon = childObject(childObject(holder, slot), 0)) icon->setActive(false);
    }
    engine::Vector3 offset;
    for (size_t i = 0; i < reward.reward_Items.size(); ++i) {
        offset = itemOffset(int(i));
        // The counts are a separate list that may be shorter than the items: with three items and
        // the counts {5}, the first is given 5 times and the other two once each.
        const int count = i < reward.rewardItemsCount.size() ? reward.rewardItemsCount[i] : 1;
        // shows the item in its cell and on the stage, and books it into the stock
        GUIPanelActions::InstantiateItemRewardAndSetData(holder ? holder->transform() : nullptr, reward.reward_Items[i],
                                                         count, offset, int(i));
    }
    headline("ui_newitems");
    RotatingObjectPlatform* platform = stage();
    if (engine::GameObject* spot = platform ? anchorOf(platform->Vehicle_Position_Gatcha) : nullptr)
        glow.request(mysteryBoxType, spot->transform()->position() + engine::Vector3(0, 1, 0), spot->transform(), true);
    sound(Sfx::map_unlock_levelbuff, 0.65f);
    if (!TutorialSettings::IsTutorialCompleted(ID::Tuto_NewItem)) {
        // If an unlocked vehicle with a slot is found, it becomes the selected one before the
        // tutorial starts; otherwise the selection is left alone.
        if (PlayerProgress* progress = PlayerProgress::current())
            if (auto vehicle = progress->FindUnlockedVehicleWithSlot(); vehicle && Main::instance) Main::instance->selectedVehicle = vehicle;
        TutorialSettings::ShowMenuTutorial(ID::Tuto_NewItem);
    }
}

// Shows the totem with its new piece. With an ItemCount of 2 the hub gets index 1, the landing
// effect goes to anchor 1, and the animator trigger is "p2". No piece is added to the progress
// here.
void MenuCanvas_reward_claim::presentTotem(const RewardsAsset::Reward& reward) {
    showText(Text_Info.get(), Loc::getString(ID::text_new_PowerTotemPart));
    RotatingObjectPlatform* platform = stage();
    engine::GameObject* anchor = platform ? anchorOf(platform->Vehicle_Position_Reward) : nullptr;
    auto totem = engine::Resources::load<engine::GameObject>("Prefabs/General/" +
                                                             std::string(engine::enumName(reward.reward_Totem->globalType)));
    int n = reward.ItemCount;
    if (MenuController* hub = MenuController::instance.get()) hub->TotemPieceReceivedIndex = n - 1;
    // A count of 0 is shown as the first piece, so the trigger becomes "p1".
    if (n == 0) n = 1;
    if (anchor && totem) {
        engine::GameObject* model = engine::instantiate(totem, anchor->transform(), false);
        model->transform()->setLocalPosition(engine::Vector3(3.14f, 12.6f, -8.41f));
        model->transform()->setLocalRotation(engine::Quaternion::Euler(-54.5f, -140, -62));
        // The template's layout matters: child 0 carries the animator and the meshes, child 1
        // holds one anchor per landing spot.
        engine::GameObject* body = childObject(model, 0);
        engine::GameObject* anchors = childObject(model, 1);
        const int landing = totemAnchorIndex(n, anchors ? anchors->transform()->childCount() : 0);
        // Read after the model has been placed and turned, because this is a world position. It is
        // kept in a member since the effect is spawned later, by AnimatorTriggerTotemEffect().
        if (landing >= 0) TotemPieceEffectPosition = anchors->transform()->getChild(landing)->position();
        engine::Animator* animator = body ? body->getComponent<engine::Animator>() : nullptr;
        startRoutine("TriggerTotemAnimation",
                     TriggerTotemAnimation(model->transform(), animator, "p" + std::to_string(n)));
    } else {
        engine::Log::warning("MenuCanvas_reward_claim: no totem template or reward anchor for ",
                             engine::enumName(reward.reward_Totem->globalType));
    }
    if (MenuController* hub = MenuController::instance.get()) hub->OpenThisGUIPanelIfHomeViewIsOpened = Panel::MenuCanvas_themeinfo;
    if (!TutorialSettings::IsTutorialCompleted(ID::Tuto_ExplainCrashTotem)) {
        TutorialSettings::ShowMenuTutorial(ID::Tuto_ExplainCrashTotem);
        // The boss tutorial is set back to not completed only while the boss of the selected theme
        // is unbroken.
        if (Main* main = Main::instance.get(); main && main->IsBossUnBroken(main->GetSelectedTheme()))
            TutorialSettings::SetTutorialToNotCompleted(ID::Tuto_ExplainBossAppear);
    }
}

// The parameters are held by reference handle and by value because the routine sleeps before it
// uses them. closing() destroys everything below the reward anchor, so the model and its animator
// may be gone on waking, and a plain pointer would then dangle.
engine::Routine MenuCanvas_reward_claim::TriggerTotemAnimation(engine::Ref<engine::Transform> instance,
                                                               engine::Ref<engine::Animator> anim, std::string arg) {
    // The model stands still for a second and a half before its piece moves.
    co_await engine::waitSeconds(1.5f);
    engine::Animator* animator = anim.get();
    if (!animator) co_return;
    animator->setTrigger(arg);
    // Inactive meshes are included, so a piece that is shown only later in the animation gets the
    // flag too.
    if (engine::Transform* model = instance.get(); model && model->childCount() > 0)
        for (auto* mesh : model->getChild(0)->gameObject()->getComponentsInChildren<engine::SkinnedMeshRenderer>(true))
            mesh->updateWhenOffscreen = true;
}

// Plays the landing of the piece at the position presentTotem() stored, so that method must have
// run first. It is registered by name below, which lets it be called from outside the code.
void MenuCanvas_reward_claim::AnimatorTriggerTotemEffect() {
    sound(Sfx::menu_trumpets, 0.15f);
    sound(Sfx::game_smackdown, 0.45f);
    ResLoad::instantiateEffectCallDestroy(ResLoad::EffectPrefabs::Totem_Landing_Effect, TotemPieceEffectPosition, 4);
}

// Shows a closed box and draws its contents in advance into sequenceReward and
// sequenceRewardInstance. The draw does not depend on the model: it also happens when the anchor
// or the prefab is missing.
void MenuCanvas_reward_claim::presentMysteryBox(Gval::MYSTERYBOXTYPES box) {
    RotatingObjectPlatform* platform = stage();
    engine::GameObject* spot = platform ? anchorOf(platform->Reward_Claim_Position) : nullptr;
    // Position and the keep-world flag are passed back as glow already holds them; only the type
    // and the parent are new.
    glow.request(box, glow.effectPositionGlow, spot ? spot->transform() : nullptr, glow.keepWorldPosition);
    if (ResLoad::instance && ResLoad::instance->rewardsAsset_Gatcha) {
        sequenceReward = ResLoad::instance->rewardsAsset_Gatcha->getReward(box);
        sequenceRewardInstance = GUIPanelActions::GetRewardInstance(sequenceReward, "char_vehicle_item");
    }
    auto prefab = engine::Resources::load<engine::GameObject>("Prefabs/General/" + std::string(engine::enumName(box)));
    if (!spot || !prefab) return;
    engine::GameObject* model =
        engine::instantiate(prefab, spot->transform()->position(), spot->transform()->rotation(), spot->transform());
    if (auto* spin = model->getComponent<RotateObject>()) spin->setEnabled(true);
    if (auto* mystery = model->getComponent<MysteryBox>()) mystery->mysteryBoxType = box;
    if (engine::GameObject* first = childObject(model, 0)) first->setLayer(Gval::layer_UI);
    // The last child is removed from the shown copy only; the loaded prefab keeps it.
    if (const int last = model->transform()->childCount() - 1; last >= 0) engine::destroy(model->transform()->getChild(last)->gameObject());
}

// Builds a display whose number counts up from 0 to the value. It returns null if the prefab is
// missing, and the callers book the reward all the same.
engine::GameObject* MenuCanvas_reward_claim::countingDisplay(ResLoad::EffectPrefabs display, int value) {
    auto prefab = ResLoad::loadEffectPrefab(display);
    engine::Transform* parent = transform()->childCount() > 0 ? transform()->getChild(0) : transform();
    if (!prefab) return nullptr;
    engine::GameObject* shown = engine::instantiate(prefab, parent, false);
    // Moves the display down by a tenth of the screen height, so 108 units at a height of 1080.
    // The height is made a float before the division, which keeps the fraction.
    shown->transform()->translate(engine::Vector3(0, -float(engine::Screen::height()) / 10, 0), engine::Space::World);
    if (engine::GameObject* label = childObject(shown, 2))
        if (auto* text = label->getComponent<engine::Text>()) {
            auto* counter = shown->addComponent<ValueCounter>();
            counter->setCounter(0, float(value), text, 0.0f);
        }
    return shown;
}

// The boxes are booked at once; the display is kept so that closing() can let it fly to the Gatcha
// button.
void MenuCanvas_reward_claim::presentMysteryBoxCount(int count) {
    MysteryBoxInstanceObject = countingDisplay(ResLoad::EffectPrefabs::UI_MysteryBox_Reward, count);
    if (PlayerProgress* progress = PlayerProgress::current()) progress->changeMysteryBoxes(count);
    sound(Sfx::menu_present_open, 0.75f);
    showText(Text_Info.get(), Loc::getString(ID::text_mysteryboxesreceived));
}

// Books and shows the koins. While weekly bonuses are waiting, the flying icon is held back and
// Main is told that the update is still due.
void MenuCanvas_reward_claim::presentKoins(int koinValue) {
    // a koin reward of 0 pays the scrapping value
    const int amount = koinValue != 0 ? koinValue : configs().Scrapped_Get_Koins_Value;
    Main* main = Main::instance.get();
    if (main && main->PlayStateValuesInfo && main->PlayStateValuesInfo->WeeklyBonusRewardsList &&
        !main->PlayStateValuesInfo->WeeklyBonusRewardsList->empty()) {
        // the koins fly out when the weekly bonuses panel closes
        DontShowKoinStreakOnUI = true;
        main->PlayStateValuesInfo->PendinKoinStreakUpdate = true;
    }
    KoinsInstanceObject = countingDisplay(ResLoad::EffectPrefabs::UI_Koin_Reward, amount);
    if (PlayerProgress* progress = PlayerProgress::current()) progress->changeKoins(amount);
    sound(Sfx::menu_present_open, 0.75f);
    sound(Sfx::game_effect_explosion, 0.2f);
    showText(Text_Info.get(), Loc::getString(ID::text_gotmorekoins));
}

// Makes a new holder on each call and remembers it in ItemInstanceObject, where the ad's payout
// and closing() look for it. If the prefab is missing, the old reference stays.
engine::GameObject* MenuCanvas_reward_claim::itemDisplay() {
    auto prefab = ResLoad::loadEffectPrefab(ResLoad::EffectPrefabs::UI_Item_Rewards_Holder);
    if (!prefab) return nullptr;
    engine::Transform* parent = transform()->childCount() > 0 ? transform()->getChild(0) : transform();
    engine::GameObject* holder = engine::instantiate(prefab, parent, false);
    ItemInstanceObject = holder;
    return holder;
}

// The glow is made on the first enable and afterwards only switched on and off. Disabling before
// it exists does nothing.
void MenuCanvas_reward_claim::setGlowEffect(bool enable) {
    if (engine::Transform* existing = instanceGlow.get()) {
        existing->gameObject()->setActive(enable);
        return;
    }
    if (!enable || !reward_holder) return;
    auto prefab = ResLoad::loadEffectPrefab(ResLoad::EffectPrefabs::Glow_Mystery_Box_Contents_COMMON);
    engine::GameObject* dark = AppState::darkenedCamera.get();
    auto* camera = dark ? dark->getComponent<engine::Camera>() : nullptr;
    if (!prefab || !camera) return;
    auto* canvasRect = dynamic_cast<engine::RectTransform*>(transform());
    // reward_holder belongs to the canvas while the glow is placed for the darkened camera, so the
    // position has to be converted between the two before the glow is made.
    const engine::Vector3 at = ProjectTools::canvasObjectToOtherCamera(reward_holder.get(), canvasRect, camera, 100);
    engine::GameObject* made = engine::instantiate(prefab, at, engine::Quaternion::identity());
    made->transform()->setParent(transform(), true);
    instanceGlow = made->transform();
}

// Hands the displays to the menu as flying notifications, then clears the stage and brings the
// menu back. The rewards were booked earlier, so a missing hub costs only the animation. The
// handover must come before the references are reset.
void MenuCanvas_reward_claim::closing() {
    MenuController* hub = MenuController::instance.get();
    // The koin icon flies only if a koin display was made, no weekly bonuses are waiting, and no
    // vehicle was unlocked.
    if (hub && !DontShowKoinStreakOnUI && !vehicleWasUnlocked && KoinsInstanceObject) {
        auto effect = ResLoad::loadEffectPrefab(ResLoad::EffectPrefabs::Particle_CoinsGained_Small);
        if (engine::GameObject* icon = hub->instantiateNotificationItem_Canvas(
                effect, KoinsInstanceObject->transform(), hub->koins_positioning_object.get(),
                ResLoad::loadMenuIcon(ResLoad::EMenuImages::CURRENCY_Koin), 0.015f))
            if (auto* item = icon->getComponent<NotificationItem>())
                item->myNotificationWhenDestroy = NotificationItem::NOTIFICATIONITEMSHOWTYPE::RESOURCEINCREASE_KOINS;
    }
    if (engine::GameObject* boxes = MysteryBoxInstanceObject.get(); hub && boxes) {
        engine::RectTransform* target = hub->Button_Gatcha.get();
        hub->instantiateNotificationItemFromReadyInstance_Canvas(boxes, hub->koins_positioning_object.get(), target, 0.05f);
        if (auto* item = boxes->getComponent<NotificationItem>())
            item->myNotificationWhenDestroy = NotificationItem::NOTIFICATIONITEMSHOWTYPE::MYSTERYBOXRECEIVED;
    }
    if (engine::GameObject* items = ItemInstanceObject.get(); hub && items) {
        // The animator is told to go back to its original pose and is removed a quarter of a
        // second later, so that it has time to do so and then no longer competes with the flight
        // for the transform.
        if (auto* animator = items->getComponent<engine::Animator>()) {
            animator->setTrigger("orig_pos");
            engine::destroy(animator, 0.25f);
        }
        hub->instantiateNotificationItemFromReadyInstance_Canvas(items, items->transform(), hub->Button_Vehicles.get(), 0.05f);
        if (auto* item = items->getComponent<NotificationItem>())
            item->myNotificationWhenDestroy = NotificationItem::NOTIFICATIONITEMSHOWTYPE::ITEMRECEIVED;
    }
    if (engine::Transform* pending = effectInstanceGlow.get()) engine::destroy(pending->gameObject());
    // Destroying the glow is not enough: a request still waiting would be turned into a new one by
    // a later update().
    glow.cancel();
    KoinsInstanceObject.reset();
    ItemInstanceObject.reset();
    RotatingObjectPlatform* platform = stage();
    if (platform) platform->clearPreviousGatcha();
    if (engine::GameObject* dark = AppState::darkenedCamera.get())
        if (auto* darkening = dark->getComponent<CameraDarkening>()) darkening->setDarkening(false);
    TutorialSettings::IsTutorialCompleted(ID::Tuto_HomeExplain_01, true);
    MenuCanvasRewardsClaimed();
    // Runs from the last child to the first, so the indices still to come stay valid even if a
    // child leaves the list at once. This removes the totem model.
    if (engine::GameObject* anchor = platform ? anchorOf(platform->Vehicle_Position_Reward) : nullptr)
        for (int i = anchor->transform()->childCount() - 1; i >= 0; --i) engine::destroy(anchor->transform()->getChild(i)->gameObject());
    // Comes last, after MenuCanvasRewardsClaimed() has shown the menu, so that the weekly bonuses
    // open on top of it.
    Main* main = Main::instance.get();
    if (main && main->PlayStateValuesInfo && main->PlayStateValuesInfo->WeeklyBonusRewardsList &&
        !main->PlayStateValuesInfo->WeeklyBonusRewardsList->empty())
        GUIPanels::showGUIPanel(Panel::MenuCanvas_weeklybonuses);
}

// Restores the menu: lifts the darkening, shows the menu, removes the panel's own glow and resets
// the background to white. Without the darkened camera it does none of this. Calling it twice does
// no harm to the glow, since the reference is emptied.
void MenuCanvas_reward_claim::MenuCanvasRewardsClaimed() {
    engine::GameObject* dark = AppState::darkenedCamera.get();
    if (!dark) return;
    if (auto* darkening = dark->getComponent<CameraDarkening>()) darkening->setDarkening(false);
    MenuController* hub = MenuController::instance.get();
    if (hub) hub->ShowMenu(true);
    if (engine::Transform* existing = instanceGlow.get()) engine::destroy(existing->gameObject());
    instanceGlow.reset();
    if (hub)
        if (engine::Image* background = hub->Image_background.get()) background->setColor(engine::Color::white());
}

// Looks for the clip in the sound library first and loads it by its path only if the library is
// missing or lacks it. Returns null when there is no AudioLoading to play it.
engine::AudioSource* MenuCanvas_reward_claim::playMenuSound(const engine::Vector3& position, Sfx clip, float volume,
                                                            bool loop) {
    AudioLoading* audio = AudioLoading::instance.get();
    if (!audio) return nullptr;
    AudioResLoad* library = AudioResLoad::instance.get();
    std::shared_ptr<engine::AudioClip> file = library ? library->returnAudioFile(clip) : nullptr;
    if (!file) file = engine::Resources::load<engine::AudioClip>(AudioResLoad::soundEffectPath(clip));
    return audio->playAudioIn_Menu(position, std::move(file), volume, loop);
}

void MenuCanvas_reward_claim::sound(Sfx clip, float volume) { playMenuSound(transform()->position(), clip, volume, false); }

// Takes the text's name and not its ID, and parses it at run time. A name that is no Loc ID
// therefore shows an empty headline instead of failing to compile.
void MenuCanvas_reward_claim::headline(const char* textId) {
    engine::GameObject* headline = Text_unlockedlocked.get();
    if (!headline) return;
    headline->setActive(true);
    // Inactive children are searched too, so the label is found even if it is switched off itself.
    if (auto* label = headline->getComponentInChildren<LocalizationUIElement>(true)) {
        const auto id = engine::enumTryParse<ID>(textId);
        label->setText(id ? Loc::getString(*id) : std::string());
    }
}

// Ties the member names to the strings by which fields are filled and methods called from outside
// the code. A renamed member must keep its string here, or whatever refers to it by the old name
// no longer finds it.
ENGINE_REGISTER(MenuCanvas_reward_claim) {
    t.base<GUIPanelBase>();
    t.field("grid_selection", &MenuCanvas_reward_claim::grid_selection);
    t.field("Image_chest", &MenuCanvas_reward_claim::Image_chest);
    t.field("reward_holder", &MenuCanvas_reward_claim::reward_holder);
    t.field("VehiclePartsHolder", &MenuCanvas_reward_claim::VehiclePartsHolder);
    t.field("Text_rewardname", &MenuCanvas_reward_claim::Text_rewardname);
    t.field("Text_Info", &MenuCanvas_reward_claim::Text_Info);
    t.field("Text_unlockedlocked", &MenuCanvas_reward_claim::Text_unlockedlocked);
    t.method("AdWatchedForExtraPart", &MenuCanvas_reward_claim::AdWatchedForExtraPart);
    t.method("AnimatorTriggerTotemEffect", &MenuCanvas_reward_claim::AnimatorTriggerTotemEffect);
    t.method("MenuCanvasRewardsClaimed", &MenuCanvas_reward_claim::MenuCanvasRewardsClaimed);
    t.method("AnimationFinished", &MenuCanvas_reward_claim::AnimationFinished);
}
