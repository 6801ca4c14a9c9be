#pragma once
// A slow pulse shared by a grid's items: one scale swings between one and TargetUpScale at 0.12
// units a second and is put on the first child of each grid child whose first child is active.

#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class RectTransform;
}

class ScaleGridSelectionItems : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> MyRectTransform;
    engine::Vector3 TargetUpScale{1.1f, 1.1f, 1.1f};
    engine::Vector3 TargetScale;
    engine::Vector3 CurrentScale{1, 1, 1};
    bool ScaleUp = true;

    void awake() override;
    void update() override;
};
