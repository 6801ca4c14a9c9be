#pragma once
// Drives one blend shape of a skinned mesh from a bone: its local position along one axis, or its
// turn away from rest, mapped so that minValue gives weight 0 and maxValue weight 100 (unclamped).

#include "engine/core/EnumNames.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class SkinnedMeshRenderer;
class Transform;
}

class BlendShapeDriver : public engine::Behaviour {
public:
    ENGINE_NESTED_ENUM(DriveMode, int,
        LocalPositionZ = 0,
        LocalPositionY = 1,
        LocalPositionX = 2,
        LocalRotationZ = 3,
        LocalRotationY = 4,
        LocalRotationX = 5);

    DriveMode driveMode = DriveMode::LocalPositionZ;
    engine::Ref<engine::Transform> bone;
    int shapeIndex = 0;
    float minValue = 0;
    float maxValue = 1;
    float debug = 0;  // the last measured value
    engine::Ref<engine::SkinnedMeshRenderer> smr;

    void awake() override;
    void update() override;
};
