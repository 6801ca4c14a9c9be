#pragma once
// The authored shop catalogue: koin packs and vehicle category boxes, in shop order. The catalogue
// owner (IAPHandler) fills in the running ids, store products and price texts when it starts.

#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/sdk/StoreService.h"
#include "game/base/Gval.h"
#include "game/base/Loc.h"

class ShopAsset : public engine::Asset {
public:
    // One thing an entry contains: koins, or the vehicle category of a box.
    struct ShopItemAcquisitions {
        int GainAmount = 0;
        Gval::GLOBALTYPE GlobalType = Gval::GLOBALTYPE::None;
        Loc::ID Name = Loc::ID::loc_none;
        ShopItemAcquisitions() = default;
        ShopItemAcquisitions(int gainAmount, Gval::GLOBALTYPE globalType)
            : GainAmount(gainAmount), GlobalType(globalType) {}
    };
    struct ShopItem {
        int itemRunningShopId = 0;
        std::string price;  // the store's price text; empty until the store reports it
        Loc::ID itemID = Loc::ID::loc_none;  // the entry's id and title
        std::vector<ShopAsset::ShopItemAcquisitions> ShopItemAcquisitions;
        bool LoadToShop = true;
        int gainAmount = 0;  // koins, for the koin counter's effects
        engine::StoreProduct productDefinitionForStore;  // empty id: no store product
    };

    std::vector<ShopItem> shopItems;
};
