/*
 * Scales the object by a factor that runs from startScale to endScale over the given time, applied
 * to the scale the object had at reset.
 */
#include "game/base/ActionScale.h"

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/loop/Time.h"
#include "engine/scene/GameObject.h"

ActionScale::ActionScale(engine::Transform* target, float startScale, float endScale, float time) {
    resetBase();
    reset(target, startScale, endScale, time);
}

void ActionScale::reset(engine::Transform* target_, float startScale_, float endScale_, float time_) {
    target = target_;
    startScale = startScale_;
    endScale = endScale_;
    time = (time_ <= 0.0f || std::isnan(time_)) ? 1.0f : time_;
    timePassed = 0;
    // Kept as the base, so the factors don't compound from frame to frame. A scale of (2, 2, 2)
    // with endScale 1.5 ends at (3, 3, 3).
    targetStartScale = target_ ? target_->localScale() : engine::Vector3(1, 1, 1);
}

void ActionScale::defaultAction() {
    engine::Transform* t = target.get();
    if (!t) {  // the object is gone: nothing left to scale
        finish();
        return;
    }
    timePassed += engine::Time::deltaTime();
    const float factor = engine::Mathf::Lerp(startScale, endScale, timePassed / time);
    t->setLocalScale(targetStartScale * factor);
    // Time alone decides the end, so equal start and end factors still last the full time.
    if (timePassed >= time) finish();
}

void ActionScale::defaultDone() {}

void ActionScale::defaultClean() {
    if (engine::Transform* t = target.get()) engine::destroy(t->gameObject());
}
