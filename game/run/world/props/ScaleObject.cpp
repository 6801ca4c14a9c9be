/*
 * Walks index through scaleValues, moving the scale toward the current entry and advancing on
 * arrival. SetAwakeValues applies the first entry at once, so the first update normally arrives
 * there and moves on to the second. A looping sequence with values never gets to the ending at the
 * bottom of update.
 */
#include "game/run/world/props/ScaleObject.h"

#include <algorithm>
#include <cmath>

#include "engine/loop/Time.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER(ScaleObject) {
    t.base<engine::Behaviour>();
    t.field("scaleValues", &ScaleObject::scaleValues);
    t.field("speed", &ScaleObject::speed);
    t.field("Continuous", &ScaleObject::Continuous);
    t.field("RemoveScriptAfter", &ScaleObject::RemoveScriptAfter);
}

void ScaleObject::SetAwakeValues() {
    MyTransform = transform();
    if (scaleValues.empty()) return;
    transform()->setLocalScale(scaleValues.front());
    ScaleValuesLength = int(scaleValues.size());
    index = 0;
}

bool ScaleObject::stepToward(engine::Transform* t, const engine::Vector3& target, float maxDelta) {
    const engine::Vector3 now = engine::Vector3::MoveTowards(t->localScale(), target, maxDelta);
    // the lengths are compared, not the components
    if (std::fabs(now.sqrMagnitude() - target.sqrMagnitude()) < 0.01f) {
        t->setLocalScale(target);
        return true;
    }
    t->setLocalScale(now);
    return false;
}

void ScaleObject::update() {
    engine::Transform* t = transform();
    // The smaller of the two counts keeps the index inside the list if it has been shortened since
    // the length was stored.
    const int length = std::min(ScaleValuesLength, int(scaleValues.size()));
    if (index < length) {
        if (stepToward(t, scaleValues[size_t(index)], engine::Time::deltaTime() * speed)) {
            ++index;
            if (Continuous && index >= length) index = 0;
        }
        return;
    }
    // the sequence has ended (an empty one has nothing to hold)
    if (length > 0) t->setLocalScale(scaleValues[size_t(length - 1)]);
    // This removes the component only; the object stays with its last scale.
    if (RemoveScriptAfter) engine::destroy(this);
}
