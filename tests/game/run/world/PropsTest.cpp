// Props that turn, swing, scale, burst or take a random spot: the spinner and swinger woken by
// the vehicle's distance at its speed, the rolling body's rate from the run's difficulty, the
// scale sequences, the burst on its curves, random spots and the facing fixes at placement.

#include <cmath>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/AnimationCurve.h"
#include "engine/content/Resources.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/base/Gval.h"
#include "game/frame/Main.h"
#include "game/run/actors/MainCharacterController.h"
#include "game/run/world/LevelController.h"
#include "game/run/world/props/MoveRigidBody.h"
#include "game/run/world/props/ObjectBurst.h"
#include "game/run/world/props/ObjectCustomPositionRandomizer.h"
#include "game/run/world/props/ObjectCustomRandomizer.h"
#include "game/run/world/props/RandomRotationIfMoverigidbodyYIsOne.h"
#include "game/run/world/props/RotateObjectRigidbody.h"
#include "game/run/world/debug/RotateObject_PlayerDistanceSpeedTest.h"
#include "game/run/world/props/RotateObject_Swinger.h"
#include "game/run/world/props/ScaleObject.h"
#include "game/run/world/props/ScaleObjectByMethodCall.h"
#include "game/run/world/props/XAxelSideRotator.h"
#include "tests/game/run/world/RunFixture.h"
#include "tests/game/run/world/StandingRoad.h"

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

// Frames of 0.02 s; a player vehicle standing at z 0 with a forward speed of 30, switched off.
struct Road : runtest::StandingRoad {
    // The speed is set once the base has built the vehicle, so a test starts from 30 and may still
    // change it between steps.
    Road() : StandingRoad(0.02, false) { vehicle->currentCameraSpeed = 30; }
    static float yaw(const GameObject* o) { return o->transform()->eulerAngles().y; }
};

// Angle about y of a rotation, in (-180, 180].
float signedYaw(const Quaternion& q) {
    // Euler angles read back without a sign, so a turn of -24 degrees arrives as 336 and becomes
    // 336 - 360 = -24. A half turn stays at 180, which is why the checks for half turns compare
    // the absolute value.
    float y = q.eulerAngles().y;
    return y > 180 ? y - 360 : y;
}

// Each case first reads the yaw after three frames, then doubles the vehicle's speed and reads it
// again, so a rate fixed at wake-up would fail the second check.
TEST(PropsTest, SpinnerWakesWithinTwoHundredAndTurnsAtTheVehiclesSpeedInTheSenseOfItsSide) {
    // 20 degrees a second per unit of vehicle speed 30: 12 degrees a frame, the waking frame still
    struct Case { Vector3 at; float yawAfter3; };
    // The z values bracket the reach of 200 on both sides of the vehicle: -199 still wakes the
    // spinner and 250 does not. The x values cover both sides of the road and the middle.
    const Case cases[] = {
        {{5, 0, 150}, 24},
        {{0, 0, 150}, 24},     // x = 0 turns like the right side
        {{-5, 0, 150}, -24},   // the left side turns the other way
        {{5, 0, -199}, 24},    // just passed counts too
        {{5, 0, 250}, 0},      // too far ahead: it waits
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at.x + c.at.z);
        // A fresh world for each case keeps the spinner of one case out of the next and puts the
        // vehicle's speed back to 30.
        Road road;
        GameObject* o = Road::at("fan", c.at);
        auto* spin = o->addComponent<RotateObject_PlayerDistanceSpeedTest>();
        spin->continuousRotation = true;
        // Three frames give two turning frames after the still one: 2 x 12 = 24 degrees.
        road.h.step(3);
        EXPECT_NEAR(signedYaw(o->transform()->rotation()), c.yawAfter3, 0.01f);
        road.vehicle->currentCameraSpeed = 60;  // the rate follows the vehicle's speed
        road.h.step();
        // The case that is out of reach has no turn to measure, so only its first check applies.
        if (c.yawAfter3 != 0) {
            // At speed 60 a frame turns 20 x 60 x 0.02 = 24 degrees, so 24 + 24 = 48. The absolute
            // value covers the left side, which stands at -48.
            EXPECT_NEAR(std::fabs(signedYaw(o->transform()->rotation())), 48, 0.01f);
        }
    }
}

// The mover's direction carries two settings for the child: y becomes the child's local yaw, and
// an x of 101 keeps the child's axis as authored. With an x of 0 the axis is replaced by up or
// down.
TEST(PropsTest, SpinnerUnderAMoverTakesItsFacingAndARandomSenseUnlessMarked) {
    struct Case { float dirX, dirY; bool axisKept; };
    const Case cases[] = {{101, 90, true}, {0, 90, false}, {101, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dirX + c.dirY);
        Road road;
        GameObject* car = Road::at("car", {0, 0, 900});  // far off: the mover stays put
        car->addComponent<MoveRigidBody>()->direction = Vector3(c.dirX, c.dirY, 1);
        GameObject* prop = GameObject::create("propeller");
        prop->transform()->setParent(car->transform(), false);
        auto* spin = prop->addComponent<RotateObject_PlayerDistanceSpeedTest>();
        // The starting axis differs from both axes the spinner may choose itself, so a kept axis
        // can be told from a replaced one.
        spin->axis = Vector3(1, 0, 0);
        road.h.step();
        // The yaw is read in the parent's space, so the facing of the car does not enter into it.
        EXPECT_NEAR(signedYaw(prop->transform()->localRotation()), c.dirY, 0.01f);
        if (c.axisKept) {
            EXPECT_EQ(spin->axis, Vector3(1, 0, 0));
        } else {
            // The sense is drawn at random, so either sign must be accepted here.
            EXPECT_TRUE(spin->axis == Vector3(0, 1, 0) || spin->axis == Vector3(0, -1, 0));
        }
    }
}

// The swing is followed frame by frame through its extreme angles and through the changes of the
// direction.
TEST(PropsTest, SwingerSwingsBetweenItsTwoPosesOnceTheVehicleIsNear) {
    Road road;
    // The direction is static and so shared by all swingers and by later tests in the same
    // process. It is set before the swing starts because the flip count below assumes a start at
    // 1.
    RotateObject_Swinger::dir = 1;
    // authored values are in place when the swinger is created, as in a template
    auto swinger = [](const char* name, Vector3 p) {
        GameObject* o = Road::at(name, p);
        o->setActive(false);
        auto* s = o->addComponent<RotateObject_Swinger>();
        s->axis = Vector3(0, 30, 0);
        s->speed_multiplied_by_playerspeed = 1;  // 30 degrees a second at speed 30: 0.6 a frame
        o->setActive(true);
        return s;
    };
    // This one stands beyond reach at z 400 and shares the static direction with the near one, so
    // it shows that the distance alone holds it still.
    GameObject* far = swinger("far", {30, 0, 400})->gameObject();
    RotateObject_Swinger* swing = swinger("sign", {30, 0, 100});
    GameObject* o = swing->gameObject();
    float lo = 0, hi = 0;
    int flips = 0, dirWas = 1;
    for (int i = 0; i < 200; ++i) {
        road.h.step();
        const float y = signedYaw(o->transform()->rotation());
        lo = std::min(lo, y), hi = std::max(hi, y);
        // The shared direction is compared after each frame. The comma puts both the count and the
        // new reference value under the condition, so one change is counted once.
        if (RotateObject_Swinger::dir != dirWas) ++flips, dirWas = RotateObject_Swinger::dir;
        // Index 49 is the fiftieth frame: 50 x 0.6 = 30 degrees.
        if (i == 49) {
            EXPECT_NEAR(y, 30, 0.2f);  // 50 frames to the first pose
        }
    }
    // arrival is judged within a tenth of a degree, as finely as the angle between two
    // rotations resolves (about 0.16 degrees)
    EXPECT_NEAR(hi, 30, 0.2f);
    EXPECT_NEAR(lo, -30, 0.2f);
    EXPECT_EQ(flips, 2);  // at +30 after 50 frames, at -30 after 150 more
    // The effective rate is the authored factor times the vehicle's speed: 1 x 30.
    EXPECT_FLOAT_EQ(swing->multiplied_by_playerspeed, 30);
    EXPECT_EQ(far->transform()->rotation(), Quaternion::identity());  // out of reach: still
    // Put back for whichever test uses the static direction next.
    RotateObject_Swinger::dir = 1;
}

// The rate is the clamped difficulty times the multiplier of 20: 30 is raised to 60 and gives
// 1200, 150 is lowered to 100 and gives 2000, and 80 passes unchanged and gives 1600.
TEST(PropsTest, RollingBodyTurnsAtItsRateFromTheClampedDifficultyInTheSenseOfItsSide) {
    testsupport::Harness::Options o;
    // The difficulty is held by the booted game's Main object, so a bare harness would not do
    // here.
    o.boot = true;
    o.frameTime = 0.02;
    testsupport::Harness h(o);
    ASSERT_TRUE(Main::instance && Main::instance->PlayStateValuesInfo);
    struct Case { int rampUp; float x; float speed; int dir; };
    const Case cases[] = {
        {30, 5, 1200, 1},    // clamped up to 60
        {150, -5, 2000, -1}, // clamped down to 100
        {80, 0, 1600, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rampUp);
        // Set before the component is added, because its speed is read back below without a frame
        // in between.
        Main::instance->PlayStateValuesInfo->CurrentDifficultyRampUpValue = c.rampUp;
        GameObject* drum = GameObject::create("drum");
        drum->transform()->setPosition(Vector3(c.x, 0, 0));
        auto* body = drum->addComponent<engine::Rigidbody>();
        // A kinematic body without gravity is moved by its script alone, so the measured angle
        // holds nothing from falling or from forces.
        body->setIsKinematic(true);
        body->setUseGravity(false);
        auto* roll = drum->addComponent<RotateObjectRigidbody>();
        roll->SpeedMultiplyer = 20;
        EXPECT_FLOAT_EQ(roll->speed, c.speed);
        h.step();  // start: a random starting angle
        EXPECT_EQ(roll->dir, c.dir);
        // The starting angle is random, so the turn is measured from the pose after the first step
        // and not from zero.
        const Quaternion a = body->rotation();
        h.step();  // one physics step turns it by speed x 0.02 degrees
        // The steps come to 24, 40 and 32 degrees. The angle between two rotations has no sign, so
        // the sense is checked through dir above.
        EXPECT_NEAR(Quaternion::Angle(a, body->rotation()), std::fmod(c.speed * 0.02f, 360.0f), 0.05f);
        engine::destroyImmediate(drum);
    }
}

TEST(PropsTest, ScaleSequencePopsInSettlesAndRemovesItselfOrLoops) {
    for (bool continuous : {false, true}) {
        SCOPED_TRACE(continuous);
        testsupport::Harness h;
        auto* s = GameObject::create("icon")->addComponent<ScaleObject>();
        s->scaleValues = {Vector3(0, 0, 0), Vector3(1.2f, 1.2f, 1.2f), Vector3(1, 1, 1)};
        s->speed = 5;
        s->Continuous = continuous;
        // The sequence was assigned after the component was added, so this call takes it up by
        // hand. The first value must show at once, before a frame has run.
        s->SetAwakeValues();
        engine::Transform* t = s->transform();
        EXPECT_EQ(t->localScale(), Vector3::zero());
        // The component may destroy itself during the loop, and the reference then turns false.
        // The transform belongs to the object, which stays, so its scale can still be read
        // afterwards.
        engine::Ref<ScaleObject> ref = s;
        float peak = 0;
        // The single run leaves the loop as soon as the component is gone, while the continuous
        // one uses up all 300 frames.
        for (int i = 0; i < 300 && ref; ++i) {
            h.step();
            peak = std::max(peak, t->localScale().x);
        }
        // The peak must equal the middle value: the scale neither overshoots 1.2 nor turns back
        // before reaching it.
        EXPECT_FLOAT_EQ(peak, 1.2f);
        if (continuous) {
            EXPECT_TRUE(ref);  // it never ends
        } else {
            EXPECT_FALSE(ref);
            EXPECT_EQ(t->localScale(), Vector3(1, 1, 1));
        }
    }
    // an empty sequence has nothing to hold: it only removes itself
    testsupport::Harness h;
    engine::Ref<ScaleObject> empty = GameObject::create("empty")->addComponent<ScaleObject>();
    h.step(2);
    EXPECT_FALSE(empty);
}

TEST(PropsTest, ScaleOnRequestWaitsHiddenAndRunsOnceFromZero) {
    testsupport::Harness h;
    GameObject* o = GameObject::create("sign");
    o->setActive(false);
    auto* s = o->addComponent<ScaleObjectByMethodCall>();
    s->scaleValues = {Vector3(2, 2, 2), Vector3(1, 1, 1)};
    s->speed = 10;
    // Activating the object lets the component start, and the component switches the object off
    // again at once. That is why activeSelf is false right after this call.
    o->setActive(true);  // created: hidden at zero scale
    EXPECT_FALSE(o->activeSelf());
    EXPECT_EQ(o->transform()->localScale(), Vector3::zero());
    s->SetObjectActive(true);
    EXPECT_TRUE(o->activeSelf());
    // Five frames leave the sequence part of the way through, so a restart by the second request
    // would show in the scale or the index.
    h.step(5);
    const Vector3 mid = o->transform()->localScale();
    const int midIndex = s->index;
    s->SetObjectActive(true);  // already shown: nothing changes
    EXPECT_EQ(o->transform()->localScale(), mid);
    EXPECT_EQ(s->index, midIndex);
    h.step(60);
    // The flag drops when the last value is reached, and the object stays visible at that scale
    // until it is hidden by request.
    EXPECT_FALSE(s->ScaleObject);
    EXPECT_EQ(o->transform()->localScale(), Vector3(1, 1, 1));
    s->SetObjectActive(false);
    EXPECT_FALSE(o->activeSelf());
}

// A count of zero must give an empty list, and a count of three must give copies that all follow
// the single curve supplied for each axis.
TEST(PropsTest, BurstPlacesItsCopiesOnTheirCurvesFromTwoAboveItsSpot) {
    testsupport::Harness h;  // 60 frames a second
    std::shared_ptr<GameObject> prefab = engine::Resources::load<GameObject>("Prefabs/Effects/Game_effect_hit_01");
    ASSERT_TRUE(prefab);
    for (int count : {0, 3}) {
        SCOPED_TRACE(count);
        GameObject* o = Road::at("burst", {4, 7, 50});
        // The object stays off while its fields are filled, so the burst does not begin before its
        // prefab, count and curves are in place.
        o->setActive(false);
        auto* b = o->addComponent<ObjectBurst>();
        b->Prefab = prefab;
        b->ObjectInstantiationCount = count;
        b->AnimationCurves_XAxel = {engine::AnimationCurve({{0, 0, 1, 1}, {25, 25, 1, 1}})};  // x = burst time
        b->AnimationCurves_YAxel = {engine::AnimationCurve({{0, 3}, {25, 3}})};
        b->Distance_ZAxel = {6};
        o->setActive(true);
        h.step(30);  // the first frame starts it and counts: a burst time of 30 x 25 / 60
        ASSERT_EQ(b->InstantiatedObjects.size(), size_t(count));
        for (const auto& copy : b->InstantiatedObjects) {
            ASSERT_TRUE(copy);
            const Vector3 p = copy->position();
            // Half a second of frames is a burst time of 30 x 25 / 60 = 12.5. The x curve returns
            // its time unchanged, so the copy stands 12.5 beside the object's x of 4.
            EXPECT_NEAR(p.x, 4 + 12.5f, 0.05f);
            // The height is 2 plus the curve's constant 3. The object's own height of 7 does not
            // enter into it.
            EXPECT_NEAR(p.y, 2 + 3, 1e-4f);
            EXPECT_NEAR(p.z, 50 + 6, 1e-4f);
        }
    }
}

TEST(PropsTest, RandomPlacementTakesOneOfItsSpotsAndReachesEveryOne) {
    testsupport::Harness h;
    std::vector<GameObject*> spots;
    for (int i = 0; i < 3; ++i) {
        // The spots differ in x, y, z and yaw: (-10, 1, 100) at 0 degrees, (0, 2, 101) at 30 and
        // (10, 3, 102) at 60, so a match names exactly one of them.
        spots.push_back(Road::at("spot", {float(i * 10 - 10), float(i + 1), float(100 + i)}));
        spots.back()->transform()->setRotation(Quaternion::Euler(0, float(i * 30), 0));
    }
    std::set<int> whole, sideways;
    // With even draws the chance of missing a given spot 40 times is (2/3)^40, about one in ten
    // million, so the check that every spot is reached does not fail by luck in practice.
    for (int n = 0; n < 40; ++n) {
        GameObject* a = Road::at("placed", {0, 50, 500});
        a->setActive(false);
        auto* full = a->addComponent<ObjectCustomPositionRandomizer>();
        GameObject* b = Road::at("shifted", {0, 50, 500});
        // This component is added to an active object while its list is still empty, so the list
        // must be filled before the step below, in which it takes its spot.
        auto* side = b->addComponent<ObjectCustomRandomizer>();
        for (GameObject* s : spots) full->randomSpawnPositions.push_back(s->transform()), side->randomSpawnPositions.push_back(s->transform());
        a->setActive(true);
        h.step();
        for (int i = 0; i < 3; ++i) {
            // A placed object takes over the spot's position and rotation unchanged, so exact
            // comparison is enough.
            if (a->transform()->position() == spots[size_t(i)]->transform()->position()) {
                whole.insert(i);
                EXPECT_EQ(a->transform()->rotation(), spots[size_t(i)]->transform()->rotation());
            }
            // The shifted object takes only the x of a spot and keeps its own height of 50 and its
            // z of 500.
            if (b->transform()->position() == Vector3(float(i * 10 - 10), 50, 500)) sideways.insert(i);
        }
        engine::destroyImmediate(a);
        engine::destroyImmediate(b);
    }
    EXPECT_EQ(whole.size(), 3u);
    EXPECT_EQ(sideways.size(), 3u);
}

TEST(PropsTest, FacingFixesTurnLeftSidePropsAndMarkedMoversRound) {
    testsupport::Harness h;
    struct Case { float x; float yaw; };
    for (const Case& c : {Case{-5, 180}, Case{0, 0}, Case{5, 0}}) {
        GameObject* o = Road::at("sign", {c.x, 0, 0});
        o->addComponent<XAxelSideRotator>();
        h.step();
        // A half turn may read as 180 or as just above -180, and the absolute value accepts both.
        EXPECT_NEAR(std::fabs(signedYaw(o->transform()->rotation())), c.yaw, 0.01f) << c.x;
    }
    for (float y : {1.0f, 0.0f}) {
        GameObject* o = Road::at("car", {0, 0, 900});
        o->transform()->setRotation(Quaternion::Euler(0, 20, 0));
        o->addComponent<MoveRigidBody>()->direction = Vector3(0, y, 1);
        o->addComponent<RandomRotationIfMoverigidbodyYIsOne>();
        h.step();
        // A marked mover's yaw is set to 180 and not turned by it: from a yaw of 20, a turn by 180
        // would read as -160 and fail.
        EXPECT_NEAR(std::fabs(signedYaw(o->transform()->rotation())), y > 0 ? 180 : 20, 0.01f) << y;
    }
}

TEST(PropsTest, ShippedPropsAreTheGeneratorsOutputAndNoneCanBeHit) {
    const std::string cmd = "python3 " + testsupport::sourceDir() + "/tools/gen_props.py --check";
    // The exit status must be zero, so a missing python3 fails this test as well as a difference
    // in the content.
    EXPECT_EQ(std::system(cmd.c_str()), 0) << "run tools/gen_props.py and commit its output";
    testsupport::Harness h;
    std::vector<std::string> paths = {"Prefabs/Objects/Props/Prop_FadeSign", "Prefabs/Objects/Props/Prop_Fireworks",
                                      "Prefabs/Objects/Props/Prop_Hills", "Prefabs/Objects/Props/Prop_Spark"};
    // The theme's name appears twice in each path, as folder and as prefix, for example
    // Prefabs/Objects/CITY/Prop_CITY_Fan. Six themes with eight props and the four shared ones
    // make 52 templates.
    for (const char* theme : {"WOODS", "CITY", "PARK", "WASTELAND", "MINE", "FILMSET"})
        for (const char* prop : {"Windmill", "Fan", "SwingSign", "PopSign", "Roller", "Vent", "Lamp", "Crates"})
            paths.push_back(std::string("Prefabs/Objects/") + theme + "/Prop_" + theme + "_" + prop);
    for (const std::string& path : paths) {
        std::shared_ptr<GameObject> t = engine::Resources::load<GameObject>(path);
        ASSERT_TRUE(t) << path;
        // decoration beside the road: nothing on it stops or throws the vehicle
        EXPECT_TRUE(t->getComponentsInChildren<engine::Collider>(true).empty()) << path;
    }
    EXPECT_EQ(h.countLogs(engine::LogLevel::Error), 0);
}

class PropsRunTest : public runtest::RunFixture {};

TEST_F(PropsRunTest, ARunDrivesPastItsThemesTurningSwingingAndPoppingPropsWithoutAnError) {
    for (Gval::THEME theme : {Gval::THEME::CITY, Gval::THEME::MINE}) {
        SCOPED_TRACE(engine::enumName(theme));
        // Each theme gets its own boot, paired with the TearDown call at the end of the loop body.
        boot(1.0 / 30.0);
        startRun(theme);
        carryVehicle();
        engine::GameObject* v = Gval::transform_player.get();
        ASSERT_TRUE(v);
        // Only what is logged during the drive counts, not messages from the boot or the start of
        // the run.
        h->clearLogs();
        const std::string name = "Prop_" + std::string(engine::enumName(theme));
        int spinning = 0, swinging = 0, popped = 0;
        // The frame limit ends the loop when the vehicle gets stuck, and the distance check below
        // then reports it.
        while (v->transform()->position().z < 1500 && engine::Time::frameCount() < 6000) {
            h->step();
            // The counters add up sightings per frame, not separate props, so they only tell
            // whether something was seen at all.
            for (auto* s : engine::findObjectsOfType<RotateObject_PlayerDistanceSpeedTest>())
                if (s->rotateObject && s->transform()->rotation() != Quaternion::identity()) ++spinning;
            // Only swingers whose parent's name starts with this theme's prefix count; rfind with
            // position 0 tests just the beginning of the name.
            for (auto* s : engine::findObjectsOfType<RotateObject_Swinger>())
                if (s->rotateObject && s->transform()->parent() &&
                    s->transform()->parent()->gameObject()->name().rfind(name, 0) == 0)
                    ++swinging;
            for (auto* s : engine::findObjectsOfType<ScaleObject>())
                if (s->enabled() && s->transform()->localScale().x > 1.1f) ++popped;
        }
        EXPECT_GE(v->transform()->position().z, 1500.0f);
        EXPECT_GT(spinning, 0);
        EXPECT_GT(swinging, 0);
        EXPECT_GT(popped, 0);
        EXPECT_EQ(h->countLogs(engine::LogLevel::Error), 0);
        // The count alone would not say what went wrong, so the text of each error is added to the
        // report.
        for (const auto& l : h->logs())
            if (l.level == engine::LogLevel::Error) ADD_FAILURE() << l.text;
        // Called by hand so that the next theme boots from nothing. The framework calls it once
        // more after the test, so it must stand being repeated.
        TearDown();
    }
}

} // namespace
