#pragma once
// Local stand-in of install attribution. Configuration ("attribution"):
//   "conversionData":    {data}     handed to the listener after start
//   "conversionFailure": "reason"   reported instead

#include "engine/sdk/AttributionService.h"
#include "engine/sdk/StandIn.h"

namespace engine {

class AttributionStandIn : public AttributionService, public StandIn {
public:
    explicit AttributionStandIn(SdkCallLog& log) : StandIn("attribution", log) {}
    static std::string validate(const nlohmann::json& section);

    void init(const std::string& devKey, const std::string& appId) override;
    void setCustomerUserId(const std::string& userId) override;
    void setConversionListener(ConversionListener listener) override;
    void start() override;
    bool isStarted() const override { return started_; }

private:
    bool started_ = false;
    ConversionListener listener_;
};

}  // namespace engine
