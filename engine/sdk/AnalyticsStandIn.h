#pragma once
// Local stand-in of the analytics service. Configuration ("analytics"):
//   "engagements":        {decisionPoint: {reply parameters}}   answered as given
//   "engagementFailures": {decisionPoint: "reason"}             answered as failed
//   "pushRegistration":   "registration id" | {"error": "reason"}
//   "launchNotification": {payload}   handed to launchedWithNotification once handlers are set

#include "engine/sdk/AnalyticsService.h"
#include "engine/sdk/StandIn.h"

namespace engine {

class AnalyticsStandIn : public AnalyticsService, public StandIn {
public:
    explicit AnalyticsStandIn(SdkCallLog& log) : StandIn("analytics", log) {}
    static std::string validate(const nlohmann::json& section);

    void start(const AnalyticsSettings& settings) override;
    void stop() override;
    bool hasStarted() const override { return started_; }
    std::string userId() const override { return started_ ? userId_ : std::string(); }
    void startSession() override;
    void endSession() override;
    void recordEvent(const std::string& name, const nlohmann::ordered_json& params) override;
    void upload() override;
    bool isUploading() const override { return false; }
    void requestEngagement(const std::string& decisionPoint, const nlohmann::json& params,
                           EngagementCallback callback) override;
    void setPushHandlers(AnalyticsPushHandlers handlers) override;
    void registerForPushNotifications() override;
    void unregisterForPushNotifications() override;
    void setPushRegistrationId(const std::string& registrationId) override;

private:
    bool started_ = false;
    std::string userId_;
    AnalyticsPushHandlers push_;
};

}  // namespace engine
