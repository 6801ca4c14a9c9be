#pragma once
// The connection client of the game server. The connection itself comes with the online
// client; until then no client exists and the game plays offline.

#include <memory>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

class ThreadedConnection {
public:
    // True while the connection's threads are still running.
    bool alive() const { return alive_; }

protected:
    bool alive_ = false;
};

class NetworkClient : public engine::Behaviour {
public:
    // The live client, or none while networking is off.
    static inline engine::Ref<NetworkClient> instance;

    // While set the client does not reconnect.
    bool onHold = false;
    std::shared_ptr<ThreadedConnection> conThreaded;  // the connection and its receive and send threads

    void awake() override;
    void onDestroy() override;
    // The periodic check that a connection is still usable.
    void safetyCheck();
    int safetyChecks() const { return safetyChecks_; }

private:
    int safetyChecks_ = 0;
};
