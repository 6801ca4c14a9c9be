/*
 * Supplies the ability-specific answers to the shared selection grid: which assets fill it, which
 * entries are grey and what the equip button says. updateUI() hands the list to fillGrid(), and
 * owns() looks up the stage's selected character. selectItem() makes the choice and, for an
 * ability out of stock, points the player to the gatcha button.
 */
#include "game/ui/panels/MenuCanvas_ability_selection.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "game/base/ResLoad.h"
#include "game/progression/ItemAsset.h"
#include "game/progression/CharacterData.h"
#include "game/ui/framework/GUIPanelActions.h"
#include "game/ui/framework/MenuController.h"
#include "game/ui/framework/RotatingObjectPlatform.h"

void MenuCanvas_ability_selection::init() { updateUI("com_upd_call"); }

void MenuCanvas_ability_selection::show() { GUIPanelActions::openDialogOverMenu(panelType); }

void MenuCanvas_ability_selection::updateUI(const std::string& arg) {
    if (arg != "com_upd_call") return;
    // Without a ResLoad the grid is still refilled, from this empty list.
    static const std::vector<std::shared_ptr<ItemAsset>> none;
    fillGrid(ResLoad::instance ? ResLoad::instance->abilityAssets : none, true);
}

// Each link from the stage to the character's inventory may be absent, and any gap counts as not
// owned.
bool MenuCanvas_ability_selection::owns(const ItemAsset& item) const {
    const RotatingObjectPlatform* stage = RotatingObjectPlatform::instance.get();
    return stage && stage->selectedCharacter && stage->selectedCharacter->inventory &&
           stage->selectedCharacter->inventory->hasAbility(item.globalType);
}

engine::Color MenuCanvas_ability_selection::gridColour(const ItemAsset&, int stock, bool owned) const {
    // The condition groups as (stock == 0 || owned), so an owned ability with 3 in stock is grey
    // too.
    return stock == 0 || owned ? kGrey : engine::Color::white();
}

SelectionGridPanel::EquipState MenuCanvas_ability_selection::equipState(const ItemAsset&, int stock, bool owned) const {
    // Ownership is tested before stock: an equipped ability with stock 0 reads as equipped, not as
    // out of stock.
    if (owned) return {"equipped", Loc::getString(Loc::ID::text_unscrew), kButtonHidden};
    if (stock <= 0) return {"out_of_stock", Loc::getString(Loc::ID::text_out_of_stock), kButtonHidden};
    return {"equip_ability", Loc::getString(Loc::ID::text_equip_ability), engine::Color::white()};
}

void MenuCanvas_ability_selection::selectItem(const std::shared_ptr<ItemAsset>& item, engine::GameObject* element) {
    if (!item) return;
    choose(item, element);
    // This is the word equipState() gives for an ability that is not owned and has no stock. The
    // childCount() test keeps getChild(0) valid.
    if (equipArgument() == "out_of_stock")
        if (MenuController* hub = MenuController::instance.get(); hub && hub->Button_Gatcha &&
                                                                  hub->Button_Gatcha->childCount() > 0)
            GUIPanelActions::bumpWithHighlightCircle(hub->Button_Gatcha->getChild(0));
}

ENGINE_REGISTER(MenuCanvas_ability_selection) { t.base<SelectionGridPanel>(); }
