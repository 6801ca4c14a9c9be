#pragma once
// The online play session: opened once the player's save data has arrived, closed when the
// application goes to the background. The frame controller steps it every frame.

#include "game/frame/Gval.h"

class OnlineSession {
public:
    // A pause for this reason (a log-in screen, an ad, a share sheet) does not close the session.
    Gval::IgnoreApplicationPauseReason ignorePauseReason = Gval::IgnoreApplicationPauseReason::None;
    float timeSinceIgnoredPause = 0;
    float safetyCheckTimer = 0;
    bool playSessionOpen = false;

    // Per frame, with the unscaled frame time.
    void update(float unscaledDeltaTime);
    // The application went to the background (true) or came back (false).
    void onApplicationPause(bool paused);
    // The save data was applied: opens the play session once.
    void saveDataLoaded();
    void ignoreNextPause(Gval::IgnoreApplicationPauseReason reason);
};
