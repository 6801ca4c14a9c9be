#pragma once
// A colour with 8-bit channels. Converts to and from Color implicitly: to
// Color by dividing by 255, from Color by clamping to 0..1, scaling by 255 and rounding half to even.

#include <cstdint>

#include "engine/core/Color.h"
#include "engine/core/Mathf.h"

namespace engine {

struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_)
        : r(r_), g(g_), b(b_), a(a_) {}
    Color32(Color c) : r(channel(c.r)), g(channel(c.g)), b(channel(c.b)), a(channel(c.a)) {}
    constexpr operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

    friend constexpr bool operator==(Color32 x, Color32 y) {
        return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
    }
    friend constexpr bool operator!=(Color32 x, Color32 y) { return !(x == y); }

private:
    // NaN clamps to 0 here (Clamp01 passes it through, RoundToInt makes it 0).
    static std::uint8_t channel(float value) {
        return std::uint8_t(Mathf::RoundToInt(Mathf::Clamp01(value) * 255.0f));
    }
};

}  // namespace engine
