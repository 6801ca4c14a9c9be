#pragma once
// Local stand-in of the rewarded-video mediation. Configuration ("ads"):
//   "available":   true | false   whether a video is ready (after init); no setting: none ever is
//   "reward":      true | false   whether a shown video grants its reward
//   "rewardName", "rewardAmount"  what the reward says
//   "showFailure": "reason"       a show fails with this reason
// A shown video reports opened, started, ended, rewarded (when set) and closed, in that order, at
// the next frame. Showing while the configuration says none is available reports a failed show.

#include "engine/sdk/AdsService.h"
#include "engine/sdk/StandIn.h"

namespace engine {

class AdsStandIn : public AdsService, public StandIn {
public:
    explicit AdsStandIn(SdkCallLog& log) : StandIn("ads", log) {}
    static std::string validate(const nlohmann::json& section);

    void init(const AdsSettings& settings) override;
    bool initialized() const override { return initialized_; }
    void setUserId(const std::string& userId) override;
    void setConsent(bool consent) override;
    void setSegments(const std::vector<AdSegment>& segments) override;
    void setListener(RewardedVideoListener listener) override;
    bool isRewardedVideoAvailable() const override;
    void showRewardedVideo(const std::string& placement) override;

private:
    void onConfigured() override { reportAvailability(); }
    // Tells the listener at the next frame when availability changed since it was last told.
    void reportAvailability();

    bool initialized_ = false;
    RewardedVideoListener listener_;
    bool toldAvailable_ = false;
};

}  // namespace engine
