/*
 * Checks colour arithmetic and the conversions between float colours, 8-bit colours, HSV and HTML
 * text. Expected values sit on rounding ties, range limits and hue borders, where a small change
 * in the formulas would show first. Most conversions are also run backwards, or compared in 8
 * bits, to show what survives.
 */
#include <gtest/gtest.h>

#include "engine/core/Color.h"
#include "engine/core/Color32.h"
#include "engine/core/ColorUtility.h"

namespace engine {
namespace {

TEST(Color, ConvertsToAndFromEightBits) {
    // Out-of-range channels are clamped before scaling: 2 gives 255 and -1 gives 0.
    const Color32 c = Color(1.0f, 0.5f, 2.0f, -1.0f);
    EXPECT_EQ(c, Color32(255, 128, 255, 0));  // 127.5 rounds to even
    // 76.5 and 178.5 are ties that go down to the even number; rounding halves up would give 77
    // and 179.
    EXPECT_EQ(Color32(Color(0.0f, 0.3f, 0.7f, 1.0f)), Color32(0, 76, 178, 255));
    const Color back = Color32(51, 0, 255, 102);
    EXPECT_FLOAT_EQ(back.r, 0.2f);
    EXPECT_FLOAT_EQ(back.a, 0.4f);
    // Every 8-bit value must survive the trip through float unchanged.
    for (int v = 0; v < 256; ++v) {
        const auto b = std::uint8_t(v);
        EXPECT_EQ(Color32(Color(Color32(b, b, b, b))), Color32(b, b, b, b));
    }
}

TEST(Color, ArithmeticAndLerp) {
    EXPECT_EQ(Color(0.5f, 0.5f, 1.0f, 1.0f) * Color(0.5f, 1.0f, 0.0f, 0.5f), Color(0.25f, 0.5f, 0.0f, 0.5f));
    // Scaling by a number includes alpha.
    EXPECT_EQ(Color::white() * 0.5f, Color(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 0.5f), Color(0.5f, 0.5f, 0.5f, 1.0f));
    // The blend factor is clamped to 1, so it does not run past the end colour.
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 3.0f), Color::white());
    EXPECT_EQ(Color::grey(), Color::gray());
    EXPECT_EQ(Color::clear().a, 0.0f);
    // This yellow is not the pure one: the HTML name yellow below stands for 255, 255, 0.
    EXPECT_EQ(Color32(Color::yellow()), Color32(255, 235, 4, 255));
}

TEST(Color, HsvRoundTrips) {
    struct Case {
        Color rgb;
        float h, s, v;
    };
    // Hue is a fraction of a full turn. For (0.2, 0.6, 0.4) the spread is 0.4, so saturation is
    // 0.4 / 0.6 and hue is (2 + 0.2 / 0.4) / 6 = 5/12. For (1, 0, 0.5) the hue comes out at -1/12
    // and wraps to 11/12.
    const Case cases[] = {
        {Color::red(), 0.0f, 1.0f, 1.0f},
        {Color(0.0f, 1.0f, 0.0f), 1.0f / 3.0f, 1.0f, 1.0f},
        {Color(0.0f, 0.0f, 0.5f), 2.0f / 3.0f, 1.0f, 0.5f},
        {Color(1.0f, 0.0f, 0.5f), 11.0f / 12.0f, 1.0f, 1.0f},
        {Color(0.25f, 0.25f, 0.25f), 0.0f, 0.0f, 0.25f},
        {Color(0.2f, 0.6f, 0.4f), 5.0f / 12.0f, 2.0f / 3.0f, 0.6f},
    };
    for (const Case& c : cases) {
        float h, s, v;
        Color::RGBToHSV(c.rgb, h, s, v);
        EXPECT_NEAR(h, c.h, 1e-6f);
        EXPECT_NEAR(s, c.s, 1e-6f);
        EXPECT_NEAR(v, c.v, 1e-6f);
        const Color back = Color::HSVToRGB(h, s, v);
        EXPECT_NEAR(back.r, c.rgb.r, 1e-6f);
        EXPECT_NEAR(back.g, c.rgb.g, 1e-6f);
        EXPECT_NEAR(back.b, c.rgb.b, 1e-6f);
        // HSV carries no alpha, so the way back sets it to 1.
        EXPECT_EQ(back.a, 1.0f);
    }
    EXPECT_EQ(Color::HSVToRGB(1.0f, 1.0f, 1.0f), Color::red());  // a hue of 1 is red again
    EXPECT_EQ(Color::HSVToRGB(0.0f, 0.0f, 2.0f, false), Color(2.0f, 2.0f, 2.0f));  // grey is not clamped
    // Unclamped this would be (1, 2, 2); with the last argument false it is cut to 1, unlike the
    // grey above.
    EXPECT_EQ(Color::HSVToRGB(0.5f, 0.5f, 2.0f, false), Color(1.0f, 1.0f, 1.0f));
}

TEST(ColorUtility, ParsesHtmlColours) {
    struct Case {
        const char* text;
        Color32 expected;
    };
    // Short forms double each digit, so #F80 is FF 88 00 and 8 becomes 136. Names ignore case.
    const Case cases[] = {
        {"#FF8000", {255, 128, 0, 255}}, {"#ff800080", {255, 128, 0, 128}}, {"#F80", {255, 136, 0, 255}},
        {"#F808", {255, 136, 0, 136}},   {"red", {255, 0, 0, 255}},          {"LightBlue", {173, 216, 230, 255}},
        {"grey", {128, 128, 128, 255}},  {"yellow", {255, 255, 0, 255}},
    };
    for (const Case& c : cases) {
        Color color;
        ASSERT_TRUE(ColorUtility::tryParseHtmlString(c.text, color)) << c.text;
        EXPECT_EQ(Color32(color), c.expected) << c.text;
    }
    for (const char* bad : {"", "#", "#12", "#12345", "#1234567", "#GG0000", "FF0000", "#FF0000FF00", "rouge"}) {
        // Starts as cyan to show that a failed parse leaves the caller's colour alone.
        Color color = Color::cyan();
        EXPECT_FALSE(ColorUtility::tryParseHtmlString(bad, color)) << bad;
        EXPECT_EQ(color, Color::cyan()) << bad;
    }
}

TEST(ColorUtility, WritesUpperCaseHex) {
    EXPECT_EQ(ColorUtility::toHtmlStringRGB(Color(1.0f, 0.5f, 0.0f, 0.25f)), "FF8000");
    // 0.25 * 255 is 63.75, which rounds to 64, or 40 in hex. No # is written, and the parser above
    // refuses text without one.
    EXPECT_EQ(ColorUtility::toHtmlStringRGBA(Color(1.0f, 0.5f, 0.0f, 0.25f)), "FF800040");
    EXPECT_EQ(ColorUtility::toHtmlStringRGBA(Color::clear()), "00000000");
}

}  // namespace
}  // namespace engine
