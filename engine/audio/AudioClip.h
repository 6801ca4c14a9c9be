#pragma once
// A sound: its sample layout and length. Loaded from .wav (RIFF PCM, 8 or 16 bits) or .ogg
// (Ogg Vorbis) resources, or made at run time with create(). A malformed file logs an error
// naming it and loads as none.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Asset.h"

namespace engine {

class AudioClip : public Asset {
public:
    // A silent clip of lengthSamples frames; null (with an error) unless channels and frequency
    // are positive and the length is not negative.
    static std::shared_ptr<AudioClip> create(const std::string& name, int lengthSamples, int channels, int frequency,
                                             bool stream = false);

    // Reads a clip from file bytes; on failure returns null and says why in error.
    static std::shared_ptr<AudioClip> fromWav(const std::vector<uint8_t>& bytes, std::string& error);
    static std::shared_ptr<AudioClip> fromOgg(const std::vector<uint8_t>& bytes, std::string& error);

    float length() const { return frequency_ > 0 ? float(double(samples_) / double(frequency_)) : 0.0f; }
    int samples() const { return int(samples_); }  // frames per channel
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    int bitsPerSample() const { return bits_; }
    // The encoded file (or PCM data for wav), for a backend that plays sound.
    const std::vector<uint8_t>& data() const { return data_; }
    bool isOgg() const { return ogg_; }

private:
    int64_t samples_ = 0;
    int channels_ = 0;
    int frequency_ = 0;
    int bits_ = 16;
    bool ogg_ = false;
    std::vector<uint8_t> data_;
};

} // namespace engine
