#pragma once
// The protocol side of the game-server connection: log-in state, the server clock and the
// requests the frame sends.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "game/net/Packet.h"

class NetworkPacketHandler {
public:
    // True when the user id is set, the save data has arrived, the client is connected and the
    // client configuration has arrived.
    static bool isLoggedIn();
    // The packet read from the first `length` bytes of a received frame by the reading constructor
    // of its id, or none for an id this client does not read (0, 5 to 8, 10 to 14, 16, 17, 19 to 21,
    // 23 and anything outside 1 to 31). The caller keeps it only when it is accepted for the frame's
    // length. Each call reads with a reader of its own, so receiving threads may call it at once.
    static std::shared_ptr<Network::Packet> buildPacket(const std::uint8_t* bytes, std::int32_t length, std::int16_t id);
    // The server time in whole seconds since 1970 (the wall clock, engine::WallClock, until a server clock
    // is known).
    static int GetServerTimeInIntFormatMinusEpoch();
    // Sends the highscore request; false when nothing could be sent.
    static bool sendAddHighscore(int score);
    // Asks for the highscore lists (only the friends' with friendsOnly); false when nothing could
    // be sent.
    static bool sendGetHighscores(bool friendsOnly, bool allowSomeIdResolve);
    static bool sendPing(int64_t ticks, std::function<void(int64_t)> answer, bool checkTicks);
    static void disconnect();
    // True for the ISO 3166 alpha-2 code of a European Union member state (any case).
    static bool IsEuropeanUnionCountry(const std::string& isoCountryCode);
    // Starts the look-up of the gateway; the connection then goes on by itself. This build has no
    // online client yet: it says so and nothing connects.
    static void startConnecting();
};
