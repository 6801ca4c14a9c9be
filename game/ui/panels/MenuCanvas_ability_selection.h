#pragma once
// The ability selection (panel 30): every ability with the player's stock for the stage's rider,
// the chosen ability's info and the equip button.

#include "game/ui/panels/SelectionGridPanel.h"

class MenuCanvas_ability_selection : public SelectionGridPanel {
public:
    static constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};
    static constexpr engine::Color kButtonHidden{1, 1, 1, 0};

    void init() override;
    void show() override;
    // "com_upd_call": the grid anew.
    void updateUI(const std::string& arg) override;
    // The chosen ability: its info, the frame and the equip button.
    void selectItem(const std::shared_ptr<ItemAsset>& item, engine::GameObject* element);

    engine::Color gridColour(const ItemAsset& item, int stock, bool owned) const override;
    EquipState equipState(const ItemAsset& item, int stock, bool owned) const override;

protected:
    // Riders answer no for every ability so far.
    bool owns(const ItemAsset& item) const override;
};
