/*
 * Checks how a UserData record becomes a save packet and a byte frame, and how it is filled from
 * them again. Expected bytes are put together by hand with put16, put32, put64 and listBlock, so
 * the writer is held to a layout and not to its own output. frameOf and received take a packet
 * through its byte form, while packetOf hands blocks straight to the loader, which allows versions
 * and block sizes that a dump would not give. The SaveDataTest cases load into records full of
 * sentinels and look at the log lines caught by the fixture. FirstPlayTest boots the game instead,
 * because first play and theme progress work on Main's record and on shared settings, which it
 * changes and puts back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/base/FeatureOnOff.h"
#include "game/base/GeneralConfigsAsset.h"
#include "game/frame/Main.h"
#include "game/base/ResLoad.h"
#include "game/base/Settings.h"
#include "game/base/ByteArray.h"
#include "game/base/ByteData.h"
#include "game/playerdata/PacketSaveDataSkidlark.h"
#include "game/playerdata/UserData.h"
#include "game/progression/ItemAsset.h"
#include "game/progression/CharacterData.h"
#include "game/ui/framework/TutorialAsset.h"
#include "game/ui/framework/TutorialSettings.h"
#include "tests/support/Harness.h"

using Network::Bytes;
using Network::PacketID;
using Network::PacketSaveDataSkidlark;
using IV = UserData::IntValues;
using LV = UserData::LongValues;
using GT = Gval::GLOBALTYPE;

namespace {

// ---- building expected bytes from the layout ----
void put16(Bytes& b, int v) {
    // High byte first. Only the low 16 bits of v are kept, so 0x8001 goes out as 80 01, which a
    // signed 16-bit reader takes as -32767.
    b.push_back(std::uint8_t(v >> 8));
    b.push_back(std::uint8_t(v));
}
void put32(Bytes& b, std::int32_t v) {
    // The cast to unsigned comes before the shift so that a negative value moves as a plain bit
    // pattern: -2 is written as FF FF FF FE.
    for (int s = 24; s >= 0; s -= 8) b.push_back(std::uint8_t(std::uint32_t(v) >> s));
}
void put64(Bytes& b, std::int64_t v) {
    for (int s = 56; s >= 0; s -= 8) b.push_back(std::uint8_t(std::uint64_t(v) >> s));
}
void zeros(Bytes& b, std::size_t n) { b.insert(b.end(), n, 0); }

struct Sub {
    int kind, level;
};
// One list entry in plain numbers, for a vehicle or a rider alike. It stands in for CharacterSave
// in the expected tables because it can be written as a literal and compared by value.
struct Entry {
    int kind, level, points, uses;
    std::vector<Sub> subs;
};
// One list block by hand. full: the layout with points and uses; m: the sub-entry count written
// (-1: the number of subs).
Bytes listBlock(const std::vector<Entry>& entries, bool full, int room, int count = -1) {
    Bytes b;
    // A count of zero or more is written as given, even when it does not match the entries. That
    // is how a block comes to announce more entries than it holds, or a count with the sign bit
    // set.
    put16(b, count >= 0 ? count : int(entries.size()));
    for (const Entry& e : entries) {
        put16(b, e.kind);
        b.push_back(std::uint8_t(e.level));
        // Points and uses exist only in the full layout. An entry's head is thus 6 bytes in full
        // and 4 in short form, and each sub-entry adds 3 in both.
        if (full) {
            b.push_back(std::uint8_t(e.points));
            b.push_back(std::uint8_t(e.uses));
        }
        b.push_back(std::uint8_t(e.subs.size()));
        for (const Sub& s : e.subs) {
            put16(b, s.kind);
            b.push_back(std::uint8_t(s.level));
        }
    }
    // room is a minimum size. A shorter block is filled up with zeros, a longer one is left as it
    // is, and 0 asks for no padding.
    if (int(b.size()) < room) zeros(b, std::size_t(room) - b.size());
    return b;
}

Bytes frameOf(PacketSaveDataSkidlark& p) {
    // The writer starts on an empty array, so the returned bytes are the whole frame, from its
    // leading length to the count of the extra block. The caller gets its own copy.
    auto w = std::make_shared<Network::ByteData>();
    w->m_data = std::make_shared<Network::ByteArray>(0);
    p.write(w);
    return *w->m_data->ToArray();
}

// The packet as the receiving side builds it from a frame.
std::shared_ptr<PacketSaveDataSkidlark> received(const Bytes& frame) {
    // The reader holds a copy of the frame, and the real number of bytes is given both to it and
    // to the packet. A shortened frame therefore arrives with its true size, whatever its own
    // first four bytes say. Callers look at m_valid right afterwards, as the parse is done by
    // then.
    auto r = std::make_shared<Network::ByteData>();
    r->m_readData = std::make_shared<Bytes>(frame);
    r->m_length = std::int32_t(frame.size());
    return std::make_shared<PacketSaveDataSkidlark>(PacketID::SaveDataSkidlark, std::int32_t(frame.size()), r);
}

// Filled by position in the tests, with characters before vehicles. Both have the same type, so
// swapping the two compiles and quietly tests the wrong list.
struct Blocks {
    Bytes ints, longs, characters, vehicles, mysteryBoxes;
};
// Sets the version and the five blocks and nothing else; the length fields such as charactersLen
// keep what the constructor gave them. No bytes are parsed on this path, so it exercises the
// loader alone.
PacketSaveDataSkidlark packetOf(int version, const Blocks& b) {
    PacketSaveDataSkidlark p(PacketID::SaveDataSkidlark);
    p.version = std::int16_t(version);
    p.ints = std::make_shared<Bytes>(b.ints);
    p.longs = std::make_shared<Bytes>(b.longs);
    p.characters = std::make_shared<Bytes>(b.characters);
    p.vehicles = std::make_shared<Bytes>(b.vehicles);
    p.mysteryBoxes = std::make_shared<Bytes>(b.mysteryBoxes);
    return p;
}

// Ties the record's field names to the layout's: value is the level, value2 the points and value3
// the uses. For a sub-entry only kind and level are taken over, since the layout carries no more.
Entry entryOf(const UserData::CharacterSave& e) {
    Entry out{int(e.globalType), e.value, e.value2, e.value3, {}};
    for (const auto& s : e.listAbilities) out.subs.push_back({int(s.globalType), s.value});
    return out;
}
std::vector<Entry> entriesOf(const std::vector<std::shared_ptr<UserData::CharacterSave>>& list) {
    std::vector<Entry> out;
    for (const auto& e : list) out.push_back(entryOf(*e));
    return out;
}
// These comparisons and PrintTo live in the same namespace as the types, so that std::vector and
// GoogleTest find them by argument-dependent lookup when EXPECT_EQ compares and prints lists.
bool operator==(const Sub& a, const Sub& b) { return a.kind == b.kind && a.level == b.level; }
bool operator==(const Entry& a, const Entry& b) {
    return a.kind == b.kind && a.level == b.level && a.points == b.points && a.uses == b.uses && a.subs == b.subs;
}
// Prints the number of sub-entries and not their contents. Two entries that differ only inside a
// sub-entry look the same in a failure message.
void PrintTo(const Entry& e, std::ostream* os) {
    *os << "{" << e.kind << " L" << e.level << " P" << e.points << " U" << e.uses << " subs " << e.subs.size() << "}";
}

std::shared_ptr<UserData::CharacterSave> addEntry(std::vector<std::shared_ptr<UserData::CharacterSave>>& list,
                                                  const Entry& e) {
    // Level, points and uses are narrowed to one byte each, so 255 is the highest number that an
    // Entry can carry into the record unchanged.
    auto s = std::make_shared<UserData::CharacterSave>(GT(e.kind), std::uint8_t(e.level), std::uint8_t(e.points),
                                                       std::uint8_t(e.uses));
    for (const Sub& sub : e.subs) s->listAbilities.emplace_back(GT(sub.kind), std::uint8_t(sub.level), 0, 0);
    list.push_back(s);
    return s;
}

// Gives consecutive kinds with levels from 1 up: subs(3, 100) is 100 L1, 101 L2, 102 L3. A longer
// run starts with the shorter one, so subs(5, 600) is exactly what must be left when subs(7, 600)
// is cut to five.
std::vector<Sub> subs(int n, int firstKind) {
    std::vector<Sub> out;
    for (int i = 0; i < n; ++i) out.push_back({firstKind + i, i + 1});
    return out;
}

class SaveDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The sink holds the address of this fixture, which lives for one test only. TearDown has
        // to reset it, or later log lines would be written into a destroyed object.
        engine::Log::setSink([this](engine::LogLevel level, const std::string& line) {
            if (level == engine::LogLevel::Error) errors.push_back(line);
            if (level == engine::LogLevel::Warning) warnings.push_back(line);
        });
    }
    void TearDown() override { engine::Log::resetSink(); }

    // A record whose every value is a sentinel, so that a reader's writes show.
    static UserData sentinelRecord() {
        UserData d;
        d._intValues.fill(7777);
        d._longValues.fill(-5);
        d._mysteryBoxes.fill(9);
        // Both lists start with one entry, so a load that yields an empty list can be told from
        // one that never touched the list.
        addEntry(d._vehicles, {300, 9, 9, 9, {{301, 1}}});
        addEntry(d._characters, {400, 8, 8, 8, {}});
        return d;
    }
    // Compares the lists by content, so two records match even when their entries are different
    // objects. The change counters are left out and need their own checks.
    static bool sameData(const UserData& a, const UserData& b) {
        return a._intValues == b._intValues && a._longValues == b._longValues && a._mysteryBoxes == b._mysteryBoxes &&
               entriesOf(a._vehicles) == entriesOf(b._vehicles) && entriesOf(a._characters) == entriesOf(b._characters);
    }

    // Gathered over the whole test. Loops over several cases clear errors at the top of each
    // round, so that a count belongs to that round alone.
    std::vector<std::string> errors, warnings;
};

}  // namespace

TEST_F(SaveDataTest, FreshRecordDumpsToItsLayoutByteForByte) {
    UserData ud;
    auto dump = ud.generateFullSaveDataDump();
    ASSERT_TRUE(dump);
    EXPECT_EQ(dump->m_id, 27);
    EXPECT_EQ(dump->version, 3);

    Bytes expected;
    // The leading length covers the whole frame, its own four bytes included.
    put32(expected, 721);  // 6 + 2 + (2 + 640) + (2 + 40) + (2 + 4) + (2 + 2) + (2 + 13) + 4
    put16(expected, 27);
    put16(expected, 3);
    // Each block is a 16-bit byte count followed by its bytes: 160 ints of 4 bytes make 640, 5
    // longs of 8 make 40, and the 13 mystery boxes take one byte each.
    put16(expected, 640), zeros(expected, 640);
    put16(expected, 40), zeros(expected, 40);
    put16(expected, 4), zeros(expected, 4);  // characters: count 0 and two zero bytes of room growth
    put16(expected, 2), zeros(expected, 2);  // vehicles: count 0
    put16(expected, 13), zeros(expected, 13);
    // The count of the extra block is 32 bits wide, unlike the 16-bit counts before it. With
    // nothing in the block, these four bytes end the frame.
    put32(expected, 0);
    EXPECT_EQ(frameOf(*dump), expected);
    EXPECT_EQ(dump->charactersLen, 4);
    EXPECT_EQ(dump->vehiclesLen, 2);
    EXPECT_EQ(ud.totalSaveChanges, 0);
}

TEST_F(SaveDataTest, BlocksCarryTheValuesBigEndianAndListsTheirWholeBuffer) {
    UserData ud;
    ud._intValues[0] = 11;
    ud.setInt(IV::RunCount, 0x01020304);
    ud.setInt(IV::Stats_OpenedMysteryBoxes, -2);
    ud.setLong(LV::DailyWord, 0x4946);
    ud._mysteryBoxes[12] = 4;
    // Read after the setters, which may count changes of their own. The later check is only that
    // the dump adds none.
    const int changesBefore = ud.totalSaveChanges;

    auto dump = ud.generateFullSaveDataDump();
    Bytes ints;
    // Slots are checked by number, which also pins the enum to the stored layout: RunCount must
    // stay slot 3 and Stats_OpenedMysteryBoxes slot 159. Moving either would make stored records
    // read back wrongly.
    for (int i = 0; i < 160; ++i) put32(ints, i == 0 ? 11 : i == 3 ? 0x01020304 : i == 159 ? -2 : 0);
    EXPECT_EQ(*dump->ints, ints);
    Bytes longs;
    for (int i = 0; i < 5; ++i) put64(longs, i == 4 ? 0x4946 : 0);
    EXPECT_EQ(*dump->longs, longs);
    Bytes boxes(13, 0);
    boxes[12] = 4;
    EXPECT_EQ(*dump->mysteryBoxes, boxes);
    EXPECT_TRUE(dump->extra && dump->extra->empty());
    EXPECT_EQ(ud.totalSaveChanges, changesBefore) << "the dump counts nothing";

    struct Case {
        const char* what;
        std::vector<Entry> vehicles, riders;
        Bytes vehicleBlock, riderBlock;
    };
    // Sizes follow from 2 bytes of count, 6 per entry and 3 per sub-entry. One entry with four
    // sub-entries is 2 + 6 + 12 = 20 bytes, and a fifth would make 23, more than the 20 bytes of
    // room. The zeros after the last entry are part of the expected block, because the dump sends
    // its whole buffer.
    const Case cases[] = {
        {"one vehicle without sub-entries takes 8 of its 20 bytes",
         {{68, 1, 3, 2, {}}}, {},
         {0, 1, 0, 0x44, 1, 3, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0}},
        {"a vehicle with 4 sub-entries fills its 20 bytes exactly",
         {{68, 1, 3, 2, subs(4, 500)}}, {},
         listBlock({{68, 1, 3, 2, subs(4, 500)}}, true, 20), {0, 0, 0, 0}},
        {"a rider with 5 sub-entries grows its 20 bytes to 44 at the fifth kind",
         {}, {{70, 2, 0, 0, subs(5, 600)}},
         {0, 0}, listBlock({{70, 2, 0, 0, subs(5, 600)}}, true, 44)},
        {"an entry with 7 sub-entries keeps the first 5",
         {}, {{70, 2, 0, 0, subs(7, 600)}},
         {0, 0}, listBlock({{70, 2, 0, 0, subs(5, 600)}}, true, 44)},
        {"two riders fill 40 bytes of room",
         {}, {{70, 1, 0, 0, subs(2, 600)}, {71, 3, 4, 5, {}}},
         {0, 0}, listBlock({{70, 1, 0, 0, subs(2, 600)}, {71, 3, 4, 5, {}}}, true, 40)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UserData d;
        for (const Entry& e : c.vehicles) addEntry(d._vehicles, e);
        for (const Entry& e : c.riders) addEntry(d._characters, e);
        auto p = d.generateFullSaveDataDump();
        EXPECT_EQ(*p->vehicles, c.vehicleBlock);
        EXPECT_EQ(*p->characters, c.riderBlock);
    }
    EXPECT_EQ(listBlock({{70, 2, 0, 0, subs(5, 600)}}, true, 0).size(), 23u) << "23 bytes written of the 44";
}

TEST_F(SaveDataTest, AFilledRecordComesBackThroughTheFrame) {
    UserData sent;
    // Runs from -80000000 in slot 0 to 79000477 in slot 159, so both signs occur and no two slots
    // are equal; a shifted or swapped slot would show.
    for (int i = 0; i < 160; ++i) sent._intValues[std::size_t(i)] = i * 1000003 - 80000000;
    // Slot 0 holds -17 and the others need more than 32 bits, so a reader that drops the upper
    // half fails here.
    for (int i = 0; i < 5; ++i) sent._longValues[std::size_t(i)] = (std::int64_t(i) << 40) - 17;
    for (int i = 0; i < 13; ++i) sent._mysteryBoxes[std::size_t(i)] = std::uint8_t(i % 5);
    // Values above 127 show that level, points and uses come back as unsigned bytes.
    addEntry(sent._vehicles, {68, 255, 254, 253, subs(3, 100)});
    addEntry(sent._vehicles, {229, 1, 0, 0, {}});
    addEntry(sent._vehicles, {230, 4, 2, 1, subs(7, 200)});
    addEntry(sent._characters, {70, 3, 1, 0, subs(5, 300)});
    addEntry(sent._characters, {71, 1, 0, 0, {}});

    auto packet = received(frameOf(*sent.generateFullSaveDataDump()));
    ASSERT_TRUE(packet->m_valid);
    UserData got;
    got.loadFromSaveDataPacket(*packet);

    UserData expected = sent;
    // Copying the record copies shared pointers, so expected and sent hold the same entries at
    // first. The third vehicle gets its own copy before its sixth and seventh sub-entries are
    // erased; otherwise the erase would change sent as well.
    expected._vehicles[2] = std::make_shared<UserData::CharacterSave>(*sent._vehicles[2]);
    expected._vehicles[2]->listAbilities.erase(expected._vehicles[2]->listAbilities.begin() + 5,
                                               expected._vehicles[2]->listAbilities.end());
    EXPECT_TRUE(sameData(got, expected));
    EXPECT_EQ(entriesOf(got._vehicles), entriesOf(expected._vehicles));
    EXPECT_EQ(entriesOf(got._characters), entriesOf(expected._characters));
    EXPECT_EQ(got.totalSaveChanges, 0) << "reading counts no changes";
    // The six counters are checked one by one, besides the total, so a load that marks a single
    // kind of data as changed is caught too.
    EXPECT_EQ(got.saveDataChanges, (std::array<std::int32_t, 6>{}));
    EXPECT_TRUE(errors.empty());
}

TEST_F(SaveDataTest, FixedWidthBlocksFillWhatTheyHoldAndIgnoreTheRest) {
    struct Case {
        const char* what;
        Blocks blocks;
        int intsSet, longsSet, boxesSet;
    };
    // Byte i holds i + 1, wrapping after 255, so every slot's expected value can be worked out
    // from its position. The ints block 01 02 03 04 05 06 07 08 gives 0x01020304 and 0x05060708.
    auto counting = [](std::size_t n) {
        Bytes b;
        for (std::size_t i = 0; i < n; ++i) b.push_back(std::uint8_t(i + 1));
        return b;
    };
    // The number of slots set is the number of whole values in the block, capped at the slots
    // there are. 12 bytes of longs hold one value and 4 spare bytes, so one slot is set; 48 bytes
    // hold six, but only five slots exist. The 0, 0 pairs are list blocks with a count of zero.
    const Case cases[] = {
        {"400-byte ints block", {counting(400), {}, {0, 0}, {0, 0}, {}}, 100, 0, 0},
        {"645-byte ints block", {counting(645), {}, {0, 0}, {0, 0}, {}}, 160, 0, 0},
        {"3-byte ints block", {counting(3), {}, {0, 0}, {0, 0}, {}}, 0, 0, 0},
        {"12-byte longs block", {{}, counting(12), {0, 0}, {0, 0}, {}}, 0, 1, 0},
        {"48-byte longs block", {{}, counting(48), {0, 0}, {0, 0}, {}}, 0, 5, 0},
        {"20-byte mystery-box block", {{}, {}, {0, 0}, {0, 0}, counting(20)}, 0, 0, 13},
        {"5-byte mystery-box block", {{}, {}, {0, 0}, {0, 0}, counting(5)}, 0, 0, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UserData ud = sentinelRecord();
        ud.loadFromSaveDataPacket(packetOf(3, c.blocks));
        for (int i = 0; i < 160; ++i) {
            std::uint32_t want = 7777;
            if (i < c.intsSet) {
                want = 0;
                // The cast repeats the wrap in counting(): slot 63 is made of 253, 254, 255 and
                // 256, and so reads 0xFDFEFF00. The longs below need no cast, as their highest
                // byte is 40.
                for (int k = 0; k < 4; ++k) want = want << 8 | std::uint8_t(i * 4 + k + 1);
            }
            EXPECT_EQ(ud._intValues[std::size_t(i)], std::int32_t(want)) << "int slot " << i;
        }
        for (int i = 0; i < 5; ++i) {
            std::int64_t want = -5;
            if (i < c.longsSet) {
                want = 0;
                for (int k = 0; k < 8; ++k) want = want << 8 | std::int64_t(i * 8 + k + 1);
            }
            EXPECT_EQ(ud._longValues[std::size_t(i)], want) << "long slot " << i;
        }
        for (int i = 0; i < 13; ++i)
            EXPECT_EQ(ud._mysteryBoxes[std::size_t(i)], i < c.boxesSet ? i + 1 : 9) << "box " << i;
    }
}

TEST_F(SaveDataTest, ListBlocksByVersionAndLayout) {
    struct Case {
        const char* what;
        int version;
        Bytes vehicles, characters;
        std::vector<Entry> wantVehicles, wantRiders;
        bool cutLogged;
    };
    // Built without padding, so cutting from the end removes entry bytes and not spare zeros. The
    // block is 2 + 9 + 6 + 12 = 29 bytes long and its third entry starts at byte 17.
    const Bytes three = listBlock({{68, 1, 2, 3, subs(1, 500)}, {69, 2, 0, 0, {}}, {70, 3, 0, 0, subs(2, 600)}}, true, 0, 3);
    Bytes cutThird = three;  // the third entry's kind and level, no more
    // Takes away two sub-entries of 3 bytes and the points, uses and sub-entry count. Of the 29
    // bytes 20 are left, which ends the block 3 bytes into the third entry.
    cutThird.resize(three.size() - 2 * 3 - 3);
    Bytes cutThirdsSubs = three;  // the third entry whole but for part of its second sub-entry
    // Leaves 27 bytes: the first sub-entry of the third entry is whole, and one byte of the second
    // remains.
    cutThirdsSubs.resize(three.size() - 2);
    // Version 1 vehicles have no count and take 3 bytes each, so 8 bytes give two entries, and the
    // two left over are dropped without an error. Where a count promises more than the block
    // holds, an entry cut in its head is dropped, one cut in its sub-entries keeps the whole ones,
    // and an error is logged. Unlike a negative count, a cut list does not make the load refuse
    // the packet.
    const Case cases[] = {
        {"version 1: count-less vehicles, levels from bytes 2 and 5", 1,
         {0, 10, 2, 0, 11, 3, 0xAA, 0xBB}, listBlock({{70, 4, 0, 0, {{71, 2}}}}, false, 0),
         {{10, 2, 0, 0, {}}, {11, 3, 0, 0, {}}}, {{70, 4, 0, 0, {{71, 2}}}}, false},
        {"version 1: a 2-byte vehicle block is an empty list", 1, {0, 10}, {0, 0}, {}, {}, false},
        {"version 2: short vehicles, points and uses 0", 2,
         listBlock({{68, 3, 0, 0, subs(2, 500)}, {69, 1, 0, 0, {}}}, false, 0),
         listBlock({{70, 5, 0, 0, {}}}, false, 19),
         {{68, 3, 0, 0, subs(2, 500)}, {69, 1, 0, 0, {}}}, {{70, 5, 0, 0, {}}}, false},
        {"version 3: full layout with trailing room", 3,
         listBlock({{68, 3, 7, 8, subs(2, 500)}}, true, 20), listBlock({{70, 5, 6, 1, subs(5, 600)}}, true, 44),
         {{68, 3, 7, 8, subs(2, 500)}}, {{70, 5, 6, 1, subs(5, 600)}}, false},
        {"version 3: count 3 with the third entry cut keeps 2", 3, cutThird, {0, 0},
         {{68, 1, 2, 3, subs(1, 500)}, {69, 2, 0, 0, {}}}, {}, true},
        {"version 3: the third entry cut inside its sub-entries keeps the one it holds", 3, cutThirdsSubs, {0, 0},
         {{68, 1, 2, 3, subs(1, 500)}, {69, 2, 0, 0, {}}, {70, 3, 0, 0, subs(1, 600)}}, {}, true},
        {"version 2: a rider whose sub-entries are cut keeps those it holds", 2, {0, 0},
         Bytes{0, 1, 0, 70, 4, 3, 0, 71, 2, 0}, {}, {{70, 4, 0, 0, {{71, 2}}}}, true},
        {"version 3: count 2 in a block of one entry keeps it", 3,
         listBlock({{68, 1, 2, 3, {}}}, true, 0, 2), {0, 0}, {{68, 1, 2, 3, {}}}, {}, true},
        {"version 3: blocks too short for a count are empty lists", 3, {}, {0}, {}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        errors.clear();
        UserData ud = sentinelRecord();
        // Blocks wants characters before vehicles, the reverse of the order in Case.
        ud.loadFromSaveDataPacket(packetOf(c.version, {{}, {}, c.characters, c.vehicles, {}}));
        EXPECT_EQ(entriesOf(ud._vehicles), c.wantVehicles);
        EXPECT_EQ(entriesOf(ud._characters), c.wantRiders);
        EXPECT_EQ(!errors.empty(), c.cutLogged);
        EXPECT_EQ(ud._intValues[5], 7777) << "an empty ints block sets nothing";
    }
}

TEST_F(SaveDataTest, SubEntryCountsOutsideZeroToFiveKeepTheNextEntryInStep) {
    Bytes block;
    put16(block, 3);
    // Announces 7 sub-entries, and 7 follow. The loader must keep five but still step over all
    // seven, or the next entry would be read from the middle of the sixth.
    put16(block, 68), block.push_back(1), block.push_back(0), block.push_back(0), block.push_back(7);
    for (const Sub& s : subs(7, 500)) put16(block, s.kind), block.push_back(std::uint8_t(s.level));
    // A sub-entry count of 0xFF is taken as none, and no bytes are skipped for it: the entry of
    // kind 70 follows directly and must come back whole.
    put16(block, 69), block.push_back(2), block.push_back(0), block.push_back(0), block.push_back(0xFF);
    put16(block, 70), block.push_back(3), block.push_back(1), block.push_back(1), block.push_back(0);

    UserData ud;
    ud.loadFromSaveDataPacket(packetOf(3, {{}, {}, {0, 0}, block, {}}));
    const std::vector<Entry> want = {{68, 1, 0, 0, subs(5, 500)}, {69, 2, 0, 0, {}}, {70, 3, 1, 1, {}}};
    EXPECT_EQ(entriesOf(ud._vehicles), want);
    // One warning for the count of 7 and one for 0xFF. Both entries are still usable, so nothing
    // is logged as an error.
    EXPECT_EQ(std::count_if(warnings.begin(), warnings.end(),
                            [](const std::string& w) { return w.find("sub-entries") != std::string::npos; }),
              2);
    EXPECT_TRUE(errors.empty());
}

TEST_F(SaveDataTest, AFrameCutAtOrInsideAnyCountIsRefusedWhole) {
    UserData filled = sentinelRecord();
    const Bytes frame = frameOf(*UserData().generateFullSaveDataDump());
    // Where each count of the fresh record's frame starts: version, then ints, longs, characters,
    // vehicles and mystery boxes (int16 each) and extra (int32).
    const std::size_t counts[] = {6, 8, 650, 692, 698, 702, 717};
    // The offsets hold for a frame of exactly this size. Each count sits right behind the block
    // before it: 8 + 2 + 640 = 650, then 650 + 2 + 40 = 692. A new slot or block moves every
    // offset after it, and this check stops the test before it cuts in the wrong places.
    ASSERT_EQ(frame.size(), 721u);
    std::vector<std::size_t> cuts;
    for (std::size_t at : counts) {
        cuts.push_back(at);      // the frame ends just before the count
        cuts.push_back(at + 1);  // ... or inside it
    }
    cuts.push_back(719), cuts.push_back(720);  // inside the 32-bit extra count
    for (std::size_t cut : cuts) {
        SCOPED_TRACE("a frame of " + std::to_string(cut) + " bytes");
        errors.clear();
        // The first four bytes still say 721 while received() passes the shortened size, so the
        // frame contradicts itself just as a broken-off one would.
        Bytes shortFrame(frame.begin(), frame.begin() + std::ptrdiff_t(cut));
        const auto packet = received(shortFrame);
        EXPECT_FALSE(packet->m_valid);
        UserData ud = filled;
        ud.loadFromSaveDataPacket(*packet);
        EXPECT_TRUE(sameData(ud, filled));
        // Exactly one line for parsing and loading together: a refused packet is neither passed
        // over in silence nor reported twice.
        EXPECT_EQ(errors.size(), 1u);
    }
    // the whole frame is accepted and applied
    const auto whole = received(frame);
    EXPECT_TRUE(whole->isAccepted(std::int32_t(frame.size())));
    // A fresh record's frame carries an empty vehicle list, so the sentinel vehicle must be gone.
    // This shows that the refusals above come from the cuts and not from the frame itself.
    UserData ud = filled;
    ud.loadFromSaveDataPacket(*whole);
    EXPECT_TRUE(ud._vehicles.empty());
}

TEST_F(SaveDataTest, MalformedPacketsAndUnknownVersionsLeaveTheRecordAsItWas) {
    UserData filled = sentinelRecord();
    // A valid full ints block of 0x01010101 values. In the cases that carry it, any int slot that
    // changes shows that part of a refused packet was applied.
    Bytes goodInts(640, 1);

    Bytes frame = frameOf(*UserData().generateFullSaveDataDump());
    Bytes negative = frame;
    // The count 640 is 02 80 in the frame; with FF as its high byte it reads as -128.
    negative[8] = 0xFF;  // ints count
    Bytes cut = frame;
    cut.resize(300);

    struct Case {
        const char* what;
        std::shared_ptr<PacketSaveDataSkidlark> packet;
    };
    // The fault sits in a list block while the ints beside it are good. The packet must be refused
    // as a whole, so a bad list count may not leave the ints already taken over.
    auto negativeVehicleCount = std::make_shared<PacketSaveDataSkidlark>(
        packetOf(3, {goodInts, {}, {0, 0}, listBlock({{68, 1, 0, 0, {}}}, true, 20, 0x8001), {}}));
    auto negativeRiderCount = std::make_shared<PacketSaveDataSkidlark>(
        packetOf(2, {goodInts, {}, {0xFF, 0xFF}, {0, 0}, {}}));
    const Case cases[] = {
        {"a negative block length", received(negative)},
        {"a frame cut inside the ints", received(cut)},
        {"version 4", std::make_shared<PacketSaveDataSkidlark>(packetOf(4, {goodInts, {}, {0, 0}, {0, 0}, {}}))},
        {"version -1", std::make_shared<PacketSaveDataSkidlark>(packetOf(-1, {goodInts, {}, {0, 0}, {0, 0}, {}}))},
        {"a negative vehicle count", negativeVehicleCount},
        {"a negative rider count", negativeRiderCount},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        errors.clear();
        UserData ud = filled;
        ud.loadFromSaveDataPacket(*c.packet);
        EXPECT_TRUE(sameData(ud, filled));
        // Compares pointers: the copied record shares its entries with filled, so a list rebuilt
        // with equal contents would still fail here.
        EXPECT_EQ(ud._vehicles[0], filled._vehicles[0]) << "the very same entry is kept";
        EXPECT_EQ(errors.size(), 1u);
        EXPECT_EQ(ud.totalSaveChanges, 0);
    }
}

// ---- first play: the record of the booted game's frame controller ----

namespace {

// Runs on a booted game, because the calls under test reach Main's record, the feature switches
// and the general config through their global instances. TearDown writes back the two settings
// that tests change, and does so before the harness is dropped.
class FirstPlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::Harness::Options o;
        o.boot = true;
        h = std::make_unique<testsupport::Harness>(o);
        ASSERT_TRUE(Main::instance && Main::instance->userData);
        ASSERT_TRUE(Settings::instance && Settings::instance->features);
        ASSERT_TRUE(ResLoad::instance && ResLoad::instance->generalConfigsAsset);
        ASSERT_TRUE(TutorialSettings::instance);
        unlockAllThemes = Settings::instance->features->UnlockAllThemes;
        defaultTheme = ResLoad::instance->generalConfigsAsset->DefaultTheme;
    }
    void TearDown() override {
        Settings::instance->features->UnlockAllThemes = unlockAllThemes;
        ResLoad::instance->generalConfigsAsset->DefaultTheme = defaultTheme;
        h.reset();
    }
    UserData& ud() { return *Main::instance->userData; }
    void setThemes(int value) {
        // Slots 58 to 63 hold the progress of the six themes. The counters are cleared afterwards,
        // so that a later check sees only the changes made by the call under test.
        for (int slot = 58; slot <= 63; ++slot) ud().setInt(IV(slot), value);
        ud().clearSaveDataChangesCounters();
    }
    std::vector<int> themes() {
        std::vector<int> out;
        for (int slot = 58; slot <= 63; ++slot) out.push_back(ud().getInt(IV(slot)));
        return out;
    }

    std::unique_ptr<testsupport::Harness> h;
    bool unlockAllThemes = false;
    Gval::THEME defaultTheme = Gval::THEME::NONE;
};

}  // namespace

TEST_F(FirstPlayTest, VersionZeroLocksEveryThemeOpensTheDefaultAndSkipsFirstPlaySteps) {
    auto steps = std::make_shared<TutorialAsset>();
    for (int i = 0; i < 5; ++i) {
        TutorialAsset::TutorialEvent e;
        e.tuto_id = Loc::ID(i + 1);
        // The events at positions 1 and 3 are marked, which stand for the bits 2 and 8 in the
        // general tutorial flags. The test sets bit 1 beforehand and expects 1 | 2 | 8 = 11, so
        // flags that were already set must survive.
        e.CompletedOnFirstPlay = i == 1 || i == 3;
        steps->myTutorialEvents.push_back(e);
    }
    TutorialSettings::instance->tutorialAssets.at(0) = steps;

    struct Case {
        Gval::THEME defaultTheme;
        std::vector<int> want;  // slots 58 (WOODS) to 63 (FILMSET)
    };
    const Case cases[] = {
        {Gval::THEME::CITY, {-1, 0, -1, -1, -1, -1}},
        {Gval::THEME::WOODS, {0, -1, -1, -1, -1, -1}},
        {Gval::THEME::FILMSET, {-1, -1, -1, -1, -1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.defaultTheme));
        // 4 is neither the locked value -1 nor the opened value 0, so a theme that the reset
        // misses stands out.
        setThemes(4);
        ud().setInt(IV::TutorialGeneralFlags, 1);
        ud().clearSaveDataChangesCounters();
        ResLoad::instance->generalConfigsAsset->DefaultTheme = c.defaultTheme;
        // The packet is built from its id alone, with no version or blocks set, which is what
        // leads the loader into the first-play reset.
        ud().loadFromSaveDataPacket(PacketSaveDataSkidlark(PacketID::SaveDataSkidlark));
        EXPECT_EQ(themes(), c.want);
        EXPECT_EQ(ud().getInt(IV::TutorialGeneralFlags), 1 | 2 | 8);
        // Six theme slots and the tutorial flags make at least seven changes. The check is a lower
        // bound, so a slot written twice does not fail it.
        EXPECT_GE(ud().saveDataChanges[UserData::changesInts], 7);
        EXPECT_GE(ud().totalSaveChanges, 7);
    }
}

TEST_F(FirstPlayTest, VersionZeroWithAllThemesUnlockedChangesNothing) {
    setThemes(3);
    // With this switch on, first play must leave the themes alone and count no change, so nothing
    // is left waiting to be stored.
    Settings::instance->features->UnlockAllThemes = true;
    ud().loadFromSaveDataPacket(PacketSaveDataSkidlark(PacketID::SaveDataSkidlark));
    EXPECT_EQ(themes(), std::vector<int>(6, 3));
    EXPECT_EQ(ud().totalSaveChanges, 0);
}

TEST_F(FirstPlayTest, ThemeProgressAdvancesUpToSix) {
    struct Case {
        Gval::THEME theme;
        int before, after;
    };
    // A step adds one while the value is below 6, also for negative ones: -1 becomes 0, which
    // opens a locked theme. Values of 6 or more stay, so 7 is not pulled back to 6.
    const Case cases[] = {
        {Gval::THEME::WOODS, -1, 0}, {Gval::THEME::PARK, 0, 1}, {Gval::THEME::MINE, 5, 6},
        {Gval::THEME::CITY, 6, 6},   {Gval::THEME::WASTELAND, 7, 7}, {Gval::THEME::FILMSET, -3, -2},
    };
    // Indexed by the number of the theme, with None in place 0 for THEME::NONE. The order has to
    // follow the THEME enum.
    const IV slots[] = {IV::None, IV::Progress_THEME_WOODS, IV::Progress_THEME_CITY, IV::Progress_THEME_PARK,
                        IV::Progress_THEME_WASTELAND, IV::Progress_THEME_MINE, IV::Progress_THEME_FILMSET};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.theme));
        setThemes(2);
        const IV slot = slots[int(c.theme)];
        ud().setInt(slot, c.before);
        Main::instance->IncreaseThemeProgressValue(c.theme);
        EXPECT_EQ(ud().getInt(slot), c.after);
        for (IV other : slots) {
            if (other == IV::None || other == slot) continue;
            EXPECT_EQ(ud().getInt(other), 2);
        }
    }
    setThemes(2);
    // Values that name no theme must be ignored without touching a slot or a counter; 42 lies
    // outside the enum's named values.
    for (Gval::THEME notATheme : {Gval::THEME::NONE, Gval::THEME::LAST, Gval::THEME(42)})
        Main::instance->IncreaseThemeProgressValue(notATheme);
    EXPECT_EQ(themes(), std::vector<int>(6, 2));
    EXPECT_EQ(ud().totalSaveChanges, 0);
}

TEST_F(FirstPlayTest, ReachingTheThresholdUnlocksTheThemesMissionVehicleOnce) {
    Main& main = *Main::instance;
    // Gives Main a locked vehicle of the wanted kind, with its base item equipped, and enters the
    // same object in both the list and the dictionary. The pointer comparisons below rely on that
    // shared object.
    auto vehicleOf = [&](GT kind) {
        auto v = std::make_shared<CharacterData>(kind);
        auto base = std::make_shared<ItemAsset>();
        base->globalType = kind;
        v->inventory->equippedItems.push_back(base);
        main.currentVehicles.push_back(v);
        main.dictVehicles[kind] = v;
        return v;
    };
    auto woods = vehicleOf(GT::Vehicle_WOODS);
    auto city = vehicleOf(GT::Vehicle_CITY);
    auto entries = [&](GT kind) {
        return std::count_if(ud()._vehicles.begin(), ud()._vehicles.end(),
                             [kind](const auto& e) { return e && e->globalType == kind; });
    };

    // Thresholds differ by theme: WOODS unlocks its vehicle on the step from 4 to 5, CITY only on
    // reaching 6.
    setThemes(4);
    main.IncreaseThemeProgressValue(Gval::THEME::WOODS);
    EXPECT_TRUE(woods->isUnlocked());
    EXPECT_EQ(main.selectedVehicle, woods);
    EXPECT_EQ(main.vehicleJustUnlocked, woods);
    EXPECT_EQ(entries(GT::Vehicle_WOODS), 1);

    main.IncreaseThemeProgressValue(Gval::THEME::CITY);  // 4 -> 5: below CITY's threshold
    EXPECT_FALSE(city->isUnlocked());
    main.IncreaseThemeProgressValue(Gval::THEME::CITY);  // 5 -> 6
    EXPECT_TRUE(city->isUnlocked());
    EXPECT_EQ(main.vehicleJustUnlocked, city);

    main.IncreaseThemeProgressValue(Gval::THEME::WOODS);  // 5 -> 6: already unlocked
    main.IncreaseThemeProgressValue(Gval::THEME::WOODS);  // stays 6
    EXPECT_EQ(entries(GT::Vehicle_WOODS), 1);
    // Still the city vehicle: the further WOODS steps add no second entry to the record and do not
    // announce an old unlock as a new one.
    EXPECT_EQ(main.vehicleJustUnlocked, city);
    EXPECT_EQ(ud().getInt(IV::Progress_THEME_WOODS), 6);
}

TEST_F(FirstPlayTest, ARecordThatIsNotTheFrameControllersOnlyLocksItsThemes) {
    UserData other;
    setThemes(3);
    // Drops the lines logged during the boot, so that the count at the end covers only the reset.
    h->clearLogs();
    other.FirstPlayDataResets();
    // All six themes stay locked here. Opening the default theme is kept for Main's own record,
    // which must come through this call unchanged.
    for (int slot = 58; slot <= 63; ++slot) EXPECT_EQ(other.getInt(IV(slot)), -1);
    EXPECT_EQ(themes(), std::vector<int>(6, 3));
    EXPECT_EQ(h->countLogs(engine::LogLevel::Error, "not the frame controller's record"), 1);
}
