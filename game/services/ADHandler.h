#pragma once
// The one component that talks to the rewarded-video ad service. It sits with the other
// outside-service components on the start scene's plug-in holder; the start-up copies it into Main.
// Here: the service's start-up with the player's id, consent and age segment, and its listeners.

#include <cstdint>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class ADHandler : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> ironSourceEvents;  // authored: relays the service's callbacks; inactive until started
    bool adsCurrentlyAvailable = false;  // the last availability poll
    bool _ironSourceInitDone = false;    // the service was started

    // authored settings
    std::string appKey = "b3a91c40";                       // the service's application key
    std::string childrenSegmentName = "Ads for children";  // the segment of players under 14

    // The first call starts the service (consent from UserAcceptedTargetedAdvertisements, the user
    // id, the age segment, rewarded video only) and attaches the listeners; later calls only set the
    // user id.
    void InitIronSource(int64_t userId);
    // Attaches (true) or detaches (false) the rewarded-video listeners.
    void RegisterIronSourceListeners(bool registerListeners);
    // Sends the age segment (UserData UserAge).
    void SetIronSourceMediationSegments();
};
