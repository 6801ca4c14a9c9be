/*
 * Moves a swing-free position straight to endPos and swings the object across that line, using
 * ActionBase's wobble step. The line's direction is worked out once in reset and stays fixed, so
 * the swing keeps to one axis for the whole move.
 */
#include "game/base/ActionMoveToPosWobbleSideways.h"

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/loop/Time.h"
#include "engine/scene/GameObject.h"

ActionMoveToPosWobbleSideways::ActionMoveToPosWobbleSideways(engine::Transform* target, engine::Vector3 endPos,
                                                             float velocity, float wobbleFrequency,
                                                             float wobbleMagnitude) {
    resetBase();
    reset(target, endPos, velocity, wobbleFrequency, wobbleMagnitude);
}

void ActionMoveToPosWobbleSideways::reset(engine::Transform* target_, engine::Vector3 endPos_, float velocity_,
                                          float wobbleFrequency_, float wobbleMagnitude_) {
    target = target_;
    endPos = endPos_;
    velocity = velocity_;
    wobbleFrequency = wobbleFrequency_;
    wobbleMagnitude = wobbleMagnitude_;
    angle = 0;
    posNoWobble = target_ ? target_->position() : engine::Vector3();
    // Needs endPos and posNoWobble set first. From (0, 0) to (0, 5) this gives 90 degrees, and the
    // swing then runs along x, at right angles to the path. Only x and y count; when they match
    // the end point the angle is 0 and the swing runs along y.
    angleToEnd = std::atan2(endPos.y - posNoWobble.y, endPos.x - posNoWobble.x) * engine::Mathf::Rad2Deg;
}

void ActionMoveToPosWobbleSideways::defaultAction() {
    engine::Transform* t = target.get();
    if (!t) {  // the object is gone: nothing left to move
        finish();
        return;
    }
    // False makes the step use angleToEnd, so changing endPos without a reset would leave the
    // swing on the old axis.
    if (wobbleMoveStep(*t, angle, posNoWobble, endPos, velocity, wobbleFrequency, wobbleMagnitude, false, angleToEnd)) finish();
}

void ActionMoveToPosWobbleSideways::defaultDone() {}

void ActionMoveToPosWobbleSideways::defaultClean() {
    if (engine::Transform* t = target.get()) engine::destroy(t->gameObject());
}
