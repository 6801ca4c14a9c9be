#include "engine/sdk/GameServicesStandIn.h"

namespace engine {

std::string GameServicesStandIn::validate(const nlohmann::json& section) {
    StandInConfigCheck c("gameServices", section);
    c.keys({"signIn", "userId", "displayName", "serverAuthCode", "achievements", "scores"})
        .boolean("signIn")
        .text("userId")
        .text("displayName")
        .boolean("achievements")
        .boolean("scores");
    if (c.ok() && section.contains("serverAuthCode")) {
        const auto& code = section["serverAuthCode"];
        if (code.is_object()) {
            c.nested("serverAuthCode", [](StandInConfigCheck& n) { n.keys({"error"}).text("error"); });
        } else if (!code.is_string()) {
            c.fail("gameServices.serverAuthCode must be a code text or {\"error\": \"reason\"}");
        }
    }
    return c.error();
}

void GameServicesStandIn::signIn(bool silent, std::function<void(bool success)> callback) {
    record("signIn", {{"silent", silent}});
    const auto& outcome = setting("signIn");
    if (!outcome.is_boolean()) return;
    const bool ok = outcome.get<bool>();
    deliver([this, ok, callback] {
        authenticated_ = ok;
        invoke(callback, ok);
    });
}

void GameServicesStandIn::signOut() {
    record("signOut");
    authenticated_ = false;
}

std::string GameServicesStandIn::userId() const {
    return authenticated_ ? config().value("userId", std::string()) : std::string();
}

std::string GameServicesStandIn::displayName() const {
    return authenticated_ ? config().value("displayName", std::string()) : std::string();
}

void GameServicesStandIn::requestServerAuthCode(bool forceRefresh,
                                                std::function<void(const ServerAuthCodeReply&)> callback) {
    record("requestServerAuthCode", {{"forceRefresh", forceRefresh}});
    const auto& code = setting("serverAuthCode");
    if (!callback || code.is_null()) return;
    ServerAuthCodeReply reply;
    if (!authenticated_) {
        reply.error = "not signed in";
    } else if (code.is_string()) {
        reply.ok = true;
        reply.code = code.get<std::string>();
    } else {
        reply.error = code.value("error", std::string("no server auth code"));
    }
    deliver([callback, reply] { callback(reply); });
}

void GameServicesStandIn::report(const char* key, std::function<void(bool success)> callback) {
    const auto& outcome = setting(key);
    if (!callback || !outcome.is_boolean()) return;
    const bool ok = outcome.get<bool>() && authenticated_;
    deliver([callback, ok] { callback(ok); });
}

void GameServicesStandIn::reportAchievementProgress(const std::string& id, double percent,
                                                    std::function<void(bool success)> callback) {
    record("reportAchievementProgress", {{"id", id}, {"percent", percent}});
    report("achievements", std::move(callback));
}

void GameServicesStandIn::unlockAchievement(const std::string& id, std::function<void(bool success)> callback) {
    record("unlockAchievement", {{"id", id}});
    report("achievements", std::move(callback));
}

void GameServicesStandIn::incrementAchievement(const std::string& id, int steps,
                                               std::function<void(bool success)> callback) {
    record("incrementAchievement", {{"id", id}, {"steps", steps}});
    report("achievements", std::move(callback));
}

void GameServicesStandIn::reportScore(const std::string& leaderboardId, std::int64_t score,
                                      std::function<void(bool success)> callback) {
    record("reportScore", {{"leaderboardId", leaderboardId}, {"score", score}});
    report("scores", std::move(callback));
}

void GameServicesStandIn::showAchievementsUI() { record("showAchievementsUI"); }

void GameServicesStandIn::showLeaderboardUI(const std::string& leaderboardId) {
    record("showLeaderboardUI", {{"leaderboardId", leaderboardId}});
}

}  // namespace engine
