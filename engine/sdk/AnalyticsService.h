#pragma once
// The analytics and engagement service: events, engagement requests and push registration.
// Every callback runs on the main thread, in a later frame than the call that caused it.

#include <chrono>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

struct AnalyticsSettings {
    std::string userId;
    std::string clientVersion;
    // Where event times come from; the device's UTC clock when empty.
    std::function<std::chrono::system_clock::time_point()> clock;
};

struct EngagementReply {
    bool ok = false;
    nlohmann::json parameters = nlohmann::json::object();  // the reply's parameters on success
    std::string error;                                      // why it failed otherwise
};
using EngagementCallback = std::function<void(const EngagementReply&)>;

struct AnalyticsPushHandlers {
    std::function<void(const std::string& registrationId)> registered;
    std::function<void(const std::string& error)> registrationFailed;
    std::function<void(const nlohmann::json& payload)> notificationReceived;
    std::function<void(const nlohmann::json& payload)> launchedWithNotification;
};

class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    virtual void start(const AnalyticsSettings& settings) = 0;
    virtual void stop() = 0;
    virtual bool hasStarted() const = 0;
    virtual std::string userId() const = 0;  // empty when not started
    virtual void startSession() = 0;
    virtual void endSession() = 0;

    // params: the event's parameters, in the order they were added (the order is part of the event).
    virtual void recordEvent(const std::string& name, const nlohmann::ordered_json& params) = 0;
    // Uploads what was recorded now rather than on the service's own schedule.
    virtual void upload() = 0;
    virtual bool isUploading() const = 0;

    // Asks the decision point; the reply (or the failure) goes to the callback. Without a callback
    // the reply is dropped.
    virtual void requestEngagement(const std::string& decisionPoint, const nlohmann::json& params,
                                   EngagementCallback callback) = 0;

    virtual void setPushHandlers(AnalyticsPushHandlers handlers) = 0;
    virtual void registerForPushNotifications() = 0;
    virtual void unregisterForPushNotifications() = 0;
    virtual void setPushRegistrationId(const std::string& registrationId) = 0;
};

}  // namespace engine
