#pragma once
// Restarts the game in place: says goodbye to the game server, lets the local database finish its
// work and stops it, removes every object the game keeps across scenes and loads the start scene
// again, so that the whole start-up runs anew with fresh data objects. Used when a social log-in
// switches the player to another account.
//
// The work is a queue of steps, one call per frame; a step reports whether it is complete and is
// told how often it has been called before without completing.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}
namespace Network {
class ThreadedConnection;
}

class ApplicationReload : public engine::Behaviour {
public:
    // A step: given the call count, true when it is complete.
    using ReloadMethod = bool (ApplicationReload::*)(int count);

    // The running reload, or none.
    static inline engine::Ref<ApplicationReload> instance;

    // How long the reload waits for the database's jobs and for the connection's threads before
    // it goes on without them (unscaled seconds).
    static constexpr float maxThreadWaitSeconds = 10;
    // How long it waits for the farewell ping's answer.
    static constexpr float maxPingWaitSeconds = 5;

    std::vector<ReloadMethod> listMethods;  // the steps still to do; the first is the current one
    int countCalls = 0;
    std::vector<engine::Ref<engine::GameObject>> listDisableDestroy;
    engine::Ref<engine::GameObject> tempCamera;
    std::shared_ptr<Network::ThreadedConnection> networkCon;
    int64_t ticksWaitPing = 0;
    float timeWaitingPing = 0;
    float timeWaitingThreads = 0;  // unscaled seconds the current step has waited for other threads

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    // The farewell ping's answer.
    static void pingFinished(int64_t ticks);

    // Forgets the player that is leaving wherever the game keeps player state outside the objects
    // the reload destroys: the values stored on the shared item assets and the class-level fields
    // of the log-in, the command table, the analytics records and the global values. Run by the
    // destroy step, so the start-up of the next account finds them as a fresh process has them.
    static void resetPlayerState();

    // ---- the steps ----
    bool reload_waitLoadingClosed(int count);
    bool reload_closeNetwork(int count);
    bool reload_disableGameobjects(int count);
    bool reload_closeUI(int count);
    bool reload_destroyGameobjects(int count);
    bool reload_loadScene(int count);
    bool reload_finish(int count);

private:
    bool duplicate_ = false;
    // Adds the unscaled frame time to timeWaitingThreads; true once the bound has passed.
    bool threadWaitTimedOut();
};
