#pragma once
// The protocol side of the game-server connection: log-in state, the server clock and the
// requests the frame sends.

#include <cstdint>
#include <functional>
#include <string>

class NetworkPacketHandler {
public:
    // True when the user id is set, the save data has arrived, the client is connected and the
    // client configuration has arrived.
    static bool isLoggedIn();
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
