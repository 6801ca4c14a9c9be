#pragma once
// The protocol layer between the connection and the game's own packet handler: the send buffer, the
// two queues through which the connection threads hand messages and packets to the main thread,
// the dispatch table with a before- and an after-handler per packet id, the named time-outs, the
// pings waiting for their pong, the server clock (the one source of "now" for every stored
// deadline), the joining of large packets and the reset that forgets a connection's state. One
// component, reached through _instance; the game's PacketHandler builds on it.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/base/ByteArray.h"
#include "game/base/ByteData.h"
#include "game/base/DataUtils.h"
#include "game/net/CustomTimeout.h"
#include "game/net/GatewayList.h"
#include "game/base/Packet.h"

namespace Network {
class GeneralPacketHandlerEvents;
class PacketClientConfigs;
class PacketGDPR;
class PacketGetHighscores;
class PacketLoginClient;
class PacketPong;
class PacketResolveSomeId;
class PacketSomeLogin;
class ThreadedConnection;
}  // namespace Network
namespace Jobs {
struct AccountData;
struct ClientConfig;
}

class NetworkPacketHandler : public engine::Behaviour {
public:
    static inline engine::Ref<NetworkPacketHandler> _instance;

    // What the connection layer tells the main thread.
    enum class MessageType : std::int32_t {
        None = 0,
        Connected = 1,           // data: the attempt's start ticks or 0
        Disconnected = 2,
        VersionOk = 3,           // never posted
        Ping = 4,                // data: a measured round trip in ticks
        ConnectOkStartHandshake = 5,
        WaitingForMoreData = 6,  // data: bytes still missing
        UpdateRequired = 7,      // data: the network version the client would need
    };
    struct Message {
        MessageType myType = MessageType::None;
        std::int64_t data = 0;
    };
    using DHandlePacket = std::function<void(Network::Packet&)>;
    using DPingFinished = std::function<void(std::int64_t)>;
    // One entry of the dispatch table, per packet id.
    struct PacketInfo {
        bool disableReceive = false;
        std::int32_t countSent = 0, bytesSent = 0;
        std::int32_t countReceived = 0, bytesReceived = 0;
        DHandlePacket handlerBefore;  // replaces the built-in handling when set
        DHandlePacket handlerAfter;
    };
    struct PingWait {
        std::int64_t ticks = 0;
        DPingFinished finished;
    };
    using DHandleSomeLogin = std::function<void(Network::PacketSomeLogin&)>;
    // One Facebook friend of the player.
    struct SomeFriend {
        std::string someAccountId, name, imageUrl;
        SomeFriend(std::string id, std::string friendName, std::string pictureAddress)
            : someAccountId(std::move(id)), name(std::move(friendName)), imageUrl(std::move(pictureAddress)) {}
        std::string ToString() const { return someAccountId + " " + name; }
    };

    // The ticks of a ping that acknowledges a large-transfer piece, and the least ticks a pong
    // must echo to carry a round trip.
    static constexpr std::int64_t pingTicksSendMoreLargePacketData = 1;
    static constexpr std::int64_t PacketPingValidTicksMin = 10000000;
    static constexpr std::int64_t epochTicks = 621355968000000000;  // 1970-01-01 00:00 UTC in ticks

    // ---- the component ----
    std::shared_ptr<Network::ByteData> m_bdWrite;   // the main thread's writer
    std::shared_ptr<Network::ByteArray> m_dataWrite; // its send buffer
    CustomTimeoutList customTimeoutList;
    PacketInfo packetInfos[32];
    std::vector<PingWait> listPingWaits;
    std::int64_t serverTime_ticksServer = 0;  // ticks since 0001-01-01 UTC at the last synchronisation; 0: none
    float serverTime_accumulator = 0;         // unscaled seconds since then
    std::int64_t serverTime_epochTicks = epochTicks;
    std::int32_t pingTotalMillis = 0;
    std::int32_t pingTotalCount = 0;
    std::int64_t ticksStartedConnecting = 0;
    std::int32_t bytesStillExpected = 0;      // of a large transfer under way

    // ---- the handshake and the log-in ----
    std::string userPassword;  // chosen at registration; never logged
    std::int64_t facebookId = 0, googleId = 0;
    std::int64_t sessionToken = 0;
    std::int16_t server_version = 0;
    std::int16_t server_versionLast = 0;
    bool registeredNow = false;
    std::string lastConnectedServerIp;
    std::unique_ptr<DataUtils::AsyncPuzzleSolver> puzzleSolver;
    std::unique_ptr<Network::GeneralPacketHandlerEvents> generalEvents;
    std::unique_ptr<Network::GatewayList> gatewayList;

    // ---- the requests ----
    bool clientConfigsRequested = false;
    bool clientConfigsApplied = false;
    std::int32_t clientConfigsWaitingForData = 0;
    bool configLoadedNow = false;
    bool _waitingForClaimPromoCode = false;
    std::shared_ptr<Network::PacketSomeLogin> currentSomeLogin;
    DHandleSomeLogin currentSomeLoginHandler;
    std::shared_ptr<Network::PacketResolveSomeId> waitSomeIdResolve;
    float someIdResolveCooldown = 0;
    float countSomeIdResolveRateLimits = 0;
    bool wantToGetFriendHighscores = false;
    std::map<std::string, std::int64_t> dictFacebookIdToDatabaseId;
    std::map<std::int64_t, std::string> dictDatabaseIdToFacebookId;
    std::vector<SomeFriend> listFacebookFriends;
    std::map<std::string, SomeFriend> dictSomeIdToFacebookFriend;  // Facebook id to friend

    NetworkPacketHandler();
    ~NetworkPacketHandler() override;
    void awake() override;
    void onDestroy() override;
    // Makes the writer and its buffer of 102,400 bytes, the time-out list and the table; becomes _instance.
    void init();
    // The per-frame step, first thing in the game handler's: the server clock's accumulator, the
    // messages, the time-outs (any expired disconnects), then the packets.
    void _update();
    void checkMessages();
    void _handleMessages(const std::vector<Message>& messages);
    void checkPackets();
    void handlePackets(std::vector<std::shared_ptr<Network::Packet>>& packets);
    // The built-in handling of a packet by its id; true when it had any.
    bool handlePacket(Network::Packet& packet);
    // Synchronises the server clock, then finishes the newest ping waiting with the pong's ticks.
    void handlePacket_Pong(const Network::PacketPong& pong);
    // Forgets the connection's state; keeps the server clock, the country and the dispatch table.
    void _reset();
    // Makes the gateway list from the client's network version and the manager's host and port.
    void _start();
    // The gateway list's events of this frame: an update required, the manager's start, the log.
    void handleGatewayEvents();
    void startCheckingLoadBalancer();
    void applicationResumed();
    void startCheckingNetwork();
    // The manager needs an address: the next gateway, or false.
    virtual bool setNewServer();

    // ---- replies ----
    void handlePacket_ClientConfigs(Network::PacketClientConfigs& packet);
    void updateClientConfigs(Network::PacketClientConfigs& packet);
    void updateClientConfigToDatabase(const std::string& name, const std::string& base64Data, std::int16_t version,
                                      std::int16_t id);
    void applyClientConfig(Jobs::ClientConfig& config);
    void handlePacket_ResolveSomeId(Network::PacketResolveSomeId& packet);
    void handlePacketAfter_ResolveSomeIds(Network::PacketResolveSomeId& packet);
    // The waiting id resolution's cool-down, every frame.
    void checkSomeIdResolve(float elapsed);
    void resolveSomeIds(std::int8_t network, const std::vector<std::string>& ids);
    bool isSomeAccountResolved(std::int8_t network, const std::string& id) const;
    std::int64_t getDatabaseIdOfSomeAccout(std::int8_t network, const std::string& id) const;

    // Hands the send buffer's bytes to the connection and empties the buffer whatever the outcome.
    bool flushData();
    // The server clock in ticks: the last synchronisation plus the unscaled time since, or the
    // device's clock before the first one.
    std::int64_t getTicksServer() const;
    void synchroniseServerClock(std::int64_t serverTimeSince1970);

    // ---- what the game's handler supplies, in slot order (neutral here) ----
    virtual void handleMessages(const std::vector<Message>& messages) {}
    virtual bool isNetworkingEnabled() { return false; }
    virtual std::int16_t networkVersion() { return 40; }
    virtual void reset() { _reset(); }
    virtual std::int64_t getMainAccountId() { return 0; }
    virtual std::string getMainAccountPass() { return {}; }
    virtual std::int64_t getProjectUniqueId() { return 1919296407; }
    virtual std::string clientConfigTypeToString(std::int16_t type);
    virtual void registerOk(Network::PacketLoginClient& packet) {}
    virtual void loginFailed_wrongPass(Network::PacketLoginClient& packet) {}
    virtual void loginOk(Network::PacketLoginClient& packet) {}
    virtual void serverInMaintenanceMode(Network::PacketLoginClient& packet) {}
    virtual void _applyClientConfig(Jobs::ClientConfig& config) {}
    // Called after each handshake packet is written.
    virtual void packetSent(std::int16_t id, std::int32_t length) {}

    // ---- reached by name from the rest of the game ----
    // A user id is set, the save data has arrived and the client is connected.
    static bool canSendPackets();
    // canSendPackets and the client configuration has arrived.
    static bool isLoggedIn();
    // Whole seconds since 1970 on the server clock (the device's wall clock, engine::WallClock,
    // until a server time is known).
    static int GetServerTimeInIntFormatMinusEpoch();
    // Sends the new record; false when nothing could be sent.
    static bool sendAddHighscore(int score);
    // Asks for the global list, or the friends' list (first resolving friends' ids when allowed);
    // false when nothing could be sent.
    static bool sendGetHighscores(bool friendsOnly, bool allowSomeIdResolve);
    static bool sendChangeNick(const std::string& nick);
    static bool sendGDPRRequest(Network::PacketGDPR& prepared);
    // An erase of the player's data has been asked by this process, and the server confirmed one
    // (DeleteDataOk). Once confirmed, no more save data leaves this process, not even after a
    // reload: the server would keep it again.
    static inline bool userDataEraseRequested = false;
    static inline bool userDataErased = false;
    // A social log-in with the identity token; the callback gets the reply. False when packets
    // cannot be sent, one waits already, or the send fails.
    static bool sendSomeLogin(std::int8_t network, const std::string& token, DHandleSomeLogin callback);
    static bool canTryToClaimPromoCode();
    static bool tryClaimPromoCode(const std::string& code);
    // A ping with these ticks (0: now; with checkTicks raised to at least PacketPingValidTicksMin);
    // with an answer, it waits for its pong. The flush's result; false when packets cannot be sent.
    static bool sendPing(int64_t ticks, DPingFinished answer, bool checkTicks);
    static void disconnect();
    // True for the codes the consent screens treat as European: the member states, GB, the
    // listed territories and neighbours, "??" and the empty text (unknown); exact upper case.
    // False for a missing code.
    static bool IsEuropeanUnionCountry(const std::optional<std::string>& isoCountryCode);
    // Starts looking for a gateway; the connection then goes on by itself.
    static void startConnecting();

    // ---- the connection threads' side ----
    // The packet read from the first `length` bytes of a received frame by the reading constructor
    // of its id, or none for an id this client does not read (0, 5 to 8, 10 to 14, 16, 17, 19 to 21,
    // 23 and anything outside 1 to 31). The caller keeps it only when it is accepted for the frame's
    // length. Each call reads with a reader of its own, so receiving threads may call it at once.
    static std::shared_ptr<Network::Packet> buildPacket(const std::uint8_t* bytes, std::int32_t length, std::int16_t id);
    // The two queues, from any thread: a producer appends to the current list under the queue's
    // lock; the main thread's drain makes the other list current and takes the one it had.
    static void addMessage(MessageType type, std::int64_t data);
    // A large-packet piece is joined at once on the calling thread (handlePacket_threaded); any
    // other packet joins the queue.
    static void addPacket(Network::ThreadedConnection* connection, std::shared_ptr<Network::Packet> packet);
    static std::vector<Message> takeMessages();
    static std::vector<std::shared_ptr<Network::Packet>> takePackets();
    // Takes id 25 (Large) and joins it on the connection it came on; false for any other packet.
    static bool handlePacket_threaded(Network::ThreadedConnection* connection, const std::shared_ptr<Network::Packet>& packet);
    // One piece of a large packet: acknowledged while more is to come; after the last piece the
    // joined bytes are cut into frames, which take the usual path. The joining buffer is the
    // connection's own.
    static void handlePacket_Large(Network::ThreadedConnection* connection, std::int32_t dataLen,
                                   std::int32_t dataRemaining, const Network::BytesPtr& data);
};
