#include "game/automation/LevelableFloat.h"

#include <cmath>

#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER(LevelableFloat) {
    t.field("Value", &LevelableFloat::Value);
    t.field("LevelingType", &LevelableFloat::LevelingType);
    t.field("LevelingValue", &LevelableFloat::LevelingValue);
}

float LevelableFloat::GetValueAtLevel(int level) const {
    const float lvl = float(level);
    switch (LevelingType) {
    case LEVELINGTYPE::Percentage: return Value + lvl * Value * LevelingValue / 100.0f;
    case LEVELINGTYPE::Flat: return Value + lvl * LevelingValue;
    case LEVELINGTYPE::Exponential: {
        // the power is taken in double and rounded to float, as the float power function does
        const float factor = float(std::pow(double(1.0f + LevelingValue / 100.0f), double(level)));
        return Value + Value * factor;
    }
    }
    return Value;
}
