#pragma once
// The outside services the game talks to, one interface each, served here by their local
// stand-ins. The stand-ins read their replies from "sdk-standins.json" in the data folder when first
// reached; tests set the same configuration in code. A malformed configuration is reported with one
// error line and changes nothing (at start-up the stand-ins then stay unconfigured: they never
// answer, but for the store's own listing).
// Main thread only.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/sdk/AdsService.h"
#include "engine/sdk/AnalyticsService.h"
#include "engine/sdk/AttributionService.h"
#include "engine/sdk/FacebookService.h"
#include "engine/sdk/GameServices.h"
#include "engine/sdk/PushService.h"
#include "engine/sdk/SdkCall.h"
#include "engine/sdk/ShareService.h"
#include "engine/sdk/StoreService.h"

namespace engine {

class Sdk {
public:
    static AnalyticsService& analytics();
    static AdsService& ads();
    static AttributionService& attribution();
    static PushService& push();
    static FacebookService& facebook();
    static GameServices& gameServices();
    static ShareService& share();
    static StoreService& store();

    // The whole configuration: {"analytics": {...}, "ads": {...}, ...}; a service left out is
    // unconfigured. false (with an error line, the previous configuration kept) when malformed.
    static bool configure(const nlohmann::json& config);
    // The same from JSON text; source names it in the error line.
    static bool configureFromText(const std::string& text, const std::string& source);
    // Reads sdk-standins.json of the data folder again (missing: everything unconfigured).
    static bool reloadConfiguration();
    static const nlohmann::json& configuration();
    static std::string configurationPath();

    // Every call made to a stand-in, in order.
    static const SdkCallLog& calls();
    static void clearCalls();
};

}  // namespace engine
