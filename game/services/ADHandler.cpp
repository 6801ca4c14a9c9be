#include "game/services/ADHandler.h"

#include "engine/scene/TypeRegistry.h"
#include "engine/sdk/Sdk.h"
#include "game/progression/PlayerProgress.h"
#include "game/playerdata/UserData.h"

namespace {
UserData* userData() { return PlayerProgress::currentUserData(); }
}  // namespace

void ADHandler::InitIronSource(int64_t userId) {
    engine::AdsService& ads = engine::Sdk::ads();
    const std::string id = std::to_string(userId);
    if (_ironSourceInitDone) {
        ads.setUserId(id);
        return;
    }
    _ironSourceInitDone = true;
    const UserData* ud = userData();
    engine::AdsSettings settings;
    settings.appKey = appKey;
    settings.userId = id;
    settings.consent = ud && ud->getInt(UserData::IntValues::UserAcceptedTargetedAdvertisements) != 0;
    ads.setConsent(settings.consent);
    ads.setUserId(id);
    SetIronSourceMediationSegments();
    ads.init(settings);
    if (ironSourceEvents) ironSourceEvents->setActive(true);
    RegisterIronSourceListeners(true);
}

void ADHandler::SetIronSourceMediationSegments() {
    const UserData* ud = userData();
    const int age = ud ? ud->getInt(UserData::IntValues::UserAge) : 0;
    engine::Sdk::ads().setSegments({engine::AdSegment{age < 14 ? childrenSegmentName : std::string("Ads for adults"), age}});
}

void ADHandler::RegisterIronSourceListeners(bool registerListeners) {
    // The reward and ad-end handling comes with the ad offers; until then the events are heard and
    // change nothing.
    engine::RewardedVideoListener listener;
    if (registerListeners) {
        listener.opened = [] {};
        listener.closed = [] {};
        listener.availabilityChanged = [](bool) {};
        listener.started = [] {};
        listener.ended = [] {};
        listener.rewarded = [](const engine::AdPlacement&) {};
        listener.showFailed = [](const std::string&) {};
        listener.segmentReceived = [](const std::string&) {};
    }
    engine::Sdk::ads().setListener(std::move(listener));
}

ENGINE_REGISTER(ADHandler) {
    t.base<engine::Behaviour>();
    t.field("ironSourceEvents", &ADHandler::ironSourceEvents);
    t.field("appKey", &ADHandler::appKey);
    t.field("childrenSegmentName", &ADHandler::childrenSegmentName);
}
