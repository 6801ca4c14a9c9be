/*
 * Builds a grid of things and handles the choice of one, leaving the rules that differ to derived
 * panels. fillGrid copies the template once per thing and attaches the asset to its icon; choose
 * then shows a thing's details, frames its element and sets up the equip button. Ownership, icon
 * colour and button state come from the virtual methods owns, gridColour and equipState. The
 * button's MouseDownMethodCall carries the pending action between choose and equipArgument.
 */
#include "game/ui/panels/SelectionGridPanel.h"

#include "engine/content/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/base/Tools.h"
#include "game/progression/ItemAsset.h"
#include "game/progression/ItemData.h"
#include "game/progression/PlayerProgress.h"
#include "game/ui/framework/GUIPanels.h"
#include "game/ui/framework/MouseDownMethodCall.h"

namespace {

// Gives null for a missing parent or an index out of range. The helpers below accept null, so a
// template with fewer children just shows less.
engine::GameObject* childAt(engine::GameObject* o, int i) {
    return o && i >= 0 && i < o->transform()->childCount() ? o->transform()->getChild(i)->gameObject() : nullptr;
}

void setPicture(engine::GameObject* o, Gval::GLOBALTYPE type) {
    auto* image = o ? o->getComponent<engine::Image>() : nullptr;
    if (!image) return;
    // If no sprite loads for the type, the image keeps the picture it had.
    if (auto sprite = engine::Resources::load<engine::Sprite>("GeneralImages/" + engine::enumName(type))) image->setSprite(sprite);
}

void setText(engine::GameObject* o, const std::string& value) {
    if (auto* text = o ? o->getComponent<engine::Text>() : nullptr) text->setText(value);
}

}  // namespace

int SelectionGridPanel::stockOf(const ItemAsset& item) {
    const PlayerProgress* progress = PlayerProgress::current();
    // Without a current progress everything counts as stock 0.
    return progress ? progress->GetItemCount(item.globalType) : 0;
}

// Reads back what choose wrote on the button, so there is no second copy to keep in step. Empty
// when the button or its call component is missing.
std::string SelectionGridPanel::equipArgument() const {
    const auto* button = Equip_button ? Equip_button->getComponent<MouseDownMethodCall>() : nullptr;
    return button ? button->arg1 : std::string();
}

void SelectionGridPanel::fillGrid(const std::vector<std::shared_ptr<ItemAsset>>& things, bool showZeroStock) {
    if (!grid_selection || !Image_item_template) return;
    Tools::destroyChildren(grid_selection->transform());
    for (const auto& thing : things) {
        if (!thing) continue;
        const bool owned = owns(*thing);
        const int stock = stockOf(*thing);
        engine::GameObject* element = engine::instantiate(Image_item_template.get(), grid_selection->transform());
        // The copy is activated explicitly, so the template itself can stay inactive in the scene.
        element->setActive(true);
        engine::GameObject* icon = childAt(element, 0);
        if (icon) {
            auto* data = icon->getComponent<ItemData>();
            if (!data) data = icon->addComponent<ItemData>();
            // Ties the icon to its thing, so code that gets hold of the icon can find the asset
            // again.
            data->itemAsset = thing;
            setPicture(icon, thing->globalType);
            if (auto* image = icon->getComponent<engine::Image>()) image->setColor(gridColour(*thing, stock, owned));
        }
        if (engine::GameObject* number = childAt(element, 1)) {
            // With stock 0 and showZeroStock false the number is hidden, though its text is still
            // set to 0; with stock 3 it shows in either case.
            number->setActive(showZeroStock || stock > 0);
            setText(number, std::to_string(stock));
        }
    }
}

void SelectionGridPanel::choose(const std::shared_ptr<ItemAsset>& item, engine::GameObject* element) {
    // A null item changes nothing: the earlier selection, info and button stay.
    if (!item) return;
    selectedItem = item;
    if (Item_info_panel_NO_INFO) Item_info_panel_NO_INFO->setActive(false);
    if (engine::GameObject* info = Item_info_panel.get()) {
        info->setActive(true);
        setPicture(childAt(info, 0), item->globalType);
        setText(childAt(info, 1), Loc::getString(item->itemName));
        setText(childAt(info, 2), Loc::getString(item->itemDescription));
    }
    // Without an element only the frame is skipped; the info area and the equip button still
    // follow the new choice.
    if (engine::GameObject* frame = Image_highlight.get(); frame && element) {
        frame->setActive(true);
        frame->transform()->setPosition(element->transform()->position());
        frame->transform()->setParent(element->transform(), true);
    }
    // Stock and ownership are asked for again here, not taken from the grid, so the button is
    // right even if they changed since fillGrid.
    const EquipState state = equipState(*item, stockOf(*item), owns(*item));
    if (engine::GameObject* button = Equip_button.get()) {
        setText(childAt(button, 0), state.label);
        if (auto* call = button->getComponent<MouseDownMethodCall>()) call->arg1 = state.argument;
        if (auto* image = button->getComponent<engine::Image>()) image->setColor(state.colour);
    }
}

void SelectionGridPanel::destroyed() { GUIPanels::updateAllPanelsData("com_upd_call"); }

// The class is abstract, so these fields serve the derived panels. selectedItem is run-time state
// and is not registered.
ENGINE_REGISTER(SelectionGridPanel) {
    t.base<GUIPanelBase>();
    t.field("grid_selection", &SelectionGridPanel::grid_selection);
    t.field("Image_item_template", &SelectionGridPanel::Image_item_template);
    t.field("Item_info_panel_NO_INFO", &SelectionGridPanel::Item_info_panel_NO_INFO);
    t.field("Item_info_panel", &SelectionGridPanel::Item_info_panel);
    t.field("Image_highlight", &SelectionGridPanel::Image_highlight);
    t.field("Equip_button", &SelectionGridPanel::Equip_button);
}
