#pragma once
// Rewarded-video ad mediation. Every callback runs on the main thread, in a later frame than the
// call that caused it.

#include <functional>
#include <string>
#include <vector>

namespace engine {

struct AdSegment {
    std::string name;
    int age = -1;  // -1: not given
};

struct AdsSettings {
    std::string appKey;
    std::string userId;
    bool consent = false;
    std::vector<AdSegment> segments;
};

struct AdPlacement {
    std::string placementName;
    std::string rewardName;
    int rewardAmount = 0;
};

struct RewardedVideoListener {
    std::function<void()> opened;
    std::function<void()> closed;
    std::function<void(bool available)> availabilityChanged;
    std::function<void()> started;
    std::function<void()> ended;
    std::function<void(const AdPlacement&)> rewarded;
    std::function<void(const std::string& error)> showFailed;
    std::function<void(const std::string& segment)> segmentReceived;
};

class AdsService {
public:
    virtual ~AdsService() = default;

    virtual void init(const AdsSettings& settings) = 0;
    virtual bool initialized() const = 0;
    virtual void setUserId(const std::string& userId) = 0;
    virtual void setConsent(bool consent) = 0;
    virtual void setSegments(const std::vector<AdSegment>& segments) = 0;

    // Replaces the listener; an empty listener detaches.
    virtual void setListener(RewardedVideoListener listener) = 0;
    virtual bool isRewardedVideoAvailable() const = 0;
    virtual void showRewardedVideo(const std::string& placement) = 0;
};

}  // namespace engine
