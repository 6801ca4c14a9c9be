#pragma once
// Fades the materials of an object's renderer from one opacity to another over a time; by default
// destroys the object when the fade ends.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/base/ActionBase.h"

class ActionFade : public ActionBase {
public:
    ActionFade(engine::Transform* target, float startOpacity, float endOpacity, float time);

    float startOpacity = 0;
    float endOpacity = 0;
    engine::Ref<engine::Transform> target;
    float time = 0;        // seconds
    float timePassed = 0;  // seconds
    // The renderer's own copies of its materials (none when the object has no renderer).
    std::vector<std::shared_ptr<engine::Material>> materials;
    int32_t numMaterials = 0;

    // A time of exactly 0 or not a number becomes 0.001 s.
    void reset(engine::Transform* target, float startOpacity, float endOpacity, float time);

    void defaultAction() override;
    void defaultDone() override;
    void defaultClean() override;
};
