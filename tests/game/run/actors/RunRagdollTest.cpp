// The crash ragdolls a run makes when it is set up.

#include <gtest/gtest.h>

#include "game/run/actors/ObjectGlobalInfo.h"
#include "game/run/actors/RagdollController.h"
#include "tests/game/run/world/RunFixture.h"

namespace {

class RunRagdollTest : public runtest::RunFixture {};

TEST_F(RunRagdollTest, TheRiderAndVehicleRagdollsWaitHiddenFromTheStart) {
    startRun(Gval::THEME::CITY);
    struct Case { engine::GameObject* ragdoll; Gval::GLOBALTYPE kind; };
    const Case cases[] = {{run->PreloadedCharacterRagdoll.get(), Gval::GLOBALTYPE::Character_Bear},
                          {run->PreloadedVehicleRagdoll.get(), Gval::GLOBALTYPE::Vehicle_FanBox}};
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::enumName(c.kind));
        ASSERT_TRUE(c.ragdoll);
        EXPECT_FALSE(c.ragdoll->activeSelf());
        ASSERT_TRUE(c.ragdoll->getComponent<ObjectGlobalInfo>());
        EXPECT_EQ(c.ragdoll->getComponent<ObjectGlobalInfo>()->globalType, c.kind);
        EXPECT_TRUE(c.ragdoll->getComponent<RagdollController>());
    }
    h->step(600);  // hidden, they do not count down their lifetime
    EXPECT_TRUE(run->PreloadedCharacterRagdoll);
    EXPECT_TRUE(run->PreloadedVehicleRagdoll);
}

}  // namespace
