/*
 * Keeps a swing-free position moving straight to endPos and places the object beside it, using
 * ActionBase's wobble step. The phase also serves as the swing's direction, which bends the swing
 * into a circle.
 */
#include "game/base/ActionMoveToPosWobbleCircular.h"

#include "engine/loop/Time.h"
#include "engine/scene/GameObject.h"

ActionMoveToPosWobbleCircular::ActionMoveToPosWobbleCircular(engine::Transform* target, engine::Vector3 endPos,
                                                             float velocity, float wobbleFrequency,
                                                             float wobbleMagnitude) {
    resetBase();
    reset(target, endPos, velocity, wobbleFrequency, wobbleMagnitude);
}

void ActionMoveToPosWobbleCircular::reset(engine::Transform* target_, engine::Vector3 endPos_, float velocity_,
                                          float wobbleFrequency_, float wobbleMagnitude_) {
    target = target_;
    endPos = endPos_;
    velocity = velocity_;
    wobbleFrequency = wobbleFrequency_;
    wobbleMagnitude = wobbleMagnitude_;
    angle = 0;
    // The path starts where the object stands now, so place the object before calling reset.
    posNoWobble = target_ ? target_->position() : engine::Vector3();
}

void ActionMoveToPosWobbleCircular::defaultAction() {
    engine::Transform* t = target.get();
    if (!t) {  // the object is gone: nothing left to move
        finish();
        return;
    }
    // With the flag true the last argument is ignored and the freshly advanced phase is used. The
    // offset is then (-m sin² a, m sin a cos a) for magnitude m: (0, 0) at 0 degrees, (-m/2, m/2)
    // at 45 and (-m, 0) at 90, a circle of diameter m run twice per cycle.
    if (wobbleMoveStep(*t, angle, posNoWobble, endPos, velocity, wobbleFrequency, wobbleMagnitude, true, angle)) finish();
}

void ActionMoveToPosWobbleCircular::defaultDone() {}

void ActionMoveToPosWobbleCircular::defaultClean() {
    if (engine::Transform* t = target.get()) engine::destroy(t->gameObject());
}
