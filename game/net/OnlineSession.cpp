#include "game/net/OnlineSession.h"

#include <algorithm>

#include "game/base/AppState.h"
#include "game/frame/Main.h"
#include "game/net/NetworkClient.h"
#include "game/net/NetworkPacketHandler.h"
#include "game/net/PacketHandler.h"
#include "game/services/Analytics.h"
#include "game/services/Highscores.h"
#include "game/ui/framework/MenuController.h"

namespace {
constexpr float kIgnoreReasonLifetime = 30;
constexpr float kSafetyCheckInterval = 2;
using Reason = Gval::IgnoreApplicationPauseReason;
}  // namespace

void OnlineSession::update(float dt) {
    if (ignorePauseReason != Reason::None) {
        timeSinceIgnoredPause += dt;
        if (timeSinceIgnoredPause >= kIgnoreReasonLifetime) {
            ignorePauseReason = Reason::None;
            timeSinceIgnoredPause = 0;
        }
    }
    safetyCheckTimer += std::min(0.1f, dt);
    if (safetyCheckTimer > kSafetyCheckInterval) {
        safetyCheckTimer = 0;
        SafetyCheckNetworkClientOnHold(false);
    }
}

void OnlineSession::ignoreNextPause(Reason reason) {
    ignorePauseReason = reason;
    timeSinceIgnoredPause = 0;
}

void OnlineSession::ignoreApplicationPause(bool enable, Reason reason) {
    if (enable) {
        if (ignorePauseReason == Reason::None || ignorePauseReason == reason) ignoreNextPause(reason);
    } else if (ignorePauseReason == Reason::None || ignorePauseReason == reason) {
        ignorePauseReason = Reason::None;
        timeSinceIgnoredPause = 0;
    }
}

void OnlineSession::SafetyCheckNetworkClientOnHold(bool force) {
    NetworkClient* client = NetworkClient::instance.get();
    NetworkPacketHandler* handler = NetworkPacketHandler::_instance.get();
    if (!client || !handler || !handler->isNetworkingEnabled() || !(force || client->onHold)) return;
    client->onHold = false;
    client->timeSinceLastConnectTry = 10;
    client->stopCheckingNetwork();
    handler->applicationResumed();
}

void OnlineSession::onApplicationPause(bool paused) {
    if (paused) {
        if (ignorePauseReason != Reason::None) return;
        if (playSessionOpen && MenuController::instance) {
            playSessionOpen = false;
            if (AppState::gameState == Gval::GAMESTATE::Game && PacketHandler::frame.pauseStep) PacketHandler::frame.pauseStep();
            if (PacketHandler* handler = PacketHandler::instance.get()) {
                if (auto& stats = Analytics::Analytics_Session) stats->endTicks = handler->getTicksServer();
                // The last state leaves before the connection closes: up to half a second for the
                // send thread to write it.
                if (handler->sendSaveData()) handler->waitForSendQueue();
            }
            if (Analytics::Analytics_Session) {
                Analytics::sendSessionEndAnalytics(*Analytics::Analytics_Session);
                Analytics::sendNow();
            }
        }
        if (NetworkClient::instance) {
            NetworkClient::instance->onHold = true;
            NetworkPacketHandler::disconnect();
        }
        safetyCheckTimer = 0;
        return;
    }
    if (ignorePauseReason == Reason::None) {
        SafetyCheckNetworkClientOnHold(true);
    } else {
        ignorePauseReason = Reason::None;
        timeSinceIgnoredPause = 0;
    }
    if (AppState::playState() && AppState::playState()->PlayerAchievementsOpen) {
        Main::instance->CheckGooglePlayLoggedInStatusForACertainAmountOfTime();
        AppState::playState()->PlayerAchievementsOpen = false;
    }
}

void OnlineSession::saveDataLoaded() {
    if (playSessionOpen || !Main::instance || !Main::instance->userData) return;
    playSessionOpen = true;
    if (NetworkPacketHandler* handler = NetworkPacketHandler::_instance.get()) ticksSessionStart = handler->getTicksServer();
    if (auto& stats = Analytics::Analytics_Session) {
        stats->reset();
        stats->startTicks = ticksSessionStart;
    }
    auto& ud = *Main::instance->userData;
    ud.setInt(UserData::IntValues::Currency2, 5);
    ud.modifyInt(UserData::IntValues::SessionCount, 1);
    if (Main::instance->highscores) Main::instance->highscores->timeUntilHighscoresUpdate = 1;
}
