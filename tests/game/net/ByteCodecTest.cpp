#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <functional>
#include <span>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/base/ByteArray.h"
#include "game/base/ByteData.h"

using Network::ByteArray;
using Network::ByteData;
using Network::Bytes;

namespace {

// A writer over a buffer of the given room.
ByteData writer(int room) {
    ByteData bd;
    bd.m_data = std::make_shared<ByteArray>(room);
    return bd;
}

Bytes written(const ByteData& bd) { return *bd.m_data->ToArray(); }

// A reader aimed at the whole of bytes.
ByteData reader(const Bytes& bytes) {
    ByteData bd;
    bd.m_readData = std::make_shared<Bytes>(bytes);
    bd.m_length = std::int32_t(bytes.size());
    return bd;
}

struct Layout {
    const char* what;
    std::function<void(ByteData&)> write;
    Bytes bytes;
    std::function<bool(ByteData&)> readsBack;  // reads the value and says whether it came back
};

}  // namespace

TEST(ByteCodec, NumbersTextsAndVarIntsHaveTheirByteLayouts) {
    const double pi = 3.141592653589793;
    const Layout cases[] = {
        {"int8 -1", [](ByteData& b) { b.writeInt8(-1); }, {0xFF}, [](ByteData& b) { return b.readInt8() == -1; }},
        {"int16 -2", [](ByteData& b) { b.writeInt16(-2); }, {0xFF, 0xFE},
         [](ByteData& b) { return b.readInt16() == -2; }},
        {"int16 min", [](ByteData& b) { b.writeInt16(INT16_MIN); }, {0x80, 0x00},
         [](ByteData& b) { return b.readInt16() == INT16_MIN; }},
        {"int32 1", [](ByteData& b) { b.writeInt32(1); }, {0, 0, 0, 1}, [](ByteData& b) { return b.readInt32() == 1; }},
        {"int32 -123456789", [](ByteData& b) { b.writeInt32(-123456789); }, {0xF8, 0xA4, 0x32, 0xEB},
         [](ByteData& b) { return b.readInt32() == -123456789; }},
        {"int64", [](ByteData& b) { b.writeInt64(0x0102030405060708); }, {1, 2, 3, 4, 5, 6, 7, 8},
         [](ByteData& b) { return b.readInt64() == 0x0102030405060708; }},
        {"int64 min", [](ByteData& b) { b.writeInt64(INT64_MIN); }, {0x80, 0, 0, 0, 0, 0, 0, 0},
         [](ByteData& b) { return b.readInt64() == INT64_MIN; }},
        {"LE int32 1", [](ByteData& b) { b.LE_writeInt32(1); }, {1, 0, 0, 0},
         [](ByteData& b) { return b.LE_readInt32() == 1; }},
        {"LE int64", [](ByteData& b) { b.LE_writeInt64(0x0102030405060708); }, {8, 7, 6, 5, 4, 3, 2, 1},
         [](ByteData& b) { return b.LE_readInt64() == 0x0102030405060708; }},
        {"float 1", [](ByteData& b) { b.writeFloat(1.0f); }, {0x3F, 0x80, 0, 0},
         [](ByteData& b) { return b.readFloat() == 1.0f; }},
        {"float -2.5", [](ByteData& b) { b.writeFloat(-2.5f); }, {0xC0, 0x20, 0, 0},
         [](ByteData& b) { return b.readFloat() == -2.5f; }},
        {"LE float 1", [](ByteData& b) { b.LE_writeFloat(1.0f); }, {0, 0, 0x80, 0x3F},
         [](ByteData& b) { return b.LE_readFloat() == 1.0f; }},
        {"double 1", [](ByteData& b) { b.writeDouble(1.0); }, {0x3F, 0xF0, 0, 0, 0, 0, 0, 0},
         [](ByteData& b) { return b.readDouble() == 1.0; }},
        {"double pi", [pi](ByteData& b) { b.writeDouble(pi); }, {0x40, 0x09, 0x21, 0xFB, 0x54, 0x44, 0x2D, 0x18},
         [pi](ByteData& b) { return b.readDouble() == pi; }},
        {"LE double 1", [](ByteData& b) { b.LE_writeDouble(1.0); }, {0, 0, 0, 0, 0, 0, 0xF0, 0x3F},
         [](ByteData& b) { return b.LE_readDouble() == 1.0; }},
        {"text Hi", [](ByteData& b) { b.writeString("Hi"); }, {0x48, 0, 0x69, 0},
         [](ByteData& b) { return b.readString(4) == "Hi"; }},
        {"text e-acute and an emoji", [](ByteData& b) { b.writeString("\xC3\xA9\xF0\x9F\x98\x80"); },
         {0xE9, 0x00, 0x3D, 0xD8, 0x00, 0xDE},
         [](ByteData& b) { return b.readString(6) == "\xC3\xA9\xF0\x9F\x98\x80"; }},
        {"empty text", [](ByteData& b) { b.writeString(""); }, {}, [](ByteData& b) { return b.readString(0).empty(); }},
        {"raw bytes", [](ByteData& b) { b.writeByteArray(Bytes{9, 8, 7}); }, {9, 8, 7},
         [](ByteData& b) { return *b.readByteArray(3) == Bytes{9, 8, 7}; }},
        {"var 0", [](ByteData& b) { b.writeVarInt64(0); }, {0x00}, [](ByteData& b) { return b.readVarInt64() == 0; }},
        {"var -1", [](ByteData& b) { b.writeVarInt64(-1); }, {0x01}, [](ByteData& b) { return b.readVarInt64() == -1; }},
        {"var 1", [](ByteData& b) { b.writeVarInt64(1); }, {0x02}, [](ByteData& b) { return b.readVarInt64() == 1; }},
        {"var 63", [](ByteData& b) { b.writeVarInt64(63); }, {0x7E}, [](ByteData& b) { return b.readVarInt64() == 63; }},
        {"var -64", [](ByteData& b) { b.writeVarInt64(-64); }, {0x7F},
         [](ByteData& b) { return b.readVarInt64() == -64; }},
        {"var 64", [](ByteData& b) { b.writeVarInt64(64); }, {0x80, 0x01},
         [](ByteData& b) { return b.readVarInt64() == 64; }},
        {"var 300", [](ByteData& b) { b.writeVarInt64(300); }, {0xD8, 0x04},
         [](ByteData& b) { return b.readVarInt64() == 300; }},
        {"var -300", [](ByteData& b) { b.writeVarInt64(-300); }, {0xD7, 0x04},
         [](ByteData& b) { return b.readVarInt64() == -300; }},
        {"var16 32767", [](ByteData& b) { b.writeVarInt16(32767); }, {0xFE, 0xFF, 0x03},
         [](ByteData& b) { return b.readVarInt16() == 32767; }},
        {"var16 -1", [](ByteData& b) { b.writeVarInt16(-1); }, {0x01},
         [](ByteData& b) { return b.readVarInt16() == -1; }},
        {"var32 min", [](ByteData& b) { b.writeVarInt32(INT32_MIN); }, {0xFF, 0xFF, 0xFF, 0xFF, 0x0F},
         [](ByteData& b) { return b.readVarInt32() == INT32_MIN; }},
        {"var64 min", [](ByteData& b) { b.writeVarInt64(INT64_MIN); },
         {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01},
         [](ByteData& b) { return b.readVarInt64() == INT64_MIN; }},
        {"var64 max", [](ByteData& b) { b.writeVarInt64(INT64_MAX); },
         {0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01},
         [](ByteData& b) { return b.readVarInt64() == INT64_MAX; }},
    };
    for (const Layout& c : cases) {
        SCOPED_TRACE(c.what);
        ByteData w = writer(64);
        c.write(w);
        EXPECT_EQ(written(w), c.bytes);
        ByteData r = reader(c.bytes);
        EXPECT_TRUE(c.readsBack(r));
        EXPECT_EQ(r.m_pos, std::int32_t(c.bytes.size()));
        EXPECT_TRUE(r.m_valid);
    }
}

TEST(ByteCodec, BuffersGrowByTheirTwoRules) {
    struct Case {
        const char* what;
        int room;
        int prefill;  // bytes written before, one at a time (never growing: prefill <= room)
        std::function<void(ByteData&)> write;
        int capacity;
        int count;
    };
    const Case cases[] = {
        {"int16 into room 0", 0, 0, [](ByteData& b) { b.writeInt16(0x0102); }, 4, 2},
        {"int8 into room 0", 0, 0, [](ByteData& b) { b.writeInt8(1); }, 4, 1},
        {"int8 into a full room 5", 5, 5, [](ByteData& b) { b.writeInt8(1); }, 24, 6},
        {"int16 into a full room 2", 2, 2, [](ByteData& b) { b.writeInt16(1); }, 8, 4},
        {"int64 over the end of room 10", 10, 3, [](ByteData& b) { b.writeInt64(1); }, 22, 11},
        {"int32 that just fits", 8, 4, [](ByteData& b) { b.writeInt32(1); }, 8, 8},
        {"one-byte var int grows as a byte", 3, 3, [](ByteData& b) { b.writeVarInt64(5); }, 16, 4},
        {"three-byte var int grows as a range", 4, 4, [](ByteData& b) { b.writeVarInt64(32767); }, 14, 7},
        {"text grows as one range", 1, 1, [](ByteData& b) { b.writeString("abc"); }, 14, 7},
        {"a one-byte array grows as a range", 2, 2, [](ByteData& b) { b.writeByteArray(Bytes{7}); }, 6, 3},
        {"empty text into a full room", 2, 2, [](ByteData& b) { b.writeString(""); }, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ByteData w = writer(c.room);
        for (int i = 0; i < c.prefill; ++i) w.m_data->Add(std::uint8_t(0xA0 + i));
        c.write(w);
        EXPECT_EQ(w.m_data->capacity(), c.capacity);
        EXPECT_EQ(w.m_data->count(), c.count);
        // the earlier bytes survive the growth and the rest of the buffer is zero
        for (int i = 0; i < c.prefill; ++i) EXPECT_EQ((*w.m_data->arr())[std::size_t(i)], 0xA0 + i);
        for (int i = c.count; i < c.capacity; ++i) EXPECT_EQ((*w.m_data->arr())[std::size_t(i)], 0) << i;
    }
    ByteData w = writer(0);
    w.writeInt16(0x0102);
    EXPECT_EQ(*w.m_data->arr(), (Bytes{1, 2, 0, 0}));
}

TEST(ByteCodec, ClearReserveAndToArray) {
    ByteArray a(3);
    const auto initial = a.arr();
    EXPECT_EQ(a.arrOrig(), initial);
    a.Add(1);
    a.Add(2);
    a.Add(3);
    EXPECT_EQ(a.ToArray(), a.arr()) << "a full buffer is handed out itself";
    a.Add(4);
    EXPECT_EQ(a.capacity(), 16);
    EXPECT_EQ(a.arrOrig(), initial) << "growth keeps the initial buffer";
    const auto trimmed = a.ToArray();
    EXPECT_NE(trimmed, a.arr());
    EXPECT_EQ(*trimmed, (Bytes{1, 2, 3, 4}));

    a.Clear();
    EXPECT_EQ(a.count(), 0);
    EXPECT_EQ(a.arr(), initial);
    EXPECT_EQ(*a.arr(), (Bytes{1, 2, 3})) << "Clear does not zero the initial buffer";
    EXPECT_TRUE(a.ToArray()->empty());

    a.reserve(5);
    EXPECT_EQ(a.capacity(), 5);
    EXPECT_EQ(a.arrOrig(), a.arr());
    EXPECT_NE(a.arr(), initial);
    EXPECT_EQ(a.count(), 0);

    a.AddRange(Bytes{1, 2, 3, 4, 5, 6}, 2, 3);
    EXPECT_EQ(*a.ToArray(), (Bytes{3, 4, 5}));
}

TEST(ByteCodec, LengthPatchingOverwritesWrittenBytesOnly) {
    std::vector<std::string> errors;
    engine::Log::setSink([&](engine::LogLevel level, const std::string& line) {
        if (level == engine::LogLevel::Error) errors.push_back(line);
    });
    ByteData w = writer(16);
    w.writeInt16(7);
    const int at = w.m_data->count();
    w.writeInt32(0);
    w.writeInt8(9);
    w.writeInt32Override(w.m_data->count() - at, at);
    EXPECT_EQ(written(w), (Bytes{0, 7, 0, 0, 0, 5, 9}));

    for (int offset : {-1, 4, 7, 100}) w.writeInt32Override(-1, offset);
    EXPECT_EQ(written(w), (Bytes{0, 7, 0, 0, 0, 5, 9}));
    EXPECT_EQ(errors.size(), 4u);

    // a range outside the array and a write with no buffer are refused too
    ByteArray a(4);
    a.AddRange(Bytes{1, 2}, 1, 2);
    a.AddRange(Bytes{1, 2}, -1, 1);
    EXPECT_EQ(a.count(), 0);
    ByteData none;
    none.writeInt64(1);
    none.writeString("x");
    EXPECT_EQ(errors.size(), 8u);
    engine::Log::resetSink();
}

TEST(ByteCodec, RefusedReadsYieldZeroKeepThePositionAndStayInvalid) {
    struct Case {
        const char* what;
        Bytes bytes;
        int pos;
        int length;  // -1: the array's length
        std::function<bool(ByteData&)> refusedResult;
    };
    const Case cases[] = {
        {"int32 with 3 left", {1, 2, 3}, 0, -1, [](ByteData& b) { return b.readInt32() == 0; }},
        {"int8 at the end", {1, 2}, 2, -1, [](ByteData& b) { return b.readInt8() == 0; }},
        {"int64 with 7 left", {1, 2, 3, 4, 5, 6, 7, 8}, 1, -1, [](ByteData& b) { return b.readInt64() == 0; }},
        {"int16 past the frame end", {1, 2, 3, 4}, 2, 3, [](ByteData& b) { return b.readInt16() == 0; }},
        {"double with 4 left", {1, 2, 3, 4}, 0, -1, [](ByteData& b) { return b.readDouble() == 0.0; }},
        {"LE int32 with 2 left", {1, 2}, 0, -1, [](ByteData& b) { return b.LE_readInt32() == 0; }},
        {"end set past the array", {1, 2}, 0, 100, [](ByteData& b) { return b.readInt32() == 0; }},
        {"negative position", {1, 2, 3, 4}, -2, -1, [](ByteData& b) { return b.readInt16() == 0; }},
        {"text past the end", {0x48, 0, 0x69}, 0, -1, [](ByteData& b) { return b.readString(4).empty(); }},
        {"negative text length", {0x48, 0}, 0, -1, [](ByteData& b) { return b.readString(-2).empty(); }},
        {"bytes past the end", {1, 2, 3}, 1, -1, [](ByteData& b) { return b.readByteArray(3)->empty(); }},
        {"negative byte count", {1, 2, 3}, 0, -1, [](ByteData& b) { return b.readByteArray(-1)->empty(); }},
        {"var int at the end", {0x02}, 1, -1, [](ByteData& b) { return b.readVarInt64() == 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ByteData r = reader(c.bytes);
        r.m_pos = c.pos;
        if (c.length >= 0) r.m_length = c.length;
        EXPECT_TRUE(c.refusedResult(r));
        EXPECT_FALSE(r.m_valid);
        EXPECT_EQ(r.m_pos, c.pos);
    }

    ByteData none;
    none.m_length = 4;
    EXPECT_EQ(none.readInt32(), 0);
    EXPECT_FALSE(none.m_valid);
}

TEST(ByteCodec, ValidityIsStickyButLaterReadsThatFitGoOn) {
    ByteData r = reader({0x12, 0x34, 0x56});
    r.m_pos = 1;
    EXPECT_EQ(r.readInt32(), 0);
    EXPECT_EQ(r.m_pos, 1);
    EXPECT_EQ(r.readInt16(), 0x3456);
    EXPECT_EQ(r.m_pos, 3);
    EXPECT_FALSE(r.m_valid);
}

TEST(ByteCodec, VarIntThatNeverEndsIsRefusedOnItsLastByte) {
    ByteData r = reader({0x05, 0x80, 0xFF, 0xFF});
    r.m_pos = 1;
    EXPECT_EQ(r.readVarInt64(), 0);
    EXPECT_FALSE(r.m_valid);
    EXPECT_EQ(r.m_pos, 3) << "the last byte examined";

    // groups past the tenth wrap around instead of failing
    Bytes eleven(10, 0x80);
    eleven.push_back(0x01);
    ByteData w = reader(eleven);
    EXPECT_EQ(w.readVarInt64(), std::int64_t(std::uint64_t(1) << (70 % 64)) >> 1);
    EXPECT_TRUE(w.m_valid);
    EXPECT_EQ(w.m_pos, 11);
}

TEST(ByteCodec, RunsOfNumbersWriteAndGrowAsSingleWritesAndReadUpToTheFirstRefusal) {
    const std::vector<std::int32_t> ints = {1, -2, 0x7FFFFFFF, INT32_MIN, 5, 6, 7};
    const std::vector<std::int64_t> longs = {-1, 0x0102030405060708ll, 3};
    for (int room : {0, 3, 4, 13, 28, 64}) {
        SCOPED_TRACE("room " + std::to_string(room));
        ByteData one = writer(room), run = writer(room);
        one.writeInt8(9), run.writeInt8(9);  // an odd start, so no run is aligned to the room
        for (std::int32_t v : ints) one.writeInt32(v);
        for (std::int64_t v : longs) one.writeInt64(v);
        run.writeInt32s(ints);
        run.writeInt64s(longs);
        EXPECT_EQ(*run.m_data->arr(), *one.m_data->arr()) << "same bytes and same grown capacity";
        EXPECT_EQ(run.m_data->count(), one.m_data->count());
    }

    Bytes bytes = {0, 0, 0, 1, 0xFF, 0xFF, 0xFF, 0xFE, 0, 0, 0};  // two int32s and 3 bytes
    ByteData r = reader(bytes);
    std::vector<std::int32_t> got(4, 42);
    EXPECT_EQ(r.readInt32s(got), 2u);
    EXPECT_EQ(got, (std::vector<std::int32_t>{1, -2, 42, 42}));
    EXPECT_FALSE(r.m_valid);
    EXPECT_EQ(r.m_pos, 8);

    r = reader(bytes);
    r.m_length = 7;  // the end cuts the second value
    std::vector<std::int64_t> one64(1, 42);
    EXPECT_EQ(r.readInt64s(one64), 0u);
    EXPECT_EQ(one64[0], 42);
    EXPECT_EQ(r.m_pos, 0);
    EXPECT_FALSE(r.m_valid);
    r.m_valid = true;
    EXPECT_EQ(r.readInt32s(std::span(got.data(), 1)), 1u);
    EXPECT_TRUE(r.m_valid);
}
