#pragma once
// Ogg Vorbis streams read from bytes in memory: the clip reader takes a clip's length from them and
// the software mixer decodes them.

#include <vorbis/vorbisfile.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

struct OggMemoryFile {
    const std::vector<uint8_t>* bytes;
    std::size_t pos = 0;
};

// Opens vf on the file's bytes; the libvorbisfile result (below 0: no readable Ogg Vorbis stream).
// The file must outlive vf.
int openOggFromMemory(OggMemoryFile& file, OggVorbis_File& vf);

}  // namespace engine
