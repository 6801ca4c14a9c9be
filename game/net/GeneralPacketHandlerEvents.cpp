/*
 * Takes a new connection from the version exchange to a finished log-in, and handles a few general
 * replies. The normal path is connected, handlePacket_Version, versionCheckOk and sendTryLogin. A
 * device without a usable account first goes through the puzzle and registration, then joins the
 * same path at sendTryLogin. Each request arms a time-out under its own Reason. Nearly all state
 * lives in the NetworkPacketHandler, so these methods depend on being called in protocol order.
 */
#include "game/net/GeneralPacketHandlerEvents.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/base/DataUtils.h"
#include "game/net/Deployment.h"
#include "game/net/NetworkClient.h"
#include "game/net/NetworkEnums.h"
#include "game/net/NetworkPacketHandler.h"
#include "game/net/PacketGDPR.h"
#include "game/net/PacketHandler.h"
#include "game/net/PacketInfoValue.h"
#include "game/net/PacketLoginClient.h"
#include "game/net/PacketSomeLogin.h"
#include "game/net/PacketVersion.h"
#include "game/net/StringToLongPacker.h"

namespace Network {

using Reason = CustomTimeout::Reason;
using Action = enums::LoginClient;

// The writer pointer is copied once here, so packets go into the same ByteData the handler held at
// that moment.
GeneralPacketHandlerEvents::GeneralPacketHandlerEvents(NetworkPacketHandler& handler)
    : ph(handler), m_bdWrite(handler.m_bdWrite) {}

// A packet is reported to packetSent only after it was written, and before the flush. The callers
// in this class ignore the result and arm their time-out even if nothing went out.
template <class P>
bool GeneralPacketHandlerEvents::send(P& packet) {
    if (!packet.write(m_bdWrite)) return false;
    ph.packetSent(packet.m_id, packet.m_len);
    return ph.flushData();
}

void GeneralPacketHandlerEvents::connected() {
    PacketVersion version(PacketID::Version);
    version.version = ph.networkVersion();
    // The field does double duty: outgoing it carries the project id, while in the reply it
    // carries the server's clock.
    version.ticksServer = ph.getProjectUniqueId();
    version.sessionToken = 1;
    send(version);
    ph.customTimeoutList.setCustomTimeout(5, Reason::WaitNetworkVersionReply);
    if (NetworkClient* client = NetworkClient::instance.get())
        if (client->conThreaded) ph.lastConnectedServerIp = client->conThreaded->ipString;
}

void GeneralPacketHandlerEvents::handlePacket_Version(PacketVersion& packet) {
    ph.customTimeoutList.clearCustomTimeout(Reason::WaitNetworkVersionReply);
    // Version and clock are stored even when the checks below refuse the log-in.
    ph.server_version = packet.version;
    ph.synchroniseServerClock(packet.ticksServer);
    // The versions must be equal, so a newer server is refused just like an older one. Returning
    // here sends no further packet.
    if (packet.version != ph.networkVersion()) {
        engine::Log::warning("GeneralPacketHandlerEvents: the server speaks network version ", packet.version,
                             ", this client ", ph.networkVersion(), "; no log-in on this connection");
        return;
    }
    if (packet.sessionToken == 0) {
        engine::Log::warning("GeneralPacketHandlerEvents: the server gave no session token; no log-in");
        return;
    }
    // Must be stored before versionCheckOk, because sendTryLogin puts the token into its request.
    ph.sessionToken = packet.sessionToken;
    versionCheckOk();
}

void GeneralPacketHandlerEvents::versionCheckOk() {
    // Ids up to 9 count as no account. Id 10 with a password logs in directly; id 9, or an empty
    // password, leads to the puzzle.
    if (ph.getMainAccountId() > 9 && !ph.getMainAccountPass().empty()) {
        sendTryLogin();
        return;
    }
    PacketLoginClient request(PacketID::LoginClient);
    request.action = std::int8_t(Action::RequestPuzzle);
    send(request);
    ph.customTimeoutList.setCustomTimeout(5, Reason::RequestPuzzle);
}

void GeneralPacketHandlerEvents::sendTryLogin() {
    PacketLoginClient request(PacketID::LoginClient);
    request.action = std::int8_t(Action::TryLogin);
    request.userId = ph.getMainAccountId();
    request.pass = ph.getMainAccountPass();
    // The session token from the version reply travels in puzzleId here; in a TryRegister request
    // the same field holds the puzzle's answer.
    request.puzzleId = ph.sessionToken;
    send(request);
    ph.customTimeoutList.setCustomTimeout(10, Reason::TryLogin);
}

void GeneralPacketHandlerEvents::handlePacket_LoginClient(PacketLoginClient& packet) {
    switch (Action(packet.action)) {
    case Action::RequestPuzzle: handlePacket_LoginClient_RequestPuzzle(packet); break;
    case Action::RegisterSuccess: handlePacket_LoginClient_TryRegister(packet); break;
    case Action::LoginSuccess: handlePacket_LoginClient_TryLogin(packet); break;
    case Action::LoginFail:
        // In a LoginFail reply puzzleId holds the failure code. Only code 8 drops the password and
        // resets the handler; every code ends in a disconnect.
        if (packet.puzzleId == 8) {
            ph.userPassword.clear();
            ph.loginFailed_wrongPass(packet);
            ph.reset();
        }
        NetworkPacketHandler::disconnect();
        break;
    case Action::DisconnectMultipleLogins:
        // The account is in use on another device: this device keeps its credentials.
        engine::Log::warning("GeneralPacketHandlerEvents: the account is logged in on another device; "
                             "this device keeps its account and tries again later");
        ph.reset();
        NetworkPacketHandler::disconnect();
        break;
    case Action::RegisterFail: NetworkPacketHandler::disconnect(); break;
    case Action::MaintenanceMode: ph.serverInMaintenanceMode(packet); break;
    default: break;  // the nick results go to the after-handler
    }
}

void GeneralPacketHandlerEvents::handlePacket_LoginClient_RequestPuzzle(PacketLoginClient& packet) {
    // A solver that is still present means an earlier puzzle has not been collected. The second
    // request stops that solver and ends the connection instead of starting another.
    if (ph.puzzleSolver) {
        ph.puzzleSolver->keepalive = 0;
        ph.puzzleSolver.reset();
        NetworkPacketHandler::disconnect();
        return;
    }
    ph.customTimeoutList.clearCustomTimeout(Reason::RequestPuzzle);
    // The id is passed as text with an underscore, so puzzle 42 becomes 42_. The pass field holds
    // puzzle data here, not a password.
    ph.puzzleSolver = std::make_unique<DataUtils::AsyncPuzzleSolver>(
        Deployment::puzzlePrefix, std::to_string(packet.puzzleId) + "_", packet.pass, puzzleMax);
    ph.puzzleSolver->Start();
}

void GeneralPacketHandlerEvents::LoginClient_SolverFinished() {
    if (!ph.puzzleSolver) return;
    // Both values are read before reset destroys the solver. A keepalive other than 1 means the
    // solver was told to stop, and its result is dropped silently.
    const std::int32_t answer = ph.puzzleSolver->iters.load();
    const std::uint8_t keepalive = ph.puzzleSolver->keepalive.load();
    ph.puzzleSolver.reset();
    if (keepalive != 1) return;
    if (answer == 0) {
        engine::Log::warning("GeneralPacketHandlerEvents: the log-in puzzle has no answer; disconnecting");
        NetworkPacketHandler::disconnect();
        return;
    }
    // The password is made on the device and kept before sending, since the success reply brings
    // the nick in its pass field instead.
    ph.userPassword = DataUtils::randomString(passwordLength);
    PacketLoginClient request(PacketID::LoginClient);
    request.action = std::int8_t(Action::TryRegister);
    request.puzzleId = answer;
    request.pass = ph.userPassword;
    send(request);
    ph.customTimeoutList.setCustomTimeout(5, Reason::TryRegister);
}

void GeneralPacketHandlerEvents::handlePacket_LoginClient_TryRegister(PacketLoginClient& packet) {
    ph.customTimeoutList.clearCustomTimeout(Reason::TryRegister);
    PacketHandler::userId = packet.userId;
    PacketHandler::userNick = packet.pass;
    // An account that is already stored is not registered over. registerOk comes before
    // sendTryLogin, which reads the id and password back from the handler.
    if (ph.getMainAccountId() <= 9) ph.registerOk(packet);
    sendTryLogin();
}

void GeneralPacketHandlerEvents::handlePacket_LoginClient_TryLogin(PacketLoginClient& packet) {
    PacketHandler::userId = packet.userId;
    ph.facebookId = packet.facebookId;
    ph.googleId = packet.googleId;
    PacketHandler::userNick = packet.pass;
    // Called last, so that the ids and the nick are already in place when it runs.
    ph.loginOk(packet);
}

void GeneralPacketHandlerEvents::handlePacket_InfoValue(PacketInfoValue& packet) {
    if (packet.infoType != std::int16_t(enums::InfoType::GeoIPLookup)) return;
    PacketHandler::isoCountryCode = StringToLongPacker::unpack(packet.values);
}

void GeneralPacketHandlerEvents::handlePacket_SomeLogin(PacketSomeLogin& packet) {
    if (!ph.currentSomeLoginHandler) return;
    if (packet.statusCode == 10) {  // still in progress: the request keeps waiting for its answer
        // Calling a copy keeps the callable alive even if it replaces or clears the stored handler
        // while it runs.
        auto waiting = ph.currentSomeLoginHandler;
        waiting(packet);
        return;
    }
    // The request is taken out and cleared before the call, so a handler may start a new one
    // without having it wiped afterwards.
    auto handler = std::move(ph.currentSomeLoginHandler);
    ph.currentSomeLoginHandler = nullptr;
    ph.currentSomeLogin.reset();
    handler(packet);
}

void GeneralPacketHandlerEvents::handlePacket_GDPR(PacketGDPR& packet) {
    if (packet.requestType != std::int32_t(enums::GDPRRequestTypes::DeleteData)) return;
    if (packet.responseStatus != std::int32_t(enums::GDPRRequestStatus::DeleteDataOk) &&
        packet.responseStatus != std::int32_t(enums::GDPRRequestStatus::DeleteDataError))
        return;
    // The erased flag needs both a request from this client and an Ok reply; an error reply still
    // goes on to the disconnect below.
    if (NetworkPacketHandler::userDataEraseRequested &&
        packet.responseStatus == std::int32_t(enums::GDPRRequestStatus::DeleteDataOk))
        NetworkPacketHandler::userDataErased = true;
    // An inactive object has nothing left to shut down, so a repeated reply stops here.
    if (!ph.gameObject()->activeSelf()) return;
    // The hold is set before the disconnect, so it is already in force when the connection closes.
    if (NetworkClient* client = NetworkClient::instance.get()) client->onHold = true;
    NetworkPacketHandler::disconnect();
    ph.transform()->setParent(nullptr);
    ph.gameObject()->setActive(false);
}

}  // namespace Network
