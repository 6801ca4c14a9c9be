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
// only the user sets m_valid again. Fixed-width reads and writes allocate nothing; while they fit
// (the bytes are there, the buffer has room) they are inline: one bounds check and one copy each.
// One thread at a time; no locks.

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "game/base/ByteArray.h"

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
    void writeInt8(std::int8_t value) { put(std::uint8_t(value), true); }
    void writeInt16(std::int16_t value) { put(std::uint16_t(value), true); }
    void writeInt32(std::int32_t value) { put(std::uint32_t(value), true); }
    void writeInt64(std::int64_t value) { put(std::uint64_t(value), true); }
    void writeFloat(float value) { put(std::bit_cast<std::uint32_t>(value), true); }
    void writeDouble(double value) { put(std::bit_cast<std::uint64_t>(value), true); }
    void LE_writeInt32(std::int32_t value) { put(std::uint32_t(value), false); }
    void LE_writeInt64(std::int64_t value) { put(std::uint64_t(value), false); }
    void LE_writeFloat(float value) { put(std::bit_cast<std::uint32_t>(value), false); }
    void LE_writeDouble(double value) { put(std::bit_cast<std::uint64_t>(value), false); }
    // Big-endian int32s or int64s in order, byte for byte and growth for growth as many single writes.
    void writeInt32s(std::span<const std::int32_t> values) { putAll(values); }
    void writeInt64s(std::span<const std::int64_t> values) { putAll(values); }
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
    std::int8_t readInt8() { return std::int8_t(get<std::uint8_t>(true)); }
    std::int16_t readInt16() { return std::int16_t(get<std::uint16_t>(true)); }
    std::int32_t readInt32() { return std::int32_t(get<std::uint32_t>(true)); }
    std::int64_t readInt64() { return std::int64_t(get<std::uint64_t>(true)); }
    float readFloat() { return std::bit_cast<float>(get<std::uint32_t>(true)); }
    double readDouble() { return std::bit_cast<double>(get<std::uint64_t>(true)); }
    std::int32_t LE_readInt32() { return std::int32_t(get<std::uint32_t>(false)); }
    std::int64_t LE_readInt64() { return std::int64_t(get<std::uint64_t>(false)); }
    float LE_readFloat() { return std::bit_cast<float>(get<std::uint32_t>(false)); }
    double LE_readDouble() { return std::bit_cast<double>(get<std::uint64_t>(false)); }
    // Big-endian int32s or int64s into values, in order, as many single reads: the first refused read
    // clears m_valid and leaves it and the values after it as they were. Returns how many were read.
    std::size_t readInt32s(std::span<std::int32_t> values) { return getAll(values); }
    std::size_t readInt64s(std::span<std::int64_t> values) { return getAll(values); }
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
    template <class U>
    static U ordered(U bits, bool bigEndian) {
        if (bigEndian == (std::endian::native == std::endian::big)) return bits;
        if constexpr (sizeof(U) == 1) {
            return bits;
        } else if constexpr (sizeof(U) == 2) {
            return U(__builtin_bswap16(bits));
        } else if constexpr (sizeof(U) == 4) {
            return U(__builtin_bswap32(bits));
        } else {
            return U(__builtin_bswap64(bits));
        }
    }

    // A fixed-width value in the wanted byte order: copied straight into the buffer when it has room,
    // else appended through the buffer, which grows by its rules.
    template <class U>
    void put(U bits, bool bigEndian) {
        bits = ordered(bits, bigEndian);
        // The position is read once and set once, after the bytes: nothing reloads it after the
        // store into the buffer, which may alias anything.
        if (ByteArray* a = m_data.get()) {
            std::uint8_t* const at = a->next_;
            if (std::size_t(a->end_ - at) >= sizeof(U)) {
                std::memcpy(at, &bits, sizeof(U));
                a->next_ = at + sizeof(U);
                return;
            }
        }
        std::memcpy(array_work.data(), &bits, sizeof(U));
        appendWork(sizeof(U));
    }

    // A fixed-width value when its bytes lie before the end (m_length, and the end of the array);
    // otherwise 0, m_pos unchanged and m_valid cleared.
    template <class U>
    U get(bool bigEndian) {
        const Bytes* bytes = m_readData.get();
        const std::int64_t at = m_pos;
        const std::int64_t next = at + std::int64_t(sizeof(U));
        if (bytes != nullptr && at >= 0 && next <= m_length && next <= std::int64_t(bytes->size())) {
            U bits;
            std::memcpy(&bits, bytes->data() + at, sizeof(U));
            m_pos = std::int32_t(next);
            return ordered(bits, bigEndian);
        }
        m_valid = false;
        return 0;
    }

    // The values in runs that fit the buffer's room, each run one tight loop over a raw pointer; the
    // value that does not fit goes through put, which grows the buffer by its rule.
    template <class T>
    void putAll(std::span<const T> values) {
        using U = std::make_unsigned_t<T>;
        std::size_t i = 0;
        while (i < values.size()) {
            if (ByteArray* a = m_data.get()) {
                std::uint8_t* const out = a->next_;
                const std::size_t room = std::size_t(a->end_ - out) / sizeof(U);
                const std::size_t run = room < values.size() - i ? room : values.size() - i;
                for (std::size_t k = 0; k < run; ++k) {
                    const U bits = ordered(U(values[i + k]), true);
                    std::memcpy(out + k * sizeof(U), &bits, sizeof(U));
                }
                a->next_ = out + run * sizeof(U);
                i += run;
                if (i == values.size()) return;
            }
            put(U(values[i++]), true);
        }
    }

    template <class T>
    std::size_t getAll(std::span<T> values) {
        using U = std::make_unsigned_t<T>;
        const Bytes* bytes = m_readData.get();
        const std::int64_t at = m_pos;
        const std::int64_t size = bytes == nullptr ? 0 : std::int64_t(bytes->size());
        const std::int64_t end = m_length < size ? std::int64_t(m_length) : size;
        const std::size_t whole = at >= 0 && at < end ? std::size_t(end - at) / sizeof(U) : 0;
        const std::size_t n = whole < values.size() ? whole : values.size();
        if (n > 0) {
            const std::uint8_t* in = bytes->data() + at;
            for (std::size_t k = 0; k < n; ++k) {
                U bits;
                std::memcpy(&bits, in + k * sizeof(U), sizeof(U));
                values[k] = T(ordered(bits, true));
            }
            m_pos = std::int32_t(at + std::int64_t(n * sizeof(U)));
        }
        if (n < values.size()) m_valid = false;
        return n;
    }

    bool attached();
    // Appends the first n bytes of array_work (one byte by Add, more by one AddRange).
    void appendWork(std::size_t n);
    // The end of what may be read: m_length, never past the array.
    std::int64_t readEnd() const;
    // True when n bytes remain before the end; otherwise clears m_valid.
    bool canRead(std::int64_t n);
};

}  // namespace Network
