#pragma once
// The byte codec: a writer that appends numbers, texts and raw bytes to an attached ByteArray, and a
// reader that walks a byte array with a position, an end and a validity flag.
//
// Numbers are big-endian two's complement (floats through their IEEE 754 bits) unless the name says
// LE_; texts are UTF-16LE code units with no length, mark or terminator. One byte is appended with
// ByteArray::Add, anything longer with one AddRange, so a value grows the buffer at most once.
//
// Reading is set up by the user: m_readData, m_pos (first byte to read), m_length (end, exclusive) and
// m_valid = true. A read that needs more bytes than remain before the end (or before the end of
// m_readData, whichever comes first) is refused: it returns 0 (the empty text, an empty array), leaves
// m_pos where it was and clears m_valid. Validity is sticky: later reads that fit still succeed, but
// only the user sets m_valid again. Fixed-width reads and writes allocate nothing.
// One thread at a time; no locks.

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "game/net/ByteArray.h"

namespace Network {

class ByteData {
public:
    ByteData() = default;

    std::shared_ptr<ByteArray> m_data;             // writes append here; attached by the user
    std::shared_ptr<const Bytes> m_readData;       // the bytes being read
    std::int32_t m_pos = 0;                        // read position (a packet writer keeps its frame start here)
    std::int32_t m_length = 0;                     // end of the readable bytes, exclusive
    bool m_valid = true;                           // cleared by every refused read
    std::array<std::uint8_t, 10> array_work{};     // scratch for a converted number or a variable-length one

    // ---- writing (to m_data; with no buffer attached the write is logged and dropped) ----
    void writeInt8(std::int8_t value);
    void writeInt16(std::int16_t value);
    void writeInt32(std::int32_t value);
    void writeInt64(std::int64_t value);
    void writeFloat(float value);
    void writeDouble(double value);
    void LE_writeInt32(std::int32_t value);
    void LE_writeInt64(std::int64_t value);
    void LE_writeFloat(float value);
    void LE_writeDouble(double value);
    // The text's UTF-16LE code units (2 bytes each).
    void writeString(std::string_view text);
    void writeByteArray(std::span<const std::uint8_t> bytes);
    // Writes the value big-endian over 4 bytes already written, at absolute index offset of the backing
    // buffer; count does not change. An offset outside the written bytes is logged and nothing changes.
    void writeInt32Override(std::int32_t value, std::int32_t offset);
    // Zigzag, then base-128 groups, lowest first (1 to 10 bytes).
    void writeVarInt64(std::int64_t value);
    void writeVarInt32(std::int32_t value);
    void writeVarInt16(std::int16_t value);

    // ---- reading (from m_readData at m_pos) ----
    std::int8_t readInt8();
    std::int16_t readInt16();
    std::int32_t readInt32();
    std::int64_t readInt64();
    float readFloat();
    double readDouble();
    std::int32_t LE_readInt32();
    std::int64_t LE_readInt64();
    float LE_readFloat();
    double LE_readDouble();
    // len bytes decoded as UTF-16LE (an odd trailing byte or a lone surrogate becomes U+FFFD); a negative
    // len is refused.
    std::string readString(std::int32_t len);
    // A copy of len bytes; a negative len is refused.
    BytesPtr readByteArray(std::int32_t len);
    // A refused variable-length integer leaves m_pos on the last byte it examined.
    std::int64_t readVarInt64();
    std::int32_t readVarInt32();
    std::int16_t readVarInt16();

private:
    bool attached();
    void appendWork(std::size_t n);
    template <std::size_t n>
    void writeBE(std::uint64_t bits);
    template <std::size_t n>
    void writeLE(std::uint64_t bits);
    // The end of what may be read: m_length, never past the array.
    std::int64_t readEnd() const;
    // True when n bytes remain before the end; otherwise clears m_valid.
    bool canRead(std::int64_t n);
    template <std::size_t n>
    std::uint64_t readBE();
    template <std::size_t n>
    std::uint64_t readLE();
};

}  // namespace Network
