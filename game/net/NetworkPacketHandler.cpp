#include "game/net/NetworkPacketHandler.h"

#include <algorithm>
#include <cctype>
#include <chrono>

#include "engine/app/WallClock.h"
#include "engine/core/Log.h"

#include "game/net/ByteData.h"
#include "game/net/NetworkClient.h"
#include "game/net/PacketClaimPromoCode.h"
#include "game/net/PacketClientConfigs.h"
#include "game/net/PacketGDPR.h"
#include "game/net/PacketGetBossDifficultyReply.h"
#include "game/net/PacketGetHighscores.h"
#include "game/net/PacketHandler.h"
#include "game/net/PacketInfoValue.h"
#include "game/net/PacketLarge.h"
#include "game/net/PacketLoginClient.h"
#include "game/net/PacketPing.h"
#include "game/net/PacketPong.h"
#include "game/net/PacketResolveSomeId.h"
#include "game/net/PacketSaveData.h"
#include "game/net/PacketSaveDataSkidlark.h"
#include "game/net/PacketSaveDataVorla.h"
#include "game/net/PacketSomeLogin.h"
#include "game/net/PacketVersion.h"
#include "game/net/ThreadedConnection.h"

namespace {

// The double-buffered queues: the lock guards which list is current, every append and the swap.
std::mutex messagesLock;
std::vector<NetworkPacketHandler::Message> messages1, messages2;
std::vector<NetworkPacketHandler::Message>* messagesCurrent = &messages1;
std::mutex packetsLock;
std::vector<std::shared_ptr<Network::Packet>> packets1, packets2;
std::vector<std::shared_ptr<Network::Packet>>* packetsCurrent = &packets1;

template <class List>
std::vector<typename List::value_type> swapOut(std::mutex& lock, List& one, List& two, List*& current) {
    std::vector<typename List::value_type> taken;
    {
        std::lock_guard<std::mutex> guard(lock);
        if (current->empty()) return taken;
        List* full = current;
        current = current == &one ? &two : &one;
        taken.swap(*full);
    }
    return taken;
}

template <class P>
std::shared_ptr<Network::Packet> read(Network::PacketID id, std::int32_t length, std::shared_ptr<Network::ByteData> reader) {
    return std::make_shared<P>(id, length, std::move(reader));
}

}  // namespace

bool NetworkPacketHandler::isLoggedIn() {
    return PacketHandler::userId != 0 && PacketHandler::saveDataReceived && NetworkClient::instance &&
           PacketHandler::connected && PacketHandler::clientConfigReceived;
}

void NetworkPacketHandler::addMessage(MessageType type, std::int64_t data) {
    std::lock_guard<std::mutex> guard(messagesLock);
    messagesCurrent->push_back({type, data});
}

void NetworkPacketHandler::addPacket(Network::ThreadedConnection* connection, std::shared_ptr<Network::Packet> packet) {
    if (!packet || handlePacket_threaded(connection, packet)) return;
    std::lock_guard<std::mutex> guard(packetsLock);
    packetsCurrent->push_back(std::move(packet));
}

std::vector<NetworkPacketHandler::Message> NetworkPacketHandler::takeMessages() {
    return swapOut(messagesLock, messages1, messages2, messagesCurrent);
}

std::vector<std::shared_ptr<Network::Packet>> NetworkPacketHandler::takePackets() {
    return swapOut(packetsLock, packets1, packets2, packetsCurrent);
}

bool NetworkPacketHandler::handlePacket_threaded(Network::ThreadedConnection* connection,
                                                 const std::shared_ptr<Network::Packet>& packet) {
    if (packet->m_id != std::int16_t(Network::PacketID::Large)) return false;
    const auto& large = static_cast<const Network::PacketLarge&>(*packet);
    handlePacket_Large(connection, large.dataLen, large.dataRemaining, large._data);
    return true;
}

void NetworkPacketHandler::handlePacket_Large(Network::ThreadedConnection* connection, std::int32_t dataLen,
                                              std::int32_t dataRemaining, const Network::BytesPtr& data) {
    if (!connection) return;  // a large packet is joined on the connection it came on
    auto& joined = connection->largePacketData;
    if (!joined) joined = std::make_shared<Network::ByteArray>(std::int32_t(std::min<std::int64_t>(
                      std::int64_t(dataLen) + std::max(0, dataRemaining), Network::ThreadedConnection::maxFrameLen)));
    if (dataRemaining > 0) connection->sendPingThreaded(pingTicksSendMoreLargePacketData);
    if (dataLen > 0 && data) joined->AddRange(*data);
    if (dataRemaining > 0) {
        addMessage(MessageType::WaitingForMoreData, dataRemaining);
        return;
    }
    // The last piece: the joined bytes are whole frames; anything after the last one is dropped.
    auto bytes = std::make_shared<Network::Bytes>(joined->arr->begin(), joined->arr->begin() + joined->count);
    std::int32_t count = joined->count;
    joined.reset();
    Network::ThreadedConnection::readPackets(connection, count, bytes);
}

std::shared_ptr<Network::Packet> NetworkPacketHandler::buildPacket(const std::uint8_t* bytes, std::int32_t length,
                                                                   std::int16_t id) {
    using Network::PacketID;
    if (!bytes || length < Network::Packet::minLen) return nullptr;
    auto reader = std::make_shared<Network::ByteData>();
    reader->m_readData = std::make_shared<const Network::Bytes>(bytes, bytes + length);
    reader->m_length = length;
    const auto pid = PacketID(id);
    switch (pid) {
    case PacketID::Ping: return read<Network::PacketPing>(pid, length, reader);
    case PacketID::Pong: return read<Network::PacketPong>(pid, length, reader);
    case PacketID::Version: return read<Network::PacketVersion>(pid, length, reader);
    case PacketID::LoginClient: return read<Network::PacketLoginClient>(pid, length, reader);
    case PacketID::InfoValue: return read<Network::PacketInfoValue>(pid, length, reader);
    case PacketID::SomeLogin: return read<Network::PacketSomeLogin>(pid, length, reader);
    case PacketID::SaveData: return read<Network::PacketSaveData>(pid, length, reader);
    case PacketID::GetBossDifficultyReply: return read<Network::PacketGetBossDifficultyReply>(pid, length, reader);
    case PacketID::ClientConfigs: return read<Network::PacketClientConfigs>(pid, length, reader);
    case PacketID::Large: return read<Network::PacketLarge>(pid, length, reader);
    case PacketID::ClaimPromoCode: return read<Network::PacketClaimPromoCode>(pid, length, reader);
    case PacketID::SaveDataSkidlark: return read<Network::PacketSaveDataSkidlark>(pid, length, reader);
    case PacketID::GetHighscores: return read<Network::PacketGetHighscores>(pid, length, reader);
    case PacketID::ResolveSomeId: return read<Network::PacketResolveSomeId>(pid, length, reader);
    case PacketID::GDPRRequest: return read<Network::PacketGDPR>(pid, length, reader);
    case PacketID::SaveDataVorla: return read<Network::PacketSaveDataVorla>(pid, length, reader);
    default: return nullptr;  // ids this client skips, and ids outside the catalogue
    }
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
