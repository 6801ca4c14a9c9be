/*
 * A two-phase bump held in the flags bumpUp and bumpDown: bumpObject starts the growing phase, and
 * update runs stepBump until both flags are clear.
 */
#include "game/ui/framework/ScaleUIObject.h"

#include "engine/loop/Time.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"

void ScaleUIObject::awake() {
    myTransform = transform();
    originalScale = transform()->localScale();
}

// A new bump during an old one goes on from the present scale, without a jump back to rest.
void ScaleUIObject::bumpObject() {
    bumpUp = true;
    bumpDown = false;
}

bool ScaleUIObject::stepBump(engine::Transform& t, engine::Vector3 peak, engine::Vector3 rest, float rate, float dt,
                             bool& up, bool& down) {
    if (up) {
        t.setLocalScale(engine::Vector3::MoveTowards(t.localScale(), peak, rate * dt));
        if ((t.localScale() - peak).magnitude() <= 0.01f) {
            up = false;
            down = true;
        }
    } else if (down) {
        t.setLocalScale(engine::Vector3::MoveTowards(t.localScale(), rest, rate * dt));
        if ((t.localScale() - rest).magnitude() <= 0.01f) {
            // The exact rest scale is written at the end, so repeated bumps leave no remainder of
            // up to 0.01 behind.
            t.setLocalScale(rest);
            down = false;
        }
    }
    return up || down;
}

void ScaleUIObject::update() {
    if (bumpUp || bumpDown) stepBump(*transform(), scale, originalScale, 6, engine::Time::deltaTime(), bumpUp, bumpDown);
}

ENGINE_REGISTER(ScaleUIObject) {
    t.base<engine::Behaviour>();
    t.field("scale", &ScaleUIObject::scale);
    t.method("bumpObject", &ScaleUIObject::bumpObject);
}
