/*
 * Tests the save-data packet with id 27 byte by byte, then the packing of short texts into an
 * integer. The packet is a version followed by counted blocks of bytes, and its tests start from
 * one small packet and the frame expected for it: small is written and compared with smallFrame,
 * and damaged copies of smallFrame are read back through receive. Reading reports trouble in two
 * ways, m_valid for the blocks and isAccepted for the frame's length as a whole.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/base/ByteArray.h"
#include "game/base/ByteData.h"
#include "game/playerdata/PacketSaveDataSkidlark.h"
#include "game/net/StringToLongPacker.h"

using Network::ByteArray;
using Network::ByteData;
using Network::Bytes;
using Network::PacketID;
using Network::PacketSaveDataSkidlark;

namespace {

std::shared_ptr<Bytes> bytes(Bytes b) { return std::make_shared<Bytes>(std::move(b)); }

// A room of 0 forces the buffer to grow while the packet is being written; a larger one gives it
// space in advance.
std::shared_ptr<ByteData> writer(int room) {
    auto bd = std::make_shared<ByteData>();
    bd->m_data = std::make_shared<ByteArray>(room);
    return bd;
}

// Reads one frame as the packet handler would: the reader aimed at the frame, its end at the length the
// frame's header announces (clamped to the bytes there are).
std::shared_ptr<PacketSaveDataSkidlark> receive(const Bytes& frame, std::int32_t* announced = nullptr) {
    auto bd = std::make_shared<ByteData>();
    bd->m_readData = std::make_shared<Bytes>(frame);
    bd->m_length = std::int32_t(frame.size());
    // The order matters: the length comes first, then the reader's end is moved, then the id is
    // read, which leaves the reader at the version for the constructor.
    const std::int32_t len = bd->readInt32();
    // Hands out the length as announced, before clamping. With 30 announced and 25 bytes present
    // the reader stops at 25, but isAccepted must be asked about 30.
    if (announced) *announced = len;
    bd->m_length = std::min(len, std::int32_t(frame.size()));
    return std::make_shared<PacketSaveDataSkidlark>(PacketID(bd->readInt16()), len, bd);
}

// A small packet: version 3, ints {1, 2}, longs {3}, everything else empty.
PacketSaveDataSkidlark small() {
    PacketSaveDataSkidlark p(PacketID::SaveDataSkidlark);
    p.version = 3;
    p.ints = bytes({1, 2});
    p.longs = bytes({3});
    return p;
}

// The damage cases below rely on these offsets: version at 6, ints count at 8, longs count at 12,
// the three empty counts from 15 to 20, extra count at 21. The extra block has an int32 count, the
// others an int16. A change of layout means changing those cases too.
const Bytes smallFrame = {0, 0, 0, 25, 0, 27, 0, 3,  // length 25, id 27, version 3
                          0, 2, 1, 2,                // ints
                          0, 1, 3,                   // longs
                          0, 0, 0, 0, 0, 0,          // characters, vehicles, mystery boxes
                          0, 0, 0, 0};               // extra

}  // namespace

// The length fields are left unset in small, so the values checked here were stored by write from
// the sizes of the blocks.
TEST(PacketSaveDataSkidlark, WritesItsFrameAndStoresTheCounts) {
    auto w = writer(0);
    PacketSaveDataSkidlark p = small();
    p.write(w);
    EXPECT_EQ(*w->m_data->ToArray(), smallFrame);
    EXPECT_EQ(p.m_len, 25);
    EXPECT_EQ(p.intsLen, 2);
    EXPECT_EQ(p.longsLen, 1);
    EXPECT_EQ(p.extraLen, 0);

    // a second frame after another one in the same buffer: its own length at its own start
    p.extra = bytes({7, 7, 7});
    // Three more bytes in extra make this frame 28 long. Its length must go to offset 25, where it
    // starts, and not over the first frame's length at offset 0.
    p.write(w);
    const Bytes both = *w->m_data->ToArray();
    ASSERT_EQ(both.size(), 25u + 28u);
    EXPECT_EQ(Bytes(both.begin() + 25, both.begin() + 29), (Bytes{0, 0, 0, 28}));
    EXPECT_EQ(Bytes(both.end() - 7, both.end()), (Bytes{0, 0, 0, 3, 7, 7, 7}));
    EXPECT_EQ(p.extraLen, 3);
}

TEST(PacketSaveDataSkidlark, ReadsBackWhatItWrote) {
    auto w = writer(64);
    PacketSaveDataSkidlark sent = small();
    sent.characters = bytes({0, 0, 0, 0});
    sent.vehicles = bytes({0, 1, 0, 0x44, 1, 3, 2, 0});
    // Thirteen bytes of value 4; braces would make it a block of the two bytes 13 and 4.
    sent.mysteryBoxes = bytes(Bytes(13, 4));
    sent.extra = bytes({9});
    sent.write(w);

    std::int32_t len = 0;
    auto got = receive(*w->m_data->ToArray(), &len);
    EXPECT_TRUE(got->m_valid);
    EXPECT_TRUE(got->isAccepted(len));
    EXPECT_EQ(got->m_id, 27);
    EXPECT_EQ(got->version, 3);
    // The blocks are compared by content, through the pointers, as reading makes buffers of its
    // own.
    EXPECT_EQ(*got->ints, *sent.ints);
    EXPECT_EQ(*got->longs, *sent.longs);
    EXPECT_EQ(*got->characters, *sent.characters);
    EXPECT_EQ(*got->vehicles, *sent.vehicles);
    EXPECT_EQ(*got->mysteryBoxes, *sent.mysteryBoxes);
    EXPECT_EQ(*got->extra, *sent.extra);
    EXPECT_EQ(got->vehiclesLen, 8);
    EXPECT_EQ(got->extraLen, 1);
}

TEST(PacketSaveDataSkidlark, NegativeOrCutOffBlocksAndLeftoverBytesAreNotAccepted) {
    struct Case {
        const char* what;
        std::function<void(Bytes&)> damage;
        bool valid;
    };
    // Cases that cut the frame also set its low length byte, so header and size agree and the cut
    // alone is tested. In the last two the blocks are intact, hence valid, but 25 bytes are read
    // against 30 and 26 announced. Of the negative counts, 0xFFFE is -2 and 0x8000 is -32768.
    const Case cases[] = {
        {"negative ints count", [](Bytes& f) { f[8] = 0xFF, f[9] = 0xFE; }, false},
        {"negative longs count", [](Bytes& f) { f[12] = 0x80, f[13] = 0x00; }, false},
        {"negative extra count", [](Bytes& f) { f[21] = 0xFF; }, false},
        {"ints count past the frame", [](Bytes& f) { f[9] = 40; }, false},
        {"frame cut inside the longs", [](Bytes& f) { f.resize(14), f[3] = 14; }, false},
        {"frame cut before the version", [](Bytes& f) { f.resize(7), f[3] = 7; }, false},
        {"frame of the version alone", [](Bytes& f) { f.resize(8), f[3] = 8; }, false},
        {"frame cut inside the ints count", [](Bytes& f) { f.resize(9), f[3] = 9; }, false},
        {"frame cut inside the extra count", [](Bytes& f) { f.resize(23), f[3] = 23; }, false},
        {"header announces more than there is", [](Bytes& f) { f[3] = 30; }, true},
        {"bytes left over after extra", [](Bytes& f) { f.push_back(0), f[3] = 26; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy for each case, so damage does not pile up.
        Bytes frame = smallFrame;
        c.damage(frame);
        std::int32_t len = 0;
        auto got = receive(frame, &len);
        EXPECT_EQ(got->m_valid, c.valid);
        EXPECT_FALSE(got->isAccepted(len));
    }

    // a negative count ends the reading: that count reads 0 and the later blocks stay empty
    Bytes frame = smallFrame;
    // With the 1 left in the low byte the count is 0xFF01, which is -255.
    frame[12] = 0xFF;
    auto got = receive(frame);
    EXPECT_EQ(got->longsLen, 0);
    EXPECT_EQ(*got->ints, (Bytes{1, 2}));
    // The block is empty but not null, so users can dereference it even after a failed read.
    EXPECT_TRUE(got->longs->empty());
    // Reading stops right after the bad count: header 6, version 2, ints with their count 4, longs
    // count 2.
    EXPECT_EQ(got->m_len, 14);
}

// The first character goes into the lowest byte: 'F' is 0x46 and 'I' is 0x49, which gives 0x4946.
// Characters after the eighth are dropped, so two texts that share their first eight pack to the
// same number.
TEST(StringToLongPacker, PacksUpToEightAsciiCharactersLowestFirst) {
    struct Case {
        const char* text;
        std::uint64_t packed;
    };
    // Replacement goes by character, not by byte: the two bytes of an accented letter give a
    // single 0x3F. In the last row the literal is split because the A would otherwise be read as a
    // further hex digit of the escape.
    const Case cases[] = {
        {"", 0},
        {"FI", 0x4946},
        {"A", 0x41},
        {"ABCDEFGH", 0x4847464544434241},
        {"ABCDEFGHIJ", 0x4847464544434241},
        {"\xC3\xA9t\xC3\xA9", 0x3F743F},         // non-ASCII characters become ?
        {"\xF0\x9F\x98\x80Z", 0x5A3F},           // a character outside the BMP is one ?
        {"\xFF" "A", 0x413F},                    // so is a byte that is no UTF-8
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(std::uint64_t(Network::StringToLongPacker::pack(c.text)), c.packed);
    }
}
