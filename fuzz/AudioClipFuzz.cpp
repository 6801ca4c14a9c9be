// The sound file readers on arbitrary bytes: the first byte picks the reader (wave or Ogg Vorbis).

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::setSink([](engine::LogLevel, const std::string&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // A one-byte input leaves this empty, so both readers also meet a file with no bytes.
    const std::vector<std::uint8_t> bytes(data + 1, data + size);
    std::string error;
    // An odd first byte picks Ogg, an even one wave.
    const auto clip = (data[0] & 1) ? engine::AudioClip::fromOgg(bytes, error) : engine::AudioClip::fromWav(bytes, error);
    // Written as !(length >= 0) because a NaN length fails every comparison and would slip past
    // length < 0.
    if (clip && (clip->channels() <= 0 || clip->frequency() <= 0 || !(clip->length() >= 0))) {
        // The silent sink must go first, or the message would be lost.
        engine::Log::resetSink();
        engine::Log::error("fuzz: a clip was read with an impossible layout");
        std::abort();
    }
    if (!clip && error.empty()) {
        engine::Log::resetSink();
        engine::Log::error("fuzz: a refused clip says nothing about why");
        std::abort();
    }
    return 0;
}
