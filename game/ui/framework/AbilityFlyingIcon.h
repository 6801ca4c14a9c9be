#pragma once
// The data of an ability icon's flight: where it ends and the size it starts with.

#include "engine/core/Vector2.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Transform;
}

class AbilityFlyingIcon : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> endTarget;
    engine::Vector2 startSizeDelta;
};
