/*
 * Builds clips from WAV bytes, Ogg Vorbis bytes or bare numbers. The WAV reader walks the chunks
 * itself and keeps just the PCM data; the Ogg reader opens the stream to learn its layout and
 * keeps the file still encoded. Both return null with a reason in error, which loadClip logs with
 * the file's name. loadClip is registered for the two extensions during static initialization.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "engine/audio/OggMemory.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

// Only the layout is stored: data_ stays empty, so the clip has a length but no sample bytes. A
// length of 0 is accepted.
std::shared_ptr<AudioClip> AudioClip::create(const std::string& name, int lengthSamples, int channels, int frequency,
                                             bool) {
    if (lengthSamples < 0 || channels <= 0 || frequency <= 0) {
        Log::error("AudioClip.create '", name, "': needs a length of 0 or more and positive channels and frequency (got ",
                   lengthSamples, ", ", channels, ", ", frequency, ")");
        return nullptr;
    }
    auto c = std::make_shared<AudioClip>();
    c->setName(name);
    c->samples_ = lengthSamples;
    c->channels_ = channels;
    c->frequency_ = frequency;
    return c;
}

namespace {
// WAV numbers are little-endian. Putting them together byte by byte works at any alignment and on
// any host: 44 AC 00 00 (hex) gives 0xAC44, which is 44100.
uint32_t le32(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }
uint16_t le16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }
} // namespace

std::shared_ptr<AudioClip> AudioClip::fromWav(const std::vector<uint8_t>& b, std::string& error) {
    // The 12 bytes are "RIFF", a 4-byte size and "WAVE". The size is not read; the bounds come
    // from the buffer itself.
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0) {
        error = "not a RIFF WAVE file";
        return nullptr;
    }
    bool haveFormat = false;
    uint16_t format = 0, channels = 0, blockAlign = 0, bits = 0;
    uint32_t rate = 0;
    size_t pos = 12;
    // Each chunk starts with a 4-byte id and a 4-byte size, so fewer than 8 bytes left over end
    // the walk.
    while (pos + 8 <= b.size()) {
        const uint8_t* h = b.data() + pos;
        uint32_t size = le32(h + 4);
        size_t body = pos + 8;
        // The loop condition guarantees body <= b.size(), so the subtraction cannot wrap. After
        // this check every read inside the chunk needs only a test against size.
        if (size > b.size() - body) {
            error = "chunk '" + std::string(reinterpret_cast<const char*>(h), 4) + "' runs past the end of the file";
            return nullptr;
        }
        if (std::memcmp(h, "fmt ", 4) == 0) {
            if (size < 16) {
                error = "the format chunk is too short";
                return nullptr;
            }
            const uint8_t* f = b.data() + body;
            format = le16(f);
            channels = le16(f + 2);
            rate = le32(f + 4);
            blockAlign = le16(f + 12);
            bits = le16(f + 14);
            // In the extensible layout the sub-format id begins at byte 24 of the chunk and its
            // first two bytes hold the plain format code, hence the minimum of 26 bytes.
            if (format == 0xFFFE && size >= 26) format = le16(f + 24);  // extensible: the sub-format
            haveFormat = true;
        } else if (std::memcmp(h, "data", 4) == 0) {
            if (!haveFormat) {
                error = "the data chunk comes before the format chunk";
                return nullptr;
            }
            if (format != 1) {
                error = "only PCM data is supported (format " + std::to_string(format) + ")";
                return nullptr;
            }
            if (bits != 8 && bits != 16) {
                error = "only 8 and 16 bits per sample are supported (got " + std::to_string(bits) + ")";
                return nullptr;
            }
            // blockAlign is the size of one frame: 16-bit stereo needs 2 * 2 = 4. The check also
            // rules out a zero blockAlign, which the division below relies on.
            if (channels == 0 || rate == 0 || blockAlign != channels * (bits / 8)) {
                error = "inconsistent format (channels " + std::to_string(channels) + ", rate " + std::to_string(rate) +
                        ", block " + std::to_string(blockAlign) + ")";
                return nullptr;
            }
            auto c = std::make_shared<AudioClip>();
            // Counts frames, not single samples: 176400 bytes at 4 bytes a frame are 44100 frames.
            // An incomplete last frame is not counted, though its bytes stay in data_.
            c->samples_ = int64_t(size / blockAlign);
            c->channels_ = channels;
            // The rate is unsigned 32-bit in the file; it is capped so that it cannot turn
            // negative as an int.
            c->frequency_ = int(std::min<uint32_t>(rate, 0x7fffffff));
            c->bits_ = bits;
            c->data_.assign(b.begin() + std::ptrdiff_t(body), b.begin() + std::ptrdiff_t(body + size));
            return c;
        }
        // A chunk of 5 bytes takes up 6, so the next header is looked for after the pad byte.
        // Chunks with other ids are skipped this way too.
        pos = body + size + (size & 1);  // chunks are padded to an even size
    }
    error = haveFormat ? "no data chunk" : "no format chunk";
    return nullptr;
}


// The stream is opened only to check it and measure it; nothing is decoded into the clip. bits_
// keeps its default of 16, as Vorbis data has no sample width of its own.
std::shared_ptr<AudioClip> AudioClip::fromOgg(const std::vector<uint8_t>& bytes, std::string& error) {
    OggMemoryFile mem{&bytes, 0};
    OggVorbis_File vf;
    int rc = openOggFromMemory(mem, vf);
    if (rc < 0) {
        error = rc == OV_ENOTVORBIS ? "not an Ogg Vorbis file" : "unreadable Ogg Vorbis data (" + std::to_string(rc) + ")";
        return nullptr;
    }
    vorbis_info* info = ov_info(&vf, -1);
    // The -1 asks for the total over all logical streams in the file. A negative result is an
    // error code, so the signs are tested before the values are used.
    ogg_int64_t frames = ov_pcm_total(&vf, -1);
    double seconds = ov_time_total(&vf, -1);
    if (!info || info->channels <= 0 || info->rate <= 0 || frames < 0 || seconds < 0) {
        // From a successful open onwards, each way out has to call ov_clear to release the
        // decoder's memory.
        ov_clear(&vf);
        error = "the Ogg Vorbis stream has no usable length";
        return nullptr;
    }
    auto c = std::make_shared<AudioClip>();
    c->samples_ = frames;
    c->channels_ = info->channels;
    c->frequency_ = int(info->rate);
    c->ogg_ = true;
    c->data_ = bytes;
    ov_clear(&vf);
    return c;
}

namespace {
std::shared_ptr<Asset> loadClip(const std::string& file, const std::string&) {
    auto text = Resources::readFile(file);
    if (!text) return nullptr;
    std::vector<uint8_t> bytes(text->begin(), text->end());
    std::string error;
    std::filesystem::path p(file);
    // Only the exact extension ".ogg" selects the Ogg reader; everything else is read as WAV.
    std::shared_ptr<AudioClip> clip =
        p.extension() == ".ogg" ? AudioClip::fromOgg(bytes, error) : AudioClip::fromWav(bytes, error);
    if (!clip) {
        Log::error(file, ": not a readable sound: ", error);
        return nullptr;
    }
    clip->setName(p.stem().string());
    return clip;
}
// The comma expression turns the registration call into a value for a constant, which makes it run
// when the program's statics are initialized.
const bool kRegistered =
    (Resources::registerLoader(typeid(AudioClip), {".wav", ".ogg"}, loadClip, "it plays as silence"), true);
} // namespace

} // namespace engine

ENGINE_REGISTER_AS(engine::AudioClip, "AudioClip") { t.base<engine::Asset>(); }
