#pragma once
// What the item and the ability selections share: a grid of things with the player's stock, an
// info area for the chosen one, the selection frame and the equip button whose argument says what
// pressing it does.

#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/scene/Ref.h"
#include "game/base/Loc.h"
#include "game/ui/framework/GUIPanelBase.h"

namespace engine {
class GameObject;
}
class ItemAsset;

class SelectionGridPanel : public GUIPanelBase {
public:
    engine::Ref<engine::GameObject> grid_selection;
    engine::Ref<engine::GameObject> Image_item_template;  // child 0 the icon, child 1 the stock number
    engine::Ref<engine::GameObject> Item_info_panel_NO_INFO;
    engine::Ref<engine::GameObject> Item_info_panel;      // child 0 icon, child 1 name, child 2 description
    engine::Ref<engine::GameObject> Image_highlight;
    engine::Ref<engine::GameObject> Equip_button;         // child 0 its label
    std::shared_ptr<ItemAsset> selectedItem;

    // The element's icon colour in the grid.
    virtual engine::Color gridColour(const ItemAsset& item, int stock, bool owned) const = 0;
    // The equip button's argument, label and colour for a chosen thing.
    struct EquipState {
        std::string argument;
        std::string label;
        engine::Color colour;
    };
    virtual EquipState equipState(const ItemAsset& item, int stock, bool owned) const = 0;

    // The argument the equip button sends now.
    std::string equipArgument() const;

protected:
    // The player's stock of a thing.
    static int stockOf(const ItemAsset& item);
    // The grid anew: one element per thing, with its icon and stock number; the stock number
    // shows only when showZeroStock or the stock is above 0.
    void fillGrid(const std::vector<std::shared_ptr<ItemAsset>>& things, bool showZeroStock);
    // The info area, the frame on the element and the equip button for the chosen thing.
    void choose(const std::shared_ptr<ItemAsset>& item, engine::GameObject* element);
    // Whether the stage's vehicle (items) or rider (abilities) has the thing.
    virtual bool owns(const ItemAsset& item) const = 0;
    void destroyed() override;
};
