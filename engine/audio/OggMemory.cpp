/*
 * Gives libvorbisfile read, seek and tell callbacks over a byte vector, with the position kept in
 * OggMemoryFile.
 */
#include "engine/audio/OggMemory.h"

#include <algorithm>
#include <cstring>

namespace engine {

namespace {

// Whole elements only, as fread does.
size_t memRead(void* ptr, size_t size, size_t count, void* src) {
    auto* m = static_cast<OggMemoryFile*>(src);
    if (size == 0) return 0;
    // With 10 bytes left and size 4, avail is 2: 8 bytes are copied and the last 2 stay unread.
    size_t avail = (m->bytes->size() - m->pos) / size;
    size_t n = std::min(count, avail);
    if (n) std::memcpy(ptr, m->bytes->data() + m->pos, n * size);
    m->pos += n * size;
    return n;
}

int memSeek(void* src, ogg_int64_t offset, int whence) {
    auto* m = static_cast<OggMemoryFile*>(src);
    ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? ogg_int64_t(m->pos) : ogg_int64_t(m->bytes->size());
    ogg_int64_t p = base + offset;
    // Landing exactly on the end is allowed: libvorbisfile seeks there to learn the length.
    if (p < 0 || p > ogg_int64_t(m->bytes->size())) return -1;
    m->pos = size_t(p);
    return 0;
}

long memTell(void* src) { return long(static_cast<OggMemoryFile*>(src)->pos); }

}  // namespace

int openOggFromMemory(OggMemoryFile& file, OggVorbis_File& vf) {
    // No close callback, since the caller owns the bytes.
    ov_callbacks cb{memRead, memSeek, nullptr, memTell};
    return ov_open_callbacks(&file, &vf, nullptr, 0, cb);
}

}  // namespace engine
