#pragma once
// A pair of authored float bounds; a random value may take either end.

struct RangedFloat {
    float MinValue = 0;
    float MaxValue = 0;

    float Range() const { return MaxValue - MinValue; }
    void setRange(float value) { MaxValue = MinValue + value; }
    // From MinValue to MaxValue, both included.
    float GetRandomValue() const;
};
