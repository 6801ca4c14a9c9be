/*
 * Keeps a byte buffer as three raw pointers into a shared vector: start, next write and end.
 * Inline writes that find no room come here, where ensureRoom picks the new capacity, expand
 * copies the used bytes over, and the write then goes ahead. Growing replaces only the current
 * buffer, so Clear also gives back the initial capacity.
 */
#include "game/base/ByteArray.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "engine/core/Log.h"

namespace Network {

namespace {
constexpr std::int64_t maxCapacity = std::numeric_limits<std::int32_t>::max();
}

ByteArray::ByteArray(std::int32_t size)
    : arrOrig_(std::make_shared<Bytes>(std::size_t(std::max(size, 0)))) {
    use(arrOrig_, 0);
}

// Sets the three pointers together with the buffer, since they dangle once the old vector is
// freed. count must not exceed the buffer's size.
void ByteArray::use(BytesPtr buffer, std::size_t count) {
    arr_ = std::move(buffer);
    base_ = arr_->data();
    end_ = base_ + arr_->size();
    next_ = base_ + count;
}

bool ByteArray::ensureRoom(std::int64_t extra, bool single) {
    const std::int64_t used = count();
    // Summed in 64 bits so that a count near the int32 limit cannot wrap.
    const std::int64_t needed = used + extra;
    if (needed <= std::int64_t(capacity())) return true;
    if (needed > maxCapacity) {
        engine::Log::error("ByteArray: ", needed, " bytes do not fit in one buffer; write dropped");
        return false;
    }
    // With 10 bytes used of 10, Add grows to 44; a 6-byte AddRange grows to 32. The + 4 lets an
    // empty buffer grow at all.
    const std::int64_t grown = single ? 4 * used + 4 : 2 * needed;
    expand(std::int32_t(std::min(grown, maxCapacity)));
    return true;
}

void ByteArray::addGrowing(std::uint8_t b) {
    if (!ensureRoom(1, true)) return;
    *next_++ = b;
}

void ByteArray::addRangeGrowing(std::span<const std::uint8_t> array) {
    // Checked before the cast below, which would cut a larger size down to int32.
    if (array.size() > std::size_t(maxCapacity)) {
        engine::Log::error("ByteArray::AddRange: ", array.size(), " bytes do not fit in one buffer; write dropped");
        return;
    }
    AddRange(array, 0, std::int32_t(array.size()));
}

void ByteArray::AddRange(std::span<const std::uint8_t> array, std::int32_t offset, std::int32_t length) {
    if (offset < 0 || length < 0 || std::int64_t(offset) + length > std::int64_t(array.size())) {
        engine::Log::error("ByteArray::AddRange: range ", offset, "+", length, " lies outside an array of ",
                           array.size(), " bytes; nothing appended");
        return;
    }
    if (!ensureRoom(length, false)) return;
    if (length > 0) std::memcpy(next_, array.data() + offset, std::size_t(length));
    next_ += length;
}

void ByteArray::expand(std::int32_t size) {
    auto grown = std::make_shared<Bytes>(std::size_t(std::max(size, 0)));
    // A size below count cuts off the tail, and count shrinks with it.
    const std::size_t keep = std::min(std::size_t(count()), grown->size());
    if (keep > 0) std::memcpy(grown->data(), base_, keep);
    use(std::move(grown), keep);
}

void ByteArray::reserve(std::int32_t size) {
    arrOrig_ = std::make_shared<Bytes>(std::size_t(std::max(size, 0)));
    use(arrOrig_, 0);
}

void ByteArray::Clear() { use(arrOrig_, 0); }

BytesPtr ByteArray::ToArray() const {
    // A full buffer is handed out shared, so writes after a rewind, or a Clear that keeps this
    // buffer, show in the returned array.
    if (next_ == end_) return arr_;
    return std::make_shared<Bytes>(base_, next_);
}

}  // namespace Network
