#pragma once
// The online play session: opened once the player's save data has arrived, closed when the
// application goes to the background (with the last save data sent on the way out). The frame
// controller steps it every frame and hands it the application's pauses.

#include <cstdint>

#include "game/base/Gval.h"

class OnlineSession {
public:
    // A pause for this reason (a log-in screen, an ad, a share sheet) does not close the session.
    Gval::IgnoreApplicationPauseReason ignorePauseReason = Gval::IgnoreApplicationPauseReason::None;
    float timeSinceIgnoredPause = 0;
    float safetyCheckTimer = 0;
    bool playSessionOpen = false;
    std::int64_t ticksSessionStart = 0;

    // Per frame, with the unscaled frame time.
    void update(float unscaledDeltaTime);
    // The application went to the background (true) or came back (false).
    void onApplicationPause(bool paused);
    // Every received save data: opens the play session once.
    void saveDataLoaded();
    void ignoreNextPause(Gval::IgnoreApplicationPauseReason reason);
    // Sets the reason (when none or the same is set) or clears it (when it is the one set, or none).
    void ignoreApplicationPause(bool enable, Gval::IgnoreApplicationPauseReason reason);
    // A held client (or any, with force) is released and looks for its server again.
    static void SafetyCheckNetworkClientOnHold(bool force);
};
