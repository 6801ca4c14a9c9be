/*
 * Walks the player through the waiting weekly bonuses one at a time. init sends the panel's own
 * update argument, which shows the first entry of the play state's list; ShowBonus takes that
 * entry off the list as it displays it, so the list holds only what is still to come. BonusClaimed
 * plays the effect of the shown bonus and then shows the next entry or closes the panel. A koin
 * bonus leaves a flag in the play state, which closing turns into one koin effect.
 */
#include "game/ui/panels/MenuCanvas_weeklybonuses.h"

#include <vector>

#include "engine/content/Resources.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Format.h"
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
#include "game/base/Loc.h"
#include "game/base/ResLoad.h"
#include "game/base/Tools.h"
#include "game/progression/ItemAsset.h"
#include "game/progression/PlayStateValues.h"
#include "game/progression/SkillAsset.h"
#include "game/run/world/props/ScaleObject.h"
#include "game/ui/framework/GUIPanelActions.h"
#include "game/ui/framework/GUIPanels.h"
#include "game/ui/framework/MenuController.h"
#include "game/ui/framework/NotificationItem.h"

namespace {

PlayStateValues* playState() { return AppState::playState(); }

// Null when there is no play state or no list. The pointer leads to the play state's own list, not
// a copy, so a later call sees the removals made by ShowBonus.
const std::vector<std::shared_ptr<ItemAsset>>* waiting() {
    PlayStateValues* state = playState();
    return state && state->WeeklyBonusRewardsList ? state->WeeklyBonusRewardsList.get() : nullptr;
}

}  // namespace

// Relies on init having run first: its update sets BonusCurrentlyBeingClaimed when an entry is
// waiting.
void MenuCanvas_weeklybonuses::show() {
    if (!BonusCurrentlyBeingClaimed) GUIPanels::closePanel(panelType);
}

void MenuCanvas_weeklybonuses::updateUI(const std::string& arg) {
    // Showing a bonus uses up a list entry, so general refreshes such as com_upd_call must not get
    // past this test.
    if (arg != "weeklybonuses_upd_call") return;
    const auto* list = waiting();
    if (list && !list->empty()) ShowBonus(list->front());
}

void MenuCanvas_weeklybonuses::ShowBonus(std::shared_ptr<ItemAsset> item) {
    if (!item) return;
    engine::Transform* holder = TotemHolder.get();
    if (holder) {
        if (auto* scale = holder->gameObject()->getComponent<ScaleObject>()) scale->SetAwakeValues();
        // Clears the previous bonus's model, or the models would pile up in the holder.
        Tools::destroyChildren(holder);
    }
    // With A and B waiting, A is shown and the list becomes B; the first claim shows B and empties
    // the list; the second claim closes the panel.
    BonusCurrentlyBeingClaimed = item;
    if (PlayStateValues* state = playState()) state->RemoveWeeklyTotemBonusToClaim(item);
    // The prefab is found by the name of the item's type. If none loads, the holder stays empty
    // but the explanation is still set.
    if (holder)
        if (auto model = engine::Resources::load<engine::GameObject>("Prefabs/General/UI_" +
                                                                     std::string(engine::enumName(item->globalType))))
            engine::instantiate(model, holder->position(), holder->rotation(), holder);
    if (engine::Text* text = Text_BonusExplained.get()) text->setText(item->effectDescription());
}

void MenuCanvas_weeklybonuses::BonusClaimed() {
    // Must come before ShowBonus, which replaces BonusCurrentlyBeingClaimed with the next bonus.
    ShowBonusReceivedEffect(BonusCurrentlyBeingClaimed);
    const auto* list = waiting();
    if (!list || list->empty()) GUIPanels::closePanel(panelType);
    else ShowBonus(list->front());
}

void MenuCanvas_weeklybonuses::ShowBonusReceivedEffect(const std::shared_ptr<ItemAsset>& item) {
    // Only the first stat decides the effect; an item without one, or without its skill asset, has
    // no effect.
    if (!item || item->stats.empty() || !item->stats[0].skillAsset) return;
    switch (item->stats[0].skillAsset->skillType) {
    case Gval::SKILLTYPE::EveryWeekGivesExtraKoins:
        // Only noted here and played in closing, so several koin bonuses in one visit still give a
        // single effect.
        if (PlayStateValues* state = playState()) state->PendinKoinStreakUpdate = true;
        break;
    case Gval::SKILLTYPE::EveryWeekGivesUpgradePartsForVehicles:
        if (MenuController* hub = MenuController::instance.get())
            GUIPanelActions::bumpWithHighlightCircle(hub->Button_Vehicles.get());
        break;
    default:
        break;
    }
}

void MenuCanvas_weeklybonuses::closing() {
    PlayStateValues* state = playState();
    if (!state || !state->PendinKoinStreakUpdate) return;
    // Cleared before the hub is looked up, so without a hub the effect is dropped and not left
    // over for a later visit.
    state->PendinKoinStreakUpdate = false;
    MenuController* hub = MenuController::instance.get();
    if (!hub) return;
    auto effect = ResLoad::loadEffectPrefab(ResLoad::EffectPrefabs::Particle_CoinsGained_Small);
    if (engine::GameObject* icon = hub->instantiateNotificationItem_Canvas(
            effect, Button_claim_reward.get(), hub->koins_positioning_object.get(),
            ResLoad::loadMenuIcon(ResLoad::EMenuImages::CURRENCY_Koin), 0.015f)) {
        if (auto* item = icon->getComponent<NotificationItem>())
            item->myNotificationWhenDestroy = NotificationItem::NOTIFICATIONITEMSHOWTYPE::RESOURCEINCREASE_KOINS;
        // Applies to icons without a NotificationItem too, so none stays on the canvas.
        engine::destroy(icon, 4);
    }
}

void MenuCanvas_weeklybonuses::destroyed() { GUIPanels::updateAllPanelsData("com_upd_call"); }

ENGINE_REGISTER(MenuCanvas_weeklybonuses) {
    using P = MenuCanvas_weeklybonuses;
    t.base<GUIPanelBase>();
    t.field("background_darkening", &P::background_darkening);
    t.field("ShineSprite", &P::ShineSprite);
    t.field("TotemHolder", &P::TotemHolder);
    t.field("Text_BonusExplained", &P::Text_BonusExplained);
    t.field("Image_close", &P::Image_close);
    t.field("Image_Bear", &P::Image_Bear);
    t.field("Text_Bear", &P::Text_Bear);
    t.field("Button_claim_reward", &P::Button_claim_reward);
    t.field("ObjectToScale", &P::ObjectToScale);
    t.method("BonusClaimed", &P::BonusClaimed);
}
