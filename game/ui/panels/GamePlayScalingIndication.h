#pragma once
// The bump of a HUD counter: a trigger scales the element along its curve and, when it has a
// text, flushes the text toward one of two bump colours before the colour returns.

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Text;
class Transform;
}

class GamePlayScalingIndication : public engine::Behaviour {
public:
    engine::AnimationCurve animationCurve;  // scale bump over time 0 to 1
    engine::Color colorBumpValue;
    engine::Color colorBumpValue2;
    engine::Ref<engine::Text> colorBumpText;  // optional
    float bumpSpeed = 1.5f;
    engine::Color colorBumpTargetColor;       // colour of the running bump
    engine::Ref<engine::Transform> myTransform;
    engine::Vector3 originalScale;
    engine::Color originalColor;
    float animationCurveTime = 1;  // 1: no bump runs at start
    bool bumpTarget = false;       // a bump runs
    bool bumpColor = false;        // the text's colour bumps too

    void awake() override;
    void update() override;
    // Starts a bump (a running one restarts) toward the second colour (true) or the first.
    void triggerEffect(bool bumpColor2);
};
