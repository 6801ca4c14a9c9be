// The run controller's frame step: the unscaled start countdown, chunk requests, the boss timer and
// the world-look shader values.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Shader.h"
#include "engine/ui/Graphic.h"
#include "game/base/ResLoad.h"
#include "game/progression/TaskHandler.h"
#include "game/run/world/cameras/Camera_GameMode.h"
#include "game/progression/CharacterInfoAsset.h"
#include "game/run/actors/MainCharacterController.h"
#include "game/run/actors/SecondaryCharacterController.h"
#include "game/run/world/CurveAsset.h"
#include "game/ui/framework/GUIPanels.h"
#include "game/ui/panels/MenuCanvas_game_characters.h"
#include "tests/game/run/world/RunFixture.h"

using engine::Shader;

namespace {

// Tests reach the live run through the fixture's run, main and h; those that loop drop h at the
// end of each pass, so that the next startRun begins with a new harness.
class LevelControllerTest : public runtest::RunFixture {};

TEST_F(LevelControllerTest, CountdownRunsOnUnscaledTime) {
    // At scale 0 a countdown on scaled time would never end. Both scales must see the start fall
    // between 1.85 s and 2.05 s.
    for (float timeScale : {1.0f, 0.0f}) {
        SCOPED_TRACE(timeScale);
        startRun(Gval::THEME::CITY);
        engine::Time::setTimeScale(timeScale);
        h->step(110);  // 1.85 s
        EXPECT_FALSE(run->runStarted);
        h->step(12);  // 2.05 s
        EXPECT_TRUE(run->runStarted);
        MainCharacterController* vehicle = Gval::mainCharacterController.get();
        ASSERT_TRUE(vehicle);
        EXPECT_TRUE(vehicle->trailOn);
        EXPECT_LT(vehicle->speedBuffValue, 0);  // it starts slow
        ASSERT_TRUE(run->SecondaryCharacterConrollerScript);
        EXPECT_TRUE(run->SecondaryCharacterConrollerScript->startRunTriggered);
        // The time scale is global, so it goes back to 1 before the harness is dropped; a 0 left
        // behind would freeze scaled time in whatever runs next.
        engine::Time::setTimeScale(1);
        h.reset();
    }
}

TEST_F(LevelControllerTest, OneChunkAFrameOnceTheVehicleNearsTheNewest) {
    startRun(Gval::THEME::WOODS);
    h->step();
    ASSERT_EQ(chunks().size(), 3u);
    EXPECT_EQ(chunks().back()->transform()->position().z, 600);
    // far past the newest chunk: still one chunk a frame (the vehicle is carried there, it does
    // not drive before the countdown ends)
    Gval::mainCharacterController->setEnabled(false);
    // z 1000 is two chunk lengths of 200 past the newest chunk at 600. A loop that caught up
    // within one frame would give 1000 at once, while the expected order is 800, then 1000.
    Gval::transform_player->transform()->setPosition(engine::Vector3(0, 0.5f, 1000));
    h->step();
    EXPECT_EQ(chunks().back()->transform()->position().z, 800);
    h->step();
    EXPECT_EQ(chunks().back()->transform()->position().z, 1000);
}

TEST_F(LevelControllerTest, BossTimerCountsScaledTimeOutsideTheBalloonWave) {
    startRun(Gval::THEME::WOODS);
    auto boss = std::make_shared<CharacterInfoAsset>();
    boss->myType = Gval::GLOBALTYPE::Boss_WOODS;
    run->BossAsset = boss;
    run->CanSpawnBoss = true;
    run->SpawnBossTime = 0.5f;

    run->BalloonFlyEnemies = true;
    // 60 frames are a full second, twice the 0.5 s left, so a timer that ran during the wave would
    // have fired.
    h->step(60);
    EXPECT_FLOAT_EQ(run->SpawnBossTime, 0.5f);  // the wave holds the timer
    run->BalloonFlyEnemies = false;
    h->step(20);
    EXPECT_TRUE(run->CanSpawnBoss);
    EXPECT_FALSE(run->BossObject);
    // The 20 frames above used about 0.33 s of the 0.5 s, so the boss is due some ten frames on;
    // 30 leaves a margin. The spawn clears CanSpawnBoss, which ends the wait.
    ASSERT_TRUE(h->stepUntil([&] { return !run->CanSpawnBoss; }, 30));
    ASSERT_TRUE(run->BossObject);
    EXPECT_EQ(run->BossObject->name(), "Boss_WOODS(Clone)");
    EXPECT_NEAR(run->BossObject->transform()->position().z, run->vehicleZ() + 2000, 1);
    EXPECT_EQ(main->PlayStateValuesInfo->GamePlayType, Gval::GAMEPLAYTYPE::BOSS);
    // Spawning also sets the timer anew, somewhere from 50 to 70 seconds.
    EXPECT_GE(run->SpawnBossTime, 50);
    EXPECT_LE(run->SpawnBossTime, 70);
    // during the fight the timer stands
    float left = run->SpawnBossTime;
    h->step(30);
    EXPECT_EQ(run->SpawnBossTime, left);
    // The fight has to be over before the last part, because the timer stands while the type is
    // BOSS and would not expire.
    main->PlayStateValuesInfo->GamePlayType = Gval::GAMEPLAYTYPE::NORMAL;

    // without a boss asset nothing comes and the timer starts again
    run->BossAsset.reset();
    run->CanSpawnBoss = true;
    // With no time left the next frame is the one that would spawn. CanSpawnBoss stays true here,
    // unlike after a real spawn, so a later expiry can try again.
    run->SpawnBossTime = 0;
    h->step();
    EXPECT_TRUE(run->CanSpawnBoss);
    EXPECT_GE(run->SpawnBossTime, 50);
}

TEST_F(LevelControllerTest, WorldLookValuesArePushedEveryFrame) {
    startRun(Gval::THEME::MINE);
    CurveAsset* curve = ResLoad::instance->curve.get();
    ASSERT_TRUE(curve);
    h->step();
    // the run camera gave the fog the mine's colour
    EXPECT_EQ(curve->_FogColor, ResLoad::instance->generalConfigsAsset->FogColor_MINE);
    // Written to the asset while the run goes on: the new value reaches the shader only if the
    // controller reads the asset again after the start.
    curve->_FogOffset = 1234;
    for (int frame = 0; frame < 3; ++frame) {
        float before = curve->_KoinRotate;
        h->step();
        // The angle grows by 2 radians a second and wraps at a full turn, so the expected value
        // goes through fmod as well; a plain sum would fail on the frame that wraps.
        EXPECT_NEAR(curve->_KoinRotate, std::fmod(before + 2 * engine::Time::deltaTime(), 6.2831855f), 1e-5f);
        // Exact equality also fixes the order: the angle is turned first and pushed afterwards,
        // otherwise the shader would lag one frame behind.
        EXPECT_EQ(Shader::getGlobalFloat("_KoinRotate"), curve->_KoinRotate);
    }
    EXPECT_EQ(Shader::getGlobalFloat("_CurveEffect"), curve->curveEffect);
    EXPECT_EQ(Shader::getGlobalVector("_CurveDir"), curve->curveDir);
    EXPECT_EQ(Shader::getGlobalFloat("_Offset"), curve->curveOffset);
    EXPECT_EQ(Shader::getGlobalFloat("_ViewDist"), curve->_ViewDist);
    EXPECT_EQ(Shader::getGlobalFloat("_ScrollSpeed"), curve->_ScrollSpeed);
    EXPECT_EQ(Shader::getGlobalFloat("_FlatEffect"), curve->_FlatEffect);
    EXPECT_EQ(Shader::getGlobalFloat("_FogPow"), curve->_FogPow);
    EXPECT_EQ(Shader::getGlobalFloat("_FogMult"), curve->_FogMult);
    EXPECT_EQ(Shader::getGlobalFloat("_FogOffset"), 1234);
    EXPECT_EQ(Shader::getGlobalColor("_FogColor"), curve->_FogColor);
    // The curve belongs to the loader and is no copy, so the 1234 must not stay in it.
    curve->_FogOffset = 2000;
}

TEST_F(LevelControllerTest, HudFadesTheGetReadyGroupScoresAndShowsTheRecord) {
    addMenuHub();
    // Far above what this short run can score, so that the first score check does not count as a
    // record.
    main->userData->setInt(UserData::IntValues::RecordScore, 100000);
    startRun(Gval::THEME::CITY);
    MenuCanvas_game_characters* hud = run->MenuCanvas_game_charactersScript.get();
    ASSERT_TRUE(hud);
    ASSERT_TRUE(hud->Image_get_ready);
    engine::Transform* group = hud->Image_get_ready->transform();
    h->step(59);  // one second of the two: alpha 0.5
    // The fade runs half a second ahead of the countdown: with 1 s left alpha is 0.5, and with 0.5
    // s left it is 0.
    const float alpha = run->startDelay - 0.5f;
    EXPECT_NEAR(alpha, 0.5f, 0.05f);
    EXPECT_EQ(group->getChild(0)->gameObject()->getComponent<engine::Graphic>()->color(), engine::Color(0, 0, 0, alpha));
    EXPECT_EQ(group->getChild(3)->gameObject()->getComponent<engine::Graphic>()->color(), engine::Color(1, 1, 1, alpha));
    ASSERT_TRUE(h->stepUntil([&] { return run->runStarted; }, 90));
    h->step();
    EXPECT_FALSE(hud->Image_get_ready);  // gone once the run starts

    // every term of the score is truncated on its own
    Main::GamePlayData& r = *main->GamePlayValues;
    // An increase of 0.25 is a factor of 1.25. The 7 balloon points become 8.75 and count as 8;
    // rounding only the final sum would let such fractions add up to extra points.
    r.Score_increase = 0.25f;
    r.objects_knockedout = 3;
    r.knockouts = 1;
    r.currency_reward = 10.3f;
    r.balloon_enemypoints = 7;
    r.bosses_knockedout = 1;
    h->step();
    // Read after the step, since the vehicle drives on during it and the score uses the new
    // distance.
    const int distance = r.distance_travelled;
    EXPECT_EQ(r.score, 375 + 100 + 51 + int(1.25f * float(distance)) + 8 + 6250);
    EXPECT_FALSE(hud->newRecordShown);
    // Lowered in mid-run: the next frame has to compare with the stored record, not with one kept
    // from the start, and report this 10 as the previous high score.
    main->userData->setInt(UserData::IntValues::RecordScore, 10);
    h->step();
    EXPECT_TRUE(hud->newRecordShown);
    EXPECT_TRUE(r.new_highscore);
    EXPECT_EQ(r.previousHighScore, 10);
}

TEST_F(LevelControllerTest, MineWeeklyHuntMakesAKoinOnlyRunWithDiamonds) {
    for (Gval::THEME theme : {Gval::THEME::MINE, Gval::THEME::WOODS}) {
        SCOPED_TRACE(engine::enumName(theme));
        addMenuHub();
        TaskBase::Task hunt;
        hunt.taskType = Gval::TaskType::COLLECTMAPPEACES;
        hunt.completionMax = 3;
        // The hunt is in place before startRun because the run's mode is checked straight after
        // it, with no frame between. Both themes get the same task, so only the theme can make the
        // difference.
        TaskHandler::instance->weeklyPlayerEventTasks->tasks = {std::make_shared<TaskBase::Task>(hunt)};
        main->userData->setInt(UserData::IntValues::Progress_THEME_MINE, 0);
        startRun(theme);
        const bool mine = theme == Gval::THEME::MINE;
        EXPECT_EQ(run->KoinCollectingOnly, mine);
        EXPECT_EQ(bool(run->Collectable_Diamond), mine);
        if (mine) {
            // Both bounds are inclusive, so 4000 itself must not occur.
            EXPECT_GE(run->SpecialItemSpawnDistance, 3000);
            EXPECT_LE(run->SpecialItemSpawnDistance, 3999);
            // no score in a koin-only run
            main->GamePlayValues->currency_reward = 50;
            h->step();
            EXPECT_EQ(main->GamePlayValues->score, 0);
        }
        h.reset();
    }
}

TEST(CurveAssetTest, KoinAngleStaysWithinOneTurn) {
    testsupport::Harness h;
    h.setFrameTime(0.05);
    // rotate() is called outside a frame below, so one step has to pass first to make the delta
    // time 0.05 s.
    h.step();
    struct Row {
        float start, speed, expected;
    };
    // At 0.05 s a speed of 2 adds 0.1: 6.2 becomes 6.3 and wraps to about 0.0168. Turning
    // backwards mirrors this to -0.0168, so the angle keeps its sign and is not lifted into the
    // positive range.
    const Row rows[] = {{6.2f, 2, 6.3f - 6.2831855f}, {0, 2, 0.1f}, {-6.2f, -2, -(6.3f - 6.2831855f)}, {1, 0, 1}};
    for (const Row& r : rows) {
        CurveAsset c;
        c._KoinRotate = r.start;
        c.rotate(r.speed);
        EXPECT_NEAR(c._KoinRotate, r.expected, 1e-5f) << r.start;
    }
}

} // namespace
