/*
 * Scalar helpers for games: smallest and largest of a list, angles in degrees, stepping and easing
 * towards a target, rounding, and conversion between gamma and linear color values. The functions
 * keep no state; SmoothDamp leaves its velocity with the caller, who passes the same variable on
 * every step.
 */
#include "engine/core/Mathf.h"

namespace engine {

float Mathf::Min(std::initializer_list<float> values) {
    // An empty list gives 0 here and in the three functions below.
    if (values.size() == 0) return 0.0f;
    float m = *values.begin();
    for (float v : values) {
        if (v < m) m = v;
    }
    return m;
}

int Mathf::Min(std::initializer_list<int> values) {
    if (values.size() == 0) return 0;
    int m = *values.begin();
    for (int v : values) {
        if (v < m) m = v;
    }
    return m;
}

float Mathf::Max(std::initializer_list<float> values) {
    if (values.size() == 0) return 0.0f;
    float m = *values.begin();
    for (float v : values) {
        if (v > m) m = v;
    }
    return m;
}

int Mathf::Max(std::initializer_list<int> values) {
    if (values.size() == 0) return 0;
    int m = *values.begin();
    for (int v : values) {
        if (v > m) m = v;
    }
    return m;
}

float Mathf::LerpAngle(float a, float b, float t) {
    float delta = Repeat(b - a, 360.0f);
    // Above half a turn the other way round is shorter. From 350 to 10, a wrapped difference of 20
    // is kept; from 10 to 350, 340 becomes -20. The result itself is not wrapped, so it can pass
    // 360.
    if (delta > 180.0f) delta -= 360.0f;
    return a + delta * Clamp01(t);
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    // Landing on the target once it is within reach prevents overshooting and swinging around it.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    // The goal is restated as current plus the shorter turn, so from 350 towards 10 a step of 5
    // goes up to 355, not down.
    return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float Mathf::SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    // 3t^2 - 2t^3 has zero slope at both ends; t = 0.25 gives 0.1875 - 0.03125 = 0.15625.
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    // A critically damped spring (Game Programming Gems 4, 1.10) with a cubic approximation of exp.
    smoothTime = Max(0.0001f, smoothTime);
    // The floor on smoothTime keeps omega at 20000 or less.
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    // Kept because target is moved below when the speed limit applies, while the overshoot test
    // needs the real one.
    const float originalTo = target;

    // Limit the speed.
    const float maxChange = maxSpeed * smoothTime;
    change = Clamp(change, -maxChange, maxChange);
    // With current 0, target 100, smoothTime 0.5 and maxSpeed 10, change is cut from -100 to -5
    // and the spring aims at 5 for this step.
    target = current - change;

    const float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;

    // Do not overshoot.
    if ((originalTo - current > 0.0f) == (output > originalTo)) {
        output = originalTo;
        currentVelocity = (output - originalTo) / deltaTime;
    }
    return output;
}

float Mathf::Round(float f) {
    if (!std::isfinite(f)) return f;
    const float lower = std::floor(f);
    const float diff = f - lower;  // exact for every float
    float r;
    if (diff > 0.5f) {
        r = lower + 1.0f;
    } else if (diff < 0.5f) {
        r = lower;
    } else {
        // An exact half goes to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2.
        r = std::fmod(lower, 2.0f) == 0.0f ? lower : lower + 1.0f;
    }
    // A zero result takes the sign of the input, so -0.3 gives -0.
    return r == 0.0f ? std::copysign(0.0f, f) : r;
}

float Mathf::GammaToLinearSpace(float value) {
    // The sRGB curve: a straight piece near black, then a power curve up to 1, and a plain 2.2
    // power from there on. Negative input stays on the straight piece and remains negative.
    if (value <= 0.04045f) return value / 12.92f;
    if (value < 1.0f) return Pow((value + 0.055f) / 1.055f, 2.4f);
    return Pow(value, 2.2f);
}

float Mathf::LinearToGammaSpace(float value) {
    // Unlike the opposite conversion, negative input becomes 0, so negative values do not survive
    // a round trip.
    if (value <= 0.0f) return 0.0f;
    if (value <= 0.0031308f) return 12.92f * value;
    if (value < 1.0f) return 1.055f * Pow(value, 0.4166667f) - 0.055f;
    return Pow(value, 0.45454545f);
}

}  // namespace engine
