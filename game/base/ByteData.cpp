/*
 * Holds the codec's out-of-line half: raw bytes, texts, variable-length integers and the path for
 * fixed-width values that the inline code cannot place. Writes check for an attached buffer and
 * leave growth to ByteArray. Reads check the remaining range before touching any byte and report
 * failure through m_valid, since a returned zero or empty value can also be genuine data.
 */
#include "game/base/ByteData.h"


#include "engine/core/Log.h"
#include "engine/core/Utf16.h"

namespace Network {

// ---- writing ----

bool ByteData::attached() {
    if (m_data) return true;
    engine::Log::error("ByteData: write with no buffer attached; dropped");
    return false;
}

void ByteData::appendWork(std::size_t n) {
    if (!attached()) return;
    // The split matters because the growth rules differ: on a full 10-byte buffer one more byte by
    // Add gives capacity 44, by AddRange 22.
    if (n == 1) {
        m_data->Add(array_work[0]);
    } else {
        m_data->AddRange(std::span<const std::uint8_t>(array_work.data(), n));
    }
}

void ByteData::writeString(std::string_view text) {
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
    // Needs all four bytes already written: with count 10 the last accepted offset is 6.
    if (offset < 0 || std::int64_t(offset) + 4 > std::int64_t(m_data->count())) {
        engine::Log::error("ByteData::writeInt32Override: offset ", offset, " is outside the ", m_data->count(),
                           " bytes written; nothing changed");
        return;
    }
    const auto bits = std::uint32_t(value);
    std::uint8_t* at = m_data->base_ + offset;
    // Highest byte first on any host: 0x01020304 is stored as 01 02 03 04.
    for (int i = 0; i < 4; ++i) at[i] = std::uint8_t(bits >> (8 * (3 - i)));
}

void ByteData::writeVarInt64(std::int64_t value) {
    // Zigzag keeps small negatives short: -3 becomes 5, one byte. 150 becomes 300, written as AC
    // 02.
    std::uint64_t u = (std::uint64_t(value) << 1) ^ std::uint64_t(value >> 63);
    std::size_t n = 0;
    while (u >= 0x80) {
        array_work[n++] = std::uint8_t((u & 0x7F) | 0x80);
        u >>= 7;
    }
    array_work[n++] = std::uint8_t(u);
    appendWork(n);
}

// Widening keeps the sign, so a value has the same bytes at every integer width.
void ByteData::writeVarInt32(std::int32_t value) { writeVarInt64(value); }
void ByteData::writeVarInt16(std::int16_t value) { writeVarInt64(value); }

// ---- reading ----

std::int64_t ByteData::readEnd() const {
    // With no array the end is 0, which refuses any read of one byte or more.
    if (!m_readData) return 0;
    const auto size = std::int64_t(m_readData->size());
    return m_length < size ? std::int64_t(m_length) : size;
}

bool ByteData::canRead(std::int64_t n) {
    // The sum is 64-bit, so a huge len from the data cannot wrap past the check.
    if (m_pos >= 0 && n >= 0 && std::int64_t(m_pos) + n <= readEnd()) return true;
    m_valid = false;
    return false;
}

std::string ByteData::readString(std::int32_t len) {
    if (!canRead(len)) return {};
    std::string text = engine::fromUtf16LE(std::span<const std::uint8_t>(m_readData->data() + m_pos, std::size_t(len)));
    m_pos += len;
    return text;
}

BytesPtr ByteData::readByteArray(std::int32_t len) {
    // The result is never null, even when the read is refused.
    if (!canRead(len)) return std::make_shared<Bytes>();
    const auto* at = m_readData->data() + m_pos;
    auto bytes = std::make_shared<Bytes>(at, at + len);
    m_pos += len;
    return bytes;
}

std::int64_t ByteData::readVarInt64() {
    const std::int64_t end = readEnd();
    if (m_pos < 0 || std::int64_t(m_pos) >= end) {
        m_valid = false;
        return 0;
    }
    std::uint64_t u = 0;
    std::uint64_t group = 0;
    for (std::int64_t p = m_pos;; ++p, ++group) {
        const std::uint8_t b = (*m_readData)[std::size_t(p)];
        // The remainder keeps the shift below 64, as a wider one would be undefined; the first ten
        // groups shift by 0, 7, up to 63.
        u |= std::uint64_t(b & 0x7F) << ((7 * (group % 64)) % 64);
        if ((b & 0x80) == 0) {
            m_pos = std::int32_t(p + 1);
            break;
        }
        if (p + 1 >= end) {
            m_pos = std::int32_t(p);
            m_valid = false;
            return 0;
        }
    }
    // Undoes the zigzag: 5 gives 2 xor all ones, which is -3.
    return std::int64_t((u >> 1) ^ (0 - (u & 1)));
}

// Keeps the low 32 bits without a range check: an encoded 4294967297 reads as 1 and m_valid stays
// as it was.
std::int32_t ByteData::readVarInt32() { return std::int32_t(std::uint32_t(std::uint64_t(readVarInt64()))); }
std::int16_t ByteData::readVarInt16() { return std::int16_t(std::uint16_t(std::uint64_t(readVarInt64()))); }

}  // namespace Network
