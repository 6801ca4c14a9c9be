#pragma once
// Combines the decorations of a ground piece (its direct children) into one static batch rooted at
// its own object, then switches itself off: the batch is built once and the ground stays visible.

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class Transform;
}

class RuntimeStaticBatchingForChildren_Terrain : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> MyTransform;
    std::vector<engine::Ref<engine::GameObject>> batchedObjects;

    void awake() override;
    void StaticBatchObjects();
};
