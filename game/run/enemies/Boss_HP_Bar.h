#pragma once
// The segmented health bar over a boss: one point per health point, spread evenly and centred on
// the bar, full points first. The bar's first child is the template of a full point, its second
// the template of a lost point; both stay as they are, and every point is a copy of one of them.

#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Transform;
}

class Boss_HP_Bar : public engine::Behaviour {
public:
    float HpBarWidth = 20;  // in the bar's local units
    engine::Ref<engine::Transform> HealthPointObject_Active;  // child 0
    engine::Ref<engine::Transform> HealthPointObject_Lost;    // child 1
    engine::Ref<engine::Transform> MyTransform;
    int LastActivePointObjectChildIndex = 0;  // child index of the last full point; 0 before set-up

    // Builds the bar once: maxvalue points, of which the first value are full.
    void SetHealthBar(int value, int maxvalue);
    // The last full point turns into a lost one in its place.
    void UpdateHealthBar();
    // A copy of the template lying flat on the bar at local position pos, switched on.
    engine::Transform* InstantiateBarObject(engine::Transform* barTemplate, engine::Vector3 pos);

private:
    int firstPointChildIndex_ = 0;  // the points come after the templates
};
