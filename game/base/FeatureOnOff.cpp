#include "game/base/FeatureOnOff.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <limits>
#include <optional>
#include <type_traits>

#include "engine/core/EnumNames.h"
#include "engine/scene/TypeRegistry.h"

// Every switch, in authored order. One list serves the content reader and the command line.
#define FEATURE_SWITCHES(X)                                                                            \
    X(ironSourceAdsEnabled) X(networking) X(analyticsLiveMode) X(tryGoogleLoginOnce) X(analytics)      \
    X(facebookPlugin) X(AppsflyerEnabled) X(renderTimeFpsCollector) X(ForceENGLISHlanguage)            \
    X(ForceFINNISHlanguage) X(NativeTouchEnabled) X(disable_ipv4) X(disable_ipv6) X(debug_window)       \
    X(reporter) X(show_debug) X(show_error) X(DisableTutorial_GamePlay) X(DisableTutorial_Menu)         \
    X(GDPRQueryDisabled) X(lanNetworking) X(officeServerTest) X(debugDatabaseLoad) X(UnlockAllThemes)  \
    X(ForceThemesToProgress) X(UnlockAllVehicles) X(UnlockAllCharacters) X(PlayerIsImmortal)           \
    X(BoostsSpawnMuchFaster) X(ForceAlwaysSameBoost) X(ForceGamePlayType) X(ForceCertainBoss)          \
    X(ForceCertainTheme) X(TotemsForcedToLevel) X(ForceAllMissionsCompleted) X(FreeGachaDraws)         \
    X(UseGeneralChunkInstantiationIncValues) X(FixedChunkDifficultyLevel) X(FixedWeek)                 \
    X(ForceRunCount) X(FixedDay) X(editorTryGoogleLogin) X(editorIsFacebookLoggedIn)                   \
    X(gameStartupTesting) X(UseChunkInstantionTestingCurve) X(ChunkInstantiationTESTINGCurve)          \
    X(FixedChunkInstantiationCurveIndex) X(InstantiateDummySpawnPositionIndicator) X(ForceFPS)         \
    X(RandomFPS) X(FpsLimitEnforced) X(AutomationEnabled) X(AutomationTestCaseMin)                     \
    X(AutomationTestCaseMax) X(TestingTemporaryValue) X(development_phase_free_items)

ENGINE_REGISTER(FeatureOnOff) {
    t.base<engine::Asset>();
#define FEATURE_FIELD(n) t.field(#n, &FeatureOnOff::n);
    FEATURE_SWITCHES(FEATURE_FIELD)
#undef FEATURE_FIELD
}

namespace {

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = char(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = char(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

std::optional<long long> wholeNumber(std::string_view text) {
    long long v = 0;
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, v);
    if (ec != std::errc() || p != end || text.empty()) return std::nullopt;
    return v;
}

std::string quoted(std::string_view value) { return "'" + std::string(value) + "'"; }

bool parseInto(bool& out, std::string_view value, std::string& error) {
    if (equalsIgnoreCase(value, "true") || value == "1") out = true;
    else if (equalsIgnoreCase(value, "false") || value == "0") out = false;
    else {
        error = quoted(value) + " is not true or false";
        return false;
    }
    return true;
}

bool parseInto(int& out, std::string_view value, std::string& error) {
    auto v = wholeNumber(value);
    if (!v || *v < std::numeric_limits<int>::min() || *v > std::numeric_limits<int>::max()) {
        error = quoted(value) + " is not a whole number";
        return false;
    }
    out = int(*v);
    return true;
}

bool parseInto(float& out, std::string_view value, std::string& error) {
    float v = 0;
    const char* end = value.data() + value.size();
    auto [p, ec] = std::from_chars(value.data(), end, v);
    if (value.empty() || ec != std::errc() || p != end || !std::isfinite(v)) {
        error = quoted(value) + " is not a number";
        return false;
    }
    out = v;
    return true;
}

template <class E>
    requires engine::isEngineEnum<E>
bool parseInto(E& out, std::string_view value, std::string& error) {
    if (auto e = engine::enumTryParse<E>(value)) {
        out = *e;
        return true;
    }
    // a member's value, never a number that names no member
    if (auto v = wholeNumber(value)) {
        if (engine::enumTableOf<E>().indexOfValue(*v) >= 0) {
            out = E(std::underlying_type_t<E>(*v));
            return true;
        }
    }
    error = quoted(value) + " is not a member of the enumeration";
    return false;
}

template <class T>
bool parseInto(T&, std::string_view, std::string& error) {
    error = "this switch cannot be set from the command line";
    return false;
}

using Setter = std::function<bool(FeatureOnOff&, std::string_view, std::string&)>;

const std::map<std::string, Setter, std::less<>>& setters() {
    static const std::map<std::string, Setter, std::less<>> table = {
#define FEATURE_SETTER(n)                                                                   \
    {#n, [](FeatureOnOff& f, std::string_view v, std::string& err) {                        \
         auto value = f.n;                                                                  \
         if (!parseInto(value, v, err)) return false;                                       \
         f.n = value;                                                                       \
         return true;                                                                       \
     }},
        FEATURE_SWITCHES(FEATURE_SETTER)
#undef FEATURE_SETTER
    };
    return table;
}

}  // namespace

bool FeatureOnOff::hasSwitch(std::string_view name) { return setters().find(name) != setters().end(); }

bool FeatureOnOff::setSwitch(std::string_view name, std::string_view value, std::string& error) {
    auto it = setters().find(name);
    if (it == setters().end()) {
        error = "unknown switch";
        return false;
    }
    return it->second(*this, value, error);
}
