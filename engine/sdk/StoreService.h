#pragma once
// The application store: its products and their price texts in the player's currency. Price
// callbacks run on the main thread, in a later frame than the call; a product the store does not
// know is never answered.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/EnumNames.h"

namespace engine {

ENGINE_ENUM(StoreProductType, int, Consumable = 0, NonConsumable = 1, Subscription = 2);

struct StoreProduct {
    std::string id;  // empty: no product
    StoreProductType type = StoreProductType::Consumable;
};

class StoreService {
public:
    virtual ~StoreService() = default;
    // Asks for the price texts of these products; each known one is answered once.
    virtual void fetchPrices(const std::vector<StoreProduct>& products,
                             std::function<void(const std::string& productId, const std::string& price)> callback) = 0;
};

}  // namespace engine
