#pragma once
// The one component that talks to the rewarded-video ad service. It sits with the other
// outside-service components on the start scene's plug-in holder; the start-up copies it into Main.
// It starts the service with the player's id, consent and age segment, polls in the menu whether a
// video is ready (greying the registered ad buttons while none is), shows a video for a purpose and
// grants that purpose's reward when the service says the player earned it.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/progression/TaskBase.h"

class ADHandler : public engine::Behaviour {
public:
    // What an ad is watched for.
    ENGINE_NESTED_ENUM(AD_TYPE, int32_t,
        NONE = 0,
        OPEN_GACHA_BOX = 1,
        ROLL_ABILITY = 2,
        DOUBLE_KOINS = 3,
        RESET_GACHA_YARD = 4,
        PURCHASE_ITEM_BY_AD = 5,
        REMOVE_ITEM_BY_AD = 6,
        REMOVE_ABILITY_BY_AD = 7,
        SKIP_MISSION_TASK = 8,
        DEMOLISH_VEHICLE = 9,
        RETRYMINE = 10,
        DAILYTASKSCOMPLETEDREWARD = 11,
        EXTRAPART = 12,
        DOUBLELOGINBONUS = 13);

    // The ad being shown.
    struct AdToWatch {
        AdToWatch(AD_TYPE adType, std::string arg, int32_t RewardValue)
            : adType(adType), arg(std::move(arg)), RewardValue(RewardValue) {}
        AD_TYPE adType = AD_TYPE::NONE;
        std::string arg;         // carried, not read
        int32_t RewardValue = 0; // koins of the daily-tasks bonus, else 0
    };

    engine::Ref<engine::GameObject> ironSourceEvents;  // authored: relays the service's callbacks; inactive until started
    std::vector<engine::Ref<engine::Transform>> adButtonsVisible;  // enabled ad buttons (registered by ButtonAvailability)
    bool adsCurrentlyAvailable = false;  // the last availability poll
    bool _ironSourceInitDone = false;    // the service was started
    float checkAdsAvailableInterval = 0; // seconds to the next availability poll
    std::optional<AdToWatch> currentAdToWatch;  // replaced at the next show, kept after the reward
    // The task whose skip the next mission-skip ad pays for (set by the skip command); the frame
    // controller names it as its own. Cleared when the frame controller goes.
    static inline std::shared_ptr<TaskBase::Task> skipTaskTemporaryHolder;

    // authored settings
    std::string appKey = "b3a91c40";                       // the service's application key
    std::string childrenSegmentName = "Ads for children";  // the segment of players under 14

    // Main's ad handler, if any.
    static ADHandler* current();

    // The first call starts the service (consent from UserAcceptedTargetedAdvertisements, the user
    // id, the age segment, rewarded video only) and attaches the listeners; later calls only set the
    // user id.
    void InitIronSource(int64_t userId);
    // Attaches (true) or detaches (false) the rewarded-video listeners.
    void RegisterIronSourceListeners(bool registerListeners);
    // Sends the age segment (UserData UserAge).
    void SetIronSourceMediationSegments();

    // In the main menu: polls availability every 2 s of unscaled time (at once on entering it).
    void update() override;
    // The service exists, the relay object is set and a rewarded video is ready.
    bool isAdAvailable() const;
    void watchAd(AD_TYPE adType, const std::string& arg);
    // No video ready: nothing. With consent given (or not asked): the ShowAd pause exception, the
    // ad-watch panel, the current ad and the video. Otherwise the accept-advertisement panel asks.
    void watchAd(AD_TYPE adType, const std::string& arg, int reward);
    // The service says the player earned the current ad's reward: grants it and counts it.
    void userRewardedFromAd(const std::string& placementName);
    // Developers' free rewards of purposes 11, 12 and 13, only with development_phase_free_items.
    void userRewardedFromAdTesting(AD_TYPE adType);
    // Closes the ad-watch panel and ends the ShowAd pause exception.
    void adEnded();
    // Registers (enable) or unregisters an ad button; a new one is told the availability at once.
    void setAdButtonVisible(engine::Transform* button, bool enable);

private:
    void pollAvailability();
    // Removing the item (6) or ability (7) held in the hub's tempItemAssetHolder. True when removed.
    bool removeItemOrAbilityByAd(AD_TYPE adType);
    // The extra part of the open gacha or reward-claim panel. True when granted.
    bool drawGachaBoxByAd();
    bool grantExtraPart();
    // A yard-reset ad: the open gacha panel lays out a new yard; false (logged) without the panel.
    bool resetGachaYard();
    void flyKoinsFrom(engine::Transform* start);
    // A purpose whose target is not in the game yet: nothing is granted, said once per purpose.
    void targetMissing(AD_TYPE adType, const char* what);
    std::vector<std::string> missingSaid_;
};
