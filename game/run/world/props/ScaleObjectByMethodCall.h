#pragma once
// A level object that pops in on request: it waits hidden at zero scale until SetObjectActive
// (true) shows it and steps its scale once through the sequence, holding the last value.

#include <vector>

#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

class ScaleObjectByMethodCall : public engine::Behaviour {
public:
    std::vector<engine::Vector3> scaleValues;
    float speed = 0;
    int ScaleValuesLength = 0;
    int index = 0;
    engine::Ref<engine::Transform> MyTransform;
    bool ScaleObject = false;  // the sequence is running

    void awake() override;
    void update() override;
    // false hides the object; true shows a hidden object and starts the sequence from zero scale
    // (an object already shown is left alone).
    void SetObjectActive(bool enabled);
};
