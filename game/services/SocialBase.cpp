/*
 * Holds the log-in steps that do not depend on the network: the button's checks, the server's
 * verdict on a token, and the local side of switching accounts. authenticate hands over to the
 * subclass's startAuthProcess, whose routine watches the progress value that handleSomeLogin later
 * changes. The in-flight request itself lives in NetworkPacketHandler and is cleared here once it
 * is settled or abandoned.
 */
#include "game/services/SocialBase.h"

#include "engine/scene/TypeRegistry.h"
#include "game/base/AppState.h"
#include "game/base/FeatureOnOff.h"
#include "game/base/Settings.h"
#include "game/net/NetworkPacketHandler.h"
#include "game/net/PacketHandler.h"
#include "game/net/PacketSomeLogin.h"
#include "game/playerdata/Database.h"
#include "game/playerdata/Jobs.h"

using Progress = SocialMediaManager::AuthenticateProgress;

// The callback is handed on only when a log-in really starts; the early returns drop it without
// calling it.
void SocialBase::authenticate(std::function<void()> callback) {
    if (!Settings::instance || !Settings::instance->features || !Settings::instance->features->networking) return;
    if (loggedIn()) {
        logOut();
        return;
    }
    if (!NetworkPacketHandler::isLoggedIn()) return;
    const int progress = int(authProgress());
    // A value above 5 is cleared so that a new attempt can start, while 1 to 5 blocks it: 6
    // becomes NotStarted and goes on, 3 returns.
    if (progress > 5) setAuthProgress(Progress::NotStarted);
    else if (progress >= 1) return;  // a log-in is under way
    if (authenticationCoroutineRunning) return;
    setAuthProgress(Progress::NotStarted);
    startAuthProcess(std::move(callback));
}

void SocialBase::handleSomeLogin(Network::PacketSomeLogin& reply) {
    if (reply.statusCode == 10) return;  // the server is still working: the server step keeps waiting
    NetworkPacketHandler* handler = NetworkPacketHandler::_instance.get();
    if (reply.statusCode == 1) {
        setAuthProgress(Progress::AuthenticatedTokenVerified);
        // Stores a copy, so the log-in routine can read the reply after this call has ended.
        packetReply = std::make_shared<Network::PacketSomeLogin>(reply);
    } else {
        setAuthProgress(Progress::ErrorValidateFail);
    }
    if (handler) {
        handler->currentSomeLogin.reset();
        handler->currentSomeLoginHandler = nullptr;
    }
}

void SocialBase::forgetInFlightLogin() {
    NetworkPacketHandler* handler = NetworkPacketHandler::_instance.get();
    // The packet layer has one slot for all networks, so a request of another network must be left
    // alone.
    if (!handler || !handler->currentSomeLogin || handler->currentSomeLogin->someNetwork != std::int8_t(someNetwork())) return;
    handler->currentSomeLogin.reset();
    handler->currentSomeLoginHandler = nullptr;
}

// Builds the number digit by digit: "42" gives 4, then 4 * 10 + 2 = 42. A sign, a space or an
// empty token fails, and id is written only on success.
bool SocialBase::accountIdFromToken(const Network::PacketSomeLogin& reply, int64_t& id) {
    if (!reply.token || reply.token->empty() || reply.token->size() > 19) return false;
    int64_t value = 0;
    for (std::uint8_t c : *reply.token) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    id = value;
    return true;
}

// Without a database the account is still built and returned, but no row is stored.
std::shared_ptr<Jobs::AccountData> SocialBase::storeSwitchedAccount(const Network::PacketSomeLogin& request,
                                                                    const Network::PacketSomeLogin& reply) {
    Database* db = Database::instance.get();
    std::shared_ptr<Jobs::AccountData> account;
    if (db)
        for (const auto& a : db->listAccounts)
            if (a && a->accountId == reply.newAccRowid) {
                account = a;
                break;
            }
    if (account) {
        account->password = request.newPass;
        if (db) db->updateAccount(account);
    } else {
        account = std::make_shared<Jobs::AccountData>();
        account->accountId = reply.newAccRowid;
        account->password = request.newPass;
        if (db) db->createAccount(account);
    }
    // Selected after the row is stored, so the selection refers to an account the database already
    // has.
    PacketHandlerEvents::updateSelectedAccount(reply.newAccRowid);
    return account;
}

// With no account running, the answer is true.
bool SocialBase::isAnotherAccount(int64_t accountId) { return !AppState::account || AppState::account->accountId != accountId; }

void SocialBase::runAccount(std::shared_ptr<Jobs::AccountData> account) { AppState::account = std::move(account); }

// An id of 0 means no link.
bool SocialBase::facebookKnown() {
    NetworkPacketHandler* h = NetworkPacketHandler::_instance.get();
    return h && h->facebookId > 0;
}

bool SocialBase::googleKnown() {
    NetworkPacketHandler* h = NetworkPacketHandler::_instance.get();
    return h && h->googleId > 0;
}

ENGINE_REGISTER(SocialBase) {
    t.base<engine::Behaviour>();
}
