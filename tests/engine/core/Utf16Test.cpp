/*
 * Checks conversion between UTF-8 strings and UTF-16, where lengths and substring positions are
 * counted in 16-bit code units. Most cases go through toUtf16 and back through fromUtf16, so valid
 * text must return unchanged and malformed text must return with U+FFFD in place of the bad parts.
 * utf16Length is held to the same count as the actual conversion.
 */
#include "engine/core/Utf16.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// Three bytes in UTF-8 but a single UTF-16 unit.
const std::string replacement = "\xEF\xBF\xBD";  // U+FFFD

std::string times(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

TEST(Utf16, LengthsCountCodeUnits) {
    struct Case {
        std::string text;
        std::size_t units;
    };
    const Case cases[] = {
        {"", 0},
        {"abc", 3},
        {"caf\xC3\xA9", 4},                      // é is one unit (two bytes)
        {"e\xCC\x81", 2},                        // e + combining acute: two units
        {"\xE2\x82\xAC", 1},                     // €
        {"\xF0\x9F\x98\x80", 2},                 // 😀 needs a surrogate pair
        {"\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD", 4}, // 👍🏽: two emoji code points
        {"\xE4\xBD\xA0\xE5\xA5\xBD", 2},         // 你好
    };
    for (const Case& c : cases) {
        EXPECT_EQ(utf16Length(c.text), c.units) << c.text;
        EXPECT_EQ(toUtf16(c.text).size(), c.units) << c.text;
        EXPECT_EQ(fromUtf16(toUtf16(c.text)), c.text) << c.text;
    }
    EXPECT_EQ(toUtf16("\xF0\x9F\x98\x80"), std::u16string(u"\xD83D\xDE00"));
}

// A sequence that starts well and is cut short gives one replacement: E2 82 at the end becomes
// one. A sequence whose second byte is already impossible gives one per byte: E0 80 AF becomes
// three.
TEST(Utf16, InvalidUtf8BecomesReplacementCharacters) {
    struct Case {
        const char* name;
        std::string input;
        std::string expected;
    };
    // Some literals are split after a hex escape because the next letter is itself a hex digit:
    // "\x80b" would be read as one escape.
    const Case cases[] = {
        {"stray continuation", "a\x80" "b", "a" + replacement + "b"},
        {"two stray continuations", "\x80\xBF", times(replacement, 2)},
        {"truncated at the end", "a\xE2\x82", "a" + replacement},
        {"truncated before ASCII", "\xF0\x9F\x98" "b", replacement + "b"},
        {"overlong two bytes", "\xC0\xAF", times(replacement, 2)},
        {"overlong three bytes", "\xE0\x80\xAF", times(replacement, 3)},
        {"encoded surrogate", "\xED\xA0\x80", times(replacement, 3)},
        {"above U+10FFFF", "\xF4\x90\x80\x80", times(replacement, 4)},
        {"invalid lead", "\xFF" "a", replacement + "a"},
        {"lead then lead", "\xC3\xC3\xA9", replacement + "\xC3\xA9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string decoded = fromUtf16(toUtf16(c.input));
        EXPECT_EQ(decoded, c.expected);
        // The length function must count bad bytes by the same rule as the conversion.
        EXPECT_EQ(utf16Length(c.input), utf16Length(c.expected));
    }
}

TEST(Utf16, UnpairedSurrogatesBecomeReplacementCharacters) {
    EXPECT_EQ(fromUtf16(u"a\xD83D" u"b"), "a" + replacement + "b");
    // Both halves are present but in the wrong order, so they do not form a pair.
    EXPECT_EQ(fromUtf16(u"\xDE00\xD83D"), times(replacement, 2));
    EXPECT_EQ(fromUtf16(std::u16string(1, char16_t(0xD83D))), replacement);
}

TEST(Utf16, LittleEndianBytes) {
    const std::vector<std::uint8_t> bytes = toUtf16LE("A\xC3\xA9\xF0\x9F\x98\x80");
    // The low byte comes first: the pair D83D DE00 is stored as 3D D8 00 DE.
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{0x41, 0x00, 0xE9, 0x00, 0x3D, 0xD8, 0x00, 0xDE}));
    EXPECT_EQ(fromUtf16LE(bytes), "A\xC3\xA9\xF0\x9F\x98\x80");
    // The last byte has no partner; it turns into a replacement instead of being dropped or read
    // past the end.
    const std::vector<std::uint8_t> odd = {0x41, 0x00, 0x42};
    EXPECT_EQ(fromUtf16LE(odd), "A" + replacement);
    EXPECT_TRUE(toUtf16LE("").empty());
}

TEST(Utf16, SubstringCountsCodeUnits) {
    const std::string text = "a\xF0\x9F\x98\x80" "b\xC3\xA9";  // a 😀 b é: units a, hi, lo, b, é
    EXPECT_EQ(utf16Substring(text, 0, 3), "a\xF0\x9F\x98\x80");
    EXPECT_EQ(utf16Substring(text, 3), "b\xC3\xA9");
    EXPECT_EQ(utf16Substring(text, 4, 1), "\xC3\xA9");
    EXPECT_EQ(utf16Substring(text, 0, 2), "a" + replacement);  // cuts the pair
    // Units 2 and 3 are the low half of the pair and b, so the orphaned half is replaced.
    EXPECT_EQ(utf16Substring(text, 2, 2), replacement + "b");
    EXPECT_EQ(utf16Substring(text, 3, 100), "b\xC3\xA9");       // clamped
    // The text has five units, so a start of 5 is just at the end; this and any later start give
    // an empty string.
    EXPECT_EQ(utf16Substring(text, 5), "");
    EXPECT_EQ(utf16Substring(text, 99, 2), "");
}

}  // namespace
}  // namespace engine
