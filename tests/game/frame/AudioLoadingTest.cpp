/*
 * Checks the music player's switching between two sources: changeClip starts the new clip on the
 * source not in use, then either stops the old one at once or fades the two across each other. The
 * fixture builds a new player for each test and clears AudioLoading's shared instance before and
 * after, because the first player to take that place keeps it. The harness steps 60 frames a
 * second here, so step counts convert directly to fade times.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/loop/Time.h"
#include "engine/scene/GameObject.h"
#include "game/frame/AudioLoading.h"
#include "tests/support/Harness.h"

using engine::AudioSource;
using engine::GameObject;
using testsupport::Harness;

namespace {

struct AudioLoadingTest : ::testing::Test {
    Harness h;
    AudioLoading* audio = nullptr;
    AudioSource* a = nullptr;
    AudioSource* b = nullptr;
    std::shared_ptr<engine::AudioClip> menu = engine::AudioClip::create("menu", 44100 * 60, 2, 44100);
    std::shared_ptr<engine::AudioClip> game = engine::AudioClip::create("game", 44100 * 60, 2, 44100);

    void SetUp() override {
        AudioLoading::instance.reset();
        audio = make("Main");
    }
    void TearDown() override {
        AudioLoading::instance.reset();
        // The time scale is global and the cross-fade test sets it to 0, so it is put back for the
        // tests that follow.
        engine::Time::setTimeScale(1);
    }
    // A sound player with its two music sources, authored before it wakes.
    AudioLoading* make(const char* name) {
        GameObject* go = GameObject::create(name);
        go->setActive(false);
        a = go->addComponent<AudioSource>();
        b = go->addComponent<AudioSource>();
        a->playOnAwake = b->playOnAwake = false;
        auto* player = go->addComponent<AudioLoading>();
        player->myAudioSources = {a, b};
        go->setActive(true);
        return player;
    }
};

TEST_F(AudioLoadingTest, TheFirstOneStaysTheInstance) {
    EXPECT_EQ(AudioLoading::instance.get(), audio);
    // make overwrites a and b with the second player's sources, so the first one is kept here for
    // the comparison below.
    AudioSource* firstA = a;
    make("Second");
    EXPECT_EQ(AudioLoading::instance.get(), audio);
    EXPECT_EQ(audio->myAudioInfos.size(), 2u);
    EXPECT_EQ(audio->myAudioInfos[0].source.get(), firstA);
}

TEST_F(AudioLoadingTest, ChangeClipWithoutFadeSwitchesSourcesAtOnce) {
    audio->changeClip(menu, false);
    EXPECT_EQ(audio->currentSource, 1);
    EXPECT_EQ(b->clip, menu);
    EXPECT_TRUE(b->isPlaying());
    EXPECT_TRUE(b->loop);
    EXPECT_EQ(b->volume, 1.0f);
    EXPECT_FALSE(a->isPlaying());

    audio->changeClip(game, false);
    EXPECT_EQ(audio->currentSource, 0);
    EXPECT_EQ(a->clip, game);
    EXPECT_TRUE(a->isPlaying());
    EXPECT_FALSE(b->isPlaying());
    EXPECT_EQ(b->clip, nullptr);  // the stopped source lets its clip go
}

TEST_F(AudioLoadingTest, CrossFadeRunsOnRealTimeAlsoWhenTimeStands) {
    audio->changeClip(menu, false);  // menu music on source b at volume 1
    engine::Time::setTimeScale(0);
    audio->changeClip(game, true);
    EXPECT_EQ(audio->currentSource, 0);
    EXPECT_EQ(a->clip, game);
    EXPECT_TRUE(a->isPlaying());
    EXPECT_EQ(a->volume, 0.0f);
    h.step(18);  // 0.3 s
    // Both volumes move by about 1 per second: after 18 frames the new source has risen from 0 to
    // 0.3 and the old one has fallen from 1 to 0.7.
    EXPECT_NEAR(a->volume, 0.3f, 0.02f);
    EXPECT_NEAR(b->volume, 0.7f, 0.02f);
    h.step(24);  // 0.7 s in all
    EXPECT_EQ(a->volume, AudioLoading::fadedInVolume);
    EXPECT_EQ(audio->myAudioInfos[0].fadeState(), AudioLoading::FadeState::None);
    // The new source is already at its target, but the old one still has volume to lose, so it
    // must go on playing.
    EXPECT_TRUE(b->isPlaying());
    h.step(24);  // 1.1 s: the old music has faded out
    EXPECT_FALSE(b->isPlaying());
    EXPECT_EQ(b->clip, nullptr);
    EXPECT_EQ(audio->myAudioInfos[1].fadeState(), AudioLoading::FadeState::None);
    EXPECT_TRUE(a->isPlaying());
    EXPECT_EQ(a->clip, game);
}

}  // namespace
