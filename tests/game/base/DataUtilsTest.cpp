/*
 * Checks the text, random and array helpers of DataUtils. Conversions are compared with exact
 * strings, since they cut digits off instead of rounding. Random strings have no fixed expected
 * text, so their length, alphabet and variety are checked instead.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <set>
#include <string>
#include <vector>

#include "game/base/DataUtils.h"

// INT_MIN is the hard case: its positive counterpart does not fit in an int, so simply negating it
// would overflow.
TEST(DataUtilsTest, IntToStringWritesSignAndDigits) {
    const std::pair<int, const char*> cases[] = {
        {0, "0"}, {7, "7"}, {-7, "-7"}, {1234567, "1234567"}, {INT_MAX, "2147483647"}, {INT_MIN, "-2147483648"},
    };
    for (const auto& [num, text] : cases) EXPECT_EQ(DataUtils::intToString(num), text) << num;
}

// The return value is the number of characters written, sign included. INT_MIN needs 11 places,
// but only 10 remain after offset 2, so the call returns 0 and the old text stays.
TEST(DataUtilsTest, IntToStringCharArrWritesAtOffsetAndCounts) {
    std::array<char, 12> arr;
    arr.fill('.');
    EXPECT_EQ(DataUtils::intToStringCharArr(-305, arr, 2), 4);
    EXPECT_EQ(std::string(arr.data(), arr.size()), "..-305......");
    // A text that does not fit writes nothing.
    EXPECT_EQ(DataUtils::intToStringCharArr(INT_MIN, arr, 2), 0);
    EXPECT_EQ(std::string(arr.data(), arr.size()), "..-305......");
}

// Digits past the wanted count are cut: -3.75 with one decimal gives -3.7, where rounding could
// give -3.8. The sign is kept even if only zero remains, as in "-0".
TEST(DataUtilsTest, FixedPointTextDropsDigitsInsteadOfRounding) {
    struct Case {
        float num;
        int decimals;
        const char* text;
    };
    const Case cases[] = {
        {1.5f, 1, "1.5"},    {-3.75f, 1, "-3.7"}, {2.9f, 0, "2"},      {-0.5f, 0, "-0"},
        {0.0f, 2, "0.00"},   {0.05f, 3, "0.050"}, {123.0f, 0, "123"},  {0.1f, 1, "0.1"},
        {-12.25f, 2, "-12.25"}, {99.999f, 2, "99.99"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DataUtils::floatToString(c.num, static_cast<std::uint8_t>(c.decimals)), c.text)
            << c.num << " with " << c.decimals;
    EXPECT_EQ(DataUtils::doubleToString(-3.75, 1), "-3.7");
    EXPECT_EQ(DataUtils::doubleToString(12345678901.5, 1), "12345678901.5");
    // A value this large switches to exponent form, and the decimals are not applied.
    EXPECT_EQ(DataUtils::doubleToString(2e16, 2), "2E+16");
}

// The second argument is not a usual exponent: the number is squared one time fewer than it says.
// For (10, 3) that is 10, 100, 10000. With 1 or 0 nothing is squared and the number comes back as
// it is.
TEST(DataUtilsTest, IntPowSquaresRepeatedly) {
    EXPECT_EQ(DataUtils::IntPow(10, 3), 10000);
    EXPECT_EQ(DataUtils::IntPow(2, 4), 256);
    EXPECT_EQ(DataUtils::IntPow(3, 1), 3);
    EXPECT_EQ(DataUtils::IntPow(3, 0), 3);
    EXPECT_EQ(DataUtils::IntPow(-2, 2), 4);
}

TEST(DataUtilsTest, RandomStringDrawsFromTheAlphabet) {
    std::set<std::string> seen;
    for (int i = 0; i < 8; ++i) {
        const std::string s = DataUtils::randomString(20);
        ASSERT_EQ(s.size(), 20u);
        for (char c : s) EXPECT_NE(DataUtils::chars.find(c), std::string_view::npos) << c;
        seen.insert(s);
    }
    EXPECT_EQ(seen.size(), 8u);
    // Every character of the alphabet turns up over enough draws.
    const std::string many = DataUtils::randomString(4000);
    // With 62 characters and 4000 even draws each one is expected about 64 times, so a missing one
    // points to a range that is too short.
    EXPECT_EQ(std::set<char>(many.begin(), many.end()).size(), 62u);
    EXPECT_EQ(DataUtils::randomString(0), "");
}

TEST(DataUtilsTest, RandomStringIntoArrayFillsTheFirstPlacesAndGrows) {
    std::vector<char> arr(10, '#');
    DataUtils::randomString(arr, 4);
    EXPECT_EQ(std::string(arr.begin() + 4, arr.end()), "######");
    for (int i = 0; i < 4; ++i) EXPECT_NE(DataUtils::chars.find(arr[i]), std::string_view::npos);
    std::vector<char> small(2, '#');
    DataUtils::randomString(small, 30);
    EXPECT_EQ(small.size(), 30u);
}

// The arguments are a start and a length: (1, 4) turns 2, 3, 4, 5 around and leaves both ends.
// Start 4 with length 3 would end at 7 of 6, so nothing is changed.
TEST(DataUtilsTest, ReverseWorksOnAStretchOfAnyArray) {
    std::vector<std::uint8_t> bytes = {1, 2, 3, 4, 5, 6};
    DataUtils::reverse(bytes, 1, 4);
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{1, 5, 4, 3, 2, 6}));
    DataUtils::reverse(bytes, 0, 1);  // below 2: nothing
    DataUtils::reverse(bytes, 4, 3);  // past the end: nothing
    DataUtils::reverse(bytes, -1, 3);
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{1, 5, 4, 3, 2, 6}));
    char text[] = {'a', 'b', 'c'};
    DataUtils::reverse(text, 0, 3);
    EXPECT_EQ(std::string(text, 3), "cba");
}
