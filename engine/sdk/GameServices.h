#pragma once
// The game-services platform: sign-in, the server auth code, achievements and leaderboards.
// Every callback runs on the main thread, in a later frame than the call that caused it.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

// One achievement of the signed-in player as the platform keeps it.
struct AchievementState {
    std::string id;                  // the platform's achievement id
    double percentCompleted = 0;     // 0 to 100
    bool completed = false;
    std::int64_t lastReportedDate = 0;  // seconds since 1970; 0 when never reported
};

struct ServerAuthCodeReply {
    bool ok = false;
    std::string code;  // a secret: never log it
    std::string error;
};

class GameServices {
public:
    virtual ~GameServices() = default;

    // silent: only restore an earlier sign-in, show no screen.
    virtual void signIn(bool silent, std::function<void(bool success)> callback) = 0;
    virtual void signOut() = 0;
    virtual bool isAuthenticated() const = 0;
    virtual std::string userId() const = 0;
    virtual std::string displayName() const = 0;
    virtual void requestServerAuthCode(bool forceRefresh, std::function<void(const ServerAuthCodeReply&)> callback) = 0;

    // Makes this platform the one the achievement and score calls go to.
    virtual void activate() = 0;
    // The signed-in player's achievements, in the platform's order; empty when there are none or
    // nobody is signed in.
    virtual void loadAchievements(std::function<void(const std::vector<AchievementState>&)> callback) = 0;
    virtual void reportAchievementProgress(const std::string& id, double percent,
                                           std::function<void(bool success)> callback) = 0;
    virtual void unlockAchievement(const std::string& id, std::function<void(bool success)> callback) = 0;
    virtual void incrementAchievement(const std::string& id, int steps, std::function<void(bool success)> callback) = 0;
    virtual void reportScore(const std::string& leaderboardId, std::int64_t score,
                             std::function<void(bool success)> callback) = 0;
    virtual void showAchievementsUI() = 0;
    // Empty id: every leaderboard.
    virtual void showLeaderboardUI(const std::string& leaderboardId) = 0;
};

}  // namespace engine
