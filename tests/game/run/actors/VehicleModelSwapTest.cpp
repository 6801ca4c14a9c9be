// A theme's vehicle shows its solid model in a run: it takes the place of the damage component's
// model, brings its own wheel sets, and the swapper goes away; outside a run it only goes away.

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "game/run/actors/ThemeVehicleSolidModelSwapper.h"
#include "game/run/world/props/RotateObject.h"
#include "tests/game/run/actors/VehicleFixture.h"

namespace {

class VehicleModelSwapTest : public runtest::VehicleFixture {};

TEST_F(VehicleModelSwapTest, TheSolidModelTakesThePlaceOfTheModelInARunOnly) {
    drive(Gval::THEME::WOODS, 12345, true);
    VehicleDestruction* destruction = bodyRoot();
    for (bool inRun : {true, false}) {
        SCOPED_TRACE(inRun);
        main->setGameState(inRun ? Gval::GAMESTATE::Game : Gval::GAMESTATE::MainMenu);
        engine::Ref<engine::GameObject> before = destruction->model;
        engine::GameObject* solid = engine::GameObject::create("Solid");
        solid->setActive(false);
        engine::GameObject* wheel = engine::GameObject::create("Wheel");
        auto* spin = wheel->addComponent<RotateObject>();
        auto* swapper = vehicle->gameObject()->addComponent<ThemeVehicleSolidModelSwapper>();
        swapper->SolidModel = solid;
        swapper->LeftSideWheels = {spin};
        swapper->RightSideWheels = {spin, spin};
        h->step();
        EXPECT_FALSE(vehicle->getComponent<ThemeVehicleSolidModelSwapper>()) << "it removes itself";
        if (inRun) {
            EXPECT_EQ(destruction->model.get(), solid);
            EXPECT_FALSE(before) << "the old model is gone";
            EXPECT_TRUE(solid->activeSelf());
            EXPECT_EQ(vehicle->leftSideWheels.size(), 1u);
            EXPECT_EQ(vehicle->rightSideWheels.size(), 2u);
        } else {
            EXPECT_EQ(destruction->model.get(), before.get());
            EXPECT_FALSE(solid->activeSelf());
        }
    }
}

}  // namespace
