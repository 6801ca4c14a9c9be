/*
 * Registers RacoonHolder as a behaviour and exposes AnimatorEventCall by name.
 */
#include "game/run/world/RacoonHolder.h"

#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER(RacoonHolder) {
    t.base<engine::Behaviour>();
    t.method("AnimatorEventCall", &RacoonHolder::AnimatorEventCall);
}
