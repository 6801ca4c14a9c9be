/*
 * Plays a scale sequence once for each time the object is shown. The flag ScaleObject gates
 * update, and SetObjectActive rewinds index and sets the flag together. The stepping is borrowed
 * from the ScaleObject class, so arrival is judged the same way in both.
 */
#include "game/run/world/props/ScaleObjectByMethodCall.h"

#include <algorithm>

#include "engine/loop/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/run/world/props/ScaleObject.h"

ENGINE_REGISTER(ScaleObjectByMethodCall) {
    t.base<engine::Behaviour>();
    t.field("scaleValues", &ScaleObjectByMethodCall::scaleValues);
    t.field("speed", &ScaleObjectByMethodCall::speed);
    t.method("SetObjectActive", &ScaleObjectByMethodCall::SetObjectActive);
}

void ScaleObjectByMethodCall::awake() {
    MyTransform = transform();
    transform()->setLocalScale(engine::Vector3::zero());
    ScaleValuesLength = int(scaleValues.size());
    gameObject()->setActive(false);
}

void ScaleObjectByMethodCall::SetObjectActive(bool enabled) {
    if (!enabled) {
        gameObject()->setActive(false);
        return;
    }
    // Without this a repeated request would snap a visible object back to zero scale.
    if (gameObject()->activeSelf()) return;
    gameObject()->setActive(true);
    transform()->setLocalScale(engine::Vector3::zero());
    // Hiding leaves index and the flag as they were, so a sequence cut short is rewound here.
    index = 0;
    ScaleObject = true;
}

void ScaleObjectByMethodCall::update() {
    if (!ScaleObject) return;
    const int length = std::min(ScaleValuesLength, int(scaleValues.size()));
    // The flag hides the class of the same name, hence the leading ::.
    if (index < length && ::ScaleObject::stepToward(transform(), scaleValues[size_t(index)], engine::Time::deltaTime() * speed))
        ++index;
    // An empty sequence ends on the first update, leaving the scale at zero.
    if (index >= length) ScaleObject = false;
}
