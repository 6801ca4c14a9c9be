/*
 * Pins the exact text the formatting functions write for numbers and the exact input the parsers
 * accept. Most tests are tables of value and text, run through one function each. One test joins
 * the two directions by sending pseudo-random float bit patterns through formatFloat and
 * parseFloat and comparing bits. The last test covers the small string helpers, above all their
 * behaviour on empty text and empty separators.
 */
#include "engine/core/Format.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {
namespace {

constexpr float floatInf = std::numeric_limits<float>::infinity();

TEST(Format, FloatTextIsShortestRoundTrip) {
    struct Case {
        float value;
        const char* text;
    };
    // The text has the fewest digits that still read back as the same float: 123456789 is stored
    // as 123456792, and 123456790 is enough to find it again. Plain notation holds from 0.0001 up
    // to 100000000; 1e-5 and 1e9 already take an exponent, written with its sign and at least two
    // digits.
    const Case cases[] = {
        {0.0f, "0"},
        {-0.0f, "-0"},
        {1.0f, "1"},
        {-1.5f, "-1.5"},
        {0.5f, "0.5"},
        {0.1f, "0.1"},
        {1.0f / 3.0f, "0.33333334"},
        {0.0001f, "0.0001"},
        {0.00012345f, "0.00012345"},
        {1e-5f, "1E-05"},
        {1.5e-7f, "1.5E-07"},
        {123456.7f, "123456.7"},
        {16777216.0f, "16777216"},
        {1e8f, "100000000"},
        {123456789.0f, "123456790"},
        {1e9f, "1E+09"},
        {1e10f, "1E+10"},
        {1.5e10f, "1.5E+10"},
        {std::numeric_limits<float>::max(), "3.4028235E+38"},
        {std::numeric_limits<float>::denorm_min(), "1E-45"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
        {floatInf, "Infinity"},
        {-floatInf, "-Infinity"},
    };
    for (const Case& c : cases) EXPECT_EQ(formatFloat(c.value), c.text) << c.text;
}

TEST(Format, DoubleTextIsShortestRoundTrip) {
    struct Case {
        double value;
        const char* text;
    };
    // Widening a float first changes the text: double(0.1f) is not the double nearest to 0.1, so
    // its extra digits appear. The switch to an exponent comes later than for floats, between 1e14
    // and 1e15.
    const Case cases[] = {
        {0.1, "0.1"},
        {0.1 + 0.2, "0.30000000000000004"},
        {double(0.1f), "0.10000000149011612"},
        {1e14, "100000000000000"},
        {1e15, "1E+15"},
        {123456789012345680.0, "1.2345678901234568E+17"},
        {1e-5, "1E-05"},
        {std::numeric_limits<double>::max(), "1.7976931348623157E+308"},
        {std::numeric_limits<double>::denorm_min(), "5E-324"},
        {-0.0, "-0"},
    };
    for (const Case& c : cases) EXPECT_EQ(formatDouble(c.value), c.text) << c.text;
}

TEST(Format, EveryFloatReadsBackFromItsText) {
    // Start value of a xorshift generator. It must not be zero, because zero would stay zero for
    // ever; being fixed, it gives the same floats on each run.
    std::uint32_t state = 2463534242u;
    for (int i = 0; i < 200000; ++i) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // Using the state as raw bits reaches denormals, infinities and every size of exponent,
        // which a random number from a range would hardly do.
        const float value = std::bit_cast<float>(state);
        // Many bit patterns are NaN but share one text, so their bits cannot come back.
        if (std::isnan(value)) continue;
        const std::string text = formatFloat(value);
        const std::optional<float> back = parseFloat(text);
        ASSERT_TRUE(back.has_value()) << text;
        // Compares bits, since == would let -0 come back as 0.
        ASSERT_EQ(std::bit_cast<std::uint32_t>(*back), state) << text;
    }
}

TEST(Format, FixedRoundsTheExactValueWithTiesAwayFromZero) {
    struct Case {
        double value;
        int decimals;
        const char* text;
    };
    // Rounding looks at the value as stored, not as typed. 0.125, 0.375 and 2.5 are exact in
    // binary, so they are real ties and go away from zero. 9.995 and 2.675f are stored slightly
    // low, so they go down to 9.99 and 2.67. A negative value keeps its minus sign even when all
    // digits shown are zero, and -1 decimals gives the same form as 0.
    const Case cases[] = {
        {1.0, 2, "1.00"},
        {1.5, 3, "1.500"},
        {123.456, 0, "123"},
        {123.456, 2, "123.46"},
        {0.125, 2, "0.13"},   // an exact tie
        {0.375, 2, "0.38"},
        {2.5, 0, "3"},
        {3.5, 0, "4"},
        {-2.5, 0, "-3"},
        {0.9375, 3, "0.938"},
        {1.96875, 4, "1.9688"},
        {99.5, 0, "100"},     // the carry adds a digit
        {1.005, 2, "1.00"},   // 1.005 is a little below 1.005 in binary
        {9.995, 2, "9.99"},
        {9.9951, 2, "10.00"},
        {double(0.1f), 2, "0.10"},
        {double(2.675f), 2, "2.67"},
        {-0.001, 2, "-0.00"},
        {0.0, 1, "0.0"},
        {1e21, 2, "1000000000000000000000.00"},
        {5e-324, 3, "0.000"},
        {7.0, -1, "7"},
        {std::numeric_limits<double>::quiet_NaN(), 2, "NaN"},
        {-std::numeric_limits<double>::infinity(), 2, "-Infinity"},
    };
    for (const Case& c : cases) EXPECT_EQ(formatFixed(c.value, c.decimals), c.text) << c.value << " F" << c.decimals;
}

TEST(Format, ParseInt) {
    struct Case {
        const char* text;
        std::optional<int> value;
    };
    // White space around the number is skipped, but a single sign must stand directly before the
    // digits. Leading zeros do not mean octal. One past the largest int gives no value instead of
    // being clamped, and so does any text left after the digits.
    const Case cases[] = {
        {"42", 42},
        {" -17 ", -17},
        {"\t7\n", 7},
        {"+5", 5},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<int>::min()},
        {"2147483648", std::nullopt},
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"1.0", std::nullopt},
        {"0x10", std::nullopt},
        {"12a", std::nullopt},
        {"- 5", std::nullopt},
        {"+-5", std::nullopt},
        {"--5", std::nullopt},
        {"+", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(parseInt(c.text), c.value) << '"' << c.text << '"';
}

TEST(Format, ParseFloat) {
    struct Case {
        const char* text;
        std::optional<float> value;
    };
    // Unlike parseInt, a number out of range is no failure: 1e39 becomes infinity and 1e-50
    // becomes zero. The digits and the exponent have to be judged together, as 123456789e300 and
    // 0.000001e-40 show. The word Infinity is accepted in lower case too, but the short form inf
    // is not, and neither are hexadecimal floats or a decimal comma.
    const Case cases[] = {
        {"1.5", 1.5f},
        {" -0.25 ", -0.25f},
        {".5", 0.5f},
        {"5.", 5.0f},
        {"1e3", 1000.0f},
        {"1E-3", 0.001f},
        {"+2", 2.0f},
        {"0.1", 0.1f},
        {"3.4028235E+38", std::numeric_limits<float>::max()},
        {"Infinity", floatInf},
        {"-infinity", -floatInf},
        {"1e39", floatInf},
        {"-1e39", -floatInf},
        {"123456789e300", floatInf},
        {"1e-50", 0.0f},
        {"0.000001e-40", 0.0f},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"1,5", std::nullopt},
        {"0x1p3", std::nullopt},
        {"inf", std::nullopt},
        {"1e", std::nullopt},
        {".", std::nullopt},
        {"-", std::nullopt},
        {"1.2.3", std::nullopt},
        {"1 2", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(parseFloat(c.text), c.value) << '"' << c.text << '"';
    // NaN is unequal to itself, so it cannot be a row of the table.
    EXPECT_TRUE(std::isnan(*parseFloat("NaN")));
    // The table would accept 0 for -0, as they compare equal, so the sign is checked here. It has
    // to survive underflow as well.
    EXPECT_TRUE(std::signbit(*parseFloat("-0")));
    EXPECT_TRUE(std::signbit(*parseFloat("-1e-50")));
}

TEST(Format, TextHelpers) {
    // Only ASCII letters change case; the bytes above 0x7F pass through, so a multi-byte character
    // is not broken.
    EXPECT_EQ(toLower("MiXeD \xC3\x80"), "mixed \xC3\x80");
    EXPECT_EQ(toUpper("mixed \xC3\xA0"), "MIXED \xC3\xA0");
    EXPECT_EQ(trim(" \t a b \r\n"), "a b");
    EXPECT_EQ(trim("   "), "");
    using Parts = std::vector<std::string>;
    // A text with n separators gives n + 1 parts. Empty parts are kept, so an empty text gives one
    // empty part and not an empty list.
    EXPECT_EQ(split("a,,b", ','), (Parts{"a", "", "b"}));
    EXPECT_EQ(split("", ','), (Parts{""}));
    EXPECT_EQ(split(",", ','), (Parts{"", ""}));
    EXPECT_EQ(split("a||b||", "||"), (Parts{"a", "b", ""}));
    // An empty separator splits nothing.
    EXPECT_EQ(split("abc", ""), (Parts{"abc"}));
    EXPECT_TRUE(startsWith("Prefab/Coin", "Prefab/"));
    EXPECT_FALSE(startsWith("Pre", "Prefab"));
    EXPECT_TRUE(endsWith("icon.png", ".png"));
    EXPECT_FALSE(endsWith("png", ".png"));
    EXPECT_EQ(replaceAll("a.b.c", ".", "::"), "a::b::c");
    // Matches are taken from the left and do not overlap: the first two letters become b and the
    // third is left over.
    EXPECT_EQ(replaceAll("aaa", "aa", "b"), "ba");
    // Inserted text is not searched again; otherwise a replacement that contains the pattern would
    // never end.
    EXPECT_EQ(replaceAll("xax", "a", "aa"), "xaax");
    EXPECT_EQ(replaceAll("abc", "", "x"), "abc");
}

}  // namespace
}  // namespace engine
