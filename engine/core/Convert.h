#pragma once
// Checked float-to-integer conversions. A plain cast of a NaN or of a value outside the target range is
// undefined behaviour in C++; these never are. They truncate toward zero like a cast, saturate at the
// ends of the target range and turn NaN into 0.

#include <cstdint>
#include <limits>

namespace engine {

constexpr int toInt(double value) {
    if (!(value == value)) return 0;  // NaN
    if (value >= 2147483648.0) return std::numeric_limits<int>::max();
    if (value <= -2147483649.0) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

constexpr int toInt(float value) { return toInt(static_cast<double>(value)); }

constexpr std::int64_t toInt64(double value) {
    if (!(value == value)) return 0;
    // 2^63 is exact in double; anything at or above it (or at or below -2^63 - 1, which rounds to -2^63)
    // saturates.
    if (value >= 9223372036854775808.0) return std::numeric_limits<std::int64_t>::max();
    if (value < -9223372036854775808.0) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(value);
}

}  // namespace engine
