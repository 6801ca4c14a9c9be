/*
 * Plays the rewarded-video service from configured settings: each request is recorded, and answers
 * are queued through deliver rather than called directly. init and setListener both end by
 * reporting availability, with toldAvailable_ holding what was last queued for the listener. A
 * show request ends in a failure, in silence or in a full run of callbacks, depending on the
 * settings.
 */
#include "engine/sdk/AdsStandIn.h"

namespace engine {

namespace {
nlohmann::json segmentsJson(const std::vector<AdSegment>& segments) {
    // Starts as an array so that no segments give [] rather than null.
    nlohmann::json out = nlohmann::json::array();
    for (const auto& s : segments) out.push_back({{"name", s.name}, {"age", s.age}});
    return out;
}
}  // namespace

std::string AdsStandIn::validate(const nlohmann::json& section) {
    StandInConfigCheck c("ads", section);
    c.keys({"available", "reward", "rewardName", "rewardAmount", "showFailure"})
        .boolean("available")
        .boolean("reward")
        .text("rewardName")
        .integer("rewardAmount")
        .text("showFailure");
    return c.error();
}

void AdsStandIn::init(const AdsSettings& settings) {
    record("init", {{"appKey", settings.appKey},
                    {"userId", settings.userId},
                    {"consent", settings.consent},
                    {"segments", segmentsJson(settings.segments)}});
    // Must be set before the report, as availability is false until then.
    initialized_ = true;
    reportAvailability();
}

void AdsStandIn::setUserId(const std::string& userId) { record("setUserId", {{"userId", userId}}); }
void AdsStandIn::setConsent(bool consent) { record("setConsent", {{"consent", consent}}); }
void AdsStandIn::setSegments(const std::vector<AdSegment>& segments) {
    record("setSegments", {{"segments", segmentsJson(segments)}});
}

void AdsStandIn::setListener(RewardedVideoListener listener) {
    record("setListener", {{"attached", bool(listener.rewarded || listener.ended || listener.opened ||
                                             listener.closed || listener.availabilityChanged)}});
    listener_ = std::move(listener);
    // Makes a new listener hear of a video that is already available. If there is none, nothing is
    // sent, because false equals the reset value.
    toldAvailable_ = false;
    reportAvailability();
}

bool AdsStandIn::isRewardedVideoAvailable() const {
    const auto& a = setting("available");
    return initialized_ && a.is_boolean() && a.get<bool>();
}

void AdsStandIn::reportAvailability() {
    const bool now = isRewardedVideoAvailable();
    if (now == toldAvailable_) return;
    toldAvailable_ = now;
    // listener_ is read at delivery, so a listener replaced in the meantime gets the call.
    deliver([this, now] {
        invoke(listener_.availabilityChanged, now);
    });
}

void AdsStandIn::showRewardedVideo(const std::string& placement) {
    record("showRewardedVideo", {{"placement", placement}});
    const auto& failure = setting("showFailure");
    // A configured failure comes first, whatever the availability and even before init.
    if (failure.is_string()) {
        deliver([this, why = failure.get<std::string>()] {
            invoke(listener_.showFailed, why);
        });
        return;
    }
    const auto& available = setting("available");
    if (!available.is_boolean()) return;  // nothing configured: no answer
    // Reached with available set to false, or set to true before init.
    if (!isRewardedVideoAvailable()) {
        deliver([this] {
            invoke(listener_.showFailed, "no rewarded video is available");
        });
        return;
    }
    const auto& reward = setting("reward");
    const bool grants = reward.is_boolean() && reward.get<bool>();
    // Copied into the callback, since the placement reference may be gone by the time it runs.
    // Without settings the reward is 1 "reward".
    AdPlacement granted{placement, config().value("rewardName", std::string("reward")),
                        config().value("rewardAmount", 1)};
    deliver([this, grants, granted] {
        // each callback may detach the listener: look it up again before every call
        invoke(listener_.opened);
        invoke(listener_.started);
        invoke(listener_.ended);
        if (grants) invoke(listener_.rewarded, granted);
        invoke(listener_.closed);
    });
}

}  // namespace engine
