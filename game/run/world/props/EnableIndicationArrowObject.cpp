/*
 * Shows its object and fires the configured trigger on the animator beside it.
 */
#include "game/run/world/props/EnableIndicationArrowObject.h"

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER(EnableIndicationArrowObject) {
    t.base<engine::Behaviour>();
    t.field("IndicationArrowAnimatorTrigger", &EnableIndicationArrowObject::IndicationArrowAnimatorTrigger);
    t.method("EnableIndication", &EnableIndicationArrowObject::EnableIndication);
}

void EnableIndicationArrowObject::EnableIndication() {
    // Activation comes first so that the animator is on an active object when the trigger arrives;
    // without an animator the arrow is just shown.
    gameObject()->setActive(true);
    if (auto* animator = getComponent<engine::Animator>()) animator->setTrigger(IndicationArrowAnimatorTrigger);
}
