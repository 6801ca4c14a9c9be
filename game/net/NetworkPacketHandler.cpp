#include "game/net/NetworkPacketHandler.h"

#include <algorithm>
#include <cctype>
#include <chrono>

#include "engine/app/WallClock.h"
#include "engine/core/Log.h"
#include "engine/loop/Time.h"
#include "engine/scene/TypeRegistry.h"
#include "game/frame/Tools.h"
#include "game/net/NetworkEnums.h"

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

bool NetworkPacketHandler::canSendPackets() {
    return PacketHandler::userId != 0 && PacketHandler::saveDataReceived && NetworkClient::instance &&
           PacketHandler::connected;
}

bool NetworkPacketHandler::isLoggedIn() { return canSendPackets() && PacketHandler::clientConfigReceived; }

void NetworkPacketHandler::awake() {
    if (!_instance) init();
}

void NetworkPacketHandler::onDestroy() {
    if (_instance.get() == this) _instance.reset();
}

void NetworkPacketHandler::init() {
    m_dataWrite = std::make_shared<Network::ByteArray>(102400);
    m_bdWrite = std::make_shared<Network::ByteData>();
    m_bdWrite->m_data = m_dataWrite;
    customTimeoutList.Clear();
    for (auto& info : packetInfos) info = PacketInfo{};
    listPingWaits.reserve(3);
    serverTime_epochTicks = epochTicks;
    _instance = this;
}

void NetworkPacketHandler::_update() {
    const float elapsed = engine::Time::unscaledDeltaTime();
    serverTime_accumulator += elapsed;
    checkMessages();
    if (customTimeoutList.checkForTimeouts(elapsed)) {
        engine::Log::warning("NetworkPacketHandler: a time-out ran out; disconnecting");
        disconnect();
    }
    checkPackets();
}

void NetworkPacketHandler::checkMessages() {
    const auto messages = takeMessages();
    if (messages.empty()) return;
    handleMessages(messages);
    _handleMessages(messages);
}

void NetworkPacketHandler::_handleMessages(const std::vector<Message>& messages) {
    for (const Message& m : messages) {
        switch (m.myType) {
        case MessageType::Connected:
            reset();
            ticksStartedConnecting = m.data;
            break;
        case MessageType::Disconnected: reset(); break;
        case MessageType::Ping:
            ++pingTotalCount;
            pingTotalMillis += std::int32_t(std::max<std::int64_t>(0, m.data) / 10000);
            break;
        case MessageType::WaitingForMoreData:
            customTimeoutList.restartCustomTimeout(CustomTimeout::Reason::RequestClientConfigs);
            bytesStillExpected = std::int32_t(m.data);
            break;
        default: break;
        }
    }
}

void NetworkPacketHandler::checkPackets() {
    auto packets = takePackets();
    if (!packets.empty()) handlePackets(packets);
}

void NetworkPacketHandler::handlePackets(std::vector<std::shared_ptr<Network::Packet>>& packets) {
    for (auto& packet : packets) {
        if (!packet || packet->m_id < 1 || packet->m_id > 31) continue;
        PacketInfo& info = packetInfos[packet->m_id];
        if (info.disableReceive) continue;
        ++info.countReceived;
        info.bytesReceived += packet->m_len;
        if (info.handlerBefore) {
            info.handlerBefore(*packet);
        } else {
            handlePacket(*packet);
        }
        if (info.handlerAfter) info.handlerAfter(*packet);
    }
    packets.clear();
}

bool NetworkPacketHandler::handlePacket(Network::Packet& packet) {
    switch (Network::PacketID(packet.m_id)) {
    case Network::PacketID::Pong: handlePacket_Pong(static_cast<Network::PacketPong&>(packet)); return true;
    default: return false;  // the log-in, configuration and request replies come with their exchanges
    }
}

void NetworkPacketHandler::handlePacket_Pong(const Network::PacketPong& pong) {
    synchroniseServerClock(pong.ticksServer);
    for (auto it = listPingWaits.rbegin(); it != listPingWaits.rend(); ++it) {
        if (it->ticks != pong.ticks) continue;
        DPingFinished finished = std::move(it->finished);
        listPingWaits.erase(std::next(it).base());
        if (finished) finished(pong.ticks);
        return;
    }
}

void NetworkPacketHandler::_reset() {
    if (m_dataWrite) m_dataWrite->count = 0;
    customTimeoutList.Clear();
    listPingWaits.clear();
    pingTotalMillis = 0;
    pingTotalCount = 0;
    bytesStillExpected = 0;
}

bool NetworkPacketHandler::flushData() {
    if (!m_dataWrite) return false;
    const std::int32_t count = m_dataWrite->count;
    m_dataWrite->count = 0;
    NetworkClient* client = NetworkClient::instance.get();
    return client && client->sendData(m_dataWrite->arr->data(), 0, count);
}

std::int64_t NetworkPacketHandler::getTicksServer() const {
    if (serverTime_ticksServer == 0) return Tools::getTicks();
    return serverTime_ticksServer + std::int64_t(double(serverTime_accumulator) * 1000.0 * 10000.0);
}

void NetworkPacketHandler::synchroniseServerClock(std::int64_t serverTimeSince1970) {
    serverTime_ticksServer = serverTimeSince1970 + serverTime_epochTicks;
    serverTime_accumulator = 0;
}

std::string NetworkPacketHandler::clientConfigTypeToString(std::int16_t type) {
    return std::string(engine::enumName(enums::ClientConfigs(type)));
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
    if (NetworkPacketHandler* handler = _instance.get()) {
        return int((handler->getTicksServer() - handler->serverTime_epochTicks) / 10000000);
    }
    using namespace std::chrono;
    return int(duration_cast<seconds>(engine::WallClock::now().time_since_epoch()).count());
}

// The requests need the game-server connection, which this build does not have yet: nothing
// is sent and the callers see a failed send.
bool NetworkPacketHandler::sendAddHighscore(int) { return false; }

bool NetworkPacketHandler::sendGetHighscores(bool, bool) { return false; }

bool NetworkPacketHandler::sendPing(int64_t ticks, DPingFinished answer, bool checkTicks) {
    NetworkPacketHandler* handler = _instance.get();
    if (!handler || !canSendPackets()) return false;
    if (ticks == 0) ticks = Tools::getTicks();
    if (checkTicks && ticks < PacketPingValidTicksMin) ticks = PacketPingValidTicksMin;
    if (answer) handler->listPingWaits.push_back({ticks, std::move(answer)});
    Network::PacketPing ping(Network::PacketID::Ping);
    ping.ticks = ticks;
    if (!ping.write(handler->m_bdWrite)) return false;
    return handler->flushData();
}

void NetworkPacketHandler::disconnect() {
    PacketHandler::connected = false;
    if (NetworkClient* client = NetworkClient::instance.get()) client->shutdownSocket();
}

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

ENGINE_REGISTER(NetworkPacketHandler) {
    t.base<engine::Behaviour>();
}
