#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoftwareMixer.h"
#include "engine/content/Resources.h"
#include "engine/core/EnumNames.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneManager.h"
#include "game/base/AudioLoading.h"
#include "game/base/AudioResLoad.h"
#include "game/base/Gval.h"
#include "game/frame/Main.h"
#include "game/base/ResLoad.h"
#include "game/playerdata/UserData.h"
#include "game/run/world/PreloadedGameResourcesAsset.h"
#include "tests/support/Harness.h"

using testsupport::Harness;
namespace fs = std::filesystem;

namespace {

// The loudest sample of a clip, 0 .. 1.
float peakOf(const engine::AudioClip& clip) {
    std::string error;
    auto pcm = engine::SoftwareMixer::decode(clip, error);
    EXPECT_TRUE(pcm) << clip.name() << ": " << error;
    float peak = 0;
    if (pcm)
        for (float v : pcm->samples) peak = std::max(peak, std::abs(v));
    return peak;
}

float decibels(float gain) { return 20.0f * std::log10(std::max(gain, 1e-6f)); }

}  // namespace

// Every picture and clip that the code loads by name is there: the menu's icons, the mission,
// event and boost toasts' pictures, the run's preloaded images, the frames, the treasure, the
// backgrounds, every effect and every music loop. And no template, data asset or scene names one
// that is missing.
TEST(ShippedContentTest, NoPictureOrClipThatCodeOrContentNamesIsMissing) {
    Harness h;
    using Kind = Gval::GLOBALTYPE;
    std::vector<std::string> missing;
    auto expect = [&](bool found, const std::string& what) {
        if (!found) missing.push_back(what);
    };
    for (auto image : engine::enumValues<ResLoad::EMenuImages>())
        if (image != ResLoad::EMenuImages::_unused)
            expect(bool(ResLoad::loadMenuIcon(image)), "menu icon " + engine::enumName(image));
    for (auto type : engine::enumValues<Gval::TaskType>())
        if (type != Gval::TaskType::NONE)
            expect(bool(ResLoad::LoadMenuMissionImage(type)), "mission image " + engine::enumName(type));
    for (auto box : {Gval::MYSTERYBOXTYPES::Mystery_Box_RARE, Gval::MYSTERYBOXTYPES::Mystery_Box_EPIC,
                     Gval::MYSTERYBOXTYPES::Mystery_Box_LEGENDARY})
        expect(bool(ResLoad::GetCorrectPartIcon(box)), "part icon " + engine::enumName(box));
    for (auto theme : engine::enumValues<Gval::THEME>()) {
        if (theme == Gval::THEME::NONE || theme == Gval::THEME::LAST) continue;
        expect(bool(ResLoad::getHorizontTexture(theme)), "horizon of " + engine::enumName(theme));
        expect(bool(engine::Resources::load<engine::Sprite>("BG/map_" + engine::enumName(theme))),
               "map of " + engine::enumName(theme));
    }
    for (const char* name : {"BG/Home_Page_BG_2", "GeneralImages/UI_Frame", "GeneralImages/UI_Frame_Selected",
                             "GeneralImages/Treasure_BigDiamond", "GeneralImages/BossChest_Open",
                             "GeneralImages/UI_default_highscore_face"})
        expect(bool(engine::Resources::load<engine::Sprite>(name)), name);
    for (Kind boost : {Kind::Boost_Any, Kind::Boost_Fists, Kind::Boost_Magnet})  // the boost-types task's toast
        expect(bool(engine::Resources::load<engine::Sprite>("GeneralImages/" + engine::enumName(boost))),
               "boost " + engine::enumName(boost));
    auto preloads = engine::Resources::load<PreloadedGameResourcesAsset>("XFiles/Configs/PreloadedGameResourcesAsset");
    ASSERT_TRUE(preloads);
    EXPECT_FALSE(preloads->PreloadedAssets.empty());
    for (const auto& entry : preloads->PreloadedAssets)
        expect(bool(engine::Resources::load<engine::Texture2D>(entry.path + engine::enumName(entry.id))),
               "preloaded " + entry.path + engine::enumName(entry.id));
    for (auto fx : engine::enumValues<AudioResLoad::SOUNDEFFCLIPS>())
        if (fx != AudioResLoad::SOUNDEFFCLIPS::default_none)
            expect(bool(engine::Resources::load<engine::AudioClip>("Sounds/SoundEff/" + engine::enumName(fx))),
                   "effect " + engine::enumName(fx));
    for (auto music : engine::enumValues<AudioResLoad::MUSICCLIPS>())
        if (music != AudioResLoad::MUSICCLIPS::NONE)
            expect(bool(engine::Resources::load<engine::AudioClip>("Sounds/Music/" + engine::enumName(music))),
                   "music " + engine::enumName(music));
    // a sliced picture reads its border from beside it
    auto frame = engine::Resources::load<engine::Sprite>("GeneralImages/UI_GetReady_Frame");
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->border(), engine::Vector4(32, 32, 32, 32));
    std::string list;
    for (auto& m : missing) list += "\n  " + m;
    EXPECT_TRUE(missing.empty()) << "missing:" << list;

    // the content: every template, data asset and scene, each picture or clip it names
    const std::string root = testsupport::gameContent();
    for (auto& e : fs::recursive_directory_iterator(root)) {
        if (!e.is_regular_file() || e.path().extension() != ".json") continue;
        std::string rel = fs::relative(e.path(), root).generic_string();
        if (rel.rfind("ProjectSettings/", 0) == 0 || (rel.size() > 9 && rel.compare(rel.size() - 9, 9, ".png.json") == 0))
            continue;
        std::string path = rel.substr(0, rel.size() - 5);
        if (rel.rfind("Scenes/", 0) == 0) {
            if (path != "Scenes/build" && path != "Scenes/init") engine::SceneManager::loadScene(path.substr(7));
            h.step();
            continue;
        }
        auto text = engine::Resources::readFile(e.path().string());
        auto j = text ? engine::Resources::parseJson(*text, rel) : std::nullopt;
        if (!j) continue;
        if (j->is_object() && j->contains("$type")) engine::Resources::loadAsset(path, typeid(engine::Asset));
        else engine::Resources::loadTemplate(path);
    }
    EXPECT_EQ(h.countLogs(engine::LogLevel::Error, "is missing"), 0);
    for (auto& line : h.logs())
        if (line.text.find("is missing") != std::string::npos) ADD_FAILURE() << line.text;
}

// Every music loop lasts ten seconds or more and is heard; the effects are levelled, so that the
// loudest and the quietest lie within 12 dB, and each peaks 12 dB or more above the music.
TEST(ShippedContentTest, MusicLoopsLastAndAreHeardAndTheEffectsAreLevelled) {
    Harness h;
    float musicPeak = 0;
    for (auto music : engine::enumValues<AudioResLoad::MUSICCLIPS>()) {
        if (music == AudioResLoad::MUSICCLIPS::NONE) continue;
        SCOPED_TRACE(engine::enumName(music));
        auto clip = engine::Resources::load<engine::AudioClip>("Sounds/Music/" + engine::enumName(music));
        ASSERT_TRUE(clip);
        EXPECT_GE(clip->length(), 10.0f);
        const float peak = peakOf(*clip);
        EXPECT_GT(decibels(peak), -30.0f) << "silent";
        musicPeak = std::max(musicPeak, peak);
    }
    float loudest = 0, quietest = 1;
    std::string loudName, quietName;
    for (auto fx : engine::enumValues<AudioResLoad::SOUNDEFFCLIPS>()) {
        if (fx == AudioResLoad::SOUNDEFFCLIPS::default_none) continue;
        auto clip = engine::Resources::load<engine::AudioClip>("Sounds/SoundEff/" + engine::enumName(fx));
        ASSERT_TRUE(clip) << engine::enumName(fx);
        const float peak = peakOf(*clip);
        if (peak > loudest) loudest = peak, loudName = engine::enumName(fx);
        if (peak < quietest) quietest = peak, quietName = engine::enumName(fx);
    }
    EXPECT_LE(decibels(loudest) - decibels(quietest), 12.0f) << loudName << " against " << quietName;
    // the run plays its koins at a tenth and its jumps at a quarter of full volume: the music
    // leaves them room
    EXPECT_GE(decibels(quietest) - decibels(musicPeak), 12.0f) << quietName << " against the music";
    EXPECT_EQ(h.countLogs(engine::LogLevel::Error), 0);
}

// The run's effects play where the player is, however far the run has got from the listener:
// a koin at 2 km sounds as loud as one at the start.
TEST(ShippedContentTest, RunEffectsAreAsLoudFarDownTheRoadAsAtItsStart) {
    Harness::Options o;
    o.boot = true;
    Harness h(o);
    ASSERT_TRUE(AudioLoading::instance && Main::instance && Main::instance->userData);
    Main::instance->userData->setInt(UserData::IntValues::RunCount, 1);
    ASSERT_TRUE(engine::SceneManager::loadScene("Level"));
    h.step();
    AudioLoading* audio = AudioLoading::instance.get();
    audio->getAllAudioSourcesOnScene();
    engine::AudioSource* near = audio->playAudioInSpot({0, 0, 5}, AudioResLoad::SOUNDEFFCLIPS::game_effect_koinget, 1.0f, false);
    engine::AudioSource* far = audio->playAudioInSpot({0, 0, 2000}, AudioResLoad::SOUNDEFFCLIPS::game_effect_koinget, 1.0f, false);
    ASSERT_TRUE(near && far);
    EXPECT_GT(engine::SoftwareMixer::sourceGain(*near), 0.5f);
    EXPECT_NEAR(decibels(engine::SoftwareMixer::sourceGain(*far)), decibels(engine::SoftwareMixer::sourceGain(*near)), 1.0f);
    AudioResLoad::instance.reset();
}

// The picture, music and effect generators' output is committed as they write it.
// One case a generator, so that the three (each a long run of drawing or synthesis) run side by side.
struct GeneratedMediaTest : ::testing::TestWithParam<const char*> {};

TEST_P(GeneratedMediaTest, IsUpToDate) {
    const std::string tool = GetParam();
    const std::string cmd = "python3 " + testsupport::sourceDir() + "/tools/" + tool + " --check";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << "run tools/" << tool << " and commit its output";
}

INSTANTIATE_TEST_SUITE_P(ShippedContentTest, GeneratedMediaTest,
                         ::testing::Values("gen_pictures.py", "gen_music.py", "gen_sound_effects.py"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             name = name.substr(4, name.size() - 7);  // gen_<name>.py
                             std::erase(name, '_');
                             return name;
                         });
