// The boost meter and its chests on the shipped content: the meter's ticks, when a chest comes,
// which boost it holds and what that asks of the road, the chest homing in, taken, passed, lost
// or timed out, the vehicle's boost start and end, and the balloon wave.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>

#include "engine/core/EnumNames.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "game/base/ResLoad.h"
#include "game/progression/ItemAsset.h"
#include "game/progression/PlayerTasks.h"
#include "game/progression/TaskBase.h"
#include "game/progression/TaskHandler.h"
#include "game/run/actors/EnemyController.h"
#include "game/run/enemies/AIMover.h"
#include "game/run/actors/MainCharacterController.h"
#include "game/run/actors/SkillActivation.h"
#include "game/run/actors/SkillExecuter.h"
#include "game/run/enemies/BalloonEnemyGenerator.h"
#include "game/run/world/pickups/Boost_Chest.h"
#include "game/run/world/pickups/Boost_Holder.h"
#include "game/run/world/road/RuntimeStaticBatchingForChildren.h"
#include "tests/game/run/world/RunFixture.h"

namespace runtest {
namespace {

using engine::Vector3;
using GT = Gval::GLOBALTYPE;
using CT = Gval::CHUNKTYPE;

class BoostMeterTest : public RunFixture {
protected:
    // A run whose vehicle stands still where the test puts it.
    void standingRun(Gval::THEME theme = Gval::THEME::WOODS, double frameTime = 1.0 / 60.0) {
        boot(frameTime);
        startRun(theme, 20);  // a seasoned player: every boost is allowed
        vehicle = Gval::mainCharacterController.get();
        ASSERT_TRUE(vehicle);
        vehicle->setEnabled(false);
        placeVehicle(Vector3(0, 0.5f, 0));
        h->step();  // the first chunks are laid
        ASSERT_FALSE(chunks().empty());
    }

    void placeVehicle(Vector3 p) { Gval::transform_player->transform()->setPosition(p); }

    std::vector<Boost_Chest*> liveChests() const {
        std::vector<Boost_Chest*> out;
        for (Boost_Chest* c : engine::findObjectsOfType<Boost_Chest>())
            if (!c->gameObject()->destroyPending()) out.push_back(c);
        return out;
    }

    // Places the chest of a boost in the newest chunk, as the meter does.
    Boost_Chest* placeChest(GT kind) {
        run->ForceCertainBoostSpawn = kind;
        run->boostChestAvailable = true;
        const size_t before = liveChests().size();
        run->CheckSpawnBoost(chunks().back()->gameObject());
        auto now = liveChests();
        return now.size() > before ? now.back() : nullptr;
    }

    std::vector<GT> allowed() const {
        std::vector<GT> out;
        for (const auto& s : run->BoostsAvailableList) out.push_back(s.GlobalType);
        return out;
    }

    MainCharacterController* vehicle = nullptr;
};

TEST_F(BoostMeterTest, TheGeneratorReproducesTheCommittedBoostContent) {
    std::string cmd = "python3 " + testsupport::sourceDir() + "/tools/gen_boost_content.py --check";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << "run tools/gen_boost_content.py and commit its output";
}

// Every boost a chest can hold has a chest of its own kind and, but for the underground boost, an
// object with an executer to run on; the wave has its balloons, the last one flying alone.
TEST_F(BoostMeterTest, EveryBoostHasItsChestAndObject) {
    boot();
    ResLoad* r = ResLoad::instance.get();
    ASSERT_TRUE(r);
    ASSERT_FALSE(r->boostGlobalTypes.empty());
    for (GT kind : r->boostGlobalTypes) {
        SCOPED_TRACE(engine::enumName(kind));
        auto chest = ResLoad::loadPrefab("General/" + engine::enumName(kind) + "_Chest");
        ASSERT_TRUE(chest);
        Boost_Chest* c = chest->getComponent<Boost_Chest>();
        ASSERT_TRUE(c);
        EXPECT_EQ(c->myBoostGlobalType, kind);
        auto item = r->getSkill(kind);
        ASSERT_TRUE(item);
        if (kind == GT::Boost_Underground) {
            EXPECT_FALSE(item->prefab);
        } else {
            ASSERT_TRUE(item->prefab);
            EXPECT_TRUE(item->prefab->getComponent<SkillExecuter>());
        }
    }
    const auto& balloons = r->generalConfigsAsset->BalloonEnemyPointObjects;
    ASSERT_EQ(balloons.size(), 4u);
    for (const auto& b : balloons) EXPECT_TRUE(b);
    EXPECT_EQ(balloons[3]->name(), "Balloon_Points");
}

TEST_F(BoostMeterTest, TheTimeTickComesAtMostOncePerFrame) {
    struct Row {
        double frameTime;
        int frames;
        int ticks;
    };
    // exactly 0.05 s reaches 0, not below it, so a tick every second frame; a long frame is one tick
    const Row rows[] = {{0.05, 10, 5}, {0.3, 10, 10}, {0.1, 10, 10}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.frameTime);
        standingRun(Gval::THEME::WOODS, r.frameTime);
        ASSERT_FALSE(HasFatalFailure());
        run->updateBoostOverTimeInterval = 0.05f;
        run->boostValue = 0;
        h->step(r.frames);
        EXPECT_NEAR(run->boostValue, 0.22f * float(r.ticks), 1e-4f);
        h.reset();
    }
}

TEST_F(BoostMeterTest, AChestComesAbove99OnlyOutsideBossTime) {
    standingRun();
    ASSERT_FALSE(HasFatalFailure());
    struct Row {
        const char* what;
        Gval::GAMEPLAYTYPE play;
        bool boss;
        float bossTimer;
        bool chest;
    };
    const Row rows[] = {
        {"normal run", Gval::GAMEPLAYTYPE::NORMAL, false, 60, true},
        {"boss run", Gval::GAMEPLAYTYPE::BOSS, false, 60, false},
        {"a boss present", Gval::GAMEPLAYTYPE::NORMAL, true, 60, false},
        {"boss timer at 20", Gval::GAMEPLAYTYPE::NORMAL, false, 20, false},
        {"boss timer just above 20", Gval::GAMEPLAYTYPE::NORMAL, false, 20.5f, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        for (Boost_Chest* c : liveChests()) engine::destroyImmediate(c->gameObject());
        run->UpdateBoostValue(0, true);
        main->PlayStateValuesInfo->GamePlayType = r.play;
        engine::GameObject* boss = r.boss ? engine::GameObject::create("boss") : nullptr;
        run->BossObject = boss;
        run->SpawnBossTime = r.bossTimer;
        run->boostValue = 98;
        run->UpdateBoostValue(1, false);  // 99 exactly: no chest yet
        EXPECT_FALSE(run->boostChestAvailable);
        EXPECT_TRUE(liveChests().empty());
        run->UpdateBoostValue(0.22f, false);
        EXPECT_EQ(run->boostChestAvailable, r.chest);
        EXPECT_EQ(liveChests().size(), r.chest ? 1u : 0u);
        EXPECT_FLOAT_EQ(run->boostValue, 99.22f);
        run->UpdateBoostValue(5, false);  // not capped, and no second chest while one is out
        EXPECT_EQ(liveChests().size(), r.chest ? 1u : 0u);
        EXPECT_FLOAT_EQ(run->boostValue, 104.22f);
        if (boss) engine::destroyImmediate(boss);
    }
    main->PlayStateValuesInfo->GamePlayType = Gval::GAMEPLAYTYPE::NORMAL;
}

TEST_F(BoostMeterTest, TheAllowedBoostsFollowThePlayersProgressAndTheTheme) {
    struct Row {
        Gval::THEME theme;
        int runs;
        bool cityUnlocked;
        bool jetpack, underground;
    };
    const Row rows[] = {
        {Gval::THEME::WOODS, 20, true, true, true},
        {Gval::THEME::WOODS, 5, true, false, true},
        {Gval::THEME::WOODS, 4, true, false, false},
        {Gval::THEME::WOODS, 20, false, false, true},
        {Gval::THEME::MINE, 20, true, true, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(int(r.theme)) + " runs " + std::to_string(r.runs));
        boot();
        main->userData->setInt(UserData::IntValues::Progress_THEME_CITY, r.cityUnlocked ? 0 : -1);
        main->userData->setInt(UserData::IntValues::RecordScore, 0);
        startRun(r.theme, r.runs);
        const auto kinds = allowed();
        EXPECT_EQ(std::count(kinds.begin(), kinds.end(), GT::Boost_Jetpack), r.jetpack ? 1 : 0);
        EXPECT_EQ(std::count(kinds.begin(), kinds.end(), GT::Boost_Underground), r.underground ? 1 : 0);
        EXPECT_EQ(std::count(kinds.begin(), kinds.end(), GT::Boost_Fists), 1);
        h.reset();
    }
}

TEST_F(BoostMeterTest, TheChoiceOffersEveryBoostOnceBeforeRepeating) {
    standingRun();
    ASSERT_FALSE(HasFatalFailure());
    const std::vector<GT> four = {GT::Boost_Fists, GT::Boost_Magnet, GT::Boost_Slow_Speed, GT::Boost_SplitKoins};
    run->BoostsAvailableList.clear();
    for (GT k : four) run->BoostsAvailableList.push_back({false, k});
    // every run of four picks, also after the flags cleared, is the four boosts in some order
    for (int cycle = 0; cycle < 10; ++cycle) {
        std::set<GT> seen;
        for (int i = 0; i < 4; ++i) seen.insert(run->GetRandomBoostType(GT::None));
        EXPECT_EQ(seen.size(), 4u) << "cycle " << cycle;
    }

    // at health 5 the health boost is never drawn unless it is the only one
    run->BoostsAvailableList.clear();
    for (GT k : {GT::Boost_Gain_HP, GT::Boost_Fists, GT::Boost_Magnet}) run->BoostsAvailableList.push_back({false, k});
    for (int i = 0; i < 60; ++i) EXPECT_NE(run->GetRandomBoostType(GT::Boost_Gain_HP), GT::Boost_Gain_HP);
    run->BoostsAvailableList = {{false, GT::Boost_Gain_HP}};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(run->GetRandomBoostType(GT::Boost_Gain_HP), GT::Boost_Gain_HP);

    // no allowed boost: no pick and no chest
    run->BoostsAvailableList.clear();
    EXPECT_EQ(run->GetRandomBoostType(GT::None), GT::None);
    run->boostChestAvailable = true;
    run->CheckSpawnBoost(chunks().back()->gameObject());
    EXPECT_FALSE(run->boostChestAvailable);
    EXPECT_TRUE(liveChests().empty());
}

TEST_F(BoostMeterTest, EachBoostAsksTheRoadForWhatItNeeds) {
    standingRun();
    ASSERT_FALSE(HasFatalFailure());
    struct Row {
        GT kind;
        bool koinOnly;
        CT block, force;
        bool wave;
    };
    const Row rows[] = {
        {GT::Boost_Fists, false, CT::GAP, CT::NONE, false},
        {GT::Boost_Magnet, false, CT::NONE, CT::LOOT, false},
        {GT::Boost_Jetpack, false, CT::NONE, CT::NONE, true},
        {GT::Boost_Slow_Speed, false, CT::NONE, CT::NONE, false},
        {GT::Boost_SplitKoins, false, CT::NONE, CT::NONE, false},
        {GT::Boost_Underground, false, CT::NONE, CT::STATIC, false},
        {GT::Boost_Fists, true, CT::NONE, CT::NONE, false},  // the koin-only run: a magnet, nothing else
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(engine::enumName(r.kind) + (r.koinOnly ? " koin-only" : ""));
        for (Boost_Chest* c : liveChests()) engine::destroyImmediate(c->gameObject());
        if (run->BalloonFlyEnemies) run->EndBalloonFlyEnemies();
        run->BlockChunkTypeSpawn = run->ForceOneChunkTypeSpawn = CT::NONE;
        run->KoinCollectingOnly = r.koinOnly;
        ChunkScript* chunk = chunks().back();
        chunk->myChunkType = CT::GENERAL;
        Boost_Chest* c = placeChest(r.kind);
        ASSERT_TRUE(c);
        EXPECT_EQ(c->myBoostGlobalType, r.koinOnly ? GT::Boost_Magnet : r.kind);
        EXPECT_EQ(c->gameObject()->name(), engine::enumName(r.koinOnly ? GT::Boost_Magnet : r.kind) + "_Chest(Clone)");
        EXPECT_EQ(run->BlockChunkTypeSpawn, r.block);
        EXPECT_EQ(run->ForceOneChunkTypeSpawn, r.force);
        EXPECT_EQ(run->BalloonFlyEnemies, r.wave);
        EXPECT_FLOAT_EQ(c->LifeTimeLeft, 20);
        const Vector3 p = c->transform()->position();
        if (r.kind == GT::Boost_Underground) {
            // beside the road's middle, half a chunk in, with the theme's tunnel entrance
            EXPECT_EQ(p, Vector3(10 * chunk->mirrorObjectsValue, 0, chunk->transform()->position().z + 100));
            EXPECT_TRUE(c->transform()->find("Object_Underground_Entrance_WOODS(Clone)"));
        } else {
            bool atExtra = false;
            for (const auto& e : chunk->Extra_positions) atExtra |= e && e->transform()->position() == p;
            EXPECT_TRUE(atExtra);
        }
    }
    run->KoinCollectingOnly = false;

    // the health boost is offered once in a run
    const auto before = allowed();
    ASSERT_EQ(std::count(before.begin(), before.end(), GT::Boost_Gain_HP), 1);
    ASSERT_TRUE(placeChest(GT::Boost_Gain_HP));
    const auto left = allowed();
    EXPECT_EQ(std::count(left.begin(), left.end(), GT::Boost_Gain_HP), 0);
}

TEST_F(BoostMeterTest, AnUndergroundChestDueInAGapComesBackAsTheNextChest) {
    standingRun();
    ASSERT_FALSE(HasFatalFailure());
    ChunkScript* chunk = chunks().back();
    chunk->myChunkType = CT::GAP;
    run->boostValue = 100;
    EXPECT_FALSE(placeChest(GT::Boost_Underground));
    h->step();
    EXPECT_TRUE(liveChests().empty());
    EXPECT_EQ(run->ForceCertainBoostSpawn, GT::Boost_Underground);
    EXPECT_FLOAT_EQ(run->boostValue, 50);
    EXPECT_FALSE(run->boostChestAvailable);

    chunk->myChunkType = CT::GENERAL;
    run->boostValue = 99.9f;
    run->UpdateBoostValue(0.22f, false);
    auto now = liveChests();
    ASSERT_EQ(now.size(), 1u);
    EXPECT_EQ(now[0]->myBoostGlobalType, GT::Boost_Underground);
    EXPECT_EQ(run->ForceCertainBoostSpawn, GT::None);
}

TEST_F(BoostMeterTest, AChestThatCannotBePlacedFreesTheMeter) {
    standingRun();
    ASSERT_FALSE(HasFatalFailure());
    // a chunk without extra positions, and an object that is no chunk at all
    chunks().back()->Extra_positions.clear();
    engine::GameObject* notAChunk = engine::GameObject::create("not a chunk");
    for (engine::GameObject* where : {chunks().back()->gameObject(), notAChunk}) {
        run->boostChestAvailable = true;
        run->CheckSpawnBoost(where);
        EXPECT_FALSE(run->boostChestAvailable);
        EXPECT_TRUE(liveChests().empty());
    }
    // a boost whose chest template is missing places nothing and changes nothing
    run->BoostsAvailableList = {{false, GT::Boost_Koin_HighLevel}};
    run->boostChestAvailable = true;
    run->CheckSpawnBoost(chunks()[0]->gameObject());
    EXPECT_FALSE(run->boostChestAvailable);
    EXPECT_TRUE(liveChests().empty());
    EXPECT_EQ(run->BlockChunkTypeSpawn, CT::NONE);
    EXPECT_FALSE(run->BalloonFlyEnemies);
}

TEST_F(BoostMeterTest, AChestInTheVehiclesLaneHomesInAndStartsItsBoost) {
    standingRun();
    ASSERT_FALSE(HasFatalFailure());
    TaskHandler* tasks = TaskHandler::instance.get();
    ASSERT_TRUE(tasks);
    auto powerups = std::make_shared<TaskBase::Task>();
    powerups->taskType = Gval::TaskType::COLLECTPOWERUPS;
    powerups->completionMax = 10;
    tasks->ThemeBasedTasks = std::make_shared<PlayerTasks>();
    tasks->ThemeBasedTasks->tasks = {powerups};
    tasks->GamePlay_ThemeBasedTasksEnabled = true;

    Boost_Chest* c = placeChest(GT::Boost_Fists);
    ASSERT_TRUE(c);
    h->step();  // its first frame finds its support
    c->CheckObjectUnder = false;  // it rests where the test puts it
    c->transform()->setPosition(Vector3(0, 1, 2));  // 2 ahead of the vehicle, in its lane
    const float dt = 1.0f / 60.0f;
    const float speed = vehicle->currentCameraSpeed;
    h->step();
    const Vector3 p = c->transform()->position();
    EXPECT_NEAR((Vector3(0, 1, 2) - p).magnitude(), dt * speed * 1.45f, 0.02f);
    EXPECT_LT(p.z, 2);
    EXPECT_NEAR(c->transform()->eulerAngles().y, 50, 1e-3f);  // turns by 50 degrees a frame
    EXPECT_FALSE(vehicle->isSkillActive(GT::Boost_Any));

    c->transform()->setPosition(Vector3(0.5f, 1, 0.5f));
    h->step();
    EXPECT_TRUE(liveChests().empty());
    EXPECT_EQ(powerups->progress, 1);
    EXPECT_TRUE(vehicle->isSkillActive(GT::Boost_Any));
    EXPECT_TRUE(vehicle->isSkillActive(GT::Boost_Fists));
    EXPECT_FALSE(vehicle->isSkillActive(GT::Boost_Magnet));
    engine::GameObject* model = vehicle->activeSkillActivation->instance.get();
    ASSERT_TRUE(model);
    EXPECT_TRUE(model->getComponent<SkillExecuter>());
    EXPECT_TRUE(model->getComponent<Boost_Holder>());
    EXPECT_EQ(model->transform()->parent(), vehicle->extraTransforms[0]->transform());  // on the boost mount

    // the meter stands still while the boost runs, and empties at its end
    const float meter = run->boostValue;
    h->step(30);
    EXPECT_FLOAT_EQ(run->boostValue, meter);
    vehicle->skillCallBackDel(model);
    EXPECT_FALSE(vehicle->isSkillActive(GT::Boost_Any));
    EXPECT_FALSE(vehicle->activeSkillActivation);
    EXPECT_TRUE(model->destroyPending());
    EXPECT_FLOAT_EQ(run->boostValue, 0);
    EXPECT_FALSE(run->boostChestAvailable);
    h->step(30);
    EXPECT_GT(run->boostValue, 0);
}

// A boost taken while another runs replaces it; the end of the replaced one then leaves the new
// one running and the meter frozen.
TEST_F(BoostMeterTest, TheEndOfAReplacedBoostLeavesTheNewOneRunning) {
    standingRun();
    ASSERT_FALSE(HasFatalFailure());
    vehicle->activateBoost(GT::Boost_Fists);
    auto first = vehicle->activeSkillActivation;
    ASSERT_TRUE(first);
    vehicle->activateBoost(GT::Boost_Magnet);
    auto second = vehicle->activeSkillActivation;
    ASSERT_TRUE(second && second != first);
    run->boostValue = 40;
    first->currentDuration = 0.01f;
    h->step(3);
    EXPECT_EQ(vehicle->activeSkillActivation, second);
    EXPECT_TRUE(vehicle->isSkillActive(GT::Boost_Magnet));
    EXPECT_FLOAT_EQ(run->boostValue, 40);
    second->currentDuration = 0.01f;
    h->step(3);
    EXPECT_FALSE(vehicle->activeSkillActivation);
    EXPECT_FLOAT_EQ(run->boostValue, 0);
}

TEST_F(BoostMeterTest, TheUndergroundBoostRunsOnTheTunnelGround) {
    standingRun();
    ASSERT_FALSE(HasFatalFailure());
    engine::GameObject* tunnel = engine::GameObject::create("tunnel");
    tunnel->addComponent<SkillExecuter>();
    tunnel->setActive(false);
    run->TerrainUnderGround = tunnel;
    placeVehicle(Vector3(0, 0.5f, 300));
    vehicle->activateBoost(GT::Boost_Underground);
    EXPECT_TRUE(tunnel->activeSelf());
    EXPECT_EQ(tunnel->transform()->position(), Vector3(0, 0, 300));
    EXPECT_TRUE(vehicle->isSkillActive(GT::Boost_Underground));
    EXPECT_EQ(vehicle->activeSkillActivation->instance.get(), tunnel);
}

TEST_F(BoostMeterTest, AChestPassedInAnotherLaneIsLost25Behind) {
    standingRun();
    ASSERT_FALSE(HasFatalFailure());
    Boost_Chest* c = placeChest(GT::Boost_Fists);
    ASSERT_TRUE(c);
    ASSERT_EQ(run->BlockChunkTypeSpawn, CT::GAP);
    h->step();
    c->CheckObjectUnder = false;
    c->transform()->setPosition(Vector3(10, 1, 0.5f));  // beside the vehicle, one lane over
    h->step();
    EXPECT_EQ(c->transform()->position(), Vector3(10, 1, 0.5f));  // neither homing nor taken
    EXPECT_FALSE(c->gameObject()->destroyPending());
    EXPECT_FALSE(vehicle->isSkillActive(GT::Boost_Any));
    run->boostValue = 120;
    placeVehicle(Vector3(0, 0.5f, 25.4f));  // 24.9 behind: still out
    h->step();
    EXPECT_FALSE(c->gameObject()->destroyPending());
    placeVehicle(Vector3(0, 0.5f, 25.6f));
    h->step();
    EXPECT_TRUE(liveChests().empty());
    EXPECT_FLOAT_EQ(run->boostValue, 0);
    EXPECT_FALSE(run->boostChestAvailable);
    EXPECT_EQ(run->BlockChunkTypeSpawn, CT::NONE);
}

TEST_F(BoostMeterTest, AChestThatWaitsOutItsTimeIsLostLikeOneLeftBehind) {
    standingRun();
    ASSERT_FALSE(HasFatalFailure());
    for (GT kind : {GT::Boost_Fists, GT::Boost_Jetpack}) {
        SCOPED_TRACE(engine::enumName(kind));
        run->boostValue = 110;
        Boost_Chest* c = placeChest(kind);
        ASSERT_TRUE(c);
        EXPECT_TRUE(run->BlockChunkTypeSpawn == CT::GAP || run->BalloonFlyEnemies);
        c->LifeTimeLeft = 0.05f;
        h->step(2);
        EXPECT_FALSE(c->gameObject()->destroyPending());
        h->step(2);
        EXPECT_TRUE(liveChests().empty());
        EXPECT_FALSE(run->boostChestAvailable);
        EXPECT_LT(run->boostValue, 1);
        EXPECT_EQ(run->BlockChunkTypeSpawn, CT::NONE);
        EXPECT_FALSE(run->BalloonFlyEnemies);
    }
}

TEST_F(BoostMeterTest, TheBalloonWaveSpawnsInLanesAndEndsWithAPop) {
    standingRun();
    ASSERT_FALSE(HasFatalFailure());
    BalloonEnemyGenerator* gen = run->BalloonEnemyGeneratorObject.get();
    ASSERT_TRUE(gen);
    ASSERT_TRUE(gen->myRigidbody);
    EXPECT_FALSE(gen->gameObject()->activeSelf());
    run->InitBalloonFlyEnemies();
    EXPECT_TRUE(gen->gameObject()->activeSelf());
    EXPECT_TRUE(run->BalloonFlyEnemies);
    ASSERT_FALSE(run->BalloonPositionPattern.empty());
    for (const Vector3& p : run->BalloonPositionPattern) EXPECT_TRUE(p.x == -10 || p.x == 0 || p.x == 10) << p.x;
    RuntimeStaticBatchingForChildren* holder = gen->TemporaryStaticBatchObject.get();
    ASSERT_TRUE(holder);
    // the generator keeps 220 ahead of the body it follows: here a marker at 180
    h->step();
    engine::GameObject* marker = engine::GameObject::create("Follow marker");
    marker->transform()->setPosition(Vector3(0, 0, 180));
    gen->followObject = marker;

    // nothing while the generator stands; then the first after 1 s and one every 0.75 s
    h->step(90);
    EXPECT_TRUE(run->ActiveBalloonObjects.empty());
    gen->MoveObject(true);
    h->step(57);
    EXPECT_TRUE(run->ActiveBalloonObjects.empty());
    h->step(6);
    ASSERT_EQ(run->ActiveBalloonObjects.size(), 1u);
    h->step(42);
    EXPECT_EQ(run->ActiveBalloonObjects.size(), 1u);
    h->step(6);
    ASSERT_EQ(run->ActiveBalloonObjects.size(), 2u);
    const float ceiling = ResLoad::instance->generalConfigsAsset->JetPackFlyingCeiling;
    for (size_t i = 0; i < 2; ++i) {
        engine::GameObject* o = run->ActiveBalloonObjects[i].get();
        ASSERT_TRUE(o);
        const Vector3 p = o->transform()->position();
        EXPECT_FLOAT_EQ(p.x, run->BalloonPositionPattern[i].x);
        EXPECT_FLOAT_EQ(p.y, ceiling * 0.95f);
        EXPECT_FLOAT_EQ(p.z, 400);
    }

    // a hunter hangs from its balloon; without one, the lone balloon flies
    engine::GameObject* hunter = run->BalloonFlyEnemyIntheAir(Vector3(10, 30, 420), true);
    ASSERT_TRUE(hunter);
    auto* e = hunter->getComponent<EnemyController>();
    ASSERT_TRUE(e);
    EXPECT_FALSE(e->enabled());
    ASSERT_TRUE(hunter->getComponent<AIMover>());
    EXPECT_FALSE(hunter->getComponent<AIMover>()->enabled());
    engine::GameObject* balloon = e->BalloonObjectReference.get();
    ASSERT_TRUE(balloon);
    EXPECT_EQ(balloon->transform()->parent(), holder->transform());
    EXPECT_NEAR(balloon->transform()->position().y - hunter->transform()->position().y, 4.5f, 1e-3f);
    bool reach = false;
    for (auto* s : hunter->getComponents<engine::SphereCollider>())
        reach |= s->isTrigger() && s->radius() == 3.5f && s->center() == Vector3(0, 10, 0);
    EXPECT_TRUE(reach);
    bool lone = false;
    for (int i = 0; i < 40 && !lone; ++i) {
        engine::GameObject* o = run->BalloonFlyEnemyIntheAir(Vector3(0, 30, 420), false);
        ASSERT_TRUE(o);
        lone = !o->getComponent<EnemyController>();
        if (lone) {
            EXPECT_EQ(o->name(), "Balloon_Points(Clone)");
        }
    }
    EXPECT_TRUE(lone);

    // left more than 50 behind the vehicle it goes with its balloon; at 50 it stays
    gen->MoveObject(false);
    engine::Ref<engine::GameObject> hunterRef = hunter, balloonRef = balloon;
    const size_t listed = run->ActiveBalloonObjects.size();
    placeVehicle(Vector3(0, 0.5f, 470));
    h->step();
    EXPECT_FALSE(run->ActiveBalloonObjects[0]);  // 70 behind: gone
    ASSERT_TRUE(hunterRef);
    EXPECT_FALSE(hunterRef->destroyPending());
    placeVehicle(Vector3(0, 0.5f, 471));
    h->step();
    EXPECT_FALSE(hunterRef);
    EXPECT_FALSE(balloonRef);
    EXPECT_EQ(run->ActiveBalloonObjects.size(), listed);  // entries stay listed until the end

    // the end pops what is left
    engine::GameObject* last = run->BalloonFlyEnemyIntheAir(Vector3(0, 30, 500), true);
    ASSERT_TRUE(last);
    // the hunters made above hang in the lone balloons made with them and popped some: not the end's pops
    while (engine::GameObject* e = engine::GameObject::find("Effect_Balloon_Pop(Clone)")) engine::destroyImmediate(e);
    run->EndBalloonFlyEnemies();
    EXPECT_TRUE(last->destroyPending());
    EXPECT_FALSE(run->BalloonFlyEnemies);
    EXPECT_TRUE(run->ActiveBalloonObjects.empty());
    EXPECT_FALSE(gen->gameObject()->activeSelf());
    EXPECT_FALSE(gen->MoveObjectEnabled);
    h->step();
    EXPECT_FALSE(gen->TemporaryStaticBatchObject);
    engine::GameObject* pop = engine::GameObject::find("Effect_Balloon_Pop(Clone)");
    ASSERT_TRUE(pop);
    EXPECT_EQ(pop->transform()->position(), Vector3(0, ceiling * 0.95f + 4, 501));
}

// A run where the meter fills on its own: the chest comes in the newest chunk, the vehicle steers
// into its lane, the chest homes in, its boost starts and, at its end, the meter runs again.
TEST_F(BoostMeterTest, HeadlessRunFromTheFullMeterToARunningBoost) {
    boot();
    startRun(Gval::THEME::WOODS, 20);
    carryVehicle();
    run->boostValue = 95;
    run->ForceCertainBoostSpawn = GT::Boost_Fists;
    ASSERT_TRUE(h->stepUntil([&] { return !liveChests().empty(); }, 60 * 5));
    EXPECT_TRUE(run->boostChestAvailable);
    Boost_Chest* c = liveChests()[0];
    EXPECT_GT(c->transform()->position().z, run->vehicleZ() + 50);  // ahead, in the newest chunk
    engine::Ref<engine::GameObject> chest = c->gameObject();
    const GT kind = c->myBoostGlobalType;
    const Vector3 at = c->transform()->position();
    // the run is carried on to 60 before the chest, in the chest's lane
    engine::Transform* follow = run->Camera_GameModeScript->Camera_follow_object->transform();
    const Vector3 f = follow->position();
    follow->setPosition(Vector3(f.x, f.y, at.z - 60));
    const Vector3 p = Gval::transform_player->transform()->position();
    placeVehicle(Vector3(at.x, p.y, at.z - 60));
    MainCharacterController* v = Gval::mainCharacterController.get();
    ASSERT_FALSE(v->isSkillActive(GT::Boost_Any));
    float closest = 1e9f;
    ASSERT_TRUE(h->stepUntil([&] {
        if (chest && !chest->destroyPending())
            closest = std::min(closest, chest->transform()->position().z - run->vehicleZ());
        return !chest || chest->destroyPending();
    }, 60 * 10));
    EXPECT_LT(closest, 3);
    EXPECT_GT(run->vehicleZ(), at.z - 3);  // reached by the vehicle, not timed out
    EXPECT_TRUE(v->isSkillActive(GT::Boost_Any));
    EXPECT_TRUE(v->isSkillActive(kind));

    // the meter stands still while the boost runs and fills again from empty after it
    const float meter = run->boostValue;
    h->step(60);
    EXPECT_FLOAT_EQ(run->boostValue, meter);
    ASSERT_TRUE(h->stepUntil([&] { return !v->isSkillActive(GT::Boost_Any); }, 60 * 15));
    EXPECT_LT(run->boostValue, 1);
    EXPECT_FALSE(run->boostChestAvailable);
    h->step(60);
    EXPECT_GT(run->boostValue, 2);
}

// Every timed boost of the chest, started on a run with a +50 % boost-time bonus: it runs for its
// skill's time (stretched for the fists, the magnet and the slow-down only) and its end clears the
// vehicle's boost and empties the meter.
TEST_F(BoostMeterTest, EachChestBoostLastsItsScaledTimeAndEndsWithItsCallback) {
    struct Case {
        GT kind;
        float seconds;
    };
    const Case cases[] = {
        {GT::Boost_Fists, 8 * 1.5f},      {GT::Boost_Magnet, 10 * 1.5f},   {GT::Boost_Slow_Speed, 5 * 1.5f},
        {GT::Boost_SplitKoins, 10},       {GT::Boost_Jetpack, 12},         {GT::Boost_Gain_HP, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::enumName(c.kind));
        boot();
        startRun(Gval::THEME::WOODS, 20);
        carryVehicle();
        h->step();
        main->GamePlayValues->Boost_Time_increase = 50;
        main->userData->setInt(UserData::IntValues::Tuto_JetPack, 1);  // the first jetpack's explanation was seen
        MainCharacterController* v = Gval::mainCharacterController.get();
        run->boostValue = 100;
        run->boostChestAvailable = true;
        const float started = engine::Time::time();
        v->activateBoost(c.kind);
        EXPECT_TRUE(v->isSkillActive(GT::Boost_Any));
        ASSERT_TRUE(h->stepUntil([&] { return !v->isSkillActive(GT::Boost_Any); }, 60 * 20));
        EXPECT_NEAR(engine::Time::time() - started, c.seconds, 0.1f);
        EXPECT_LT(run->boostValue, 1) << "the end empties the meter";
        EXPECT_FALSE(run->boostChestAvailable);
        TearDown();
    }
}

// A run where the chest is never reached: after its 20 s it goes, and the meter fills again.
TEST_F(BoostMeterTest, HeadlessRunWhereTheChestTimesOutAndTheMeterRunsAgain) {
    standingRun();
    ASSERT_FALSE(HasFatalFailure());
    run->boostValue = 98;
    ASSERT_TRUE(h->stepUntil([&] { return !liveChests().empty(); }, 60 * 3));
    engine::Ref<engine::GameObject> chest = liveChests()[0]->gameObject();
    const int placedAt = engine::Time::frameCount();
    ASSERT_TRUE(h->stepUntil([&] { return !chest || chest->destroyPending(); }, 60 * 21));
    EXPECT_NEAR(float(engine::Time::frameCount() - placedAt) / 60.0f, 20, 0.05f);
    EXPECT_FALSE(run->boostChestAvailable);
    EXPECT_LT(run->boostValue, 1);
    h->step(60);
    EXPECT_GT(run->boostValue, 2);  // the meter runs again
    EXPECT_FALSE(run->boostChestAvailable);
}

}  // namespace
}  // namespace runtest
