#pragma once
// A tutorial hint tied to an object of the road: when the player comes within its distance the
// game pauses and the hint opens; while paused the object bounces, and once play goes on it
// settles and the hint removes itself.

#include <optional>

#include "engine/scene/Behaviour.h"
#include "game/base/Loc.h"
#include "game/playerdata/UserData.h"

class ShowTutorialBasedOnDistanceToPlayer : public engine::Behaviour {
public:
    Loc::ID TutorialId{};
    std::optional<UserData::IntValues> UserDataValue;  // set to 1 when the hint opens
    float DistanceToPlayer = 0;
    bool BounceObjectUpAndDown = false;

    void update() override;
    void lateUpdate() override;

private:
    bool fired_ = false;
};
