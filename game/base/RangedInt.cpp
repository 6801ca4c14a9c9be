/*
 * Registers both bounds as named fields and draws random ints; bounds 1 and 4 give 1, 2 or 3.
 */
#include "game/base/RangedInt.h"

#include "engine/core/Random.h"
#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER(RangedInt) {
    t.field("MinValue", &RangedInt::MinValue);
    t.field("MaxValue", &RangedInt::MaxValue);
}

int RangedInt::GetRandomValue() const { return engine::Random::range(MinValue, MaxValue); }
