/*
 * Checks the game's sound: music that moves between two sources, effects that share a pool of
 * scene sources, and the library of clips a scene brings along. AudioLoading plays and
 * AudioResLoad holds the clips and the pool; both are reached through a static instance, so tests
 * have to clear what an earlier one left. AudioLoadingTest builds a player, a library and sources
 * by hand and steps a clock of 60 frames a second. A separate test boots a small content folder to
 * follow the clip list of a scene. GameAudioTest boots the game's own content and checks its
 * scenes, and that options and save data reach the mixers.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/loop/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "game/base/AudioLoading.h"
#include "game/base/AudioResLoad.h"
#include "game/frame/Main.h"
#include "game/base/SceneAudioFiles.h"
#include "game/ui/framework/SettingsOptions.h"
#include "game/playerdata/PacketSaveDataSkidlark.h"
#include "game/playerdata/UserData.h"
#include "tests/support/Harness.h"

using engine::AudioSource;
using engine::GameObject;
using engine::Vector3;
using testsupport::Harness;
using FX = AudioResLoad::SOUNDEFFCLIPS;

namespace {

// The sample count follows from the rate: 5 s give 5 × 22050 = 110250 samples on one channel. The
// clips share one name, so tests tell them apart by pointer.
std::shared_ptr<engine::AudioClip> clipOf(float seconds) {
    return engine::AudioClip::create("fx", int(22050 * seconds), 1, 22050);
}

struct AudioLoadingTest : ::testing::Test {
    // Declared first, so the engine is up before the clips below are created and goes down after
    // they are released.
    Harness h;
    AudioLoading* audio = nullptr;
    // The two music sources of the player made last; make() overwrites both.
    AudioSource* a = nullptr;
    AudioSource* b = nullptr;
    // The music clips are far longer than the second or so that a fade test steps, so a source
    // that falls silent was stopped and did not run out.
    std::shared_ptr<engine::AudioClip> menu = engine::AudioClip::create("menu", 44100 * 60, 2, 44100);
    std::shared_ptr<engine::AudioClip> game = engine::AudioClip::create("game", 44100 * 60, 2, 44100);

    void SetUp() override {
        // The first player to wake stays the instance, so one left from another test would keep
        // the new one from taking its place.
        AudioLoading::instance.reset();
        AudioResLoad::instance.reset();
        audio = make("Main");
    }
    void TearDown() override {
        // Done here because the harness still exists at this point; it goes with the fixture
        // afterwards.
        AudioLoading::instance.reset();
        AudioResLoad::instance.reset();
        engine::Time::setTimeScale(1);
    }
    // A sound player with its two music sources, authored before it wakes.
    AudioLoading* make(const char* name) {
        GameObject* go = GameObject::create(name);
        // Components on an inactive object do not wake. That gives time to fill myAudioSources,
        // from which the player sets up its myAudioInfos; activating the object first would wake
        // it with an empty list.
        go->setActive(false);
        a = go->addComponent<AudioSource>();
        b = go->addComponent<AudioSource>();
        a->playOnAwake = b->playOnAwake = false;
        auto* player = go->addComponent<AudioLoading>();
        player->myAudioSources = {a, b};
        go->setActive(true);
        return player;
    }
    // A scene library and a pool of n effect sources tagged "ao" under one parent, gathered as a run does.
    AudioResLoad* library(int n) {
        // The library has to exist before the sources are gathered at the end, as its audioSources
        // list is what the gathering fills.
        auto* lib = GameObject::create("SceneAudio")->addComponent<AudioResLoad>();
        GameObject* pool = GameObject::create("Pool");
        for (int i = 0; i < n; ++i) {
            GameObject* go = GameObject::create("Source " + std::to_string(i));
            // The tag is what makes a source part of the pool; sources without it, such as the
            // music sources, are left out.
            go->setTag("ao");
            go->transform()->setParent(pool->transform());
            go->addComponent<AudioSource>()->playOnAwake = false;
        }
        // Must follow the loop: the pool is the list found at this moment, so sources tagged later
        // would be missing until the next gathering.
        audio->getAllAudioSourcesOnScene();
        return lib;
    }
    // at() throws for an index outside the pool, so a pool that came out too small fails the test
    // instead of reading past the end.
    AudioSource* pooled(AudioResLoad* lib, size_t i) { return lib->audioSources.at(i).get(); }
    // The menu effects source, away from the origin.
    AudioSource* menuSource() {
        GameObject* go = GameObject::create("Menu Effects Source");
        go->transform()->setPosition({3, 4, 5});
        auto* s = go->addComponent<AudioSource>();
        s->playOnAwake = false;
        // Menu effects are copied from this object. As long as it is not set, playAudioIn_Menu
        // gives null.
        audio->Source_effects = go;
        return s;
    }
    // Turns seconds into frames of 1/60 s. Adding 0.5 rounds to the nearest frame, so a product
    // that comes out slightly too small in float, say 17.999 for 0.3 s, still gives 18.
    void stepSeconds(float seconds) { h.step(int(seconds * 60.0f + 0.5f)); }
};

TEST_F(AudioLoadingTest, TheFirstOneStaysTheInstance) {
    EXPECT_EQ(AudioLoading::instance.get(), audio);
    // Kept because the next make() points a and b at the sources of the second player.
    AudioSource* firstA = a;
    make("Second");
    EXPECT_EQ(AudioLoading::instance.get(), audio);
    // The second player adds nothing to the first: it still has its own two sources, in their
    // order.
    EXPECT_EQ(audio->myAudioInfos.size(), 2u);
    EXPECT_EQ(audio->myAudioInfos[0].source.get(), firstA);
}

TEST_F(AudioLoadingTest, ChangeClipWithoutFadeSwitchesSourcesAtOnce) {
    // A change goes to the source that is not current. The player starts at index 0, so the first
    // clip lands on b and the second one on a.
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
    // With the scale at 0 scaled time does not advance, so a fade that used it would stay at
    // volumes 0 and 1.
    engine::Time::setTimeScale(0);
    audio->changeClip(game, true);
    EXPECT_EQ(audio->currentSource, 0);
    EXPECT_EQ(a->clip, game);
    EXPECT_TRUE(a->isPlaying());
    EXPECT_EQ(a->volume, 0.0f);
    h.step(18);  // 0.3 s
    // Both fades move by 1 a second. One frame is worth about 0.017, so the tolerance of 0.02
    // allows for a single frame more or less.
    EXPECT_NEAR(a->volume, 0.3f, 0.02f);
    EXPECT_NEAR(b->volume, 0.7f, 0.02f);
    h.step(24);  // 0.7 s in all
    // The rising source is done before the falling one: it stops at fadedInVolume, which it has
    // reached by 0.7 s, while the old music has the whole way from 1 to 0 to go.
    EXPECT_EQ(a->volume, AudioLoading::fadedInVolume);
    EXPECT_EQ(audio->myAudioInfos[0].fadeState(), AudioLoading::FadeState::None);
    EXPECT_TRUE(b->isPlaying());
    h.step(24);  // 1.1 s: the old music has faded out
    EXPECT_FALSE(b->isPlaying());
    EXPECT_EQ(b->clip, nullptr);
    EXPECT_EQ(audio->myAudioInfos[1].fadeState(), AudioLoading::FadeState::None);
    EXPECT_TRUE(a->isPlaying());
    EXPECT_EQ(a->clip, game);
}

TEST_F(AudioLoadingTest, StopPlayingFadesOrStopsEveryMusicSource) {
    // Both rounds use the same player. The first leaves the two sources stopped and without a
    // clip, so the second starts from silence.
    for (bool fade : {false, true}) {
        SCOPED_TRACE(fade);
        audio->changeClip(menu, false);
        // The current index alternates with each change of clip, so the source is looked up and
        // not assumed to be b.
        AudioSource* playing = audio->myAudioSources[size_t(audio->currentSource)].get();
        audio->stopPlaying(fade);
        EXPECT_EQ(playing->isPlaying(), fade);  // a fade-out plays on for a while
        // A fade from 1 to 0 takes a second; the extra 0.1 s covers the frame in which the source
        // is stopped.
        stepSeconds(1.1f);
        EXPECT_FALSE(a->isPlaying());
        EXPECT_FALSE(b->isPlaying());
        EXPECT_EQ(playing->clip, nullptr);
        for (const auto& info : audio->myAudioInfos) EXPECT_EQ(info.fadeState(), AudioLoading::FadeState::None);
    }
}

TEST_F(AudioLoadingTest, ResetPutsTheMusicSourcesBackAtTheirObjects) {
    GameObject* parent = GameObject::create("Holder");
    parent->transform()->setPosition({1, 2, 3});
    a->transform()->setParent(parent->transform());  // a and b share one object
    // The offset must go entirely: if it stayed, the world position would be (1, 2, 253). Clearing
    // the local position puts the object exactly on its parent.
    a->transform()->setLocalPosition({0, 0, 250});
    audio->resetAudioSourcePositions();
    EXPECT_EQ(a->transform()->position(), Vector3(1, 2, 3));
}

TEST_F(AudioLoadingTest, EffectsTakeFreeSourcesRoundRobinAndThePoolGrowsWhenAllPlay) {
    AudioResLoad* lib = library(3);
    ASSERT_EQ(lib->audioSources.size(), 3u);
    // The long clip keeps a source busy for the whole test, while the short one has ended after
    // 0.3 s; that difference decides which sources are free below.
    auto longClip = clipOf(5), shortClip = clipOf(0.1f);
    EXPECT_EQ(audio->playAudioInSpot({1, 0, 0}, shortClip, 0.5f), pooled(lib, 0));
    stepSeconds(0.3f);
    // Source 0 is free again by now, and a search from the start would have taken it. The search
    // goes on behind the source used last.
    EXPECT_EQ(audio->playAudioInSpot({2, 0, 0}, longClip, 0.5f, false, 1.0f), pooled(lib, 1)) << "round robin";
    // The type of the fourth argument matters: a float is the pitch, while a bool is the loop flag
    // and the pitch may follow it.
    EXPECT_EQ(audio->playAudioInSpot({3, 0, 0}, shortClip, 0.5f, 1.25f), pooled(lib, 2));
    EXPECT_EQ(audio->playAudioInSpot({4, 0, 0}, longClip, 0.5f), pooled(lib, 0)) << "back to the first";
    EXPECT_EQ(pooled(lib, 2)->pitch, 1.25f);
    EXPECT_EQ(pooled(lib, 2)->transform()->position(), Vector3(3, 0, 0));

    // all three busy: a fourth source joins the pool beside the others
    AudioSource* added = audio->playAudioInSpot({9, 0, 0}, longClip, 0.7f, true, 2.0f);
    ASSERT_EQ(lib->audioSources.size(), 4u);
    EXPECT_EQ(added, pooled(lib, 3));
    EXPECT_EQ(added->transform()->parent(), pooled(lib, 0)->transform()->parent());
    EXPECT_EQ(added->transform()->position(), Vector3(9, 0, 0));
    EXPECT_TRUE(added->isPlaying());
    EXPECT_EQ(added->clip, longClip);
    EXPECT_EQ(added->volume, 0.7f);
    EXPECT_TRUE(added->loop);
    EXPECT_EQ(added->pitch, 2.0f);

    stepSeconds(0.3f);  // the short effect on source 2 has ended; the others play on
    EXPECT_EQ(audio->playAudioInSpot({5, 0, 0}, shortClip, 1.0f), pooled(lib, 2)) << "busy sources are passed over";
    added->stop();
    // The search goes on from source 2 to index 3, which the stop above has freed. The pool
    // therefore keeps its 4 sources.
    EXPECT_EQ(audio->playAudioInSpot({6, 0, 0}, shortClip, 1.0f), added) << "the added source stays in use";
    EXPECT_EQ(lib->audioSources.size(), 4u);
}

TEST_F(AudioLoadingTest, OneOfSeveralEffectsPlaysOnTheFirstFreeSourceAndNeverGrowsThePool) {
    AudioResLoad* lib = library(2);
    auto jump = clipOf(5), rock = clipOf(5);
    lib->soundEffectFiles[int(FX::game_effect_jump)] = jump;
    lib->soundEffectFiles[int(FX::game_hit_rock)] = rock;
    const std::vector<FX> ids = {FX::game_effect_jump, FX::game_hit_rock};
    // Pitch and loop are set beforehand to values a fresh source would not have. That shows which
    // of them this way of playing resets: loop is cleared and the pitch stays.
    pooled(lib, 0)->pitch = 1.5f;
    pooled(lib, 0)->loop = true;

    audio->playAudioInSpot({1, 2, 3}, ids, 0.4f);
    AudioSource* first = pooled(lib, 0);
    EXPECT_TRUE(first->isPlaying());
    EXPECT_TRUE(first->clip == jump || first->clip == rock);
    EXPECT_EQ(first->volume, 0.4f);
    EXPECT_FALSE(first->loop);
    EXPECT_EQ(first->pitch, 1.5f) << "the pitch is left as it was";
    EXPECT_EQ(first->transform()->position(), Vector3(1, 2, 3));

    // Source 0 plays for 5 s and no frame is stepped, so the second effect has to go to source 1.
    audio->playAudioInSpot({0, 0, 0}, ids, 1.0f);
    EXPECT_TRUE(pooled(lib, 1)->isPlaying());
    audio->playAudioInSpot({0, 0, 0}, ids, 1.0f);  // both busy: nothing
    // An empty list offers nothing to choose from; the call does nothing, and the pool keeps its
    // size.
    audio->playAudioInSpot({0, 0, 0}, std::vector<FX>{}, 1.0f);
    EXPECT_EQ(lib->audioSources.size(), 2u);
    // the chosen id is uniform over the list
    bool sawJump = false, sawRock = false;
    for (int i = 0; i < 40; ++i) {
        // Freeing source 0 while source 1 stays busy makes each draw land on the same source,
        // where its clip can be read. With two equally likely clips, the chance that one is
        // missing from 40 draws is 2 × 0.5^40, about 2 in a million million.
        first->stop();
        audio->playAudioInSpot({0, 0, 0}, ids, 1.0f);
        sawJump |= first->clip == jump;
        sawRock |= first->clip == rock;
    }
    EXPECT_TRUE(sawJump && sawRock);
}

TEST_F(AudioLoadingTest, WithoutSourcesTaggedForEffectsEffectsAtAPositionAreSilent) {
    AudioResLoad* lib = library(2);
    lib->soundEffectFiles[int(FX::game_effect_jump)] = clipOf(1);
    for (const auto& s : lib->audioSources) s->gameObject()->setTag("Untagged");
    // Gathering again replaces the list instead of adding to it, so the sources that lost their
    // tag drop out.
    audio->getAllAudioSourcesOnScene();
    EXPECT_TRUE(lib->audioSources.empty());
    // An empty pool does not grow. Growth puts a new source beside the existing ones when they are
    // all busy, and here there is none.
    EXPECT_EQ(audio->playAudioInSpot({0, 0, 0}, clipOf(1), 1.0f), nullptr);
    EXPECT_EQ(audio->playAudioInSpot({0, 0, 0}, FX::game_effect_jump, 1.0f, false), nullptr);
    audio->playAudioInSpot({0, 0, 0}, std::vector<FX>{FX::game_effect_jump}, 1.0f);
    for (AudioSource* s : AudioSource::all()) EXPECT_FALSE(s->isPlaying()) << s->gameObject()->name();
}

TEST_F(AudioLoadingTest, TheEffectVolumeTurnedDownSilencesEffects) {
    AudioResLoad* lib = library(1);
    lib->soundEffectFiles[int(FX::game_effect_jump)] = clipOf(1);
    // Called for its effect on the player: with a menu source in place, a null from
    // playAudioIn_Menu below has to come from the volume.
    menuSource();
    struct Case {
        float effectVol;
        bool clipPlays;   // at a position, or in the menu
        bool choicePlays; // one of several: needs the volume above -79
    };
    // The two ways of playing differ at exactly -79: a given clip still sounds there, while the
    // choice from a list needs more. At -79.5 both are silent.
    for (Case c : {Case{50, true, true}, Case{-79, true, false}, Case{-79.5f, false, false}}) {
        SCOPED_TRACE(c.effectVol);
        audio->effectVol = c.effectVol;
        pooled(lib, 0)->stop();
        EXPECT_EQ(audio->playAudioInSpot({0, 0, 0}, clipOf(1), 1.0f) != nullptr, c.clipPlays);
        EXPECT_EQ(audio->playAudioIn_Menu({0, 0, 0}, clipOf(1), 1.0f, false) != nullptr, c.clipPlays);
        // The clip played above may still hold the only source. Without this stop the choice would
        // be silent for lack of a free source, whatever the volume.
        pooled(lib, 0)->stop();
        audio->playAudioInSpot({0, 0, 0}, std::vector<FX>{FX::game_effect_jump}, 1.0f);
        EXPECT_EQ(pooled(lib, 0)->isPlaying(), c.choicePlays);
    }
}

TEST_F(AudioLoadingTest, AMenuEffectCopyLivesForItsClipAndALoopingOneStays) {
    EXPECT_EQ(audio->playAudioIn_Menu({0, 0, 0}, clipOf(2), 1.0f, false), nullptr) << "no menu effects source";
    AudioSource* original = menuSource();
    EXPECT_EQ(audio->playAudioIn_Menu({0, 0, 0}, nullptr, 1.0f, false), nullptr);

    auto clip = clipOf(2);
    // A Ref turns false once its component is destroyed, so it can be asked safely after the copy
    // is gone, which a plain pointer cannot.
    engine::Ref<AudioSource> once = audio->playAudioIn_Menu({100, 0, 0}, clip, 0.5f, false);
    ASSERT_TRUE(once);
    EXPECT_NE(once.get(), original);
    EXPECT_EQ(once->transform()->position(), Vector3(3, 4, 5)) << "at the menu source, not the given position";
    EXPECT_TRUE(once->isPlaying());
    EXPECT_EQ(once->clip, clip);
    EXPECT_EQ(once->volume, 0.5f);
    EXPECT_FALSE(once->loop);
    EXPECT_FALSE(original->isPlaying());
    engine::Ref<AudioSource> looping = audio->playAudioIn_Menu({0, 0, 0}, clip, 1.0f, true);
    ASSERT_TRUE(looping);

    // The clip lasts 2 s: after 1.9 s the copy still exists, and after 2.1 s it has been
    // destroyed.
    stepSeconds(1.9f);
    EXPECT_TRUE(once);
    stepSeconds(0.2f);
    EXPECT_FALSE(once);
    stepSeconds(1.0f);
    // More than 3 s have passed, longer than the clip, so a looping copy is not given the lifetime
    // of its clip.
    ASSERT_TRUE(looping);
    EXPECT_TRUE(looping->isPlaying());
    EXPECT_TRUE(original);
}

// The library as a scene authors it, on a content folder that lacks one of the listed files.
TEST(AudioResLoadTest, TheSceneListLoadsOnCreationSkippingNoneMissingAndRepeatedEntries) {
    // One real sound of the game serves as the content of the test files. It is read in binary
    // mode so that its bytes are copied unchanged.
    std::ifstream in(testsupport::gameContent() + "/Sounds/SoundEff/menu_button_click.wav", std::ios::binary);
    std::stringstream wav;
    wav << in.rdbuf();
    // A path that does not open leaves the stream empty, and the test would then write files that
    // hold no sound.
    ASSERT_FALSE(wav.str().empty());
    testsupport::TempContent content;
    content.write("Sounds/SoundEff/menu_button_click.wav", wav.str());
    content.write("Sounds/SoundEff/game_hit_rock.wav", wav.str());
    content.write("Sounds/SoundEff/default_none.wav", wav.str());  // there, but never loaded
    // Of the five entries, default_none is passed over, game_effect_jump has no file and the
    // second menu_button_click is a repeat. That leaves 2 clips.
    content.write("XFiles/Menu.json", R"({"$type": "SceneAudioFiles", "sceneAudioClips":
        ["default_none", "menu_button_click", "game_effect_jump", "game_hit_rock", "menu_button_click"]})");
    content.write("Scenes/build.json", R"({"scenes": ["Menu"]})");
    content.write("Scenes/Menu.json", R"({"objects": [{"name": "SceneAudio", "components": [
        {"$type": "AudioResLoad", "sceneAudioFiles": {"$asset": "XFiles/Menu"}}]}]})");
    Harness::Options o;
    o.contentRoot = content.root();
    // Booting loads the scene from the list above. The library is created with it and loads its
    // clips from the scene file alone, without a call from the test.
    o.boot = true;
    AudioResLoad::instance.reset();
    Harness h(o);

    AudioResLoad* lib = AudioResLoad::instance.get();
    ASSERT_TRUE(lib);
    EXPECT_EQ(lib->soundEffectFiles.size(), 2u);
    ASSERT_TRUE(lib->returnAudioFile(FX::menu_button_click));
    EXPECT_EQ(lib->returnAudioFile(FX::menu_button_click)->resourcePath(), "Sounds/SoundEff/menu_button_click");
    EXPECT_TRUE(lib->returnAudioFile(FX::game_hit_rock));
    EXPECT_EQ(lib->returnAudioFile(FX::game_effect_jump), nullptr) << "a missing file is left out";
    EXPECT_EQ(lib->returnAudioFile(FX::default_none), nullptr);
    EXPECT_EQ(h.countLogs(engine::LogLevel::Warning, "menu_button_click is listed twice"), 1);
    // A listed file that is missing does not count as an error; it simply has no clip.
    EXPECT_EQ(h.countLogs(engine::LogLevel::Error), 0);

    // a later library replaces it as the instance; loading again replaces the clips
    auto* next = GameObject::create("Next")->addComponent<AudioResLoad>();
    EXPECT_EQ(AudioResLoad::instance.get(), next);
    // This library has no list of its own, so nothing is loaded when it is created.
    EXPECT_TRUE(next->soundEffectFiles.empty());
    next->resourceLoadAudioFiles({FX::game_hit_rock});
    // The second call drops what the first one loaded: one clip remains and not two.
    next->resourceLoadAudioFiles({FX::menu_button_click});
    EXPECT_EQ(next->soundEffectFiles.size(), 1u);
    EXPECT_FALSE(next->returnAudioFile(FX::game_hit_rock));
    // This test has no fixture to clear the static instance, so it does it itself.
    AudioResLoad::instance.reset();
}

// The game's own scenes: the menu effects source, each scene's effect list and the run's pool.
struct GameAudioTest : ::testing::Test {
    // Held by pointer so that SetUp can fill the options first and TearDown can end the game
    // before it clears the library instance.
    std::unique_ptr<Harness> h;
    void SetUp() override {
        Harness::Options o;
        o.boot = true;
        h = std::make_unique<Harness>(o);
        // A fatal failure in SetUp keeps the test body from running, so the tests use both
        // instances without checking them again.
        ASSERT_TRUE(AudioLoading::instance);
        ASSERT_TRUE(Main::instance && Main::instance->userData);
    }
    void TearDown() override {
        h.reset();
        AudioResLoad::instance.reset();
    }
    static float volume(const std::shared_ptr<engine::AudioMixer>& m) {
        // The odd start value matches no expected volume, so a mixer that cannot be read also
        // fails the comparison in the caller. EXPECT is used because the ASSERT macros need a
        // function that returns void.
        float v = 1234;
        EXPECT_TRUE(m && m->getFloat("Volume", v));
        return v;
    }
};

TEST_F(GameAudioTest, EveryListedEffectLoadsAndTheRunPoolsItsTaggedSources) {
    AudioLoading* audio = AudioLoading::instance.get();
    Main::instance->userData->setInt(UserData::IntValues::RunCount, 1);  // the menu stays: no first run
    for (const char* scene : {"MainMenu", "Level"}) {
        SCOPED_TRACE(scene);
        ASSERT_TRUE(engine::SceneManager::loadScene(scene));
        h->step();
        // Fetched anew for each scene, since each brings its own library and that one becomes the
        // instance.
        AudioResLoad* lib = AudioResLoad::instance.get();
        ASSERT_TRUE(lib && lib->sceneAudioFiles);
        // Equal sizes mean that the scene's list holds no missing file, no repeat and no
        // default_none, as any of these would leave fewer clips than entries.
        EXPECT_EQ(lib->soundEffectFiles.size(), lib->sceneAudioFiles->sceneAudioClips.size());
        EXPECT_TRUE(lib->returnAudioFile(FX::menu_button_click));
        engine::Ref<AudioSource> menuCopy =
            audio->playAudioIn_Menu({0, 0, 0}, lib->returnAudioFile(FX::menu_button_click), 1.0f, false);
        ASSERT_TRUE(menuCopy);
        EXPECT_TRUE(menuCopy->isPlaying());
        // 20 frames are a third of a second. The copy is gone by then, so its lifetime came from
        // its clip.
        h->step(20);
        EXPECT_FALSE(menuCopy) << "the click is shorter than a third of a second";
    }
    // The loop ended with "Level", so this is the library of the run, whose scene holds the tagged
    // sources.
    AudioResLoad* lib = AudioResLoad::instance.get();
    audio->getAllAudioSourcesOnScene();
    EXPECT_EQ(lib->audioSources.size(), 4u);
    AudioSource* s = audio->playAudioInSpot({0, 0, 40}, FX::game_effect_jump, 1.0f, false);
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->gameObject()->compareTag("ao"));
    EXPECT_TRUE(s->isPlaying());
    EXPECT_TRUE(audio->playAudioClipByType({0, 0, 40}, FX::guitar_sound_01, 1.0f));
    EXPECT_EQ(h->countLogs(engine::LogLevel::Error), 0);
}

TEST_F(GameAudioTest, OptionsAndArrivingSaveDataSetTheMixerVolumes) {
    AudioLoading* audio = AudioLoading::instance.get();
    using Flag = UserData::IntValueFlag;
    struct Case {
        const char* what;
        std::function<void()> act;
        float music, sfx;  // dB afterwards
    };
    // save data from the server, holding the given option flags, applied before the menu exists
    auto arrives = [](bool musicOff, bool soundsOff) {
        // A second UserData stands for the stored state. Its full dump is loaded into the live
        // one, and LoadSettings then carries the flags over to the mixers.
        UserData stored;
        stored.setIntFlag(Flag::MusicOff, musicOff);
        stored.setIntFlag(Flag::SoundsOff, soundsOff);
        Main::instance->userData->loadFromSaveDataPacket(*stored.generateFullSaveDataDump());
        SettingsOptions::LoadSettings();
    };
    // Null while the table is built. The toggle cases capture the variable by reference and so see
    // the object that the loop assigns before it calls them.
    SettingsOptions* options = nullptr;
    const Case cases[] = {
        {"music toggled", [&] { options->ToggleMusic(); }, -80, 0},
        {"music toggled twice", [&] { options->ToggleMusic(); options->ToggleMusic(); }, 0, 0},
        {"sound toggled", [&] { options->ToggleSound(); }, 0, -80},
        {"save data with music off", [&] { arrives(true, false); }, -80, 0},
        {"save data with sounds off", [&] { arrives(false, true); }, 0, -80},
        {"save data with both off", [&] { arrives(true, true); }, -80, -80},
        {"save data with both on", [&] { arrives(false, false); }, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UserData& ud = *Main::instance->userData;
        // Each case starts with both flags off and both mixers at 0 dB, so the result of one does
        // not carry over into the next.
        ud.setIntFlag(Flag::MusicOff, false);
        ud.setIntFlag(Flag::SoundsOff, false);
        audio->musicMixer->setFloat("Volume", 0);
        audio->sfxMixer->setFloat("Volume", 0);
        options = GameObject::create("Options")->addComponent<SettingsOptions>();
        c.act();
        EXPECT_EQ(volume(audio->musicMixer), c.music);
        EXPECT_EQ(volume(audio->sfxMixer), c.sfx);
        // The flag and the mixer must agree: a flag is set exactly when its mixer stands at -80
        // dB, whichever way the change came.
        EXPECT_EQ(ud.getIntFlag(Flag::MusicOff), c.music == -80);
        EXPECT_EQ(ud.getIntFlag(Flag::SoundsOff), c.sfx == -80);
        // Removed at once and not at the end of a frame, as no frame is stepped between the cases
        // and the next one creates its own options object.
        engine::destroyImmediate(options->gameObject());
    }
}

}  // namespace
