#pragma once
// The social services manager, kept across scene changes: it holds the Facebook and the Google Play
// Games log-in components (both created inactive; the start-up activates them) and runs the step
// both share: checking the game server answers, sending the network's token and waiting for the
// verdict. Also the forwarders of the game-services views.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/EnumNames.h"
#include "engine/loop/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/base/Gval.h"

class SocialBase;
class SocialMediaFacebook;
class SocialMediaGooglePlay;

class SocialMediaManager : public engine::Behaviour {
public:
    // The state of one network's log-in.
    ENGINE_NESTED_ENUM(AuthenticateProgress, int32_t,
        NotStarted = 0,
        Initializing = 1,
        Connecting = 2,
        Authenticated = 3,
        AuthenticatedGotToken = 4,
        AuthenticatedTokenVerified = 5,
        Error = 6,
        ErrorWrongPass = 7,
        ErrorTimeout = 8,
        ErrorTimeoutToken = 9,
        ErrorTimeoutValidating = 10,
        ErrorValidateFail = 11,
        ErrorGetTokenFail = 12);

    // One network's identity of the player.
    struct SocialMediaAccount {
        std::string accountId;   // the network's own id of the player, as the game server returned it
        int8_t network = 0;      // not set
        bool loggedOut = false;  // the player logged this network out
        int64_t databaseId = 0;  // the game account this identity is linked to; 0: not linked
    };
    // A result a waiting routine reads.
    struct BoolRef {
        bool value = false;
    };

    // The most recently created one.
    static inline engine::Ref<SocialMediaManager> instance;

    engine::Ref<SocialMediaFacebook> facebook;  // authored
    engine::Ref<SocialMediaGooglePlay> gplay;   // authored

    void awake() override { instance = this; }

    // The server step: the connection check (10 s), the token sent, then up to 10 s of unscaled
    // time for the verdict (ErrorTimeoutValidating when none comes).
    engine::Routine sendSomeLoginToServer(engine::Ref<SocialBase> network);
    // True in result once a ping sent for the network has come back within maxTimeSeconds.
    engine::Routine waitServerConnectionAlive(engine::Ref<SocialBase> network, float maxTimeSeconds,
                                              std::shared_ptr<BoolRef> result);
    static void setIgnoreApplicationPause(bool enable, Gval::IgnoreApplicationPauseReason reason);
    // The save data arrived: each network's link and logged-out mark from the game server's links
    // and the player's flags.
    static void saveDataArrived();

    // The game-services platform's views and reports (no flow of the game calls them).
    void open_achievement_view();
    void open_leaderboards_view();
    void mark_achievement_unlocked(const std::string& id);
    void update_user_multiplayer_score(float score);
    bool debugAchievements() const;
    std::string leaderboardId = "skidlark_highscores";  // authored setting: the game's leaderboard
};
