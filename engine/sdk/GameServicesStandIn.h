#pragma once
// Local stand-in of the game-services platform. Configuration ("gameServices"):
//   "signIn": true | false        sign-ins succeed or fail
//   "userId", "displayName"       who is signed in
//   "serverAuthCode": "code" | {"error": "reason"}   answered while signed in
//   "achievements": true | false  achievement reports succeed or fail (fail when not signed in)
//   "achievementStates": [{"id": "...", "percent": 0-100, "completed": bool, "lastReported": secs}]
//                                 the player's achievements as a load answers them while signed in;
//                                 a successful report raises the percentage a later load gives
//   "scores": true | false        score reports likewise

#include <map>

#include "engine/sdk/GameServices.h"
#include "engine/sdk/StandIn.h"

namespace engine {

class GameServicesStandIn : public GameServices, public StandIn {
public:
    explicit GameServicesStandIn(SdkCallLog& log) : StandIn("gameServices", log) {}
    static std::string validate(const nlohmann::json& section);

    void signIn(bool silent, std::function<void(bool success)> callback) override;
    void signOut() override;
    bool isAuthenticated() const override { return authenticated_; }
    std::string userId() const override;
    std::string displayName() const override;
    void requestServerAuthCode(bool forceRefresh, std::function<void(const ServerAuthCodeReply&)> callback) override;
    void activate() override;
    void loadAchievements(std::function<void(const std::vector<AchievementState>&)> callback) override;
    void reportAchievementProgress(const std::string& id, double percent,
                                   std::function<void(bool success)> callback) override;
    void unlockAchievement(const std::string& id, std::function<void(bool success)> callback) override;
    void incrementAchievement(const std::string& id, int steps, std::function<void(bool success)> callback) override;
    void reportScore(const std::string& leaderboardId, std::int64_t score,
                     std::function<void(bool success)> callback) override;
    void showAchievementsUI() override;
    void showLeaderboardUI(const std::string& leaderboardId) override;

private:
    void report(const char* key, std::function<void(bool success)> callback);

    bool authenticated_ = false;
    std::map<std::string, double> reported_;  // the highest successful report per achievement id
};

}  // namespace engine
