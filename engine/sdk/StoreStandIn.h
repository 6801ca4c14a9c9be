#pragma once
// Local stand-in of the application store. Configuration ("store"):
//   "prices": {"<product id>": "<price text>", ...}      answered in the next frame
//   "latePrices": {"<product id>": "<price text>", ...}  answered "lateFrames" frames later (default 30)
//   "lateFrames": frames
// A product named in neither is unknown and never answered. Without a "store" section the stand-in
// answers from its own listing (listing()): the game's koin packs and vehicle category boxes, each
// priced in the next frame, so that a plain start shows the whole shop; a configured section, even
// an empty one, replaces the listing.

#include "engine/sdk/StandIn.h"
#include "engine/sdk/StoreService.h"

namespace engine {

class StoreStandIn : public StoreService, public StandIn {
public:
    explicit StoreStandIn(SdkCallLog& log) : StandIn("store", log) {}
    static std::string validate(const nlohmann::json& section);
    // The section used while none is configured.
    static const nlohmann::json& listing();

    void fetchPrices(const std::vector<StoreProduct>& products,
                     std::function<void(const std::string& productId, const std::string& price)> callback) override;

private:
    using PriceCallback = std::function<void(const std::string&, const std::string&)>;
    // Answers after frames more frames.
    void answerAfter(int frames, std::string id, std::string price, PriceCallback callback);
};

}  // namespace engine
