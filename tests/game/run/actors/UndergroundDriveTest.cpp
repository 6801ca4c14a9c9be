// The driven vehicle through the underground boost: on the tunnel floor all the way (the floor is
// laid in pieces: one box many hundred units long let the ground probe's sweep miss it, and the
// vehicle fell to its death in the middle of the tunnel), meeting the stream on that floor, and
// back on the road at the end. The boost ends a frame after 10 or less is left and the road comes
// back only then: the floor must reach past that point, or the vehicle falls from the tunnel's
// height with no road below (it once died so, about 1492 into the tunnel).

#include <gtest/gtest.h>

#include "engine/content/Resources.h"
#include "game/progression/SkillAsset.h"
#include "tests/game/run/actors/VehicleFixture.h"

namespace {

class UndergroundDriveTest : public runtest::VehicleFixture {};

TEST_F(UndergroundDriveTest, TheVehicleDrivesThroughTheTunnelAndComesOutOnTheRoad) {
    drive(Gval::THEME::WOODS, 12345, true);
    ASSERT_FALSE(HasFatalFailure());
    for (int i = 0; i < 3000 && z() < 300; ++i) h->step();
    // it takes what the stream puts in its lane, and survives it
    vehicle->maxHealth = vehicle->health = 1000;
    vehicle->activateBoost(Gval::GLOBALTYPE::Boost_Underground);
    ASSERT_TRUE(vehicle->isSkillActive(Gval::GLOBALTYPE::Boost_Underground));
    const float start = z();
    auto boost = engine::Resources::load<SkillAsset>("XFiles/Skills/Boost_Underground");
    ASSERT_TRUE(boost);
    const float length = boost->duration;
    int frames = 0;
    for (; frames < 8000 && vehicle->isSkillActive(Gval::GLOBALTYPE::Boost_Any) && !dead(); ++frames) {
        h->step();
        // on the floor to the very end of the boost
        if (vehicle->isSkillActive(Gval::GLOBALTYPE::Boost_Any)) {
            ASSERT_GT(y(), 30) << "on the tunnel floor at z " << z() - start << " into the tunnel";
        }
    }
    EXPECT_FALSE(dead()) << "at z " << z() - start << " into the tunnel";
    EXPECT_FALSE(vehicle->isSkillActive(Gval::GLOBALTYPE::Boost_Any));
    EXPECT_GE(z() - start, length - 10) << "it came out at the tunnel's end";
    EXPECT_LT(vehicle->health, 1000) << "the stream's obstacles stand on the tunnel floor";
    h->step(120);
    EXPECT_FALSE(dead());
    EXPECT_NEAR(y(), 0.5f, 0.05f);  // back on the road
}

}  // namespace
