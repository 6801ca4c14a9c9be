/*
 * Checks UserData, a record of numbered int and long slots, vehicle and rider entries and mystery
 * box bytes, mostly by calling a mutator and then reading back the value, the change counters and
 * the error log. The fixture supplies a fresh record and collects error lines through a log sink.
 * Where counts matter per row, table tests build their own local record, while errors from those
 * records still land in the fixture's list. Entry mutators work on the shared pointer that an add
 * or find call returned, so an entry must exist first.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/playerdata/UserData.h"

using IV = UserData::IntValues;
using LV = UserData::LongValues;
using GT = Gval::GLOBALTYPE;
using Flag = UserData::IntValueFlag;

namespace {

// The gacha yard's slot record as the yard keeps it.
struct YardSlot {
    // The yard functions of UserData accept this test-local type, so they depend on these member
    // names and not on one fixed slot class.
    Gval::MYSTERYBOXTYPES mysteryBoxType = Gval::MYSTERYBOXTYPES::NONE;
    int count = 0;
    int indexOnGatcha = 0;
};

// Sets just the type. The index stays 0, so a saved position can come only from the place in the
// vector.
std::shared_ptr<YardSlot> yardSlot(int type) {
    auto s = std::make_shared<YardSlot>();
    s->mysteryBoxType = Gval::MYSTERYBOXTYPES(type);
    return s;
}

// GoogleTest builds a new fixture object for each test, so values, counters and collected errors
// never carry over.
class UserDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::setSink([this](engine::LogLevel level, const std::string& line) {
            // Lower log levels are dropped, so the exact error counts expected below are not upset
            // by other messages.
            if (level == engine::LogLevel::Error) errors.push_back(line);
        });
    }
    // The sink holds a pointer to this fixture. Left installed, a later log call would push into a
    // destroyed vector.
    void TearDown() override { engine::Log::resetSink(); }

    // The counters as {total, category 1 .. 5}.
    std::array<int, 6> counts() const {
        // Index 0 carries the total, not category 0. After a single setInt the result is {1, 1, 0,
        // 0, 0, 0}.
        std::array<int, 6> c{};
        for (int i = 1; i <= 5; ++i) c[std::size_t(i)] = ud.saveDataChanges[std::size_t(i)];
        c[0] = ud.totalSaveChanges;
        return c;
    }

    UserData ud;
    // The sink belongs to the log and not to a record, so errors caused by a test's local UserData
    // are collected here too.
    std::vector<std::string> errors;
};

TEST_F(UserDataTest, IntSlotsOutsideOneTo159ReadZeroAndIgnoreWrites) {
    struct Case {
        int slot;
        bool valid;
    };
    // 111 and 145 have no enumerator but are still valid: the check is on the number range, not on
    // whether the slot has a name.
    const Case cases[] = {{0, false}, {-1, false}, {-160, false}, {160, false}, {161, false}, {INT_MIN, false},
                          {1, true},  {159, true}, {111, true},   {145, true},  {16, true}};
    for (const Case& c : cases) {
        UserData d;
        const IV slot = IV(c.slot);
        d.setInt(slot, 42);
        EXPECT_EQ(d.getInt(slot), c.valid ? 42 : 0) << c.slot;
        // A valid slot gives 42 + 5 = 47. An invalid one returns 0, not the 5 that was to be
        // added.
        EXPECT_EQ(d.modifyInt(slot, 5), c.valid ? 47 : 0) << c.slot;
        // The set and the modify count once each; getInt adds nothing.
        const int counted = c.valid ? 2 : 0;
        EXPECT_EQ(d.saveDataChanges[1], counted) << c.slot;
        EXPECT_EQ(d.totalSaveChanges, counted) << c.slot;
        if (!c.valid) {
            // Scans the whole array, because a write that strayed into another slot would not show
            // through getInt on the bad slot.
            for (int32_t v : d._intValues) EXPECT_EQ(v, 0) << c.slot;
        }
    }
    // slot numbers outside the range are reported; None is "no slot" and stays quiet
    errors.clear();
    // The error list was emptied just before, since the bad slots in the loop have already logged.
    ud.getInt(IV::None);
    ud.setInt(IV::None, 3);
    EXPECT_TRUE(errors.empty());
    ud.setInt(IV::MAX, 3);
    ASSERT_EQ(errors.size(), 1u);
    // The message has to contain the slot number, so that a bad caller can be traced from the log.
    EXPECT_NE(errors[0].find("160"), std::string::npos) << errors[0];
}

TEST_F(UserDataTest, LongSlotsOutsideOneToFourReadZeroAndIgnoreWrites) {
    struct Case {
        int slot;
        bool valid;
    };
    const Case cases[] = {{0, false}, {5, false}, {-1, false}, {1, true}, {4, true}};
    for (const Case& c : cases) {
        UserData d;
        const LV slot = LV(c.slot);
        // The value does not fit in 32 bits, so a narrowing to int anywhere on the way in or out
        // would fail the test.
        d.setLong(slot, 1'000'000'000'000);
        EXPECT_EQ(d.getLong(slot), c.valid ? 1'000'000'000'000 : 0) << c.slot;
        EXPECT_EQ(d.modifyLong(slot, -1), c.valid ? 999'999'999'999 : 0) << c.slot;
        EXPECT_EQ(d.saveDataChanges[2], c.valid ? 2 : 0) << c.slot;
        EXPECT_EQ(d.totalSaveChanges, c.valid ? 2 : 0) << c.slot;
    }
}

TEST_F(UserDataTest, ModifyAddsWithWrapAroundAndReturnsTheNewValue) {
    ud.setInt(IV::Currency, 10);
    EXPECT_EQ(ud.modifyInt(IV::Currency, -3), 7);
    EXPECT_EQ(ud.getInt(IV::Currency), 7);

    ud.setInt(IV::Currency, INT_MAX);
    // Signed overflow is undefined in C++, so the addition has to be done in a way that defines
    // the wrap. Slot values wrap, unlike the change counters and upgrade points, which stop at
    // their limit.
    EXPECT_EQ(ud.modifyInt(IV::Currency, 1), INT_MIN);
    ud.setLong(LV::DailyWord, INT64_MAX);
    EXPECT_EQ(ud.modifyLong(LV::DailyWord, 1), INT64_MIN);
    EXPECT_EQ(ud.getLong(LV::DailyWord), INT64_MIN);
}

// Each mutator counts in its own category and in the total, also when nothing changes.
TEST_F(UserDataTest, EveryMutatorCountsItsCategoryEvenWhenTheValueStaysTheSame) {
    struct Case {
        const char* name;
        std::function<void(UserData&)> op;
        int category;
        // Kept apart from the total because the two can differ: saving an empty yard adds 0 to
        // category 5 but 1 to the total.
        int categoryCount;
        int total;
    };
    // Looks the entry up when the row runs, because every row works on a new record and a pointer
    // taken earlier would belong to another one.
    auto vehicle = [](UserData& d) { return d.findVehicleSave(GT::Vehicle_OfficeChair); };
    auto rider = [](UserData& d) { return d.findCharacterSave(GT::Character_Bear); };
    // Categories are 1 for ints, 2 for longs, 3 for vehicles, 4 for riders and 5 for boxes. Adding
    // a vehicle or rider counts twice, in its category and in the total; the other entry calls
    // count once, even when there is nothing to remove.
    const Case cases[] = {
        {"setInt same value", [](UserData& d) { d.setInt(IV::Currency, 0); }, 1, 1, 1},
        {"modifyInt by 0", [](UserData& d) { d.modifyInt(IV::Currency, 0); }, 1, 1, 1},
        {"setIntFlag already clear", [](UserData& d) { d.setIntFlag(Flag::MusicOff, false); }, 1, 1, 1},
        {"setLong same value", [](UserData& d) { d.setLong(LV::TreasureTimestamp, 0); }, 2, 1, 1},
        {"modifyLong by 0", [](UserData& d) { d.modifyLong(LV::TreasureTimestamp, 0); }, 2, 1, 1},
        {"setTreasureTypeUnlocked", [](UserData& d) { d.setTreasureTypeUnlocked(Gval::Treasure_Types(3)); }, 2, 1, 1},
        {"addVehicleLevel", [](UserData& d) { d.addVehicleLevel(GT::Vehicle_Bathtub, 1); }, 3, 2, 2},
        {"setVehicleLevel", [&](UserData& d) { d.setVehicleLevel(vehicle(d), 1, 0); }, 3, 1, 1},
        {"addVehicleUpgradePoints 0", [&](UserData& d) { d.addVehicleUpgradePoints(vehicle(d), 0); }, 3, 1, 1},
        {"setVehicleUsageCount", [&](UserData& d) { d.setVehicleUsageCount(vehicle(d), 0); }, 3, 1, 1},
        {"resetVehicleLevel of a kind not held",
         [](UserData& d) { d.resetVehicleLevel(GT::Vehicle_Bathtub, 0); }, 3, 1, 1},
        {"updateVehicleItemLevel",
         [&](UserData& d) { d.updateVehicleItemLevel(vehicle(d), GT::Item_Jump_Spring_01, 1); }, 3, 1, 1},
        {"clearVehicleItems of none", [&](UserData& d) { d.clearVehicleItems(vehicle(d)); }, 3, 1, 1},
        {"clearVehicleItem not held",
         [&](UserData& d) { d.clearVehicleItem(vehicle(d), GT::Item_Jump_Spring_01); }, 3, 1, 1},
        {"addCharacterLevel", [](UserData& d) { d.addCharacterLevel(GT::Character_Fox, 1); }, 4, 2, 2},
        {"setCharacterLevel", [&](UserData& d) { d.setCharacterLevel(rider(d), 1, 0); }, 4, 1, 1},
        {"addCharacterUpgradePoints", [&](UserData& d) { d.addCharacterUpgradePoints(rider(d), 0); }, 4, 1, 1},
        {"updateCharacterAbilityLevel",
         [&](UserData& d) { d.updateCharacterAbilityLevel(rider(d), GT::Ability_Character_Flyes_Further, 2); }, 4, 1,
         1},
        {"clearCharacterAbilities", [&](UserData& d) { d.clearCharacterAbilities(rider(d)); }, 4, 1, 1},
        {"clearMysteryBox already empty", [](UserData& d) { d.clearMysteryBox(0); }, 5, 1, 1},
        {"saveMysteryBoxes of none",
         [](UserData& d) { d.saveMysteryBoxes(std::vector<std::shared_ptr<YardSlot>>{}); }, 5, 0, 1},
    };
    for (const Case& c : cases) {
        UserData d;
        d.addVehicleLevel(GT::Vehicle_OfficeChair, 1);
        d.addCharacterLevel(GT::Character_Bear, 1);
        // Adding the two entries has already counted, so the counters must be cleared after the
        // setup and before the operation under test.
        d.clearSaveDataChangesCounters();
        c.op(d);
        // Goes through all six counters, so a mutator that also touched a foreign category, or
        // category 0, would be caught.
        for (int cat = 0; cat <= 5; ++cat) {
            EXPECT_EQ(d.saveDataChanges[std::size_t(cat)], cat == c.category ? c.categoryCount : 0)
                << c.name << ", category " << cat;
        }
        EXPECT_EQ(d.totalSaveChanges, c.total) << c.name;
    }
    // Resetting a kind that is not held or clearing an empty box is a normal call and logs no
    // error.
    EXPECT_TRUE(errors.empty());
}

TEST_F(UserDataTest, ReadsNeverCount) {
    ud.addVehicleLevel(GT::Vehicle_OfficeChair, 1);
    // The added vehicle raised the counters; without this the final comparison with zeros would
    // fail.
    ud.clearSaveDataChangesCounters();
    ud.getInt(IV::Currency);
    ud.getLong(LV::DailyWord);
    ud.getIntFlag(Flag::SoundsOff);
    ud.getTreasureTypeUnlocked(Gval::Treasure_Types(3));
    ud.findVehicleSave(GT::Vehicle_OfficeChair);
    // No rider was added, so this covers a lookup that finds nothing, next to the successful
    // vehicle lookup above.
    ud.findCharacterSave(GT::Character_Bear);
    std::vector<std::shared_ptr<YardSlot>> slots;
    // Loading fills the caller's vector but leaves the record's counters alone, so it belongs with
    // the reads.
    ud.loadMysteryBoxes(slots);
    EXPECT_EQ(counts(), (std::array<int, 6>{}));
}

TEST_F(UserDataTest, CountersStopAtTheLargestIntAndClearToZero) {
    ud.totalSaveChanges = INT_MAX;
    // Starts one below the limit: the first setInt reaches INT_MAX and the second must stay there
    // instead of wrapping to a negative count.
    ud.saveDataChanges[1] = INT_MAX - 1;
    ud.setInt(IV::Currency, 1);
    ud.setInt(IV::Currency, 2);
    EXPECT_EQ(ud.totalSaveChanges, INT_MAX);
    EXPECT_EQ(ud.saveDataChanges[1], INT_MAX);

    // Gives a second category a nonzero count, so the clear is shown to reach more than the int
    // counter.
    ud.setLong(LV::DailyWord, 1);
    ud.clearSaveDataChangesCounters();
    EXPECT_EQ(counts(), (std::array<int, 6>{}));
    EXPECT_EQ(ud.getInt(IV::Currency), 2);  // clearing the counters keeps the values
}

TEST_F(UserDataTest, IntFlagsLiveInTheBooleanFlagsSlot) {
    ud.setInt(IV::BooleanFlags, 4);
    // The slot already holds 4, the SoundsOff bit. Adding MusicOff, which is 8, must keep it: 4 |
    // 8 = 12.
    ud.setIntFlag(Flag::MusicOff, true);
    EXPECT_EQ(ud.getInt(IV::BooleanFlags), 12);
    EXPECT_TRUE(ud.getIntFlag(Flag::SoundsOff));
    EXPECT_TRUE(ud.getIntFlag(Flag::SoundsOff | Flag::MusicOff));
    // A combined mask is true only when all its bits are set; here one of the two is missing.
    EXPECT_FALSE(ud.getIntFlag(Flag::SoundsOff | Flag::GoogleLoggedOut));
    // Asking for no bits is true whatever the slot holds, also on a new record as checked at the
    // end.
    EXPECT_TRUE(ud.getIntFlag(Flag::None));

    // Clearing removes just the named bit: 12 without 4 leaves 8.
    ud.setIntFlag(Flag::SoundsOff, false);
    EXPECT_EQ(ud.getInt(IV::BooleanFlags), 8);
    EXPECT_FALSE(ud.getIntFlag(Flag::SoundsOff));
    EXPECT_TRUE(UserData().getIntFlag(Flag::None));
}

TEST_F(UserDataTest, UpgradePointsStopAt255) {
    struct Case {
        int held, add, expected;
    };
    // The sum must be capped before it is narrowed to a byte: 250 + 10 = 260 would otherwise be
    // stored as 4. The row with 254 shows that sums below the cap are exact.
    const Case cases[] = {{250, 10, 255}, {250, 5, 255}, {250, 4, 254}, {255, 255, 255}, {255, 1, 255}, {0, 7, 7}};
    for (const Case& c : cases) {
        // Entries pile up in the shared record from row to row, so the returned pointers are used;
        // a find would keep giving the first row's entry.
        auto v = ud.addVehicleLevel(GT::Vehicle_OfficeChair, 3);
        auto r = ud.addCharacterLevel(GT::Character_Bear, 3);
        // Writes the starting points straight into the entries, so the test does not rely on the
        // mutators it checks.
        v->value2 = r->value2 = uint8_t(c.held);
        ud.addVehicleUpgradePoints(v, uint8_t(c.add));
        ud.addCharacterUpgradePoints(r, uint8_t(c.add));
        EXPECT_EQ(v->value2, c.expected) << c.held << " + " << c.add;
        EXPECT_EQ(r->value2, c.expected) << c.held << " + " << c.add;
        // Points and level are separate: gaining points, even up to the cap, does not raise the
        // level in value.
        EXPECT_EQ(v->value, 3);
    }
}

TEST_F(UserDataTest, SettingALevelRemovesPointsWithoutGoingBelowZero) {
    struct Case {
        int held, remove, expected;
    };
    // The subtraction stops at 0: 12 - 20 in a byte would otherwise wrap to 248. 25 - 20 leaves 5.
    const Case cases[] = {{12, 20, 0}, {25, 20, 5}, {20, 20, 0}, {0, 0, 0}, {255, 0, 255}, {0, 255, 0}};
    for (const Case& c : cases) {
        auto v = ud.addVehicleLevel(GT::Vehicle_OfficeChair, 1);
        auto r = ud.addCharacterLevel(GT::Character_Bear, 1);
        v->value2 = r->value2 = uint8_t(c.held);
        v->value3 = 9;
        // The second argument becomes the new level and the third is the number of points taken
        // from value2.
        ud.setVehicleLevel(v, 7, uint8_t(c.remove));
        ud.setCharacterLevel(r, 255, uint8_t(c.remove));
        EXPECT_EQ(v->value2, c.expected) << c.held << " - " << c.remove;
        EXPECT_EQ(r->value2, c.expected) << c.held << " - " << c.remove;
        EXPECT_EQ(v->value, 7);
        EXPECT_EQ(r->value, 255);
        EXPECT_EQ(v->value3, 9);  // the usage count is left alone
    }
}

TEST_F(UserDataTest, EntriesOfTheSameKindAreAppendedAndTheFirstIsFoundAndRemoved) {
    // The two bathtubs get different levels, 2 and 5, and stay two entries: adding never merges
    // with an entry of the same kind.
    auto first = ud.addVehicleLevel(GT::Vehicle_Bathtub, 2);
    auto other = ud.addVehicleLevel(GT::Vehicle_OfficeChair, 1);
    auto second = ud.addVehicleLevel(GT::Vehicle_Bathtub, 5);
    ASSERT_EQ(ud._vehicles.size(), 3u);
    EXPECT_EQ(first->globalType, GT::Vehicle_Bathtub);
    EXPECT_EQ(first->value, 2);
    EXPECT_EQ(first->value2, 0);
    EXPECT_EQ(first->value3, 0);
    EXPECT_TRUE(first->listAbilities.empty());
    EXPECT_EQ(ud.findVehicleSave(GT::Vehicle_Bathtub), first);
    EXPECT_EQ(ud.findVehicleSave(GT::Vehicle_FanBox), nullptr);
    EXPECT_EQ(ud.findCharacterSave(GT::Vehicle_Bathtub), nullptr);  // riders are a separate list

    // Despite its name this removes an entry, and just the first of that kind; the second bathtub
    // stays.
    ud.resetVehicleLevel(GT::Vehicle_Bathtub, 0);
    // Shared pointers compare by address, so this proves that the remaining entries are the same
    // objects in their old order.
    EXPECT_EQ(ud._vehicles, (std::vector<std::shared_ptr<UserData::CharacterSave>>{other, second}));
    EXPECT_EQ(ud.findVehicleSave(GT::Vehicle_Bathtub), second);
    // A kind that is not held leaves the list as it is.
    ud.resetVehicleLevel(GT::Vehicle_FanBox, 0);
    EXPECT_EQ(ud._vehicles.size(), 2u);

    auto bear = ud.addCharacterLevel(GT::Character_Bear, 1);
    ud.addCharacterLevel(GT::Character_Bear, 4);
    EXPECT_EQ(ud.findCharacterSave(GT::Character_Bear), bear);
    EXPECT_EQ(ud._characters.size(), 2u);

    // lists filled from outside may hold gaps; lookups step over them
    ud._vehicles.insert(ud._vehicles.begin(), nullptr);
    // The list is now {null, other, second}, so the search has to pass the gap before it reaches a
    // match.
    EXPECT_EQ(ud.findVehicleSave(GT::Vehicle_OfficeChair), other);
    ud.resetVehicleLevel(GT::Vehicle_OfficeChair, 0);
    // Only the matching entry goes. The null and the second bathtub remain, which makes 2.
    EXPECT_EQ(ud._vehicles.size(), 2u);
}

TEST_F(UserDataTest, SubEntriesAreUpdatedInPlaceOrAppended) {
    auto v = ud.addVehicleLevel(GT::Vehicle_OfficeChair, 1);
    ud.updateVehicleItemLevel(v, GT::Item_Jump_Spring_01, 1);
    ud.updateVehicleItemLevel(v, GT::VehiclePart_RARE, 2);
    // The first kind is already listed, so its level is overwritten at position 0 and the list
    // stays at two entries.
    ud.updateVehicleItemLevel(v, GT::Item_Jump_Spring_01, 4);
    ASSERT_EQ(v->listAbilities.size(), 2u);
    EXPECT_EQ(v->listAbilities[0].globalType, GT::Item_Jump_Spring_01);
    EXPECT_EQ(v->listAbilities[0].value, 4);
    EXPECT_EQ(v->listAbilities[0].value2, 0);
    EXPECT_EQ(v->listAbilities[0].value3, 0);
    EXPECT_EQ(v->listAbilities[1].value, 2);

    // the record does not limit the list (the save data keeps 5)
    for (int i = 0; i < 7; ++i) v->listAbilities.emplace_back(GT::VehiclePart_EPIC, uint8_t(i), uint8_t(0), uint8_t(0));
    // Two entries from before, seven added directly and this new one make 10.
    ud.updateVehicleItemLevel(v, GT::VehiclePart_LEGENDARY, 1);
    EXPECT_EQ(v->listAbilities.size(), 10u);

    // Removes every sub-entry of the kind, 10 - 7 = 3, whereas resetVehicleLevel takes out just
    // the first match.
    ud.clearVehicleItem(v, GT::VehiclePart_EPIC);
    ASSERT_EQ(v->listAbilities.size(), 3u);
    EXPECT_EQ(v->listAbilities[2].globalType, GT::VehiclePart_LEGENDARY);
    ud.clearVehicleItems(v);
    EXPECT_TRUE(v->listAbilities.empty());

    auto r = ud.addCharacterLevel(GT::Character_Bear, 1);
    ud.updateCharacterAbilityLevel(r, GT::Ability_Character_Flyes_Further, 3);
    // The new level replaces the old one even when it is lower: 3 becomes 1, no maximum is kept.
    ud.updateCharacterAbilityLevel(r, GT::Ability_Character_Flyes_Further, 1);
    ASSERT_EQ(r->listAbilities.size(), 1u);
    EXPECT_EQ(r->listAbilities[0].value, 1);
}

TEST_F(UserDataTest, MissingEntryIsReportedAndChangesNothing) {
    // An empty pointer is also what the find functions return for a kind that is not held, so
    // passing a failed lookup on ends up here.
    const std::shared_ptr<UserData::CharacterSave> none;
    ud.setVehicleLevel(none, 1, 0);
    ud.addVehicleUpgradePoints(none, 1);
    ud.setVehicleUsageCount(none, 1);
    ud.setCharacterLevel(none, 1, 0);
    ud.addCharacterUpgradePoints(none, 1);
    ud.updateVehicleItemLevel(none, GT::Item_Jump_Spring_01, 1);
    ud.updateCharacterAbilityLevel(none, GT::Item_Jump_Spring_01, 1);
    ud.clearVehicleItems(none);
    ud.clearCharacterAbilities(none);
    ud.clearVehicleItem(none, GT::Item_Jump_Spring_01);
    EXPECT_EQ(counts(), (std::array<int, 6>{}));
    // Ten calls, one error line each, and none of them may count as a change.
    EXPECT_EQ(errors.size(), 10u);
}

TEST_F(UserDataTest, SavingTheYardWritesOneBytePerSlotUpToThirteen) {
    // Fills the bytes with a marker value, so bytes the save did not write can be told from those
    // it did.
    ud._mysteryBoxes.fill(4);
    std::vector<std::shared_ptr<YardSlot>> four{yardSlot(1), yardSlot(2), yardSlot(3), yardSlot(0)};
    ud.saveMysteryBoxes(four);
    // The four slots overwrite the first four bytes, the last with 0; the other nine keep the
    // marker. Saving a shorter list does not clear the rest.
    EXPECT_EQ(ud._mysteryBoxes, (std::array<uint8_t, 13>{1, 2, 3, 0, 4, 4, 4, 4, 4, 4, 4, 4, 4}));
    // Category 5 counts each byte written, while the total goes up once for the whole save.
    EXPECT_EQ(ud.saveDataChanges[5], 4);
    EXPECT_EQ(ud.totalSaveChanges, 1);

    UserData d;
    std::vector<std::shared_ptr<YardSlot>> twenty;
    // Types cycle through 1 to 4. The thirteenth slot has i = 12 and type 12 % 4 + 1 = 1, the last
    // one stored; the remaining seven are dropped.
    for (int i = 0; i < 20; ++i) twenty.push_back(yardSlot(i % 4 + 1));
    d.saveMysteryBoxes(twenty);
    EXPECT_EQ(d._mysteryBoxes, (std::array<uint8_t, 13>{1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4, 1}));
    EXPECT_EQ(d.saveDataChanges[5], 13);
    EXPECT_EQ(d.totalSaveChanges, 1);

    // a missing slot is an empty position
    std::vector<std::shared_ptr<YardSlot>> gap{yardSlot(2), nullptr};
    d.saveMysteryBoxes(gap);
    EXPECT_EQ(d._mysteryBoxes[0], 2);
    EXPECT_EQ(d._mysteryBoxes[1], 0);
    // Position 2 lies beyond the two-slot list and still holds the 3 from the previous save.
    EXPECT_EQ(d._mysteryBoxes[2], 3);
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(UserDataTest, LoadingTheYardMakesOneSlotPerNonEmptyByte) {
    ud._mysteryBoxes = {0, 3, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 4};
    // The vector starts with four stale slots. Loading replaces its content, so three boxes give a
    // size of 3, not 7.
    std::vector<std::shared_ptr<YardSlot>> slots{yardSlot(2), yardSlot(2), yardSlot(2), yardSlot(2)};
    ud.loadMysteryBoxes(slots);
    ASSERT_EQ(slots.size(), 3u);
    // The index is the byte's position in the record, so gaps between boxes survive although the
    // vector itself has none.
    const int expected[3][2] = {{1, 3}, {3, 1}, {12, 4}};  // {index, type}
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(slots[i]->indexOnGatcha, expected[i][0]);
        EXPECT_EQ(int(slots[i]->mysteryBoxType), expected[i][1]);
        EXPECT_EQ(slots[i]->count, 1);
    }

    // an opened box drops out of the next load
    ud.clearMysteryBox(3);
    ud.loadMysteryBoxes(slots);
    ASSERT_EQ(slots.size(), 2u);
    EXPECT_EQ(slots[1]->indexOnGatcha, 12);
}

TEST_F(UserDataTest, ClearingABoxOutsideTheYardDoesNothing) {
    struct Case {
        int index;
        bool valid;
    };
    // 13 is the first position past the end and 12 the last valid one.
    const Case cases[] = {{-1, false}, {13, false}, {INT_MAX, false}, {0, true}, {12, true}};
    for (const Case& c : cases) {
        UserData d;
        d._mysteryBoxes.fill(2);
        d.clearMysteryBox(c.index);
        int cleared = 0;
        // All bytes start as 2, so the number of zeros is the number of cleared boxes. The check
        // below then confirms it was the right one.
        for (uint8_t b : d._mysteryBoxes) cleared += b == 0;
        EXPECT_EQ(cleared, c.valid ? 1 : 0) << c.index;
        if (c.valid) {
            EXPECT_EQ(d._mysteryBoxes[std::size_t(c.index)], 0) << c.index;
        }
        EXPECT_EQ(d.saveDataChanges[5], c.valid ? 1 : 0) << c.index;
        EXPECT_EQ(d.totalSaveChanges, c.valid ? 1 : 0) << c.index;
    }
    // The three invalid indexes log one error each and the valid ones log none.
    EXPECT_EQ(errors.size(), 3u);
}

TEST_F(UserDataTest, TreasureTypesAreBitsOfTheUnlockedLongSlot) {
    using TT = Gval::Treasure_Types;
    // The enumerator's value is the bit number, so type 30 sets 1 << 30 and leaves the other types
    // locked.
    ud.setTreasureTypeUnlocked(TT::Treasure_GoldenTrophy);  // 30
    EXPECT_EQ(ud.getLong(LV::TresureTypeUnlocked), int64_t(1) << 30);
    EXPECT_TRUE(ud.getTreasureTypeUnlocked(TT::Treasure_GoldenTrophy));
    EXPECT_FALSE(ud.getTreasureTypeUnlocked(TT::Treasure_Moneycase));

    ud.setTreasureTypeUnlocked(TT(63));
    // Bit 63 is the sign bit, so the expected value is put together in unsigned arithmetic and
    // then converted.
    EXPECT_EQ(ud.getLong(LV::TresureTypeUnlocked), int64_t(uint64_t(1) << 63 | uint64_t(1) << 30));
    EXPECT_TRUE(ud.getTreasureTypeUnlocked(TT(63)));
    // With every bit set, a bad type number that was reduced to a valid bit, such as 64 to 0,
    // would read as true and be noticed.
    ud.setLong(LV::TresureTypeUnlocked, -1);  // all 64 bits set
    // The setup writes have counted; the zero check at the end is meant for the rejected writes
    // alone.
    ud.clearSaveDataChangesCounters();
    // Shifting a 64-bit value by 64 or more, or by a negative amount, is undefined in C++, so
    // these numbers have to be refused before the shift.
    for (int bad : {64, 65, -1, INT_MIN}) {
        EXPECT_FALSE(ud.getTreasureTypeUnlocked(TT(bad))) << bad;
        ud.setTreasureTypeUnlocked(TT(bad));
    }
    EXPECT_EQ(ud.getLong(LV::TresureTypeUnlocked), -1);
    EXPECT_EQ(counts(), (std::array<int, 6>{}));
}

TEST_F(UserDataTest, SlotsAreTheStoredFormat) {
    EXPECT_EQ(engine::enumCount<IV>(), 160);
    // Numbers without a name still occupy storage, so the array size follows the highest slot and
    // not the number of names.
    EXPECT_FALSE(engine::enumIsDefined(IV(111)));
    EXPECT_FALSE(engine::enumIsDefined(IV(145)));
    EXPECT_EQ(int(IV::VehicleBoxYardLocation), 131);
    // Two names share slot 131: a write through one is visible through the other, as the lines
    // below show.
    EXPECT_EQ(int(IV::LoginCalendarWeekNumber), 131);
    // Position 0 exists but is not a usable slot, which leaves 1 to 159 for ints and 1 to 4 for
    // longs.
    EXPECT_EQ(ud._intValues.size(), 160u);
    EXPECT_EQ(ud._longValues.size(), 5u);

    ud.setInt(IV::VehicleBoxYardLocation, 3);
    EXPECT_EQ(ud.getInt(IV::LoginCalendarWeekNumber), 3);
    // Both names must resolve to the same slot: 3 + 1 = 4 is read back through the other one.
    ud.modifyInt(*UserData::findIntSlot("LoginCalendarWeekNumber"), 1);
    EXPECT_EQ(ud.getInt(*UserData::findIntSlot("VehicleBoxYardLocation")), 4);
}

// Slots found by names built from other enumerations: each pattern must land on its slot.
TEST_F(UserDataTest, ComposedNamesFindTheirSlots) {
    // The order matters, because the expected slot simply counts up: WOODS takes 74 to 76, CITY 77
    // to 79, and so on up to 91.
    const char* themes[] = {"WOODS", "CITY", "PARK", "WASTELAND", "MINE", "FILMSET"};
    int expected = 74;
    for (const char* theme : themes) {
        for (int task = 1; task <= 3; ++task) {
            const auto slot = UserData::findIntSlot("TaskProgress" + std::to_string(task) + theme);
            ASSERT_TRUE(slot) << task << theme;
            EXPECT_EQ(int(*slot), expected++) << task << theme;
        }
    }
    struct Case {
        std::string name;
        int slot;
    };
    // These numbers are not evenly spaced, FILMSET is 118 and WASTELAND 120, so a slot cannot be
    // computed from the theme and has to be found by name.
    const Case cases[] = {
        {"Boss_NextAvailableTime_WOODS", 115}, {"Boss_NextAvailableTime_CITY", 116},
        {"Boss_NextAvailableTime_PARK", 117},  {"Boss_NextAvailableTime_FILMSET", 118},
        {"Boss_NextAvailableTime_WASTELAND", 120}, {"Next_TreasureAvailable_WOODS", 121},
        {"Next_TreasureAvailable_FILMSET", 125},
    };
    for (const Case& c : cases) {
        const auto slot = UserData::findIntSlot(c.name);
        ASSERT_TRUE(slot) << c.name;
        EXPECT_EQ(int(*slot), c.slot) << c.name;
    }
    // item, ability and power-totem kinds name their stock or level slot
    const GT kinds[] = {GT::Item_Permanent_JumpStart_Rocket_01, GT::Item_Jump_Spring_01,
                        GT::Ability_Throw_Hunters_Causes_Extra_Score, GT::Item_Throw_Hunters_Spawn_Extra_HP,
                        GT::Item_BlownUpEnemy_01, GT::PowerTotem_WOODS, GT::PowerTotem_FILMSET,
                        GT::PowerTotem_WASTELAND};
    // Parallel to kinds, entry by entry; a change to one list needs the same change in the other.
    const int kindSlots[] = {35, 38, 46, 48, 140, 141, 144, 148};
    for (std::size_t i = 0; i < std::size(kinds); ++i) {
        // The kind's enumerator name is itself the slot name, so renaming one without the other
        // would break the lookup.
        const auto slot = UserData::findIntSlot(engine::enumName(kinds[i]));
        ASSERT_TRUE(slot) << engine::enumName(kinds[i]);
        EXPECT_EQ(int(*slot), kindSlots[i]);
    }
    EXPECT_TRUE(errors.empty());

    // bits found by boss kind and theme names
    EXPECT_EQ(UserData::findBossDefeatedFlag(engine::enumName(GT::Boss_PARK)), UserData::BossDefeatedFlag::Boss_PARK);
    EXPECT_EQ(int(*UserData::findBossDefeatedFlag(engine::enumName(GT::Boss_WASTELAND))), 32);
    for (Gval::THEME t : {Gval::THEME::WOODS, Gval::THEME::MINE, Gval::THEME::FILMSET}) {
        const auto bit = UserData::findTreasuresAvailableFlag(engine::enumName(t));
        ASSERT_TRUE(bit);
        // The flag for a theme is the bit at the theme's own number, which ties the two
        // enumerations together.
        EXPECT_EQ(int(*bit), 1 << int(t));
    }
}

TEST_F(UserDataTest, NamesThatNameNoMemberFailAndAreReported) {
    // Matching is exact: a task number or theme without a slot, a different letter case or a
    // trailing space all fail.
    const char* badSlots[] = {"TaskProgress4WOODS", "TaskProgress1NONE", "Boss_NextAvailableTime_MINE",
                              "Next_TreasureAvailable_MINE", "currency", "Currency ", ""};
    for (const char* name : badSlots) EXPECT_FALSE(UserData::findIntSlot(name)) << name;
    EXPECT_FALSE(UserData::findBossDefeatedFlag("Boss_MINE"));
    EXPECT_FALSE(UserData::findTreasuresAvailableFlag("woods"));
    // One error for each bad slot name, plus one for each of the two failed flag lookups.
    ASSERT_EQ(errors.size(), std::size(badSlots) + 2);
    // Errors arrive in call order, so index 2 is the third name in the list, and the message must
    // quote it.
    EXPECT_NE(errors[2].find("Boss_NextAvailableTime_MINE"), std::string::npos) << errors[2];
    EXPECT_EQ(counts(), (std::array<int, 6>{}));
}

}  // namespace
