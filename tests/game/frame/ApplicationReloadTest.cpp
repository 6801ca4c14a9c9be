#include <gtest/gtest.h>

#include <dirent.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "game/frame/ApplicationReload.h"
#include "game/base/AudioLoading.h"
#include "game/base/GeneralValues.h"
#include "game/frame/Loading.h"
#include "game/base/Loc.h"
#include "game/frame/Main.h"
#include "game/base/ResLoad.h"
#include "engine/net/IPAddress.h"
#include "game/net/NetworkClient.h"
#include "game/net/ThreadedConnection.h"
#include "game/net/PacketHandler.h"
#include "game/playerdata/DB.h"
#include "game/playerdata/Database.h"
#include "game/progression/ItemAsset.h"
#include "game/progression/CharacterData.h"
#include "game/services/Analytics.h"
#include "game/ui/framework/EventHandler.h"
#include "tests/support/Harness.h"
#include "tests/support/LoopbackTlsServer.h"

namespace {

std::string firstError(const testsupport::Harness& h) {
    for (const auto& line : h.logs())
        if (line.level == engine::LogLevel::Error) return line.text;
    return "";
}

testsupport::Harness::Options booted() {
    testsupport::Harness::Options o;
    o.boot = true;
    o.switches = {{"GDPRQueryDisabled", "true"}, {"DisableTutorial_GamePlay", "true"}};
    return o;
}

bool inMenu() { return engine::SceneManager::activeScene()->name() == "MainMenu"; }

int threadCount() {
    int n = 0;
    if (DIR* d = opendir("/proc/self/task")) {
        while (dirent* e = readdir(d))
            if (e->d_name[0] != '.') ++n;
        closedir(d);
    }
    return n;
}

// Every object of every scene, the kept one included, as its path and component count, sorted.
std::vector<std::string> allObjects() {
    std::vector<std::string> out;
    std::function<void(engine::Transform*, std::string)> visit = [&](engine::Transform* t, std::string path) {
        if (t->gameObject()->destroyPending()) return;
        path += "/" + t->gameObject()->name();
        out.push_back(path + " (" + std::to_string(t->gameObject()->components().size()) + ")");
        for (int i = 0; i < t->childCount(); ++i) visit(t->getChild(i), path);
    };
    for (engine::Scene* scene : engine::SceneManager::allScenes())
        for (engine::GameObject* go : scene->rootObjects()) visit(go->transform(), scene->name());
    std::sort(out.begin(), out.end());
    return out;
}

std::string stepName(ApplicationReload::ReloadMethod m) {
    using R = ApplicationReload;
    if (m == &R::reload_waitLoadingClosed) return "waitLoadingClosed";
    if (m == &R::reload_closeNetwork) return "closeNetwork";
    if (m == &R::reload_disableGameobjects) return "disableGameobjects";
    if (m == &R::reload_closeUI) return "closeUI";
    if (m == &R::reload_destroyGameobjects) return "destroyGameobjects";
    if (m == &R::reload_loadScene) return "loadScene";
    if (m == &R::reload_finish) return "finish";
    return "?";
}

// Steps frames until the reload has ended; the step current at each frame, in order, with the
// number of frames it took.
std::vector<std::pair<std::string, int>> runReload(testsupport::Harness& h) {
    std::vector<std::pair<std::string, int>> steps;
    h.stepUntilRealTime([&] {
        ApplicationReload* r = ApplicationReload::instance.get();
        if (!r) return true;
        if (!r->listMethods.empty()) {
            std::string name = stepName(r->listMethods.front());
            if (steps.empty() || steps.back().first != name) steps.emplace_back(name, 0);
            ++steps.back().second;
        }
        return false;
    });
    return steps;
}

// ---- the whole reload ----

TEST(ApplicationReloadTest, ReloadsInPlaceToAFreshMainWithNothingLeft) {
    testsupport::Harness h(booted());
    ASSERT_TRUE(h.stepUntilRealTime([] { return !Loading::instance; }));
    ASSERT_TRUE(inMenu());
    h.step(5);
    const int threadsBefore = threadCount();
    const std::vector<std::string> objectsBefore = allObjects();
    const size_t liveBefore = engine::Object::liveCount();
    const int oldMain = Main::instance->instanceId();
    const int oldDatabase = Database::instance->instanceId();
    engine::GameObject* listener = AudioLoading::myAudioListerner.get();
    ASSERT_TRUE(listener);
    const int listenerId = listener->instanceId();

    Loading::doApplicationReload();
    Loading::doApplicationReload();  // a second request while one runs makes none
    ASSERT_TRUE(ApplicationReload::instance);
    int reloadObjects = 0;
    for (engine::GameObject* go : engine::SceneManager::keptScene()->rootObjects())
        if (go->name() == "application reload" && !go->destroyPending()) ++reloadObjects;
    EXPECT_EQ(reloadObjects, 1);
    // a second reload component removes itself
    engine::GameObject* second = engine::GameObject::create("second reload");
    second->addComponent<ApplicationReload>();
    EXPECT_TRUE(second->destroyPending());

    // networking is off: six steps; with no start-up running the first completes on the first frame
    h.step();
    ASSERT_EQ(ApplicationReload::instance->listMethods.size(), 5u);
    auto steps = runReload(h);
    ASSERT_EQ(steps.size(), 5u);
    EXPECT_EQ(steps[0].first, "disableGameobjects");
    EXPECT_GE(steps[0].second, 2);  // deactivates first, then waits for the database
    EXPECT_EQ(steps[4].first, "finish");
    EXPECT_EQ(steps[4].second, 4);  // the reload object goes on its fourth call

    // the start scene runs the start-up again, on fresh objects
    ASSERT_TRUE(h.stepUntilRealTime([] { return !Loading::instance && inMenu(); }));
    ASSERT_TRUE(Main::instance);
    EXPECT_NE(Main::instance->instanceId(), oldMain);
    ASSERT_TRUE(Database::instance);
    EXPECT_NE(Database::instance->instanceId(), oldDatabase);
    EXPECT_TRUE(Loc::instance);
    // the listener survived and the new loader's own one is gone
    ASSERT_TRUE(AudioLoading::myAudioListerner);
    EXPECT_EQ(AudioLoading::myAudioListerner->instanceId(), listenerId);
    EXPECT_EQ(engine::GameObject::find("Temp camera"), nullptr);
    EXPECT_EQ(engine::GameObject::find("application reload"), nullptr);
    EXPECT_EQ(h.countLogs(engine::LogLevel::Info, "the start-up has handed over to the menu"), 2);
    EXPECT_EQ(h.countLogs(engine::LogLevel::Error), 0) << firstError(h);

    // nothing piled up or went missing: the same objects and threads as after the first start
    h.step(5);
    EXPECT_EQ(allObjects(), objectsBefore);
    EXPECT_EQ(engine::Object::liveCount(), liveBefore);
    EXPECT_EQ(threadCount(), threadsBefore);
}

TEST(ApplicationReloadTest, ARequestDuringTheStartUpWaitsForItToStop) {
    testsupport::Harness h(booted());
    ASSERT_TRUE(h.stepUntilRealTime(
        [] { return Loading::instance && Loading::instance->currentProgress >= Loading::LoadProgress::LoadDatabase1; }));
    Loading::doApplicationReload();
    Loading::LoadProgress last = Loading::LoadProgress::Start;
    std::vector<std::pair<std::string, int>> steps;
    // the reload waits while the start-up runs on to its game-services stage and stops there
    ASSERT_TRUE(h.stepUntilRealTime([&] {
        if (!Loading::instance) return true;
        last = Loading::instance->currentProgress;
        const size_t queued = ApplicationReload::instance->listMethods.size();
        if (queued != 0) {
            EXPECT_EQ(queued, 6u);  // empty only before its first frame
        }
        return false;
    }));
    EXPECT_EQ(last, Loading::LoadProgress::GooglePlayLinked);
    EXPECT_EQ(engine::SceneManager::getSceneByName("init"), nullptr);
    EXPECT_EQ(h.countLogs(engine::LogLevel::Info, "the start-up has handed over to the menu"), 0);

    steps = runReload(h);
    std::vector<std::string> names;
    for (auto& s : steps) names.push_back(s.first);
    EXPECT_EQ(names, (std::vector<std::string>{"waitLoadingClosed", "disableGameobjects", "closeUI",
                                               "destroyGameobjects", "loadScene", "finish"}));
    // the second start-up waited for the reload object, then ran to the menu
    ASSERT_TRUE(h.stepUntilRealTime([] { return !Loading::instance && inMenu(); }));
    EXPECT_EQ(h.countLogs(engine::LogLevel::Info, "the start-up has handed over to the menu"), 1);
    EXPECT_EQ(h.countLogs(engine::LogLevel::Error), 0) << firstError(h);
}

TEST(ApplicationReloadTest, AStuckDatabaseIsShutDownAfterTenSeconds) {
    testsupport::Harness h(booted());
    ASSERT_TRUE(h.stepUntilRealTime([] { return !Loading::instance; }));
    const int threadsBefore = threadCount();
    // a statement that never ends by itself
    auto job = Database::instance->executeAsync(
        "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) SELECT count(*) FROM c");
    std::this_thread::sleep_for(std::chrono::seconds(1));  // the worker has taken it
    Loading::doApplicationReload();
    auto steps = runReload(h);
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps[0].first, "disableGameobjects");
    EXPECT_NEAR(steps[0].second, 601, 1);  // ten seconds of frames
    EXPECT_EQ(h.countLogs(engine::LogLevel::Error, "still has jobs after 10 s"), 1);
    EXPECT_TRUE(job->finished());
    EXPECT_FALSE(job->succeeded());
    ASSERT_TRUE(h.stepUntilRealTime([] { return !Loading::instance && inMenu(); }));
    EXPECT_EQ(threadCount(), threadsBefore);
}

// ---- switching accounts ----

// What the player of the current account sees, as lines: every item's stored values on the
// shared asset and in the database, the saved vehicles and characters, the selected vehicle, and
// the class-level state of the log-in, the command table, the analytics and the global values.
std::vector<std::string> seen() {
    std::vector<std::string> out;
    auto item = [&](const char* list, const std::shared_ptr<ItemAsset>& a) {
        if (!a) return;
        const auto stored = DB::getItemStats(a->globalType);
        out.push_back(std::string(list) + " " + std::string(engine::enumName(a->globalType)) + ": asset " +
                      (a->databaseValues ? "level " + std::to_string(a->databaseValues->levelIndex) : "none") +
                      (a->equipped ? " equipped" : "") + ", database " +
                      (stored ? "level " + std::to_string(stored->levelIndex) + " points " +
                                    std::to_string(stored->upgradePoints)
                              : "none"));
    };
    Main* m = Main::instance.get();
    for (const auto& [kind, record] : m->dictVehicles)
        if (record && !record->inventory->equippedItems.empty()) item("vehicle", record->inventory->equippedItems[0]);
    for (const auto& [kind, record] : m->dictCharacters)
        if (record && !record->inventory->equippedItems.empty()) item("character", record->inventory->equippedItems[0]);
    for (const auto& a : ResLoad::instance->itemAssets) item("item", a);
    for (const auto& s : m->userData->_vehicles)
        out.push_back("saved vehicle " + std::string(engine::enumName(s->globalType)) + " " + std::to_string(s->value));
    for (const auto& s : m->userData->_characters)
        out.push_back("saved character " + std::string(engine::enumName(s->globalType)) + " " +
                      std::to_string(s->value));
    if (m->selectedVehicle)
        out.push_back("selected vehicle " + std::string(engine::enumName(m->selectedVehicle->globalType)) + " level " +
                      std::to_string(m->selectedVehicle->getCharacterLevel()) +
                      (m->selectedVehicle->isUnlocked() ? " unlocked" : " locked"));
    out.push_back("log-in " + std::to_string(PacketHandler::userId) + " " + PacketHandler::userNick.value_or("-") + " " +
                  PacketHandler::isoCountryCode.value_or("") + (PacketHandler::DDNAResponseReceived ? " engaged" : "") +
                  (PacketHandler::saveDataReceived ? " saved" : "") + (PacketHandler::connected ? " connected" : ""));
    out.push_back(std::string("commands") + (EventHandler::eventsBlockedTime > 0 ? " events blocked" : "") +
                  (EventHandler::currentTutorialAsset ? " tutorial" : ""));
    out.push_back("session runs " + std::to_string(Analytics::Analytics_Session->runCount) + " koins " +
                  std::to_string(Analytics::Analytics_Session->coinsGained));
    out.push_back("loot chance " + std::to_string(GeneralValues::cardRandomChance));
    out.push_back("account " + std::to_string(Main::account->accountId));
    return out;
}

// Stores the account as the selected one and reloads the game onto it, as a social log-in that
// switches accounts does; true once the menu is back.
bool switchTo(testsupport::Harness& h, const std::shared_ptr<Jobs::AccountData>& account) {
    Database* db = Database::instance.get();
    bool listed = false;
    for (const auto& a : db->listAccounts) listed = listed || a->accountId == account->accountId;
    if (!listed) db->createAccount(account);
    db->settingsDevice->set(int(Database::KeyValueDevice::SelectedAccount), std::to_string(account->accountId));
    db->executeAsync(db->settingsDevice->saveChanged());
    Main::account = account;
    // the worker pauses up to half a second between passes: let it store all of it first
    if (!h.stepUntilRealTime([db] { return db->allJobsDone(); })) return false;
    Loading::doApplicationReload();
    return h.stepUntilRealTime([] { return !ApplicationReload::instance && !Loading::instance && inMenu(); });
}

TEST(ApplicationReloadTest, ASwitchedAccountSeesNothingOfThePreviousOne) {
    const std::string dataDir = testsupport::makeTempDir("reload-accounts");
    std::vector<std::string> firstAccount;
    {
        testsupport::Harness::Options o = booted();
        o.dataDir = dataDir;
        testsupport::Harness h(o);
        ASSERT_TRUE(h.stepUntilRealTime([] { return !Loading::instance && inMenu(); }));
        const std::shared_ptr<Jobs::AccountData> first = Main::account;
        ASSERT_TRUE(first);
        const std::vector<std::string> fresh = seen();

        // the first account's player wins an item, levels the vehicle and has logged in
        Main* m = Main::instance.get();
        ASSERT_FALSE(ResLoad::instance->itemAssets.empty());
        m->addNewItem(ResLoad::instance->itemAssets[0]);
        m->selectedVehicle->increaseVehicleLevelByOne(0);
        m->selectedVehicle->inventory->equippedItems[0]->databaseValues->levelIndex = 2;
        PacketHandler::userId = 4242;
        PacketHandler::userNick = "first";
        PacketHandler::isoCountryCode = "DE";
        PacketHandler::DDNAResponseReceived = true;
        EventHandler::eventsBlockedTime = 5;
        Analytics::Analytics_Session->runCount = 3;
        GeneralValues::randomLootChance();
        Main::WaitingDDNARequest = true;
        h.step(2);
        ASSERT_NE(seen(), fresh);

        // a new account starts as a fresh player does
        auto second = std::make_shared<Jobs::AccountData>();
        second->accountId = first->accountId + 1;
        second->name = "second";
        ASSERT_TRUE(switchTo(h, second));
        std::vector<std::string> expected = fresh;
        expected.back() = "account " + std::to_string(second->accountId);
        EXPECT_EQ(seen(), expected);
        EXPECT_FALSE(Main::WaitingDDNARequest);

        // and back: the first account sees what its own start sees, the item it won included
        ASSERT_TRUE(switchTo(h, first));
        firstAccount = seen();
        EXPECT_NE(firstAccount, expected);
        for (const auto& line : h.logs()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
    }
    {
        // the same account started by a new game process
        testsupport::Harness::Options o = booted();
        o.dataDir = dataDir;
        testsupport::Harness h(o);
        ASSERT_TRUE(h.stepUntilRealTime([] { return !Loading::instance && inMenu(); }));
        EXPECT_EQ(seen(), firstAccount);
    }
    std::filesystem::remove_all(dataDir);
}

// ---- the farewell to the game server, step by step ----

// A live connection of our own on loopback: its threads run until it is stopped.
struct LiveConnection {
    testsupport::LoopbackTlsServer server{{.tls = false}, [](testsupport::LoopbackTlsServer::Peer& peer) {
        char c;
        while (peer.read(&c, 1, std::chrono::milliseconds(100)) != 0) {
        }
    }};
    std::shared_ptr<Network::ThreadedConnection> con =
        Network::ThreadedConnection::start(*engine::IPAddress::parse(server.address()), server.port(), false, 0);

    ~LiveConnection() { stop(); }
    void stop() {
        con->stop();
        for (int i = 0; i < 400 && con->alive(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
};

TEST(ApplicationReloadTest, NetworkStepPingsDisconnectsAndWaitsForTheThreads) {
    testsupport::Harness h;
    h.step();
    engine::GameObject* owner = engine::GameObject::create("owner");
    engine::GameObject* net = engine::GameObject::create("network");
    net->transform()->setParent(owner->transform());
    auto* client = net->addComponent<NetworkClient>();
    net->addComponent<PacketHandler>();
    LiveConnection live;
    auto con = live.con;
    client->conThreaded = con;
    auto* reload = engine::GameObject::create("application reload")->addComponent<ApplicationReload>();
    reload->listMethods.clear();  // driven by hand below

    EXPECT_FALSE(reload->reload_closeNetwork(0));
    ASSERT_NE(reload->ticksWaitPing, 0);
    ApplicationReload::pingFinished(reload->ticksWaitPing + 1);  // someone else's answer
    EXPECT_NE(reload->ticksWaitPing, 0);
    ApplicationReload::pingFinished(reload->ticksWaitPing);
    EXPECT_EQ(reload->ticksWaitPing, 0);

    // the answer came before the next frame: the disconnect happens on call 1
    EXPECT_FALSE(reload->reload_closeNetwork(1));
    EXPECT_TRUE(client->onHold);
    EXPECT_FALSE(net->activeSelf());
    EXPECT_EQ(net->transform()->parent(), nullptr);
    EXPECT_EQ(reload->networkCon, con);
    EXPECT_FALSE(reload->reload_closeNetwork(2));  // never complete before call 3
    EXPECT_FALSE(reload->reload_closeNetwork(3));  // the threads still run
    live.stop();
    ASSERT_FALSE(con->alive());
    EXPECT_TRUE(reload->reload_closeNetwork(3));
}

TEST(ApplicationReloadTest, NetworkStepWaitsAtMostFiveSecondsForThePingAndTenForTheThreads) {
    testsupport::Harness h;  // 60 frames a second
    h.step();
    auto* reload = engine::GameObject::create("application reload")->addComponent<ApplicationReload>();
    reload->listMethods.clear();
    EXPECT_FALSE(reload->reload_closeNetwork(0));
    int calls = 0;
    while (reload->ticksWaitPing != 0 && calls < 1000) {
        EXPECT_FALSE(reload->reload_closeNetwork(1));
        ++calls;
    }
    EXPECT_NEAR(calls, 300, 1);  // 5 s of unscaled frame time

    LiveConnection live;
    reload->networkCon = live.con;
    calls = 0;
    while (!reload->reload_closeNetwork(3) && calls < 1000) ++calls;
    EXPECT_NEAR(calls, 600, 1);
    EXPECT_EQ(h.countLogs(engine::LogLevel::Error, "threads are still running after 10 s"), 1);
}

}  // namespace
