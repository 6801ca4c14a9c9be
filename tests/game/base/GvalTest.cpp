/*
 * Pins down the enumeration numbers, flag arithmetic and layer constants of Gval. The first two
 * tests work on plain values and need no engine set-up. The last one creates a Harness and calls
 * Gval::initialize before it reads the layer and animation values, which it then compares with
 * what the engine answers for the same names.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/scene/LayerMask.h"
#include "game/base/Gval.h"
#include "tests/support/Harness.h"

using engine::enumName;

TEST(GvalTest, EnumerationValuesAndNamesAreTheStoredFormat) {
    struct Case {
        std::string name;
        int value;
        std::string expectedName;
    };
    const Case cases[] = {
        {enumName(Gval::THEME::FILMSET), int(Gval::THEME::FILMSET), "FILMSET"},
        {enumName(Gval::CHUNKTYPE::NONE), int(Gval::CHUNKTYPE::NONE), "NONE"},
        {enumName(Gval::GLOBALTYPE::Vehicle_FanBox), int(Gval::GLOBALTYPE::Vehicle_FanBox), "Vehicle_FanBox"},
        {enumName(Gval::GLOBALTYPE::Boost_Any), int(Gval::GLOBALTYPE::Boost_Any), "Boost_Any"},
        {enumName(Gval::GLOBALTYPE::Mystery_Box), int(Gval::GLOBALTYPE::Mystery_Box), "Mystery_Box"},
        {enumName(Gval::GUIPANEL::MenuCanvas_continuetutorial), int(Gval::GUIPANEL::MenuCanvas_continuetutorial),
         "MenuCanvas_continuetutorial"},
        {enumName(Gval::SKILLTYPE::UpgradePartFromGachaIsDoubled), int(Gval::SKILLTYPE::UpgradePartFromGachaIsDoubled),
         "UpgradePartFromGachaIsDoubled"},
    };
    // Written as plain numbers in the order of the rows above, so inserting or moving a member
    // shows up as a changed value. A new row needs its number at the same position.
    const int expectedValues[] = {6, 7, 68, 59, 314, 45, 24};
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(cases[i].name, cases[i].expectedName);
        EXPECT_EQ(cases[i].value, expectedValues[i]) << cases[i].name;
    }
    // COUNT is one past Mystery_Box, the 314 above, yet the enumeration has 297 members: the
    // numbers have gaps, such as 30 below, and a loop up to COUNT meets values without a name.
    EXPECT_EQ(int(Gval::GLOBALTYPE::COUNT), 315);
    EXPECT_EQ(int(Gval::GUIPANEL::COUNT), 46);
    EXPECT_EQ(engine::enumCount<Gval::GLOBALTYPE>(), 297u);
    EXPECT_EQ(engine::enumCount<Gval::GUIPANEL>(), 47u);
    EXPECT_EQ(engine::enumCount<Gval::TaskType>(), 18u);
    EXPECT_EQ(sizeof(Gval::MovementMode), 1u);
    // values without a member print as numbers; names parse back
    EXPECT_EQ(enumName(Gval::GLOBALTYPE(30)), "30");
    EXPECT_EQ(engine::enumTryParse<Gval::GLOBALTYPE>("Treasure_GoldenTrophy"), Gval::GLOBALTYPE::Treasure_GoldenTrophy);
    EXPECT_FALSE(engine::enumTryParse<Gval::GLOBALTYPE>("Vehicle_Nothing"));
}

TEST(GvalTest, FlagHelpers) {
    using M = Gval::MovementMode;
    uint8_t jumpOnly = uint8_t(M::Jump);
    uint8_t forwardOrJump = uint8_t(uint8_t(M::Forward) | uint8_t(M::Jump));
    // The value holds Jump but not Forward. moveFlagCheck and flagContains are content with one
    // shared bit, while flagCheck wants them all.
    EXPECT_TRUE(Gval::moveFlagCheck(jumpOnly, forwardOrJump));
    EXPECT_FALSE(Gval::flagCheck(jumpOnly, forwardOrJump));
    EXPECT_TRUE(Gval::flagContains(jumpOnly, forwardOrJump));
    // flags 0: every bit of nothing is set, no bit of nothing is set
    EXPECT_TRUE(Gval::globalFlagCheck(12345, 0));
    EXPECT_TRUE(Gval::flagCheck(0, 0));
    EXPECT_FALSE(Gval::moveFlagCheck(0xFF, 0));
    EXPECT_FALSE(Gval::flagContains(-1, 0));
    int v = 0;
    // The set and clear helpers used here change their first argument in place; flagSet and
    // flagClear at the end return the result instead.
    Gval::globalFlagSet(v, int(Gval::GLOBALTYPE_FLAG::Vehicle) | int(Gval::GLOBALTYPE_FLAG::Player));
    EXPECT_TRUE(Gval::globalFlagCheck(v, int(Gval::GLOBALTYPE_FLAG::Vehicle)));
    Gval::globalFlagClear(v, int(Gval::GLOBALTYPE_FLAG::Vehicle));
    EXPECT_EQ(v, int(Gval::GLOBALTYPE_FLAG::Player));
    uint8_t m = 0;
    Gval::moveFlagSet(m, uint8_t(M::HeadDown));
    EXPECT_EQ(m, 128);
    Gval::moveFlagClear(m, uint8_t(M::HeadDown));
    EXPECT_EQ(m, 0);
    // 1 | 6 is 7, and taking the bits of 6 out of 7 leaves 1.
    EXPECT_EQ(Gval::flagSet(1, 6), 7);
    EXPECT_EQ(Gval::flagClear(7, 6), 1);
}

TEST(GvalTest, LayersAreNumbersOrOneBitMasksFromTheProjectsLayerNames) {
    testsupport::Harness h;
    Gval::initialize();
    EXPECT_EQ(h.countLogs(engine::LogLevel::Error), 0);
    for (int mask : {Gval::layer_Blocker, Gval::layer_Terrain, Gval::layer_Jumppoint, Gval::layer_Collec}) {
        EXPECT_NE(mask, 0);
        // Taking 1 away flips the lowest set bit and those below it, so the AND is 0 for a single
        // bit: 8 & 7 is 0, but 12 & 11 is 8.
        EXPECT_EQ(mask & (mask - 1), 0) << "one bit";
    }
    EXPECT_EQ(Gval::layer_Blocker_Terrain, Gval::layer_Blocker | Gval::layer_Terrain);
    // layer_UI and layer_Enemy are layer numbers, whereas layer_Blocker is a mask; the names don't
    // tell them apart, and a number has to be shifted before it can serve as a mask.
    EXPECT_EQ(Gval::layer_UI, 5);
    EXPECT_EQ(1 << engine::LayerMask::nameToLayer("Blocker"), Gval::layer_Blocker);
    EXPECT_EQ(Gval::layer_Enemy, engine::LayerMask::nameToLayer("Enemy"));
    EXPECT_EQ(Gval::anim_jump, engine::Animator::stringToHash("jump"));
    EXPECT_NE(Gval::anim_jump, Gval::anim_duck);
}
