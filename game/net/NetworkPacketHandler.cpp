#include "game/net/NetworkPacketHandler.h"

#include <cctype>
#include <chrono>

#include "engine/app/WallClock.h"
#include "engine/core/Log.h"

#include "game/net/NetworkClient.h"
#include "game/net/PacketHandler.h"

bool NetworkPacketHandler::isLoggedIn() {
    return PacketHandler::userId != 0 && PacketHandler::saveDataReceived && NetworkClient::instance &&
           PacketHandler::connected && PacketHandler::clientConfigReceived;
}

int NetworkPacketHandler::GetServerTimeInIntFormatMinusEpoch() {
    using namespace std::chrono;
    return int(duration_cast<seconds>(engine::WallClock::now().time_since_epoch()).count());
}

// The requests need the game-server connection, which this build does not have yet: nothing
// is sent and the callers see a failed send.
bool NetworkPacketHandler::sendAddHighscore(int) { return false; }

bool NetworkPacketHandler::sendGetHighscores(bool, bool) { return false; }

bool NetworkPacketHandler::sendPing(int64_t, std::function<void(int64_t)>, bool) { return false; }

void NetworkPacketHandler::disconnect() { PacketHandler::connected = false; }

void NetworkPacketHandler::startConnecting() {
    engine::Log::warning("NetworkPacketHandler: this build has no game-server client; the log-in never arrives");
}

bool NetworkPacketHandler::IsEuropeanUnionCountry(const std::string& code) {
    static const char* const members[] = {"AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "DE", "GR", "HU", "IE",
                                          "IT", "LV", "LT", "LU", "MT", "NL", "PL", "PT", "RO", "SK", "SI", "ES", "SE"};
    if (code.size() != 2) return false;
    std::string upper{char(std::toupper(static_cast<unsigned char>(code[0]))), char(std::toupper(static_cast<unsigned char>(code[1])))};
    for (const char* m : members)
        if (upper == m) return true;
    return false;
}
