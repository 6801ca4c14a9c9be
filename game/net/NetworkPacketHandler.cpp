#include "game/net/NetworkPacketHandler.h"

#include <chrono>

#include "game/net/NetworkClient.h"
#include "game/net/PacketHandler.h"

bool NetworkPacketHandler::isLoggedIn() {
    return PacketHandler::userId != 0 && PacketHandler::saveDataReceived && NetworkClient::instance &&
           PacketHandler::connected && PacketHandler::clientConfigReceived;
}

int NetworkPacketHandler::GetServerTimeInIntFormatMinusEpoch() {
    using namespace std::chrono;
    return int(duration_cast<seconds>(system_clock::now().time_since_epoch()).count());
}

// The requests need the game-server connection, which this build does not have yet: nothing
// is sent and the callers see a failed send.
bool NetworkPacketHandler::sendAddHighscore(int) { return false; }

bool NetworkPacketHandler::sendPing(int64_t, std::function<void(int64_t)>, bool) { return false; }

void NetworkPacketHandler::disconnect() { PacketHandler::connected = false; }
