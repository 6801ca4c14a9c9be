/*
 * Steps the object towards endPos from wherever it stands each frame, so a push from elsewhere is
 * taken into account and not undone. Arrival ends the action, and the default clean-up then
 * destroys the object if it still exists.
 */
#include "game/base/ActionMoveToPosLinear.h"

#include "engine/loop/Time.h"
#include "engine/scene/GameObject.h"

ActionMoveToPosLinear::ActionMoveToPosLinear(engine::Transform* target, engine::Vector3 endPos, float velocity) {
    resetBase();
    reset(target, endPos, velocity);
}

void ActionMoveToPosLinear::reset(engine::Transform* target_, engine::Vector3 endPos_, float velocity_) {
    target = target_;
    endPos = endPos_;
    velocity = velocity_;
}

void ActionMoveToPosLinear::defaultAction() {
    engine::Transform* t = target.get();
    if (!t) {  // the object is gone: nothing left to move
        finish();
        return;
    }
    const engine::Vector3 pos =
        engine::Vector3::MoveTowards(t->position(), endPos, velocity * engine::Time::deltaTime());
    t->setPosition(pos);
    // MoveTowards doesn't overshoot, so the distance shrinks to 0. With velocity 0 and a distant
    // endPos this never holds, and the action lasts until the object is gone.
    if (engine::Vector3::Distance(pos, endPos) < 0.01f) finish();
}

void ActionMoveToPosLinear::defaultDone() {}

void ActionMoveToPosLinear::defaultClean() {
    if (engine::Transform* t = target.get()) engine::destroy(t->gameObject());
}
