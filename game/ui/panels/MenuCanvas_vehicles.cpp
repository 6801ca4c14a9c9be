/*
 * Runs the vehicle page of the menu: it sets up camera, backdrop and stage, fills the ability
 * slots and leads an upgrade through its confirm step. The selected vehicle lives on the
 * RotatingObjectPlatform stage, not in this panel, so most methods start by fetching the stage and
 * do less without it. What show changes on the stage and the backdrop, closing puts back. Changed
 * vehicle data travels as the word "upgraded_vehicle", sent to the panels and answered in updateUI
 * by refilling the vehicle's info.
 */
#include "game/ui/panels/MenuCanvas_vehicles.h"

#include <algorithm>
#include <string>

#include "engine/content/Resources.h"
#include "engine/core/Convert.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/base/AppState.h"
#include "game/base/GeneralConfigsAsset.h"
#include "game/frame/Main.h"
#include "game/base/ResLoad.h"
#include "game/base/Tools.h"
#include "game/base/UpgradeAsset.h"
#include "game/progression/ItemAsset.h"
#include "game/progression/ItemData.h"
#include "game/progression/PlayerProgress.h"
#include "game/progression/CharacterData.h"
#include "game/progression/CharacterInfoAsset.h"
#include "game/run/actors/MainCharacterController.h"
#include "game/run/world/props/RotateObject.h"
#include "game/ui/framework/GUIPanelActions.h"
#include "game/ui/framework/GUIPanels.h"
#include "game/ui/framework/MenuController.h"
#include "game/ui/framework/MouseDownMethodCall.h"
#include "game/ui/framework/NotificationIndicator.h"
#include "game/ui/framework/RotatingObjectPlatform.h"
#include "game/ui/framework/TutorialSettings.h"

namespace {

using Panel = Gval::GUIPANEL;

// Gives null for a null parent or an index out of range, so calls can be nested and the result
// tested once at the end.
engine::GameObject* childAt(engine::GameObject* o, int i) {
    return o && i >= 0 && i < o->transform()->childCount() ? o->transform()->getChild(i)->gameObject() : nullptr;
}

void setImageColour(engine::GameObject* o, engine::Color c) {
    if (auto* image = o ? o->getComponent<engine::Image>() : nullptr) image->setColor(c);
}

// Compares the type and not the pointer, so another CharacterData object of the same type also
// counts as selected. Without a stage or a selection the answer is false.
bool isSelectedVehicle(const CharacterData& v) {
    const RotatingObjectPlatform* stage = RotatingObjectPlatform::instance.get();
    return stage && stage->selectedVehicle && stage->selectedVehicle->globalType == v.globalType;
}

}  // namespace

// ---- opening and closing ----

void MenuCanvas_vehicles::init() { updateUI("com_upd_call"); }

// Relies on show having looked up the player camera first; with none found, the canvas is given a
// null camera.
void MenuCanvas_vehicles::showCameraOverlay() {
    MenuController* hub = MenuController::instance.get();
    if (!hub) return;
    if (engine::GameObject* overlay = hub->Canvas_Vehicles_camera_overlay.get()) {
        overlay->setActive(true);
        if (auto* canvas = overlay->getComponent<engine::Canvas>())
            canvas->setWorldCamera(AppState::playerCamera ? AppState::playerCamera->getComponent<engine::Camera>() : nullptr);
    }
}

void MenuCanvas_vehicles::showThemeBackdrop() {
    MenuController* hub = MenuController::instance.get();
    if (!hub) return;
    PlayerProgress* progress = PlayerProgress::current();
    // The selected theme is asked for only when both the progress and the user data exist; until
    // then the theme is NONE.
    const Gval::THEME theme = progress && PlayerProgress::currentUserData() ? progress->GetSelectedTheme() : Gval::THEME::NONE;
    const GeneralConfigsAsset* g = ResLoad::instance ? ResLoad::instance->generalConfigsAsset.get() : nullptr;
    // A theme number outside the colour list gets a white tint instead of reading past the end of
    // the list.
    const bool known = g && int(theme) >= 0 && size_t(theme) < g->themeColors.size();
    hub->changeBackgroundImage("UI_Darkening_Background");
    hub->changeBackgroundImage("MISSIONS_BG_" + engine::enumName(theme), true, true,
                               known ? g->themeColors[size_t(theme)] : engine::Color::white());
}

void MenuCanvas_vehicles::putThemeBackdropAway() {
    MenuController* hub = MenuController::instance.get();
    if (!hub) return;
    // the background is white again, and so is the tint's target; the next view shows its own
    if (engine::Image* background = hub->Image_background.get()) {
        background->setColor(engine::Color::white());
        background->gameObject()->setActive(false);
    }
    if (engine::Image* split = hub->Image_background_splitview.get()) split->gameObject()->setActive(false);
}

// The backdrop and the camera overlay come before the stage check, so they appear even when there
// is no stage to put vehicles on.
void MenuCanvas_vehicles::show() {
    Main* main = Main::instance.get();
    // The search by name runs only while no camera is stored, and it must come before
    // showCameraOverlay, which hands that camera to the canvas.
    if (!AppState::playerCamera) AppState::playerCamera = engine::GameObject::find("Main Camera_player");
    if (AppState::playerCamera) AppState::playerCamera->setActive(true);
    showThemeBackdrop();
    showCameraOverlay();
    RotatingObjectPlatform* stage = RotatingObjectPlatform::instance.get();
    if (!stage) return;
    // The home spot and the page's own positions are swapped here, and closing swaps them back.
    if (stage->Vehicle_Position_Home) stage->Vehicle_Position_Home->setActive(false);
    if (stage->Vehicle_Positions) stage->Vehicle_Positions->setActive(true);
    stage->instantiateModels(stage->selectedVehicle, true, panelType);
    if (main && Text_vehiclecount)
        Text_vehiclecount->setText(std::to_string(GUIPanelActions::getUnlockedCharacterDataObjectCount(main->currentVehicles)) +
                                   " / " + std::to_string(main->currentVehicles.size()));
    stage->ChangeModelsInMenu(panelType);
    stage->setLightingColor();
    // a vehicle just unlocked is already the stage's selection: its models are made anew
    if (main && main->vehicleJustUnlocked) {
        stage->instantiateModels(stage->selectedVehicle, true, panelType);
        // Cleared once used, so that the next opening does not make the models a second time.
        main->vehicleJustUnlocked.reset();
    }
}

void MenuCanvas_vehicles::updateUI(const std::string& arg) {
    if (arg == "upgraded_vehicle") {
        if (RotatingObjectPlatform* stage = RotatingObjectPlatform::instance.get())
            GUIPanelActions::SetVehicleInfo(stage->selectedVehicle, this, false);
    } else if (arg == "com_upd_call") {
        // Only the panel on top may switch the hub's buttons; a page covered by another one leaves
        // them as they are.
        if (GUIPanels::getLastPanel() == transform())
            if (MenuController* hub = MenuController::instance.get())
                hub->ChangeButtonLayoutPressButtons(Panel::MenuCanvas_vehicles, true);
    }
}

void MenuCanvas_vehicles::closing() {
    if (MenuController* hub = MenuController::instance.get()) hub->ChangeButtonLayoutPressButtons(Panel::MenuCanvas_vehicles, false);
    putThemeBackdropAway();
    RotatingObjectPlatform* stage = RotatingObjectPlatform::instance.get();
    if (stage) {
        // FillItemsAndSlotsForVehicle compares each ability with this value to flag the one just
        // added, so clearing it keeps a later visit from flagging the same ability again.
        stage->itemRecentlyAdded = Gval::GLOBALTYPE::None;
        stage->targetLightColor = engine::Color::white();
        if (stage->Vehicle_Positions) stage->Vehicle_Positions->setActive(false);
        if (stage->Vehicle_Position_Home) stage->Vehicle_Position_Home->setActive(true);
    }
    // Stands outside the stage check, so the vehicle list is sorted on closing even when there is
    // no stage.
    if (Main* main = Main::instance.get()) MenuController::sortObjectsCharDataList(main->currentVehicles, true);
}

void MenuCanvas_vehicles::hideOrShowObjects(bool enable) {
    for (const auto& o : hidableObjects)
        if (o) o->setActive(enable);
}

// ---- slots ----

int MenuCanvas_vehicles::abilitySlotCount(const CharacterData& vehicle) {
    const auto& info = vehicle.characterInfoAsset;
    if (!info) return 0;
    const auto& base = info->myBaseStats;
    // With fewer than two base stats the category decides: category 4 gives 3 slots, category 1
    // would give 0 and is raised to 1, and 10 is the most. This test comes first, so such a
    // vehicle never gets as far as its upgrade table.
    if (!base || base->stats.size() < 2) return std::clamp(int(info->category) - 1, 1, 10);
    // An upgrade table takes precedence over the base stat below. Levels count from 1 and entries
    // from 0, so level 3 reads entry 2.
    if (info->UpgradeValues) {
        const auto& steps = info->UpgradeValues->Stats;
        const int level = vehicle.getCharacterLevel();
        // a level outside the table has no slots to show
        return level >= 1 && size_t(level) <= steps.size() ? steps[size_t(level - 1)].SlotCount : 0;
    }
    // Without an upgrade table the second base stat holds the slot count, which is why at least
    // two stats are required above.
    return engine::toInt(base->stats[1].getFlatValue(0));
}

// Up to 5 slots keep a side of 120; beyond that cells shrink with the count, so 6 slots give 102
// and 10 slots give 70.
float MenuCanvas_vehicles::slotCellSize(int slots) { return slots > 5 ? 150.0f - 8.0f * float(slots) : 120.0f; }

void MenuCanvas_vehicles::SetGrigLayoutSize(int slots) {
    if (auto* grid = grid_selection_items ? grid_selection_items->getComponent<engine::GridLayoutGroup>() : nullptr) {
        const float side = slotCellSize(slots);
        grid->setCellSize(engine::Vector2(side, side));
    }
}

// Serves two targets that need not go together: the slot row is filled only when the vehicle is
// the selected one, while the item models go onto vehicleInstance for any vehicle. upgradeSlots is
// the number of extra slots to preview, 0 for none.
void MenuCanvas_vehicles::FillItemsAndSlotsForVehicle(engine::GameObject* vehicleInstance,
                                                      const std::shared_ptr<CharacterData>& vehicle, int upgradeSlots) {
    auto* grid = grid_selection_items ? grid_selection_items->getComponent<engine::GridLayoutGroup>() : nullptr;
    if (grid) {
        engine::RectOffset padding = grid->padding();
        padding.top = 0;
        grid->setPadding(padding);
    }
    if (!vehicle) return;
    const bool selected = isSelectedVehicle(*vehicle);
    engine::GameObject* slotsRoot = grid_selection_items.get();
    const int slotObjects = slotsRoot ? slotsRoot->transform()->childCount() : 0;

    // the slot objects: the vehicle's slots, then the green preview of what the next level adds
    if (selected) {
        const int slots = abilitySlotCount(*vehicle);
        const engine::Color green(kPreviewTint[0], kPreviewTint[1], kPreviewTint[2], kPreviewTint[3]);
        // Runs from the last object to the first, and upgradeSlots drops by one for each preview
        // handed out. With 10 slot objects, 3 slots and one preview, object 9 turns green, 8 to 3
        // are hidden and 2 to 0 show as normal.
        for (int i = slotObjects - 1; i >= 0; --i) {
            engine::GameObject* slot = childAt(slotsRoot, i);
            engine::GameObject* empty = childAt(slot, 0);
            if (i < slots) {
                // The objects are reused between fills, so a slot that was green in an earlier
                // preview has to be turned white again.
                setImageColour(empty, engine::Color::white());
                slot->setActive(true);
                // Every real slot starts out empty here; the ability loop further down then swaps
                // the picture for the icon in those that are filled. The two steps cannot change
                // places, or the icons would be hidden again.
                if (engine::GameObject* icon = childAt(slot, 1)) icon->setActive(false);
                if (empty) empty->setActive(true);
            } else if (upgradeSlots > 0) {
                slot->setActive(true);
                setImageColour(empty, green);
                --upgradeSlots;
            } else {
                setImageColour(empty, engine::Color::white());
                slot->setActive(false);
            }
            if (empty) {
                if (auto* image = empty->getComponent<engine::Image>(); image && UI_Ability_Slot) image->setSprite(UI_Ability_Slot);
                if (auto* button = empty->getComponent<MouseDownMethodCall>()) button->setEnabled(true);
            }
        }
        SetGrigLayoutSize(slots);
        Main* main = Main::instance.get();
        // Asked on each fill of the selected vehicle until the tutorial counts as completed; a
        // vehicle without slots does not bring it up.
        if (slots > 0 && !TutorialSettings::IsTutorialCompleted(Loc::ID::Tuto_ExplainItems) && main &&
            main->OneItemOnInventory())
            TutorialSettings::ShowMenuTutorial(Loc::ID::Tuto_ExplainItems);
    }

    // the stage model loses the item models it carries
    auto* controller = vehicleInstance ? vehicleInstance->getComponent<MainCharacterController>() : nullptr;
    // Clearing comes before the models are added below; otherwise an ability taken off since the
    // last fill could leave its model on the vehicle.
    if (controller && controller->itemPositions)
        for (engine::Transform* spot : controller->itemPositions->transform()->children()) Tools::destroyChildren(spot);

    // the equipped abilities, the last equipped first; entry 0 is the vehicle's own base stats
    if (!vehicle->inventory) return;
    RotatingObjectPlatform* stage = RotatingObjectPlatform::instance.get();
    PlayerProgress* progress = PlayerProgress::current();
    const auto& equipped = vehicle->inventory->equippedItems;
    int s = 0;
    // The index is tested before it is lowered: four entries visit 3, 2 and 1, while a list of one
    // entry or none is not entered at all.
    for (size_t e = equipped.size(); e-- > 1;) {
        const std::shared_ptr<ItemAsset>& ability = equipped[e];
        // Skipped entries use up no slot, so the icons stay next to each other whatever else is
        // equipped in between.
        if (!ability || ability->itemType != Gval::ITEMTYPE::ABILITY) continue;
        if (vehicleInstance && stage)
            stage->setVehicleItemModels(vehicleInstance, vehicle, ability, stage->itemRecentlyAdded == ability->globalType);
        if (selected) {
            engine::GameObject* slot = childAt(slotsRoot, s);
            if (engine::GameObject* icon = childAt(slot, 1)) {
                auto* data = icon->getComponent<ItemData>();
                // The component is added the first time a slot is filled and reused afterwards,
                // with only its asset replaced.
                if (!data) data = icon->addComponent<ItemData>();
                data->itemAsset = ability;
                if (auto* image = icon->getComponent<engine::Image>()) {
                    // When no picture is found under the ability's name, the icon keeps the sprite
                    // it had.
                    if (auto sprite = engine::Resources::load<engine::Sprite>("GeneralImages/" + engine::enumName(ability->globalType)))
                        image->setSprite(sprite);
                    const int stock = progress ? progress->GetItemCount(ability->globalType) : 0;
                    // Red marks an ability that is equipped but out of stock. Without player
                    // progress the stock counts as 0, so the icon is red then too.
                    image->setColor(stock <= 0 ? engine::Color(1, 0, 0, 1) : engine::Color::white());
                }
                icon->setActive(true);
                if (auto* button = icon->getComponent<MouseDownMethodCall>())
                    button->arg2 = Loc::ID::button_open_MenuCanvas_item_selection;
            }
            if (engine::GameObject* empty = childAt(slot, 0)) empty->setActive(false);
            // Counts only the slots of the selected vehicle; for another vehicle it stays 0.
            ++s;
        }
        // past the last slot object the remaining abilities have nowhere to show
        if (s > slotObjects - 1) break;
    }
}

// ---- upgrading ----

void MenuCanvas_vehicles::EnabledConfirmUpgradeButtons(bool enabled) {
    MenuController* hub = MenuController::instance.get();
    RotatingObjectPlatform* stage = RotatingObjectPlatform::instance.get();
    // True asks for the confirm step and false leaves it. Entering needs the hub and a selected
    // vehicle, whereas leaving works without them.
    if (enabled) {
        if (!hub || !stage || !stage->selectedVehicle) return;
        int price = 0;
        // The price starts at 0 and is passed along for the hub to fill in; it is the number
        // printed on the confirm button below.
        if (hub->EnoughCurrencyForVehicleUpgrade(stage->selectedVehicle, false, price)) {
            // updateUI makes the same call with false as the last argument, and the message sent
            // at the end of this method leads there when the confirm step is left.
            GUIPanelActions::SetVehicleInfo(stage->selectedVehicle, this, true);
            hub->ChangeButtonLayoutPressButtons(Panel::MenuCanvas_vehicles, false);
            if (engine::GameObject* confirm = Buttons_ConfirmUpgrade.get()) {
                confirm->setActive(true);
                const int n = confirm->transform()->childCount();
                // The price label is found by position as the last child of the confirm object, so
                // anything added after it would be taken for the label instead.
                if (auto* text = n > 0 ? confirm->transform()->getChild(n - 1)->gameObject()->getComponent<engine::Text>() : nullptr)
                    text->setText(std::to_string(price));
            }
            if (Button_Upgrade) Button_Upgrade->setActive(false);
        } else if (hub->Koins_Holder) {
            // When the koins do not suffice, the koin display bumps and the page stays as it was,
            // with the upgrade button still in place.
            if (auto* indicator = hub->Koins_Holder->getComponent<NotificationIndicator>())
                indicator->TriggerIndicationEffect("", "", NotificationIndicator::NOTIFICATION_INDICATION_TYPE::UI_BUMP_UP_DOWN_SCALE_CODE);
        }
        return;
    }
    if (!Buttons_ConfirmUpgrade) return;
    if (hub) hub->ChangeButtonLayoutPressButtons(Panel::MenuCanvas_vehicles, true);
    Buttons_ConfirmUpgrade->setActive(false);
    if (Button_Upgrade) Button_Upgrade->setActive(true);
    // Sent last, once the normal buttons are back, so that the vehicle's info is refilled for the
    // page outside the confirm step.
    GUIPanels::updateAllPanelsData("upgraded_vehicle");
}

void MenuCanvas_vehicles::RotateLevelIndicator() {
    if (!Text_level) return;
    // The texts are emptied for the first part of the spin and come back through the message sent
    // at 90 degrees, when a badge turning about its upright axis is edge-on and the change is hard
    // to see.
    Text_level->setText("");
    if (Text_levelprogress) Text_levelprogress->setText("");
    engine::Transform* badge = Text_level->transform()->parent();
    if (!badge) return;
    // Setup happens on the first spin only; a badge that already carries the component restarts
    // with the settings it has.
    if (auto* spin = badge->gameObject()->getComponent<RotateObject>()) {
        spin->RestartRotation();
        return;
    }
    auto* spin = badge->gameObject()->addComponent<RotateObject>();
    spin->continuousRotation = false;
    spin->axis = engine::Vector3(0, 1, 0);
    spin->speed = 900;
    // One full turn, so the badge ends facing the way it began.
    spin->stopAfterDegrees = 360;
    // The callback holds a reference that can be tested, since the panel may be gone before the
    // badge reaches the angle.
    engine::Ref<MenuCanvas_vehicles> self(this);
    spin->SendAngleEventOnAngle(90, [self] {
        if (self) self->HandleSendAngleEventOnAngle();
    });
}

// Goes to the panels in general and not just to this one, whose own updateUI then refills the
// emptied level texts through SetVehicleInfo.
void MenuCanvas_vehicles::HandleSendAngleEventOnAngle() { GUIPanels::updateAllPanelsData("upgraded_vehicle"); }

ENGINE_REGISTER(MenuCanvas_vehicles) {
    t.base<GUIPanelBase>();
    t.field("grid_selection", &MenuCanvas_vehicles::grid_selection);
    t.field("swipearea", &MenuCanvas_vehicles::swipearea);
    t.field("Text_name", &MenuCanvas_vehicles::Text_name);
    t.field("Text_category", &MenuCanvas_vehicles::Text_category);
    t.field("Text_Size", &MenuCanvas_vehicles::Text_Size);
    t.field("Text_vehiclecount", &MenuCanvas_vehicles::Text_vehiclecount);
    t.field("Text_level", &MenuCanvas_vehicles::Text_level);
    t.field("Text_levelprogress", &MenuCanvas_vehicles::Text_levelprogress);
    t.field("Text_try_your_luck", &MenuCanvas_vehicles::Text_try_your_luck);
    t.field("Text_bonusruninfo", &MenuCanvas_vehicles::Text_bonusruninfo);
    t.field("Stat_Bar_Panel_health", &MenuCanvas_vehicles::Stat_Bar_Panel_health);
    t.field("Stat_Bar_Panel_speed", &MenuCanvas_vehicles::Stat_Bar_Panel_speed);
    t.field("Stat_Bar_LevelProgress", &MenuCanvas_vehicles::Stat_Bar_LevelProgress);
    t.field("Stat_Bar_Prefab", &MenuCanvas_vehicles::Stat_Bar_Prefab);
    t.field("Image_level_next", &MenuCanvas_vehicles::Image_level_next);
    t.field("Image_shine_maxlevel", &MenuCanvas_vehicles::Image_shine_maxlevel);
    t.field("Button_Upgrade", &MenuCanvas_vehicles::Button_Upgrade);
    t.field("Buttons_ConfirmUpgrade", &MenuCanvas_vehicles::Buttons_ConfirmUpgrade);
    t.field("grid_selection_items", &MenuCanvas_vehicles::grid_selection_items);
    t.field("hidableObjects", &MenuCanvas_vehicles::hidableObjects);
    t.field("UI_Ability_Slot", &MenuCanvas_vehicles::UI_Ability_Slot);
    // The one method registered by name; its flag lets the same entry serve both for opening the
    // confirm step and for leaving it.
    t.method("EnabledConfirmUpgradeButtons", &MenuCanvas_vehicles::EnabledConfirmUpgradeButtons);
}
