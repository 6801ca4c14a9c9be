/*
 * Exposes the pattern's offset list to the type registry, nothing more.
 */
#include "game/run/enemies/BossFiringPattern.h"

#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER(BossFiringPattern) {
    t.base<engine::Behaviour>();
    t.field("ProjectileFiringPositions", &BossFiringPattern::ProjectileFiringPositions);
}
