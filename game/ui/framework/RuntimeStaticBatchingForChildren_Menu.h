#pragma once
// Combines everything below its object (the main menu's scenery) into one static batch rooted at
// its object, once, when it is created.

#include <memory>

#include "engine/scene/Behaviour.h"

namespace engine {
class StaticBatch;
}

class RuntimeStaticBatchingForChildren_Menu : public engine::Behaviour {
public:
    void awake() override;
    void StaticBatchObjects();

    std::shared_ptr<engine::StaticBatch> batch;  // null: nothing below had a mesh
};
