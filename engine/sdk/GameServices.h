#pragma once
// The game-services platform: sign-in, the server auth code, achievements and leaderboards.
// Every callback runs on the main thread, in a later frame than the call that caused it.

#include <cstdint>
#include <functional>
#include <string>

namespace engine {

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
