/*
 * Checks the name, value and parse helpers that work on enums declared through the ENGINE_ENUM
 * macros, inside and outside a class. The sample enums come first, each with initializers chosen
 * for one kind of reading, and the tests compare what the helpers report with the values the
 * compiler itself gave the members. Static asserts cover which types count as such an enum. The
 * last tests cover the bit operators of flag enums and the abort on an initializer that cannot be
 * read.
 */
#include "engine/core/EnumNames.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace sample {

// The values are 0, 1, 10, 11, 16, 16, -3, -2, 31, 14, -2, 15 and 5. E and F share 16, and H and K
// share -2, so a lookup by value has to choose between names. The comma after M leaves an empty
// last argument, which must not count as a member.
ENGINE_ENUM(Mixed, int, A = 0, B, C = 10, D, E = 1 << 4, F = E | A, G = -3, H, I = 0x1F, J = (1 << 2) | C,
            K = - (2), L = 017, M = 5u, );

class Gval {
public:
    ENGINE_NESTED_ENUM(THEME, int, NONE = 0, WOODS = 1, CITY);
    // All is 1 | 2 | 4 = 7, and Top fills the whole byte, so a signed reading of the stored value
    // would show up as -1.
    ENGINE_NESTED_ENUM(Powers, std::uint8_t, None = 0, Magnet = 1 << 0, Shield = 1 << 1, Boost = 1 << 2,
                       All = Magnet | Shield | Boost, Top = 255);
    ENGINE_NESTED_ENUM_FLAGS(Powers)
};

ENGINE_ENUM(Layers, std::uint32_t, Nothing = 0, Ground = 1u << 0, Water = 1u << 1, High = 1u << 31);
ENGINE_ENUM_FLAGS(Layers)

constexpr int outsideConstant = 4;
// Both of these compile, but the helpers abort when they read the list: one uses a sum, the other
// a constant from outside the enum. The death test depends on them, so no other test may query
// them.
ENGINE_ENUM(BadSum, int, Fine = 1, Sum = 2 + 3);
ENGINE_ENUM(BadName, int, Fine = 1, Outside = outsideConstant);

enum class Plain { X };

// 560 generated members after a first one at 1000, then one derived from it.
#define SAMPLE_TEN(p) p##0, p##1, p##2, p##3, p##4, p##5, p##6, p##7, p##8, p##9
// Pastes the tens digit on first and the units digit second, so A becomes A00 to A99 in rising
// order.
#define SAMPLE_HUNDRED(p)                                                                                   \
    SAMPLE_TEN(p##0), SAMPLE_TEN(p##1), SAMPLE_TEN(p##2), SAMPLE_TEN(p##3), SAMPLE_TEN(p##4),               \
        SAMPLE_TEN(p##5), SAMPLE_TEN(p##6), SAMPLE_TEN(p##7), SAMPLE_TEN(p##8), SAMPLE_TEN(p##9)
// Five hundreds and six tens make 560 members, from A00 = 1001 to F59 = 1560. Last is 1000 | 4096
// = 5096.
ENGINE_ENUM(Big, int, First = 1000, SAMPLE_HUNDRED(A), SAMPLE_HUNDRED(B), SAMPLE_HUNDRED(C), SAMPLE_HUNDRED(D),
            SAMPLE_HUNDRED(E), SAMPLE_TEN(F0), SAMPLE_TEN(F1), SAMPLE_TEN(F2), SAMPLE_TEN(F3), SAMPLE_TEN(F4),
            SAMPLE_TEN(F5), Last = First | 1 << 12);

}  // namespace sample

namespace engine {
namespace {

using sample::Big;
using sample::Gval;
using sample::Mixed;

static_assert(isEngineEnum<Mixed>);
static_assert(isEngineEnum<Gval::THEME>);
static_assert(isEngineEnum<Gval::Powers>);
// Being a scoped enum is not enough; the type has to be declared through the macros.
static_assert(!isEngineEnum<sample::Plain>);
static_assert(!isEngineEnum<int>);
static_assert(!isEngineEnum<Gval>);

TEST(EnumNames, ValuesFollowTheCompiler) {
    const std::vector<Mixed> expected = {Mixed::A, Mixed::B, Mixed::C, Mixed::D, Mixed::E, Mixed::F, Mixed::G,
                                         Mixed::H, Mixed::I, Mixed::J, Mixed::K, Mixed::L, Mixed::M};
    // An assert, because the spot checks below index into the vector and must not run on a shorter
    // one.
    ASSERT_EQ(enumValues<Mixed>(), expected);
    const std::vector<std::string> names = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M"};
    EXPECT_EQ(enumNames<Mixed>(), names);
    EXPECT_EQ(enumCount<Mixed>(), 13);
    // Spot checks of the compiler's values, so a wrong reading cannot hide behind a matching order.
    EXPECT_EQ(int(enumValues<Mixed>()[3]), 11);
    // H has no initializer and follows G = -3, so counting on from a negative value is tested.
    EXPECT_EQ(int(enumValues<Mixed>()[7]), -2);
    // J is (1 << 2) | C = 4 | 10 = 14.
    EXPECT_EQ(int(enumValues<Mixed>()[9]), 14);
    // L is written 017, which is octal: 8 + 7 = 15.
    EXPECT_EQ(int(enumValues<Mixed>()[11]), 15);
}

TEST(EnumNames, NamesOfValues) {
    EXPECT_EQ(enumName(Mixed::C), "C");
    EXPECT_EQ(enumName(Mixed::F), "E");  // F shares E's value; the first declared wins
    // K has the value -2 as well, but H is declared before it.
    EXPECT_EQ(enumName(Mixed::H), "H");
    EXPECT_EQ(enumName(Mixed(12)), "12");
    EXPECT_EQ(enumName(Mixed(-7)), "-7");
    EXPECT_EQ(enumName(Gval::THEME::CITY), "CITY");
    EXPECT_EQ(enumName(Gval::Powers::Top), "Top");
    EXPECT_EQ(enumName(Gval::Powers(200)), "200");  // an 8-bit value is a number, not a character
    EXPECT_EQ(enumName(sample::Layers::High), "High");
    // High | Ground matches no single member, so the whole number is written and not a list of
    // flag names. It also has to be printed as unsigned.
    EXPECT_EQ(enumName(sample::Layers(0x80000001u)), "2147483649");
    EXPECT_TRUE(enumIsDefined(Mixed::E));
    EXPECT_FALSE(enumIsDefined(Mixed(12)));
}

TEST(EnumNames, ParsesNames) {
    EXPECT_EQ(enumTryParse<Gval::THEME>("WOODS"), Gval::THEME::WOODS);
    // Parsing goes by name, so F is found although enumName gives "E" for the same value.
    EXPECT_EQ(enumTryParse<Mixed>("F"), Mixed::F);
    EXPECT_EQ(enumTryParse<Gval::THEME>("woods"), std::nullopt);
    EXPECT_EQ(enumTryParse<Gval::THEME>("WOODS "), std::nullopt);
    // Numbers are not accepted, so the text enumName gives for an undefined value does not parse
    // back.
    EXPECT_EQ(enumTryParse<Gval::THEME>("1"), std::nullopt);
    EXPECT_EQ(enumTryParse<Gval::THEME>(""), std::nullopt);
    EXPECT_EQ(enumTryParseIgnoreCase<Gval::THEME>("woods"), Gval::THEME::WOODS);
    EXPECT_EQ(enumTryParseIgnoreCase<Gval::Powers>("SHIELD"), Gval::Powers::Shield);
    EXPECT_EQ(enumTryParseIgnoreCase<Gval::Powers>("shields"), std::nullopt);
}

TEST(EnumNames, ReadsALongMemberList) {
    // First, the 560 generated members and Last.
    ASSERT_EQ(enumCount<Big>(), 562);
    const std::vector<Big>& values = enumValues<Big>();
    for (int i = 1; i <= 560; ++i) ASSERT_EQ(int(values[std::size_t(i)]), 1000 + i) << i;
    EXPECT_EQ(int(Big::A00), 1001);
    // The A and B blocks take 200 members and C57 is the 58th of its block, so 1000 + 258.
    EXPECT_EQ(int(Big::C57), 1258);
    EXPECT_EQ(int(Big::F59), 1560);
    EXPECT_EQ(values.back(), Big::Last);
    EXPECT_EQ(int(Big::Last), 1000 | 4096);
    EXPECT_EQ(enumName(Big::C57), "C57");
    EXPECT_EQ(enumName(Big::F59), "F59");
    EXPECT_EQ(enumTryParse<Big>("E42"), Big::E42);
}

TEST(EnumNames, FlagOperators) {
    using P = Gval::Powers;
    P p = P::Magnet | P::Boost;
    EXPECT_EQ(int(p), 5);
    EXPECT_TRUE(hasFlag(p, P::Boost));
    EXPECT_FALSE(hasFlag(p, P::Shield));
    // Every bit of the flag has to be set: 5 & 7 is 5, not 7.
    EXPECT_FALSE(hasFlag(p, P::All));
    // A flag of zero asks for no bits, so it is held by any value.
    EXPECT_TRUE(hasFlag(p, P::None));
    p |= P::Shield;
    EXPECT_EQ(p, P::All);
    // ~Magnet is 254 in eight bits, and 7 & 254 leaves 6.
    p &= ~P::Magnet;
    EXPECT_EQ(p, P::Shield | P::Boost);
    p ^= P::All;
    EXPECT_EQ(p, P::Magnet);
    // The operand of ~ is promoted to int, so the result must be narrowed back to the byte: 255,
    // not -1.
    EXPECT_EQ(int(~P::None), 255);

    using sample::Layers;
    constexpr Layers mask = Layers::Ground | Layers::High;
    static_assert(std::uint32_t(mask) == 0x80000001u);
    EXPECT_TRUE(hasFlag(mask, Layers::High));
    EXPECT_EQ(mask & Layers::Water, Layers::Nothing);
}

TEST(EnumNamesDeathTest, AnUnreadableInitializerNamesTheEnumAndMember) {
    // This style runs the test binary again for the child process, instead of going on from a fork
    // of the current one.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Fine has a plain initializer of its own, yet asking for its name aborts because of its
    // neighbour Sum. The pattern is a regular expression, so the plus sign is escaped.
    EXPECT_DEATH(enumName(sample::BadSum::Fine), "BadSum.*Sum.*2 \\+ 3");
    EXPECT_DEATH(enumCount<sample::BadName>(), "BadName.*Outside");
}

}  // namespace
}  // namespace engine
