#pragma once
// Authoring: turns a jump curve's marker object into a koin streak polyline ("Streak_Koins" with
// "Koin_Node" children) when asked through createKoinStreak.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}

class CreateKoinStreakFromJumpCurve : public engine::Behaviour {
public:
    bool createKoinStreak = false;  // one-shot request
    engine::Ref<engine::GameObject> JumpCurveObj;

    // The authoring view's drawing pass.
    void onDrawGizmos();
};
