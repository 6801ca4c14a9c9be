/*
 * Runs the game's start-up as one long coroutine, initLoad, launched by start(). It goes through
 * database, translations, server log-in or local save, player records, consent gate, social
 * log-in, outside services and scenes in that order, because later steps read what earlier ones
 * put into Main and UserData. It ends by destroying the loader once the menu is up, or earlier
 * when an account switch hands over to ApplicationReload. Finished stages are reported to
 * loadDone, from which update() works out the bar. The consent canvas and the push service answer
 * through flags that the coroutines poll.
 */
#include "game/frame/Loading.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "engine/anim/Animator.h"
#include "engine/app/Application.h"
#include "engine/content/Asset.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/loop/Time.h"
#include "engine/render/QualitySettings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/sdk/Sdk.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/frame/ApplicationReload.h"
#include "game/base/AudioLoading.h"
#include "game/base/FeatureOnOff.h"
#include "game/base/Loc.h"
#include "game/frame/Main.h"
#include "game/frame/ProjectPlugins.h"
#include "game/base/ResLoad.h"
#include "game/base/Settings.h"
#include "game/net/Deployment.h"
#include "game/net/NetworkClient.h"
#include "game/net/NetworkPacketHandler.h"
#include "game/net/OnlineSession.h"
#include "game/net/PacketGetHighscores.h"
#include "game/net/PacketHandler.h"
#include "game/playerdata/DB.h"
#include "game/playerdata/Database.h"
#include "game/playerdata/LocalSave.h"
#include "game/progression/TaskProgressSave.h"
#include "game/playerdata/Jobs.h"
#include "game/progression/ItemAsset.h"
#include "game/progression/TaskHandler.h"
#include "game/progression/CharacterData.h"
#include "game/progression/CharacterInfoAsset.h"
#include "game/services/ADHandler.h"
#include "game/services/Analytics.h"
#include "game/services/AppsflyerInit.h"
#include "game/services/Highscores.h"
#include "game/services/SocialMediaFacebook.h"
#include "game/services/SocialMediaGooglePlay.h"
#include "game/services/SocialMediaManager.h"
#include "game/ui/framework/DummyEventSystem.h"
#include "game/ui/framework/DummyInputModule.h"
#include "game/ui/framework/GUIPanelActions.h"
#include "game/ui/panels/MenuCanvas_login.h"
#include "game/ui/framework/MenuController.h"

using IV = UserData::IntValues;
using LP = Loading::LoadProgress;

namespace {

// Null while the settings or their feature list are absent; callers then treat a feature as off.
const FeatureOnOff* features() {
    return Settings::instance && Settings::instance->features ? Settings::instance->features.get() : nullptr;
}
bool networking() {
    const FeatureOnOff* f = features();
    return f && f->networking;
}
// Null until Main exists and holds a record, so callers have to test the result.
UserData* userData() { return Main::instance && Main::instance->userData ? Main::instance->userData.get() : nullptr; }

// Stage estimates in milliseconds; the server stage is raised after the second database load.
constexpr int kEstimates[11] = {0, 300, 2, 14, 1000, 0, 100, 200, 600, 10, 300};

}  // namespace

// Real time, independent of the time scale, so stage times and the bar stay right while game time
// is slowed or stopped.
float Loading::now() { return engine::Time::realtimeSinceStartup(); }

// ---- creation ----

void Loading::awake() {
    Main::gameState = Gval::GAMESTATE::DatabaseLoad;
    loadInfos = {};
    instance = this;
    // The slider's parent has to outlive the changes to "init" and "MainMenu" for the bar to stay
    // visible. From here on no scene change removes it or the loader, so initLoad destroys both
    // itself.
    if (slider && slider->transform()->parent()) engine::dontDestroyOnLoad(slider->transform()->parent()->gameObject());
    engine::dontDestroyOnLoad(gameObject());
    // A reloading game keeps the listener it already has.
    if (ApplicationReload::instance && transform()->childCount() > 0) {
        engine::GameObject* ownListener = transform()->getChild(0)->gameObject();
        ownListener->setActive(false);
        engine::destroy(ownListener);
    }
}

void Loading::start() {
    updateLoadInfos(false);
    currentProgress = LP::Start;
    timeEnterState = now();
    Main::activeCamera = engine::GameObject::findWithTag("MainCamera");
    startRoutine("initLoad", initLoad());
    if (Main::instance && ProjectPlugins::instance) {
        // Copied into Main because initializePlugins looks there for the two services, long after
        // this point.
        Main::instance->ADHandler = ProjectPlugins::instance->ADHandler;
        Main::instance->AppsFlyerInit = ProjectPlugins::instance->AppsFlyerInit;
    }
    // Kept across scenes as well, so the event system made here goes on serving after the loader
    // is gone.
    engine::GameObject* es = engine::GameObject::create("EventSystem");
    auto* eventSystem = es->addComponent<DummyEventSystem>();
    eventSystem->dummyInputModule = es->addComponent<DummyInputModule>();
    Main::DummyEventSystemInstance = eventSystem;
    engine::dontDestroyOnLoad(es);
}

void Loading::onDestroy() {
    // Only the current loader clears the pointer: if a newer one has already put itself there in
    // awake(), the old one's end must not erase it.
    if (instance.get() == this) instance.reset();
}

// ---- the stage table and the bar ----

void Loading::updateLoadInfos(bool databaseLoadDone) {
    for (int i = 0; i < 11; ++i) loadInfos[size_t(i)].estimatedMillis = kEstimates[i];
    // The account is known only after the second database load. For an account id of 9 or less the
    // server stage gets 2500 or 3000 ms in place of 1000, so the bar moves more slowly through it.
    if (databaseLoadDone && Main::account && Main::account->accountId <= 9) {
        const FeatureOnOff* f = features();
        loadInfos[size_t(LP::ConnectedToServer)].estimatedMillis = f && f->tryGoogleLoginOnce ? 3000 : 2500;
    }
    int sum = 0;
    // Stages 1 to 3 have fixed weights adding up to 0.1; stages 4 to 10 share the other 0.9 by
    // their estimates. With the plain table the sum is 2210, so stage 4 weighs 1000 / 2210 * 0.9,
    // about 0.41; raised to 2500 it weighs about 0.61.
    for (int i = 4; i <= 10; ++i) sum += loadInfos[size_t(i)].estimatedMillis;
    loadInfos[0].weight = 0;
    loadInfos[1].weight = 0.08f;
    loadInfos[2].weight = 0.01f;
    loadInfos[3].weight = 0.01f;
    for (int i = 4; i <= 10; ++i)
        loadInfos[size_t(i)].weight = float(loadInfos[size_t(i)].estimatedMillis) / float(sum) * 0.9f;
}

int Loading::getEstimateLoadTime(int stage) const {
    // Out-of-range stages count as 0, which lets barValue() ask for the stage after the current
    // one without a check.
    return stage >= 0 && stage < 11 ? loadInfos[size_t(stage)].estimatedMillis : 0;
}

float Loading::getProgressIncrement(int stage) const {
    return stage >= 0 && stage < 11 ? loadInfos[size_t(stage)].weight : 0;
}

// Takes the stage that has just finished, not the one beginning. Its time runs from the previous
// call, so the calls have to come in stage order and right at each stage's end: 0.45 s after the
// last call gives 450 ms. A stage that is never reported adds no weight to the bar.
void Loading::loadDone(LP p) {
    float t = now();
    if (int(p) >= 0 && int(p) < 11) loadInfos[size_t(p)].actualMillis = int((t - timeEnterState) * 1000);
    currentProgress = p;
    timeEnterState = t;
    sliderValue += getProgressIncrement(int(p));
}

float Loading::barValue() const {
    if (currentProgress == LP::SceneActivatedMainMenu) return 1;
    // The stage in progress is the one after the last reported. Its share grows with time and
    // stops at its full weight, so a slow stage holds the bar instead of overrunning: 150 ms into
    // a 300 ms stage of weight 0.08 adds 0.04. An estimate of 0 counts as complete and avoids a
    // division by zero.
    int n = int(currentProgress) + 1;
    int estimate = getEstimateLoadTime(n);
    float f = estimate == 0 ? 1.0f : std::min(1.0f, (now() - timeEnterState) / (float(estimate) / 1000.0f));
    return sliderValue + getProgressIncrement(n) * f;
}

void Loading::update() {
    engine::Slider* bar = slider.get();
    if (!bar) return;
    float v = barValue();
    bar->setValue(v);
    // flyHunter makes this a one-time trigger, although the bar stays above 0.75 for many frames.
    if (!flyHunter && v > 0.75f) {
        if (Image_runnning_hunter) Image_runnning_hunter->setTrigger("fly");
        flyHunter = true;
    }
}

// ---- the start-up ----

engine::Routine Loading::initLoad() {
    // A reload that is still running finishes first.
    {
        std::function<bool()> noReload = [] { return !ApplicationReload::instance; };
        co_await engine::waitUntil(noReload);
    }
    // The loading screen.
    gameObject()->setTag("Untagged");
    if (slider) slider->gameObject()->setActive(true);
    if (backGroundImage) backGroundImage->setActive(true);

    // The local database: opened and read (its first load).
    engine::GameObject* db = engine::GameObject::create("db");
    engine::dontDestroyOnLoad(db);
    Database* database = db->addComponent<Database>();
    // load1 has to finish before load2 is started further down. A failure to open is only logged,
    // so the start-up goes on without a stored account.
    engine::Routine load1 = database->load1();
    co_await load1;
    if (Database::instance && Database::instance->openFailed())
        engine::Log::error("Loading: the local database could not be opened (", Database::instance->openFailureReason(),
                           "); the game goes on with an anonymous account that is not stored");

    // The translations, then the database's second load (device settings, accounts, item stats).
    loadDone(LP::LoadDatabase1);
    loadTranslations();
    loadDone(LP::LoadTranslations);
    if (Database::instance) {
        engine::Routine load2 = Database::instance->load2();
        co_await load2;
    }

    // The database is read: the stage estimates now know the account, and the bar starts from
    // the three stages done.
    loadDone(LP::LoadDatabase2);
    updateLoadInfos(true);
    // Assigned instead of added to: the three loadDone calls have already counted these stages,
    // and this sets the bar to exactly 0.1 for the new table.
    sliderValue = getProgressIncrement(1) + getProgressIncrement(3) + getProgressIncrement(2);

    // Release what nothing uses any more, then wake the game's main object.
    {
        engine::Routine release = releaseUnusedResources();
        co_await release;
    }
    if (main) main->setActive(true);
    // Gives the freshly activated main object a frame before Main::instance is used below.
    co_await engine::nextFrame();

    // The database and the listener find their lasting places under the main object.
    if (Main::instance && db && !db->destroyPending()) db->transform()->setParent(Main::instance->transform());
    engine::Transform* first = transform()->childCount() > 0 ? transform()->getChild(0) : nullptr;
    // The loader's first child becomes the listener only when none is set. The static reference
    // survives a reload, and awake() has then already removed this loader's own child.
    if (!AudioLoading::myAudioListerner && first && AudioLoading::instance)
        AudioLoading::instance->initAudioListeners(first->gameObject());
    // Moved out from under the loader, which is destroyed at the hand-over and would take the
    // listener with it.
    if (engine::GameObject* listener = AudioLoading::myAudioListerner.get())
        if (main) listener->transform()->setParent(main->transform());

    // The session's statistics records.
    Analytics::Analytics_Session = std::make_shared<Analytics::SessionStatistics>();
    Analytics::Analytics_Session_RunEnd = std::make_shared<Analytics::SessionStatisticsRunEnd>();
    Analytics::Analytics_TutorialRunStatistics = std::make_shared<Analytics::TutorialRunStatistics>();
    Analytics::Analytics_SessionStatisticsProgress = std::make_shared<Analytics::SessionStatisticsProgress>();

    // The game logo fades in while the rest loads.
    startRoutine("game_logo_show", game_logo_show());

    // The game server: connect and wait for the log-in.
    if (networking()) {
        createPacketHandler();
        co_await engine::nextFrame();
        NetworkPacketHandler::startConnecting();
        // An infinite limit stays infinite when frame times are subtracted, so this wait ends only
        // with a log-in. The steps below can therefore rely on the server's answer.
        engine::Routine wait = waitConnectedToServer(std::numeric_limits<float>::infinity());
        co_await wait;
    } else {
        // without a server, the progress kept in the local database takes the place of its save data
        engine::GameObject* local = engine::GameObject::create("network");
        if (Main::instance) local->transform()->setParent(Main::instance->transform());
        local->addComponent<PacketHandler>()->localProgress = true;
        LocalSave* saver = local->addComponent<LocalSave>();
        // the countdown's stores start once the menu runs
        saver->countdownMayStore = [] { return bool(MenuController::instance); };
        saver->copyStep = [](UserData& ud) { TaskProgressSave::CopyTaskProgressIntoRecord(ud); };
        saver->pauseStep = [] { TaskProgressSave::SaveThemeMissionsBeforePause(); };
        engine::Routine progress = saver->loadLocalProgress();
        co_await progress;
    }

    // The records of the vehicles and characters from the player's data, and their templates.
    {
        // Comes after both branches, because the records are built from the levels and abilities
        // that the log-in or the local save has put into UserData.
        engine::Routine assemble = applySettingsFromDatabase();
        co_await assemble;
    }
    loadDone(LP::ConnectedToServer);

    // The consent gate, unless switched off or already passed.
    const FeatureOnOff* f = features();
    UserData* ud = userData();
    // Without a feature list the gate applies, and without a user record the player is asked
    // again: a missing value never counts as consent.
    if (!(f && f->GDPRQueryDisabled)) {
        if (ud && ud->getInt(IV::AgeGateCompleted) != 0) {
            GDPRPoliciesAccepted = true;
        } else {
            engine::QualitySettings::setAntiAliasing(2);
            // Remembered so that the last step of the start-up leaves the forced value alone
            // instead of restoring the player's setting.
            AntiAliasingForcedOnDuringTutorial = true;
            if (StandaloneCanvas_AcceptPolicies) engine::instantiate(StandaloneCanvas_AcceptPolicies);
            else engine::Log::error("Loading: the consent canvas is missing; the start-up waits for the policies");
            // Set by UserAcceptedPolicies. The coroutine stays here until then, so no social
            // log-in or outside service of the later steps starts before the policies are
            // accepted.
            std::function<bool()> accepted = [this] { return GDPRPoliciesAccepted; };
            co_await engine::waitUntil(accepted);
        }
    }

    // Social log-in, for players with a run behind them.
    if (networking() && ud && ud->getInt(IV::RunCount) >= 1 && SocialMediaManager::instance) {
        SocialMediaManager* sm = SocialMediaManager::instance.get();
        if (sm->gplay) sm->gplay->gameObject()->setActive(true);
        // Depends on the value UserAcceptedPolicies derives from the age, which is why the gate
        // comes first.
        if (ud->getInt(IV::FacebookLoginAllowed) == 1 && sm->facebook) sm->facebook->gameObject()->setActive(true);
        if (!ud->getIntFlag(UserData::IntValueFlag::GoogleLoginTried)) {
            // Marked before the attempt, so a log-in that fails or is cut short by a reload is not
            // repeated at the next start. It is also marked when the feature is off.
            ud->setIntFlag(UserData::IntValueFlag::GoogleLoginTried, true);
            if (f && f->tryGoogleLoginOnce) {
                co_await engine::nextFrame();
                engine::Routine link = tryLinkGooglePlay();
                co_await link;
            }
        }
    }

    // Log-ins are done; a social log-in that switched the account hands over to the reload.
    loadDone(LP::GooglePlayLinked);
    if (TaskHandler::instance) TaskHandler::instance->ActivateGooglePlayGamesSocialPlatform();
    if (ApplicationReload::instance) {
        // a social log-in switched the account: the reload takes over from here
        co_await engine::nextFrame();
        // Cleared by hand because the hand-over at the end, which normally does it, is not
        // reached.
        instance.reset();
        co_return;
    }

    // The outside services.
    if (networking()) {
        // Needs the user id from the log-in, so it runs only with networking on and after the
        // connection stage.
        engine::Routine plugins = initializePlugins(PacketHandler::userId);
        co_await plugins;
    }

    // The scene "init", held back at 90 % until its stage is counted.
    loadDone(LP::PluginsStarted);
    loadScene = engine::SceneManager::loadSceneAsync("init");
    if (loadScene) {
        // While activation is held back the operation cannot finish, so the first wait asks for a
        // progress of 0.9; waiting for isDone() here would never end.
        loadScene->allowSceneActivation = false;
        // The wait conditions hold their own share of the operation, so they do not depend on the
        // member, which is reset afterwards.
        std::shared_ptr<engine::AsyncOperation> op = loadScene;
        std::function<bool()> almost = [op] { return op->progress() >= 0.9f; };
        co_await engine::waitUntil(almost);
        loadDone(LP::SceneLoadDone);
        op->allowSceneActivation = true;
        std::function<bool()> loaded = [op] { return op->isDone(); };
        co_await engine::waitUntil(loaded);
    } else {
        // The stage is counted even when no load was started; otherwise the bar would lack its
        // weight and the next stage's time would include it.
        loadDone(LP::SceneLoadDone);
    }
    loadScene.reset();
    {
        // The scene change has dropped the objects of the start scene, so their assets can go now.
        engine::Routine release = releaseUnusedResources();
        co_await release;
    }

    // "init" is active: the loading logo goes.
    loadDone(LP::SceneActivated);
    if (logo) engine::destroy(logo.get());
    co_await engine::nextFrame();

    // The engagements, when analytics is on.
    if (f && f->analytics && Main::instance) {
        // Awaited, so the menu scene is not loaded until the requests have been dealt with.
        engine::Routine engagements = Main::instance->SendAndWaitDDNARequests(true);
        co_await engagements;
    }

    // The menu scene.
    engine::SceneManager::loadScene("MainMenu");
    loadDone(LP::SceneLoadDoneMainMenu);
    co_await engine::nextFrame();

    // The menu camera, once the menu scene is there.
    Main::playerCamera = engine::GameObject::find("Main Camera_player");
    co_await engine::nextFrame();

    // The menu is active: release what the start-up used, and let the bar show full for 2 s.
    loadDone(LP::SceneActivatedMainMenu);
    {
        engine::Routine release = releaseUnusedResources();
        co_await release;
    }
    co_await engine::waitSeconds(2.0f);

    // Hand over to the menu: the loader goes, the menu takes the logo, the loading canvas goes.
    engine::destroy(gameObject());
    if (MenuController::instance) {
        // Stopped first, so that the fade does not go on changing the logo's colour once the menu
        // owns it. The menu also takes the logo before the canvas below is destroyed, which
        // matters if the logo lies under it.
        stopRoutine("game_logo_show");
        if (game_logo) MenuController::instance->takeHoldOfLoadingSceneLogo(game_logo.get());
    }
    if (slider && slider->transform()->parent()) engine::destroy(slider->transform()->parent()->gameObject());

    // The start-up is over: say so and put back the player's anti-aliasing.
    instance.reset();
    engine::Log::info("Loading: the start-up has handed over to the menu at frame ", engine::Time::frameCount());
    if (printLoadTimes) printActualLoadTimes();
    // Skipped when this start-up showed the consent gate; the forced value of 2 then stays on.
    if (!AntiAliasingForcedOnDuringTutorial && ud) engine::QualitySettings::setAntiAliasing(ud->getInt(IV::AntiAliasingEnabled));
}

engine::Routine Loading::releaseUnusedResources() {
    // The unloading takes place over time, so callers await this routine to have it finished
    // before the next step adds new assets.
    std::shared_ptr<engine::AsyncOperation> unload = engine::Resources::unloadUnusedAssets();
    std::function<bool()> unloaded = [unload] { return unload->isDone(); };
    co_await engine::waitUntil(unloaded);
}

void Loading::loadTranslations() {
    auto table = engine::Resources::load<engine::TextAsset>("XFiles/translations");
    if (!table) {
        engine::Log::error("Loading: the translation table XFiles/translations is missing");
        // A missing table does not stop the start-up; it goes on without loading any texts.
        return;
    }
    // The name of the file found is passed on with the text; the plain resource name stands in
    // when none is found.
    std::string file = engine::Resources::findFile("XFiles/translations", {".txt", ".tsv"});
    Loc::loadTable(table->text, file.empty() ? "XFiles/translations" : file);
}

engine::Routine Loading::applySettingsFromDatabase() {
    setVehicleDatas();
    setCharacterDatas();
    // Runs after both record builders because its achievement checks ask Main which vehicles are
    // unlocked.
    checkUserDataVersion();
    auto loads = std::make_shared<std::vector<std::shared_ptr<ResLoad::PrefabLoadInfo>>>();
    loads->reserve(3);
    // Requests one template for each vehicle record just built. Without ResLoad the list stays
    // empty and the wait below ends at once.
    if (ResLoad::instance && Main::instance)
        for (const auto& v : Main::instance->currentVehicles)
            if (v) loads->push_back(ResLoad::instance->prefabs->startLoadingPrefab(v->globalType));
    std::function<bool()> done = [loads] {
        return !ResLoad::instance || ResLoad::instance->prefabs->allPrefabLoadsDone(loads.get());
    };
    co_await engine::waitUntil(done);
}

engine::GameObject* Loading::createPacketHandler() {
    engine::GameObject* net = engine::GameObject::create("network");
    if (Main::instance) net->transform()->setParent(Main::instance->transform());
    NetworkClient* client = net->addComponent<NetworkClient>();
    // The normal and the "6" fields get the same host and port, so both start from the one
    // deployment setting.
    client->hostDNS = client->hostDNSUnresolved = Network::Deployment::serverHostName;
    client->hostGamePort = client->hostGamePort6 = std::uint16_t(Network::Deployment::gamePort);
    client->_hostGamePort = client->_hostGamePort6 = client->hostGamePort;
    client->extraTrustFile = Network::Deployment::extraTrustFile;
    // The links are static and outlive this object. Their functions therefore look up
    // Main::instance when called and capture no pointer, so after a reload they reach the new
    // Main, and they do nothing or return null while there is none.
    PacketHandler::FrameLinks& links = PacketHandler::frame;
    links.record = [] { return userData(); };
    // Returns the shared pointer by reference, so the packet handler can replace the account
    // itself and not just change its contents.
    links.account = []() -> std::shared_ptr<Jobs::AccountData>& { return Main::account; };
    links.highscoresArrived = [](Network::HighscoreList&& list) {
        if (Main::instance && Main::instance->highscores)
            Main::instance->highscores->listArrived(std::move(list), Main::instance->getFriendIcon());
    };
    links.saveDataLoaded = [] {
        // The session takes the loaded data in first; the social log-ins are told afterwards.
        if (Main::instance && Main::instance->session) Main::instance->session->saveDataLoaded();
        SocialMediaManager::saveDataArrived();
    };
    links.disconnectedFromServer = [] {
        if (Main::instance) Main::instance->disconnectedFromServer = true;
    };
    links.updateRequired = [] {
        if (Main::instance) Main::instance->showUpdateRequiredPopup();
    };
    links.nickAnswered = [](enums::LoginClient result) {
        if (MenuCanvas_login* panel = MenuCanvas_login::current()) panel->loginDone(result);
    };
    links.copyStep = [](UserData& ud) { TaskProgressSave::CopyTaskProgressIntoRecord(ud); };
    links.pauseStep = [] { TaskProgressSave::SaveThemeMissionsBeforePause(); };
    // Added after the links are filled, so the handler never runs with empty ones.
    client->packetHandler = net->addComponent<PacketHandler>();
    return net;
}

// Returns on log-in or when the time is up and does not say which, so a caller with a finite limit
// has to ask isLoggedIn() itself. A limit of 0 or less returns at once, without waiting a frame.
engine::Routine Loading::waitConnectedToServer(float maxTimeSeconds) {
    float elapsed = 0;
    int status = 0;
    while (maxTimeSeconds > 0) {
        float dt = engine::Time::unscaledDeltaTime();
        maxTimeSeconds -= dt;
        elapsed += dt;
        // status lets each message appear once: 0 is quiet, 1 follows after 10 s, 2 after 15 s. If
        // one long frame jumps straight to 16 s, both blocks run in the same pass and the later
        // text stays.
        if (elapsed >= 10 && status == 0) {
            status = 1;
            if (Main::instance) Main::instance->disconnectedFromServer = true;
            if (checkInternetConnectionText) checkInternetConnectionText->setText("Connecting to server.");
        }
        if (elapsed >= 15 && status <= 1) {
            status = 2;
            if (checkInternetConnectionText)
                checkInternetConnectionText->setText("Connecting to server\nCheck your internet connection or try again later!");
        }
        co_await engine::nextFrame();
        if (NetworkPacketHandler::isLoggedIn()) co_return;
    }
}

engine::Routine Loading::tryLinkGooglePlay() {
    SocialMediaGooglePlay* gplay =
        SocialMediaManager::instance && SocialMediaManager::instance->gplay ? SocialMediaManager::instance->gplay.get() : nullptr;
    if (gplay) gplay->authenticate();
    // The flag polled below belongs to the log-in just started, so it gets a frame before the
    // first look.
    co_await engine::nextFrame();
    // The whole chain is tested anew each frame, because the manager or its Google Play part may
    // disappear during the wait.
    while (SocialMediaManager::instance && SocialMediaManager::instance->gplay &&
           SocialMediaManager::instance->gplay->authenticationCoroutineRunning) {
        // A log-in that switches the account creates the reload. Returning here lets initLoad
        // reach its own check for it instead of waiting for the log-in to end.
        if (ApplicationReload::instance) {
            co_await engine::nextFrame();
            co_return;
        }
        co_await engine::nextFrame();
    }
}

void Loading::doApplicationReload() {
    // A request made while a reload is running is ignored, so there are never two working through
    // their steps at once.
    if (ApplicationReload::instance) return;
    engine::GameObject::create("application reload")->addComponent<ApplicationReload>();
}

// Starts the advertising and install services, then push messages, then analytics. The push token
// gets at most about 1 s; after that analytics starts with or without it, so a device without push
// support delays the start-up only briefly.
engine::Routine Loading::initializePlugins(int64_t userId) {
    if (Main::instance && Main::instance->ADHandler) Main::instance->ADHandler->InitIronSource(userId);
    if (Main::instance && Main::instance->AppsFlyerInit) Main::instance->AppsFlyerInit->Init();
    co_await engine::nextFrame();
    InitializeFirebaseCloudMessaging(true);
    float remaining = 1;
    while (!FireBaseMessagingRegistrationIdReceveid && remaining > 0) {
        remaining -= engine::Time::unscaledDeltaTime();
        co_await engine::nextFrame();
    }
    // `remaining` is the time left, not the time waited: a token after 0.3 s logs about 0.7, and a
    // value of 0 or less means that the time ran out.
    engine::Log::debug("Waited for android registration: WaitForFirebaseCloudMessagingTokenTime: ", remaining,
                       " FireBaseMessagingRegistrationIdReceveid: ", FireBaseMessagingRegistrationIdReceveid ? "True" : "False");
    Analytics::init(userId);
    co_await engine::nextFrame();
}

engine::Routine Loading::game_logo_show() {
    engine::Image* image = game_logo ? game_logo->getComponent<engine::Image>() : nullptr;
    if (!image) co_return;
    engine::Ref<engine::Image> img(image);
    // Copies the image's own colour, so only the alpha changes during the fade.
    engine::Color target = image->color();
    target.a = 1;
    // Each step covers a fraction of the remaining distance and never quite reaches 1, hence the
    // stop at 0.99. At 60 frames per second the fraction is about 0.083, so a fade from 0 takes
    // some 53 frames. The reference is tested each frame because the logo can be destroyed
    // meanwhile.
    while (img && img->color().a < 0.99f) {
        img->setColor(engine::Color::Lerp(img->color(), target, engine::Time::deltaTime() * 5));
        co_await engine::nextFrame();
    }
}

void Loading::UserAcceptedPolicies(int userAge) {
    // Releases the wait in initLoad, which resumes only after this method has returned and so
    // finds the values below already stored.
    GDPRPoliciesAccepted = true;
    if (UserData* ud = userData()) {
        // the age the gate finished with, also when the slider was never moved
        ud->setInt(IV::UserAge, userAge);
        // Makes the next start-up skip the gate.
        ud->setInt(IV::AgeGateCompleted, 1);
        // 12 gives 0 and 13 gives 1; initLoad reads this when it decides whether to activate the
        // Facebook object.
        ud->setInt(IV::FacebookLoginAllowed, userAge > 12 ? 1 : 0);
    }
    // Ends an existing Facebook session whatever the age.
    if (SocialMediaManager::instance && SocialMediaManager::instance->facebook &&
        SocialMediaManager::instance->facebook->loggedIn())
        SocialMediaManager::instance->facebook->logOut();
}

void Loading::InitializeFirebaseCloudMessaging(bool) {
    // The push service can call back after the loader has been destroyed. The handlers hold a
    // reference that then yields null, where a captured `this` would dangle.
    engine::Ref<Loading> self(this);
    engine::PushHandlers handlers;
    handlers.tokenReceived = [self](const std::string& token) {
        if (Loading* l = self.get()) l->OnTokenReceived(token);
    };
    handlers.messageReceived = [self](const engine::PushMessage& message) {
        if (Loading* l = self.get()) l->OnMessageReceived(message.body);
    };
    engine::Sdk::push().start(std::move(handlers));
}

// The token itself is not kept; its arrival ends the wait in initializePlugins.
void Loading::OnTokenReceived(const std::string&) { FireBaseMessagingRegistrationIdReceveid = true; }

void Loading::printActualLoadTimes() const {
    for (int i = 1; i <= 10; ++i)
        engine::Log::debug("actual load time ", engine::enumName(LP(i)), " millis ", loadInfos[size_t(i)].actualMillis);
}

void Loading::setText(const std::string& s) {
    if (!text) return;
    if (auto* t = text->getComponentInChildren<engine::Text>()) t->setText(s);
}

void Loading::quit() { engine::Application::quit(); }

// ---- the records of the kinds and the save migration ----

namespace {

// The base item's stored values: created with the level index when there are none, else moved
// to it.
void setStoredLevel(const std::shared_ptr<ItemAsset>& item, Gval::GLOBALTYPE kind, int levelIndex) {
    // The values sit on the shared item asset, so an existing object may come from an earlier
    // build of the records; only its level is replaced then.
    if (!item) return;
    if (!item->databaseValues) item->databaseValues = std::make_shared<Jobs::ItemStats>(kind, levelIndex, 0);
    else item->databaseValues->levelIndex = levelIndex;
}

std::shared_ptr<ItemAsset> baseItem(const CharacterData& d) {
    // Relies on makeRecord equipping the base stats before anything else, which puts them at index
    // 0. Null when nothing is equipped.
    return d.inventory && !d.inventory->equippedItems.empty() ? d.inventory->equippedItems[0] : nullptr;
}

// A record of an authored kind with its base stats equipped and written into the definition.
std::shared_ptr<CharacterData> makeRecord(const std::shared_ptr<CharacterInfoAsset>& a, bool withExtraStats) {
    auto d = std::make_shared<CharacterData>(a->myType);
    d->inventory->equip(a->myBaseStats);
    if (withExtraStats && !a->myExtraStats.empty()) d->inventory->equip(a->myExtraStats[0]);
    // Health and Damage are read before any stored level is applied, so the definition holds the
    // values of a newly made record.
    a->characterLevelValues.Health = d->getBaseStatFlatValue(Gval::STATTYPE::Health);
    a->characterLevelValues.Damage = d->getBaseStatFlatValue(Gval::STATTYPE::Damage);
    d->characterInfoAsset = a;
    if (auto item = baseItem(*d)) item->globalType = d->globalType;
    return d;
}

}  // namespace

// Builds a record for each authored vehicle, lays the player's stored levels and abilities over
// them and picks the selected one. currentVehicles and dictVehicles share the same records, so a
// change through one shows in the other. Main's userData has to be set before the call.
void Loading::setVehicleDatas() {
    Main* m = Main::instance.get();
    if (!m) return;
    auto assets = engine::Resources::loadAll<CharacterInfoAsset>("XFiles/Vehicles");
    m->currentVehicles.clear();
    m->dictVehicles.clear();
    for (const auto& a : assets) {
        if (!a || !a->myBaseStats) continue;
        auto d = makeRecord(a, true);
        m->currentVehicles.push_back(d);
        m->dictVehicles[a->myType] = d;
    }
    UserData& ud = *m->userData;
    for (const auto& s : ud._vehicles) {
        auto it = m->dictVehicles.find(s->globalType);
        // A stored kind without an authored vehicle is passed over, and its entry stays in the
        // player's data.
        if (it == m->dictVehicles.end()) continue;
        CharacterData& d = *it->second;
        auto item = baseItem(d);
        // Has to come before getLevelIndex() is asked below, which would otherwise not reflect the
        // stored level.
        setStoredLevel(item, s->globalType, s->value);
        d.serverData = s;
        for (const auto& entry : s->listAbilities)
            if (ResLoad::instance)
                if (auto extra = ResLoad::instance->findItem(entry.globalType)) d.inventory->equip(extra);
        // A stored index of 3 is kept. An index of 6 or more goes to the other branch, which sets
        // 5 in the record, the item and the player's data alike, so the next start finds a valid
        // value. A record without a base item goes there too.
        if (item && item->getLevelIndex() < 6) {
            d.setCharacterLevel(item->getLevelIndex());
        } else {
            // vehicles above the highest level of this version go back to level 5
            d.setCharacterLevel(5);
            if (item) item->databaseValues = std::make_shared<Jobs::ItemStats>(s->globalType, 5, 0);
            ud.setVehicleLevel(s, 5, 20);
        }
    }
    int k = ud.getInt(IV::selectedVehicle);
    auto sel = m->dictVehicles.find(Gval::GLOBALTYPE(k));
    // 0, a negative number or a kind without a record counts as no selection and falls back to
    // Vehicle_FanBox.
    if (k >= 1 && sel != m->dictVehicles.end()) m->selectedVehicle = sel->second;
    else {
        auto fanBox = m->dictVehicles.find(Gval::GLOBALTYPE::Vehicle_FanBox);
        m->selectedVehicle = fanBox != m->dictVehicles.end() ? fanBox->second : nullptr;
    }
    if (m->selectedVehicle) {
        CharacterData& d = *m->selectedVehicle;
        auto item = baseItem(d);
        // No values here means that the player's data has no entry for the selected vehicle. It is
        // then added at level 1, so a new player owns the vehicle that is selected. This depends
        // on the shared items having been cleared when the account changed.
        if (item && !item->databaseValues) {
            item->databaseValues = std::make_shared<Jobs::ItemStats>(d.globalType, 1, 0);
            d.setCharacterLevel(1);
            d.serverData = ud.addVehicleLevel(d.globalType, 1);
        }
    } else {
        engine::Log::error("Loading: no vehicle record to select (XFiles/Vehicles has no Vehicle_FanBox)");
    }
}

// The same scheme as for the vehicles, but starting levels come from the database's item stats and
// the records are split into playable characters and enemies.
void Loading::setCharacterDatas() {
    Main* m = Main::instance.get();
    if (!m) return;
    auto assets = engine::Resources::loadAll<CharacterInfoAsset>("XFiles/Characters");
    m->currentCharacters.clear();
    m->dictCharacters.clear();
    m->currentEnemies.clear();
    for (const auto& a : assets) {
        if (!a || !a->myBaseStats) continue;
        auto d = makeRecord(a, false);
        if (auto item = baseItem(*d)) {
            item->databaseValues = DB::getItemStats(d->globalType);
            // For playable characters with an entry in _characters this is only provisional; the
            // loop below sets their level again.
            d->setCharacterLevel(item->getLevelIndex() + 1);
        }
        if (a->Playable_Character) {
            m->currentCharacters.push_back(d);
            m->dictCharacters[a->myType] = d;
        } else {
            // Enemies are not entered in dictCharacters, so the player's stored entries and the
            // selection cannot refer to them.
            m->currentEnemies.push_back(d);
        }
    }
    UserData& ud = *m->userData;
    for (const auto& s : ud._characters) {
        auto it = m->dictCharacters.find(s->globalType);
        if (it == m->dictCharacters.end()) continue;
        CharacterData& d = *it->second;
        auto item = baseItem(d);
        setStoredLevel(item, s->globalType, s->value);
        d.serverData = s;
        for (const auto& entry : s->listAbilities)
            if (ResLoad::instance)
                if (auto ability = ResLoad::instance->findAbility(entry.globalType)) d.inventory->equip(ability);
        if (item) d.setCharacterLevel(item->getLevelIndex());
    }
    int k = ud.getInt(IV::SelectedCharacter);
    auto sel = m->dictCharacters.find(Gval::GLOBALTYPE(k));
    if (k >= 1 && sel != m->dictCharacters.end()) m->selectedCharacter = sel->second;
    else m->selectedCharacter = m->currentCharacters.empty() ? nullptr : m->currentCharacters[0];
    if (m->selectedCharacter) {
        CharacterData& d = *m->selectedCharacter;
        auto item = baseItem(d);
        if (item && !item->databaseValues) {
            item->databaseValues = std::make_shared<Jobs::ItemStats>(d.globalType, 1, 0);
            // Adds the missing entry to the player's data too, so that the next start-up finds the
            // selected character there.
            d.serverData = ud.addCharacterLevel(d.globalType, 1);
        }
    }
}

// Brings older player data up to this client's version. The steps build on one another and are
// chosen by the old version: data at 1 passes both blocks below, data at 4 only the second.
void Loading::checkUserDataVersion() {
    Main* m = Main::instance.get();
    if (!m) return;
    UserData& ud = *m->userData;
    int v = ud.getInt(IV::UserDataVersion);
    if (v <= 0) {
        ud.setInt(IV::PlayerLevel, 1);
        ud.setInt(IV::UserDataVersion, 1);
        ud.setLong(UserData::LongValues::TreasureTimestamp, -1);
        // New data goes on as version 1 and so also passes the later steps, unless 1 is already
        // the client's version.
        v = 1;
    }
    if (v == UserData::ClientUserDataVersion) return;
    if (v <= 2) {
        const std::pair<Gval::THEME, IV> totems[] = {
            {Gval::THEME::WOODS, IV::PowerTotem_WOODS}, {Gval::THEME::CITY, IV::PowerTotem_CITY},
            {Gval::THEME::PARK, IV::PowerTotem_PARK}, {Gval::THEME::FILMSET, IV::PowerTotem_FILMSET},
            {Gval::THEME::WASTELAND, IV::PowerTotem_WASTELAND}};
        for (const auto& [theme, slot] : totems) {
            int progress = m->GetThemeProgressDataValue(theme);
            // Raises a totem to its theme's progress and never lowers it: totem 2 with progress 5
            // becomes 5, while totem 5 with progress 3 stays.
            if (m->GetThemeTotemProgress(theme) < progress) ud.setInt(slot, progress);
        }
    }
    if (v <= 5) {
        auto& checks = m->LegacyDataAchievementChecks;
        // This runs before the consent gate in initLoad, so for a player who still has to pass it
        // the value is replaced by the one derived from the age.
        ud.setInt(IV::FacebookLoginAllowed, 1);
        if (GUIPanelActions::instance && GUIPanelActions::ReturnLeague(ud.getInt(IV::RecordScore)) == 3)
            checks.push_back(Loc::ID::achi_achievegoldenleague);
        checks.push_back(Loc::ID::achi_defeataboss);
        // an older save may have driven further than the million-metre mark: keep the larger value
        ud.setInt(IV::TravelDistance, std::max(ud.getInt(IV::TravelDistance), 100000));
        checks.push_back(Loc::ID::achi_runmillionmeters);
        // Counted after the totem step above, so totems raised there are included. More than 4
        // means all five themes listed there.
        int totems = m->TotemsUnlockedCount();
        if (totems > 0) checks.push_back(Loc::ID::achi_buildonetotem);
        if (totems > 4) checks.push_back(Loc::ID::achi_buildalltotems);
        checks.push_back(Loc::ID::achi_unlockcommonvehicle);
        if (m->IsAtleastOneVehicleBasedOnCategoryUnlocked(Gval::MYSTERYBOXTYPES::Mystery_Box_RARE))
            checks.push_back(Loc::ID::achi_unlockrarevehicle);
        if (m->IsAtleastOneVehicleBasedOnCategoryUnlocked(Gval::MYSTERYBOXTYPES::Mystery_Box_EPIC))
            checks.push_back(Loc::ID::achi_unlockepicvehicle);
        if (m->IsAtleastOneVehicleBasedOnCategoryUnlocked(Gval::MYSTERYBOXTYPES::Mystery_Box_LEGENDARY))
            checks.push_back(Loc::ID::achi_unlocklegendaryvehicle);
    }
    // Written after the steps, so the next start-up returns early and does not queue the
    // achievement checks again.
    ud.setInt(IV::UserDataVersion, UserData::ClientUserDataVersion);
}

// The strings are the names under which authored data finds the fields and methods, so they have
// to stay as they are, spelling included, even if a member is renamed.
ENGINE_REGISTER(Loading) {
    t.base<engine::Behaviour>();
    t.field("slider", &Loading::slider);
    t.field("text", &Loading::text);
    t.field("backGroundImage", &Loading::backGroundImage);
    t.field("logo", &Loading::logo);
    t.field("game_logo", &Loading::game_logo);
    t.field("main", &Loading::main);
    t.field("checkInternetConnectionText", &Loading::checkInternetConnectionText);
    t.field("printLoadTimes", &Loading::printLoadTimes);
    t.field("Image_runnning_hunter", &Loading::Image_runnning_hunter);
    t.field("StandaloneCanvas_AcceptPolicies", &Loading::StandaloneCanvas_AcceptPolicies);
    t.method("quit", &Loading::quit);
    t.method("UserAcceptedPolicies", &Loading::UserAcceptedPolicies);
}
