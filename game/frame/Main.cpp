/*
 * Holds the long-lived centre of the game: the player record, the run record, the online session,
 * the highscores and the chosen vehicle and rider. They are made when the object awakes, and each
 * frame steps the clock, the shader time, the connection watchdog and the session. Level loading
 * runs as a routine across scene changes, while the menu is prepared when its scene reports itself
 * loaded. Most player-value calls pass straight to one PlayerProgress, which follows the current
 * player record. Other classes reach this state through hooks set at static initialisation, which
 * look up the running instance when they are called.
 */
#include "game/frame/Main.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>

#include "engine/app/Application.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/Resources.h"
#include "engine/core/Convert.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/loop/Time.h"
#include "engine/render/Material.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/sdk/Sdk.h"
#include "game/base/AudioLoading.h"
#include "game/base/AudioResLoad.h"
#include "game/base/FeatureOnOff.h"
#include "game/base/GeneralConfigsAsset.h"
#include "game/base/Loc.h"
#include "game/base/ProjectTools.h"
#include "game/base/ResLoad.h"
#include "game/base/Settings.h"
#include "game/base/ThemeAssetObjects.h"
#include "game/base/Tools.h"
#include "game/frame/Loading.h"
#include "game/net/NetworkClient.h"
#include "game/net/NetworkPacketHandler.h"
#include "game/net/OnlineSession.h"
#include "game/net/PacketHandler.h"
#include "game/playerdata/LocalSave.h"
#include "game/progression/ItemAsset.h"
#include "game/progression/NotificationLog.h"
#include "game/progression/ProgressAsset.h"
#include "game/progression/PlayerTasks.h"
#include "game/progression/TaskHandler.h"
#include "game/progression/CharacterData.h"
#include "game/progression/CharacterInfoAsset.h"
#include "game/run/actors/InputActions.h"
#include "game/run/world/LevelController.h"
#include "game/base/ThemeAssetObjects.h"
#include "game/services/Analytics.h"
#include "game/services/Highscores.h"
#include "game/services/SocialMediaGooglePlay.h"
#include "game/services/SocialBase.h"
#include "game/services/SocialMediaManager.h"
#include "game/ui/framework/EventHandler.h"
#include "game/ui/framework/GUIPanelActions.h"
#include "game/ui/framework/GUIPanels.h"
#include "game/ui/framework/Holder_LoginInfo.h"
#include "game/ui/framework/MenuController.h"
#include "game/ui/framework/RotatingObjectPlatform.h"
#include "game/ui/framework/TutorialAsset.h"
#include "game/ui/framework/TutorialSettings.h"
#include "game/ui/panels/MenuCanvas_continue.h"
#include "game/ui/panels/MenuCanvas_dailytaskscompletedbonus_window.h"
#include "game/ui/panels/MenuCanvas_game_characters.h"
#include "game/ui/panels/MenuCanvas_login_calendar.h"

using IV = UserData::IntValues;

namespace {

// sceneLoaded recognises the menu by this index while loadMenu asks for it by name, so both must
// point to the same scene.
constexpr int kMenuSceneBuildIndex = 2;
constexpr float kShaderClockWrap = 100;
// Seconds of unscaled time without a log-in before the panel appears.
constexpr float kDisconnectedPanelDelay = 10;

// Null until the settings and their feature asset exist. The callers here read null as every
// switch being off, so the gameplay tutorial, for one, stays enabled.
const FeatureOnOff* features() {
    return Settings::instance && Settings::instance->features ? Settings::instance->features.get() : nullptr;
}

// Null until the resources and their configuration asset are there, so each caller needs its own
// fallback. The pointer is borrowed from the asset and is not meant to be stored.
const GeneralConfigsAsset* generalConfigs() {
    return ResLoad::instance && ResLoad::instance->generalConfigsAsset ? ResLoad::instance->generalConfigsAsset.get()
                                                                       : nullptr;
}

// A panel of the frame's own, made outside the panel manager at the origin.
engine::GameObject* createOutsidePanel(const char* path) {
    auto tmpl = engine::Resources::load<engine::GameObject>(path);
    if (!tmpl) {
        // A missing template costs a warning and an empty result, so callers have to cope with
        // null. A panel that was made belongs to the caller, who destroys it and clears the
        // reference.
        engine::Log::warning("Main: no panel template at ", path);
        return nullptr;
    }
    return engine::instantiate(tmpl, Main::ZeroVector, engine::Quaternion::identity());
}

void setFlatAmbientIfNeeded() {
    // This early exit makes the call cheap enough for every frame in the menu. The colour is
    // written just on the change to flat mode, so a light colour set later by other code is left
    // alone.
    if (engine::RenderSettings::ambientMode() == engine::AmbientMode::Flat) return;
    engine::RenderSettings::setAmbientMode(engine::AmbientMode::Flat);
    if (const GeneralConfigsAsset* g = generalConfigs()) engine::RenderSettings::setAmbientLight(g->MenuAmbientColor);
}

}  // namespace

// ---- the run record's hooks ----

namespace {
// The run's fear is full once it and the theme's stored fear reach the theme's maximum.
bool runFearReachesMax(const GamePlayData& record, int value) {
    // The record's part and the value are added before the comparison, and equality counts: with
    // 70 in the record and a maximum of 100, a value of 30 is enough and 29 is not. Without a
    // running instance the answer is no.
    return Main::instance && value + record.FearFactorCurrentTheme >=
                                 Main::instance->GetThemeFearFactorMaxValue(LevelController::CurrentTheme);
}
int storedRecordScore() {
    return Main::instance && Main::instance->userData ? Main::instance->userData->getInt(IV::RecordScore) : 0;
}
int leagueOf(int score) { return GUIPanelActions::ReturnLeague(score); }
// A new player's record: the default theme opened and the tutorial steps a first play skips marked done.
bool firstPlayOpenings(UserData& record) {
    // The steps below work through the running instance and not through the argument, so they are
    // taken just when the argument is that instance's own record. For any other record nothing is
    // touched and the result is false.
    if (!Main::instance || Main::instance->userData.get() != &record) return false;
    if (const GeneralConfigsAsset* g = generalConfigs()) {
        Main::instance->IncreaseThemeProgressValue(g->DefaultTheme);
    } else {
        engine::Log::error("UserData::FirstPlayDataResets: no general configuration; no default theme opened");
    }
    // The first tutorial asset is the same one whose steps menuSceneLoaded checks to decide
    // whether the menu tutorials are finished.
    if (TutorialSettings::instance && !TutorialSettings::instance->tutorialAssets.empty() &&
        TutorialSettings::instance->tutorialAssets[0]) {
        for (const auto& step : TutorialSettings::instance->tutorialAssets[0]->myTutorialEvents) {
            if (step.CompletedOnFirstPlay) TutorialSettings::SetTutorialCompleted(step.tuto_id);
        }
    }
    return true;
}

// The flag has no reader; it exists so that its initialiser runs the lambda during static
// initialisation, before any Main object has been made. That is why each hook that needs the
// instance looks it up when called and copes with null, instead of capturing it here.
[[maybe_unused]] const bool runRecordHooksInstalled = [] {
    GamePlayData::fearReachesMax = runFearReachesMax;
    GamePlayData::onChange = MenuCanvas_game_characters::recordChanged;
    HudNotices::listener = MenuCanvas_game_characters::hudNotice;
    GamePlayData::recordScore = storedRecordScore;
    GamePlayData::leagueOf = leagueOf;
    // Going through progress() matters: it rebinds the object when the player record has been
    // replaced, so a caller that asks anew each time works on the current record.
    PlayerProgress::provider = [] { return Main::instance ? &Main::instance->progress() : nullptr; };
    AppState::userDataSource = []() -> UserData* { return Main::instance ? Main::instance->userData.get() : nullptr; };
    AppState::playStateSource = []() -> PlayStateValues* {
        return Main::instance ? Main::instance->PlayStateValuesInfo.get() : nullptr;
    };
    AppState::runSource = []() -> GamePlayData* {
        return Main::instance ? Main::instance->GamePlayValues.get() : nullptr;
    };
    // The hook hands out the address of the live list, so a caller sees later additions, but must
    // not keep iterators while the list is being changed.
    PlayerProgress::vehicleRoster = []() -> const PlayerProgress::Roster* {
        return Main::instance ? &Main::instance->currentVehicles : nullptr;
    };
    PlayerProgress::characterRoster = []() -> const PlayerProgress::Roster* {
        return Main::instance ? &Main::instance->currentCharacters : nullptr;
    };
    PlayerProgress::vehicleRosterByKind = []() -> const PlayerProgress::RosterByKind* {
        return Main::instance ? &Main::instance->dictVehicles : nullptr;
    };
    RotatingObjectPlatform::chosenRecord = [](bool rider) {
        return Main::instance ? (rider ? Main::instance->selectedCharacter : Main::instance->selectedVehicle) : nullptr;
    };
    // The address of the member is returned, not its value, so the caller can write the flag as
    // well as read it. The next two sources work the same way.
    AppState::jumpByInputSource = []() -> bool* { return Main::instance ? &Main::instance->jumpByInput : nullptr; };
    AppState::allowAllMovementInputsSource = []() -> bool* {
        return Main::instance ? &Main::instance->AllowAllMovementInputs : nullptr;
    };
    AppState::buddyHitCountSource = []() -> int* { return Main::instance ? &Main::instance->buddy_hit_count : nullptr; };
    // A pointer to the shared pointer lets the caller replace the selection itself. The hook for
    // the selected rider returns a copy instead, which can be read but cannot change the choice.
    AppState::selectedVehicleSource = []() -> std::shared_ptr<CharacterData>* {
        return Main::instance ? &Main::instance->selectedVehicle : nullptr;
    };
    UserData::firstPlayOpenings = firstPlayOpenings;
    AppState::sessionSource = []() -> OnlineSession* { return Main::instance ? Main::instance->session.get() : nullptr; };
    AppState::adHandlerSource = []() -> ADHandler* { return Main::instance ? Main::instance->ADHandler.get() : nullptr; };
    AppState::highscoresSource = []() -> Highscores* { return Main::instance ? Main::instance->highscores.get() : nullptr; };
    SocialBase::reloadApplication = Loading::doApplicationReload;
    AppState::runStarter = []() -> GamePlayData* {
        if (!Main::instance) return nullptr;
        // A new run replaces the record instead of clearing it. Raw pointers obtained earlier
        // through runSource may dangle after this, so they should be fetched again once a run has
        // started.
        Main::instance->GamePlayValues = std::make_shared<GamePlayData>();
        return Main::instance->GamePlayValues.get();
    };
    AppState::selectedCharacterSource = []() -> std::shared_ptr<CharacterData> {
        return Main::instance ? Main::instance->selectedCharacter : nullptr;
    };
    AppState::levelBlocksSource = []() -> const std::vector<std::shared_ptr<engine::GameObject>>* {
        return Main::instance ? &Main::instance->allLevelBlocks : nullptr;
    };
    LevelController::decideAntiAliasing = [] {
        // With both arguments false the level follows from the last run's average frame rate
        // alone.
        if (Main::instance) Main::instance->SetAntialising(false, false);
    };
    LevelController::pictureStarts = MenuCanvas_continue::pictureStarts;
    AppState::menuSource = [] { return bool(MenuController::instance); };
    OnlineSession::playSessionOpened = [](std::int64_t ticksSessionStart) {
        if (auto& stats = Analytics::Analytics_Session) {
            stats->reset();
            // Written after the reset, so that the reset cannot overwrite the new start time.
            stats->startTicks = ticksSessionStart;
        }
        if (Highscores* lists = AppState::highscores()) lists->timeUntilHighscoresUpdate = 1;
    };
    OnlineSession::playSessionClosed = [](std::optional<std::int64_t> ticksSessionEnd) {
        auto& stats = Analytics::Analytics_Session;
        if (!stats) return;
        // An absent end time leaves endTicks as it was, and the statistics are sent all the same.
        // The value has to be stored before the send below, which takes the statistics as its
        // input.
        if (ticksSessionEnd) stats->endTicks = *ticksSessionEnd;
        Analytics::sendSessionEndAnalytics(*stats);
        Analytics::sendNow();
    };
    OnlineSession::resumed = [] {
        PlayStateValues* play = AppState::playState();
        // Work is needed just after a return from the achievements screen. The flag is lowered
        // below, so a later resume does not start the log-in check again.
        if (!play || !play->PlayerAchievementsOpen) return;
        if (Main::instance) Main::instance->CheckGooglePlayLoggedInStatusForACertainAmountOfTime();
        play->PlayerAchievementsOpen = false;
    };
    return true;
}();
}  // namespace

PlayerProgress& Main::progress() const {
    // Made on first use, so the object exists from the first call that needs it. A caller may hold
    // the returned reference across a change of player record, because the same object is rebound
    // and its two hooks stay in place.
    if (!progress_) {
        progress_ = std::make_shared<PlayerProgress>(userData);
        progress_->koinsChanged = [](int balance, int amount) {
            // The second argument tells a gain from a spend: an amount of 50 or 0 passes true, -50
            // passes false.
            if (MenuController::instance) MenuController::instance->UpdateCurrency_UI(balance, amount >= 0);
        };
        // a settled run is stored at once, without the save countdown
        progress_->runSettled = [] { LocalSave::storeNow(); };
    } else if (progress_->userData() != userData) {
        // Compares the pointers, not the contents: it acts when userData has been set to another
        // record, and changes inside the same record need no rebinding.
        progress_->bind(userData);
    }
    return *progress_;
}

// ---- lifecycle ----

void Main::awake() {
    GameClock::reset();
    ZeroVector = engine::Vector3(0, 0, 0);
    UpVector = engine::Vector3(0, 1, 0);
    DownVector = engine::Vector3(0, -1, 0);
    ForwardVector = engine::Vector3(0, 0, 1);
    RightVector = engine::Vector3(1, 0, 0);
    OneVector = engine::Vector3(1, 1, 1);

    Gval::initialize();
    // Init selects no music, so this call does not go through the selected theme to the player
    // record, which is created further down. Moving a state that picks the game music to this
    // place would reach the record too early.
    setGameState(Gval::GAMESTATE::Init);

    instance = this;
    // Loading a level or the menu replaces the scene; this object and its running routines have to
    // outlast that.
    engine::dontDestroyOnLoad(gameObject());

    currentVehicles.clear();
    currentVehicles.reserve(3);
    ProjectTools::init();

    // The handler holds a reference that can turn empty, not a bare this, so a scene event that
    // arrives after the object is gone finds null and does nothing.
    engine::Ref<Main> self(this);
    sceneLoadedHandler_ = engine::SceneManager::addSceneLoaded([self](engine::Scene* scene, engine::LoadSceneMode mode) {
        if (Main* m = self.get()) m->sceneLoaded(scene, mode);
    });

    Gval::initializeShaderIds();

    // From here on the shared records exist. Of these, update makes the session again when it
    // finds it empty; the player record, the run record and the highscores have no such fallback
    // there.
    PlayStateValuesInfo = std::make_shared<PlayStateValues>();
    notificationLog = std::make_shared<NotificationLog>();
    GamePlayValues = std::make_shared<GamePlayData>();
    ProjectTools::reseedForceValues();
    userData = std::make_shared<UserData>();
    session = std::make_shared<OnlineSession>();
    highscores = std::make_shared<Highscores>();
}

void Main::onDestroy() {
    skipTaskTemporaryHolder.reset();
    // A negative id means that nothing is registered. Setting it to -1 afterwards keeps a second
    // call from removing the same id again.
    if (sceneLoadedHandler_ >= 0) engine::SceneManager::removeSceneLoaded(sceneLoadedHandler_);
    sceneLoadedHandler_ = -1;
}

void Main::onApplicationPause(bool paused) {
    // A pause is passed on just when a network client exists, so an offline game leaves the
    // session untouched.
    if (NetworkClient::instance && session) session->onApplicationPause(paused);
}

// ---- game state and time ----

void Main::setGameState(Gval::GAMESTATE s) {
    // NONE means that the running music goes on. Entering the menu from another state picks the
    // menu track, while setting MainMenu again keeps it playing from where it is; setting Game
    // picks a track each time, by the selected theme.
    AudioResLoad::MUSICCLIPS music = AudioResLoad::MUSICCLIPS::NONE;
    if (s == Gval::GAMESTATE::MainMenu && gameState != Gval::GAMESTATE::MainMenu) {
        if (AudioLoading::instance) AudioLoading::instance->resetAudioSourcePositions();
        music = AudioResLoad::MUSICCLIPS::MUSIC_MENU;
    } else if (s == Gval::GAMESTATE::Game) {
        Gval::THEME theme = GetSelectedTheme();
        music = theme == Gval::THEME::WASTELAND || theme == Gval::THEME::FILMSET
                    ? AudioResLoad::MUSICCLIPS::MUSIC_MENU_FILMSET_WASTELAND
                    : AudioResLoad::MUSICCLIPS::MUSIC_GAME;
    }
    if (music != AudioResLoad::MUSICCLIPS::NONE) {
        // The path is built from the enumerator's name, for example Sounds/Music/MUSIC_MENU, so
        // renaming an enumerator means renaming its audio resource too.
        auto clip = engine::Resources::load<engine::AudioClip>("Sounds/Music/" + engine::enumName(music));
        if (AudioLoading::instance) AudioLoading::instance->changeClip(clip, true);
    }
    // Stored after the music was chosen, because that choice compares the old state with the new
    // one, and before the input actions are told, so that they can read the new state.
    gameState = s;
    if (InputActions::instance) InputActions::instance->gameStateChanged();
}

void Main::setTimeScale(engine::Component* caller, float value) { GameClock::setTimeScale(caller, value); }

void Main::slowDownTime(float value, float speed, float duration) { GameClock::slowDownTime(value, speed, duration); }

void Main::update() {
    // 1. slow motion
    GameClock::step();

    // 2. the shared shader clock
    float t = customTime + engine::Time::deltaTime();
    // One subtraction keeps the clock below 100 for any frame shorter than 100 seconds: 99.99 plus
    // 0.02 becomes 0.01. Subtracting instead of setting zero keeps the remainder, and the small
    // range preserves float precision for the shaders.
    if (t >= kShaderClockWrap) t -= kShaderClockWrap;
    customTime = t;
    engine::Shader::setGlobalFloat(Gval::shader_id_customTime, customTime);

    // 3. the connection watchdog
    checkConnectedToServer();

    // 4. the online session
    if (session) session->update(engine::Time::unscaledDeltaTime());
    else session = std::make_shared<OnlineSession>();

    // 5. a log-in removes the update-required panel
    if (MenuCanvas_updateRequired && NetworkPacketHandler::isLoggedIn()) {
        // The reference is cleared along with the panel, because showUpdateRequiredPopup refuses
        // to make a new one while it is set.
        engine::destroy(MenuCanvas_updateRequired.get());
        MenuCanvas_updateRequired.reset();
    }

    // 6. the menu keeps its flat ambient light
    if (gameState == Gval::GAMESTATE::MainMenu) setFlatAmbientIfNeeded();
}

void Main::checkConnectedToServer() {
    // Nothing is counted or shown during a level, nor until disconnectedFromServer has been
    // raised. The time counted so far is kept while a level runs and goes on from there
    // afterwards.
    if (LevelController::instance || !disconnectedFromServer) return;
    if (NetworkPacketHandler::isLoggedIn()) {
        disconnectedFromServerTime = 0;
        disconnectedFromServer = false;
        // Time is started again just when this watchdog stopped it. A reconnection within the ten
        // seconds therefore leaves a time scale set by someone else as it is.
        if (disconnectedFromServerPopupActive) {
            disconnectedFromServerPopupActive = false;
            if (MenuCanvas_no_network_connection_outsideUI) engine::destroy(MenuCanvas_no_network_connection_outsideUI.get());
            MenuCanvas_no_network_connection_outsideUI.reset();
            setTimeScale(this, 1);
        }
        return;
    }
    // Unscaled time is used so that slow motion or a stopped clock does not delay the panel.
    disconnectedFromServerTime += engine::Time::unscaledDeltaTime();
    if (disconnectedFromServerTime >= kDisconnectedPanelDelay && !disconnectedFromServerPopupActive) {
        if (Analytics::Analytics_Session) Analytics::Analytics_Session->disconnected_from_server += 1;
        // This flag, not the panel reference, keeps the branch from running again and tells the
        // log-in branch to restore the time scale. It is set even if the template is missing, so
        // the game does not stay stopped after a log-in.
        disconnectedFromServerPopupActive = true;
        MenuCanvas_no_network_connection_outsideUI =
            createOutsidePanel("Prefabs/Menu/Menu_Panels/MenuCanvas_no_network_connection");
        // Stops scaled time for as long as the panel is up. The wait for the log-in goes on
        // regardless, because it is checked each frame and does not depend on scaled time.
        setTimeScale(this, 0);
    }
}

// ---- levels and menus ----

void Main::loadLevel() {
    // A second request during a running load is dropped, not queued. The routine lowers the flag
    // in its last step, so stopping it halfway would leave later requests refused.
    if (loadingLevel) return;
    loadingLevel = true;
    startRoutine("levelLoading", levelLoading());
}

// Takes the game from the menu to a started level. It belongs to the kept-alive object, so it
// continues through both scene changes, and its steps depend on their order: the old scene goes
// first, then unused resources, then the new templates and the level that needs them.
engine::Routine Main::levelLoading() {
    // 1. leave the menu
    if (engine::GameObject* cam = playerCamera.get()) {
        if (auto* platform = cam->getComponent<RotatingObjectPlatform>())
            if (engine::GameObject* home = platform->Vehicle_Position_Home.get()) Tools::destroyChildren(home->transform());
    }
    setGameState(Gval::GAMESTATE::LoadingScreen);
    if (MenuController::instance) {
        MenuController::instance->ShowMenu(false);
        MenuController::instance->ChangeButtonLayout(Gval::GUIPANEL::MenuCanvas_game_characters);
    }
    co_await engine::waitSeconds(1.0f);

    // 2. the run's panel and the small loading scene
    GUIPanels::showGUIPanel(Gval::GUIPANEL::MenuCanvas_game_characters);
    // The menu scene is replaced before the unload starts; while it stands, its objects keep their
    // resources referenced and the unload could not release them.
    engine::SceneManager::loadScene("LoadingScreen");

    // 3. release what nothing references any more
    // (each wait is built before its co_await: g++ 12 mishandles temporaries inside one)
    std::shared_ptr<engine::AsyncOperation> unload = engine::Resources::unloadUnusedAssets();
    // The lambda keeps its own shared pointer, so the operation lives as long as the wait that
    // polls it.
    std::function<bool()> unloaded = [unload] { return unload->isDone(); };
    co_await engine::waitUntil(unloaded);

    // 4. the run begins: every vehicle's template loads in the background
    setGameState(Gval::GAMESTATE::Game);
    for (const auto& v : currentVehicles) {
        if (!v) continue;
        // This starts a load and does not wait for it. All the templates can therefore load side
        // by side, with one wait for the whole group further down.
        if (ResLoad::instance) ResLoad::instance->prefabs->startLoadingPrefab(v->globalType);
        if (v->inventory) v->inventory->recalculateStats();
    }
    makeSureCharacterPrefabsAreLoaded();

    // 5. wait for the templates
    std::function<bool()> templatesLoaded = [] { return !ResLoad::instance || ResLoad::instance->prefabs->allPrefabLoadsDone(); };
    // Without the resource object the condition is true at once, so the routine goes on instead of
    // hanging.
    co_await engine::waitUntil(templatesLoaded);

    // 6. the level scene, held back at 90 %
    std::shared_ptr<engine::AsyncOperation> level = engine::SceneManager::loadSceneAsync("Level");
    // A null operation skips the waits but not the lines after them, so loadingLevel is lowered
    // and another load can be requested.
    if (level) {
        level->allowSceneActivation = false;
        // The test is on progress and not on isDone, because a scene whose activation is held back
        // does not finish; waiting for isDone at this point would never end.
        std::function<bool()> almostLoaded = [level] { return level->progress() >= 0.9f; };
        co_await engine::waitUntil(almostLoaded);
        level->allowSceneActivation = true;
        // 7. done, and one more frame
        std::function<bool()> loaded = [level] { return level->isDone(); };
        co_await engine::waitUntil(loaded);
    }
    co_await engine::nextFrame();
    loadingLevel = false;
}

void Main::makeSureCharacterPrefabsAreLoaded() {
    // Starts the loads without waiting for them; a caller that needs the templates has to wait for
    // allPrefabLoadsDone, as levelLoading does.
    if (!ResLoad::instance) return;
    for (const auto& v : currentVehicles)
        if (v) ResLoad::instance->prefabs->startLoadingPrefab(v->globalType);
}

// The argument is ignored. Preparing the menu is not done here but in sceneLoaded, once the scene
// has arrived.
void Main::loadMenu(const std::string&) { engine::SceneManager::loadScene("MainMenu"); }

void Main::sceneLoaded(engine::Scene* scene, engine::LoadSceneMode) {
    // Each scene load comes through here, the loading screen and the levels included, so the index
    // filters out all but the menu.
    if (scene && scene->buildIndex() == kMenuSceneBuildIndex) menuSceneLoaded();
}

// Gives the difficulty ceiling for the next run as the sum of one step for the record score and
// one for the number of runs, held between the configured minimum and 100. Without a configuration
// it is 25.
int Main::GetCurrentChunkDifficultyRampUpValue() {
    const GeneralConfigsAsset* g = generalConfigs();
    if (!g) return 25;
    // Returns the increase of the last row whose threshold is not above the value. Rows replace
    // one another and are not added up, and they must be sorted by rising threshold because the
    // search stops at the first one above. With rows 0:10, 500:20 and 2000:35, a value of 700
    // gives 20; a value below the first threshold gives 0.
    auto step = [](const std::vector<GeneralConfigsAsset::RampUpValues>& rows, int value) {
        int s = 0;
        for (const auto& row : rows) {
            if (row.ThresholdValue > value) break;
            s = row.IncreaseValue;
        }
        return s;
    };
    int ceiling = step(g->ScoreDiffRampUp, userData->getInt(IV::RecordScore)) + step(g->RuncountDiffRampUp, userData->getInt(IV::RunCount));
    // Steps of 35 and 80 add up to 115 and are cut to 100. The configured minimum must not exceed
    // 100, as std::clamp requires its lower bound not to be above the upper one.
    return std::clamp(ceiling, g->MinChunkDifficultyRampUpValue, 100);
}

void Main::menuSceneLoaded() {
    // This runs on each arrival in the menu, after a run as well as after the start-up, so the
    // settings below are written under conditions that keep a player's later choices.
    UserData& ud = *userData;
    if (ud.getInt(IV::Feature_FearFactor_Enabled) == 0) ud.setInt(IV::Feature_FearFactor_Enabled, 1);
    if (!TutorialSettings::IsTutorialCompleted(Loc::ID::Tuto_ExplainFearFactor, false))
        TutorialSettings::SetTutorialCompleted(Loc::ID::Tuto_ExplainFearFactor);
    setFlatAmbientIfNeeded();
    // Zero or less counts as not chosen yet. Without a configuration the value stays as it is and
    // the next menu load tries again.
    if (ud.getInt(IV::TouchSensitivityToJump) <= 0) {
        if (const GeneralConfigsAsset* g = generalConfigs()) SetTouchSensitivityToJump(engine::toInt(g->DefaultTouchSensitivity));
    }

    if (TutorialSettings* ts = TutorialSettings::instance.get()) {
        // Starts true, so a missing or empty list of steps counts as completed; a single open step
        // is enough to turn it false.
        bool allDone = true;
        if (!ts->tutorialAssets.empty() && ts->tutorialAssets[0])
            for (const auto& e : ts->tutorialAssets[0]->myTutorialEvents)
                if (!TutorialSettings::IsTutorialCompleted(e.tuto_id, false)) allDone = false;
        // A player who skipped the tutorial is treated like one who finished it. Otherwise the
        // flag is left alone here, not lowered.
        if (allDone || ud.getInt(IV::TutorialSkipped) == 1) ts->AllMenututorialsCompleted = true;
    }

    if (MenuController::instance) MenuController::instance->ShowMenu(true);

    const FeatureOnOff* f = features();
    if (!(f && f->DisableTutorial_GamePlay)) {
        // Until the first run has been counted, each menu load writes these starting values again
        // and leads the player into the tutorial. The server time is read once, so both
        // availability times are equal.
        if (ud.getInt(IV::RunCount) == 0) {
            int now = NetworkPacketHandler::GetServerTimeInIntFormatMinusEpoch();
            ud.setInt(IV::WeeklyHuntEnemy_Available, 1);
            if (const GeneralConfigsAsset* g = generalConfigs()) ud.setInt(IV::WeeklyHuntEnemy_Available_Theme, int(g->DefaultTheme));
            ud.setInt(IV::Next_WeeklyHuntEnemy_Available_Time, now);
            ud.setInt(IV::Next_TreasureAvailable_WOODS, now);
            SetColorBlindMode(0, true);
            ud.setInt(IV::Gacha_Value1, 100);
            ud.setInt(IV::DailyItemRewardType, int(Gval::GLOBALTYPE::Item_Permanent_JumpStart_Rocket_01));
            TutorialSettings* ts = TutorialSettings::instance.get();
            // The second asset drives this part of the tutorial, while the first holds the menu
            // steps checked above. It is set before the event is sent, so the handler already
            // finds it in place; with fewer than two assets it is null.
            EventHandler::currentTutorialAsset = ts && ts->tutorialAssets.size() > 1 ? ts->tutorialAssets[1] : nullptr;
            // Feeds in the start button's event without a press, so a new player goes on from the
            // menu directly. The return after it skips the login panel and the difficulty ceiling
            // below.
            EventHandler::eventReceived(Loc::ID::button_start, "");
            return;
        }
        // rfind with position 0 is a test for the beginning of the name: ANON12 matches, while
        // myANON does not. The panel is offered after exactly one run, to a player who still has
        // such a name.
        if (ud.getInt(IV::RunCount) == 1 && PacketHandler::userNick && PacketHandler::userNick->rfind("ANON", 0) == 0)
            MenuCanvas_login_outsideUI = createOutsidePanel("Prefabs/Menu/Menu_Panels/MenuCanvas_login");
    }
    // Computed in the menu, so the score and run count of the last run are included in the ceiling
    // for the next.
    PlayStateValuesInfo->CurrentDifficultyRampUpValue = GetCurrentChunkDifficultyRampUpValue();
}

// ---- panels ----

void Main::showUpdateRequiredPopup() {
    // At most one such panel stands at a time. If its template could not be loaded the reference
    // stays empty, and the next call tries again.
    if (MenuCanvas_updateRequired) return;
    MenuCanvas_updateRequired = createOutsidePanel("Prefabs/Menu/Menu_Panels/MenuCanvas_update_sw_or_server");
}

// ---- player values ----

bool Main::updateRecordScore(int value) {
    // The record is raised before it is read back, so the value sent is the stored best and not
    // necessarily this score. With a record of 900, of which 700 is confirmed, a new score of 500
    // returns false and still sends 900.
    const bool raised = progress().raiseRecordScore(value);
    const int record = userData->getInt(IV::RecordScore);
    const FeatureOnOff* f = features();
    // The order of these conditions matters: a send is tried just with networking on and an
    // unconfirmed record, and the highscore lists are looked at last, so their absence does not
    // prevent the send. Their update timer goes to zero just when the send reports success.
    if (f && f->networking && userData->getInt(IV::RecordScoreConfirmed) < record &&
        NetworkPacketHandler::sendAddHighscore(record) && highscores)
        highscores->timeUntilHighscoresUpdate = 0;
    return raised;
}

void Main::addCurrency(int amount) { progress().changeKoins(amount); }

Gval::THEME Main::GetSelectedTheme() { return progress().GetSelectedTheme(); }

std::vector<LevelTemplate::THEMEFLOW> Main::setCorrectTheme() { return progress().setCorrectTheme(); }

int Main::GetPlayerLevel() const { return progress().GetPlayerLevel(); }

int Main::GetPlayerLevelProgressAndRewardIndex(int maxIndex) { return progress().GetPlayerLevelProgressAndRewardIndex(maxIndex); }

void Main::SetTouchSensitivityToJump(int value) { progress().SetTouchSensitivityToJump(value); }

void Main::SetColorBlindMode(int value, bool resetValue) { progress().SetColorBlindMode(value, resetValue); }

void Main::AcceptedAdvertisement() { progress().AcceptedAdvertisement(); }

bool Main::AreColorsEqual(const engine::Color& a, const engine::Color& b) { return Tools::AreColorsEqual(a, b); }

// Applies the test switches of the feature asset over the player's record. The values are written
// into the record itself, so they remain there after a switch is turned off again.
void Main::Forced_things_at_start() {
    const FeatureOnOff* f = features();
    if (!f) return;
    UserData& ud = *userData;
    if (f->UnlockAllThemes) {
        // A negative setting is treated as 0. All five themes get the same progress, which
        // replaces what the player had, so a higher value can also be lowered by this.
        int p = f->ForceThemesToProgress > 0 ? f->ForceThemesToProgress : 0;
        for (IV slot : {IV::Progress_THEME_FILMSET, IV::Progress_THEME_CITY, IV::Progress_THEME_WOODS,
                        IV::Progress_THEME_WASTELAND, IV::Progress_THEME_PARK})
            ud.setInt(slot, p);
    }
    // 0 means not forced, so a run count of zero cannot be forced by this setting.
    if (f->ForceRunCount > 0) ud.setInt(IV::RunCount, f->ForceRunCount);
    // Entries that are already unlocked are skipped, so setUnlocked is not run on them a second
    // time.
    if (f->UnlockAllCharacters)
        for (const auto& c : currentCharacters)
            if (c && !c->isUnlocked()) CharacterData::setUnlocked(c);
    if (f->UnlockAllVehicles)
        for (const auto& v : currentVehicles)
            if (v && !v->isUnlocked()) CharacterData::setUnlocked(v);
    // The five totem slots are listed by hand, as are the five theme slots above; a new theme has
    // to be added to both lists.
    if (f->TotemsForcedToLevel > 0)
        for (IV slot : {IV::PowerTotem_WOODS, IV::PowerTotem_PARK, IV::PowerTotem_CITY, IV::PowerTotem_FILMSET,
                        IV::PowerTotem_WASTELAND})
            ud.setInt(slot, f->TotemsForcedToLevel);
}

void Main::LoadSavedLanguage() {
    Settings* settings = Settings::instance.get();
    Loc* loc = Loc::instance.get();
    if (!settings || !loc) return;
    // The language is saved by name and not by id, since the id is merely the column's place in
    // the translation text. A saved name that is no longer in the text gives 0, just like no saved
    // name, and the system language is tried next.
    std::optional<std::string> saved = settings->getSettingDevice("lang");
    int id = saved ? loc->getLangId(*saved) : 0;
    if (id == 0) id = loc->getLangId(engine::enumName(engine::Application::systemLanguage()));
    // The request need not be granted: loadLang can replace the id by a forced language, or ignore
    // one that is not available. The lines below therefore read loadedLang back instead of using
    // id.
    loc->loadLang(id);
    // Ids count from 1 and the list from 0, so language 3 is found at index 2. The check keeps an
    // id of 0 from being used as index -1.
    if (loc->isLangIdAvailable(loc->loadedLang)) settings->setCurrentLang(loc->listLanguages[size_t(loc->loadedLang - 1)]);
    // Comes last, so that whoever reacts to the change reads texts from the table just loaded.
    settings->langIndexChanged(loc->loadedLang);
}

std::shared_ptr<engine::Sprite> Main::getFriendIcon() {
    return engine::Resources::load<engine::Sprite>("GeneralImages/UI_default_highscore_face");
}

int Main::GetThemeFearFactorMaxValue(Gval::THEME theme) const { return progress().GetThemeFearFactorMaxValue(theme); }

// ---- theme and totem progress ----

int Main::GetThemeProgressDataValue(Gval::THEME theme) const { return progress().GetThemeProgressDataValue(theme); }

int Main::GetThemeTotemProgress(Gval::THEME theme) const { return progress().GetThemeTotemProgress(theme); }

int Main::TotemsUnlockedCount() const { return progress().TotemsUnlockedCount(); }

bool Main::IsAtleastOneVehicleBasedOnCategoryUnlocked(Gval::MYSTERYBOXTYPES category) const {
    return progress().IsAtleastOneVehicleBasedOnCategoryUnlocked(category);
}

// ---- analytics engagements and game services ----

void Main::CallDDNAEngagementRequests() { startRoutine(SendAndWaitDDNARequests(false)); }

namespace {
void requestWeeklyMissions() {
    // The task handler is looked up when the answer arrives, not when the request is sent, because
    // it may have been created or removed in between.
    Analytics::RequestEngagement("WeeklyMissions", [](const nlohmann::json& answer) {
        if (TaskHandler::instance) TaskHandler::instance->EngagementHandlerWeeklyMissions(answer);
    });
}
}  // namespace

engine::Routine Main::SendAndWaitDDNARequests(bool waitForResponse) {
    // The flag doubles as a request to repeat and as a signal: other code can lower it to end the
    // repeats.
    WaitingDDNARequest = waitForResponse;
    requestWeeklyMissions();
    co_await engine::waitSeconds(0.5f);
    // With waiting on and the flag untouched, three weekly requests go out, half a second apart,
    // and the daily one follows after 1.5 seconds. With waiting off there is one weekly request,
    // and the daily one follows after half a second.
    for (int i = 0; i < 2 && WaitingDDNARequest; ++i) {
        requestWeeklyMissions();
        co_await engine::waitSeconds(0.5f);
    }
    WaitingDDNARequest = false;
    Analytics::RequestEngagement("DailyEvent", [](const nlohmann::json& answer) {
        if (TaskHandler::instance) TaskHandler::instance->EngagementHandlerDailyEvents(answer);
    });
}

void Main::CheckGooglePlayLoggedInStatusForACertainAmountOfTime() {
    // An earlier check is stopped first, so there is one poller at a time and each call starts a
    // full five seconds. Both lines must use the same name for this to work.
    stopRoutine("CheckGooglePlayerServicesLoggedInStatus");
    startRoutine("CheckGooglePlayerServicesLoggedInStatus", CheckGooglePlayerServicesLoggedInStatus());
}

engine::Routine Main::CheckGooglePlayerServicesLoggedInStatus() {
    // Counted in scaled time, so slow motion stretches the five seconds and a time scale of 0
    // suspends the countdown. At least one check is made, because the budget is tested before the
    // first frame is taken off.
    float budget = 5;
    while (budget >= 0) {
        budget -= engine::Time::deltaTime();
        // the game-services platform is up, knows a local user and that user is not signed in
        engine::GameServices& gs = engine::Sdk::gameServices();
        bool active = SocialMediaManager::instance && SocialMediaManager::instance->gplay;
        // A known user id without a valid sign-in means that the player signed out on the
        // platform's side. The game then logs out too and the polling ends; without any user id
        // there is nothing to follow up.
        if (active && !gs.userId().empty() && !gs.isAuthenticated()) {
            if (SocialMediaManager::instance && SocialMediaManager::instance->gplay) SocialMediaManager::instance->gplay->logOut();
            co_return;
        }
        co_await engine::nextFrame();
    }
}

void Main::quit() { engine::Application::quit(); }

// ---- progression operations ----


void Main::IncreaseThemeProgressValue(Gval::THEME theme) {
    // Checked before progress() is called, which would otherwise be asked to work on an absent
    // record.
    if (!userData) return;
    // a mission vehicle just unlocked becomes the selected one
    if (auto vehicle = progress().IncreaseThemeProgressValue(theme)) selectedVehicle = vehicleJustUnlocked = vehicle;
}



// ---- vehicle parts and rarity conversions ----

void Main::ModifyPartValue(Gval::GLOBALTYPE part, Gval::MYSTERYBOXTYPES rarity, int amount) {
    progress().ModifyPartValue(part, rarity, amount);
}
// The two short forms leave one key open by passing NONE or None, so a part is addressed either by
// its type or by its rarity through the same full call.
void Main::ModifyPartValue(Gval::GLOBALTYPE part, int amount) { ModifyPartValue(part, Gval::MYSTERYBOXTYPES::NONE, amount); }
void Main::ModifyPartValue(Gval::MYSTERYBOXTYPES rarity, int amount) { ModifyPartValue(Gval::GLOBALTYPE::None, rarity, amount); }
int Main::GetPartAmount(Gval::MYSTERYBOXTYPES rarity) const { return progress().GetPartAmount(rarity); }
int Main::GetPartCountForCategory(Gval::MYSTERYBOXTYPES rarity) const { return GetPartAmount(rarity); }
void Main::AddParts(const std::vector<std::pair<Gval::GLOBALTYPE, int>>& acquisitions) { progress().AddParts(acquisitions); }
std::shared_ptr<CharacterData> Main::FindUnlockedVehicleWithSlot() const { return progress().FindUnlockedVehicleWithSlot(); }
Gval::GLOBALTYPE Main::ConvertMysteryBoxTypeToVehicleType(Gval::MYSTERYBOXTYPES rarity) {
    return PlayerProgress::ConvertMysteryBoxTypeToVehicleType(rarity);
}
Loc::ID Main::ConvertMysteryBoxTypeToPlayerAchievementId(Gval::MYSTERYBOXTYPES rarity) {
    return PlayerProgress::ConvertMysteryBoxTypeToPlayerAchievementId(rarity);
}
float Main::GetRandomGachaValue1() const { return progress().GetRandomGachaValue1(); }

// Draws the layout for the next yard and remembers it, avoiding the one used last where there is a
// choice. Without configured layouts the result is 0, so a caller must not take it as proof that a
// layout exists.
int32_t Main::setNewtGachaYardUsed() {
    if (!PlayStateValuesInfo) PlayStateValuesInfo = std::make_shared<PlayStateValues>();
    const GeneralConfigsAsset* configs =
        ResLoad::instance && ResLoad::instance->generalConfigsAsset ? ResLoad::instance->generalConfigsAsset.get() : nullptr;
    const int layouts = configs ? int(configs->mysteryBoxChances.size()) : 0;
    int index = layouts > 0 ? engine::Random::range(0, layouts) : 0;
    // A repeat moves on to the next layout instead of drawing again: with three layouts and 2 used
    // last, a draw of 2 becomes 0. The follower of the last layout is thus twice as likely as the
    // others. With a single layout the repeat stands.
    if (index == PlayStateValuesInfo->gacha_yard_index) index = index + 1 < layouts ? index + 1 : 0;
    // Placed after the repeat rule on purpose of order: before the first run the layout is 0 even
    // if 0 was used last.
    if (userData && userData->getInt(UserData::IntValues::RunCount) == 0) index = 0;
    PlayStateValuesInfo->gacha_yard_index = index;
    return index;
}

// ---- theme steps, treasures and missions ----

ProgressAsset::ProgressTargetsAndRewards Main::GetThemeProgressTargetsAndRewardsFromAsset(int, Gval::THEME theme) const {
    // The first argument is unused; the step follows from the progress stored now. A negative
    // index means that no step applies, and an empty entry is returned instead of reading the
    // list.
    const int at = progress().themeStepIndex(theme, GetThemeProgressDataValue(theme));
    return at < 0 ? ProgressAsset::ProgressTargetsAndRewards{} : ResLoad::instance->progressAsset->progressTargets[size_t(at)];
}
RewardsAsset::RewardInfo Main::getThemeProgressTreasureType(Gval::THEME theme, bool getPreviousTreasure,
                                                            bool& previousTreasureWasLessThanZero) const {
    return progress().getThemeProgressTreasureType(theme, getPreviousTreasure, previousTreasureWasLessThanZero);
}
RewardsAsset::RewardInfo Main::getThemeProgressTreasureType(Gval::THEME theme, bool getPreviousTreasure) const {
    return progress().getThemeProgressTreasureType(theme, getPreviousTreasure);
}
std::shared_ptr<engine::Sprite> Main::ReturnTreasureIcon(Gval::THEME theme, int progressValue) const {
    return progress().ReturnTreasureIcon(theme, progressValue);
}
std::shared_ptr<engine::Sprite> Main::ResourceLoadAndGetCorrectTreasureSprite(Gval::THEME theme) const {
    return progress().ResourceLoadAndGetCorrectTreasureSprite(theme);
}
std::shared_ptr<RewardsAsset::Reward> Main::GetRewardForThemeProgress() { return progress().GetRewardForThemeProgress(); }
void Main::SetNewThemeTasks(Gval::THEME theme) { progress().SetNewThemeTasks(theme); }
void Main::ResetThemeTaskDatas(Gval::THEME theme, const std::vector<std::shared_ptr<TaskBase::Task>>& tasks) {
    progress().ResetThemeTaskDatas(theme, tasks);
}
float Main::GetProgressForThemeTaskFromDatabase(Gval::THEME theme, int taskIndex) const {
    return progress().GetProgressForThemeTaskFromDatabase(theme, taskIndex);
}
int Main::ReturnTreasuresAvailableCount(std::vector<std::shared_ptr<engine::Sprite>>& icons, bool reset) {
    return progress().ReturnTreasuresAvailableCount(&icons, reset);
}
int Main::ReturnTreasuresAvailableCount(bool reset) {
    // The shared call fills a list of icons as it counts; this form has no use for them and lets
    // them go with the local list.
    std::vector<std::shared_ptr<engine::Sprite>> icons;
    return progress().ReturnTreasuresAvailableCount(&icons, reset);
}
void Main::SetTreasureAvailableFlag(Gval::THEME theme) { progress().SetTreasureAvailableFlag(theme); }
void Main::SetTreasureNotAvailableFlag(Gval::THEME theme) { progress().SetTreasureNotAvailableFlag(theme); }
bool Main::IsTreasureAvailableForThemeByTreasuresAvailableForCollectDailyEventFlag(Gval::THEME theme) const {
    return progress().IsTreasureAvailableForThemeByTreasuresAvailableForCollectDailyEventFlag(theme);
}
void Main::ReturnTreasureIconsAvailableByTreasuresAvailableForCollectDailyEventFlag(
    std::vector<std::shared_ptr<engine::Sprite>>& icons, const std::vector<std::shared_ptr<engine::Sprite>>& treasuresNotCollected) const {
    progress().ReturnTreasureIconsAvailableByTreasuresAvailableForCollectDailyEventFlag(&icons, treasuresNotCollected);
}
void Main::TrySetCollectAllTreasuresTaskProgress() { progress().TrySetCollectAllTreasuresTaskProgress(); }
Gval::THEME Main::GetLastUnlockedTheme() const { return progress().GetLastUnlockedTheme(); }
void Main::SetVehicleForFreeUpradePart() { progress().SetVehicleForFreeUpradePart(); }
void Main::AddDaysPlayed() { progress().AddDaysPlayed(); }
void Main::AddWeeksPlayed() { progress().AddWeeksPlayed(); }

// ---- totems and fear ----

bool Main::IsThemeFearFactorOnMaxValue(Gval::THEME theme) const { return progress().IsThemeFearFactorOnMaxValue(theme); }
void Main::IncreasePowerTotemProgress(Gval::THEME theme, int value) { progress().IncreasePowerTotemProgress(theme, value); }
int Main::GetSpecificTotemProgress(Gval::GLOBALTYPE totemType) const { return progress().GetSpecificTotemProgress(totemType); }
Gval::GLOBALTYPE Main::GetThemeTotemGlobalType(Gval::THEME theme) const { return progress().GetThemeTotemGlobalType(theme); }
std::shared_ptr<RewardsAsset::Reward> Main::GetTotemReward(Gval::THEME theme) const { return progress().GetTotemReward(theme); }

ENGINE_REGISTER(Main) {
    // Members are registered under the names given as strings, separate from their C++ names.
    // Renaming a member in code therefore does not rename it for anything that looks it up by
    // string.
    t.base<engine::Behaviour>();
    t.field("allLevelBlocks", &Main::allLevelBlocks);
    t.field("jumpByInput", &Main::jumpByInput);
    t.method("quit", &Main::quit);
}

// ---- item stats ----

#include "game/playerdata/DB.h"

// A new item is simply its first upgrade point, so owning and upgrading go through the same count.
void Main::addNewItem(const std::shared_ptr<ItemAsset>& item) { addUpgradePointsToItem(item, 1); }

void Main::addUpgradePointsToItem(const std::shared_ptr<ItemAsset>& item, int points) { progress().addUpgradePointsToItem(item, points); }

// ---- theme bosses, fear factor and theme tasks ----

float Main::GetThemeFearFactor(Gval::THEME theme) const { return userData ? progress().GetThemeFearFactor(theme) : 0; }

// Without a player record the increase is dropped silently, not kept for later.
void Main::IncreaseThemeFearFactor(Gval::THEME theme, int value) { if (userData) progress().IncreaseThemeFearFactor(theme, value); }

void Main::UpdateWeeklyFearFactorProgress() { if (userData) progress().UpdateWeeklyFearFactorProgress(); }

int Main::GetBalloonPoints(Gval::BALLOONTYPES balloonType) { return PlayerProgress::GetBalloonPoints(balloonType); }

int Main::GetDailyBonusRunsValue() {
    const TaskHandler* tasks = TaskHandler::instance.get();
    const GeneralConfigsAsset* g = generalConfigs();
    // Any missing part gives a bonus of 0, so the caller needs no check of its own.
    if (!tasks || !tasks->dailyPlayerEventTasks || !g) return 0;
    return MenuCanvas_dailytaskscompletedbonus_window::tasksBonusOf(tasks->dailyPlayerEventTasks->tasks,
                                                                     g->MultiplierDailyTasksBonus);
}

std::shared_ptr<engine::Sprite> Main::GetDailyLoginBonusImage(Gval::GLOBALTYPE globalType) {
    return engine::Resources::load<engine::Sprite>(Holder_LoginInfo::dailyLoginBonusImagePath(globalType));
}

bool Main::ShowShineOnLoginCalendarIcon(Gval::GLOBALTYPE globalType) {
    return MenuCanvas_login_calendar::ShowShineOnLoginCalendarIcon(globalType);
}

std::shared_ptr<ItemAsset> Main::GetTotemAsset(Gval::GLOBALTYPE type) const { return progress().GetTotemAsset(type); }

int Main::ThemesUnlockedCount() const { return progress().ThemesUnlockedCount(); }

std::shared_ptr<CharacterInfoAsset> Main::GetBossAsset(Gval::THEME theme) const { return progress().GetBossAsset(theme); }

bool Main::IsBossAvailableOnThemeForNextThemeUnlock(Gval::THEME theme) const { return progress().IsBossAvailableOnThemeForNextThemeUnlock(theme); }

bool Main::BossDefeatedAndAvailableOnThemeByRandom(Gval::THEME theme) const { return progress().BossDefeatedAndAvailableOnThemeByRandom(theme); }

bool Main::IsBossUnBroken(Gval::THEME theme) const { return progress().IsBossUnBroken(theme); }

// the progress is read again there: the caller's copy may be older than the slot
std::vector<std::shared_ptr<TaskBase::Task>> Main::GetThemeTasksFromAsset(int, Gval::THEME theme) const { return progress().GetThemeTasksFromAsset(theme); }

void Main::UpdateThemeBasedTaskValuesDuringGameplay(Gval::THEME theme, std::vector<std::shared_ptr<TaskBase::Task>>& tasks) const {
    progress().UpdateThemeBasedTaskValuesDuringGameplay(theme, tasks);
}

void Main::SaveThemeBasedTaskValuesToDataBase(Gval::THEME theme, const std::vector<std::shared_ptr<TaskBase::Task>>& tasks) {
    progress().SaveThemeBasedTaskValuesToDataBase(theme, tasks);
}

Gval::THEME Main::GetBossAssetWhichOpensThisTheme(Gval::THEME theme) const { return progress().GetBossAssetWhichOpensThisTheme(theme); }

void Main::SetAntialising(bool forceAntialising, bool tutorialAACheck) {
    // With no finished run on record the rate is 0, which the test below treats as unknown and not
    // as slow.
    const float fps = Analytics::Analytics_Session_RunEnd ? Analytics::Analytics_Session_RunEnd->average_fps : 0;
    const float limit = ResLoad::instance && ResLoad::instance->generalConfigsAsset
                            ? float(ResLoad::instance->generalConfigsAsset->AntiAliasingOffFpsLimit)
                            : 0;
    // Both bounds count. With a limit of 30, an average of 24 is slow, while 30 and above is not;
    // a limit of 0, used when the configuration is absent, makes no device slow.
    const bool slow = fps > 0 && fps < limit;
    int level = slow ? 0 : 2;
    // forceAntialising has an effect just in this branch. A slow device at 24 against 30 normally
    // gets level 0, but 2 when forced here, and the flag then notes that the setting still has to
    // be measured if the tutorial is skipped.
    if (tutorialAACheck) {
        level = slow && !forceAntialising ? 0 : 2;
        if (forceAntialising) PlayStateValuesInfo->MeasureAntiAliasingSettingIfTutorialIsSkipped = true;
    }
    // The level is stored in the player record and applied to the renderer together, so the two
    // agree; without a record it is merely applied.
    if (userData) userData->setInt(IV::AntiAliasingEnabled, level);
    engine::QualitySettings::setAntiAliasing(level);
}

// ---- item stock ----

int Main::GetItemCount(Gval::GLOBALTYPE item) { return userData ? progress().GetItemCount(item) : 0; }

void Main::AddAmountOfItemsInStock(Gval::GLOBALTYPE item, int amount) { progress().AddAmountOfItemsInStock(item, amount); }

void Main::RemoveAmountOfItemsInStock(Gval::GLOBALTYPE item, int amount) { progress().RemoveAmountOfItemsInStock(item, amount); }

bool Main::OneItemOnInventory() { return progress().OneItemOnInventory(); }
