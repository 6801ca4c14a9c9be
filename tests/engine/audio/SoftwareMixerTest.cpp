/*
 * Feeds the software mixer clips of one constant sample value, so a single output float shows the
 * gain that was applied. Most tests share a fixture that builds a clip and a source, renders the
 * current sources into one interleaved stereo buffer and then reads frame n at index 2 * n. The
 * engine is not stepped in those tests, so a source's clock stays where the test put it. The last
 * test goes through an SDL backend instead and lets the engine run the clock.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/audio/SoftwareMixer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/Harness.h"

using namespace engine;
using testsupport::Harness;

namespace {

// A mono 16-bit wave file holding one constant sample value.
std::vector<uint8_t> constantWav(int rate, int frames, int16_t value) {
    std::vector<uint8_t> b;
    // Wave fields are little-endian, so the low byte goes first whatever the host's own byte order
    // is.
    auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i))); };
    auto u16 = [&](uint16_t v) { b.push_back(uint8_t(v)); b.push_back(uint8_t(v >> 8)); };
    auto tag = [&](const char* t) { for (int i = 0; i < 4; ++i) b.push_back(uint8_t(t[i])); };
    // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8
    // for the data header make 36, plus 2 bytes a frame.
    tag("RIFF"); u32(uint32_t(36 + frames * 2)); tag("WAVE");
    tag("fmt "); u32(16); u16(1); u16(1); u32(uint32_t(rate)); u32(uint32_t(rate * 2)); u16(2); u16(16);
    tag("data"); u32(uint32_t(frames * 2));
    for (int i = 0; i < frames; ++i) u16(uint16_t(value));
    return b;
}

struct SoftwareMixerTest : ::testing::Test {
    // Declared first, so the harness is built before the other members and destroyed after them.
    Harness h;
    std::shared_ptr<AudioClip> clip;
    AudioSource* src = nullptr;
    SoftwareMixer mixer{44100};
    std::vector<float> out;
    void SetUp() override {
        std::string error;
        clip = AudioClip::fromWav(constantWav(44100, 4410, 16384), error);  // 0.1 s at 0.5
        ASSERT_TRUE(clip) << error;
        src = GameObject::create("sfx")->addComponent<AudioSource>();
        src->clip = clip;
    }
    float mixOne(int frames = 256) {
        // Two floats a frame, cleared on each call so that sound left from an earlier block cannot
        // pass a check.
        out.assign(size_t(frames) * 2, 0.0f);
        mixer.mix(AudioSource::all(), out.data(), frames);
        return out[0];
    }
};

} // namespace

TEST_F(SoftwareMixerTest, AClipsSamplesReachTheMixAtTheSourceAndGroupVolume) {
    EXPECT_FLOAT_EQ(mixOne(), 0.0f);  // not playing yet
    src->volume = 0.5f;
    src->play();
    EXPECT_NEAR(mixOne(), 0.25f, 1e-4f);
    EXPECT_NEAR(out[1], 0.25f, 1e-4f);  // mono reaches both sides

    // This local hides the fixture's mixer of the same name; mixOne still renders with the
    // fixture's.
    auto mixer = std::make_shared<AudioMixer>();
    mixer->addGroup("Master");
    mixer->addGroup("Master/Music");
    mixer->exposeParameter("Volume", 0.0f);
    mixer->exposeParameter("MusicVolume", 0.0f);
    src->outputAudioMixerGroup = mixer->group("Music");
    // 10^(-6.0206 / 20) is about 0.5, so 0.25 becomes 0.125 although the source is routed to Music
    // and not to Master.
    ASSERT_TRUE(mixer->setFloat("Volume", -6.0206f));  // half
    EXPECT_NEAR(mixOne(), 0.125f, 1e-4f);
    // As a plain gain -80 dB would be 0.0001 and leave a faint signal; the check wants true zero.
    ASSERT_TRUE(mixer->setFloat("MusicVolume", -80.0f));  // off
    EXPECT_FLOAT_EQ(mixOne(), 0.0f);

    // With the group audible again, the silence that follows can only come from mute.
    mixer->setFloat("MusicVolume", 0.0f);
    src->mute = true;
    EXPECT_FLOAT_EQ(mixOne(), 0.0f);
}

TEST_F(SoftwareMixerTest, PlaybackFollowsTheSourceClockAndEndsUnlessLooping) {
    src->play();
    // 0.1 s of clip, mixed from 0.05 s in: only half the buffer has sound.
    src->setTime(0.05f);
    // From 0.05 s there are 2205 frames of clip left, so frame 2000 has sound and frame 2300 is
    // past the end.
    mixOne(4410);
    EXPECT_GT(out[2 * 2000], 0.4f);
    EXPECT_FLOAT_EQ(out[2 * 2300], 0.0f);
    src->loop = true;
    mixOne(4410);
    EXPECT_GT(out[2 * 2300], 0.4f);
    // Twice the pitch runs through the clip twice as fast.
    src->loop = false;
    src->pitch = 2.0f;
    // The same 2205 clip frames last about 1102 output frames at double pitch.
    mixOne(4410);
    EXPECT_GT(out[2 * 1000], 0.4f);
    EXPECT_FLOAT_EQ(out[2 * 1200], 0.0f);
}

TEST_F(SoftwareMixerTest, DistanceFromTheListenerAttenuatesSpatialSources) {
    GameObject::create("ears")->addComponent<AudioListener>();
    src->spatialBlend = 1.0f;
    src->minDistance = 1.0f;
    src->maxDistance = 10.0f;
    src->transform()->setPosition(Vector3(0, 0, 4));
    src->play();
    // The gain is minDistance / distance, here 1 / 4.
    EXPECT_NEAR(mixOne(), 0.5f / 4.0f, 1e-4f);
    src->transform()->setPosition(Vector3(0, 0, 50));  // held from maxDistance on
    EXPECT_NEAR(mixOne(), 0.5f / 10.0f, 1e-4f);
}

TEST_F(SoftwareMixerTest, OneShotsPlayOnceOnTopOfTheirSource) {
    // The source itself is never played here. The mixer keeps the one-shot's position between
    // blocks: 4000 of 4410 frames go in the first, the remaining 410 in the second.
    mixer.addOneShot(*src, *clip, 0.5f);
    mixOne(4000);
    EXPECT_NEAR(out[0], 0.25f, 1e-4f);
    mixOne(4000);
    EXPECT_NEAR(out[0], 0.25f, 1e-4f);  // 0.1 s: still within the clip
    EXPECT_FLOAT_EQ(out[2 * 1000], 0.0f);  // ended at 4410 frames
    mixer.addOneShot(*src, *clip, 1.0f);
    mixer.stopOneShots(*src);
    EXPECT_FLOAT_EQ(mixOne(), 0.0f);
}

TEST(SdlAudioBackendDevice, TheDummyDriverTakesTheMixAndSourcesKeepTheirClock) {
    // SDL picks its audio driver on opening, so this has to be set before the backend is made.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Harness h;
    auto backend = SdlAudioBackend::open();
    ASSERT_TRUE(backend);
    // Taken before the move below empties the owning pointer.
    SdlAudioBackend* b = backend.get();
    h.engine().ensureSystem<AudioSystem>().setBackend(std::move(backend));
    std::string error;
    auto* src = GameObject::create("music")->addComponent<AudioSource>();
    src->clip = AudioClip::fromWav(constantWav(44100, 44100, 1000), error);
    src->play();
    h.step(6);
    // The tolerance is a little more than one frame of 1/60 s.
    EXPECT_NEAR(src->time(), 5.0f / 60.0f, 0.02f);
    EXPECT_GT(b->mixer().outputRate(), 0);
}
