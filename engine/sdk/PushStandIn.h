#pragma once
// Local stand-in of push messaging. Configuration ("push"):
//   "token":    "device token"    handed over after start
//   "messages": [{"from", "title", "body", "data": {...}}]   each delivered once after start (or,
//               when configured later, after the configuration)

#include "engine/sdk/PushService.h"
#include "engine/sdk/StandIn.h"

namespace engine {

class PushStandIn : public PushService, public StandIn {
public:
    explicit PushStandIn(SdkCallLog& log) : StandIn("push", log) {}
    static std::string validate(const nlohmann::json& section);

    void start(PushHandlers handlers) override;
    bool isStarted() const override { return started_; }
    void subscribe(const std::string& topic) override;
    void unsubscribe(const std::string& topic) override;

private:
    void onConfigured() override;
    void deliverMessages();

    bool started_ = false;
    PushHandlers handlers_;
};

}  // namespace engine
