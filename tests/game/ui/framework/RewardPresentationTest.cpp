// The two steps the reward panels share: the glow asked for with a reward, made on the tenth frame
// after with its rarity's template at its place, and the extra part a rewarded ad buys, taken once
// and only while its offer is shown.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/EnumNames.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/progression/CharacterData.h"
#include "game/ui/framework/ExtraPartOffer.h"
#include "game/ui/framework/RewardGlow.h"
#include "tests/support/Harness.h"

namespace {

using R = Gval::MYSTERYBOXTYPES;
using E = ResLoad::EffectPrefabs;

// NONE and the out-of-range value 9 both fall back to the common glow. This covers the lookup
// only: a request with NONE makes no glow at all, which the next test checks.
TEST(RewardPresentationTest, EachRarityGlowsWithItsOwnTemplateAndTheRestAsCommon) {
    const std::pair<R, E> cases[] = {{R::NONE, E::Glow_Mystery_Box_Contents_COMMON},
                                     {R::Mystery_Box_COMMON, E::Glow_Mystery_Box_Contents_COMMON},
                                     {R::Mystery_Box_RARE, E::Glow_Mystery_Box_Contents_RARE},
                                     {R::Mystery_Box_EPIC, E::Glow_Mystery_Box_Contents_EPIC},
                                     {R::Mystery_Box_LEGENDARY, E::Glow_Mystery_Box_Contents_LEGENDARY},
                                     {R(9), E::Glow_Mystery_Box_Contents_COMMON}};
    for (auto [rarity, glow] : cases) EXPECT_EQ(RewardGlow::getGlowPrefab(rarity), glow) << int(rarity);
}

// The glow is driven by hand, with one step() standing for one frame, so the harness itself need
// not be stepped.
TEST(RewardPresentationTest, AGlowIsMadeOnTheTenthFrameAtItsPlaceAndNoneAsksForNothing) {
    testsupport::TempContent content;
    content.write("Scenes/build.json", R"({"scenes": ["Start"]})");
    content.write("Scenes/Start.json", R"({"objects": []})");
    // Only the two rarities used below get a template; the case with no rarity must never need
    // one.
    for (const char* rarity : {"COMMON", "RARE"})
        content.write(std::string("Prefabs/Effects/Glow_Mystery_Box_Contents_") + rarity + ".json",
                      std::string(R"({"name": "Glow_)") + rarity + R"("})");
    testsupport::Harness::Options o;
    o.contentRoot = content.root();
    testsupport::Harness h(o);
    engine::GameObject* parent = engine::GameObject::create("Anchor");
    // The offset of 10 tells the two placements apart: (1, 2, 3) kept as a world position stays
    // there, while taken as a local one it lands at (11, 2, 3).
    parent->transform()->setPosition(engine::Vector3(10, 0, 0));

    struct Case {
        const char* what;
        R rarity;
        bool keepWorld;
        const char* name;          // the glow's template, or none
        engine::Vector3 position;  // where it ends up, in the world
    } cases[] = {
        {"kept world position", R::Mystery_Box_RARE, true, "Glow_RARE", {1, 2, 3}},
        {"taken as a local position", R::Mystery_Box_COMMON, false, "Glow_COMMON", {11, 2, 3}},
        {"no rarity, no glow", R::NONE, true, nullptr, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh glow for each case, so no frame count carries over from the one before.
        RewardGlow glow;
        glow.request(c.rarity, engine::Vector3(1, 2, 3), parent->transform(), c.keepWorld);
        // The steps before the tenth must give nothing. ASSERT stops the test here, since a glow
        // made early would make the checks below meaningless.
        for (int frame = 1; frame < RewardGlow::kFramesBeforeGlow; ++frame) ASSERT_EQ(glow.step(), nullptr) << frame;
        engine::GameObject* made = glow.step();
        if (!c.name) {
            EXPECT_EQ(made, nullptr);
            // With no rarity even the tenth step gives nothing, and there is no object to inspect.
            continue;
        }
        ASSERT_NE(made, nullptr) << "made on the tenth frame";
        EXPECT_EQ(made->transform()->parent(), parent->transform());
        const engine::Vector3 at = made->transform()->position();
        EXPECT_NEAR(at.x, c.position.x, 1e-4);
        EXPECT_NEAR(at.y, c.position.y, 1e-4);
        EXPECT_NEAR(at.z, c.position.z, 1e-4);
        EXPECT_FALSE(glow.pending());
        // The counter is back at its full value, so the next request waits the whole ten frames
        // again.
        EXPECT_EQ(glow.showGlowAfterFrames, RewardGlow::kFramesBeforeGlow) << "ready for the next glow";
        // Thirty more steps are three times the wait, so a request that repeated itself would show
        // up here.
        for (int frame = 0; frame < 30; ++frame) EXPECT_EQ(glow.step(), nullptr) << "one glow per request";
    }
}

// An ad may pay out after its offer has gone, or more than once, so take() has to decide each time
// whether a vehicle is still due.
TEST(RewardPresentationTest, TheExtraPartGoesOnceAndOnlyWhileItsOfferIsShown) {
    auto vehicle = std::make_shared<CharacterData>();
    // The number of takes and the number granted are kept apart: two payouts on one offer must
    // still grant a single part.
    struct Case {
        const char* what;
        bool offer, withdraw;
        int takes;       // ads paid out
        int granted;     // of them, how many found a vehicle
    } cases[] = {
        {"offered, one ad", true, false, 1, 1},
        {"offered, the ad pays out twice", true, false, 2, 1},
        {"never offered (an item or koin reward)", false, false, 1, 0},
        {"offer withdrawn (the level-up is in reach)", true, true, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExtraPartOffer offer;
        if (c.offer) offer.offer(vehicle);
        // Withdrawing comes after offering, so this case starts with a vehicle in place and must
        // lose it.
        if (c.withdraw) offer.withdraw();
        int granted = 0;
        // With two takes, the first gets the vehicle and ends the offer, and the second gets an
        // empty result, so granted stays at 1.
        for (int i = 0; i < c.takes; ++i)
            if (auto v = offer.take()) {
                EXPECT_EQ(v, vehicle);
                ++granted;
            }
        EXPECT_EQ(granted, c.granted);
        // Holds in every case, whether the offer was taken, withdrawn or never made.
        EXPECT_FALSE(offer.shown());
    }
}

}  // namespace
