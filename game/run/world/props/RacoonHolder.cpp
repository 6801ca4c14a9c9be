/*
 * Registers the empty event handler under the name AnimatorEventCall.
 */
#include "game/run/world/props/RacoonHolder.h"

#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER(RacoonHolder) {
    t.base<engine::Behaviour>();
    t.method("AnimatorEventCall", &RacoonHolder::AnimatorEventCall);
}
