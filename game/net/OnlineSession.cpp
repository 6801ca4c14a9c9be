#include "game/net/OnlineSession.h"

#include "game/frame/Main.h"
#include "game/net/NetworkClient.h"
#include "game/net/NetworkPacketHandler.h"

namespace {
constexpr float kIgnoreReasonLifetime = 30;
constexpr float kSafetyCheckInterval = 2;
}

void OnlineSession::update(float dt) {
    if (ignorePauseReason != Gval::IgnoreApplicationPauseReason::None) {
        timeSinceIgnoredPause += dt;
        if (timeSinceIgnoredPause > kIgnoreReasonLifetime) {
            ignorePauseReason = Gval::IgnoreApplicationPauseReason::None;
            timeSinceIgnoredPause = 0;
        }
    }
    safetyCheckTimer += dt;
    if (safetyCheckTimer >= kSafetyCheckInterval) {
        safetyCheckTimer = 0;
        if (NetworkClient::instance) NetworkClient::instance->safetyCheck();
    }
}

void OnlineSession::ignoreNextPause(Gval::IgnoreApplicationPauseReason reason) {
    ignorePauseReason = reason;
    timeSinceIgnoredPause = 0;
}

void OnlineSession::onApplicationPause(bool paused) {
    if (paused) {
        if (ignorePauseReason != Gval::IgnoreApplicationPauseReason::None) return;
        playSessionOpen = false;
        if (NetworkClient::instance) {
            NetworkClient::instance->onHold = true;
            NetworkPacketHandler::disconnect();
        }
        return;
    }
    if (ignorePauseReason != Gval::IgnoreApplicationPauseReason::None) {
        ignorePauseReason = Gval::IgnoreApplicationPauseReason::None;
        timeSinceIgnoredPause = 0;
    } else if (NetworkClient::instance) {
        NetworkClient::instance->onHold = false;
        NetworkClient::instance->safetyCheck();
    }
    if (Main::instance && Main::instance->PlayStateValuesInfo && Main::instance->PlayStateValuesInfo->PlayerAchievementsOpen) {
        Main::instance->CheckGooglePlayLoggedInStatusForACertainAmountOfTime();
        Main::instance->PlayStateValuesInfo->PlayerAchievementsOpen = false;
    }
}

void OnlineSession::saveDataLoaded() {
    if (playSessionOpen || !Main::instance || !Main::instance->userData) return;
    playSessionOpen = true;
    auto& ud = *Main::instance->userData;
    ud.setInt(UserData::IntValues::Currency2, 5);
    ud.modifyInt(UserData::IntValues::SessionCount, 1);
}
