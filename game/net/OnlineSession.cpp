/*
 * Keeps two things in step with the application's pauses: the open/closed state of the play
 * session and the client's hold flag. A pause closes the session and puts the client on hold; the
 * matching resume, or the periodic check in update, releases it. A pending ignore reason makes one
 * pause and its resume pass without either, and the resume uses the reason up.
 */
#include "game/net/OnlineSession.h"

#include <algorithm>

#include "game/base/AppState.h"
#include "game/net/NetworkClient.h"
#include "game/net/NetworkPacketHandler.h"
#include "game/net/PacketHandler.h"
#include "game/playerdata/UserData.h"

namespace {
constexpr float kIgnoreReasonLifetime = 30;
constexpr float kSafetyCheckInterval = 2;
using Reason = Gval::IgnoreApplicationPauseReason;
}  // namespace

void OnlineSession::update(float dt) {
    if (ignorePauseReason != Reason::None) {
        // Unlike the timer below, this one takes the full dt, so one very long frame can expire
        // the reason.
        timeSinceIgnoredPause += dt;
        if (timeSinceIgnoredPause >= kIgnoreReasonLifetime) {
            ignorePauseReason = Reason::None;
            timeSinceIgnoredPause = 0;
        }
    }
    // A frame adds at most 0.1, so a 5-second stall counts as 0.1 and the check needs at least 20
    // frames.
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
        // A different pending reason wins: the new one is dropped. Repeating the same reason
        // restarts its lifetime.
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
        // The reason stays set here because the resume reads it to know that nothing was put on
        // hold.
        if (ignorePauseReason != Reason::None) return;
        if (playSessionOpen && AppState::menuRunning()) {
            // Cleared first, so the next saveDataLoaded can open a new session.
            playSessionOpen = false;
            if (AppState::gameState == Gval::GAMESTATE::Game && PacketHandler::frame.pauseStep) PacketHandler::frame.pauseStep();
            std::optional<std::int64_t> ticksSessionEnd;
            if (PacketHandler* handler = PacketHandler::instance.get()) {
                ticksSessionEnd = handler->getTicksServer();
                // The last state leaves before the connection closes: up to half a second for the
                // send thread to write it.
                if (handler->sendSaveData()) handler->waitForSendQueue();
            }
            if (playSessionClosed) playSessionClosed(ticksSessionEnd);
        }
        // Outside the session test: the connection is dropped even when no session was open.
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
    if (resumed) resumed();
}

void OnlineSession::saveDataLoaded() {
    UserData* record = AppState::userData();
    // Without a record the flag stays false, so a later call can still open the session.
    if (playSessionOpen || !record) return;
    playSessionOpen = true;
    // Without a handler the previous start ticks remain and are passed on.
    if (NetworkPacketHandler* handler = NetworkPacketHandler::_instance.get()) ticksSessionStart = handler->getTicksServer();
    record->setInt(UserData::IntValues::Currency2, 5);
    record->modifyInt(UserData::IntValues::SessionCount, 1);
    if (playSessionOpened) playSessionOpened(ticksSessionStart);
}
