#pragma once
// The game's packet handler, built on the protocol layer's NetworkPacketHandler (whose per-frame
// step it runs first): the network version and project id, the device's stored account behind the
// log-in, the after-handlers of the game's packets, the flush of the player's save data to the
// server on its countdown, the save data the server sends at log-in, the highscore lists and the
// record confirmations. While the game plays without a server, the progress record is kept in the
// local database by the player data's LocalSave.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Ref.h"
#include "game/net/NetworkEnums.h"
#include "game/net/NetworkPacketHandler.h"
#include "game/net/PromoCode.h"
#include "game/net/StringToLongPacker.h"

namespace Network {
class PacketClaimPromoCode;
class PacketGetHighscores;
struct HighscoreList;
class PacketInfoValue;
class PacketSaveDataSkidlark;
class ThreadedConnection;
}  // namespace Network
class UserData;

// The log-in reply's after-handler and the selected account.
class PacketHandlerEvents {
public:
    explicit PacketHandlerEvents(NetworkPacketHandler& handler) : ph(handler) {}
    void handlePacketAfter_LoginClient(Network::PacketLoginClient& packet);
    // The device setting SelectedAccount := the id, saved.
    static void updateSelectedAccount(std::int64_t accountId);

private:
    NetworkPacketHandler& ph;
};

class PacketHandler : public NetworkPacketHandler {
public:
    static inline engine::Ref<PacketHandler> instance;

    static constexpr std::int16_t NETWORK_VERSION = 40;
    static constexpr std::int32_t ProjectUniqueId = 1919296407;
    static constexpr float flushInterval = 3;
    // How long closing waits for the send thread to write what was sent.
    static constexpr int closeWaitMillis = 500;

    // The player's nick from the log-in; unset until a log-in named one.
    static inline std::optional<std::string> userNick;
    static inline int64_t userId = 0;
    // The analytics engagement answer has arrived.
    static inline bool DDNAResponseReceived = false;
    static inline bool saveDataReceived = false;
    static inline bool clientConfigReceived = false;
    static inline bool connected = false;
    // The country the game server reported for the player (ISO 3166 alpha-2); missing until then.
    static inline std::optional<std::string> isoCountryCode;

    // What the game frame lends the handler, set where the network object is made: the progress
    // record, the stored account's slot, the highscore holder's intake, the session's save-data
    // hand-over, the notices of a lost server and of a required update, and the steps that bring
    // task progress into the record before a send and the theme's missions before a pause.
    struct FrameLinks {
        std::function<UserData*()> record;
        std::function<std::shared_ptr<Jobs::AccountData>&()> account;
        std::function<void(Network::HighscoreList&&)> highscoresArrived;  // none: nobody keeps the lists
        std::function<void()> saveDataLoaded;
        std::function<void()> disconnectedFromServer;
        std::function<void()> updateRequired;
        std::function<void(enums::LoginClient)> nickAnswered;  // the server's answer to a name
        std::function<void(UserData&)> copyStep;
        std::function<void()> pauseStep;
    };
    static inline FrameLinks frame;

    std::unique_ptr<PacketHandlerEvents> events;
    Network::StringToLongPacker stringPacker;
    bool startupDebug_handshakeStarted = false, startupDebug_loginStarted = false,
         startupDebug_firstPacketReceived = false;
    float flushSaveDataDelay = 0;
    bool waitingForPingCloseConnection = false;

    // Set by the start-up when the game plays without a server: the progress is kept locally (by
    // the player data's LocalSave beside this handler).
    bool localProgress = false;

    void awake() override;
    void start() override;
    void onDestroy() override;
    // The protocol layer's step, then the save-data flush.
    void update() override;

    // Forgets the log-in and the connection state (every field above but the instance), so that
    // another account starts from nothing. Run by the application reload.
    static void resetStaticState();

    // The local store of the progress record (LocalSave::store), for callers of the handler's name.
    bool storeLocalSaveData();
    static void flushLocalSaveData();

    // ---- the game's side of the protocol layer ----
    void handleMessages(const std::vector<Message>& messages) override;
    bool isNetworkingEnabled() override;
    std::int16_t networkVersion() override { return NETWORK_VERSION; }
    void reset() override;
    std::int64_t getMainAccountId() override;
    std::string getMainAccountPass() override;
    std::int64_t getProjectUniqueId() override { return ProjectUniqueId; }
    void _applyClientConfig(Jobs::ClientConfig& config) override;
    void registerOk(Network::PacketLoginClient& packet) override;
    void loginFailed_wrongPass(Network::PacketLoginClient& packet) override;
    void loginOk(Network::PacketLoginClient& packet) override;
    void serverInMaintenanceMode(Network::PacketLoginClient& packet) override;
    void handlePingFinished_closeConnection(std::int64_t ticks);

    // The whole save data to the server: the task progress copied in first, then the packet.
    // false when the send failed (the changes stay pending). The changes are cleared once the
    // connection has written the bytes and nothing changed meanwhile.
    bool sendSaveData();
    // Waits up to closeWaitMillis for the connection to write what was sent.
    bool waitForSendQueue();

    // ---- after-handlers ----
    void handlePacketAfter_version(Network::Packet& packet);
    void handlePacketAfter_saveDataSkidlark(Network::PacketSaveDataSkidlark& packet);
    void handlePacketAfter_infoValue(Network::PacketInfoValue& packet);
    void handlePacketAfter_getHighscores(Network::PacketGetHighscores& packet);
    // A claim's reply (registered after the built-in handling, which ends the wait).
    void handlePacketBefore_claimPromoCode(Network::PacketClaimPromoCode& packet);
    // The rewards of the last claim the server granted.
    std::optional<Network::PromoCode> lastPromoCode;

private:
    void flushSaveData(float elapsed);
    void checkSaveWritten();
    void closeConnectionForMaintenance();

    // A send waiting to be written: the connection, the bytes it must have written, and the
    // change count it carried.
    std::weak_ptr<Network::ThreadedConnection> saveSentOn_;
    std::int64_t saveSentUpTo_ = 0;
    std::int32_t saveSentChanges_ = 0;
    bool saveSendPending_ = false;
};
