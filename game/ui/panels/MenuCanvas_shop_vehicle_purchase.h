#pragma once
// The vehicle listing (panel 42): the vehicles of one category still below their maximum level,
// with the selected one previewed on the menu stage beside its stats and the category box's price.
// Opened from a storefront row (that row's category) or from the garage (the category of the
// stage's selected vehicle, focused on it while it is locked). Closing returns to where it came
// from.

#include <memory>

#include "engine/core/Color.h"
#include "engine/scene/Ref.h"
#include "game/ui/framework/GUIPanelBase.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}
class CharacterData;
class ItemData;

class MenuCanvas_shop_vehicle_purchase : public GUIPanelBase {
public:
    static constexpr int SelectAfterFrames = 3;

    engine::Ref<engine::GameObject> grid_selection;       // rows, inside a horizontal scroll view
    engine::Ref<engine::GameObject> Image_item_template;  // child 0 highlight, child 1 icon button, child 2 name
    engine::Ref<engine::Image> Image_highlight;           // its sprite marks the selection
    engine::Ref<engine::GameObject> PurchaseButton;       // child 0 the label
    engine::Ref<engine::GameObject> InfoArea;
    engine::Ref<engine::Image> Image_level;
    engine::Ref<engine::RectTransform> Stat_Bar_Panel_health, Stat_Bar_Panel_speed;
    engine::Ref<engine::GameObject> Stat_Bar_Prefab;
    engine::Ref<engine::Text> Text_name, Text_category, Text_slots;
    engine::Ref<engine::GameObject> Text_FullyUpgradedHolder;
    std::shared_ptr<CharacterData> SelectedVehicle;
    engine::Ref<ItemData> LinkedItemData;  // GlobalType: the category; id: catalogue entry; id2: product id
    int updateAfterFrame = 0;
    engine::Color CategoryColor = engine::Color::white();
    engine::Ref<engine::GameObject> SelectedObjectOnGrid;
    int focusToIndex = 0;
    Gval::GLOBALTYPE selectedVehicle = Gval::GLOBALTYPE::None;
    Gval::GUIPANEL PanelTypeToOpenAfterClose = Gval::GUIPANEL::None;
    bool openedFromRow = false;  // opened from a storefront row, not from the garage

    void show() override;
    // "com_upd_call" lists the category's vehicles again.
    void updateUI(const std::string& arg) override;
    void update() override;

    void FillVehiclesToGrid();
    // Previews that vehicle; cell is its row's icon.
    void SelectVehicle(Gval::GLOBALTYPE type, engine::GameObject* cell);
    // The catalogue entry offering that category, or -1.
    static int GetProductId(Gval::GLOBALTYPE type);
    // The horizontal scroll position that shows row index of rows.
    static float focusPosition(int index, int rows);

protected:
    void closing() override;
    void destroyed() override;
};
