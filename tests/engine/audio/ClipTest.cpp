/*
 * Tests loading sounds from wave and Ogg files that it builds in memory, so no binary samples are
 * needed. wav and encodeOgg produce the bytes, TempContent stores them under Sounds/, and
 * Resources::load is asked for them by path without extension. Good files must report the layout
 * they were built with. Damaged ones must load as null and log one error that names the file.
 */
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cmath>
#include <cstring>

#include <vorbis/vorbisenc.h>

#include "engine/audio/AudioClip.h"
#include "engine/content/Resources.h"
#include "tests/support/Harness.h"

using namespace engine;
using testsupport::Harness;
using testsupport::TempContent;

namespace {

// Wave files store numbers with the low byte first: 0x1234 is written as 34 12. Higher bits are
// dropped.
void put16(std::string& s, uint32_t v) {
    s.push_back(char(v & 0xff));
    s.push_back(char((v >> 8) & 0xff));
}
void put32(std::string& s, uint32_t v) {
    put16(s, v & 0xffff);
    put16(s, v >> 16);
}

// A PCM wave file of silence; extra chunks before the data when asked.
std::string wav(int channels, int rate, int bits, int frames, bool extraChunk = false) {
    std::string fmt;
    // Format tag 1 is plain PCM.
    put16(fmt, 1);
    put16(fmt, uint32_t(channels));
    put32(fmt, uint32_t(rate));
    // Bytes per second: 44100 Hz, 2 channels and 16 bits give 176400.
    put32(fmt, uint32_t(rate * channels * bits / 8));
    // Bytes per frame over all channels, 4 for 16-bit stereo.
    put16(fmt, uint32_t(channels * bits / 8));
    put16(fmt, uint32_t(bits));
    std::string body = "WAVE";
    body += "fmt ";
    put32(body, uint32_t(fmt.size()));
    body += fmt;
    if (extraChunk) {
        body += "LIST";
        // The size says 3 although 4 bytes follow, as the pad byte is not counted. A reader that
        // does not skip it looks for "data" one byte too early.
        put32(body, 3);
        body += std::string("abc") + '\0';  // odd size: padded
    }
    body += "data";
    uint32_t dataSize = uint32_t(frames * channels * bits / 8);
    put32(body, dataSize);
    body += std::string(dataSize, '\0');
    std::string file = "RIFF";
    // Counts everything after this field, so it is the file size less 8.
    put32(file, uint32_t(body.size()));
    return file + body;
}

// Encodes a short sine as Ogg Vorbis through libvorbisenc, looked up at run time so the test
// needs no extra link library; empty when the libraries are not there.
std::string encodeOgg(int channels, int rate, int frames) {
    void* enc = dlopen("libvorbisenc.so.2", RTLD_NOW);
    void* vorb = dlopen("libvorbis.so.0", RTLD_NOW);
    void* ogg = dlopen("libogg.so.0", RTLD_NOW);
    if (!enc || !vorb || !ogg) return {};
// decltype takes the function's type from the header without linking to it. The macro declares a
// local p_ pointer and leaves encodeOgg with an empty result if the symbol is missing. It expands
// to two statements, so it cannot be the body of an if without braces.
#define SYM(lib, name) auto* p_##name = reinterpret_cast<decltype(&::name)>(dlsym(lib, #name)); \
    if (!p_##name) return {}
    SYM(vorb, vorbis_info_init); SYM(vorb, vorbis_info_clear); SYM(enc, vorbis_encode_init_vbr);
    SYM(vorb, vorbis_comment_init); SYM(vorb, vorbis_comment_clear); SYM(vorb, vorbis_analysis_init);
    SYM(vorb, vorbis_block_init); SYM(vorb, vorbis_block_clear); SYM(vorb, vorbis_dsp_clear);
    SYM(vorb, vorbis_analysis_headerout); SYM(vorb, vorbis_analysis_buffer); SYM(vorb, vorbis_analysis_wrote);
    SYM(vorb, vorbis_analysis_blockout); SYM(vorb, vorbis_analysis); SYM(vorb, vorbis_bitrate_addblock);
    SYM(vorb, vorbis_bitrate_flushpacket); SYM(ogg, ogg_stream_init); SYM(ogg, ogg_stream_clear);
    SYM(ogg, ogg_stream_packetin); SYM(ogg, ogg_stream_pageout); SYM(ogg, ogg_stream_flush); SYM(ogg, ogg_page_eos);
#undef SYM
    std::string out;
    vorbis_info vi;
    p_vorbis_info_init(&vi);
    if (p_vorbis_encode_init_vbr(&vi, channels, rate, 0.1f) != 0) return {};
    vorbis_comment vc;
    p_vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_block vb;
    p_vorbis_analysis_init(&vd, &vi);
    p_vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    // The stream's serial number; as the file holds a single stream, its value does not matter.
    p_ogg_stream_init(&os, 7);
    ogg_page og;
    ogg_packet op, oc, ocode;
    auto page = [&] { out.append(reinterpret_cast<char*>(og.header), size_t(og.header_len));
                      out.append(reinterpret_cast<char*>(og.body), size_t(og.body_len)); };
    // Vorbis needs these three header packets before any sound. The flush loop after them forces
    // them out, so that audio data begins on a new page.
    p_vorbis_analysis_headerout(&vd, &vc, &op, &oc, &ocode);
    p_ogg_stream_packetin(&os, &op);
    p_ogg_stream_packetin(&os, &oc);
    p_ogg_stream_packetin(&os, &ocode);
    while (p_ogg_stream_flush(&os, &og)) page();
    int written = 0;
    bool eos = false;
    while (!eos) {
        // With 11025 frames this gives ten blocks of 1024 and one of 785, then 0, which leads to
        // the end-of-stream branch.
        int n = std::min(1024, frames - written);
        if (n > 0) {
            float** buf = p_vorbis_analysis_buffer(&vd, n);
            for (int i = 0; i < n; ++i)
                for (int c = 0; c < channels; ++c) buf[c][i] = 0.3f * std::sin(float(written + i) * 0.05f);
            // Must report the same count that was requested from the buffer, once it is filled.
            p_vorbis_analysis_wrote(&vd, n);
            written += n;
        } else {
            // Zero frames tells the encoder that the input is over; it then hands out what it
            // still holds and marks the last packet.
            p_vorbis_analysis_wrote(&vd, 0);
        }
        while (p_vorbis_analysis_blockout(&vd, &vb) == 1) {
            p_vorbis_analysis(&vb, nullptr);
            p_vorbis_bitrate_addblock(&vb);
            while (p_vorbis_bitrate_flushpacket(&vd, &op)) {
                p_ogg_stream_packetin(&os, &op);
                // Gives out a page only when enough data has gathered or the stream has ended, so
                // many packets yield none. The page that carries the end mark ends both loops.
                while (!eos && p_ogg_stream_pageout(&os, &og)) {
                    page();
                    if (p_ogg_page_eos(&og)) eos = true;
                }
            }
        }
        // Input is used up but no end page was seen: write out what remains and leave, or the
        // outer loop would never finish.
        if (n <= 0 && !eos) {
            while (p_ogg_stream_flush(&os, &og)) page();
            break;
        }
    }
    // Torn down in the reverse order of setup, since the block belongs to the encoder state and
    // that state refers to vi.
    p_ogg_stream_clear(&os);
    p_vorbis_block_clear(&vb);
    p_vorbis_dsp_clear(&vd);
    p_vorbis_comment_clear(&vc);
    p_vorbis_info_clear(&vi);
    return out;
}

struct WavCase {
    const char* name;
    int channels, rate, bits, frames;
    bool extraChunk;
};

// The reason is a piece of text that the logged error must contain, next to the file name.
struct BadCase {
    const char* name;
    std::string bytes;
    const char* reason;
};

} // namespace

TEST(AudioClips, AWavLengthComesFromItsHeader) {
    // The lengths are 0.5, 0.1, 1.5 and 0 seconds. The stereo file has the padded chunk before its
    // data, and a file without frames is valid, not an error.
    const WavCase cases[] = {
        {"mono16", 1, 22050, 16, 11025, false},
        {"stereo16", 2, 44100, 16, 4410, true},
        {"mono8", 1, 8000, 8, 12000, false},
        {"empty", 2, 48000, 16, 0, false},
    };
    TempContent content;
    for (const auto& c : cases) content.write(std::string("Sounds/") + c.name + ".wav", wav(c.channels, c.rate, c.bits, c.frames, c.extraChunk));
    Harness::Options o;
    o.contentRoot = content.root();
    Harness h(o);
    for (const auto& c : cases) {
        auto clip = Resources::load<AudioClip>(std::string("Sounds/") + c.name);
        ASSERT_TRUE(clip) << c.name;
        EXPECT_EQ(clip->name(), c.name);
        EXPECT_EQ(clip->channels(), c.channels) << c.name;
        EXPECT_EQ(clip->frequency(), c.rate) << c.name;
        EXPECT_EQ(clip->samples(), c.frames) << c.name;
        EXPECT_FLOAT_EQ(clip->length(), float(c.frames) / float(c.rate)) << c.name;
    }
    EXPECT_EQ(h.countLogs(LogLevel::Error), 0);
}

TEST(AudioClips, MalformedFilesLogAnErrorNamingTheFileAndLoadAsNone) {
    std::string truncated = wav(1, 8000, 16, 100);
    // Drops 10 of the 200 data bytes while the header still claims them all.
    truncated.resize(truncated.size() - 10);
    // 8 bytes of RIFF header, 4 of "WAVE" and 24 of format chunk make 36, so the cut falls just
    // before "data".
    std::string noData = wav(1, 8000, 16, 0).substr(0, 36);
    const BadCase cases[] = {
        {"NotRiff", "hello, this is not a sound", "not a RIFF WAVE file"},
        {"Truncated", truncated, "runs past the end"},
        {"TwentyFour", wav(1, 8000, 24, 10), "8 and 16 bits"},
        {"NoData", noData, "no data chunk"},
        {"Empty", "", "not a RIFF WAVE file"},
    };
    TempContent content;
    for (const auto& c : cases) content.write(std::string("Sounds/") + c.name + ".wav", c.bytes);
    content.write("Sounds/Garbage.ogg", "OggS but then nothing that decodes");
    Harness::Options o;
    o.contentRoot = content.root();
    Harness h(o);
    for (const auto& c : cases) {
        EXPECT_EQ(Resources::load<AudioClip>(std::string("Sounds/") + c.name), nullptr) << c.name;
        // Loaded a second time on purpose: the count below stays at one, so a repeated load of a
        // bad file must not repeat its error.
        EXPECT_EQ(Resources::load<AudioClip>(std::string("Sounds/") + c.name), nullptr) << c.name;
        EXPECT_EQ(h.countLogs(LogLevel::Error, std::string(c.name) + ".wav"), 1) << c.name;
        for (const auto& line : h.logs()) {
            if (line.text.find(std::string(c.name) + ".wav") != std::string::npos) {
                EXPECT_NE(line.text.find(c.reason), std::string::npos) << line.text;
            }
        }
    }
    EXPECT_EQ(Resources::load<AudioClip>("Sounds/Garbage"), nullptr);
    EXPECT_EQ(h.countLogs(LogLevel::Error, "Garbage.ogg"), 1);
    EXPECT_EQ(Resources::load<AudioClip>("Sounds/Missing"), nullptr);
    // Five bad wave files and the Ogg one. The path with no file at all adds no error, it just
    // gives null.
    EXPECT_EQ(h.countLogs(LogLevel::Error), 6);
}

TEST(AudioClips, AnOggLengthComesFromTheStream) {
    std::string ogg = encodeOgg(1, 22050, 11025);
    if (ogg.empty()) GTEST_SKIP() << "libvorbisenc is not installed";
    TempContent content;
    content.write("Sounds/Music/Menu.ogg", ogg);
    Harness::Options o;
    o.contentRoot = content.root();
    Harness h(o);
    auto clip = Resources::load<AudioClip>("Sounds/Music/Menu");
    ASSERT_TRUE(clip);
    EXPECT_TRUE(clip->isOgg());
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_EQ(clip->frequency(), 22050);
    // Exact although the codec is lossy and works in blocks, because the end position is stored in
    // the stream.
    EXPECT_EQ(clip->samples(), 11025);
    EXPECT_NEAR(clip->length(), 0.5f, 1e-4f);

    // the same stream cut short is an error, not a crash
    content.write("Sounds/Music/Cut.ogg", ogg.substr(0, 40));
    // Forty bytes end inside the first page, before the identification header is complete. The
    // file was added after the Harness started.
    EXPECT_EQ(Resources::load<AudioClip>("Sounds/Music/Cut"), nullptr);
    EXPECT_EQ(h.countLogs(LogLevel::Error, "Cut.ogg"), 1);
}

TEST(AudioClips, CreatedClipsCheckTheirLayout) {
    Harness h;
    // The arguments are name, frames, channels and rate. Length is 4410 / 44100 = 0.1 s, whatever
    // the number of channels.
    auto c = AudioClip::create("beep", 4410, 2, 44100);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->name(), "beep");
    EXPECT_FLOAT_EQ(c->length(), 0.1f);
    // No channels, a negative frame count and a rate of zero are each refused with null and one
    // error.
    EXPECT_EQ(AudioClip::create("bad", 10, 0, 44100), nullptr);
    EXPECT_EQ(AudioClip::create("bad", -1, 1, 44100), nullptr);
    EXPECT_EQ(AudioClip::create("bad", 10, 1, 0), nullptr);
    EXPECT_EQ(h.countLogs(LogLevel::Error, "AudioClip.create 'bad'"), 3);
}
