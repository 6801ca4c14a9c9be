/*
 * Exercises the text helpers: searching and clipping at a separator, splitting, comparing a
 * StringRef and emptying a string builder. Texts are UTF-8 while separators are UTF-16 units, so
 * some inputs hold a two-byte character to show that matching goes by character. Each test builds
 * its own input.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Vector3.h"
#include "game/base/StringBuilderExtensions.h"
#include "game/base/StringRef.h"
#include "game/base/Vector3Extensions.h"
#include "game/base/stringExtensions.h"

TEST(StringExtensionsTest, CountAndContain) {
    EXPECT_EQ(stringExtensions::CountMatch("a@b@c", u'@'), 2);
    EXPECT_EQ(stringExtensions::CountMatch("", u'@'), 0);
    EXPECT_EQ(stringExtensions::CountMatch("\xC3\xBC-\xC3\xBC", u'\u00FC'), 2);
    EXPECT_TRUE(stringExtensions::ContainsChar("x.y", u'.'));
    EXPECT_FALSE(stringExtensions::ContainsChar("xy", u'.'));
}

TEST(StringExtensionsTest, ClipsCountOnlySeparatorsPastTheFirstTwoPlaces) {
    struct Case {
        const char* me;
        const char* fromEnd;
        const char* fromStart;
        const char* untilEnd;
    };
    // In "abc_def_g" the last "_" is at 7 and the first at 3, so the four columns cut there. In
    // "a_bcd" a search from the end stops before position 1, so ClipFromEnd gives "" and
    // ReadFromEndUntil the whole text.
    const Case cases[] = {
        {"abc_def_g", "abc_def", "def_g", "g"},
        {"a_bcd", "", "bcd", "a_bcd"},  // the only "_" stands at position 1
        {"abcd_", "abcd", "", ""},      // the last place is not searched from the start
        {"abcd", "", "", "abcd"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(stringExtensions::ClipFromEnd(c.me, u'_'), c.fromEnd) << c.me;
        EXPECT_EQ(stringExtensions::ClipFromStart(c.me, u'_'), c.fromStart) << c.me;
        EXPECT_EQ(stringExtensions::ReadFromEndUntil(c.me, u'_'), c.untilEnd) << c.me;
    }
}

TEST(StringExtensionsTest, RemovePrefix) {
    // A prefix equal to the whole text is not removed, so the result is not emptied.
    EXPECT_EQ(stringExtensions::RemovePrefix("abc", "abc"), "abc");
    EXPECT_EQ(stringExtensions::RemovePrefix("abc", "ab"), "c");
    EXPECT_EQ(stringExtensions::RemovePrefix("abc", "b"), "abc");
    EXPECT_EQ(stringExtensions::RemovePrefix("abc", "ABc"), "abc");
}

TEST(StringExtensionsTest, ForEachSplitReportsEmptyStretchesButNoneAfterATrailingSeparator) {
    const auto split = [](const char* me) {
        std::vector<std::string> parts;
        // The callback copies each stretch out with GetString, since r is handed over for the
        // length of the call.
        EXPECT_EQ(stringExtensions::ForEachSplit(me, u',', [&](StringRef r) { parts.push_back(r.GetString()); }), 0);
        return parts;
    };
    EXPECT_EQ(split("a,,b,"), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(split(",x"), (std::vector<std::string>{"", "x"}));
    EXPECT_EQ(split(""), std::vector<std::string>{});
    EXPECT_EQ(split("\xC3\xBC,b"), (std::vector<std::string>{"\xC3\xBC", "b"}));
}

TEST(StringExtensionsTest, StringRefComparesItsStretch) {
    const std::u16string text = u"hello world";
    const StringRef r(text, 6, 5);
    EXPECT_EQ(r[0], u'w');
    EXPECT_EQ(r.Length(), 5);
    EXPECT_EQ(r.StartIndex(), 6);
    EXPECT_EQ(r.ToString(), "world");
    EXPECT_TRUE(r == std::string_view("world"));
    EXPECT_FALSE(r == std::string_view("worl"));
    EXPECT_FALSE(r == std::string_view("worlds"));
    EXPECT_TRUE(r != std::string_view("World"));
    const std::string same = "world";
    EXPECT_TRUE(r.Equals(&same));
    EXPECT_FALSE(r.Equals(nullptr));
    // The hash depends on the characters of the stretch, not on its offset: "world" at 6 and at 0
    // agree.
    EXPECT_EQ(r.GetHashCode(), StringRef(u"world", 0, 5).GetHashCode());
}

TEST(StringExtensionsTest, BuilderHelpersEmptyTheBuilder) {
    std::string sb = "abc";
    EXPECT_EQ(StringBuilderExtensions::ToStringAndClear(sb), "abc");
    EXPECT_TRUE(sb.empty());
    // The builder serves as scratch space and comes back empty, ready for reuse.
    EXPECT_EQ(Vector3Extensions::ToStringFull(engine::Vector3(1.0f, -0.1f, 1e10f), sb), "(1, -0.1, 1E+10)");
    EXPECT_TRUE(sb.empty());
}
