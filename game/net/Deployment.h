#pragma once
// The settings of a deployment that the client shares with its game server: the server's host
// name (also the name its certificate must carry), the prefix of the log-in puzzle and an extra
// file of trusted roots (for a test server; empty for none). Set before the network object is made.

#include <string>

namespace Network {

struct Deployment {
    static inline std::string serverHostName = "game.skidlark.net";
    // 31 ASCII characters, equal to the server's.
    static inline std::string puzzlePrefix = "skidlark-puzzle-prefix-2026-v01";
    static inline std::string extraTrustFile;
    static inline int gamePort = 7081;
};

}  // namespace Network
