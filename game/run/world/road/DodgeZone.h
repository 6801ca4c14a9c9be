#pragma once
// Marks how an obstacle is dodged (jumped, passed left or right, ducked under). Marked, its crash
// box goes off and the vehicle jumps on entering.

#include "engine/core/EnumNames.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class BoxCollider;
}

class DodgeZone : public engine::Behaviour {
public:
    ENGINE_NESTED_ENUM(DodgeStyle, int, JUMP = 0, LEFT = 1, RIGHT = 2, DIVE = 3);

    engine::Ref<engine::BoxCollider> mCrashZoneCollider;
    bool mJumpOnEnter = false;
    DodgeStyle mDodgeStyle = DodgeStyle::JUMP;

    void MarkObstacle();
};
