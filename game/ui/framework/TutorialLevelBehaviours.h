#pragma once
// The behaviours of the first run's tutorial level: trigger zones that start the tutorial's steps
// (the last one turns the tutorial into a normal run), count the tutorial's stages for the
// analytics and let the vehicle jump; and the level's hold on which tutorial is current.

#include <memory>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/base/Loc.h"

namespace engine {
class Collider;
}
class EnableIndicationArrowObject;
class TutorialAsset;

// True when the collider belongs to the player's vehicle.
bool isPlayerVehicle(const engine::Collider* other);

class SendTutorialEvent_Gameplay : public engine::Behaviour {
public:
    Loc::ID tutorialEvent = Loc::ID::loc_none;
    std::vector<Loc::ID> endTutorialEvents;  // the step that holds no command once this zone is passed
    bool clearIndicators = false;
    engine::Ref<EnableIndicationArrowObject> EnableIndicationArrowObjectScript;

    void onTriggerEnter(engine::Collider* other) override;
};

class SendTutorialAnalytics : public engine::Behaviour {
public:
    void onTriggerEnter(engine::Collider* other) override;
};

class TutorialEnableJumpByInput : public engine::Behaviour {
public:
    void onTriggerEnter(engine::Collider* other) override;
};

class SetTutorialAsset : public engine::Behaviour {
public:
    std::shared_ptr<TutorialAsset> tutorialAsset;
    void awake() override;
};
