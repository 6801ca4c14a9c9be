#pragma once
// Combines freshly placed content into one static batch rooted at its own object: one entry per
// direct child (the child's first child when it has children). The renderers of a batch are drawn
// as one piece of static geometry while they stay where they were combined.

#include <memory>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class StaticBatch;
class Transform;
}

class RuntimeStaticBatchingForChildren : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> MyTransform;
    std::vector<engine::Ref<engine::GameObject>> batchedObjects;  // the last batch's members

    std::shared_ptr<engine::StaticBatch> batch;  // the combined meshes of the last batch (null: none had a mesh)

    void awake() override;
    void StaticBatchObjects();
};
