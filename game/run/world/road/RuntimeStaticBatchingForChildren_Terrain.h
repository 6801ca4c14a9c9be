#pragma once
// Combines the decorations of a ground piece (its direct children) into one static batch rooted at
// its own object, then switches itself off: the batch is built once and the ground stays visible.

#include <memory>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class StaticBatch;
class Transform;
}

class RuntimeStaticBatchingForChildren_Terrain : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> MyTransform;
    std::vector<engine::Ref<engine::GameObject>> batchedObjects;

    std::shared_ptr<engine::StaticBatch> batch;  // the combined meshes of the last batch (null: none had a mesh)

    void awake() override;
    void StaticBatchObjects();
};
