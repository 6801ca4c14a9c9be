/*
 * Offers the items in a grid and preselects one when the panel opens. init fills the grid, show
 * notes the item of the slot the panel was opened from and arms a short countdown, and update then
 * finds the matching element and passes it to selectItem. owns, gridColour and equipState supply
 * the rules for ownership, tint and equip button that the base grid panel leaves to its subclass.
 * EquippedItemAsset takes precedence over the last choice kept in the play state.
 */
#include "game/ui/panels/MenuCanvas_item_selection.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "game/base/AppState.h"
#include "game/base/ResLoad.h"
#include "game/progression/ItemAsset.h"
#include "game/progression/ItemData.h"
#include "game/progression/PlayStateValues.h"
#include "game/progression/CharacterData.h"
#include "game/ui/framework/GUIPanelActions.h"
#include "game/ui/framework/MenuController.h"
#include "game/ui/framework/MouseDownMethodCall.h"
#include "game/ui/framework/RotatingObjectPlatform.h"

void MenuCanvas_item_selection::init() { updateUI("com_upd_call"); }

void MenuCanvas_item_selection::show() {
    // Only a slot of kind "grid_item" or "grid_ability" changes EquippedItemAsset. Such a slot
    // without ItemData clears it, and the last choice is used instead.
    if (linkedItem)
        if (const auto* slot = linkedItem->gameObject()->getComponent<MouseDownMethodCall>())
            if (slot->arg1 == "grid_item" || slot->arg1 == "grid_ability") {
                const auto* data = linkedItem->gameObject()->getComponent<ItemData>();
                EquippedItemAsset = data ? data->itemAsset : nullptr;
            }
    GUIPanelActions::openDialogOverMenu(panelType);
    const PlayStateValues* state = AppState::playState();
    const bool lastChoice = state && state->lastSelectedItem != Gval::GLOBALTYPE::None;
    if (EquippedItemAsset || lastChoice) updateAfterFrame = 1;
}

void MenuCanvas_item_selection::updateUI(const std::string& arg) {
    if (arg != "com_upd_call") return;
    static const std::vector<std::shared_ptr<ItemAsset>> none;
    // Without ResLoad the grid is filled from an empty list.
    fillGrid(ResLoad::instance ? ResLoad::instance->itemAssets : none, false);
}

void MenuCanvas_item_selection::update() {
    if (updateAfterFrame <= 0) return;
    // With the value 1 set by show, the first update counts down to 0 and selects at once; later
    // updates stop at the check above, so each opening preselects once.
    if (--updateAfterFrame > 0) return;
    Gval::GLOBALTYPE wanted = Gval::GLOBALTYPE::None;
    if (EquippedItemAsset) wanted = EquippedItemAsset->globalType;
    else if (AppState::playState()) wanted = AppState::playState()->lastSelectedItem;
    if (!grid_selection) return;
    for (engine::Transform* element : grid_selection->transform()->children()) {
        // Elements of an earlier fill may still be children while they wait for destruction;
        // choosing one would put the frame on something about to vanish. An element without
        // children has no icon to choose.
        if (element->gameObject()->destroyPending() || element->childCount() == 0) continue;
        // the icon is what a press sends, so the frame goes there as it does for a press
        engine::GameObject* icon = element->getChild(0)->gameObject();
        const auto* data = icon->getComponent<ItemData>();
        if (data && data->itemAsset && data->itemAsset->globalType == wanted) selectItem(data->itemAsset, icon);
    }
}

bool MenuCanvas_item_selection::owns(const ItemAsset& item) const {
    const RotatingObjectPlatform* stage = RotatingObjectPlatform::instance.get();
    // Owned means that the vehicle selected on the stage carries the item, whatever the player's
    // stock. Without a stage, vehicle or inventory nothing is owned.
    return stage && stage->selectedVehicle && stage->selectedVehicle->inventory &&
           stage->selectedVehicle->inventory->HasItem(item.globalType);
}

engine::Color MenuCanvas_item_selection::gridColour(const ItemAsset&, int stock, bool owned) const {
    // Stock is tested before ownership, the reverse of equipState: an equipped item with stock 0
    // is tinted kNoStock in the grid, yet its button still offers "unequip".
    if (stock <= 0) return kNoStock;
    return owned ? kOwned : engine::Color::white();
}

SelectionGridPanel::EquipState MenuCanvas_item_selection::equipState(const ItemAsset&, int stock, bool owned) const {
    // the equipped check comes first: an equipped item without stock can still be unscrewed
    if (owned) return {"unequip", Loc::getString(Loc::ID::text_unscrew), kUnscrew};
    if (stock <= 0)
        return {"out_of_stock", Loc::getString(Loc::ID::text_out_of_stock) + "\n" + Loc::getString(Loc::ID::text_buymore),
                engine::Color::white()};
    return {"equip_item", Loc::getString(Loc::ID::text_equip), engine::Color::white()};
}

void MenuCanvas_item_selection::selectItem(const std::shared_ptr<ItemAsset>& item, engine::GameObject* element) {
    if (!item) return;
    choose(item, element);
    // The argument is read only after choose has run, so that it belongs to the new item. For an
    // item out of stock the hub's gacha and chest buttons are highlighted.
    if (equipArgument() == "out_of_stock")
        if (MenuController* hub = MenuController::instance.get()) {
            GUIPanelActions::bumpWithHighlightCircle(hub->Button_Gatcha.get());
            GUIPanelActions::bumpWithHighlightCircle(hub->Button_Chest.get());
        }
    // Stored for items out of stock too, and also when update made the selection, so a slot's item
    // becomes the last choice.
    if (AppState::playState()) AppState::playState()->lastSelectedItem = item->globalType;
}

ENGINE_REGISTER(MenuCanvas_item_selection) {
    t.base<SelectionGridPanel>();
    t.field("updateAfterFrame", &MenuCanvas_item_selection::updateAfterFrame);
}
