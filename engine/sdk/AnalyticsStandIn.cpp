/*
 * Answers analytics calls from the configuration: a request goes into the call log first, then
 * either changes local state or hands a reply to deliver(), which runs it in a later frame.
 * Replies are chosen when the call is made, while push handlers are looked up in push_ at
 * delivery. A request with no matching setting gets no callback. started_ and userId_ change in
 * start() and stop(), and the other calls do not require start() first.
 */
#include "engine/sdk/AnalyticsStandIn.h"

namespace engine {

std::string AnalyticsStandIn::validate(const nlohmann::json& section) {
    StandInConfigCheck c("analytics", section);
    c.keys({"engagements", "engagementFailures", "pushRegistration", "launchNotification"})
        .objectOfObjects("engagements")
        .objectOfTexts("engagementFailures")
        .object("launchNotification");
    // This setting has two accepted shapes, a text or an object, so it is checked by hand once the
    // common checks have passed.
    if (c.ok() && section.contains("pushRegistration")) {
        const auto& p = section["pushRegistration"];
        if (p.is_object()) {
            c.nested("pushRegistration", [](StandInConfigCheck& n) { n.keys({"error"}).text("error"); });
        } else if (!p.is_string()) {
            c.fail("analytics.pushRegistration must be a registration id text or {\"error\": \"reason\"}");
        }
    }
    return c.error();
}

void AnalyticsStandIn::start(const AnalyticsSettings& settings) {
    record("start", {{"userId", settings.userId}, {"clientVersion", settings.clientVersion}});
    started_ = true;
    userId_ = settings.userId;
}

void AnalyticsStandIn::stop() {
    record("stop");
    started_ = false;
    userId_.clear();
}

void AnalyticsStandIn::startSession() { record("startSession"); }
void AnalyticsStandIn::endSession() { record("endSession"); }

void AnalyticsStandIn::recordEvent(const std::string& name, const nlohmann::ordered_json& params) {
    // the call log keeps objects sorted by key: the parameters' order is kept beside them
    nlohmann::json order = nlohmann::json::array();
    for (auto it = params.begin(); it != params.end(); ++it) order.push_back(it.key());
    // The round trip through text turns the ordered object into the sorted type. Parameters added
    // as b then a are logged as a, b with order ["b", "a"]. Events before start() are logged too,
    // with started false.
    record("recordEvent",
           {{"name", name}, {"params", nlohmann::json::parse(params.dump())}, {"order", order}, {"started", started_}});
}

void AnalyticsStandIn::upload() { record("upload"); }

void AnalyticsStandIn::requestEngagement(const std::string& decisionPoint, const nlohmann::json& params,
                                         EngagementCallback callback) {
    record("requestEngagement", {{"decisionPoint", decisionPoint}, {"params", params}});
    if (!callback) return;
    const auto& replies = setting("engagements");
    // A configured answer wins over a configured failure for the same decision point. The lambda
    // holds its own copy of the reply because it runs after this method has returned.
    if (replies.is_object() && replies.contains(decisionPoint)) {
        EngagementReply reply{true, replies[decisionPoint], ""};
        deliver([callback, reply] { callback(reply); });
        return;
    }
    const auto& failures = setting("engagementFailures");
    if (failures.is_object() && failures.contains(decisionPoint)) {
        EngagementReply reply{false, nlohmann::json::object(), failures[decisionPoint].get<std::string>()};
        deliver([callback, reply] { callback(reply); });
    }
}

void AnalyticsStandIn::setPushHandlers(AnalyticsPushHandlers handlers) {
    record("setPushHandlers");
    push_ = std::move(handlers);
    const auto& launch = setting("launchNotification");
    if (launch.is_object()) {
        // The payload is copied now but push_ is read at delivery, so handlers replaced in between
        // are the ones that receive it.
        deliver([this, launch] {
            invoke(push_.launchedWithNotification, launch);
        });
    }
}

void AnalyticsStandIn::registerForPushNotifications() {
    record("registerForPushNotifications");
    const auto& reg = setting("pushRegistration");
    if (reg.is_string()) {
        deliver([this, id = reg.get<std::string>()] {
            invoke(push_.registered, id);
        });
    } else if (reg.is_object()) {
        // An object without an error text, such as {}, still counts as a failed registration and
        // reports the default reason.
        deliver([this, error = reg.value("error", std::string("registration failed"))] {
            invoke(push_.registrationFailed, error);
        });
    }
}

void AnalyticsStandIn::unregisterForPushNotifications() { record("unregisterForPushNotifications"); }

void AnalyticsStandIn::setPushRegistrationId(const std::string& registrationId) {
    // the id itself is a device secret: kept out of the record
    record("setPushRegistrationId", {{"given", !registrationId.empty()}});
}

}  // namespace engine
