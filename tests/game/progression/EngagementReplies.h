#pragma once
// Engagement replies as the analytics service sends them, for the tests of the day's and the week's
// rules.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace progressiontest {

// One task of a reply: kind, target, reward, maximum and id, each as the service would send it.
struct ReplyTask {
    nlohmann::json kind, target, reward, max, id;
};

inline nlohmann::json engagementReply(const std::vector<ReplyTask>& tasks) {
    nlohmann::json params = nlohmann::json::object();
    for (size_t n = 0; n < tasks.size(); ++n) {
        const std::string i = std::to_string(n + 1);
        params["playerEventTaskType" + i] = tasks[n].kind;
        params["playerEventTargetType" + i] = tasks[n].target;
        params["playerEventRewardType" + i] = tasks[n].reward;
        params["playerEventCompletionMax" + i] = tasks[n].max;
        params["playerEventId" + i] = tasks[n].id;
    }
    return nlohmann::json{{"eventParams", {{"responseEngagementName", "test"}}}, {"parameters", params}};
}

}  // namespace progressiontest
