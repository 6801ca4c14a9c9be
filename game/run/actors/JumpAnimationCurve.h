#pragma once
// The jump driver of the vehicle (and of the boss): an arc whose progress is the player
// vehicle's forward travel since the jump began, so a faster run makes a shorter jump in time.

#include <functional>

#include "engine/anim/AnimationCurve.h"
#include "engine/scene/Behaviour.h"

class JumpAnimationCurve : public engine::Behaviour {
public:
    using JumpDoneDel = std::function<void(bool playEffect)>;

    float currentTime = 1;  // progress 0 to 1
    float yPosition = 0;    // height of the arc above the jump's start ground
    bool jumping = false;
    float jumpHeight = 7;
    float originalJumpHeight = 7;
    float distance = 0;
    float journeyLength = 0, lastZPos = 0;
    engine::AnimationCurve myAnimationCurve;
    JumpDoneDel callBackDel;
    // authored: the own arc, or the general one
    engine::AnimationCurve animationCurve;
    bool useGeneralCurveAsset = false;

    void awake() override;
    void fixedUpdate() override;
    // Starts an arc of that forward length and height; done is called once when it ends.
    void setValues(float distance, JumpDoneDel jumpDoneDel, float jumpHeight);
};
