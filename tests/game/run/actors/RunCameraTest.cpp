// The run speed of the follow body, the run camera trailing it by its presets, and the shake.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/EnumNames.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/base/GeneralConfigsAsset.h"
#include "game/frame/Loading.h"
#include "game/base/ResLoad.h"
#include "game/run/world/cameras/Camera_GameMode.h"
#include "game/run/world/cameras/Camera_follow_object.h"
#include "game/run/actors/MainCharacterController.h"
#include "game/run/world/cameras/cameraShake.h"
#include "game/run/world/CurveAsset.h"
#include "tests/game/run/world/RunFixture.h"

namespace {

using engine::Vector3;

class RunCameraTest : public runtest::RunFixture {
protected:
    void begin() {
        if (!run) {
            boot(1.0 / 50.0);  // one physics step a frame
            startRun(Gval::THEME::WOODS);
        }
        vehicle = Gval::mainCharacterController.get();
        cam = run->Camera_GameModeScript.get();
        ASSERT_TRUE(vehicle && cam && cam->Camera_follow_object);
        follow = cam->Camera_follow_object->getComponent<Camera_follow_object>();
        ASSERT_TRUE(follow);
        g = ResLoad::instance->generalConfigsAsset.get();
    }
    // Holds the distance speed-up at a value and the cap at another.
    void tune(float inc, float cap) {
        g->GameSpeedIncreaseCurve = engine::AnimationCurve({{0, inc}, {100000, inc}});
        g->MaxGameSpeed = cap;
    }
    MainCharacterController* vehicle = nullptr;
    Camera_GameMode* cam = nullptr;
    Camera_follow_object* follow = nullptr;
    GeneralConfigsAsset* g = nullptr;
};

// The buff counts once inside the cap and once more outside it.
TEST_F(RunCameraTest, TheRunSpeedFollowsTheCurveTheCapAndTheBuffTwiceBelowTheCap) {
    begin();
    struct Case { float base, inc, cap, buff, gameSpeed, target; };
    const Case cases[] = {
        {20, 5, 40, -4, 21, 17},   // below the cap: the buff of -4 lowers the target by 8
        {38, 5, 40, 3, 40, 43},    // capped: the buff counts once
        {20, 5, 40, 0, 25, 25},    // no buff: the target is the speed
        {10, 0, 40, -15, 0, -15},  // the capped part never goes below 0
    };
    run->runStarted = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.base + c.buff);
        tune(c.inc, c.cap);
        follow->originalGameSpeed = c.base;
        vehicle->setSpeedBuffValue(c.buff, 0);  // held, not fading
        h->step(120);
        EXPECT_FLOAT_EQ(follow->gameSpeed, c.gameSpeed);
        EXPECT_NEAR(run->vehicleSpeed, c.target, 1e-3);
        EXPECT_FLOAT_EQ(vehicle->currentCameraSpeed, run->vehicleSpeed);
        EXPECT_FLOAT_EQ(run->GameSpeedWithoutReduceBuff, std::min(c.base + c.inc, c.cap)) << "never holds the buff";
    }
}

TEST_F(RunCameraTest, TheJetPackRaisesTheSpeedLessWithABoss) {
    begin();
    tune(0, 40);
    follow->originalGameSpeed = 20;
    run->runStarted = true;
    vehicle->moveFlagSet(Gval::MovementMode::JetPack);
    h->step(100);
    EXPECT_NEAR(follow->gameSpeed, 20 + 35, 1e-3);
    EXPECT_NEAR(run->GameSpeedWithoutReduceBuff, 20, 1e-6) << "the offset is not in it either";
    run->BossObject = engine::GameObject::create("boss");
    h->step(100);
    EXPECT_NEAR(follow->gameSpeed, 20 + 27, 1e-3);
}

// In a headless run the follow body moves at the run speed, the vehicle holds its z on it and the
// camera trails it by the active preset's distance.
TEST_F(RunCameraTest, TheVehicleRidesTheFollowBodyAndTheCameraTrailsIt) {
    begin();
    carryVehicle();
    tune(0, 160);
    h->stepUntil([&] { return run->runStarted; }, 600);
    ASSERT_TRUE(run->runStarted);
    vehicle->setSpeedBuffValue(0, 0);  // a carried vehicle's start buff does not fade by itself
    h->step(200);
    engine::Transform* body = follow->transform();
    const float z0 = body->position().z;
    h->step(50);
    // 50 physics steps of 0.02 s, give or take the one the frame clock's rounding may shift
    EXPECT_NEAR(body->position().z - z0, run->vehicleSpeed, run->vehicleSpeed * 0.02f + 1e-3);
    EXPECT_NEAR(run->vehicleSpeed, follow->gameSpeed, 1e-2);
    EXPECT_GT(run->vehicleSpeed, 0);
    EXPECT_FLOAT_EQ(vehicle->transform()->position().z, body->position().z);

    // normal preset: its distance plus half the lift of an untouched screen (3 × 2.5 × 0.02 = 0.15)
    const float rear = cam->cameraSettings[0].readDistance + 0.075f;
    EXPECT_NEAR(body->position().z - cam->transform()->position().z, rear, 1e-2);
    EXPECT_NEAR(cam->transform()->position().y,
                vehicle->transform()->position().y + cam->cameraSettings[0].cameraLookHeight_closeground + 0.15f, 1e-2);

    // a level zone's preset, then the jetpack halfway up: halfway between its two presets
    cam->setCameraSetting(1);
    h->step(300);
    EXPECT_NEAR(body->position().z - cam->transform()->position().z, cam->cameraSettings[1].readDistance + 0.075f, 1e-2);
    cam->setCameraSetting(3);
    vehicle->moveFlagSet(Gval::MovementMode::JetPack);
    Vector3 p = vehicle->transform()->position();
    vehicle->transform()->setPosition(Vector3(p.x, 20, p.z));
    h->step(300);
    const float half = (cam->cameraSettings[3].readDistance + cam->cameraSettings[4].readDistance) / 2;
    EXPECT_NEAR(body->position().z - cam->transform()->position().z, half + 0.075f, 1e-2);
    const float tiltHalf =
        (cam->cameraSettings[3].axelExtraRotations_closeground.x + cam->cameraSettings[4].axelExtraRotations_closeground.x) / 2;
    EXPECT_NEAR(cam->currentTargetRotation.x, tiltHalf, 1e-2);
}

// With the shipped speeds the start's slow-down, counted twice, still leaves the run moving
// forward on every step.
TEST_F(RunCameraTest, TheShippedSpeedsMoveTheRunForwardFromItsFirstStep) {
    boot(1.0 / 50.0);
    // the records, as the start-up builds them, give the vehicle its base speed
    Loading::setVehicleDatas();
    Loading::setCharacterDatas();
    main->userData->setInt(UserData::IntValues::Selected_THEME, int(Gval::THEME::WOODS));
    main->userData->setInt(UserData::IntValues::RunCount, 3);
    ASSERT_TRUE(main->selectedVehicle && main->selectedVehicle->characterInfoAsset);
    engine::SceneManager::loadScene("Level");
    h->step();
    run = LevelController::instance.get();
    ASSERT_TRUE(run);
    begin();
    ASSERT_TRUE(vehicle->myData && vehicle->myData->characterInfoAsset);
    h->stepUntil([&] { return run->runStarted; }, 600);
    ASSERT_TRUE(run->runStarted);
    EXPECT_EQ(follow->originalGameSpeed, vehicle->myData->characterInfoAsset->characterLevelValues.speed);
    ASSERT_LT(vehicle->speedBuffValue, 0) << "the run starts slowed down";
    engine::Transform* body = follow->transform();
    float z = body->position().z;
    for (int frame = 0; frame < 300; ++frame) {
        h->step();
        SCOPED_TRACE(frame);
        ASSERT_GE(run->vehicleSpeed, 0);
        ASSERT_GE(body->position().z, z) << "the follow body never drifts back";
        z = body->position().z;
    }
    EXPECT_GT(run->vehicleSpeed, 0);
}

// The backdrop stands far ahead, below the road, and the fog and the sky take the theme's
// colour; the mine has no backdrop. The camera keeps what the curved world lifts into view.
TEST_F(RunCameraTest, TheBackdropAndFogFollowTheTheme) {
    using T = Gval::THEME;
    struct Case { T theme; const char* fog; bool backdrop; };
    const Case cases[] = {{T::WOODS, "CITYPARKWOODS", true},     {T::CITY, "CITYPARKWOODS", true},
                          {T::PARK, "CITYPARKWOODS", true},      {T::WASTELAND, "WASTELANDFILMSET", true},
                          {T::FILMSET, "WASTELANDFILMSET", true}, {T::MINE, "MINE", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::enumName(c.theme));
        h.reset();
        boot(1.0 / 50.0);
        startRun(c.theme);
        h->step(2);
        cam = run->Camera_GameModeScript.get();
        vehicle = Gval::mainCharacterController.get();
        ASSERT_TRUE(cam && vehicle && cam->Panorama);
        const GeneralConfigsAsset& g = *ResLoad::instance->generalConfigsAsset;
        const engine::Color fog = std::string(c.fog) == "MINE"       ? g.FogColor_MINE
                                  : std::string(c.fog) == "WASTELANDFILMSET" ? g.FogColor_WASTELANDFILMSET
                                                                              : g.FogColor_CITYPARKWOODS;
        EXPECT_EQ(cam->lastTheme, c.theme);
        EXPECT_EQ(ResLoad::instance->curve->_FogColor, fog);
        auto* camera = cam->transform()->getChild(0)->gameObject()->getComponent<engine::Camera>();
        ASSERT_TRUE(camera);
        EXPECT_EQ(camera->backgroundColor, fog);
        EXPECT_EQ(cam->Panorama->activeSelf(), c.backdrop);
        if (c.backdrop) {
            const Vector3 at = cam->Panorama->transform()->position();
            EXPECT_NEAR(at.x, vehicle->transform()->position().x * 0.5f, 1e-3);
            EXPECT_NEAR(at.y, -150, 1e-3);
            EXPECT_NEAR(at.z, cam->transform()->position().z + 269, 0.5f);
        }
        // the culling volume is the camera's volume at the start with its vertical scale halved:
        // taking that projection off leaves a rigid world-to-camera move (unit rows)
        engine::Matrix4x4 halved = camera->projectionMatrix();
        halved(1, 1) *= 0.5f;
        const engine::Matrix4x4 view = halved.inverse() * camera->cullingMatrix();
        for (int row = 0; row < 3; ++row) {
            const float len = std::sqrt(view(row, 0) * view(row, 0) + view(row, 1) * view(row, 1) + view(row, 2) * view(row, 2));
            EXPECT_NEAR(len, 1, 1e-3) << row;
        }
    }
}

// The run camera carries the boost's sprite in front of it, hidden until a boost shows it.
TEST_F(RunCameraTest, TheBoostSpriteSitsBeforeTheCameraAndShowsWithABoost) {
    startRun(Gval::THEME::CITY);
    Camera_GameMode* cam = run->Camera_GameModeScript.get();
    ASSERT_TRUE(cam);
    engine::SpriteRenderer* sprite = cam->boost_effect.get();
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->transform()->parent(), run->Main_Camera_Holder->transform()->getChild(0));
    EXPECT_FALSE(sprite->gameObject()->activeSelf());
    cam->BoostEffect(true);
    h->step(2);
    EXPECT_TRUE(sprite->gameObject()->activeSelf());
    cam->BoostEffect(false);
    EXPECT_FALSE(sprite->gameObject()->activeSelf());
}

TEST_F(RunCameraTest, AShakeRestartsItsTimeAndEndsWithASlowReturnHome) {
    begin();
    cameraShake* shake = cam->getComponent<cameraShake>();
    h->step(150);  // started, and past the first idle stretch
    ASSERT_TRUE(shake && shake->child);
    engine::Transform* camera = shake->child.get();
    const Vector3 home = camera->localPosition();

    shake->shakeCamera(vehicle->gameObject(), 0.4f, 0.65f, 35, 20, true, nullptr);
    EXPECT_EQ(shake->ShakeSpeed, 35);
    h->step(5);
    EXPECT_GT((camera->localPosition() - home).magnitude(), 0) << "it moved";
    EXPECT_LE((camera->localPosition() - home).magnitude(), 0.65f + 1e-4) << "within the shake's sphere";
    shake->shakeCamera(vehicle->gameObject(), true, nullptr);  // again while it runs: the time starts over
    EXPECT_EQ(shake->ElapsedTime, 0);
    h->step(19);
    EXPECT_LT(shake->ElapsedTime, shake->ShakeTime);
    h->step(2);
    EXPECT_EQ(shake->ShakeSpeed, 0.5f) << "the return speed";
    h->step(200);
    EXPECT_NEAR((camera->localPosition() - home).magnitude(), 0, 1e-4);
}

}  // namespace
