/*
 * Brings what the connection threads deliver to the main thread, turns it into client state and
 * writes the outgoing packets. Producers append through addMessage and addPacket; _update swaps
 * the queues out and handles messages before packets. Outgoing requests share one buffer: a packet
 * is written through m_bdWrite, and flushData hands the bytes to NetworkClient and rewinds.
 * Answers find their request through waiting fields such as listPingWaits, currentSomeLogin and
 * waitSomeIdResolve, which _reset clears. init has to run first, since it creates the buffer and
 * sets _instance.
 */
#include "game/net/NetworkPacketHandler.h"

#include <algorithm>
#include <cctype>
#include <chrono>

#include "engine/app/WallClock.h"
#include "engine/core/Log.h"
#include "engine/loop/Time.h"
#include "engine/scene/TypeRegistry.h"
#include "game/base/Tools.h"
#include "game/net/NetworkEnums.h"

#include "game/base/ByteData.h"
#include "game/net/Deployment.h"
#include "game/net/LoadBalancerConnection.h"
#include "game/net/GeneralPacketHandlerEvents.h"
#include "game/playerdata/Database.h"
#include "game/playerdata/Jobs.h"
#include "engine/net/Base64.h"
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
#include "game/playerdata/PacketSaveDataSkidlark.h"
#include "game/net/PacketSaveDataVorla.h"
#include "game/net/PacketSomeLogin.h"
#include "game/net/PacketVersion.h"
#include "game/net/ThreadedConnection.h"

namespace {

// The double-buffered queues: the lock guards which list is current, every append and the swap.
std::mutex messagesLock;
// File-level queues let a connection thread append without a handler object; what it adds waits
// until one takes it.
std::vector<NetworkPacketHandler::Message> messages1, messages2;
std::vector<NetworkPacketHandler::Message>* messagesCurrent = &messages1;
std::mutex packetsLock;
std::vector<std::shared_ptr<Network::Packet>> packets1, packets2;
std::vector<std::shared_ptr<Network::Packet>>* packetsCurrent = &packets1;

// The full list is exchanged for the empty taken, so it is left empty for its next turn and no
// element is copied. Handling happens after the lock is gone: a handler may itself call
// addMessage, and what it adds comes with the next call.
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

// All four are needed: a user id, received save data, a client object and a connection. _reset
// clears the first two, so after a reconnect this stays false until they are set again.
bool NetworkPacketHandler::canSendPackets() {
    return PacketHandler::userId != 0 && PacketHandler::saveDataReceived && NetworkClient::instance &&
           PacketHandler::connected;
}

bool NetworkPacketHandler::isLoggedIn() { return canSendPackets() && PacketHandler::clientConfigReceived; }

NetworkPacketHandler::NetworkPacketHandler() = default;
NetworkPacketHandler::~NetworkPacketHandler() = default;

// Only the first handler initialises itself; a later one leaves _instance alone, and onDestroy
// then has nothing to clear for it.
void NetworkPacketHandler::awake() {
    if (!_instance) init();
}

void NetworkPacketHandler::onDestroy() {
    if (_instance.get() == this) _instance.reset();
}

void NetworkPacketHandler::init() {
    // One write buffer serves every packet: m_bdWrite writes into m_dataWrite and flushData sends
    // from it, so a packet has to be flushed before the next is written.
    m_dataWrite = std::make_shared<Network::ByteArray>(102400);
    m_bdWrite = std::make_shared<Network::ByteData>();
    m_bdWrite->m_data = m_dataWrite;
    customTimeoutList.Clear();
    for (auto& info : packetInfos) info = PacketInfo{};
    listPingWaits.reserve(3);
    serverTime_epochTicks = epochTicks;
    generalEvents = std::make_unique<Network::GeneralPacketHandlerEvents>(*this);
    // Set after packetInfos has been cleared, which would wipe it. It runs once handlePacket has
    // stored the resolved ids, so the friends' highscores can be requested with them.
    packetInfos[std::size_t(Network::PacketID::ResolveSomeId)].handlerAfter = [this](Network::Packet& p) {
        handlePacketAfter_ResolveSomeIds(static_cast<Network::PacketResolveSomeId&>(p));
    };
    // Set last, because the static methods take a non-null _instance to mean that the buffer and
    // generalEvents exist.
    _instance = this;
}

// The order matters: gateway events come first because they may queue messages, and messages come
// before packets because Connected and Disconnected reset the session. The other way round, a
// reset would wipe what the new connection's packets had just set.
void NetworkPacketHandler::_update() {
    const float elapsed = engine::Time::unscaledDeltaTime();
    serverTime_accumulator += elapsed;
    if (gatewayList) {
        gatewayList->update();
        handleGatewayEvents();
    }
    checkMessages();
    // A time-out that checkForTimeouts reports ends the connection, so a request that sets one
    // needs its answer to clear it, as the promo code and client config requests do.
    if (customTimeoutList.checkForTimeouts(elapsed)) {
        engine::Log::warning("NetworkPacketHandler: a time-out ran out; disconnecting");
        disconnect();
    }
    if (puzzleSolver && puzzleSolver->IsDone()) {
        registeredNow = true;
        generalEvents->LoginClient_SolverFinished();
    }
    checkSomeIdResolve(elapsed);
    checkPackets();
}

// Each batch goes to handleMessages first and then to _handleMessages, so the first sees the
// session as it was before a Connected or Disconnected resets it.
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
            // A gateway answered: discovery rests until the next round.
            if (gatewayList) gatewayList->stopCheckingLoadBalancer();
            // The reset comes before connected is set and connected() runs, so what that call
            // starts is not wiped.
            reset();
            PacketHandler::connected = true;
            generalEvents->connected();
            ticksStartedConnecting = m.data;
            break;
        case MessageType::Disconnected:
            PacketHandler::connected = false;
            reset();
            break;
        case MessageType::Ping:
            ++pingTotalCount;
            // Ticks to milliseconds, with negative times counted as 0: 250,000 ticks add 25.
            pingTotalMillis += std::int32_t(std::max<std::int64_t>(0, m.data) / 10000);
            break;
        case MessageType::WaitingForMoreData:
            // Each announced piece restarts the time-out, so the limit applies to the gap between
            // pieces and not to the whole transfer.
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
        // The id is the index into packetInfos, so this test keeps a stray one out of the table.
        if (!packet || packet->m_id < 1 || packet->m_id > 31) continue;
        PacketInfo& info = packetInfos[packet->m_id];
        if (info.disableReceive) continue;
        ++info.countReceived;
        info.bytesReceived += packet->m_len;
        // handlerBefore takes the place of handlePacket, while handlerAfter runs in both cases. A
        // packet with disableReceive set gets to neither and is not counted.
        if (info.handlerBefore) {
            info.handlerBefore(*packet);
        } else {
            handlePacket(*packet);
        }
        if (info.handlerAfter) info.handlerAfter(*packet);
    }
    packets.clear();
}

// The casts rely on buildPacket, which makes exactly the class named here for each id. False means
// that no case took the packet; handlePackets does not look at the result.
bool NetworkPacketHandler::handlePacket(Network::Packet& packet) {
    using Network::PacketID;
    switch (PacketID(packet.m_id)) {
    case PacketID::Pong: handlePacket_Pong(static_cast<Network::PacketPong&>(packet)); return true;
    case PacketID::Version: generalEvents->handlePacket_Version(static_cast<Network::PacketVersion&>(packet)); return true;
    case PacketID::LoginClient:
        generalEvents->handlePacket_LoginClient(static_cast<Network::PacketLoginClient&>(packet));
        return true;
    case PacketID::InfoValue: generalEvents->handlePacket_InfoValue(static_cast<Network::PacketInfoValue&>(packet)); return true;
    case PacketID::SomeLogin: generalEvents->handlePacket_SomeLogin(static_cast<Network::PacketSomeLogin&>(packet)); return true;
    case PacketID::ClientConfigs:
        if (PacketHandler::userId > 9 && PacketHandler::saveDataReceived)
            handlePacket_ClientConfigs(static_cast<Network::PacketClientConfigs&>(packet));
        return true;
    case PacketID::ClaimPromoCode:
        _waitingForClaimPromoCode = false;
        customTimeoutList.clearCustomTimeout(CustomTimeout::Reason::PromoCode);
        return true;
    case PacketID::ResolveSomeId: handlePacket_ResolveSomeId(static_cast<Network::PacketResolveSomeId&>(packet)); return true;
    case PacketID::GDPRRequest: generalEvents->handlePacket_GDPR(static_cast<Network::PacketGDPR&>(packet)); return true;
    default: return false;
    }
}

// Every pong sets the server clock, but only pings sent with a callback are on the list. ticks is
// the key, so a pong has to echo the value its ping carried; the search runs from the newest ping.
void NetworkPacketHandler::handlePacket_Pong(const Network::PacketPong& pong) {
    synchroniseServerClock(pong.ticksServer);
    for (auto it = listPingWaits.rbegin(); it != listPingWaits.rend(); ++it) {
        if (it->ticks != pong.ticks) continue;
        // The callback is moved out and its entry erased before the call, so it can send another
        // ping, which appends to listPingWaits. std::next(it).base() is the forward iterator to
        // the element that it points at.
        DPingFinished finished = std::move(it->finished);
        listPingWaits.erase(std::next(it).base());
        if (finished) finished(pong.ticks);
        return;
    }
}

// Returns the session to its state before login. Waiting ping and login callbacks are dropped
// without being called, so their callers get no answer after a reset.
void NetworkPacketHandler::_reset() {
    server_version = 0;
    registeredNow = false;
    configLoadedNow = false;
    clientConfigsRequested = false;
    PacketHandler::clientConfigReceived = false;
    facebookId = googleId = 0;
    PacketHandler::saveDataReceived = false;
    sessionToken = 0;
    PacketHandler::userId = 0;
    if (m_dataWrite) m_dataWrite->rewind();
    customTimeoutList.Clear();
    listPingWaits.clear();
    _waitingForClaimPromoCode = false;
    pingTotalMillis = 0;
    pingTotalCount = 0;
    bytesStillExpected = 0;
    clientConfigsWaitingForData = 0;
    currentSomeLogin.reset();
    currentSomeLoginHandler = nullptr;
    waitSomeIdResolve.reset();
    someIdResolveCooldown = 0;
    countSomeIdResolveRateLimits = 0;
    // With zero counts here and no gateway marked as tried below, the next search may use every
    // address and gateway again.
    if (NetworkClient* client = NetworkClient::instance.get()) client->tried_ipv4 = client->tried_ipv6 = 0;
    if (gatewayList) gatewayList->clearTried();
    if (puzzleSolver) {
        // Cleared before the solver goes, because its destruction waits for the worker.
        puzzleSolver->keepalive = 0;
        puzzleSolver.reset();  // waits for the worker's last hash
    }
}

void NetworkPacketHandler::_start() {
    // One list per handler: a start that comes after startConnecting keeps the lookup under way.
    if (gatewayList) return;
    NetworkClient* client = NetworkClient::instance.get();
    // The client's configured host name wins; the deployment's is used when there is no client or
    // its name is empty.
    const std::string host =
        client && !client->hostDNSUnresolved.empty() ? client->hostDNSUnresolved : Network::Deployment::serverHostName;
    const auto port = client ? client->hostGamePort : std::uint16_t(Network::Deployment::gamePort);
    gatewayList = std::make_unique<Network::GatewayList>(networkVersion(), host, port);
}

void NetworkPacketHandler::handleGatewayEvents() {
    // A first ping that comes while the client is on hold is put back after the list is cleared,
    // so each later call sees it again until the hold ends and connecting can start.
    bool keepFirstPing = false;
    for (const auto event : gatewayList->listEvents) {
        switch (event) {
        case Network::GatewayList::Events::UpdateRequired:
            // The events carry no version, so one above the client's own is reported: with version
            // 5 the message says 6.
            server_versionLast = std::int16_t(networkVersion() + 1);
            engine::Log::warning("NetworkPacketHandler: no gateway serves network version ", networkVersion(),
                                 "; a newer client is required. Gateways:", gatewayList->describe());
            addMessage(MessageType::UpdateRequired, server_versionLast);
            break;
        case Network::GatewayList::Events::FirstPingReceived: {
            NetworkClient* client = NetworkClient::instance.get();
            if (client && client->onHold) keepFirstPing = true;
            else startCheckingNetwork();
            break;
        }
        case Network::GatewayList::Events::AllPingsReceived:
            engine::Log::info("NetworkPacketHandler: gateways by round trip:", gatewayList->describe());
            break;
        default: break;
        }
    }
    gatewayList->listEvents.clear();
    if (keepFirstPing) gatewayList->listEvents.push_back(Network::GatewayList::Events::FirstPingReceived);
}

void NetworkPacketHandler::startCheckingLoadBalancer() {
    if (gatewayList) gatewayList->startCheckingLoadBalancer();
    server_versionLast = 0;
}

void NetworkPacketHandler::applicationResumed() {
    if (gatewayList) gatewayList->applicationResumed();
    startCheckingLoadBalancer();
}

void NetworkPacketHandler::startCheckingNetwork() {
    if (NetworkClient* client = NetworkClient::instance.get()) client->startCheckingNetwork();
}

// NetworkClient::tryConnecting calls this, and it calls back into the client. If no gateway is
// left, the counts are zeroed, discovery is started unless loadBalancer is already set, and the
// list is asked once more. False leaves the client with the addresses it had.
bool NetworkPacketHandler::setNewServer() {
    NetworkClient* client = NetworkClient::instance.get();
    if (!client || !gatewayList) return false;
    auto gateway = gatewayList->getNextGateway(networkVersion());
    if (!gateway) {
        client->tried_ipv4 = client->tried_ipv6 = 0;
        if (!gatewayList->loadBalancer) startCheckingLoadBalancer();
        gateway = gatewayList->getNextGateway(networkVersion());
    }
    if (!gateway) return false;
    client->setNewServer(gateway->ip4, gateway->port4, gateway->ip6, gateway->port6);
    return true;
}

// The count is read before the rewind, while the bytes stay in place for the send. Rewinding first
// means that a refused packet is dropped and the next one does not go out behind it.
bool NetworkPacketHandler::flushData() {
    if (!m_dataWrite) return false;
    const std::int32_t count = m_dataWrite->count();
    m_dataWrite->rewind();
    NetworkClient* client = NetworkClient::instance.get();
    return client && client->sendData(m_dataWrite->arr()->data(), 0, count);
}

std::int64_t NetworkPacketHandler::getTicksServer() const {
    if (serverTime_ticksServer == 0) return Tools::getTicks();
    // The accumulator holds seconds and a tick is 100 ns: 1.5 s after the last synchronisation
    // adds 15,000,000 ticks. The product is formed in double, because a float would round larger
    // counts.
    return serverTime_ticksServer + std::int64_t(double(serverTime_accumulator) * 1000.0 * 10000.0);
}

// Takes ticks since 1970 and adds serverTime_epochTicks before storing them; the accumulator then
// counts from this moment.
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

// Large packets are used up on the calling thread and never reach the queue; the others wait for
// checkPackets. A null packet, as buildPacket gives for an unknown id, is ignored.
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
    // The first piece sizes the buffer from its own length and what is still to come: 1000 and
    // 5000 give 6000. The sum is taken in 64 bits so that it cannot overflow, and maxFrameLen caps
    // it whatever the packet claims.
    if (!joined) joined = std::make_shared<Network::ByteArray>(std::int32_t(std::min<std::int64_t>(
                      std::int64_t(dataLen) + std::max(0, dataRemaining), Network::ThreadedConnection::maxFrameLen)));
    // Asks for the next piece; this ticks value is a signal and not a time.
    if (dataRemaining > 0) connection->sendPingThreaded(pingTicksSendMoreLargePacketData);
    if (dataLen > 0 && data) joined->AddRange(*data);
    if (dataRemaining > 0) {
        addMessage(MessageType::WaitingForMoreData, dataRemaining);
        return;
    }
    // The last piece: the joined bytes are whole frames; anything after the last one is dropped.
    auto bytes = std::make_shared<Network::Bytes>(joined->arr()->begin(), joined->arr()->begin() + joined->count());
    // The count is taken and joined is released before the frames are read, so that a large packet
    // among them starts a buffer of its own.
    std::int32_t count = joined->count();
    joined.reset();
    Network::ThreadedConnection::readPackets(connection, count, bytes);
}

std::shared_ptr<Network::Packet> NetworkPacketHandler::buildPacket(const std::uint8_t* bytes, std::int32_t length,
                                                                   std::int16_t id) {
    using Network::PacketID;
    if (!bytes || length < Network::Packet::minLen) return nullptr;
    auto reader = std::make_shared<Network::ByteData>();
    // The bytes are copied into a buffer the reader shares, so a packet queued for the main thread
    // does not depend on the caller's memory.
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

// Whole seconds since 1970: ticks of 100 ns divided by 10,000,000. Without a handler the local
// clock answers, and before the first synchronisation getTicksServer falls back to local time too.
int NetworkPacketHandler::GetServerTimeInIntFormatMinusEpoch() {
    if (NetworkPacketHandler* handler = _instance.get()) {
        return int((handler->getTicksServer() - handler->serverTime_epochTicks) / 10000000);
    }
    using namespace std::chrono;
    return int(duration_cast<seconds>(engine::WallClock::now().time_since_epoch()).count());
}

namespace {

// The && keeps a packet that could not be written from being flushed. True means that the client
// took the bytes, not that the server has them.
template <class P>
bool writeAndFlush(NetworkPacketHandler& handler, P& packet) {
    return packet.write(handler.m_bdWrite) && handler.flushData();
}

}  // namespace

bool NetworkPacketHandler::sendAddHighscore(int score) {
    NetworkPacketHandler* handler = _instance.get();
    if (!handler) return false;
    Network::PacketInfoValue info(Network::PacketID::InfoValue);
    info.infoType = std::int16_t(enums::InfoType::NewHighscore);
    info.values = score;
    return writeAndFlush(*handler, info);
}

// For friends, ids without a known user are resolved first: the request is put off, true is
// returned, and handlePacketAfter_ResolveSomeIds calls again with allowSomeIdResolve false, which
// prevents a second round. An id still unknown then goes out with user id 0.
bool NetworkPacketHandler::sendGetHighscores(bool friendsOnly, bool allowSomeIdResolve) {
    NetworkPacketHandler* handler = _instance.get();
    if (!handler) return false;
    const auto facebook = std::int8_t(enums::SoMeNetworks::Facebook);
    Network::PacketGetHighscores request(Network::PacketID::GetHighscores);
    request.offset = 0;
    request.count = 10;
    if (friendsOnly) {
        if (allowSomeIdResolve && !handler->listFacebookFriends.empty()) {
            std::vector<std::string> unresolved;
            for (const SomeFriend& f : handler->listFacebookFriends)
                if (!handler->isSomeAccountResolved(facebook, f.someAccountId)) unresolved.push_back(f.someAccountId);
            if (!unresolved.empty()) {
                handler->resolveSomeIds(facebook, unresolved);
                handler->wantToGetFriendHighscores = true;
                return true;
            }
        }
        request.friendsOnly = 1;
        for (const SomeFriend& f : handler->listFacebookFriends) {
            Network::PacketGetHighscores::Highscore entry;
            entry.userId = handler->getDatabaseIdOfSomeAccout(facebook, f.someAccountId);
            request.highscores.push_back(entry);
        }
        request.countHighscores = std::int32_t(request.highscores.size());
    } else {
        request.friendsOnly = 0;
        request.extraUserId = PacketHandler::userId;
    }
    return writeAndFlush(*handler, request);
}

bool NetworkPacketHandler::sendChangeNick(const std::string& nick) {
    NetworkPacketHandler* handler = _instance.get();
    if (!handler) return false;
    Network::PacketLoginClient request(Network::PacketID::LoginClient);
    request.action = std::int8_t(enums::LoginClient::TryChangeNick);
    // The new nick travels in the pass field; action tells this request apart from the others of
    // its class.
    request.pass = nick;
    return writeAndFlush(*handler, request);
}

bool NetworkPacketHandler::sendGDPRRequest(Network::PacketGDPR& prepared) {
    NetworkPacketHandler* handler = _instance.get();
    if (!handler || !writeAndFlush(*handler, prepared)) return false;
    // Set only after the request has been handed over, so a failed send leaves the flag alone.
    if (prepared.requestType == std::int32_t(enums::GDPRRequestTypes::DeleteData)) userDataEraseRequested = true;
    return true;
}

// One login runs at a time, with currentSomeLogin marking the place as taken. It is set only after
// the send succeeded, so a failure leaves room for another try and the callback is not kept.
bool NetworkPacketHandler::sendSomeLogin(std::int8_t network, const std::string& token, DHandleSomeLogin callback) {
    NetworkPacketHandler* handler = _instance.get();
    if (!handler || !canSendPackets() || handler->currentSomeLogin) return false;
    auto request = std::make_shared<Network::PacketSomeLogin>(Network::PacketID::SomeLogin);
    request->someNetwork = network;
    request->token = std::make_shared<Network::Bytes>(token.begin(), token.end());
    request->statusCode = 0;
    request->newPass = DataUtils::randomString(Network::GeneralPacketHandlerEvents::passwordLength);
    request->newAccRowid = 0;
    if (!writeAndFlush(*handler, *request)) return false;
    handler->currentSomeLogin = std::move(request);
    handler->currentSomeLoginHandler = std::move(callback);
    return true;
}

bool NetworkPacketHandler::canTryToClaimPromoCode() {
    NetworkPacketHandler* handler = _instance.get();
    return handler && canSendPackets() && !handler->_waitingForClaimPromoCode;
}

// The waiting flag blocks a second claim until the answer or a reset clears it. Without an answer
// within 10 s the time-out runs out and _update disconnects.
bool NetworkPacketHandler::tryClaimPromoCode(const std::string& code) {
    if (!canTryToClaimPromoCode()) return false;
    NetworkPacketHandler& handler = *_instance.get();
    Network::PacketClaimPromoCode request(Network::PacketID::ClaimPromoCode);
    request.code = code;
    if (!writeAndFlush(handler, request)) return false;
    handler._waitingForClaimPromoCode = true;
    handler.customTimeoutList.setCustomTimeout(10, CustomTimeout::Reason::PromoCode);
    return true;
}

// The exchange takes two packets. The first lists versions and is compared with the local rows;
// what differs is asked for and clientConfigsRequested is set, so the next packet is taken as the
// data. Once configs have been received, another packet starts the exchange anew.
void NetworkPacketHandler::handlePacket_ClientConfigs(Network::PacketClientConfigs& packet) {
    if (PacketHandler::clientConfigReceived) {
        clientConfigsRequested = false;
        PacketHandler::clientConfigReceived = false;
    } else if (clientConfigsRequested) {
        updateClientConfigs(packet);
        return;
    }
    Database* database = Database::instance.get();
    Network::PacketClientConfigs request(Network::PacketID::ClientConfigs);
    for (const auto& entry : packet.configs) {
        if (entry.configType < 1 || entry.configType > 7) continue;
        const auto row = database ? database->findClientConfig(clientConfigTypeToString(entry.configType)) : nullptr;
        // A stored version 6 against a listed version 7 is asked for, as is a row with another id.
        // Without a row, or without a database, an entry is wanted only when both its version and
        // its id are non-zero.
        const bool needed = row ? (row->version != entry.version || row->id != entry._id)
                                : (entry.version != 0 && entry._id != 0);
        if (needed) request.configs.push_back(entry);
    }
    // Nothing to fetch counts as received, so isLoggedIn need not wait for a second packet.
    if (request.configs.empty()) {
        clientConfigsRequested = true;
        PacketHandler::clientConfigReceived = true;
        return;
    }
    for (auto& entry : request.configs) {
        entry._data = std::make_shared<Network::Bytes>();
        entry.dataLen = 0;
    }
    request.numConfigs = std::int8_t(request.configs.size());
    if (canSendPackets()) writeAndFlush(*this, request);
    clientConfigsRequested = true;
    // Set even if nothing could be sent, so a failed request ends in a time-out and does not leave
    // the client waiting.
    customTimeoutList.setCustomTimeout(5, CustomTimeout::Reason::RequestClientConfigs);
    configLoadedNow = true;
}

void NetworkPacketHandler::updateClientConfigs(Network::PacketClientConfigs& packet) {
    for (const auto& entry : packet.configs) {
        // An entry without data is stored as empty text, not skipped.
        const auto& data = entry._data ? *entry._data : Network::Bytes{};
        updateClientConfigToDatabase(clientConfigTypeToString(entry.configType),
                                     engine::Base64::encode(data.data(), data.size()), entry.version, entry._id);
    }
    PacketHandler::clientConfigReceived = true;
    // Marks the stored configs as still to be applied, now that all of this packet's rows have
    // been written.
    clientConfigsApplied = false;
    customTimeoutList.clearCustomTimeout(CustomTimeout::Reason::RequestClientConfigs);
}

void NetworkPacketHandler::updateClientConfigToDatabase(const std::string& name, const std::string& base64Data,
                                                        std::int16_t version, std::int16_t id) {
    Database* database = Database::instance.get();
    if (!database) return;
    if (auto row = database->findClientConfig(name)) {
        row->data = base64Data;
        row->version = version;
        row->id = id;
        // New data makes the row count as not applied, even if its earlier data had been.
        row->_applied = 0;
        database->updateClientconfig(row);
        return;
    }
    auto row = std::make_shared<Jobs::ClientConfig>();
    row->name = name;
    row->data = base64Data;
    row->version = version;
    row->id = id;
    database->createClientconfig(row);
}

void NetworkPacketHandler::applyClientConfig(Jobs::ClientConfig& config) {
    config._applied = 1;
    _applyClientConfig(config);
}

// Packs the ids into one byte string with an offset and a length for each: "abc" and "de" give
// offsets 0 and 3. The limits of 127 ids and 127 bytes keep the largest offset, 126 * 127 = 16002,
// inside 16 bits. Longer ids are cut and further ones left out. A call while a request waits is
// ignored.
void NetworkPacketHandler::resolveSomeIds(std::int8_t network, const std::vector<std::string>& ids) {
    if (waitSomeIdResolve) return;
    auto request = std::make_shared<Network::PacketResolveSomeId>(Network::PacketID::ResolveSomeId);
    request->someNetwork = network;
    for (const std::string& id : ids) {
        if (request->accounts.size() >= 127) break;  // the count is one byte
        const std::size_t len = std::min<std::size_t>(id.size(), 127);
        Network::PacketResolveSomeId::Account account;
        account.offsetSomeId = std::int16_t(request->someIds->size());
        account.someIdLen = std::int8_t(len);
        request->someIds->insert(request->someIds->end(), id.begin(), id.begin() + std::ptrdiff_t(len));
        request->accounts.push_back(account);
    }
    request->countAccounts = std::int8_t(request->accounts.size());
    waitSomeIdResolve = std::move(request);
    // checkSomeIdResolve takes zero as nothing to do, so a tiny positive time arms it; the request
    // goes out once a frame has used it up.
    someIdResolveCooldown = 0.00001f;
    checkSomeIdResolve(0);
}

void NetworkPacketHandler::checkSomeIdResolve(float elapsed) {
    if (someIdResolveCooldown <= 0) return;
    someIdResolveCooldown -= elapsed;
    if (someIdResolveCooldown > 0) return;
    someIdResolveCooldown = 0;
    // The request stays in waitSomeIdResolve after it is sent, so that a rate-limited answer can
    // have it sent again. A failed send is retried after 1 s.
    if (waitSomeIdResolve && !writeAndFlush(*this, *waitSomeIdResolve)) someIdResolveCooldown = 1;
}

void NetworkPacketHandler::handlePacket_ResolveSomeId(Network::PacketResolveSomeId& packet) {
    const auto status = enums::PacketHandledStatus(packet.status);
    if (status == enums::PacketHandledStatus::RateLimited) {
        countSomeIdResolveRateLimits += 1;
        // The wait grows with each refusal in a row: 0.6 s, 1.1 s, then 1.6 s. checkSomeIdResolve
        // then sends the kept request again.
        someIdResolveCooldown = countSomeIdResolveRateLimits * 0.5f + 0.1f;
        return;
    }
    waitSomeIdResolve.reset();
    countSomeIdResolveRateLimits = 0;
    someIdResolveCooldown = 0;
    if (status != enums::PacketHandledStatus::Ok || packet.someNetwork != std::int8_t(enums::SoMeNetworks::Facebook)) return;
    const auto& ids = packet.someIds ? *packet.someIds : Network::Bytes{};
    for (const auto& account : packet.accounts) {
        const std::size_t from = std::size_t(std::max<std::int16_t>(0, account.offsetSomeId));
        const std::size_t len = std::size_t(std::max<std::int8_t>(0, account.someIdLen));
        // Offsets and lengths come from the packet: negative ones count as 0, and a range past the
        // end stops the loop, keeping the pairs read so far.
        if (from + len > ids.size()) break;
        const std::string id(ids.begin() + std::ptrdiff_t(from), ids.begin() + std::ptrdiff_t(from + len));
        dictFacebookIdToDatabaseId[id] = account.userId;
        dictDatabaseIdToFacebookId[account.userId] = id;
    }
}

void NetworkPacketHandler::handlePacketAfter_ResolveSomeIds(Network::PacketResolveSomeId&) {
    if (!wantToGetFriendHighscores) return;
    wantToGetFriendHighscores = false;
    sendGetHighscores(true, false);
}

bool NetworkPacketHandler::isSomeAccountResolved(std::int8_t network, const std::string& id) const {
    return network == std::int8_t(enums::SoMeNetworks::Facebook) && dictFacebookIdToDatabaseId.count(id) != 0;
}

// Gives 0 for an unknown id or another network; isSomeAccountResolved looks for the entry itself.
std::int64_t NetworkPacketHandler::getDatabaseIdOfSomeAccout(std::int8_t network, const std::string& id) const {
    if (network != std::int8_t(enums::SoMeNetworks::Facebook)) return 0;
    auto it = dictFacebookIdToDatabaseId.find(id);
    return it == dictFacebookIdToDatabaseId.end() ? 0 : it->second;
}

bool NetworkPacketHandler::sendPing(int64_t ticks, DPingFinished answer, bool checkTicks) {
    NetworkPacketHandler* handler = _instance.get();
    if (!handler || !canSendPackets()) return false;
    if (ticks == 0) ticks = Tools::getTicks();
    // The values 1 and 2 are signals about large packets and closing, so checkTicks lifts an
    // ordinary time out of their range.
    if (checkTicks && ticks < PacketPingValidTicksMin) ticks = PacketPingValidTicksMin;
    // Stored once ticks has its final value, because handlePacket_Pong looks for exactly that one.
    if (answer) handler->listPingWaits.push_back({ticks, std::move(answer)});
    Network::PacketPing ping(Network::PacketID::Ping);
    ping.ticks = ticks;
    if (!ping.write(handler->m_bdWrite)) return false;
    return handler->flushData();
}

// PacketHandler::connected goes false at once, which makes canSendPackets refuse. The session
// reset follows when a Disconnected message is handled.
void NetworkPacketHandler::disconnect() {
    PacketHandler::connected = false;
    if (NetworkClient* client = NetworkClient::instance.get()) client->shutdownSocket();
}

void NetworkPacketHandler::startConnecting() {
    NetworkPacketHandler* handler = _instance.get();
    if (!handler) return;
    // The list is created once, but every call starts a name lookup.
    if (!handler->gatewayList) {
        handler->_start();
        handler->startCheckingLoadBalancer();
    }
    handler->gatewayList->startDnsLookup(handler->gatewayList->getHostDns(), false);
}

// The list is wider than the Union's membership: LI and MC are on it, and so are overseas
// territories such as GL. No code at all gives false. Matching is exact, so "de" is not found.
bool NetworkPacketHandler::IsEuropeanUnionCountry(const std::optional<std::string>& code) {
    if (!code) return false;
    static const char* const european[] = {
        "AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "DE", "GR", "HU", "IE", "IT", "LV", "LT",
        "LU", "MT", "NL", "PL", "PT", "RO", "SK", "SI", "ES", "SE", "GB", "GF", "GP", "MQ", "ME", "YT", "RE",
        "MF", "GI", "AX", "PM", "GL", "BL", "SX", "AW", "CW", "WF", "PF", "NC", "TF", "AI", "BM", "IO", "VG",
        "KY", "FK", "MS", "PN", "SH", "GS", "TC", "AD", "LI", "MC", "SM", "VA", "JE", "GG", "??", ""};
    for (const char* e : european)
        if (*code == e) return true;
    return false;
}

ENGINE_REGISTER(NetworkPacketHandler) {
    t.base<engine::Behaviour>();
}
