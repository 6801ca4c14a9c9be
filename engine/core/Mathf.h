#pragma once
// Scalar maths with the game's rules: angles in degrees where a name says Angle, Lerp clamps its
// factor, Round rounds half to even, and the ...ToInt functions never hit undefined behaviour (see Convert.h).
// Transcendental functions are evaluated in double and rounded to float, so results repeat exactly.

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>

#include "engine/core/Convert.h"

namespace engine {

class Mathf {
public:
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float Deg2Rad = PI * 2.0f / 360.0f;
    static constexpr float Rad2Deg = 1.0f / Deg2Rad;
    // The smallest normal float.
    static constexpr float Epsilon = 1.17549435E-38f;

    static float Sin(float f) { return float(std::sin(double(f))); }
    static float Cos(float f) { return float(std::cos(double(f))); }
    static float Tan(float f) { return float(std::tan(double(f))); }
    static float Asin(float f) { return float(std::asin(double(f))); }
    static float Acos(float f) { return float(std::acos(double(f))); }
    static float Atan(float f) { return float(std::atan(double(f))); }
    static float Atan2(float y, float x) { return float(std::atan2(double(y), double(x))); }
    static float Sqrt(float f) { return float(std::sqrt(double(f))); }
    static float Pow(float f, float p) { return float(std::pow(double(f), double(p))); }
    static float Exp(float power) { return float(std::exp(double(power))); }
    static float Log(float f) { return float(std::log(double(f))); }
    static float Log10(float f) { return float(std::log10(double(f))); }

    static float Abs(float f) { return std::fabs(f); }
    // Wraps for the smallest int (two's-complement arithmetic under -fwrapv): Abs of it is itself.
    static int Abs(int value) { return value < 0 ? int(0u - unsigned(value)) : value; }

    static constexpr float Min(float a, float b) { return a < b ? a : b; }
    static constexpr int Min(int a, int b) { return a < b ? a : b; }
    static constexpr float Max(float a, float b) { return a > b ? a : b; }
    static constexpr int Max(int a, int b) { return a > b ? a : b; }
    // An empty list gives 0.
    static float Min(std::initializer_list<float> values);
    static int Min(std::initializer_list<int> values);
    static float Max(std::initializer_list<float> values);
    static int Max(std::initializer_list<int> values);

    static constexpr float Clamp(float value, float min, float max) {
        if (value < min) return min;
        if (value > max) return max;
        return value;
    }
    static constexpr int Clamp(int value, int min, int max) {
        if (value < min) return min;
        if (value > max) return max;
        return value;
    }
    static constexpr float Clamp01(float value) {
        if (value < 0.0f) return 0.0f;
        if (value > 1.0f) return 1.0f;
        return value;
    }

    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // 0 when a == b.
    static constexpr float InverseLerp(float a, float b, float value) {
        return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
    }
    static float LerpAngle(float a, float b, float t);
    static float MoveTowards(float current, float target, float maxDelta);
    static float MoveTowardsAngle(float current, float target, float maxDelta);
    // The shortest signed difference from current to target, in (-180, 180].
    static float DeltaAngle(float current, float target);
    static float SmoothStep(float from, float to, float t);
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime);
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float deltaTime) {
        return SmoothDamp(current, target, currentVelocity, smoothTime, Infinity, deltaTime);
    }
    // t wrapped into [0, length].
    static float Repeat(float t, float length) {
        return Clamp(t - std::floor(t / length) * length, 0.0f, length);
    }
    static float PingPong(float t, float length) {
        t = Repeat(t, length * 2.0f);
        return length - std::fabs(t - length);
    }
    static bool Approximately(float a, float b) {
        return std::fabs(b - a) < Max(1e-6f * Max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
    }
    // 1 for zero and positive values, -1 for negative ones (and NaN).
    static constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

    static float Floor(float f) { return std::floor(f); }
    static float Ceil(float f) { return std::ceil(f); }
    // Half to even; keeps the sign of a zero result (Round(-0.5) is -0).
    static float Round(float f);
    static int FloorToInt(float f) { return toInt(std::floor(f)); }
    static int CeilToInt(float f) { return toInt(std::ceil(f)); }
    static int RoundToInt(float f) { return toInt(Round(f)); }

    // Tested on the 32-bit pattern, so 0 counts as a power of two.
    static constexpr bool IsPowerOfTwo(int value) {
        const auto v = std::uint32_t(value);
        return (v & (v - 1u)) == 0u;
    }
    // The smallest power of two >= value (0 for 0).
    static constexpr int NextPowerOfTwo(int value) {
        auto v = std::uint32_t(value) - 1u;
        v |= v >> 16;
        v |= v >> 8;
        v |= v >> 4;
        v |= v >> 2;
        v |= v >> 1;
        return int(v + 1u);
    }
    static constexpr int ClosestPowerOfTwo(int value) {
        const int next = NextPowerOfTwo(value);
        const int prev = next >> 1;
        return value - prev < next - value ? prev : next;
    }

    // sRGB transfer functions.
    static float GammaToLinearSpace(float value);
    static float LinearToGammaSpace(float value);
};

}  // namespace engine
