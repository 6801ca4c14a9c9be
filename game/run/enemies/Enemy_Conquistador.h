#pragma once
// The conquistador hunter's add-on: it walks 50 toward the approaching vehicle and back, always
// faces the vehicle with its model held high, and carries breakable extra parts that break off
// when its map piece is taken.

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class Transform;
}

class Enemy_Conquistador : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> Model;  // the visible model
    // The extra parts; the wood breaks where entry 1 is.
    std::vector<engine::Ref<engine::GameObject>> ExtraTransforms;
    engine::Ref<engine::Transform> MyTransform;

    static constexpr float walkTowardPlayer = 50;
    static constexpr float modelHeight = 9;

    void awake() override;
    // Runs after the hunter's own start (the template lists the hunter first), so that the
    // end point set here is the one the walk uses.
    void start() override;
    void lateUpdate() override;
    // Every extra part goes; the wood-break effect shows for 3 s where entry 1 was.
    void DestroyExtraTransforms();
};
