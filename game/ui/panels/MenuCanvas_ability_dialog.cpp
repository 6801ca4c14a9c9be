/*
 * Fills the dialog from the slot object behind linkedItem. show() reads two components there: the
 * click component's arg1 tells an ability slot from an item slot, and ItemData supplies the asset.
 * With both in place the texts, icon and remove button are set and the dialog opens over the menu;
 * otherwise the panel closes itself.
 */
#include "game/ui/panels/MenuCanvas_ability_dialog.h"

#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progression/ItemAsset.h"
#include "game/progression/ItemData.h"
#include "game/ui/framework/GUIPanelActions.h"
#include "game/ui/framework/GUIPanels.h"
#include "game/ui/framework/MouseDownMethodCall.h"

void MenuCanvas_ability_dialog::show() {
    const MouseDownMethodCall* slot = linkedItem ? linkedItem->gameObject()->getComponent<MouseDownMethodCall>() : nullptr;
    const ItemData* data = linkedItem ? linkedItem->gameObject()->getComponent<ItemData>() : nullptr;
    const std::string kind = slot ? slot->arg1 : std::string();
    // loc_none doubles as the mark for "no usable slot": a missing click component or any arg1
    // besides the two below leaves it unchanged and leads to the early exit.
    Loc::ID remove = Loc::ID::loc_none;
    if (kind == "grid_ability") remove = Loc::ID::button_remove_ability;
    else if (kind == "grid_item") remove = Loc::ID::button_remove_item;
    shownItem = data ? data->itemAsset : nullptr;
    if (remove == Loc::ID::loc_none || !shownItem) {
        engine::Log::warning("MenuCanvas_ability_dialog: the slot '" +
                             (linkedItem ? linkedItem->gameObject()->name() : std::string("none")) +
                             "' holds no ability or item to show; the dialog closes");
        // An asset may have been found although the slot's kind was unknown, so it is dropped here
        // and shownItem never names something the dialog did not show.
        shownItem.reset();
        GUIPanels::closePanel(panelType);
        return;
    }
    // One button serves both kinds of slot: for "grid_item" its second argument becomes
    // button_remove_item.
    if (Button_remove_ability) Button_remove_ability->arg2 = remove;
    if (Text_ability_desc) Text_ability_desc->setText(Loc::getString(shownItem->itemDescription));
    if (Text_ability_header) Text_ability_header->setText(Loc::getString(shownItem->itemName));
    // The sprite is looked up by the enum name of the asset's kind; if none loads, the image keeps
    // what it had.
    if (Image_ability_icon)
        if (auto sprite = engine::Resources::load<engine::Sprite>("GeneralImages/" + engine::enumName(shownItem->globalType)))
            Image_ability_icon->setSprite(sprite);
    GUIPanelActions::openDialogOverMenu(panelType);
}

void MenuCanvas_ability_dialog::destroyed() { GUIPanels::updateAllPanelsData("com_upd_call"); }

ENGINE_REGISTER(MenuCanvas_ability_dialog) {
    t.base<GUIPanelBase>();
    t.field("grid_selection", &MenuCanvas_ability_dialog::grid_selection);
    t.field("Text_ability_desc", &MenuCanvas_ability_dialog::Text_ability_desc);
    t.field("Text_ability_header", &MenuCanvas_ability_dialog::Text_ability_header);
    t.field("Image_ability_icon", &MenuCanvas_ability_dialog::Image_ability_icon);
    t.field("Button_remove_ability", &MenuCanvas_ability_dialog::Button_remove_ability);
}
