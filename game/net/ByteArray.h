#pragma once
// A growable byte buffer. The backing buffer's length is the capacity; `count` bytes of it are in use.
// Growth is part of what other programs see: the save-data block writers hand on a whole backing
// buffer, so the block lengths follow from the two rules below.
//   Add (one byte) that does not fit:            capacity := 4 x count + 4
//   AddRange (k bytes) that does not fit:         capacity := 2 x (count + k)
// A new backing buffer holds the bytes in use and zeros after them. One owner at a time; no locks.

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

    BytesPtr arrOrig;        // the initial buffer; Clear makes it current again
    BytesPtr arr;            // the current backing buffer (never null); replaced only by this class
    std::int32_t count = 0;  // bytes in use, 0 to the capacity

    std::int32_t capacity() const { return std::int32_t(capacity_); }

    // Where the next n bytes go when they fit the backing buffer (count does not move), else null.
    // The codec's fixed-width writes go through here: the buffer's place and size are kept beside
    // count, so a write reads them in one step rather than through the shared buffer's record.
    std::uint8_t* room(std::size_t n) {
        return capacity_ - std::size_t(count) >= n ? base_ + count : nullptr;
    }

    void Add(std::uint8_t b) {
        if (std::size_t(count) < capacity_) {
            base_[count++] = b;
            return;
        }
        addGrowing(b);
    }
    void AddRange(std::span<const std::uint8_t> array) {
        if (array.size() <= capacity_ - std::size_t(count)) {
            if (!array.empty()) std::memcpy(base_ + count, array.data(), array.size());
            count += std::int32_t(array.size());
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
    // The bytes in use: the backing buffer itself when it is exactly full, else a trimmed copy.
    BytesPtr ToArray() const;

private:
    std::uint8_t* base_ = nullptr;  // arr's bytes
    std::size_t capacity_ = 0;      // arr's size
    // Makes buffer the current backing buffer.
    void use(BytesPtr buffer);
    void addGrowing(std::uint8_t b);
    void addRangeGrowing(std::span<const std::uint8_t> array);
    // Makes room for extra more bytes by the given rule; false when the buffer cannot grow that far.
    bool ensureRoom(std::int64_t extra, bool single);
};

}  // namespace Network
