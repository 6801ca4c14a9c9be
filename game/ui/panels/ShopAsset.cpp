/*
 * Registers the shop catalogue's fields by name, from one acquisition through an entry to the
 * whole list.
 */
#include "game/ui/panels/ShopAsset.h"

#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER_AS(ShopAsset::ShopItemAcquisitions, "ShopAsset::ShopItemAcquisitions") {
    using A = ShopAsset::ShopItemAcquisitions;
    t.field("GainAmount", &A::GainAmount);
    t.field("GlobalType", &A::GlobalType);
    t.field("Name", &A::Name);
}

// productDefinitionForStore is not registered, because the catalogue owner fills it in at start
// and it is not authored data.
ENGINE_REGISTER_AS(ShopAsset::ShopItem, "ShopAsset::ShopItem") {
    using I = ShopAsset::ShopItem;
    t.field("itemRunningShopId", &I::itemRunningShopId);
    t.field("price", &I::price);
    t.field("itemID", &I::itemID);
    t.field("ShopItemAcquisitions", &I::ShopItemAcquisitions);
    t.field("LoadToShop", &I::LoadToShop);
    t.field("gainAmount", &I::gainAmount);
}

ENGINE_REGISTER(ShopAsset) {
    t.base<engine::Asset>();
    t.field("shopItems", &ShopAsset::shopItems);
}
