/*
 * Drives the Google Play sign-in as coroutines that hand over through one shared progress value:
 * the platform sign-in brings it to Authenticated, the server auth code to AuthenticatedGotToken,
 * and the manager's server step to AuthenticatedTokenVerified. _authenticate runs these steps in
 * order, checks the value after each, and ends a failed step in logOut. The static flags outlive
 * the components in an in-place reload, so start compares them with the account's link before it
 * decides to keep, restore or drop a session.
 */
#include "game/services/SocialMediaGooglePlay.h"

#include "engine/loop/Time.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/sdk/Sdk.h"
#include "game/base/FeatureOnOff.h"
#include "game/base/Settings.h"
#include "game/net/NetworkPacketHandler.h"
#include "game/net/PacketHandler.h"
#include "game/net/PacketSomeLogin.h"
#include "game/playerdata/Jobs.h"
#include "game/playerdata/UserData.h"
#include "game/progression/PlayerProgress.h"
#include "game/services/Analytics.h"

using Progress = SocialMediaManager::AuthenticateProgress;
using Reason = Gval::IgnoreApplicationPauseReason;

namespace {
// May be null, so callers test it before they read or set a flag.
UserData* userData() { return PlayerProgress::currentUserData(); }
const FeatureOnOff* features() { return Settings::instance ? Settings::instance->features.get() : nullptr; }
}  // namespace

// Chooses by two facts, whether the account is linked and whether a session is held. A linked
// account without a session signs in again unless the player logged out; a session without a link
// is dropped.
void SocialMediaGooglePlay::start() {
    const bool linked = myAccount->databaseId != 0;
    if (linked && !_loggedIn) {
        if (!myAccount->loggedOut) startRoutine("loginToGooglePlay", loginToGooglePlay());
    } else if (linked) {
        // accountPasswordReset sets this flag just before a reload, so the held session belongs to
        // the account now loaded and is kept. Both logged-out marks are cleared, the saved flag
        // and the one in memory.
        if (_applicationReloaded) {
            if (UserData* ud = userData()) ud->setIntFlag(UserData::IntValueFlag::GoogleLoggedOut, false);
            myAccount->loggedOut = false;
        } else {
            logOut();
        }
    } else if (_loggedIn) {
        logOut();
    } else {
        const FeatureOnOff* f = features();
        UserData* ud = userData();
        // The one-time attempt needs the feature switch, a game server log-in and loaded user
        // data. With any of them absent the attempt stays unused and can still happen at a later
        // start.
        if (f && f->tryGoogleLoginOnce && NetworkPacketHandler::isLoggedIn() && !myAccount->loggedOut && ud &&
            !ud->getIntFlag(UserData::IntValueFlag::GoogleLoginTried)) {
            // Marked before the attempt begins, so a failed or cancelled sign-in also counts as
            // the one try.
            ud->setIntFlag(UserData::IntValueFlag::GoogleLoginTried, true);
            if (PacketHandler* ph = PacketHandler::instance.get()) ph->sendSaveData();
            startAuthProcess({});
        }
    }
    // Valid for one start only; left set, it would make a later start keep a session it should
    // examine.
    _applicationReloaded = false;
}

bool SocialMediaGooglePlay::loggedIn() const {
    // A linked account counts as logged in even before the platform has answered: with databaseId
    // 42, loggedOut false and _loggedIn false the result is true.
    return myAccount && (_loggedIn || (myAccount->databaseId != 0 && !myAccount->loggedOut));
}

void SocialMediaGooglePlay::logOut() {
    // The service is touched only after loginToGooglePlay has activated it; the local state below
    // is cleared in either case.
    if (_initOK) engine::Sdk::gameServices().signOut();
    setAuthProgress(Progress::NotStarted);
    _loggedIn = false;
    idToken.clear();
    myID.clear();
    if (myAccount) myAccount->loggedOut = true;
    if (UserData* ud = userData()) ud->setIntFlag(UserData::IntValueFlag::GoogleLoggedOut, true);
    forgetInFlightLogin();
}

void SocialMediaGooglePlay::startAuthProcess(std::function<void()> callback) {
    startRoutine("_authenticate", _authenticate(std::move(callback)));
}

engine::Routine SocialMediaGooglePlay::loginToGooglePlay() {
    // When _authenticate awaits this routine the running flag is already set, and clearing it
    // stays with that caller. Started alone from start, the routine sets and clears the flag
    // itself.
    const bool ranAlready = authenticationCoroutineRunning;
    if (!ranAlready) authenticationCoroutineRunning = true;
    if (!_initOK) {
        // the client asks for the "profile" scope and a server auth code
        engine::Sdk::gameServices().activate();
        _initOK = true;
    }
    // Set before signIn is called, because the callback moves the progress on and the loop below
    // waits only while it is Connecting. Set afterwards, it could overwrite an early answer.
    setAuthProgress(Progress::Connecting);
    SocialMediaManager::setIgnoreApplicationPause(true, Reason::GooglePlayLogin);
    // The callback holds a Ref instead of this, so an answer that comes after the component is
    // gone is ignored.
    engine::Ref<SocialMediaGooglePlay> self(this);
    engine::Sdk::gameServices().signIn(false, [self](bool success) {
        if (SocialMediaGooglePlay* g = self.get()) g->gplay_authCallback(success);
    });
    const float start = engine::Time::time();
    while (authProgress() == Progress::Connecting) {
        if (engine::Time::time() - start > 10) {
            setAuthProgress(Progress::ErrorTimeout);
            break;
        }
        co_await engine::nextFrame();
    }
    if (!ranAlready) authenticationCoroutineRunning = false;
}

void SocialMediaGooglePlay::gplay_authCallback(bool success) {
    _loggedIn = success;
    SocialMediaManager::setIgnoreApplicationPause(false, Reason::GooglePlayLogin);
    if (!success) {
        // The platform's answer is a bare bool, so a refusal of whatever cause ends in this one
        // error value.
        setAuthProgress(Progress::ErrorWrongPass);
        return;
    }
    setAuthProgress(Progress::Authenticated);
    myID = engine::Sdk::gameServices().userId();
    // An account already linked and not logged out moves straight to verified, so restoring it
    // from start needs neither a server auth code nor the server step.
    if (myAccount && myAccount->databaseId != 0 && !myAccount->loggedOut) setAuthProgress(Progress::AuthenticatedTokenVerified);
}

engine::Routine SocialMediaGooglePlay::getServerAuthCode() {
    // The platform hands the code over asynchronously here: it is awaited up to 10 s of game time.
    SocialMediaManager::setIgnoreApplicationPause(true, Reason::GooglePlayLogin);
    // Reset before the request, so that an answer to an earlier request does not end this wait.
    codeAnswered_ = false;
    engine::Ref<SocialMediaGooglePlay> self(this);
    engine::Sdk::gameServices().requestServerAuthCode(false, [self](const engine::ServerAuthCodeReply& reply) {
        SocialMediaGooglePlay* g = self.get();
        if (!g) return;
        g->codeAnswered_ = true;
        // A refused request empties the token but still counts as answered. The progress then
        // reaches AuthenticatedGotToken with no token, which is why _authenticate tests both.
        g->idToken = reply.ok ? reply.code : std::string();
    });
    const float start = engine::Time::time();
    while (!codeAnswered_ && engine::Time::time() - start <= 10) co_await engine::nextFrame();
    // Without an answer in time the progress stays at Authenticated, and _authenticate takes that
    // as a failure.
    if (codeAnswered_) setAuthProgress(Progress::AuthenticatedGotToken);
    SocialMediaManager::setIgnoreApplicationPause(false, Reason::GooglePlayLogin);
}

engine::Routine SocialMediaGooglePlay::_authenticate(std::function<void()> callback) {
    authenticationCoroutineRunning = true;
    engine::Routine step1 = loginToGooglePlay();
    co_await step1;
    if (authProgress() != Progress::Authenticated) {
        logOut();
    } else {
        engine::Routine step2 = getServerAuthCode();
        co_await step2;
        if (authProgress() != Progress::AuthenticatedGotToken || idToken.empty()) {
            logOut();
        } else {
            SocialMediaManager* manager = SocialMediaManager::instance.get();
            if (manager) {
                engine::Routine step = manager->sendSomeLoginToServer(engine::Ref<SocialBase>(this));
                co_await step;
            }
            // The server step reports only through the progress value and the two stored packets,
            // so all three are needed before the reply is used.
            if (authProgress() == Progress::AuthenticatedTokenVerified && packetReply && packetRequest) {
                _loggedIn = true;
                // A non-zero newAccRowid names a game account to switch to; zero means the
                // identity was linked to the current one.
                if (packetReply->newAccRowid != 0) {
                    accountPasswordReset(*packetRequest, *packetReply);
                } else {
                    if (UserData* ud = userData()) ud->setIntFlag(UserData::IntValueFlag::GoogleLoggedOut, false);
                    accountLinked(*packetReply);
                }
            } else {
                logOut();
            }
        }
    }
    authenticationCoroutineRunning = false;
    // Runs after success and failure alike, once the running flag is cleared, so the caller has to
    // read the outcome from the component's state.
    if (callback) callback();
}

void SocialMediaGooglePlay::accountLinked(const Network::PacketSomeLogin& reply) {
    myAccount->accountId = reply.newPass;
    int64_t id = 0;
    // The link changes only if an id can be read from the reply; otherwise databaseId keeps its
    // former value.
    if (accountIdFromToken(reply, id)) myAccount->databaseId = id;
    myAccount->loggedOut = false;
    Analytics::accountInfo(facebookKnown(), true, false);
}

// Stores the account named by the reply first, then either reloads the game for a different
// account or carries on in place with the same one.
void SocialMediaGooglePlay::accountPasswordReset(const Network::PacketSomeLogin& request, const Network::PacketSomeLogin& reply) {
    std::shared_ptr<Jobs::AccountData> account = storeSwitchedAccount(request, reply);
    if (isAnotherAccount(reply.newAccRowid)) {
        Analytics::accountInfo(facebookKnown(), googleKnown(), true);
        // With databaseId 5 and a reply for 9 the old session is dropped; with databaseId 0 or 9
        // it is kept for the reloaded game.
        if (myAccount->databaseId != 0 && myAccount->databaseId != reply.newAccRowid) logOut();
        // Must be set before the reload, since the next start reads it to recognise the session as
        // intended.
        _applicationReloaded = true;
        runAccount(account);
        if (reloadApplication) reloadApplication();
        return;
    }
    runAccount(account);
    if (UserData* ud = userData()) ud->setIntFlag(UserData::IntValueFlag::GoogleLoggedOut, false);
    myAccount->loggedOut = false;
}

void SocialMediaGooglePlay::checkAchievementsClaimedOnGooglePlay() {
    if (!loggedIn() || checkingAchievements || myID == lastAchCheckID) return;
    lastAchCheckID = myID;
}

void SocialMediaGooglePlay::callback_loadAchievements(const std::vector<engine::AchievementState>& achievements) {
    arrIAchievement = achievements;
    loadingAchievements = false;
}

ENGINE_REGISTER(SocialMediaGooglePlay) {
    t.base<SocialBase>();
}
