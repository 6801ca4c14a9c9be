/*
 * Plays authored clips on an Animation component that is cloned from a prefab in temporary
 * content. The fixture leaves the looping clip spin already playing, so each test starts from that
 * state and then plays, queues or fades another clip over it. Most tests call advance directly to
 * control time exactly; the last one lets the harness frames drive it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/Animation.h"
#include "engine/content/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "tests/support/Harness.h"

using namespace engine;
using testsupport::Harness;
using testsupport::TempContent;

namespace {

struct AnimationTest : ::testing::Test {
    TempContent content;
    std::unique_ptr<Harness> h;
    Animation* anim = nullptr;

    // The content files are written before the harness is given their root, and the prefab is
    // loaded only once the harness exists. The default clip and the two listed ones give the
    // component three clips.
    void SetUp() override {
        content.write("Clips/show.json", R"({"$type": "AnimationClip", "length": 0.5})");
        content.write("Clips/spin.json", R"({"$type": "AnimationClip", "length": 1, "wrapMode": "Loop"})");
        content.write("Clips/hold.json", R"({"$type": "AnimationClip", "length": 0.5, "wrapMode": "ClampForever"})");
        content.write("Prefabs/Button.json", R"({"name": "Button", "components": [{"$type": "Animation",
            "clip": {"$asset": "Clips/spin"}, "clips": [{"$asset": "Clips/show"}, {"$asset": "Clips/hold"}]}]})");
        Harness::Options o;
        o.contentRoot = content.root();
        h = std::make_unique<Harness>(o);
        auto prefab = Resources::load<GameObject>("Prefabs/Button");
        ASSERT_TRUE(prefab);
        anim = instantiate(prefab)->getComponent<Animation>();
        ASSERT_TRUE(anim);
    }
};

TEST_F(AnimationTest, PlaysItsDefaultClipAutomaticallyAndLoops) {
    EXPECT_EQ(anim->clipCount(), 3);
    EXPECT_TRUE(anim->isPlaying("spin"));
    anim->advance(2.5f);
    ASSERT_TRUE(anim->isPlaying("spin"));
    // A looping state's time is not wrapped: it counts on through the laps.
    EXPECT_FLOAT_EQ(anim->state("spin")->time, 2.5f);
    EXPECT_FLOAT_EQ(anim->state("spin")->normalizedTime(), 2.5f);
    anim->stop();
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_EQ(anim->state("spin")->time, 0.0f);
}

TEST_F(AnimationTest, OnceStopsAndRewindsAtItsEnd) {
    ASSERT_TRUE(anim->play("show"));
    EXPECT_FALSE(anim->isPlaying("spin"));
    EXPECT_FALSE(anim->play("missing"));
    // At half speed, 0.5 s of advance moves the 0.5 s clip by 0.25 s, which is half its length.
    // The second advance reaches the end.
    anim->state("show")->speed = 0.5f;
    anim->advance(0.5f);
    EXPECT_TRUE(anim->isPlaying("show"));
    EXPECT_FLOAT_EQ(anim->state("show")->normalizedTime(), 0.5f);
    anim->advance(0.5f);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_EQ(anim->state("show")->time, 0.0f);
}

TEST_F(AnimationTest, QueuedClipWaitsForThePlayingOne) {
    anim->play("show");
    ASSERT_TRUE(anim->playQueued("hold"));
    EXPECT_FALSE(anim->isPlaying("hold"));
    // Ends show exactly, leaving nothing over, so hold starts at 0 and reads 2.0 after the next
    // advance.
    anim->advance(0.5f);
    EXPECT_FALSE(anim->isPlaying("show"));
    EXPECT_TRUE(anim->isPlaying("hold"));
    anim->advance(2);  // holds its end, still playing
    EXPECT_TRUE(anim->isPlaying("hold"));
    EXPECT_FLOAT_EQ(anim->state("hold")->time, 2.0f);
}

TEST_F(AnimationTest, CrossFadeBlendsThenStopsTheOthers) {
    anim->crossFade("hold", 0.5f);
    anim->advance(0.25f);
    EXPECT_TRUE(anim->isPlaying("spin"));
    // Half of the 0.5 s fade has passed, so the weights meet at 0.5.
    EXPECT_FLOAT_EQ(anim->state("hold")->weight, 0.5f);
    EXPECT_FLOAT_EQ(anim->state("spin")->weight, 0.5f);
    anim->advance(0.25f);
    EXPECT_FALSE(anim->isPlaying("spin"));
    EXPECT_TRUE(anim->isPlaying("hold"));
    EXPECT_EQ(anim->state("hold")->weight, 1.0f);
}

TEST_F(AnimationTest, AdvancesOnScaledFrameTime) {
    anim->play("show");
    h->setFrameTime(0.25);
    h->step(1);
    EXPECT_TRUE(anim->isPlaying("show"));
    // The first frame left show at 0.25 of its 0.5 s; these two carry it past the end.
    h->step(2);
    EXPECT_FALSE(anim->isPlaying("show"));
    // switched off and on: the default clip plays again
    anim->setEnabled(false);
    anim->setEnabled(true);
    EXPECT_TRUE(anim->isPlaying("spin"));
}

} // namespace
