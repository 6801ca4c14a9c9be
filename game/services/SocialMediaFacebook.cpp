/*
 * Runs the Facebook log-in and the features built on it: sharing a link, a picture or an
 * invitation, and fetching friends. SDK callbacks write the progress value and the routines poll
 * it once a frame, so progress is the link between them. _authenticate is the central routine; the
 * share and friend routines await it first and then check for themselves whether a session or
 * token exists. Pause exceptions are raised before a Facebook screen opens and ended by the result
 * handlers or a time-out.
 */
#include "game/services/SocialMediaFacebook.h"

#include "engine/loop/Time.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/sdk/Sdk.h"
#include "game/net/NetworkPacketHandler.h"
#include "game/net/PacketSomeLogin.h"
#include "game/playerdata/Jobs.h"
#include "game/playerdata/UserData.h"
#include "game/progression/PlayerProgress.h"
#include "game/services/Analytics.h"
#include "game/services/NativeShare.h"
#include "game/ui/framework/GUIPanels.h"

using Progress = SocialMediaManager::AuthenticateProgress;
using Reason = Gval::IgnoreApplicationPauseReason;

namespace {
UserData* userData() { return PlayerProgress::currentUserData(); }
// Without user data the flag is not stored.
void setLoggedOutFlag(bool value) {
    if (UserData* ud = userData()) ud->setIntFlag(UserData::IntValueFlag::FacebookLoggedOut, value);
}
engine::FacebookService& sdk() { return engine::Sdk::facebook(); }
}  // namespace

// Brings the SDK session in line with the account. An unlinked account may not keep a session; a
// linked one keeps it unless the player logged out; a linked account without a session tries to
// restore one.
void SocialMediaFacebook::start() {
    const bool linked = myAccount->databaseId != 0;
    const bool session = sdk().isLoggedIn() || _loggedIn;
    if (!linked) {
        if (session) {
            // logOut does its full clean-up only while loggedIn() is true; without this line it
            // would close the SDK session and return early.
            _loggedIn = true;
            logOut();
        }
    } else if (session) {
        // After a reload caused by an account switch the player has just logged in, so an old
        // logged-out mark must be cleared before the check below acts on it.
        if (_applicationReloaded) {
            setLoggedOutFlag(false);
            myAccount->loggedOut = false;
        }
        if (myAccount->loggedOut) logOut();
    } else if (!myAccount->loggedOut) {
        tryStartInit();  // restores a remembered session without a log-in screen
    }
    // The mark counts for one start only.
    _applicationReloaded = false;
}

bool SocialMediaFacebook::loggedIn() const { return myAccount && _loggedIn; }

// Without a session of our own, only a leftover SDK session is closed and the account's logged-out
// mark stays as it was.
void SocialMediaFacebook::logOut() {
    engine::FacebookService& service = sdk();
    if (!loggedIn()) {
        if (service.isLoggedIn()) service.logOut();
        return;
    }
    _loggedIn = false;
    userAgeMin = 0;
    userName.clear();
    userGender.clear();
    userID.clear();
    userEmail.clear();
    idToken.clear();
    setAuthProgress(Progress::NotStarted);
    // Recorded so that the next start does not restore the session by itself.
    myAccount->loggedOut = true;
    setLoggedOutFlag(true);
    if (service.isLoggedIn()) service.logOut();
    // A request still in flight for this network is dropped, so that its slot is free.
    forgetInFlightLogin();
}

void SocialMediaFacebook::startAuthProcess(std::function<void()> callback) {
    startRoutine("_authenticate", _authenticate(std::move(callback)));
}

// ---- the SDK and its log-in screen ----

bool SocialMediaFacebook::tryStartInit() {
    // False means no initialisation was started, so there is no completion to wait for.
    if (sdk().isInitialized() || _initOK) return false;
    // Only an initialisation started outside _authenticate claims the running flag, which keeps
    // authenticate from starting a second log-in meanwhile. automaticLoginRunning remembers that
    // claim, so OnInitComplete knows whether the flag is its own to release.
    if (!authenticationCoroutineRunning) {
        automaticLoginRunning = true;
        authenticationCoroutineRunning = true;
    }
    // Set before init, so that the callback's progress is written last even if it comes at once.
    setAuthProgress(Progress::Initializing);
    engine::Ref<SocialMediaFacebook> self(this);
    sdk().init([self] {
        if (SocialMediaFacebook* f = self.get()) f->OnInitComplete();
    });
    return true;
}

// Moves progress out of Initializing, which ends the wait in _authenticate. A remembered session
// goes as far as AuthenticatedGotToken; otherwise NotStarted lets _authenticate open the log-in
// screen for an unlinked account.
void SocialMediaFacebook::OnInitComplete() {
    _initOK = true;
    sdk().activateApp();
    if (sdk().isLoggedIn()) {
        _loggedIn = true;
        setAuthProgress(Progress::Authenticated);
        parsePermissions();
        setAuthProgress(Progress::AuthenticatedGotToken);
        setLoggedOutFlag(false);
        myAccount->loggedOut = false;
    } else {
        setAuthProgress(Progress::NotStarted);
    }
    // When _authenticate began the initialisation, the running flag stays set until that routine
    // ends.
    if (automaticLoginRunning) {
        automaticLoginRunning = false;
        authenticationCoroutineRunning = false;
    }
}

// A missing token empties both fields, and _authenticate treats an empty idToken as a failed
// log-in.
void SocialMediaFacebook::parsePermissions() {
    const auto token = sdk().accessToken();
    idToken = token ? token->tokenString : std::string();
    userID = token ? token->userId : std::string();
}

// Progress must be Connecting before the SDK is called, since waitWhileConnecting returns at once
// on any other value.
void SocialMediaFacebook::CallFBLogin() {
    SocialMediaManager::setIgnoreApplicationPause(true, Reason::FacebookLogin);
    setAuthProgress(Progress::Connecting);
    engine::Ref<SocialMediaFacebook> self(this);
    sdk().logInWithReadPermissions({"public_profile", "user_friends"}, [self](const engine::FacebookLoginResult& r) {
        if (SocialMediaFacebook* f = self.get()) f->HandleResult_LOGIN(r);
    });
}

// An empty string means success. The outcome is checked before the token, so a cancelled log-in is
// reported as cancelled and not as an empty reply.
std::string SocialMediaFacebook::checkResult(const engine::FacebookLoginResult& result) {
    if (result.outcome == engine::SocialOutcome::Cancelled) return "cancelled";
    if (result.outcome == engine::SocialOutcome::Failed) return result.error.empty() ? "log-in failed" : result.error;
    if (!result.token) return "empty reply";
    return {};
}

void SocialMediaFacebook::HandleResult_LOGIN(const engine::FacebookLoginResult& result) {
    // Ended before the result is looked at, so that success and failure both end it.
    SocialMediaManager::setIgnoreApplicationPause(false, Reason::FacebookLogin);
    if (!checkResult(result).empty()) {
        // A cancelled log-in takes this value too; the reason text is not kept.
        setAuthProgress(Progress::ErrorWrongPass);
        return;
    }
    setAuthProgress(Progress::Authenticated);
    parsePermissions();
    setAuthProgress(Progress::AuthenticatedGotToken);
}

// Waits for initialisation, then takes one of two ways. An unlinked account needs the Facebook
// log-in and the game server's verdict on the token; a linked account needs just the Facebook
// session. A failure on either way ends in logOut, apart from an unlinked account whose progress
// is not NotStarted, which is left as it is.
engine::Routine SocialMediaFacebook::_authenticate(std::function<void()> callback) {
    authenticationCoroutineRunning = true;
    const float start = engine::Time::time();
    if (!initDone()) tryStartInit();
    while (authProgress() == Progress::Initializing) {
        // The limit covers the initialisation alone; the later wait for the log-in screen measures
        // its own 10 s.
        if (engine::Time::time() - start > 10) {
            setAuthProgress(Progress::ErrorTimeout);
            break;
        }
        co_await engine::nextFrame();
    }
    if (myAccount->databaseId == 0) {
        if (authProgress() == Progress::NotStarted) {
            CallFBLogin();
            engine::Routine step1 = waitWhileConnecting(true);
            co_await step1;
            if (authProgress() == Progress::AuthenticatedGotToken && !idToken.empty()) {
                if (SocialMediaManager* manager = SocialMediaManager::instance.get()) {
                    engine::Routine step = manager->sendSomeLoginToServer(engine::Ref<SocialBase>(this));
                    co_await step;
                }
                if (authProgress() == Progress::AuthenticatedTokenVerified && packetReply && packetRequest) {
                    // A nonzero newAccRowid means the Facebook identity leads to that account, so
                    // the device switches to it; 0 means the running account has been linked.
                    if (packetReply->newAccRowid != 0) accountPasswordReset(*packetRequest, *packetReply);
                    else accountLinked(*packetReply);
                } else {
                    logOut();
                }
            } else {
                logOut();
            }
        }
    } else {
        // An open session skips the log-in screen and goes straight to the progress check.
        if (!loggedIn()) {
            CallFBLogin();
            // on a time-out here the pause exception is left to the SDK's late answer
            engine::Routine step2 = waitWhileConnecting(false);
            co_await step2;
        }
        // The same limit as in authenticate: values up to 5 are accepted as a session, higher ones
        // log out.
        if (int(authProgress()) <= 5) {
            setAuthProgress(Progress::AuthenticatedTokenVerified);
            _loggedIn = true;
            myAccount->loggedOut = false;
            setLoggedOutFlag(false);
        } else {
            logOut();
        }
    }
    // Runs after success and failure alike, so the callback must check loggedIn() itself. The
    // running flag is still set at this point, so a new log-in cannot be started from inside it.
    if (callback) callback();
    authenticationCoroutineRunning = false;
}

void SocialMediaFacebook::accountLinked(const Network::PacketSomeLogin& reply) {
    myAccount->accountId = reply.newPass;
    _loggedIn = true;
    int64_t id = 0;
    // A token that is not a decimal number leaves databaseId unchanged.
    if (accountIdFromToken(reply, id)) myAccount->databaseId = id;
    myAccount->loggedOut = false;
    setLoggedOutFlag(false);
    Analytics::accountInfo(true, googleKnown(), false);
}

void SocialMediaFacebook::accountPasswordReset(const Network::PacketSomeLogin& request, const Network::PacketSomeLogin& reply) {
    _loggedIn = true;
    std::shared_ptr<Jobs::AccountData> account = storeSwitchedAccount(request, reply);
    // Must be asked before runAccount, which replaces the very account this compares with;
    // afterwards the answer would be false.
    if (isAnotherAccount(reply.newAccRowid)) {
        Analytics::accountInfo(facebookKnown(), googleKnown(), true);
        // Set before the reload so that start finds it and clears the logged-out mark, which this
        // branch leaves untouched.
        _applicationReloaded = true;
        runAccount(account);
        if (reloadApplication) reloadApplication();
        return;
    }
    // The same account goes on without a reload, so the logged-out mark is cleared right here.
    runAccount(account);
    setLoggedOutFlag(false);
    myAccount->loggedOut = false;
}

// ---- extras ----

void SocialMediaFacebook::StartTapBlock() {
    if (tapBlock) tapBlock->setActive(true);
}

// Forgets the blocker as well, so a second call does nothing.
void SocialMediaFacebook::StopTapBlock() {
    if (tapBlock) tapBlock->setActive(false);
    tapBlock.reset();
}

void SocialMediaFacebook::OnFbShareLink(ShareCallback callback) { startRoutine(shareLink(std::move(callback))); }
void SocialMediaFacebook::OnFbInvite(ShareCallback callback) { startRoutine(invite(std::move(callback))); }

void SocialMediaFacebook::OnFbSharePic(engine::GameObject* blocker, ShareCallback callback) {
    if (blocker) {
        tapBlock = blocker;
        StartTapBlock();
    } else {
        // Drops a blocker from an earlier share, so that StopTapBlock does not touch it.
        tapBlock.reset();
    }
    startRoutine(sharePicture(std::move(callback)));
}

engine::Routine SocialMediaFacebook::shareLink(ShareCallback callback) {
    engine::Routine login = _authenticate({});
    co_await login;
    // Ends without calling the callback, as invite does.
    if (!loggedIn()) co_return;
    // Highscores::ActionFbShareResultHandler ends the exception held for this reason.
    SocialMediaManager::setIgnoreApplicationPause(true, Reason::FacebookImageShare);
    sdk().shareLink(storePageUrl, "Skidlark", shareDescription, std::move(callback));
}

engine::Routine SocialMediaFacebook::invite(ShareCallback callback) {
    engine::Routine login = _authenticate({});
    co_await login;
    if (!loggedIn()) co_return;
    SocialMediaManager::setIgnoreApplicationPause(true, Reason::FacebookImageShare);
    sdk().appInvite(appLinkUrl, invitePreviewImageUrl, std::move(callback));
}

// Asks for the publishing permission unless the token already has it. The answer goes through the
// same handler as an ordinary log-in, so progress shows that the log-in worked, not that the
// permission was granted.
engine::Routine SocialMediaFacebook::LoginForPublish() {
    const auto token = sdk().accessToken();
    if (token && token->hasPermission("publish_actions")) co_return;
    setAuthProgress(Progress::Connecting);
    SocialMediaManager::setIgnoreApplicationPause(true, Reason::FacebookLogin);
    engine::Ref<SocialMediaFacebook> self(this);
    sdk().logInWithPublishPermissions({"publish_actions"}, [self](const engine::FacebookLoginResult& r) {
        if (SocialMediaFacebook* f = self.get()) f->HandleResult_LOGIN(r);
    });
    engine::Routine step3 = waitWhileConnecting(true);
    co_await step3;
}

// Returns when the result handler changes the progress or when more than 10 s have passed: started
// at 100 s, it still waits at 110 s and gives up on the first later frame. The caller chooses
// whether a time-out also ends the pause exception.
engine::Routine SocialMediaFacebook::waitWhileConnecting(bool endPauseOnTimeout) {
    const float start = engine::Time::time();
    while (authProgress() == Progress::Connecting) {
        if (engine::Time::time() - start > 10) {
            setAuthProgress(Progress::ErrorTimeout);
            if (endPauseOnTimeout) SocialMediaManager::setIgnoreApplicationPause(false, Reason::FacebookLogin);
            break;
        }
        co_await engine::nextFrame();
    }
}

engine::Routine SocialMediaFacebook::sharePicture(ShareCallback callback) {
    engine::Routine login = _authenticate({});
    co_await login;
    if (!sdk().accessToken()) {
        // The share callback will not run on this way out, so the blocker has to be removed here.
        StopTapBlock();
        co_return;
    }
    engine::Routine publish = LoginForPublish();
    co_await publish;
    // Read again, because the log-in just awaited may have brought a new token with other
    // permissions.
    const auto token = sdk().accessToken();
    if (token && token->hasPermission("publish_actions")) SharePicOnFacebook(std::move(callback));
    else StopTapBlock();
}

void SocialMediaFacebook::SharePicOnFacebook(ShareCallback callback) {
    SocialMediaManager::setIgnoreApplicationPause(true, Reason::FacebookImageShare);
    engine::GraphRequest request;
    request.path = "me/photos/Skidlark";
    request.method = "POST";
    // The picture is encoded at this moment, after the log-ins, so it shows the run's snapshot as
    // it is now.
    engine::GraphFormField image{"image", "screenshot.png", "image/png", NativeShare::snapshotPng()};
    request.form.push_back(std::move(image));
    sdk().graphRequest(request, [callback](const engine::GraphReply& reply) {
        // Turns the upload's reply into the form that link shares and invitations report, so one
        // callback type serves all three.
        engine::SocialShareReply share;
        share.outcome = reply.ok ? engine::SocialOutcome::Success : engine::SocialOutcome::Failed;
        share.error = reply.error;
        if (callback) callback(share);
    });
}

// Highscores calls this when it needs the friend list; the result reaches it through
// NetworkPacketHandler.
void SocialMediaFacebook::OnFbGetFriends() { startRoutine("FbGetFriends", FbGetFriends()); }

engine::Routine SocialMediaFacebook::FbGetFriends() {
    engine::Routine login = _authenticate({});
    co_await login;
    if (!loggedIn()) co_return;
    engine::Ref<SocialMediaFacebook> self(this);
    engine::GraphRequest request;
    request.path = "/me/friends?fields=id,first_name,last_name&limit=100";
    sdk().graphRequest(request, [self](const engine::GraphReply& reply) {
        // The reply may come after the component is gone, so it is reached through the Ref and
        // checked first.
        if (SocialMediaFacebook* f = self.get()) f->FBFriendsCallback(reply);
    });
}

// Adds the friends to the packet handler's list. Once that list is not empty, Highscores::Update
// can turn its wait into a request. A reply of another shape adds nothing, but the panels are
// still told.
void SocialMediaFacebook::FBFriendsCallback(const engine::GraphReply& reply) {
    NetworkPacketHandler* handler = NetworkPacketHandler::_instance.get();
    if (!handler) return;
    const nlohmann::json& data = reply.data;
    if (data.is_object())
        if (auto list = data.find("data"); list != data.end() && list->is_array())
            for (const auto& entry : *list) {
                if (!entry.is_object()) continue;
                // A missing or non-text field reads as empty, so a friend without a name is kept
                // while one without an id is skipped.
                auto text = [&entry](const char* key) {
                    auto it = entry.find(key);
                    return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
                };
                const std::string id = text("id");
                if (id.empty()) continue;
                handler->listFacebookFriends.emplace_back(id, text("first_name") + text("last_name"), "");
                // The dictionary holds one entry per id, the latest one.
                handler->dictSomeIdToFacebookFriend.insert_or_assign(id, handler->listFacebookFriends.back());
            }
    GUIPanels::updateAllPanelsData("highscores");
}

// These four fields supply the texts and addresses that shareLink and invite send.
ENGINE_REGISTER(SocialMediaFacebook) {
    t.base<SocialBase>();
    t.field("storePageUrl", &SocialMediaFacebook::storePageUrl);
    t.field("shareDescription", &SocialMediaFacebook::shareDescription);
    t.field("appLinkUrl", &SocialMediaFacebook::appLinkUrl);
    t.field("invitePreviewImageUrl", &SocialMediaFacebook::invitePreviewImageUrl);
}
