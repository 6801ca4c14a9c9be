#pragma once
// The conquistador hunter's add-on: the breakable extra parts it carries, which break off when
// its map piece is taken.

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

    void awake() override;
    // Every extra part goes; the wood-break effect shows for 3 s where entry 1 was.
    void DestroyExtraTransforms();
};
