#pragma once
// The protocol side of the game-server connection: log-in state, the server clock and the
// requests the frame sends.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "game/net/Packet.h"

namespace Network {
class ThreadedConnection;
}

class NetworkPacketHandler {
public:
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

    // True when the user id is set, the save data has arrived, the client is connected and the
    // client configuration has arrived.
    static bool isLoggedIn();
    // The ticks of a ping that acknowledges a large-transfer piece.
    static constexpr std::int64_t pingTicksSendMoreLargePacketData = 1;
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
