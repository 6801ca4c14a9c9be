#pragma once
// The gacha speech bubble pops once when it appears: (1, -1, 1) to (1.1, -1.1, 1.1) and back at 12
// units a second (it is drawn mirrored).

#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Transform;
}

class Icon_speak_bubble_gacha : public engine::Behaviour {
public:
    engine::Vector3 scale{1.1f, -1.1f, 1.1f};
    engine::Vector3 originalScale{1, -1, 1};
    engine::Ref<engine::Transform> myTransform;
    bool bumpUp = true, bumpDown = false;

    void awake() override;
    void update() override;
};
