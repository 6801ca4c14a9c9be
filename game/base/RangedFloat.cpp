/*
 * Registers both bounds as named fields and draws random floats between them.
 */
#include "game/base/RangedFloat.h"

#include "engine/core/Random.h"
#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER(RangedFloat) {
    t.field("MinValue", &RangedFloat::MinValue);
    t.field("MaxValue", &RangedFloat::MaxValue);
}

float RangedFloat::GetRandomValue() const { return engine::Random::range(MinValue, MaxValue); }
