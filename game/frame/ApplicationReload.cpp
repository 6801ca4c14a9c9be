/*
 * Restarts the game inside the running process by taking down its long-lived objects and loading
 * scene 0 again. start queues the steps as method pointers and collects the objects to remove;
 * update calls the front step once per frame and drops it when it returns true. Each step receives
 * countCalls, which lets it act on its first call and wait on later ones. The order matters: the
 * network and database are wound down before objects are destroyed, and player state is reset
 * before the scene starts up again.
 */
#include "game/frame/ApplicationReload.h"

#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/loop/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/base/AudioLoading.h"
#include "game/base/FeatureOnOff.h"
#include "game/base/GeneralValues.h"
#include "game/base/Gval.h"
#include "game/frame/Loading.h"
#include "game/base/Loc.h"
#include "game/frame/Main.h"
#include "game/frame/ProjectPlugins.h"
#include "game/base/ResLoad.h"
#include "game/base/Settings.h"
#include "game/base/Tools.h"
#include "game/net/NetworkClient.h"
#include "game/net/NetworkPacketHandler.h"
#include "game/net/PacketHandler.h"
#include "game/playerdata/Database.h"
#include "game/progression/ItemAsset.h"
#include "game/progression/CharacterInfoAsset.h"
#include "game/services/Analytics.h"
#include "game/services/ADHandler.h"
#include "game/ui/framework/DummyEventSystem.h"
#include "game/ui/framework/EventHandler.h"
#include "game/ui/framework/GUIPanels.h"
#include "game/ui/framework/RotatingObjectPlatform.h"

ENGINE_REGISTER(ApplicationReload) { t.base<engine::Behaviour>(); }

namespace {

// Null objects are left out here, but a stored one can still vanish before its step runs, so the
// users of the list test each entry again.
void keep(std::vector<engine::Ref<engine::GameObject>>& list, engine::GameObject* go) {
    if (go) list.emplace_back(go);
}

void resetItems(const std::vector<std::shared_ptr<ItemAsset>>& items) {
    for (const auto& item : items)
        if (item) item->resetPlayerValues();
}

}  // namespace

void ApplicationReload::awake() {
    if (instance && instance.get() != this) {
        // The flag makes start and update do nothing for the second copy, so it neither builds a
        // queue nor runs steps beside the first.
        duplicate_ = true;
        engine::destroy(gameObject());
        setEnabled(false);
        return;
    }
    instance = this;
    listMethods.reserve(3);
    listDisableDestroy.reserve(10);
    // The object has to outlive the load of scene 0, because reload_finish still runs after it.
    engine::dontDestroyOnLoad(gameObject());
}

void ApplicationReload::start() {
    if (duplicate_) return;
    // The ad handler is reached through Main, whose object is on the list to be destroyed, so this
    // is done before any step runs.
    if (Main::instance && Main::instance->ADHandler) {
        Main::instance->ADHandler->RegisterIronSourceListeners(false);
        Main::instance->ADHandler->_ironSourceInitDone = false;
    }

    const FeatureOnOff* features = Settings::instance ? Settings::instance->features.get() : nullptr;
    listMethods.push_back(&ApplicationReload::reload_waitLoadingClosed);
    // Without Settings or its features the network step is left out, and the reload goes straight
    // from the loading screen to disabling objects.
    if (features && features->networking) listMethods.push_back(&ApplicationReload::reload_closeNetwork);
    listMethods.push_back(&ApplicationReload::reload_disableGameobjects);
    listMethods.push_back(&ApplicationReload::reload_closeUI);
    listMethods.push_back(&ApplicationReload::reload_destroyGameobjects);
    listMethods.push_back(&ApplicationReload::reload_loadScene);
    listMethods.push_back(&ApplicationReload::reload_finish);

    if (Main::instance) keep(listDisableDestroy, Main::instance->gameObject());
    if (GUIPanels::instance) keep(listDisableDestroy, GUIPanels::instance->gameObject());
    // The objects are collected now because the first step waits until Loading::instance is gone,
    // after which they could not be found this way.
    if (Loading* loading = Loading::instance.get()) {
        engine::Transform* canvas = loading->game_logo ? loading->game_logo->transform()->parent() : nullptr;
        if (canvas) keep(listDisableDestroy, canvas->gameObject());
        keep(listDisableDestroy, loading->gameObject());
    }
    if (ProjectPlugins::instance) keep(listDisableDestroy, ProjectPlugins::instance->gameObject());
    if (RotatingObjectPlatform::instance) keep(listDisableDestroy, RotatingObjectPlatform::instance->gameObject());
    if (PacketHandler::instance) keep(listDisableDestroy, PacketHandler::instance->gameObject());
    // The start-up makes a new event system each time; the old one goes with the rest.
    if (Main::DummyEventSystemInstance) keep(listDisableDestroy, Main::DummyEventSystemInstance->gameObject());
}

void ApplicationReload::update() {
    if (duplicate_ || listMethods.empty()) return;
    // The pointer is copied out first, since the step may clear the queue while it runs.
    ReloadMethod step = listMethods.front();
    if ((this->*step)(countCalls)) {
        // The last step destroys this object; the queue may be gone with it.
        if (!listMethods.empty()) listMethods.erase(listMethods.begin());
        countCalls = 0;
        // Each step that waits for threads or jobs starts with the full time allowance.
        timeWaitingThreads = 0;
    } else {
        ++countCalls;
    }
}

void ApplicationReload::onDestroy() {
    // Only the current holder clears the instance, so destroying a duplicate leaves the running
    // reload reachable.
    if (instance.get() == this) instance.reset();
}

void ApplicationReload::pingFinished(int64_t ticks) {
    ApplicationReload* reload = instance.get();
    // Only the answer to the ping being waited for counts. After a timeout ticksWaitPing is 0, so
    // a late answer no longer matches.
    if (reload && ticks == reload->ticksWaitPing) reload->ticksWaitPing = 0;
}

// Adds the current frame's time on each call, so call it at most once per frame. Unscaled time
// keeps the limit working when the game's time scale is 0.
bool ApplicationReload::threadWaitTimedOut() {
    timeWaitingThreads += engine::Time::unscaledDeltaTime();
    return timeWaitingThreads > maxThreadWaitSeconds;
}

// ---- the steps ----

bool ApplicationReload::reload_waitLoadingClosed(int) { return !Loading::instance; }

// Works in three phases: send a ping and wait for its answer, disconnect once, then wait for the
// connection's threads to end. The ticks sent double as the ping's identity and as the mark that
// it is still open.
bool ApplicationReload::reload_closeNetwork(int count) {
    if (count == 0) {
        ticksWaitPing = Tools::getTicks();
        timeWaitingPing = 0;
        NetworkPacketHandler::sendPing(ticksWaitPing, &ApplicationReload::pingFinished, true);
        return false;
    }
    if (ticksWaitPing != 0) {
        timeWaitingPing += engine::Time::unscaledDeltaTime();
        if (timeWaitingPing > maxPingWaitSeconds) ticksWaitPing = 0;
        // update adds one after a false return, so the next call gets count 2 however long the
        // ping takes, and the wait for count 3 cannot run out early.
        countCalls = 1;
        return false;
    }
    PacketHandler* handler = PacketHandler::instance.get();
    // The handler is set inactive below, so the disconnect happens once and the next call passes
    // on to the thread check.
    if (handler && handler->gameObject()->activeSelf()) {
        if (NetworkClient* client = NetworkClient::instance.get()) {
            client->onHold = true;
            // Held from before the disconnect so that the threads can still be checked afterwards.
            networkCon = client->conThreaded;
        }
        NetworkPacketHandler::disconnect();
        handler->transform()->setParent(nullptr);
        handler->gameObject()->setActive(false);
        // The next call gets 2 and only waits; the one after gets 3 and checks the threads.
        countCalls = 1;
        return false;
    }
    if (count < 3) return false;
    if (!networkCon || !networkCon->alive()) return true;
    if (threadWaitTimedOut()) {
        // The threads are not stopped from here: the connection keeps its own object alive
        // through networkCon's share until they end by themselves.
        engine::Log::error("ApplicationReload: the connection's threads are still running after ",
                           maxThreadWaitSeconds, " s; the reload goes on without them");
        return true;
    }
    return false;
}

bool ApplicationReload::reload_disableGameobjects(int count) {
    Database* database = Database::instance.get();
    if (count == 0) {
        // Detached before the list is disabled: under a parent from that list it would become
        // inactive too, and the shutdown below, which tests activeInHierarchy, would be skipped.
        if (database) database->transform()->setParent(nullptr);
        for (auto& go : listDisableDestroy)
            if (go) go->setActive(false);
        return false;
    }
    if (database && !database->allJobsDone()) {
        // Time is added only while jobs are left, so an idle database passes at once.
        if (!threadWaitTimedOut()) return false;
        engine::Log::error("ApplicationReload: the local database still has jobs after ", maxThreadWaitSeconds,
                           " s; it is shut down with them");
    }
    if (database && database->gameObject()->activeInHierarchy()) {
        database->gameObject()->setActive(false);
        engine::destroy(database->gameObject());
        database->OnApplicationQuitExternal();
    }
    return true;
}

bool ApplicationReload::reload_closeUI(int) {
    engine::GameObject* cameraObject = engine::GameObject::create("Temp camera");
    // Loading scene 0 in single mode would otherwise remove the camera before reload_finish does.
    engine::dontDestroyOnLoad(cameraObject);
    // The engine's cameras draw without high dynamic range or multi-sampling of their own.
    auto* camera = cameraObject->addComponent<engine::Camera>();
    camera->clearFlags = engine::CameraClearFlags::Depth;
    camera->backgroundColor = engine::Color(0, 0, 0, 0);
    tempCamera = cameraObject;
    if (engine::GameObject* listener = AudioLoading::myAudioListerner.get()) {
        // Taken out of its parent so that it does not go down with it when the next step destroys
        // the listed objects.
        listener->transform()->setParent(nullptr);
        engine::dontDestroyOnLoad(listener);
    }
    return true;
}

bool ApplicationReload::reload_destroyGameobjects(int) {
    for (auto& go : listDisableDestroy)
        if (go) engine::destroy(go.get());
    listDisableDestroy.clear();
    Loc::instance.reset();
    // Runs before the scene load, so the new start-up does not meet the previous player's values.
    resetPlayerState();
    return true;
}

void ApplicationReload::resetPlayerState() {
    // The item assets that carry stored values: the kinds' base and extra stats (the same folders
    // the start-up reads, so nothing new is loaded) and the resource registry's item lists.
    for (const char* folder : {"XFiles/Vehicles", "XFiles/Characters"}) {
        for (const auto& kind : engine::Resources::loadAll<CharacterInfoAsset>(folder)) {
            if (!kind) continue;
            if (kind->myBaseStats) kind->myBaseStats->resetPlayerValues();
            resetItems(kind->myExtraStats);
        }
    }
    if (ResLoad* res = ResLoad::instance.get()) {
        resetItems(res->itemAssets);
        resetItems(res->skillAssets);
        resetItems(res->abilityAssets);
        resetItems(res->bonusAssets);
        resetItems(res->TotemAssets);
        for (const auto& [kind, item] : res->dictItemAssets)
            if (item) item->resetPlayerValues();
    }
    // Static values belong to no game object, so neither the destruction nor the scene load clears
    // them.
    PacketHandler::resetStaticState();
    EventHandler::resetStaticState();
    Analytics::resetPlayerState();
    GeneralValues::resetStaticState();
    Main::WaitingDDNARequest = false;
    Gval::timeScale = 1;
}

bool ApplicationReload::reload_loadScene(int) {
    engine::SceneManager::loadScene(0, engine::LoadSceneMode::Single);
    return true;
}

bool ApplicationReload::reload_finish(int count) {
    if (count == 0) {
        if (tempCamera) engine::destroy(tempCamera.get());
        tempCamera.reset();
    }
    // Calls with count 0, 1 and 2 let the new scene run for a few frames; the fourth call ends the
    // reload.
    if (count < 3) return false;
    // Emptying the queue stops update from starting another step, and is why update tests for
    // empty before it erases.
    listMethods.clear();
    engine::destroy(gameObject());
    // Frees the place at once, so a new ApplicationReload is not taken for a duplicate in awake.
    instance.reset();
    return true;
}
