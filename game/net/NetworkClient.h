#pragma once
// The connection client of the game server. The connection itself comes with the online
// client; until then no client exists and the game plays offline.

#include <atomic>
#include <cstdint>
#include <memory>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/net/ThreadedConnection.h"

class NetworkClient : public engine::Behaviour {
public:
    // The live client, or none while networking is off.
    static inline engine::Ref<NetworkClient> instance;
    // Counts the managers that have gone: a connection made under one stops by itself once it is
    // gone (its threads cannot look at the scene).
    static inline std::atomic<int> managerGeneration{0};

    // While set the client does not reconnect.
    bool onHold = false;
    std::shared_ptr<Network::ThreadedConnection> conThreaded;  // the connection and its receive and send threads

    // Queues bytes on the live connection; false without one that is ready.
    bool sendData(const std::uint8_t* data, std::int32_t offset, std::int32_t len);
    // Closes the live connection (Disconnected, then Stopped); the client does not reconnect here.
    void shutdownSocket();

    void awake() override;
    void onDestroy() override;
    // The periodic check that a connection is still usable.
    void safetyCheck();
    int safetyChecks() const { return safetyChecks_; }

private:
    int safetyChecks_ = 0;
};
