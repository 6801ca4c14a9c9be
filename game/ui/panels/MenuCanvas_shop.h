#pragma once
// The storefront (panel 15): a row per shop entry the store has priced. A koin pack lists what it
// contains; a vehicle category box shows the category's box, shine and name and opens the listing
// of its vehicles. A press on a pack's purchase button buys nothing: the game has no purchase
// flow, so the button only carries its product id.

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/scene/Ref.h"
#include "game/ui/framework/GUIPanelBase.h"

namespace engine {
class GameObject;
}

class MenuCanvas_shop : public GUIPanelBase {
public:
    static constexpr int ScrollAfterFrames = 3;

    engine::Ref<engine::GameObject> grid_selection;  // rows, inside a vertical scroll view
    engine::Ref<engine::GameObject> IAP_Item_Holder;  // row template
    int SetLayoutToBottomAfterFrames = ScrollAfterFrames;

    void init() override;
    // "com_upd_call" rebuilds the rows from the catalogue, with the prices known by now.
    void updateUI(const std::string& arg) override;
    void update() override;

    void FillUIShopItems();
    // The tint of a vehicle category's box; the common one for any other kind.
    static engine::Color GetVehicleCategoryColor(Gval::GLOBALTYPE type);
    // The cell of a koin pack's line grid for that many lines; authored: as the template has it.
    static engine::Vector2 acquisitionCellSize(int lines, engine::Vector2 authored);

protected:
    void closing() override;
};
