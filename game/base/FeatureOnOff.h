#pragma once
// The build's switches, as authored in XFiles/Configs/FeatureOnOff: which outside services and
// networking are on, developer overrides for testing, and the tutorial switches. Reached through
// Settings::instance->features. The game reads them and never changes them; only the command line
// (--set name=value, applied when Settings is created) overrides authored values.
// The defaults below are the code's own; the authored value is the one in force.

#include <string>
#include <string_view>

#include "engine/anim/AnimationCurve.h"
#include "engine/content/Asset.h"
#include "game/base/Gval.h"
#include "game/base/RangedInt.h"

class FeatureOnOff : public engine::Asset {
public:
    // a switch with a bad value keeps its default; the others stay
    bool fieldsStandAlone() const override { return true; }

    // outside services and networking
    bool ironSourceAdsEnabled = false;
    bool networking = false;
    bool analyticsLiveMode = false;
    bool tryGoogleLoginOnce = false;
    bool analytics = false;
    bool facebookPlugin = false;
    bool AppsflyerEnabled = false;
    bool renderTimeFpsCollector = false;
    // languages
    bool ForceENGLISHlanguage = false;
    bool ForceFINNISHlanguage = false;  // wins over ForceENGLISHlanguage
    bool NativeTouchEnabled = false;
    // connection
    bool disable_ipv4 = false;
    bool disable_ipv6 = false;
    // diagnostics
    bool debug_window = false;
    bool reporter = false;
    bool show_debug = false;
    bool show_error = false;
    // tutorials and start-up
    bool DisableTutorial_GamePlay = false;
    bool DisableTutorial_Menu = false;
    bool GDPRQueryDisabled = false;
    // test servers
    bool lanNetworking = false;
    bool officeServerTest = false;
    bool debugDatabaseLoad = false;
    // developer overrides
    bool UnlockAllThemes = false;
    int ForceThemesToProgress = -1;
    bool UnlockAllVehicles = false;
    bool UnlockAllCharacters = false;
    bool PlayerIsImmortal = false;
    bool BoostsSpawnMuchFaster = false;
    Gval::GLOBALTYPE ForceAlwaysSameBoost = Gval::GLOBALTYPE::None;
    Gval::GAMEPLAYTYPE ForceGamePlayType = Gval::GAMEPLAYTYPE(0);
    Gval::GLOBALTYPE ForceCertainBoss = Gval::GLOBALTYPE::None;
    Gval::THEME ForceCertainTheme = Gval::THEME::NONE;
    int TotemsForcedToLevel = -1;
    bool ForceAllMissionsCompleted = false;
    bool FreeGachaDraws = false;
    bool UseGeneralChunkInstantiationIncValues = false;
    int FixedChunkDifficultyLevel = 0;
    int FixedWeek = -1;
    int ForceRunCount = -1;
    int FixedDay = -1;
    bool editorTryGoogleLogin = false;
    bool editorIsFacebookLoggedIn = false;
    bool gameStartupTesting = false;
    bool UseChunkInstantionTestingCurve = false;
    engine::AnimationCurve ChunkInstantiationTESTINGCurve;
    int FixedChunkInstantiationCurveIndex = -1;
    bool InstantiateDummySpawnPositionIndicator = false;
    int ForceFPS = 0;
    RangedInt RandomFPS;
    bool FpsLimitEnforced = false;
    bool AutomationEnabled = false;
    int AutomationTestCaseMin = 0;
    int AutomationTestCaseMax = 0;
    float TestingTemporaryValue = 0;
    // ad rewards without an ad, ad buttons always clickable, and the developer overrides applied at start
    bool development_phase_free_items = false;

    // True when a switch of that exact name exists.
    static bool hasSwitch(std::string_view name);
    // Sets one switch from a command-line text: bools take true/false (any case) or 1/0, numbers a
    // whole number (TestingTemporaryValue any finite number), enumerations a member name or a
    // member's value. false, with the reason in `error` and nothing changed, for an unknown switch,
    // a value that does not fit, or a switch that the command line cannot set (the range and the curve).
    bool setSwitch(std::string_view name, std::string_view value, std::string& error);
};
