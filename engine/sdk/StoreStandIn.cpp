/*
 * Answers price requests from the configured section, or from a built-in listing when there is
 * none. A product that is found gets its own job: one in prices goes through a single deliver, one
 * in latePrices through a chain of them that uses up the delay. Products in neither get no answer.
 */
#include "engine/sdk/StoreStandIn.h"

namespace engine {

std::string StoreStandIn::validate(const nlohmann::json& section) {
    StandInConfigCheck c("store", section);
    c.keys({"prices", "latePrices", "lateFrames"}).objectOfTexts("prices").objectOfTexts("latePrices").integer(
        "lateFrames");
    // Looks at the value only after the type checks have passed, as get<int> would throw on a
    // text.
    if (c.ok() && section.is_object() && section.contains("lateFrames") && section["lateFrames"].get<int>() < 1)
        c.fail("store.lateFrames must be 1 or more");
    return c.error();
}

const nlohmann::json& StoreStandIn::listing() {
    // the product ids are the shop entries' text ids as numbers: packs 83 to 85, boxes 243 to 246
    static const nlohmann::json section = {{"prices",
                                            {{"83", "0,99 \u20ac"},
                                             {"84", "2,99 \u20ac"},
                                             {"85", "6,99 \u20ac"},
                                             {"243", "1,99 \u20ac"},
                                             {"244", "3,99 \u20ac"},
                                             {"245", "5,99 \u20ac"},
                                             {"246", "7,99 \u20ac"}}}};
    return section;
}

void StoreStandIn::answerAfter(int frames, std::string id, std::string price, PriceCallback callback) {
    deliver([this, frames, id = std::move(id), price = std::move(price), callback = std::move(callback)]() mutable {
        if (frames > 1) {
            answerAfter(frames - 1, std::move(id), std::move(price), std::move(callback));
            return;
        }
        invoke(callback, id, price);
    });
}

void StoreStandIn::fetchPrices(const std::vector<StoreProduct>& products, PriceCallback callback) {
    nlohmann::json ids = nlohmann::json::array();
    for (const auto& p : products) ids.push_back(p.id);
    record("fetchPrices", {{"products", ids}});
    if (!callback) return;
    // Null means unconfigured; an empty object is a configuration and answers nothing.
    const nlohmann::json& section = config().is_null() ? listing() : config();
    const auto at = [&section](const char* key) -> const nlohmann::json& {
        static const nlohmann::json none;
        auto it = section.find(key);
        return it == section.end() ? none : *it;
    };
    const auto& prices = at("prices");
    const auto& late = at("latePrices");
    const auto& lateFrames = at("lateFrames");
    // Without lateFrames a late price takes 30 runs of the job.
    const int delay = lateFrames.is_number_integer() ? lateFrames.get<int>() : 30;
    for (const auto& p : products) {
        if (p.id.empty()) continue;
        // A product listed in both is answered from prices, without the late delay.
        if (prices.is_object() && prices.contains(p.id))
            answerAfter(1, p.id, prices[p.id].get<std::string>(), callback);
        else if (late.is_object() && late.contains(p.id))
            answerAfter(delay, p.id, late[p.id].get<std::string>(), callback);
    }
}

}  // namespace engine
