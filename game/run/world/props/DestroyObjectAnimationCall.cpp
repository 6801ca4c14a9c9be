/*
 * Both calls are registered by name and act on go, which need not be the object carrying this
 * component. One destroys it, the other only switches it off; when go yields no object, neither
 * does anything.
 */
#include "game/run/world/props/DestroyObjectAnimationCall.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER(DestroyObjectAnimationCall) {
    t.base<engine::Behaviour>();
    t.field("go", &DestroyObjectAnimationCall::go);
    t.method("DestroyObjectAnimCall", &DestroyObjectAnimationCall::DestroyObjectAnimCall);
    t.method("DeactivateObjectAnimCall", &DestroyObjectAnimationCall::DeactivateObjectAnimCall);
}

void DestroyObjectAnimationCall::DestroyObjectAnimCall() {
    if (engine::GameObject* target = go.get()) engine::destroy(target);
}

void DestroyObjectAnimationCall::DeactivateObjectAnimCall() {
    if (engine::GameObject* target = go.get()) target->setActive(false);
}
