#pragma once
// A burst of copies of one object flying out from a point 2 above the road, each on a sideways
// and a vertical curve chosen at random with a random forward offset. The copies are never
// removed by the burst: they end with their own lifetimes.

#include <memory>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}

class ObjectBurst : public engine::Behaviour {
public:
    std::shared_ptr<engine::GameObject> Prefab;
    int ObjectInstantiationCount = 0;
    std::vector<engine::AnimationCurve> AnimationCurves_XAxel, AnimationCurves_YAxel;
    std::vector<float> Distance_ZAxel;
    std::vector<engine::Vector3> AnimationCurveIndexes;  // per copy: x curve, y curve, z offset
    std::vector<engine::Ref<engine::Transform>> InstantiatedObjects;
    engine::Ref<engine::Transform> MyTransform;
    float CurvatureTime = 0;
    engine::Vector3 StartPosition;

    void awake() override;
    void start() override;
    void update() override;
    void InstantiateObjects();
};
