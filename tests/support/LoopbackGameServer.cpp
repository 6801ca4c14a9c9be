/*
 * Plays the game server for network tests: it reads framed packets off a TLS connection, answers
 * them from in-memory accounts and options, and can point the client's deployment settings and
 * resolver at itself. The constructor starts a TLS server whose callback runs serve(), which
 * gathers bytes, cuts them into frames and dispatches on the packet id. The log-in state lives in
 * serve()'s locals and ends with the connection, while accounts, scores and recorded frames belong
 * to the object, guarded by lock_, and outlast it. Log-in needs the session token from the version
 * reply, and save data, nick changes and new scores take effect only after log-in.
 */
#include "tests/support/LoopbackGameServer.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/core/Utf16.h"
#include "engine/net/Base64.h"
#include "engine/net/Digest.h"
#include "engine/net/IPAddress.h"
#include "engine/net/Resolver.h"
#include "game/frame/Main.h"
#include "game/base/ByteData.h"
#include "game/net/Deployment.h"
#include "game/net/NetworkEnums.h"
#include "game/net/NetworkPacketHandler.h"
#include "game/net/PacketClientConfigs.h"
#include "game/net/PacketGDPR.h"
#include "game/net/PacketGetHighscores.h"
#include "game/net/PacketHandler.h"
#include "game/net/PacketInfoValue.h"
#include "game/net/PacketLarge.h"
#include "game/net/PacketLoginClient.h"
#include "game/net/ThreadedConnection.h"
#include "game/net/PacketPing.h"
#include "game/net/PacketPong.h"
#include "game/playerdata/PacketSaveDataSkidlark.h"
#include "game/net/PacketVersion.h"
#include "game/net/StringToLongPacker.h"

namespace testsupport {

namespace {

using namespace std::chrono_literals;
using Action = enums::LoginClient;

// The server clock: a fixed time in 100-ns ticks since 1970.
constexpr std::int64_t serverTicks = 17500000000000000;

// Serialises through the packet's own write(). The result is the whole frame starting with its
// big-endian total length, which sendSaveData relies on when it patches that length.
template <class P>
std::vector<std::uint8_t> frameOf(P& packet) {
    auto writer = std::make_shared<Network::ByteData>();
    writer->m_data = std::make_shared<Network::ByteArray>(64);
    packet.write(writer);
    auto bytes = writer->m_data->ToArray();
    return std::vector<std::uint8_t>(bytes->begin(), bytes->end());
}

// The bytes are widened to unsigned before shifting, so a set top bit never shifts into a sign
// bit. 00 00 01 02 gives 258; a first byte of 0x80 or more gives a negative number, which serve()
// refuses as a length.
std::int32_t bigEndian32(const std::uint8_t* p) {
    return std::int32_t((std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3]);
}

}  // namespace

LoopbackGameServer::LoopbackGameServer(Options options, LoopbackTlsServer::Options tls)
    : options_(std::move(options)) {
    // These two start from the options but live on as atomics, because a test may switch them
    // while serve() is reading them. They are set before the server exists, since its callback may
    // run from then on.
    maintenance_ = options_.maintenance;
    multipleLogins_ = options_.multipleLogins;
    // The load balancer needs the UDP port next to the server's: another free port is tried when
    // that one is taken.
    for (int attempt = 0; attempt < 8; ++attempt) {
        // The callback captures this, so the object must stay in place and outlive the server's
        // work; the destructor stops the server for that reason.
        server_ = std::make_unique<LoopbackTlsServer>(tls, [this](LoopbackTlsServer::Peer& peer) { serve(peer); });
        if (options_.loadBalancerFormat == 0) return;
        LoopbackLoadBalancer::Options lb;
        lb.address = tls.address;
        lb.port = server_->port() + 1;
        lb.format = options_.loadBalancerFormat;
        LoopbackLoadBalancer::Gateway gateway;
        const bool v6 = tls.address.find(':') != std::string::npos;
        (v6 ? gateway.ip6 : gateway.ip4) = tls.address;
        gateway.port = std::uint16_t(server_->port());
        // Set apart from networkVersion, so a test can have discovery announce one version and the
        // version exchange answer another.
        gateway.minVersion = gateway.version = options_.gatewayVersion;
        lb.gateways = {gateway};
        auto balancer = std::make_unique<LoopbackLoadBalancer>(lb);
        if (balancer->ok()) {
            loadBalancer_ = std::move(balancer);
            return;
        }
        // The neighbouring port was not to be had, so this server is given up before the next
        // attempt replaces it with a new one and a new pair of ports.
        server_->stop();
    }
}

void LoopbackGameServer::becomeTheDeployment() {
    Network::Deployment::serverHostName = "game.test";
    Network::Deployment::extraTrustFile = server_->rootFile();
    Network::Deployment::gamePort = server_->port();
    // The address is captured by value, so the installed lookup does not depend on this object's
    // lifetime. Every other host name fails with an error, which keeps lookups made through the
    // resolver from leaving the test.
    engine::Resolver::setLookup([address = server_->address()](const std::string& host, std::string* error) {
        if (host == "game.test") return std::vector<engine::IPAddress>{*engine::IPAddress::parse(address)};
        if (error) *error = "unknown host";
        return std::vector<engine::IPAddress>{};
    });
}

bool LoopbackGameServer::connectionThreadsEnded() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (Network::ThreadedConnection::receiveThreadsRunning.load() > 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The count is read afresh instead of reporting how the loop ended, so a thread that finishes
    // right at the deadline still counts as ended.
    return Network::ThreadedConnection::receiveThreadsRunning.load() == 0;
}

// Writes fixed defaults, not remembered values, and so can be static; releaseClient() is the one
// that puts back what was there before.
void LoopbackGameServer::restoreDeployment() {
    engine::Resolver::resetLookup();
    Network::Deployment::serverHostName = "game.skidlark.net";
    Network::Deployment::extraTrustFile.clear();
    Network::Deployment::gamePort = 7081;
}

LoopbackGameServer::~LoopbackGameServer() {
    // The flag goes up before the stop, so serve() leaves its loop at the next check instead of
    // going round again.
    stopping_ = true;
    server_->stop();
}

std::map<std::int64_t, LoopbackGameServer::Account> LoopbackGameServer::accounts() const {
    std::lock_guard<std::mutex> guard(lock_);
    return accounts_;
}

// An account already stored under this id is replaced. The next id to hand out is kept above every
// added one: adding 1500 makes the next registration 1501, while adding 5 leaves the counter at
// 1000.
void LoopbackGameServer::addAccount(std::int64_t id, Account account) {
    std::lock_guard<std::mutex> guard(lock_);
    accounts_[id] = std::move(account);
    nextId_ = std::max(nextId_, id + 1);
}

std::vector<std::int32_t> LoopbackGameServer::newHighscores() const {
    std::lock_guard<std::mutex> guard(lock_);
    return newHighscores_;
}

// Pair each call with releaseClient(): a second call in a row would remember "game.test" as the
// previous host, and the real one would be lost.
void LoopbackGameServer::routeClient() {
    routedHost_ = Network::Deployment::serverHostName;
    routedTrustFile_ = Network::Deployment::extraTrustFile;
    routedPort_ = Network::Deployment::gamePort;
    Network::Deployment::serverHostName = "game.test";
    Network::Deployment::extraTrustFile = server_->rootFile();
    Network::Deployment::gamePort = server_->port();
    engine::Resolver::setLookup([](const std::string& host, std::string* error) {
        if (host == "game.test") return std::vector<engine::IPAddress>{*engine::IPAddress::parse("127.0.0.2")};
        if (error) *error = "unknown host";
        return std::vector<engine::IPAddress>{};
    });
}

void LoopbackGameServer::releaseClient() {
    engine::Resolver::resetLookup();
    Network::Deployment::serverHostName = routedHost_;
    Network::Deployment::extraTrustFile = routedTrustFile_;
    Network::Deployment::gamePort = routedPort_;
    // This state is static and outlives any one client, so without the clearing here a later test
    // would start with the messages, packets and account of this one.
    PacketHandler::resetStaticState();
    NetworkPacketHandler::takeMessages();
    NetworkPacketHandler::takePackets();
    Main::account.reset();
}

std::vector<std::vector<std::uint8_t>> LoopbackGameServer::gdprFrames() const {
    std::lock_guard<std::mutex> guard(lock_);
    return gdprFrames_;
}

void LoopbackGameServer::sendGDPRReply(std::int32_t requestType, std::int32_t status) {
    Network::PacketGDPR reply(Network::PacketID::GDPRRequest);
    reply.requestType = requestType;
    reply.responseStatus = status;
    // The reply is only queued here; serve() writes it at the top of its next round. With no
    // connection open it stays queued and goes out on the next one served.
    std::lock_guard<std::mutex> guard(lock_);
    queuedFrames_.push_back(frameOf(reply));
}

void LoopbackGameServer::serve(LoopbackTlsServer::Peer& peer) {
    // A failed handshake or a refused connection returns before the counter, so connections()
    // counts just those that were really served.
    if (!peer.handshakeError.empty() || refuse_) return;
    ++connections_;
    // Clears a drop asked for earlier, which would otherwise end this new connection at once.
    drop_ = false;
    // The account id of this connection, with 0 for not logged in. Being a local, it is forgotten
    // when the connection ends, so a reconnecting client must log in again.
    std::int64_t loggedIn = 0;
    bool configsAnnounced = false;
    auto send = [&](auto& packet) {
        const auto frame = frameOf(packet);
        return peer.write(frame.data(), frame.size());
    };
    // One packet type carries all the log-in answers, and its fields change meaning with the
    // action: pass holds the puzzle's hash, a registered nick or the accepted new nick, and is
    // empty in refusals.
    auto sendLoginReply = [&](Action action, std::int64_t puzzleId, std::int64_t userId, const std::string& pass) {
        Network::PacketLoginClient reply(Network::PacketID::LoginClient);
        reply.action = std::int8_t(action);
        reply.puzzleId = puzzleId;
        reply.userId = userId;
        reply.pass = pass;
        return send(reply);
    };
    // Takes the frame by value because it may be padded in place; the stored account keeps its own
    // bytes. An empty frame means that nothing was saved yet.
    auto sendSaveData = [&](std::vector<std::uint8_t> frame) {
        if (frame.empty()) {
            Network::PacketSaveDataSkidlark first(Network::PacketID::SaveDataSkidlark);
            first.version = 0;  // a first play
            frame = frameOf(first);
        }
        if (options_.saveExtraBytes > 0) {
            // The extra block is the frame's last field: padding goes in with its length.
            const std::size_t extraAt = frame.size() - 4;
            // Pads only when the extra block is empty, since then its length is the last four
            // bytes and the padding can simply follow. A 100-byte frame with saveExtraBytes 1000
            // grows to 1100: bytes 96 to 99 become 00 00 03 E8 and the first four 00 00 04 4C. A
            // frame that already has an extra block goes out unchanged.
            if (bigEndian32(frame.data() + extraAt) == 0) {
                const auto extra = std::int32_t(options_.saveExtraBytes);
                frame.resize(frame.size() + options_.saveExtraBytes, 0x5a);
                for (int k = 0; k < 4; ++k) frame[extraAt + std::size_t(k)] = std::uint8_t(extra >> (24 - 8 * k));
                const auto total = std::int32_t(frame.size());
                // The length at the front counts the whole frame, itself included, so it must grow
                // with the padding or the reader would cut the frame short.
                for (int k = 0; k < 4; ++k) frame[std::size_t(k)] = std::uint8_t(total >> (24 - 8 * k));
            }
        }
        if (options_.largePieces == 0) return peer.write(frame.data(), frame.size());
        // Each piece says how many bytes still follow. A frame of 1100 bytes in pieces of 500 goes
        // out as 500, 500 and 100, with dataRemaining 600, 100 and 0. The first failed write ends
        // the delivery.
        for (std::size_t at = 0; at < frame.size(); at += options_.largePieces) {
            const std::size_t n = std::min(options_.largePieces, frame.size() - at);
            Network::PacketLarge piece(Network::PacketID::Large);
            piece._data = std::make_shared<Network::Bytes>(frame.begin() + std::ptrdiff_t(at),
                                                           frame.begin() + std::ptrdiff_t(at + n));
            piece.dataRemaining = std::int32_t(frame.size() - at - n);
            if (!send(piece)) return false;
        }
        return true;
    };

    // A read can end in the middle of a frame or hold several, so bytes collect here until a frame
    // is complete.
    std::vector<std::uint8_t> buffer;
    std::uint8_t chunk[65536];
    while (!stopping_ && !drop_) {
        std::vector<std::vector<std::uint8_t>> queued;
        {
            std::lock_guard<std::mutex> guard(lock_);
            // Swapped out under the lock and written after it is released, so a slow socket does
            // not hold up a test that calls accounts() or sendGDPRReply().
            queued.swap(queuedFrames_);
        }
        for (const auto& frame : queued) peer.write(frame.data(), frame.size());
        // The short timeout bounds how long an idle connection takes to notice a stop, a drop or a
        // queued reply.
        const long got = peer.read(chunk, sizeof chunk, 50ms);
        // A quiet spell is not the end of the connection: go round again to look at the flags and
        // the queue.
        if (got == LoopbackTlsServer::Peer::timedOut) continue;
        if (got <= 0) return;
        buffer.insert(buffer.end(), chunk, chunk + got);
        // Six bytes are the smallest frame: four of length, which counts the header too, and two
        // of packet id. 00 00 00 0A 00 1E starts a ten-byte frame with id 30.
        while (buffer.size() >= 6) {
            const std::int32_t len = bigEndian32(buffer.data());
            // A length below the header's own size, negative ones included, leaves no way to find
            // the next frame, so the connection ends.
            if (len < 6) return;
            if (buffer.size() < std::size_t(len)) break;
            const auto id = std::int16_t((buffer[4] << 8) | buffer[5]);
            auto packet = NetworkPacketHandler::buildPacket(buffer.data(), len, id);
            // The raw bytes are kept before they leave the buffer, because save data and privacy
            // requests are stored as received, not as parsed.
            const std::vector<std::uint8_t> frame(buffer.begin(), buffer.begin() + len);
            buffer.erase(buffer.begin(), buffer.begin() + len);
            // The frame has already left the buffer, so an unknown or unaccepted packet is skipped
            // and reading goes on with the next.
            if (!packet || !packet->isAccepted(len)) continue;
            switch (Network::PacketID(id)) {
            case Network::PacketID::Version: {
                // The client's version is not judged here: the server states its own and hands out
                // the session token that TryLogin must bring back.
                Network::PacketVersion reply(Network::PacketID::Version);
                reply.version = options_.networkVersion;
                reply.ticksServer = serverTicks;
                reply.sessionToken = options_.sessionToken;
                send(reply);
                break;
            }
            case Network::PacketID::Ping: {
                const auto& ping = static_cast<Network::PacketPing&>(*packet);
                if (ping.ticks == 1) break;  // a large-transfer acknowledgement
                Network::PacketPong pong(Network::PacketID::Pong);
                pong.ticks = ping.ticks;
                pong.ticksServer = serverTicks;
                send(pong);
                break;
            }
            case Network::PacketID::LoginClient: {
                const auto& request = static_cast<Network::PacketLoginClient&>(*packet);
                // Counts every log-in packet whatever its action, nick changes included.
                ++loginRequests_;
                const std::string answer = std::to_string(options_.puzzleAnswer);
                switch (Action(request.action)) {
                case Action::RequestPuzzle: {
                    // The client receives the puzzle id and a hash, not the answer. With the
                    // default options the hashed text is the prefix followed by "42_7", and a
                    // registration must then bring 7.
                    const std::string hashed =
                        Network::Deployment::puzzlePrefix + std::to_string(options_.puzzleId) + "_" + answer;
                    const auto digest = engine::Digest::sha512(hashed);
                    sendLoginReply(Action::RequestPuzzle, options_.puzzleId, 0,
                                   engine::Base64::encode(digest.data(), digest.size()));
                    break;
                }
                case Action::TryRegister: {
                    // In this action puzzleId carries the answer to the puzzle, not its id, and
                    // the password must be exactly 20 characters long.
                    if (request.puzzleId != options_.puzzleAnswer || request.pass.size() != 20) {
                        sendLoginReply(Action::RegisterFail, 0, 0, "");
                        break;
                    }
                    std::int64_t id = 0;
                    std::string nick;
                    {
                        // The id is taken and the account stored under one lock, so a copy from
                        // accounts() never shows one without the other. With the defaults the
                        // first account is 1000, nicked "Rider1000".
                        std::lock_guard<std::mutex> guard(lock_);
                        id = nextId_++;
                        nick = options_.nickPrefix + std::to_string(id);
                        accounts_[id] = Account{request.pass, nick, {}, 0, 0};
                    }
                    ++registrations_;
                    // Registering does not log in: loggedIn stays 0 until the client sends
                    // TryLogin with the new id and its password.
                    sendLoginReply(Action::RegisterSuccess, 0, id, nick);
                    break;
                }
                case Action::TryLogin: {
                    // Maintenance is tested first and wins when both switches are on. Neither
                    // refusal looks at the credentials.
                    if (maintenance_) {
                        sendLoginReply(Action::MaintenanceMode, 0, 0, "");
                        break;
                    }
                    if (multipleLogins_) {
                        sendLoginReply(Action::DisconnectMultipleLogins, 0, 0, "");
                        break;
                    }
                    Account account;
                    bool known = false;
                    {
                        std::lock_guard<std::mutex> guard(lock_);
                        auto it = accounts_.find(request.userId);
                        // Here puzzleId carries the session token from the version reply (777 by
                        // default). An unknown id, a wrong password and a wrong token all end in
                        // the same LoginFail.
                        known = it != accounts_.end() && it->second.password == request.pass &&
                                request.puzzleId == options_.sessionToken;
                        // Copied out so that the replies below are built and written without
                        // holding the lock.
                        if (known) account = it->second;
                    }
                    if (!known) {
                        sendLoginReply(Action::LoginFail, 8, 0, "");
                        break;
                    }
                    loggedIn = request.userId;
                    // Counted before the replies go out, so a test that sees logins() rise cannot
                    // take it that the client already has its save data.
                    ++logins_;
                    sendLoginReply(Action::LoginSuccess, 0, loggedIn, account.nick);
                    Network::PacketInfoValue country(Network::PacketID::InfoValue);
                    country.infoType = std::int16_t(enums::InfoType::GeoIPLookup);
                    country.values = Network::StringToLongPacker::pack(options_.country);
                    send(country);
                    sendSaveData(account.saveFrame);
                    // The announcement lists version, id and type without the data; the client
                    // then asks for the types it wants in a ClientConfigs packet of its own.
                    Network::PacketClientConfigs announce(Network::PacketID::ClientConfigs);
                    for (const Config& c : options_.configs) {
                        Network::PacketClientConfigs::ClientConfig entry;
                        entry.version = c.version;
                        entry._id = c.id;
                        entry.configType = c.type;
                        announce.configs.push_back(entry);
                    }
                    // The count is an eight-bit signed field, so keep options_.configs to 127
                    // entries at most.
                    announce.numConfigs = std::int8_t(announce.configs.size());
                    send(announce);
                    configsAnnounced = true;
                    if (options_.maintenanceAfterLogin) sendLoginReply(Action::MaintenanceMode, 0, 0, "");
                    break;
                }
                case Action::TryChangeNick: {
                    if (loggedIn == 0) {
                        sendLoginReply(Action::ChangeNickFail, 0, 0, "");
                        break;
                    }
                    bool taken = false;
                    {
                        // The search and the change share one lock, so no other change can slip in
                        // between. The account's own nick does not count as taken, so asking for
                        // the present nick succeeds.
                        std::lock_guard<std::mutex> guard(lock_);
                        for (const auto& [id, account] : accounts_)
                            taken = taken || (id != loggedIn && account.nick == request.pass);
                        if (!taken) accounts_[loggedIn].nick = request.pass;
                    }
                    if (taken) sendLoginReply(Action::RegisterNickInUse, 0, 0, "");
                    else sendLoginReply(Action::RegisterNickAvailable, 0, 0, request.pass);
                    break;
                }
                default: break;
                }
                break;
            }
            case Network::PacketID::SaveDataSkidlark: {
                // Save data sent before log-in has no account to go to and is dropped without an
                // answer.
                if (loggedIn == 0) break;
                std::lock_guard<std::mutex> guard(lock_);
                // Stored byte for byte and returned at the next log-in; each packet replaces the
                // last, while saves counts them all.
                accounts_[loggedIn].saveFrame = frame;
                ++accounts_[loggedIn].saves;
                break;
            }
            case Network::PacketID::ClientConfigs: {
                // A request that comes before the announcement is ignored and not counted.
                if (!configsAnnounced) break;
                ++configRequests_;
                const auto& request = static_cast<Network::PacketClientConfigs&>(*packet);
                Network::PacketClientConfigs delivery(Network::PacketID::ClientConfigs);
                for (const auto& wanted : request.configs) {
                    for (const Config& c : options_.configs) {
                        // Matched by type alone, not by id or version: all configurations of a
                        // wanted type are delivered, and a type that is not configured adds
                        // nothing, so the delivery may be empty.
                        if (c.type != wanted.configType) continue;
                        Network::PacketClientConfigs::ClientConfig entry;
                        entry.version = c.version;
                        entry._id = c.id;
                        entry.configType = c.type;
                        entry._data = std::make_shared<Network::Bytes>(c.data.begin(), c.data.end());
                        delivery.configs.push_back(entry);
                    }
                }
                delivery.numConfigs = std::int8_t(delivery.configs.size());
                send(delivery);
                break;
            }
            case Network::PacketID::InfoValue: {
                const auto& info = static_cast<Network::PacketInfoValue&>(*packet);
                if (info.infoType != std::int16_t(enums::InfoType::NewHighscore) || loggedIn == 0) break;
                {
                    std::lock_guard<std::mutex> guard(lock_);
                    // The list keeps every reported score in order, the account only its best: 300
                    // and then 200 leave {300, 200} in newHighscores() and 300 as the highscore.
                    newHighscores_.push_back(std::int32_t(info.values));
                    auto& best = accounts_[loggedIn].highscore;
                    best = std::max(best, std::int32_t(info.values));
                }
                Network::PacketInfoValue added(Network::PacketID::InfoValue);
                added.infoType = std::int16_t(enums::InfoType::NewHighscoreAdded);
                added.values = 0;
                send(added);
                break;
            }
            case Network::PacketID::GetHighscores: {
                // Highscores are answered without a log-in.
                ++highscoreRequests_;
                const auto& request = static_cast<Network::PacketGetHighscores&>(*packet);
                Network::PacketGetHighscores reply(Network::PacketID::GetHighscores);
                reply.status = std::int8_t(enums::PacketHandledStatus::Ok);
                reply.friendsOnly = request.friendsOnly;
                reply.extraUserId = request.extraUserId;
                // The accounts are copied under the lock, then sorted and sent outside it.
                std::vector<std::pair<std::int64_t, Account>> ranked;
                {
                    std::lock_guard<std::mutex> guard(lock_);
                    for (const auto& [id, account] : accounts_) ranked.emplace_back(id, account);
                }
                // The sort is stable and the map is ordered by id, so equal scores rank the lower
                // id first and the order is the same in every run.
                std::stable_sort(ranked.begin(), ranked.end(),
                                 [](const auto& a, const auto& b) { return a.second.highscore > b.second.highscore; });
                for (std::size_t rank = 0; rank < ranked.size() && rank < options_.highscoreRows; ++rank) {
                    const auto nick = engine::toUtf16LE(ranked[rank].second.nick);
                    Network::PacketGetHighscores::Highscore entry;
                    entry.userId = ranked[rank].first;
                    entry.score = ranked[rank].second.highscore;
                    entry.rank = std::int32_t(rank + 1);
                    // The nicks share one block, and the offset is read before this nick is
                    // appended, so it marks where the nick starts: two nicks of length 18 get
                    // offsets 0 and 18. The length is an eight-bit signed field, so an encoded
                    // nick must stay within 127.
                    entry.offsetNick = std::int32_t(reply.nicks->size());
                    entry.nickLen = std::int8_t(nick.size());
                    reply.nicks->insert(reply.nicks->end(), nick.begin(), nick.end());
                    reply.highscores.push_back(entry);
                    // The extra user's rank, score and name are filled in when that user is among
                    // the rows sent; otherwise those fields keep their defaults.
                    if (entry.userId == request.extraUserId) {
                        reply.extraRank = entry.rank;
                        reply.extraScore = entry.score;
                        reply.extraName = ranked[rank].second.nick;
                    }
                }
                reply.countHighscores = std::int32_t(reply.highscores.size());
                send(reply);
                break;
            }
            case Network::PacketID::GDPRRequest: {
                {
                    std::lock_guard<std::mutex> guard(lock_);
                    // Recorded before the answer is chosen, so a request that gets no reply still
                    // shows in gdprFrames().
                    gdprFrames_.push_back(frame);
                }
                // Read once, since a test may change it from another thread between the
                // comparisons below.
                const std::int32_t answer = gdprAnswer_;
                if (answer == gdprSilent) break;
                // The reply starts as a copy of the request, so its type and other fields go back
                // as they came and only the status changes.
                auto reply = static_cast<Network::PacketGDPR&>(*packet);
                // Any value but gdprOk is sent as it is. For gdprOk the status follows the
                // request: DeleteDataOk for DeleteData, ViewDataOk for every other type.
                reply.responseStatus =
                    answer != gdprOk ? answer
                    : std::int32_t(reply.requestType == std::int32_t(enums::GDPRRequestTypes::DeleteData)
                                       ? enums::GDPRRequestStatus::DeleteDataOk
                                       : enums::GDPRRequestStatus::ViewDataOk);
                send(reply);
                break;
            }
            default: break;
            }
        }
    }
    // A drop leaves without a close notify: the socket just closes.
}

}  // namespace testsupport
