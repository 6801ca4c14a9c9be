#include "engine/sdk/Sdk.h"

#include "engine/app/Application.h"
#include "engine/app/Files.h"
#include "engine/core/Log.h"
#include "engine/loop/Engine.h"
#include "engine/sdk/AdsStandIn.h"
#include "engine/sdk/AnalyticsStandIn.h"
#include "engine/sdk/AttributionStandIn.h"
#include "engine/sdk/FacebookStandIn.h"
#include "engine/sdk/GameServicesStandIn.h"
#include "engine/sdk/PushStandIn.h"
#include "engine/sdk/ShareStandIn.h"
#include "engine/sdk/StoreStandIn.h"

namespace engine {

namespace {

const char* kConfigFile = "sdk-standins.json";

// The stand-ins of one engine.
class SdkSystem : public EngineSystem {
public:
    SdkCallLog log;
    AnalyticsStandIn analytics{log};
    AdsStandIn ads{log};
    AttributionStandIn attribution{log};
    PushStandIn push{log};
    FacebookStandIn facebook{log};
    GameServicesStandIn gameServices{log};
    ShareStandIn share{log};
    StoreStandIn store{log};
    nlohmann::json config = nlohmann::json::object();
    bool loaded = false;

    struct Entry {
        const char* key;
        StandIn* standIn;
        std::string (*validate)(const nlohmann::json&);
    };
    std::vector<Entry> entries() {
        return {{"analytics", &analytics, &AnalyticsStandIn::validate},
                {"ads", &ads, &AdsStandIn::validate},
                {"attribution", &attribution, &AttributionStandIn::validate},
                {"push", &push, &PushStandIn::validate},
                {"facebook", &facebook, &FacebookStandIn::validate},
                {"gameServices", &gameServices, &GameServicesStandIn::validate},
                {"share", &share, &ShareStandIn::validate},
                {"store", &store, &StoreStandIn::validate}};
    }

    // The reason the configuration cannot be used, or empty.
    std::string check(const nlohmann::json& c) {
        if (!c.is_object()) return "the configuration must be a JSON object";
        for (auto it = c.begin(); it != c.end(); ++it) {
            bool known = false;
            for (const auto& e : entries()) {
                if (it.key() != e.key) continue;
                known = true;
                // validate answers with an empty text when the section is good; the first bad
                // section ends the check.
                std::string why = e.validate(*it);
                if (!why.empty()) return why;
            }
            if (!known) return "'" + it.key() + "' is not a service (analytics, ads, attribution, push, facebook, "
                                                "gameServices, share, store)";
        }
        return {};
    }

    bool apply(const nlohmann::json& c, const std::string& source) {
        std::string why = check(c);
        if (!why.empty()) {
            Log::error(source, ": ", why, "; stand-in configuration not changed");
            return false;
        }
        config = c;
        // A service the configuration leaves out gets null, which clears what an earlier
        // configuration set for it: applying only a "share" section leaves push unconfigured.
        for (const auto& e : entries()) e.standIn->configure(c.contains(e.key) ? c[e.key] : nlohmann::json());
        return true;
    }

    bool applyText(const std::string& text, const std::string& source) {
        // With exceptions turned off, a syntax error gives a discarded value instead of a throw.
        nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
        if (j.is_discarded()) {
            Log::error(source, ": not valid JSON; stand-in configuration not changed");
            return false;
        }
        return apply(j, source);
    }

    bool loadFile() {
        // Set before reading, so that a file that fails to read or check is not tried again, with
        // its error line, on each access.
        loaded = true;
        const std::string path = Sdk::configurationPath();
        if (!Files::exists(path)) return apply(nlohmann::json::object(), path);
        auto text = Files::readAllText(path);
        if (!text) {
            Log::error(text.error, "; stand-ins stay unconfigured");
            return false;
        }
        return applyText(text.value, path);
    }
};

SdkSystem& sys() {
    SdkSystem& s = Engine::instance().ensureSystem<SdkSystem>();
    if (!s.loaded) s.loadFile();
    return s;
}

}  // namespace

AnalyticsService& Sdk::analytics() { return sys().analytics; }
AdsService& Sdk::ads() { return sys().ads; }
AttributionService& Sdk::attribution() { return sys().attribution; }
PushService& Sdk::push() { return sys().push; }
FacebookService& Sdk::facebook() { return sys().facebook; }
GameServices& Sdk::gameServices() { return sys().gameServices; }
ShareService& Sdk::share() { return sys().share; }
StoreService& Sdk::store() { return sys().store; }

// On first use sys() loads the file before this configuration replaces it, so a later access does
// not load the file over it.
bool Sdk::configure(const nlohmann::json& config) { return sys().apply(config, "stand-in configuration"); }

bool Sdk::configureFromText(const std::string& text, const std::string& source) {
    return sys().applyText(text, source);
}

bool Sdk::reloadConfiguration() {
    // Goes to the system directly, since on first use sys() would read the file itself and
    // loadFile would then read it a second time.
    SdkSystem& s = Engine::instance().ensureSystem<SdkSystem>();
    return s.loadFile();
}

const nlohmann::json& Sdk::configuration() { return sys().config; }

std::string Sdk::configurationPath() { return Application::persistentDataPath() + "/" + kConfigFile; }

const SdkCallLog& Sdk::calls() { return sys().log; }
void Sdk::clearCalls() { sys().log.clear(); }

}  // namespace engine
