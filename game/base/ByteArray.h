#pragma once
// A growable byte buffer. The backing buffer's length is the capacity; count() bytes of it are in use.
// Growth is part of what other programs see: the save-data block writers hand on a whole backing
// buffer, so the block lengths follow from the two rules below.
//   Add (one byte) that does not fit:            capacity := 4 x count + 4
//   AddRange (k bytes) that does not fit:         capacity := 2 x (count + k)
// A new backing buffer holds the bytes in use and zeros after them. One owner at a time; no locks.
//
// The buffers and the count are read through accessors and changed only by this class and the codec
// (ByteData): the fill is kept as a position in the backing buffer, which a write reads and sets
// once, so the codec's writes never reload it after a store into the bytes.

#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <vector>

namespace Network {

// A byte array shared by reference, as the codec and the packets hand arrays around without copying.
using Bytes = std::vector<std::uint8_t>;
using BytesPtr = std::shared_ptr<Bytes>;

class ByteArray {
public:
    // A buffer of capacity size (all zero), which is also the initial buffer; a negative size is 0.
    explicit ByteArray(std::int32_t size);

    // The initial buffer; Clear makes it current again.
    const BytesPtr& arrOrig() const { return arrOrig_; }
    // The current backing buffer (never null), the whole of it.
    const BytesPtr& arr() const { return arr_; }
    // Bytes in use, 0 to the capacity.
    std::int32_t count() const { return std::int32_t(next_ - base_); }
    std::int32_t capacity() const { return std::int32_t(end_ - base_); }

    void Add(std::uint8_t b) {
        if (next_ != end_) {
            *next_++ = b;
            return;
        }
        addGrowing(b);
    }
    void AddRange(std::span<const std::uint8_t> array) {
        if (array.size() <= std::size_t(end_ - next_)) {
            if (!array.empty()) std::memcpy(next_, array.data(), array.size());
            next_ += array.size();
            return;
        }
        addRangeGrowing(array);
    }
    // length bytes of array from offset. A range outside the array is a caller's fault: it is logged
    // and nothing is appended.
    void AddRange(std::span<const std::uint8_t> array, std::int32_t offset, std::int32_t length);

    // A new backing buffer of exactly size bytes holding the bytes in use; arrOrig stays.
    void expand(std::int32_t size);
    // A new buffer of capacity size becomes both the initial and the current buffer; count 0.
    void reserve(std::int32_t size);
    // count 0 and the initial buffer current again (its old bytes are not zeroed).
    void Clear();
    // count 0 with the current buffer kept (its bytes are not zeroed), so that the next writes reuse
    // its room: a send buffer once its bytes have left.
    void rewind() { next_ = base_; }
    // The bytes in use: the backing buffer itself when it is exactly full, else a trimmed copy.
    BytesPtr ToArray() const;

private:
    friend class ByteData;

    BytesPtr arrOrig_;
    BytesPtr arr_;
    std::uint8_t* base_ = nullptr;  // arr_'s first byte
    std::uint8_t* next_ = nullptr;  // where the next byte goes: base_ + count
    std::uint8_t* end_ = nullptr;   // one past arr_'s last byte

    // Makes buffer the current backing buffer, with count bytes in use.
    void use(BytesPtr buffer, std::size_t count);
    void addGrowing(std::uint8_t b);
    void addRangeGrowing(std::span<const std::uint8_t> array);
    // Makes room for extra more bytes by the given rule; false when the buffer cannot grow that far.
    bool ensureRoom(std::int64_t extra, bool single);
};

}  // namespace Network
