#pragma once
// Shows a random choice among its objects on its first frame. Alone, it hides one of them at
// random. With a gate controller it is the gate obstacle: every gate shows, one lane (from the
// slot's values, else at random) is lifted and made the open gate; a mirrored chunk turns the
// whole obstacle round. Either way an extra blocker may be placed in the chosen lane.

#include <vector>

#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/base/Gval.h"

namespace engine {
class GameObject;
}
class OpenGateAnimatorController;

class RandomObjects : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> objectsToRandom;
    engine::Ref<::OpenGateAnimatorController> OpenGateAnimatorController;
    Gval::BLOCKERTYPE InstantiateBlockerOnOpenGateType = Gval::BLOCKERTYPE::None;
    engine::Ref<engine::GameObject> InstantiatedBlockerTarget;

    void start() override;

    // The open lane a gate slot's values ask for: x 1 the right lane, else z 1 the left lane,
    // else the middle; -1 when the values are all zero (the lane is drawn at random).
    static int laneFromExtraValues(engine::Vector3 extraValues);
};
