/*
 * Steps the engine in known frame lengths and reads isPlaying and time to check when sources
 * start, hold, wrap and end; the samples themselves are not looked at. One-shots, the source's own
 * clip and delayed starts are each timed against a clip of 0.5 s. The listener's pause and the
 * time scale are global, so the fixture puts them back around each test. The last test begins at
 * content files instead and follows an authored source through loading, instantiation and
 * playback.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Resources.h"
#include "engine/loop/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "tests/support/Harness.h"

using namespace engine;
using testsupport::Harness;
using testsupport::TempContent;

namespace {

// Frames of 0.1 s; clips of whole frames are checked half a frame away from their end.
struct SourceTest : ::testing::Test {
    // Built in SetUp, because the frame time has to be in the options before the harness is
    // constructed.
    std::unique_ptr<Harness> h;
    AudioSource* src = nullptr;
    // 22050 frames of one channel at 44100 Hz.
    std::shared_ptr<AudioClip> clip = AudioClip::create("koin", 22050, 1, 44100);  // 0.5 s
    void SetUp() override {
        AudioListener::setPause(false);
        Harness::Options o;
        o.frameTime = 0.1;
        h = std::make_unique<Harness>(o);
        src = GameObject::create("sfx")->addComponent<AudioSource>();
    }
    void TearDown() override {
        // The scale and the pause are static state; left changed, they would stop the clocks of
        // tests that run later in this process.
        Time::setTimeScale(1);
        AudioListener::setPause(false);
    }
};

} // namespace

TEST_F(SourceTest, AOneShotPlaysForItsClipLengthOnRealTimeEvenWhenTimeIsStopped) {
    Time::setTimeScale(0);
    // The source has no clip of its own here, so isPlaying can only be answering for the one-shot.
    src->playOneShot(clip, 0.5f);
    EXPECT_TRUE(src->isPlaying());
    h->step(4);  // 0.4 s
    EXPECT_TRUE(src->isPlaying());
    h->step(2);  // 0.6 s
    EXPECT_FALSE(src->isPlaying());
    EXPECT_EQ(src->time(), 0.0f);  // the source's own clip never moved
}

TEST_F(SourceTest, OneShotsPauseWithTheSourceAndFollowItsPitch) {
    src->pitch = 2;
    src->playOneShot(clip);
    // Two frames at pitch 2 use up 0.4 s of the clip. The 20 paused frames add nothing, and one
    // more running frame reaches 0.6 s, past the end.
    h->step(2);
    src->pause();
    EXPECT_FALSE(src->isPlaying());
    h->step(20);
    src->unPause();
    EXPECT_TRUE(src->isPlaying());  // 0.4 s of the clip played at double speed
    h->step(1);
    EXPECT_FALSE(src->isPlaying());

    src->playOneShot(clip);
    // Stop drops one-shots at once, without a frame in between.
    src->stop();
    EXPECT_FALSE(src->isPlaying());
    // A null clip is logged as an error and nothing starts.
    src->playOneShot(nullptr);
    EXPECT_EQ(h->countLogs(LogLevel::Error, "was given no clip"), 1);
}

TEST_F(SourceTest, AClipPlaysOnceOrLoopsOnItsOwnClock) {
    src->clip = clip;
    src->play();
    h->step(3);
    EXPECT_TRUE(src->isPlaying());
    EXPECT_NEAR(src->time(), 0.3f, 1e-5f);
    // At 0.6 s the clip is over, and ending by itself rewinds the clock to 0 just as stop does.
    h->step(3);
    EXPECT_FALSE(src->isPlaying());
    EXPECT_EQ(src->time(), 0.0f);

    src->loop = true;
    src->play();
    h->step(7);  // 0.7 s wraps to 0.2 s
    EXPECT_TRUE(src->isPlaying());
    EXPECT_NEAR(src->time(), 0.2f, 1e-5f);
    src->pause();
    h->step(5);
    EXPECT_NEAR(src->time(), 0.2f, 1e-5f);
    // The source has to be running again first, or its own pause would hide the effect of the
    // listener's.
    src->unPause();
    AudioListener::setPause(true);  // a paused listener stops every clock
    h->step(5);
    EXPECT_NEAR(src->time(), 0.2f, 1e-5f);
    AudioListener::setPause(false);
    src->stop();
    EXPECT_FALSE(src->isPlaying());
    EXPECT_EQ(src->time(), 0.0f);
}

TEST_F(SourceTest, ADelayedPlayCountsAsPlayingAndStartsTheClockLater) {
    src->clip = clip;
    src->play(0.3f);
    EXPECT_TRUE(src->isPlaying());
    // 0.2 s of the 0.3 s delay: the source reports playing while its clock still reads 0.
    h->step(2);
    EXPECT_EQ(src->time(), 0.0f);
    h->step(4);  // 0.3 s delay, then 0.3 s of clip
    EXPECT_NEAR(src->time(), 0.3f, 1e-4f);
    // Nine frames in all make 0.9 s; less the delay that is 0.6 s of clip, so it has ended.
    h->step(3);
    EXPECT_FALSE(src->isPlaying());

    // a time set while stopped is where the next play starts
    src->setTime(0.4f);
    src->play();
    // 0.4 s plus two frames is 0.6 s, past the end. Had play started from 0, the clip would still
    // be running at 0.2 s.
    h->step(2);
    EXPECT_FALSE(src->isPlaying());
}

TEST_F(SourceTest, NothingPlaysWithoutAClipOrOnADisabledSource) {
    // Without a clip play does nothing; on a disabled source it does nothing either but logs one
    // warning.
    src->play();
    EXPECT_FALSE(src->isPlaying());
    src->clip = clip;
    src->setEnabled(false);
    src->play();
    EXPECT_FALSE(src->isPlaying());
    EXPECT_EQ(h->countLogs(LogLevel::Warning, "disabled audio source"), 1);
    src->setEnabled(true);
    src->play();
    // Moves the clock off 0, so that reading 0 after the object is switched back on proves a fresh
    // start.
    h->step(2);
    src->gameObject()->setActive(false);  // switching off stops it
    EXPECT_FALSE(src->isPlaying());
    src->gameObject()->setActive(true);  // and play on awake starts it again from the top
    EXPECT_TRUE(src->isPlaying());
    EXPECT_EQ(src->time(), 0.0f);
    // With playOnAwake off, disabling still stops the source, and enabling it leaves it stopped.
    src->playOnAwake = false;
    src->setEnabled(false);
    src->setEnabled(true);
    EXPECT_FALSE(src->isPlaying());
}

TEST_F(SourceTest, PlayClipAtPointMakesAnObjectThatGoesWhenTheClipEnds) {
    AudioSource::playClipAtPoint(clip, {1, 2, 3}, 0.7f);
    GameObject* go = GameObject::find("One shot audio");
    ASSERT_TRUE(go);
    auto* s = go->getComponent<AudioSource>();
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(s->volume, 0.7f);
    EXPECT_EQ(go->transform()->position(), Vector3(1, 2, 3));
    // 0.7 s is past the clip's 0.5 s. The object is gone after this, so go and s must not be used
    // again.
    h->step(7);
    EXPECT_EQ(GameObject::find("One shot audio"), nullptr);
}

TEST(AudioSourceContent, AuthoredFieldsPlayOnAwakeAndRouteToTheMixerGroup) {
    AudioListener::setPause(false);
    TempContent content;
    std::string wav = "RIFF";
    // 0.25 s of 8-bit mono at 8000 Hz
    auto put32 = [](std::string& s, uint32_t v) {
        for (int i = 0; i < 4; ++i) s.push_back(char((v >> (8 * i)) & 0xff));
    };
    // The body is kept apart so that its size is known when the RIFF size is written in front of
    // it.
    std::string body = "WAVEfmt ";
    put32(body, 16);
    // The explicit length matters: the literal holds zero bytes, and without it the string would
    // stop at the first one.
    body += std::string("\x01\x00\x01\x00", 4);
    put32(body, 8000);
    put32(body, 8000);
    body += std::string("\x01\x00\x08\x00", 4);
    body += "data";
    put32(body, 2000);
    // 0x80 is the midpoint of unsigned 8-bit samples, hence silence; 2000 of them at 8000 Hz last
    // 0.25 s.
    body += std::string(2000, '\x80');
    put32(wav, uint32_t(body.size()));
    content.write("Sounds/Engine.wav", wav + body);
    // The group is declared by its full path, while the prefabs below ask for it by its last part
    // alone.
    content.write("Audio/Effects.json", R"({"$type": "AudioMixer", "groups": ["Master/Effects"], "parameters": {"Volume": 0}})");
    content.write("Prefabs/Car.json", R"({"name": "Car", "components": [{"$type": "AudioSource",
        "clip": {"$asset": "Sounds/Engine"}, "volume": 0.5, "pitch": 1.5, "loop": true, "playOnAwake": true,
        "spatialBlend": 1, "maxDistance": 40, "outputAudioMixerGroup": {"$asset": "Audio/Effects", "group": "Effects"}}]})");
    // Music is not among the mixer's groups, so this reference cannot be resolved.
    content.write("Prefabs/BadGroup.json", R"({"name": "BadGroup", "components": [{"$type": "AudioSource",
        "outputAudioMixerGroup": {"$asset": "Audio/Effects", "group": "Music"}}]})");
    Harness::Options o;
    o.contentRoot = content.root();
    Harness h(o);
    GameObject* car = instantiate(Resources::load<GameObject>("Prefabs/Car"));
    auto* s = car->getComponent<AudioSource>();
    ASSERT_TRUE(s && s->clip);
    EXPECT_FLOAT_EQ(s->clip->length(), 0.25f);
    EXPECT_EQ(s->volume, 0.5f);
    EXPECT_TRUE(s->loop);
    EXPECT_EQ(s->maxDistance, 40.0f);
    EXPECT_TRUE(s->isPlaying());
    ASSERT_TRUE(s->outputAudioMixerGroup);
    EXPECT_EQ(s->outputAudioMixerGroup->path(), "Master/Effects");
    // Comparing pointers shows that the reference and a direct load share one mixer.
    EXPECT_EQ(s->outputAudioMixerGroup->audioMixer(), Resources::load<AudioMixer>("Audio/Effects").get());
    h.step(60);
    EXPECT_TRUE(s->isPlaying());  // looping

    // One unresolved group makes the whole template load as null, with the group and the file
    // named in the log.
    EXPECT_EQ(Resources::load<GameObject>("Prefabs/BadGroup"), nullptr);
    EXPECT_EQ(h.countLogs(LogLevel::Error, "no group 'Music'"), 1);
    EXPECT_EQ(h.countLogs(LogLevel::Error, "BadGroup.json"), 1);
}
