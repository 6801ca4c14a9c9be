/*
 * Plays the game-services platform from the configuration, logging each request before acting on
 * it. authenticated_ is the state the rest depends on: signIn() sets it in a later frame,
 * signOut() clears it at once, and identity, auth code, achievements and scores all consult it.
 * Progress reported successfully is kept in reported_, and loadAchievements() lays it over the
 * configured states. Most requests without a setting get no callback, but loading achievements is
 * always answered, if need be with an empty list.
 */
#include "engine/sdk/GameServicesStandIn.h"

namespace engine {

std::string GameServicesStandIn::validate(const nlohmann::json& section) {
    StandInConfigCheck c("gameServices", section);
    c.keys({"signIn", "userId", "displayName", "serverAuthCode", "achievements", "achievementStates", "scores"})
        .boolean("signIn")
        .text("userId")
        .text("displayName")
        .boolean("achievements")
        .boolean("scores");
    // Either a text or an object with an error is accepted, so the shape is tested before the
    // matching check is chosen.
    if (c.ok() && section.contains("serverAuthCode")) {
        const auto& code = section["serverAuthCode"];
        if (code.is_object()) {
            c.nested("serverAuthCode", [](StandInConfigCheck& n) { n.keys({"error"}).text("error"); });
        } else if (!code.is_string()) {
            c.fail("gameServices.serverAuthCode must be a code text or {\"error\": \"reason\"}");
        }
    }
    if (c.ok() && section.contains("achievementStates")) {
        const auto& states = section["achievementStates"];
        if (!states.is_array()) {
            c.fail("gameServices.achievementStates must be a list of achievement objects");
            return c.error();
        }
        // Stops at the first bad entry, so the message points at one place, for example
        // "gameServices.achievementStates[2]" for the third entry.
        for (size_t i = 0; i < states.size() && c.ok(); ++i) {
            const auto& e = states[i];
            const std::string at = "gameServices.achievementStates[" + std::to_string(i) + "]";
            if (!e.is_object() || !e.contains("id") || !e["id"].is_string()) {
                c.fail(at + " must be an object with a text id");
                break;
            }
            StandInConfigCheck n(at, e);
            n.keys({"id", "percent", "completed", "lastReported"}).number("percent").boolean("completed").integer("lastReported");
            // The entry has its own checker, so its error must be carried over to c, which is what
            // this method returns.
            if (!n.ok()) c.fail(n.error());
        }
    }
    return c.error();
}

void GameServicesStandIn::activate() { record("activate"); }

void GameServicesStandIn::loadAchievements(std::function<void(const std::vector<AchievementState>&)> callback) {
    record("loadAchievements");
    if (!callback) return;
    std::vector<AchievementState> states;
    const auto& configured = setting("achievementStates");
    // Nobody signed in gives an empty list, which is still delivered. The list is put together
    // now, so progress reported before the delivery does not appear in it.
    if (authenticated_ && configured.is_array()) {
        for (const auto& e : configured) {
            AchievementState a;
            a.id = e.value("id", std::string());
            a.percentCompleted = e.value("percent", 0.0);
            a.completed = e.value("completed", false);
            a.lastReportedDate = e.value("lastReported", std::int64_t(0));
            // The higher figure wins. Configured 40 and reported 75 gives 75, not completed;
            // reported 100 gives 100 and completed; reported 20 leaves 40. An id that was reported
            // but is not configured is not listed.
            if (auto it = reported_.find(a.id); it != reported_.end() && it->second > a.percentCompleted) {
                a.percentCompleted = it->second;
                // Reported progress can complete an achievement but does not undo a configured
                // completion, even when the percentage is below 100.
                a.completed = a.completed || a.percentCompleted >= 100;
            }
            states.push_back(std::move(a));
        }
    }
    deliver([callback, states] { callback(states); });
}

void GameServicesStandIn::signIn(bool silent, std::function<void(bool success)> callback) {
    record("signIn", {{"silent", silent}});
    const auto& outcome = setting("signIn");
    if (!outcome.is_boolean()) return;
    const bool ok = outcome.get<bool>();
    // The state changes just before the callback, so the callback sees the new isAuthenticated().
    // Until then the earlier state holds. A configured false also ends an earlier sign-in.
    deliver([this, ok, callback] {
        authenticated_ = ok;
        invoke(callback, ok);
    });
}

void GameServicesStandIn::signOut() {
    record("signOut");
    // reported_ is left alone, so the kept progress shows up again after the next sign-in.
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
    // Being signed out comes before the configured code or error. The state is read when the call
    // is made, so a sign-in still waiting for its frame does not count.
    if (!authenticated_) {
        reply.error = "not signed in";
    } else if (code.is_string()) {
        reply.ok = true;
        reply.code = code.get<std::string>();
    } else {
        // validate() lets through only a text or an object here, so what remains is the object
        // form, with a default reason when it names none.
        reply.error = code.value("error", std::string("no server auth code"));
    }
    deliver([callback, reply] { callback(reply); });
}

// Shared reply of the achievement and score calls. Success needs both a true setting and a
// signed-in player; a signed-out player gets false even when the setting is true. Without a
// setting there is no reply.
void GameServicesStandIn::report(const char* key, std::function<void(bool success)> callback) {
    const auto& outcome = setting(key);
    if (!callback || !outcome.is_boolean()) return;
    const bool ok = outcome.get<bool>() && authenticated_;
    deliver([callback, ok] { callback(ok); });
}

void GameServicesStandIn::reportAchievementProgress(const std::string& id, double percent,
                                                    std::function<void(bool success)> callback) {
    record("reportAchievementProgress", {{"id", id}, {"percent", percent}});
    const auto& outcome = setting("achievements");
    // The same conditions as for a successful reply, but independent of the callback, so progress
    // is kept even when the caller passes none.
    if (authenticated_ && outcome.is_boolean() && outcome.get<bool>()) {
        // A new id starts at 0, and the value only rises: reports of 50 and then 30 leave 50.
        double& kept = reported_[id];
        if (percent > kept) kept = percent;
    }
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
