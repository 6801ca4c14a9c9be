#pragma once
// A bump bound to buttons or animations: the local scale grows to `scale` at 6 units a second and
// shrinks back to the rest scale at the same rate.

#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Transform;
}

class ScaleUIObject : public engine::Behaviour {
public:
    engine::Vector3 scale{1.2f, 1.2f, 1.2f};
    engine::Vector3 originalScale;  // the scale when created
    engine::Ref<engine::Transform> myTransform;
    bool bumpUp = false, bumpDown = false;

    void awake() override;
    void update() override;
    void bumpObject();
    // One step of a grow-and-shrink bump between rest and peak at rate units a second; false
    // once it is back at rest. Shared by the menu's scale bumps.
    static bool stepBump(engine::Transform& t, engine::Vector3 peak, engine::Vector3 rest, float rate, float dt,
                         bool& up, bool& down);
};
