#pragma once
// The shop catalogue's owner: at start it turns the authored shop asset into the list of shop
// entries, each with its running shop id, its store product and, once the store answers, its price
// text. Entries are never removed, only switched off the shop.

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/base/Gval.h"
#include "game/ui/panels/ShopAsset.h"

class IAPHandler : public engine::Behaviour {
public:
    static inline engine::Ref<IAPHandler> instance;

    std::vector<ShopAsset::ShopItem> shopItems;
    int runningItemId = 0;

    void awake() override;
    void start() override;
    void onDestroy() override;

    // Appends the asset's entries, each with its running id and store product (id: the entry's id as
    // decimal text), and asks the store for their prices.
    void BuildCatalogue(const ShopAsset& asset);
    // Asks the store for the price texts of every entry; each arrives in a later frame, and the
    // storefront shows it when it next refreshes.
    void RequestPrices();

    // The koin packs.
    static bool IsItem(Loc::ID id);
    // Every category box entry loses its contents and leaves the shop.
    void ResetVehicleBasedDynamicallyLoadedShopAssets();
    // The first entry with that running id leaves the shop.
    void RemoveItemFromShopItems(const ShopAsset::ShopItem& item);
    // Every entry containing that kind leaves the shop.
    void RemoveItemFromShopItems(Gval::GLOBALTYPE globalType);

    // The daily events offer their target kind in the shop at the given price ("-1": none). The shop
    // adds no such offer: nothing changes.
    static void TryAddDailyEventShopItem(Gval::GLOBALTYPE globalType, const std::string& price);

private:
    void priceArrived(const std::string& productId, const std::string& price);
};
