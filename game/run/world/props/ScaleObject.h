#pragma once
// Steps its object's local scale through a sequence of values at a fixed rate: the pop-in of a
// level object or a menu icon. Looping when Continuous; otherwise it holds the last value and,
// with RemoveScriptAfter, removes itself. Panels replay it through SetAwakeValues.

#include <vector>

#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

class ScaleObject : public engine::Behaviour {
public:
    std::vector<engine::Vector3> scaleValues;
    float speed = 0;  // scale change per second
    bool Continuous = false;
    bool RemoveScriptAfter = true;
    int ScaleValuesLength = 0;
    int index = 0;
    engine::Ref<engine::Transform> MyTransform;

    void awake() override { SetAwakeValues(); }
    void update() override;
    // Starts the sequence again from its first value.
    void SetAwakeValues();

    // One step of a scale sequence toward target; true when it has arrived (the squared lengths of
    // scale and target differ by less than 0.01), the scale then being exactly the target.
    static bool stepToward(engine::Transform* t, const engine::Vector3& target, float maxDelta);
};
