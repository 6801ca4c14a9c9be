// The shipped moving car on a live run's road: it waits until the vehicle comes near, drives on up
// its lane slower than the vehicle, and sounds the hit when a smash takes its mover away.

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/audio/AudioSource.h"
#include "game/base/ResLoad.h"
#include "game/run/actors/MainCharacterController.h"
#include "game/run/world/props/MoveRigidBody.h"
#include "tests/game/run/world/RunFixture.h"

namespace {

class MovingCarRunTest : public runtest::RunFixture {};

TEST_F(MovingCarRunTest, AMovingCarDrivesUpItsLaneOnceTheVehicleIsNear) {
    boot(1.0 / 50.0);
    startRun(Gval::THEME::CITY);
    carryVehicle();
    MainCharacterController* vehicle = Gval::mainCharacterController.get();
    ASSERT_TRUE(vehicle);
    h->step(100);  // under way
    auto t = ResLoad::loadPrefab("Objects/Object_Moving_Mustang");
    ASSERT_TRUE(t);
    const float startZ = vehicle->transform()->position().z + 260;
    engine::GameObject* o = engine::instantiate(t.get(), engine::Vector3(10, 0, startZ), engine::Quaternion::identity());
    auto* car = o->getComponent<MoveRigidBody>();
    ASSERT_TRUE(car);

    h->step(25);
    EXPECT_FALSE(car->moveObject) << "260 ahead it waits";
    EXPECT_FLOAT_EQ(o->transform()->position().z, startZ);
    ASSERT_TRUE(h->stepUntil([&] { return car->moveObject; }, 500));

    const engine::Vector3 from = o->transform()->position();
    const float vehicleFrom = vehicle->transform()->position().z;
    h->step(100);  // two seconds
    const engine::Vector3 to = o->transform()->position();
    const float vehicleGone = vehicle->transform()->position().z - vehicleFrom;
    const float carGone = to.z - from.z;
    EXPECT_GT(carGone, 4) << "it drives";
    EXPECT_LT(carGone, 0.6f * vehicleGone) << "and the vehicle gains on it";
    EXPECT_FLOAT_EQ(to.x, 10) << "in its lane";
    EXPECT_FLOAT_EQ(to.y, from.y);

    // smashed, it loses its mover: the hit sounds where the vehicle is; a car that goes with its
    // whole object (a chunk cleared behind) stays silent
    auto hits = [&] {
        int n = 0;
        for (engine::AudioSource* a : engine::findObjectsOfType<engine::AudioSource>())
            if (a->isPlaying() && a->volume == 0.75f &&
                engine::Vector3::Distance(a->transform()->position(), vehicle->transform()->position()) < 1)
                ++n;
        return n;
    };
    const int before = hits();
    engine::GameObject* other = engine::instantiate(t.get(), engine::Vector3(-10, 0, startZ), engine::Quaternion::identity());
    engine::destroy(other);
    engine::destroy(car);
    h->step();
    EXPECT_EQ(hits(), before + 1);
    EXPECT_EQ(o->getComponent<MoveRigidBody>(), nullptr);
    const float at = o->transform()->position().z;
    h->step(10);
    EXPECT_FLOAT_EQ(o->transform()->position().z, at) << "without its mover it stays put";
}

} // namespace
