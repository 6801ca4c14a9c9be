/*
 * Carries out the server half of a network log-in: it proves the connection with a ping, sends the
 * network's token and waits until the verdict moves that network's progress on. The routines hold
 * the network through a Ref and test it again after waiting, as the component can disappear
 * between frames. Outcomes are left in the network's own state, where its log-in routine reads
 * them. The file also copies link data from the save into both networks and passes achievement and
 * score reports to the platform.
 */
#include "game/services/SocialMediaManager.h"

#include <chrono>

#include "engine/app/WallClock.h"
#include "engine/core/Convert.h"
#include "engine/loop/Time.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/sdk/Sdk.h"
#include "game/base/AppState.h"
#include "game/net/NetworkPacketHandler.h"
#include "game/net/OnlineSession.h"
#include "game/net/PacketSomeLogin.h"
#include "game/playerdata/UserData.h"
#include "game/services/SocialMediaFacebook.h"
#include "game/services/SocialMediaGooglePlay.h"

using Progress = SocialMediaManager::AuthenticateProgress;

namespace {
// Counts in units of 100 nanoseconds from the base epochTicks: 1.5 seconds after the clock's epoch
// gives epochTicks + 15,000,000.
int64_t utcTicksNow() {
    const auto since = engine::WallClock::now().time_since_epoch();
    return NetworkPacketHandler::epochTicks + std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, 10000000>>>(since).count();
}
}  // namespace

void SocialMediaManager::setIgnoreApplicationPause(bool enable, Gval::IgnoreApplicationPauseReason reason) {
    // Without a session the request is dropped, not kept for later.
    if (OnlineSession* session = AppState::session()) session->ignoreApplicationPause(enable, reason);
}

engine::Routine SocialMediaManager::waitServerConnectionAlive(engine::Ref<SocialBase> network, float maxTimeSeconds,
                                                              std::shared_ptr<BoolRef> result) {
    // Unscaled time keeps the limit running while the game's time scale is zero.
    const float start = engine::Time::unscaledTime();
    // Cleared first, so every way out other than a matching ping reads as not alive.
    result->value = false;
    for (int i = 0; i < 4; ++i) co_await engine::nextFrame();
    auto timeLeft = [start, maxTimeSeconds] { return engine::Time::unscaledTime() - start < maxTimeSeconds; };
    while (timeLeft() && network) {
        if (!NetworkPacketHandler::canSendPackets()) {
            co_await engine::nextFrame();
            continue;
        }
        // The send time doubles as the ping's identity. Only an answer carrying this same value
        // ends the wait, so a late reply to an earlier ping does not count.
        const int64_t ticks = utcTicksNow();
        engine::Ref<SocialBase> target = network;
        const bool sent = NetworkPacketHandler::sendPing(
            ticks, [target](int64_t answered) {
                if (SocialBase* s = target.get()) s->callbackPingReceived(answered);
            },
            false);
        // A ping that could not be sent is tried again next frame with a new stamp, within the
        // same overall time limit.
        if (!sent) {
            co_await engine::nextFrame();
            continue;
        }
        while (timeLeft() && network && network->waitingForPing != ticks) co_await engine::nextFrame();
        // The wait above also ends when time runs out or the network is gone, so the match is
        // tested once more before reporting success.
        if (network && network->waitingForPing == ticks) {
            result->value = true;
            break;
        }
    }
}

engine::Routine SocialMediaManager::sendSomeLoginToServer(engine::Ref<SocialBase> network) {
    auto alive = std::make_shared<BoolRef>();
    engine::Routine step1 = waitServerConnectionAlive(network, 10, alive);
    co_await step1;
    // Read again after the wait, because the component may have been destroyed meanwhile; there is
    // then no state left to report to.
    SocialBase* n = network.get();
    if (!n) co_return;
    if (!alive->value) {
        n->setAuthProgress(Progress::ErrorTimeoutValidating);
        co_return;
    }
    engine::Ref<SocialBase> target = network;
    const bool sent = NetworkPacketHandler::sendSomeLogin(std::int8_t(n->someNetwork()), n->idToken,
                                                          [target](Network::PacketSomeLogin& reply) {
                                                              if (SocialBase* s = target.get()) s->handleSomeLogin(reply);
                                                          });
    // The progress stays at AuthenticatedGotToken here. The Google routine accepts nothing short
    // of AuthenticatedTokenVerified, so it treats this as a failed log-in.
    if (!sent) co_return;
    // Keeps the request beside the network, since an account switch later needs it together with
    // the reply.
    if (NetworkPacketHandler* handler = NetworkPacketHandler::_instance.get()) n->packetRequest = handler->currentSomeLogin;
    const float start = engine::Time::unscaledTime();
    // Any change away from AuthenticatedGotToken ends the wait, be it a success or an error. With
    // the ping check before it, the whole step can take about 20 seconds.
    while (network && network->authProgress() == Progress::AuthenticatedGotToken) {
        if (engine::Time::unscaledTime() - start > 10) {
            network->setAuthProgress(Progress::ErrorTimeoutValidating);
            break;
        }
        co_await engine::nextFrame();
    }
}

// Does nothing until both the manager and the packet handler exist. The links come from the
// handler, where 0 means not linked, and the logged-out marks from the player's flags; without
// user data both marks become false.
void SocialMediaManager::saveDataArrived() {
    SocialMediaManager* m = instance.get();
    NetworkPacketHandler* handler = NetworkPacketHandler::_instance.get();
    if (!m || !handler) return;
    const UserData* ud = AppState::userData();
    // The two networks are updated independently, so a missing component does not hold up the
    // other.
    if (SocialMediaGooglePlay* g = m->gplay.get(); g && g->myAccount) {
        g->myAccount->databaseId = handler->googleId;
        g->myAccount->loggedOut = ud && ud->getIntFlag(UserData::IntValueFlag::GoogleLoggedOut);
    }
    if (SocialMediaFacebook* f = m->facebook.get(); f && f->myAccount) {
        f->myAccount->databaseId = handler->facebookId;
        f->myAccount->loggedOut = ud && ud->getIntFlag(UserData::IntValueFlag::FacebookLoggedOut);
    }
}

// ---- the game-services platform ----

void SocialMediaManager::open_achievement_view() { engine::Sdk::gameServices().showAchievementsUI(); }
void SocialMediaManager::open_leaderboards_view() { engine::Sdk::gameServices().showLeaderboardUI(""); }

void SocialMediaManager::mark_achievement_unlocked(const std::string& id) {
    SocialMediaGooglePlay* g = gplay.get();
    if (!g || !g->loggedIn()) return;
    // Raised before the report goes out and lowered by its answer, whether the report succeeded or
    // not. Score reports share this flag.
    g->waitingForAchievementReportDone = true;
    engine::Ref<SocialMediaGooglePlay> target(g);
    engine::Sdk::gameServices().reportAchievementProgress(id, 100, [target](bool) {
        if (SocialMediaGooglePlay* p = target.get()) p->waitingForAchievementReportDone = false;
    });
}

void SocialMediaManager::update_user_multiplayer_score(float score) {
    SocialMediaGooglePlay* g = gplay.get();
    if (!g || !g->loggedIn()) return;
    g->waitingForAchievementReportDone = true;
    engine::Ref<SocialMediaGooglePlay> target(g);
    // The platform takes a whole number, so the score is converted first.
    engine::Sdk::gameServices().reportScore(leaderboardId, engine::toInt(score), [target](bool) {
        if (SocialMediaGooglePlay* p = target.get()) p->waitingForAchievementReportDone = false;
    });
}

bool SocialMediaManager::debugAchievements() const { return gplay && gplay->loggedIn(); }

// The names given here are what authored data refers to, so renaming a member must leave its
// string unchanged.
ENGINE_REGISTER(SocialMediaManager) {
    t.base<engine::Behaviour>();
    t.field("facebook", &SocialMediaManager::facebook);
    t.field("gplay", &SocialMediaManager::gplay);
    t.field("leaderboardId", &SocialMediaManager::leaderboardId);
}
