/*
 * Converts values to bytes and back. Number writers lay their bytes out in array_work and
 * appendWork passes them to the attached ByteArray, while texts and raw arrays go there directly.
 * Fixed-width, text and array readers first ask canRead, which measures against readEnd, and then
 * take the bytes and advance m_pos; the variable-length reader checks the end byte by byte
 * instead. Writing uses m_data and reading uses m_readData, so written bytes can be read back only
 * after the user hands them over.
 */
#include "game/net/ByteData.h"

#include <bit>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/Utf16.h"

namespace Network {

// ---- writing ----

bool ByteData::attached() {
    if (m_data) return true;
    engine::Log::error("ByteData: write with no buffer attached; dropped");
    return false;
}

// A single byte must go through Add because the two calls grow differently: at count 10 in a full
// buffer of 10, Add makes the capacity 44, but a range of one byte would make it 22.
void ByteData::appendWork(std::size_t n) {
    if (!attached()) return;
    if (n == 1) {
        m_data->Add(array_work[0]);
    } else {
        m_data->AddRange(std::span<const std::uint8_t>(array_work.data(), n));
    }
}

namespace {

// Declared without a body, so a width other than 1, 2, 4 or 8 fails to compile.
template <std::size_t n>
struct Word;
template <>
struct Word<1> {
    using type = std::uint8_t;
    static type swap(type v) { return v; }
};
template <>
struct Word<2> {
    using type = std::uint16_t;
    static type swap(type v) { return __builtin_bswap16(v); }
};
template <>
struct Word<4> {
    using type = std::uint32_t;
    static type swap(type v) { return __builtin_bswap32(v); }
};
template <>
struct Word<8> {
    using type = std::uint64_t;
    static type swap(type v) { return __builtin_bswap64(v); }
};

// The low n bytes of bits in the wanted byte order, whatever the byte order of the machine.
template <std::size_t n>
typename Word<n>::type ordered(std::uint64_t bits, bool bigEndian) {
    auto v = typename Word<n>::type(bits);
    const bool native = bigEndian == (std::endian::native == std::endian::big);
    return native ? v : Word<n>::swap(v);
}

template <std::size_t n>
inline void storeBE(std::uint8_t* out, std::uint64_t bits) {
    const auto v = ordered<n>(bits, true);
    // Copied with memcpy because out may be at an address not aligned for the word type.
    std::memcpy(out, &v, n);
}
template <std::size_t n>
inline void storeLE(std::uint8_t* out, std::uint64_t bits) {
    const auto v = ordered<n>(bits, false);
    std::memcpy(out, &v, n);
}
template <std::size_t n>
inline std::uint64_t loadBE(const std::uint8_t* at) {
    typename Word<n>::type v;
    std::memcpy(&v, at, n);
    return ordered<n>(v, true);
}
template <std::size_t n>
inline std::uint64_t loadLE(const std::uint8_t* at) {
    typename Word<n>::type v;
    std::memcpy(&v, at, n);
    return ordered<n>(v, false);
}

}  // namespace

template <std::size_t n>
void ByteData::writeBE(std::uint64_t bits) {
    storeBE<n>(array_work.data(), bits);
    appendWork(n);
}

template <std::size_t n>
void ByteData::writeLE(std::uint64_t bits) {
    storeLE<n>(array_work.data(), bits);
    appendWork(n);
}

// The casts to unsigned in these writers keep the two's complement bits, so -2 as an int8 goes out
// as FE.
void ByteData::writeInt8(std::int8_t value) { writeBE<1>(std::uint8_t(value)); }
void ByteData::writeInt16(std::int16_t value) { writeBE<2>(std::uint16_t(value)); }
void ByteData::writeInt32(std::int32_t value) { writeBE<4>(std::uint32_t(value)); }
void ByteData::writeInt64(std::int64_t value) { writeBE<8>(std::uint64_t(value)); }
void ByteData::writeFloat(float value) { writeBE<4>(std::bit_cast<std::uint32_t>(value)); }
void ByteData::writeDouble(double value) { writeBE<8>(std::bit_cast<std::uint64_t>(value)); }
void ByteData::LE_writeInt32(std::int32_t value) { writeLE<4>(std::uint32_t(value)); }
void ByteData::LE_writeInt64(std::int64_t value) { writeLE<8>(std::uint64_t(value)); }
void ByteData::LE_writeFloat(float value) { writeLE<4>(std::bit_cast<std::uint32_t>(value)); }
void ByteData::LE_writeDouble(double value) { writeLE<8>(std::bit_cast<std::uint64_t>(value)); }

void ByteData::writeString(std::string_view text) {
    // Checked before the conversion, so no text is converted when there is nowhere to put it.
    if (!attached()) return;
    const std::vector<std::uint8_t> units = engine::toUtf16LE(text);
    m_data->AddRange(units);
}

void ByteData::writeByteArray(std::span<const std::uint8_t> bytes) {
    if (!attached()) return;
    m_data->AddRange(bytes);
}

void ByteData::writeInt32Override(std::int32_t value, std::int32_t offset) {
    if (!attached()) return;
    // All 4 bytes must lie within count, not just within the capacity: with 8 bytes written,
    // offset 4 is the last one accepted.
    if (offset < 0 || std::int64_t(offset) + 4 > std::int64_t(m_data->count)) {
        engine::Log::error("ByteData::writeInt32Override: offset ", offset, " is outside the ", m_data->count,
                           " bytes written; nothing changed");
        return;
    }
    const auto bits = std::uint32_t(value);
    std::uint8_t* at = m_data->arr->data() + offset;
    // Highest byte first: i = 0 shifts by 24 and i = 3 by 0, matching what writeInt32 appends.
    for (int i = 0; i < 4; ++i) at[i] = std::uint8_t(bits >> (8 * (3 - i)));
}

void ByteData::writeVarInt64(std::int64_t value) {
    // The right shift gives all ones for a negative value and zero otherwise, so small magnitudes
    // of either sign stay short: -1 becomes 1, 1 becomes 2 and -3 becomes 5.
    std::uint64_t u = (std::uint64_t(value) << 1) ^ std::uint64_t(value >> 63);
    std::size_t n = 0;
    // The top bit of a byte says that another follows. The value 300 is 600 after zigzag and goes
    // out as D8 04. A full 64-bit number takes ten groups of 7 bits, which is exactly the size of
    // array_work.
    while (u >= 0x80) {
        array_work[n++] = std::uint8_t((u & 0x7F) | 0x80);
        u >>= 7;
    }
    array_work[n++] = std::uint8_t(u);
    appendWork(n);
}

// Widening keeps the value, so the same number gives the same bytes from all three variable-length
// writers.
void ByteData::writeVarInt32(std::int32_t value) { writeVarInt64(value); }
void ByteData::writeVarInt16(std::int16_t value) { writeVarInt64(value); }

// ---- reading ----

std::int64_t ByteData::readEnd() const {
    if (!m_readData) return 0;
    const auto size = std::int64_t(m_readData->size());
    // The smaller of the two ends wins, so an m_length set too large cannot lead a read past the
    // array.
    return m_length < size ? std::int64_t(m_length) : size;
}

bool ByteData::canRead(std::int64_t n) {
    // Added in 64 bits, so a huge len cannot wrap below the end. With m_pos 6 and an end of 8, a
    // 2-byte read passes and a 4-byte read is refused.
    if (m_pos >= 0 && n >= 0 && std::int64_t(m_pos) + n <= readEnd()) return true;
    m_valid = false;
    return false;
}

// Does no bounds check of its own; callers must have had canRead accept the same n first.
template <std::size_t n>
std::uint64_t ByteData::readBE() {
    const std::uint64_t bits = loadBE<n>(m_readData->data() + m_pos);
    m_pos += std::int32_t(n);
    return bits;
}

template <std::size_t n>
std::uint64_t ByteData::readLE() {
    const std::uint64_t bits = loadLE<n>(m_readData->data() + m_pos);
    m_pos += std::int32_t(n);
    return bits;
}

// The unsigned step in these readers narrows to the exact width before the sign is applied, so FE
// reads as -2.
std::int8_t ByteData::readInt8() { return canRead(1) ? std::int8_t(std::uint8_t(readBE<1>())) : 0; }
std::int16_t ByteData::readInt16() { return canRead(2) ? std::int16_t(std::uint16_t(readBE<2>())) : 0; }
std::int32_t ByteData::readInt32() { return canRead(4) ? std::int32_t(std::uint32_t(readBE<4>())) : 0; }
std::int64_t ByteData::readInt64() { return canRead(8) ? std::int64_t(readBE<8>()) : 0; }
float ByteData::readFloat() { return canRead(4) ? std::bit_cast<float>(std::uint32_t(readBE<4>())) : 0.0f; }
double ByteData::readDouble() { return canRead(8) ? std::bit_cast<double>(readBE<8>()) : 0.0; }
std::int32_t ByteData::LE_readInt32() { return canRead(4) ? std::int32_t(std::uint32_t(readLE<4>())) : 0; }
std::int64_t ByteData::LE_readInt64() { return canRead(8) ? std::int64_t(readLE<8>()) : 0; }
float ByteData::LE_readFloat() { return canRead(4) ? std::bit_cast<float>(std::uint32_t(readLE<4>())) : 0.0f; }
double ByteData::LE_readDouble() { return canRead(8) ? std::bit_cast<double>(readLE<8>()) : 0.0; }

// len counts bytes, not characters: a text of two basic-plane characters needs 4.
std::string ByteData::readString(std::int32_t len) {
    if (!canRead(len)) return {};
    std::string text = engine::fromUtf16LE(std::span<const std::uint8_t>(m_readData->data() + m_pos, std::size_t(len)));
    m_pos += len;
    return text;
}

BytesPtr ByteData::readByteArray(std::int32_t len) {
    // A refusal still gives a non-null array, so callers need m_valid to tell it from a read of
    // length 0.
    if (!canRead(len)) return std::make_shared<Bytes>();
    const auto* at = m_readData->data() + m_pos;
    auto bytes = std::make_shared<Bytes>(at, at + len);
    m_pos += len;
    return bytes;
}

std::int64_t ByteData::readVarInt64() {
    const std::int64_t end = readEnd();
    // At least one byte must be there before the loop, which reads first and tests the end
    // afterwards.
    if (m_pos < 0 || std::int64_t(m_pos) >= end) {
        m_valid = false;
        return 0;
    }
    std::uint64_t u = 0;
    std::uint64_t group = 0;
    for (std::int64_t p = m_pos;; ++p, ++group) {
        const std::uint8_t b = (*m_readData)[std::size_t(p)];
        // The first ten groups land at bits 0, 7 and so on up to 63. The remainders keep the shift
        // below 64 for longer runs too, since a shift by 64 or more is undefined.
        u |= std::uint64_t(b & 0x7F) << ((7 * (group % 64)) % 64);
        if ((b & 0x80) == 0) {
            m_pos = std::int32_t(p + 1);
            break;
        }
        // The last readable byte still announced another. With m_pos 3 and an end of 5, two such
        // bytes leave m_pos at 4, unlike a refused fixed-width read, which does not move it.
        if (p + 1 >= end) {
            m_pos = std::int32_t(p);
            m_valid = false;
            return 0;
        }
    }
    // Undoes the zigzag: an odd u has all bits flipped after halving, so 5 gives 2 and then -3,
    // while 600 gives 300.
    return std::int64_t((u >> 1) ^ (0 - (u & 1)));
}

// Both narrow forms keep only the low bits and leave m_valid alone when the number is too big:
// 70000 read as an int16 is 4464.
std::int32_t ByteData::readVarInt32() { return std::int32_t(std::uint32_t(std::uint64_t(readVarInt64()))); }
std::int16_t ByteData::readVarInt16() { return std::int16_t(std::uint16_t(std::uint64_t(readVarInt64()))); }

}  // namespace Network
