#pragma once
// The item selection (panel 29): every item with the player's stock, opened from a garage slot;
// the chosen item's info and the equip button, which equips, unscrews or sends the player to buy
// more. The item of the slot it was opened from, or the item chosen last, is chosen one frame
// after it shows.

#include "game/ui/panels/SelectionGridPanel.h"

class MenuCanvas_item_selection : public SelectionGridPanel {
public:
    static constexpr engine::Color kNoStock{0.78f, 0.78f, 0.78f, 1};
    static constexpr engine::Color kOwned{0.85f, 0.85f, 0.85f, 1};
    static constexpr engine::Color kUnscrew{1, 0.66f, 0.66f, 1};

    std::shared_ptr<ItemAsset> EquippedItemAsset;  // the item of the slot it was opened from
    int updateAfterFrame = 0;

    void init() override;
    void show() override;
    // "com_upd_call": the grid anew.
    void updateUI(const std::string& arg) override;
    void update() override;
    // The chosen item: its info, the frame and the equip button; it is remembered as the last choice.
    void selectItem(const std::shared_ptr<ItemAsset>& item, engine::GameObject* element);

    engine::Color gridColour(const ItemAsset& item, int stock, bool owned) const override;
    EquipState equipState(const ItemAsset& item, int stock, bool owned) const override;

protected:
    bool owns(const ItemAsset& item) const override;
};
