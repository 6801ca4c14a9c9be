/*
 * Tests mixers loaded from JSON: named parameters that can be set, read and cleared, and groups
 * that are searched by path. Each test starts with a new content folder holding one good and one
 * malformed mixer, and a Harness running on it.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/audio/AudioMixer.h"
#include "engine/content/Resources.h"
#include "tests/support/Harness.h"

using namespace engine;
using testsupport::Harness;
using testsupport::TempContent;

namespace {
struct MixerTest : ::testing::Test {
    TempContent content;
    // Created in SetUp because the files must exist first, and declared after content so that it
    // is destroyed before the folder.
    std::unique_ptr<Harness> h;
    void SetUp() override {
        content.write("Audio/Music.json", R"({"$type": "AudioMixer",
            "groups": ["Master", "Master/Music", "Master/Music/Menu", "Master/Effects"],
            "parameters": {"Volume": 0, "Pitch": 1.5}})");
        // The value is text where a number is needed.
        content.write("Audio/Broken.json", R"({"$type": "AudioMixer", "parameters": {"Volume": "loud"}})");
        Harness::Options o;
        o.contentRoot = content.root();
        h = std::make_unique<Harness>(o);
    }
};
} // namespace

TEST_F(MixerTest, AnExposedParameterReadsBackExactlyWhatWasWritten) {
    auto m = Resources::load<AudioMixer>("Audio/Music");
    ASSERT_TRUE(m);
    // Starts at a value that is not in the file, so the read has to overwrite it.
    float v = 123;
    ASSERT_TRUE(m->getFloat("Volume", v));
    EXPECT_EQ(v, 0.0f);
    // Compared exactly: the tiny and the nearly round values would change if they were converted
    // or clamped on the way.
    for (float written : {-80.0f, 0.0f, -0.0001f, 0.1f, -79.99999f, 20.0f, std::numeric_limits<float>::denorm_min()}) {
        ASSERT_TRUE(m->setFloat("Volume", written));
        ASSERT_TRUE(m->getFloat("Volume", v));
        EXPECT_EQ(v, written);
    }
    // Clearing brings back the 0 from the file, not the last value written.
    EXPECT_TRUE(m->clearFloat("Volume"));
    m->getFloat("Volume", v);
    EXPECT_EQ(v, 0.0f);

    // unknown names: false, nothing stored, the out value untouched
    v = 7;
    // Names are case-sensitive.
    EXPECT_FALSE(m->setFloat("volume", -80));
    EXPECT_FALSE(m->getFloat("volume", v));
    EXPECT_EQ(v, 7.0f);
    EXPECT_FALSE(m->getFloat("MusicVolume", v));
}

TEST_F(MixerTest, GroupsAreFoundByPathAndKnowTheirMixer) {
    auto m = Resources::load<AudioMixer>("Audio/Music");
    auto names = [](const std::vector<std::shared_ptr<AudioMixerGroup>>& gs) {
        std::vector<std::string> out;
        for (auto& g : gs) out.push_back(g->path());
        return out;
    };
    // A search matches whole path segments and includes the groups below: "Mus" finds nothing,
    // while an empty text returns all four.
    EXPECT_EQ(names(m->findMatchingGroups("Master/Music")), (std::vector<std::string>{"Master/Music", "Master/Music/Menu"}));
    EXPECT_EQ(names(m->findMatchingGroups("Effects")), (std::vector<std::string>{"Master/Effects"}));
    EXPECT_EQ(m->findMatchingGroups("").size(), 4u);
    EXPECT_TRUE(m->findMatchingGroups("Mus").empty());
    auto menu = m->group("Menu");
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->name(), "Menu");
    EXPECT_EQ(menu->audioMixer(), m.get());
}

TEST_F(MixerTest, AMalformedMixerNamesItsFileAndLoadsAsNone) {
    EXPECT_EQ(Resources::load<AudioMixer>("Audio/Broken"), nullptr);
    EXPECT_EQ(h->countLogs(LogLevel::Error, "Broken.json"), 1);
    // The error also names the parameter at fault, not only the file.
    EXPECT_EQ(h->countLogs(LogLevel::Error, "Volume"), 1);
}
