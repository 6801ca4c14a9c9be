#pragma once
// The game's packet handler: the player's identity from the log-in and the engagement state.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

class PacketHandler : public engine::Behaviour {
public:
    static inline engine::Ref<PacketHandler> instance;

    // The player's nick from the log-in; unset until a log-in named one.
    static inline std::optional<std::string> userNick;
    static inline int64_t userId = 0;
    // The analytics engagement answer has arrived.
    static inline bool DDNAResponseReceived = false;
    static inline bool saveDataReceived = false;
    static inline bool clientConfigReceived = false;
    static inline bool connected = false;
    // The country the game server reported for the player (ISO 3166 alpha-2), empty until then.
    static inline std::string isoCountryCode;

    void awake() override;
    void onDestroy() override;

    // Forgets the log-in and the connection state (every field above but the instance), so that
    // another account starts from nothing. Run by the application reload.
    static void resetStaticState();
};
