/*
 * Ties the protocol layer to the stored account, the player's record and the screens, which it
 * reaches through the optional callbacks in frame. awake() fills the table of after-handlers, and
 * incoming packets then change the record or are passed on through those callbacks. Saving is a
 * cycle driven by update(): flushSaveData() waits out a countdown, sendSaveData() queues the whole
 * record and notes how far the connection must write, and checkSaveWritten() clears the change
 * counters once it has. A send that fails or loses its connection leaves the counters alone, so
 * the record goes out again later.
 */
#include "game/net/PacketHandler.h"

#include <chrono>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Utf16.h"
#include "engine/loop/Time.h"
#include "engine/scene/TypeRegistry.h"
#include "game/base/AppState.h"
#include "game/base/FeatureOnOff.h"
#include "game/base/Settings.h"
#include "game/net/Deployment.h"
#include "game/net/NetworkClient.h"
#include "game/net/NetworkEnums.h"
#include "game/net/PacketClaimPromoCode.h"
#include "game/net/PacketGetHighscores.h"
#include "game/net/PacketInfoValue.h"
#include "game/net/PacketLoginClient.h"
#include "game/playerdata/PacketSaveDataSkidlark.h"
#include "game/playerdata/Database.h"
#include "game/playerdata/Jobs.h"
#include "game/playerdata/LocalSave.h"
#include "game/playerdata/UserData.h"

namespace {

// Gives null both when no callback is set and when the callback has no record, so callers must
// test the result.
UserData* record() { return PacketHandler::frame.record ? PacketHandler::frame.record() : nullptr; }

// The stored account's slot; a slot of its own while the frame lends none.
std::shared_ptr<Jobs::AccountData>& account() {
    // The slot is returned by reference because registerOk and loginFailed_wrongPass assign a new
    // account through it. Being static, the fallback outlives the call.
    static std::shared_ptr<Jobs::AccountData> none;
    return PacketHandler::frame.account ? PacketHandler::frame.account() : none;
}

void saveAccount() {
    if (Database* database = Database::instance.get())
        if (account()) database->saveAccount(account());
}

}  // namespace

// ---- PacketHandlerEvents ----

void PacketHandlerEvents::handlePacketAfter_LoginClient(Network::PacketLoginClient& packet) {
    using Action = enums::LoginClient;
    const Action action = Action(packet.action);
    switch (action) {
    case Action::RegisterNickAvailable:
        // For this action the pass field carries the accepted nick. It is stored before the second
        // switch runs, so nickAnswered already finds the new name in place.
        PacketHandler::userNick = packet.pass;
        if (account() && account()->name != packet.pass) {
            account()->name = packet.pass;
            saveAccount();
        }
        break;
    default: break;
    }
    switch (action) {
    case Action::RegisterNickInUse:
    case Action::RegisterNickAvailable:
    case Action::RegisterBadNick:
    case Action::ChangeNickFail:
        if (PacketHandler::frame.nickAnswered) PacketHandler::frame.nickAnswered(action);
        break;
    default: break;
    }
}

void PacketHandlerEvents::updateSelectedAccount(std::int64_t accountId) {
    Database* database = Database::instance.get();
    if (!database || !database->settingsDevice) return;
    database->settingsDevice->set(int(Database::KeyValueDevice::SelectedAccount), std::to_string(accountId));
    // The setting changes in memory at once; writing it to the database is handed to executeAsync.
    database->executeAsync(database->settingsDevice->saveChanged());
}

// ---- PacketHandler ----

void PacketHandler::awake() {
    NetworkPacketHandler::awake();
    instance = this;
    events = std::make_unique<PacketHandlerEvents>(*this);
    using Network::PacketID;
    // Returns a reference to the table slot, so assigning to at(id) installs the handler. The
    // static_casts below are unchecked: each id must be paired with the packet class that is
    // created for it, or the handler would read an unrelated object.
    auto at = [this](PacketID id) -> DHandlePacket& { return packetInfos[std::size_t(id)].handlerAfter; };
    at(PacketID::Pong) = [](Network::Packet&) {};
    at(PacketID::Version) = [this](Network::Packet& p) { handlePacketAfter_version(p); };
    at(PacketID::LoginClient) = [this](Network::Packet& p) {
        events->handlePacketAfter_LoginClient(static_cast<Network::PacketLoginClient&>(p));
    };
    at(PacketID::InfoValue) = [this](Network::Packet& p) {
        handlePacketAfter_infoValue(static_cast<Network::PacketInfoValue&>(p));
    };
    at(PacketID::SaveDataSkidlark) = [this](Network::Packet& p) {
        handlePacketAfter_saveDataSkidlark(static_cast<Network::PacketSaveDataSkidlark&>(p));
    };
    at(PacketID::ClaimPromoCode) = [this](Network::Packet& p) {
        handlePacketBefore_claimPromoCode(static_cast<Network::PacketClaimPromoCode&>(p));
    };
    at(PacketID::GetHighscores) = [this](Network::Packet& p) {
        handlePacketAfter_getHighscores(static_cast<Network::PacketGetHighscores&>(p));
    };
}

void PacketHandler::start() {
    // localProgress has to be set before start() runs; with it, neither the protocol start nor the
    // load balancer check takes place.
    if (localProgress) return;
    _start();
    // The office's test server in place of the DNS answer (a developer switch).
    const FeatureOnOff* f = Settings::instance && Settings::instance->features ? Settings::instance->features.get() : nullptr;
    // Applies only with LAN networking off, and is set before the load balancer check begins, so
    // that check can already use it.
    if (f && !f->lanNetworking && f->officeServerTest && gatewayList) gatewayList->overrideDns = Network::Deployment::officeServerAddress;
    startCheckingLoadBalancer();
}

void PacketHandler::onDestroy() {
    // Clears the reference only if it still points here, so destroying an old handler does not
    // unregister a newer one.
    if (instance.get() == this) instance.reset();
    NetworkPacketHandler::onDestroy();
}

void PacketHandler::update() {
    _update();
    if (localProgress) return;
    // Runs before the flush: a finished send clears its change counters first, otherwise the flush
    // could send the same changes a second time.
    checkSaveWritten();
    flushSaveData(engine::Time::unscaledDeltaTime());
}

void PacketHandler::resetStaticState() {
    userNick.reset();
    userId = 0;
    DDNAResponseReceived = false;
    saveDataReceived = false;
    clientConfigReceived = false;
    connected = false;
    isoCountryCode.reset();
}

// With a server in use this returns false without storing anything, whereas flushLocalSaveData()
// asks for the store in either mode and drops the result.
bool PacketHandler::storeLocalSaveData() { return localProgress && LocalSave::storeNow(); }

void PacketHandler::flushLocalSaveData() { LocalSave::storeNow(); }

bool PacketHandler::isNetworkingEnabled() {
    return Settings::instance && Settings::instance->features && Settings::instance->features->networking;
}

void PacketHandler::reset() {
    _reset();
    waitingForPingCloseConnection = false;
    wantToGetFriendHighscores = false;
    // Only the wait for the write is dropped. The record's change counters are untouched, so
    // unsent changes are flushed again after the next log-in.
    saveSendPending_ = false;
}

void PacketHandler::handleMessages(const std::vector<Message>& messages) {
    for (const Message& m : messages) {
        switch (m.myType) {
        case MessageType::Disconnected:
            // A connection lost before the client config has arrived is passed over silently; the
            // frame hears only of losses after that point.
            if (clientConfigReceived) {
                startupDebug_handshakeStarted = startupDebug_loginStarted = startupDebug_firstPacketReceived = false;
                if (PacketHandler::frame.disconnectedFromServer) PacketHandler::frame.disconnectedFromServer();
            }
            break;
        case MessageType::ConnectOkStartHandshake: startupDebug_handshakeStarted = true; break;
        case MessageType::UpdateRequired:
            if (PacketHandler::frame.updateRequired) PacketHandler::frame.updateRequired();
            break;
        default: break;
        }
    }
}

// Without a stored account the id is 0 and the password empty.
std::int64_t PacketHandler::getMainAccountId() { return account() ? account()->accountId : 0; }

std::string PacketHandler::getMainAccountPass() { return account() ? account()->password : std::string(); }

void PacketHandler::_applyClientConfig(Jobs::ClientConfig& config) {
    if (config.name == "Translations") return;  // the game keeps its own translations
}

void PacketHandler::registerOk(Network::PacketLoginClient&) {
    // The slot may still be empty on a first registration. userId, userNick and userPassword must
    // already hold the new account's values here, as they are copied into the row and then saved.
    if (!account()) account() = std::make_shared<Jobs::AccountData>();
    account()->accountId = userId;
    account()->name = userNick.value_or("");
    account()->password = userPassword;
    saveAccount();
    PacketHandlerEvents::updateSelectedAccount(userId);
}

void PacketHandler::loginOk(Network::PacketLoginClient&) {
    // The row is saved only when the name really differs, so an ordinary log-in causes no database
    // write.
    if (account() && userNick && account()->name != *userNick) {
        account()->name = *userNick;
        saveAccount();
    }
}

void PacketHandler::loginFailed_wrongPass(Network::PacketLoginClient&) {
    // The refused account's row stays as it was; the device goes on with a new placeholder, so the
    // next connection registers a new account.
    engine::Log::warning("PacketHandler: the server refused the stored password of account ",
                         account() ? account()->accountId : 0, "; its row is kept and a new account is made");
    // A new object goes into the slot instead of the old one being edited, which keeps the refused
    // account's id and password from being overwritten.
    auto placeholder = std::make_shared<Jobs::AccountData>();
    // sendSaveData() keeps a local copy only for ids above 9, so none is stored under this
    // placeholder id.
    placeholder->accountId = 1;
    if (Database* database = Database::instance.get()) database->createAccount(placeholder);
    account() = placeholder;
    PacketHandlerEvents::updateSelectedAccount(1);
}

void PacketHandler::serverInMaintenanceMode(Network::PacketLoginClient&) {
    engine::Log::warning("PacketHandler: the game server is in maintenance");
    // Set before the ping goes out, because handlePingFinished_closeConnection() ignores an answer
    // while the flag is down.
    waitingForPingCloseConnection = true;
    const bool sent = sendPing(NetworkClient::PingTicks_closeConnection,
                               [this](std::int64_t ticks) { handlePingFinished_closeConnection(ticks); }, false);
    // An unsent ping will never be answered, so the connection is closed right here instead.
    if (!sent) {
        waitingForPingCloseConnection = false;
        closeConnectionForMaintenance();
    }
}

void PacketHandler::handlePingFinished_closeConnection(std::int64_t ticks) {
    // Both the special tick value and the flag must match. Lowering the flag afterwards means a
    // repeated answer cannot close a later connection.
    if (ticks != NetworkClient::PingTicks_closeConnection || !waitingForPingCloseConnection) return;
    waitingForPingCloseConnection = false;
    closeConnectionForMaintenance();
}

void PacketHandler::closeConnectionForMaintenance() {
    // Network checking stops before the disconnect, and the load balancer is then asked again so
    // that the game can find its way back to a server.
    if (NetworkClient* client = NetworkClient::instance.get()) client->stopCheckingNetwork();
    disconnect();
    startCheckingLoadBalancer();
}

void PacketHandler::flushSaveData(float elapsed) {
    UserData* ud = record();
    // The countdown runs only while changes are pending. With 0.5 s frames, a delay of 3 reaches 0
    // after six such frames and the seventh sends; a delay already used up lets the next change go
    // out at once.
    if (!ud || ud->totalSaveChanges <= 0) return;
    if (flushSaveDataDelay > 0) {
        flushSaveDataDelay -= elapsed;
        return;
    }
    // The delay stays used up while this holds the flush back, so the send happens on the first
    // frame with both a log-in and a running menu.
    if (!isLoggedIn() || !AppState::menuRunning()) return;
    // Restarted whether or not the send succeeds, so a failing send is retried about every three
    // seconds and not on every frame.
    flushSaveDataDelay = flushInterval;
    sendSaveData();
}

bool PacketHandler::sendSaveData() {
    UserData* ud = record();
    if (!ud || userDataErased) return false;
    // Task progress must enter the record before the dump is generated, or it would be missing
    // from this send.
    if (PacketHandler::frame.copyStep) PacketHandler::frame.copyStep(*ud);
    const auto dump = ud->generateFullSaveDataDump();
    if (!dump || !m_dataWrite) return false;
    // The buffer's size before and after shows whether the dump wrote anything; without growth
    // there is nothing to flush and the send counts as failed.
    const std::int32_t before = m_dataWrite->count();
    dump->write(m_bdWrite);
    if (m_dataWrite->count() == before || !flushData()) return false;
    NetworkClient* client = NetworkClient::instance.get();
    // These values are taken after flushData(), so bytesQueued() includes this packet and marks
    // the point the connection has to reach. The connection is held weakly and is not kept alive
    // by the wait.
    saveSentOn_ = client ? client->conThreaded : nullptr;
    saveSentUpTo_ = client ? client->bytesQueued() : 0;
    saveSentChanges_ = ud->totalSaveChanges;
    saveSendPending_ = true;
    // The device keeps the last sent state, for a start without a connection.
    if (Database* database = Database::instance.get())
        if (account() && account()->accountId > 9)
            database->storeSaveData(account()->accountId, LocalSave::blockOf(*dump));
    // Checked once right away, since the connection may already have written the bytes.
    checkSaveWritten();
    return true;
}

void PacketHandler::checkSaveWritten() {
    if (!saveSendPending_) return;
    // The lock fails if the connection is gone, and the comparison catches one that was replaced.
    // The noted byte position belongs to the old connection and means nothing on another.
    auto con = saveSentOn_.lock();
    NetworkClient* client = NetworkClient::instance.get();
    if (!con || !client || client->conThreaded != con) {
        saveSendPending_ = false;  // the connection went: the changes stay pending for the next one
        return;
    }
    // With a target of 5000 bytes, 4800 written means waiting on. At 5000 the change counts are
    // compared: 7 sent and 7 now clears the counters, while 7 sent and 8 now leaves them for the
    // next flush.
    if (con->writtenBytes.load() < saveSentUpTo_) return;
    saveSendPending_ = false;
    UserData* ud = record();
    // A change made after the send is still pending: the next flush sends the whole record again.
    if (ud && ud->totalSaveChanges == saveSentChanges_) ud->clearSaveDataChangesCounters();
}

// Blocks the calling thread, polling every 2 ms until the time limit. True means that no send is
// pending any more, which is also the case when there was none or the connection went away.
bool PacketHandler::waitForSendQueue() {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(closeWaitMillis);
    while (saveSendPending_) {
        checkSaveWritten();
        if (!saveSendPending_ || std::chrono::steady_clock::now() >= end) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return !saveSendPending_;
}

void PacketHandler::handlePacketBefore_claimPromoCode(Network::PacketClaimPromoCode& packet) {
    // Any other result leaves lastPromoCode as the last granted claim set it.
    if (packet.result != std::int32_t(enums::ClaimPromoCodeStatus::Ok)) return;
    // No screen claims codes yet: the rewards are read and left for the one that will.
    lastPromoCode = Network::PromoCode::parsePromoCodeRewards(packet.rewards, packet.waitSeconds);
}

void PacketHandler::handlePacketAfter_version(Network::Packet&) { startupDebug_firstPacketReceived = true; }

void PacketHandler::handlePacketAfter_saveDataSkidlark(Network::PacketSaveDataSkidlark& packet) {
    // The save data's arrival ends the wait for the log-in, so its timeout must not fire any more.
    customTimeoutList.clearCustomTimeout(CustomTimeout::Reason::TryLogin);
    saveDataReceived = true;
    // The server's data is loaded only before the menu runs; later it would replace a record the
    // player is already changing. saveDataLoaded is called either way.
    if (!AppState::menuRunning())
        if (UserData* ud = record()) ud->loadFromSaveDataPacket(packet);
    if (PacketHandler::frame.saveDataLoaded) PacketHandler::frame.saveDataLoaded();
}

void PacketHandler::handlePacketAfter_infoValue(Network::PacketInfoValue& packet) {
    // Only a non-negative answer about a new highscore counts. It then marks the current
    // RecordScore as confirmed; the packet's own number is not stored.
    if (packet.infoType != std::int16_t(enums::InfoType::NewHighscoreAdded) || packet.values < 0) return;
    if (UserData* ud = record())
        ud->setInt(UserData::IntValues::RecordScoreConfirmed, ud->getInt(UserData::IntValues::RecordScore));
}

void PacketHandler::handlePacketAfter_getHighscores(Network::PacketGetHighscores& packet) {
    if (packet.status != std::int8_t(enums::PacketHandledStatus::Ok) || !PacketHandler::frame.highscoresArrived) return;
    Network::HighscoreList list;
    list.friendsOnly = packet.friendsOnly != 0;
    list.entries.resize(packet.highscores.size());
    // When nicks is null the reference binds to an empty block, whose lifetime it extends, so the
    // range check below turns down every non-empty nick.
    const Network::Bytes& nicks = packet.nicks ? *packet.nicks : Network::Bytes{};
    int skipped = 0;
    for (std::size_t i = 0; i < packet.highscores.size(); ++i) {
        const auto& entry = packet.highscores[i];
        std::string nick = "???";
        const std::int64_t from = entry.offsetNick, len = entry.nickLen;
        if (from >= 0 && len >= 0 && from + len <= std::int64_t(nicks.size()))
            nick = engine::fromUtf16LE(std::span<const std::uint8_t>(nicks.data() + from, std::size_t(len)));
        if (entry.userId == userId) {
            // If the player holds rank 3 of 5, ranks 1 and 2 stay, the third slot stays empty, and
            // ranks 4 and 5 become 3 and 4.
            ++skipped;
            continue;
        }
        list.entries[i] = Network::HighscoreList::Entry{std::move(nick), entry.score, entry.rank - skipped, entry.userId};
    }
    if (list.friendsOnly) {
        for (auto& slot : list.entries) {
            if (!slot) continue;
            // The name is looked up in two steps, from user id to Facebook id to friend. If either
            // step finds nothing, the nick from the packet stays.
            auto id = dictDatabaseIdToFacebookId.find(slot->userId);
            if (id == dictDatabaseIdToFacebookId.end()) continue;
            for (const SomeFriend& f : listFacebookFriends)
                if (f.someAccountId == id->second && !f.name.empty()) slot->name = f.name;
        }
        PacketHandler::frame.highscoresArrived(std::move(list));
        // A friends list ends here, so it changes neither the player's own entry nor the stored
        // record.
        return;
    }
    if (packet.extraUserId == userId) {
        // A rank of 0 leaves own unset, though the score is still compared below.
        if (packet.extraRank != 0) list.own = Network::HighscoreList::Entry{packet.extraName, packet.extraScore, packet.extraRank, 0};
        // The local best is kept: a server without it is sent it again; a higher server value is taken.
        if (UserData* ud = record()) {
            using IV = UserData::IntValues;
            // A local 900 against a server 0 is sent again; against 1200, both record values
            // become 1200; against 700, nothing changes.
            const int local = ud->getInt(IV::RecordScore);
            if (packet.extraScore == 0 && local > 0) {
                sendAddHighscore(local);
            } else if (local < packet.extraScore) {
                ud->setInt(IV::RecordScore, packet.extraScore);
                ud->setInt(IV::RecordScoreConfirmed, packet.extraScore);
            }
        }
    }
    PacketHandler::frame.highscoresArrived(std::move(list));
}

ENGINE_REGISTER(PacketHandler) {
    t.base<NetworkPacketHandler>();
}
