#pragma once
// The game's packet handler, built on the protocol layer's NetworkPacketHandler (whose per-frame
// step it runs first): the player's identity from the log-in and the engagement state. While the
// game plays without a server, the progress record is kept in the local database by the player
// data's LocalSave.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/scene/Ref.h"
#include "game/net/NetworkPacketHandler.h"

class PacketHandler : public NetworkPacketHandler {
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

    // Set by the start-up when the game plays without a server: the progress is kept locally (by
    // the player data's LocalSave beside this handler).
    bool localProgress = false;

    void awake() override;
    void onDestroy() override;
    // The protocol layer's step: messages, time-outs and packets.
    void update() override;

    // Forgets the log-in and the connection state (every field above but the instance), so that
    // another account starts from nothing. Run by the application reload.
    static void resetStaticState();

    // The local store of the progress record (LocalSave::store), for callers of the handler's name.
    bool storeLocalSaveData();
    static void flushLocalSaveData();
};
