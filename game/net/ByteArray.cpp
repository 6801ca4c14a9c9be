/*
 * Backs the inline fast paths of the buffer with their slow cases: growing, replacing and trimming
 * the storage. A write that does not fit goes through ensureRoom, which picks the new capacity and
 * has expand copy the bytes over. Each replacement ends in use, so that arr and the pointer and
 * size kept beside it change together.
 */
#include "game/net/ByteArray.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "engine/core/Log.h"

namespace Network {

namespace {
constexpr std::int64_t maxCapacity = std::numeric_limits<std::int32_t>::max();
}

ByteArray::ByteArray(std::int32_t size)
    : arrOrig(std::make_shared<Bytes>(std::size_t(std::max(size, 0)))) {
    use(arrOrig);
}

// The inline writers go through base_ and capacity_ without looking at arr, so a buffer swapped in
// any other way would leave them writing into the old storage.
void ByteArray::use(BytesPtr buffer) {
    arr = std::move(buffer);
    base_ = arr->data();
    capacity_ = arr->size();
}

bool ByteArray::ensureRoom(std::int64_t extra, bool single) {
    const std::int64_t needed = std::int64_t(count) + extra;
    if (needed <= std::int64_t(arr->size())) return true;
    if (needed > maxCapacity) {
        engine::Log::error("ByteArray: ", needed, " bytes do not fit in one buffer; write dropped");
        return false;
    }
    // With count 10 in a full buffer of 10, one more byte gives 4 x 10 + 4 = 44, while a range of
    // 6 gives 2 x 16 = 32. The cap below still leaves enough space, since needed was checked
    // against it.
    const std::int64_t grown = single ? 4 * std::int64_t(count) + 4 : 2 * needed;
    expand(std::int32_t(std::min(grown, maxCapacity)));
    return true;
}

void ByteArray::addGrowing(std::uint8_t b) {
    if (!ensureRoom(1, true)) return;
    (*arr)[std::size_t(count)] = b;
    ++count;
}

void ByteArray::addRangeGrowing(std::span<const std::uint8_t> array) {
    if (array.size() > std::size_t(maxCapacity)) {
        engine::Log::error("ByteArray::AddRange: ", array.size(), " bytes do not fit in one buffer; write dropped");
        return;
    }
    AddRange(array, 0, std::int32_t(array.size()));
}

void ByteArray::AddRange(std::span<const std::uint8_t> array, std::int32_t offset, std::int32_t length) {
    // The sum is taken in 64 bits, so a large offset plus length cannot wrap around and pass the
    // test.
    if (offset < 0 || length < 0 || std::int64_t(offset) + length > std::int64_t(array.size())) {
        engine::Log::error("ByteArray::AddRange: range ", offset, "+", length, " lies outside an array of ",
                           array.size(), " bytes; nothing appended");
        return;
    }
    if (!ensureRoom(length, false)) return;
    if (length > 0) std::memcpy(arr->data() + count, array.data() + offset, std::size_t(length));
    count += length;
}

void ByteArray::expand(std::int32_t size) {
    auto grown = std::make_shared<Bytes>(std::size_t(std::max(size, 0)));
    // A size below count cuts the bytes in use, and count drops with them.
    const std::size_t keep = std::min(std::size_t(count), grown->size());
    if (keep > 0) std::memcpy(grown->data(), arr->data(), keep);
    count = std::int32_t(keep);
    // Comes after the copy, because use lets go of the old buffer that the bytes are read from.
    use(std::move(grown));
}

void ByteArray::reserve(std::int32_t size) {
    arrOrig = std::make_shared<Bytes>(std::size_t(std::max(size, 0)));
    use(arrOrig);
    count = 0;
}

void ByteArray::Clear() {
    count = 0;
    use(arrOrig);
}

BytesPtr ByteArray::ToArray() const {
    // The result is shared with this object here, so a later overwrite in place shows through it
    // until another buffer becomes current.
    if (std::size_t(count) == arr->size()) return arr;
    return std::make_shared<Bytes>(arr->begin(), arr->begin() + count);
}

}  // namespace Network
