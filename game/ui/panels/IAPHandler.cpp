/*
 * Keeps the running list of shop items: copies of the authored entries, each with its own running
 * id and store product. Prices are requested from the store once the list is built and filled in
 * when the answers arrive. Items are withdrawn by clearing LoadToShop and stay in the list.
 */
#include "game/ui/panels/IAPHandler.h"

#include <algorithm>

#include "engine/scene/TypeRegistry.h"
#include "engine/sdk/Sdk.h"
#include "game/base/ResLoad.h"

void IAPHandler::awake() { instance = this; }

void IAPHandler::onDestroy() {
    // Cleared only while it still points here, so an old handler going away does not drop a newer
    // one that has taken its place.
    if (instance.get() == this) instance.reset();
}

void IAPHandler::start() {
    if (ResLoad::instance && ResLoad::instance->shopAsset) BuildCatalogue(*ResLoad::instance->shopAsset);
}

// Works on copies, so the asset keeps its authored values. Entries are appended: a second call
// would add the items again under new running ids.
void IAPHandler::BuildCatalogue(const ShopAsset& asset) {
    for (const ShopAsset::ShopItem& authored : asset.shopItems) {
        ShopAsset::ShopItem& item = shopItems.emplace_back(authored);
        item.itemRunningShopId = runningItemId++;
        // Stays empty until the store answers, so an authored price is not taken for the real one.
        item.price.clear();
        // The product id is the decimal number of itemID, for instance "12" for an id of value 12.
        // Renumbering Loc::ID would therefore break the match with the store's products.
        item.productDefinitionForStore = {std::to_string(static_cast<int>(item.itemID)),
                                          engine::StoreProductType::Consumable};
    }
    RequestPrices();
}

void IAPHandler::RequestPrices() {
    std::vector<engine::StoreProduct> products;
    for (const ShopAsset::ShopItem& item : shopItems)
        if (!item.productDefinitionForStore.id.empty()) products.push_back(item.productDefinitionForStore);
    if (products.empty()) return;
    // The answer may come after this handler is destroyed, so the callback holds a Ref and checks
    // it instead of capturing this.
    engine::Ref<IAPHandler> self(this);
    engine::Sdk::store().fetchPrices(products, [self](const std::string& productId, const std::string& price) {
        if (IAPHandler* handler = self.get()) handler->priceArrived(productId, price);
    });
}

void IAPHandler::priceArrived(const std::string& productId, const std::string& price) {
    // The loop does not stop at the first match, since entries that share an itemID share the
    // product id and all need the price.
    for (ShopAsset::ShopItem& item : shopItems)
        if (item.productDefinitionForStore.id == productId) item.price = price;
}

bool IAPHandler::IsItem(Loc::ID id) {
    return id == Loc::ID::IAP_Item_1 || id == Loc::ID::IAP_Item_2 || id == Loc::ID::IAP_Item_3;
}

void IAPHandler::ResetVehicleBasedDynamicallyLoadedShopAssets() {
    for (ShopAsset::ShopItem& item : shopItems) {
        if (item.itemID != Loc::ID::IAP_Item_4) continue;
        // The entry itself stays with its running id and price; only its contents are emptied and
        // it is taken out of the shop.
        item.ShopItemAcquisitions.clear();
        item.LoadToShop = false;
    }
}

void IAPHandler::RemoveItemFromShopItems(const ShopAsset::ShopItem& entry) {
    // Matched by running id, not itemID, so just one of several entries with the same itemID is
    // withdrawn, and the caller may pass a copy.
    auto it = std::find_if(shopItems.begin(), shopItems.end(),
                           [&](const ShopAsset::ShopItem& i) { return i.itemRunningShopId == entry.itemRunningShopId; });
    if (it != shopItems.end()) it->LoadToShop = false;
}

// One acquisition of the given type is enough to withdraw the whole item, even when it also holds
// others.
void IAPHandler::RemoveItemFromShopItems(Gval::GLOBALTYPE globalType) {
    for (ShopAsset::ShopItem& item : shopItems)
        if (std::any_of(item.ShopItemAcquisitions.begin(), item.ShopItemAcquisitions.end(),
                        [&](const ShopAsset::ShopItemAcquisitions& a) { return a.GlobalType == globalType; }))
            item.LoadToShop = false;
}

void IAPHandler::TryAddDailyEventShopItem(Gval::GLOBALTYPE, const std::string&) {}

ENGINE_REGISTER(IAPHandler) { t.base<engine::Behaviour>(); }
