#pragma once
// A pair of authored int bounds; a random value is at least MinValue and below MaxValue.

struct RangedInt {
    int MinValue = 0;
    int MaxValue = 0;

    int Range() const { return MaxValue - MinValue; }
    void setRange(int value) { MaxValue = MinValue + value; }
    // From MinValue (included) to MaxValue (excluded).
    int GetRandomValue() const;
};
