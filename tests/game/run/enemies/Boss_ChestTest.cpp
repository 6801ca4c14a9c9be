// The boss loot's chest: it grows in from nothing, lights its glow once it is nearly full size,
// and spins its lid open only when told.

#include <gtest/gtest.h>

#include "engine/loop/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "game/base/ResLoad.h"
#include "game/run/enemies/Boss_Chest.h"
#include "game/run/world/pickups/Collectable_BossLoot.h"
#include "game/run/world/props/RotateObject.h"
#include "tests/support/Harness.h"

namespace {

TEST(Boss_ChestTest, GrowsInLightsUpPastTheThresholdAndOpensWhenTold) {
    testsupport::Harness h;  // 60 frames a second
    auto t = ResLoad::loadPrefab("General/Collectable_BossLoot");
    ASSERT_TRUE(t);
    auto* loot = engine::instantiate(t)->getComponent<Collectable_BossLoot>();
    ASSERT_TRUE(loot);
    Boss_Chest* chest = loot->Boss_ChestScript.get();
    ASSERT_TRUE(chest && chest->GlowObject && chest->RotateObjectScript);
    EXPECT_EQ(chest->MyTransform.get(), chest->transform());
    EXPECT_EQ(chest->transform()->localScale(), engine::Vector3());
    EXPECT_FALSE(chest->GlowObject->activeSelf());
    EXPECT_FALSE(chest->RotateObjectScript->enabled());

    // each frame the scale closes 2/60 of its gap to 1; the glow comes on with the first frame
    // whose uniform scale s has 3 s² above 0.85 (s above about 0.532)
    float s = 0;
    int litAt = -1;
    for (int frame = 1; frame <= 60 && litAt < 0; ++frame) {
        h.step(1);
        s += (1 - s) * (2 * engine::Time::deltaTime());
        const engine::Vector3 scale = chest->transform()->localScale();
        EXPECT_NEAR(scale.x, s, 1e-4f);
        EXPECT_FLOAT_EQ(scale.x, scale.y);
        EXPECT_FLOAT_EQ(scale.x, scale.z);
        EXPECT_EQ(chest->GlowObject->activeSelf(), 3 * s * s > 0.85f) << "frame " << frame << ", scale " << s;
        if (chest->GlowObject->activeSelf()) litAt = frame;
    }
    EXPECT_EQ(litAt, 23);  // 1 - (1 - 1/30)^23 = 0.541, one frame before 0.526
    EXPECT_FALSE(chest->RotateObjectScript->enabled());  // grown and lit, still shut

    chest->OpenChest();
    EXPECT_TRUE(chest->RotateObjectScript->enabled());
}

}  // namespace
