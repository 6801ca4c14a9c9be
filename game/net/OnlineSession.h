#pragma once
// The online play session: opened once the player's save data has arrived, closed when the
// application goes to the background (with the last save data sent on the way out). The frame
// controller steps it every frame and hands it the application's pauses.

#include <cstdint>
#include <optional>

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

    // What the game above the network does at the session's moments, set once by the frame
    // controller; nothing happens while none is set.
    // The session opened, at the given server ticks (after the record's session values are set).
    static inline void (*playSessionOpened)(std::int64_t ticksSessionStart) = nullptr;
    // The session closed at pause, after its last save data was sent; the server ticks of its end
    // when a packet handler was there to tell them.
    static inline void (*playSessionClosed)(std::optional<std::int64_t> ticksSessionEnd) = nullptr;
    // The application came back to the foreground, after the client was released (the frame
    // looks at what the player had left for: the achievements view).
    static inline void (*resumed)() = nullptr;
};
