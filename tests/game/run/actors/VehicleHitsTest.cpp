// What touching things does to the vehicle: the obstacle rules by direction and state, health with
// its invulnerability and the tutorial's floor, and the crash that ends the run.

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Object.h"
#include "game/progression/ItemAsset.h"
#include "game/run/actors/InputHandler.h"
#include "game/run/actors/SkillActivation.h"
#include "game/progression/SkillAsset.h"
#include "game/run/actors/VehicleDestruction.h"
#include "game/run/world/obstacles/Blocker.h"
#include "game/run/world/obstacles/Blocker_Child.h"
#include "game/run/world/road/Ramp.h"
#include "game/ui/framework/EventHandler.h"
#include "game/ui/panels/MenuCanvas_game_characters.h"
#include "tests/game/run/actors/VehicleFixture.h"

namespace {

using Mode = Gval::MovementMode;

class VehicleHitsTest : public runtest::VehicleFixture {
protected:
    void SetUp() override { drive(Gval::THEME::WOODS, 12345, true); }

    void placeAt(float x, Mode moving) {
        vehicle->transform()->setPosition(engine::Vector3(x, 0.5f, z()));
        vehicle->current_X_axel_position = x;
        vehicle->targetOffset.x = x;
        vehicle->moveFlagClear(Mode::Left | Mode::Right | Mode::Forward);
        vehicle->moveFlagSet(moving);
        vehicle->BounceRecoveryTime = -1;
        vehicle->invulnerable = false;
    }
    // An obstacle at (x, z + 2) on the obstacles' layer, 6 wide; out of the physics' way.
    engine::GameObject* obstacle(float x, bool solid, const char* tag = nullptr) {
        engine::GameObject* go = engine::GameObject::create("Obstacle");
        go->setLayer(engine::LayerMask::nameToLayer("Blocker"));
        if (tag) go->setTag(tag);
        auto* box = go->addComponent<engine::BoxCollider>();
        box->setSize(engine::Vector3(6, 3, 3));
        box->setEnabled(false);  // the tests call the rules themselves
        if (!tag) {
            auto* b = go->addComponent<Blocker>();
            b->solidBlocker = solid;
            b->blockerExtents = engine::Vector3(3, 1.5f, 1.5f);
        }
        go->transform()->setPosition(engine::Vector3(x, 0, z() + 2));
        return go;
    }
    static bool smashed(engine::GameObject* go) {
        Blocker* b = go->getComponent<Blocker>();
        return b && b->destroyed;
    }
};

TEST_F(VehicleHitsTest, ObstacleRulesByDirectionAndState) {
    struct Row {
        const char* what;
        float x;          // the vehicle's x
        Mode moving;
        float obstacleX;
        bool solid;
        bool damaging, smashedIt;
        float target;     // lane target after the contact
    };
    const Row rows[] = {
        {"front hit", 0, Mode::Forward, 1, false, true, true, 0},
        {"solid at the side", 0, Mode::Forward, 5, true, true, true, 0},
        {"graze right going straight: to the middle", 10, Mode::Forward, 5, false, false, false, 0},
        {"change right from the left lane: back left", 0.3f, Mode::Right, 4.5f, false, false, false, -10},
        {"change left from the right lane: back right", 5, Mode::Left, 1, false, false, false, 10},
        {"the side it leaves", 5, Mode::Right, 0.5f, false, false, false, 5},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        placeAt(r.x, r.moving);
        InputHandler::instance->SwipeMoveOngoing = true;
        engine::GameObject* o = obstacle(r.obstacleX, r.solid);
        Blocker* found = nullptr;
        EXPECT_EQ(vehicle->blockerCausesDamage(o, found), r.damaging);
        EXPECT_EQ(found, o->getComponent<Blocker>());
        EXPECT_EQ(smashed(o), r.smashedIt);
        EXPECT_FLOAT_EQ(vehicle->targetOffset.x, r.target);
        // every graze blocks commands for a moment
        EXPECT_FLOAT_EQ(vehicle->BounceRecoveryTime, r.damaging ? -1 : 0.15f);
        // and cancels the swipe in progress
        EXPECT_EQ(InputHandler::instance->SwipeMoveOngoing, r.damaging);
        engine::destroyImmediate(o);
    }
}

TEST_F(VehicleHitsTest, PartsWallsAndRaisedBlocks) {
    // a part smashes its whole obstacle and takes no more contacts
    placeAt(0, Mode::Forward);
    engine::GameObject* whole = obstacle(0, true);
    engine::GameObject* part = obstacle(0, false, "bc");
    part->addComponent<Blocker_Child>()->parentBlockerScript = whole->getComponent<Blocker>();
    Blocker* found = nullptr;
    EXPECT_TRUE(vehicle->blockerCausesDamage(part, found));
    EXPECT_EQ(found, whole->getComponent<Blocker>());
    EXPECT_TRUE(smashed(whole));
    h->step();
    EXPECT_FALSE(part->getComponent<Blocker_Child>());
    EXPECT_FALSE(part->getComponent<engine::BoxCollider>());

    // a raised block 3 high: a wall below 0.9 of its top, in front unless its ramp is the ground
    struct Row {
        const char* what;
        float y;
        bool onItsRamp;
        bool damaging;
    };
    const Row rows[] = {
        {"below the top, in front", 0.5f, false, true},
        {"driving up its ramp", 0.5f, true, false},
        {"at its top", 2.8f, false, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        placeAt(0, Mode::Forward);
        vehicle->transform()->setPosition(engine::Vector3(0, r.y, z()));
        engine::GameObject* block = obstacle(0, false, "terb");
        block->addComponent<Blocker_Child>()->blockerChildExtents = engine::Vector3(4, 1.5f, 10);
        engine::GameObject* ramp = engine::GameObject::create("Ramp");
        ramp->addComponent<Ramp>()->highgroundObject = block;
        vehicle->groundLevelTarget = r.onItsRamp ? ramp : nullptr;
        EXPECT_EQ(vehicle->blockerCausesDamage(block, found), r.damaging);
        engine::destroyImmediate(block);
        engine::destroyImmediate(ramp);
    }
    // a terrain wall ("ter") without extents is always met from the side
    placeAt(0, Mode::Forward);
    engine::GameObject* wall = obstacle(0, false, "ter");
    wall->transform()->setPosition(engine::Vector3(0, 2, z() + 2));
    EXPECT_FALSE(vehicle->blockerCausesDamage(wall, found));
    EXPECT_TRUE(found);
    EXPECT_FLOAT_EQ(vehicle->BounceRecoveryTime, 0.15f);
}

TEST_F(VehicleHitsTest, HealthInvulnerabilityAndTheTutorialFloor) {
    MenuCanvas_game_characters* hud = run->MenuCanvas_game_charactersScript.get();
    ASSERT_TRUE(hud);
    // two hits within 10 units cost 1
    vehicle->health = 3;
    placeAt(0, Mode::Forward);
    EXPECT_FALSE(vehicle->UpdateHealth(-1, nullptr, engine::Vector3(0, 0, 1), 0));
    EXPECT_FALSE(vehicle->UpdateHealth(-1, nullptr, engine::Vector3(0, 0, 1), 0));
    EXPECT_FLOAT_EQ(vehicle->health, 2);
    const float hitAt = z();
    ASSERT_TRUE(h->stepUntil([&] { return !vehicle->invulnerable; }, 200));
    EXPECT_GT(z() - hitAt, 10);
    EXPECT_LT(z() - hitAt, 12);
    EXPECT_FALSE(vehicle->UpdateHealth(-1, nullptr, engine::Vector3(0, 0, 1), 0));
    EXPECT_FLOAT_EQ(vehicle->health, 1);
    EXPECT_FLOAT_EQ(hud->healthBarFill, 1.0f / 5);

    // heals have no ceiling; the bar shows at most 5
    vehicle->health = 4;
    EXPECT_FALSE(vehicle->UpdateHealth(2, nullptr, engine::Vector3(), 0));
    EXPECT_FLOAT_EQ(vehicle->health, 6);
    EXPECT_FLOAT_EQ(hud->healthBarFill, 1);

    // the tutorial run cannot be lost by a hit before z 1300
    run->PreventSpeedIncreaseAndDeathDuringTutorial = true;
    struct Row { float z; bool dies; };
    for (const Row r : {Row{1200, false}, Row{1400, true}}) {
        SCOPED_TRACE(r.z);
        vehicle->transform()->setPosition(engine::Vector3(0, 0.5f, r.z));
        vehicle->health = 1;
        vehicle->invulnerable = false;
        EXPECT_EQ(vehicle->UpdateHealth(-1, nullptr, engine::Vector3(0, 0, 1), 0), r.dies);
        EXPECT_EQ(dead(), r.dies);
        if (!r.dies) {
            EXPECT_FLOAT_EQ(vehicle->health, 1);
        }
    }
    // dead: every later change is ignored
    EXPECT_FALSE(vehicle->UpdateHealth(-1, nullptr, engine::Vector3(), 0));
    EXPECT_FALSE(vehicle->UpdateHealth(5, nullptr, engine::Vector3(), 0));
}

// The crash hands the run to its end once, with the vehicle's ragdoll in its place; a second
// contact in the same step finds the vehicle dead.
TEST_F(VehicleHitsTest, TheCrashEndsTheRunOnceWithItsRagdoll) {
    VehicleDestruction* destruction = bodyRoot();
    ASSERT_TRUE(run->PreloadedVehicleRagdoll);
    ASSERT_FALSE(run->PreloadedVehicleRagdoll->activeSelf());

    engine::GameObject* killer = obstacle(0, true);
    vehicle->health = 1;
    EXPECT_TRUE(vehicle->UpdateHealth(-1, killer, engine::Vector3(0, 0, 1), 0));
    EXPECT_FALSE(vehicle->UpdateHealth(-1, killer, engine::Vector3(0, 0, 1), 0));
    EXPECT_TRUE(dead());
    EXPECT_TRUE(run->gameEnded);
    EXPECT_FALSE(vehicle->enabled());
    EXPECT_FALSE(vehicle->DeathByFalling);
    EXPECT_TRUE(run->PreloadedVehicleRagdoll->activeSelf());
    EXPECT_FALSE(destruction->model->activeSelf());
    EXPECT_EQ(run->ShowGUIPanelContinueAfterFrames, 3);
    h->step();
    // a fall in the same moment changes nothing more
    vehicle->killCharacter(vehicle->transform()->position(), nullptr);
    EXPECT_FALSE(vehicle->DeathByFalling);
    EXPECT_EQ(run->ShowGUIPanelContinueAfterFrames, 2);
}

// A switched-off vehicle takes no contacts; switched on, the same overlap costs health.
// A shield of duration 3 absorbs three hits, spending one unit each, also inside an invulnerability
// window (the shield is asked first); once its routine takes it out, hits count again.
TEST_F(VehicleHitsTest, AShieldAbsorbsOneHitPerUnitOfItsTime) {
    vehicle->health = 3;
    placeAt(0, Mode::Forward);
    auto shieldItem = std::make_shared<ItemAsset>();
    shieldItem->globalType = Gval::GLOBALTYPE::Item_Permanent_Shield_01;
    auto shield = std::make_shared<SkillActivation>(
        std::make_shared<SkillAsset>(Gval::SKILLTYPE::Item_Shield, 3, 0.0f, 0.0f, 0.0f), shieldItem);
    ASSERT_FLOAT_EQ(shield->currentDuration, 3);
    vehicle->activeItems.push_back(shield);
    const bool invulnerable[] = {false, true, false};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        vehicle->invulnerable = invulnerable[i];
        EXPECT_FALSE(vehicle->UpdateHealth(-1, nullptr, engine::Vector3(0, 0, 1), 0));
        EXPECT_FLOAT_EQ(vehicle->health, 3);
        EXPECT_FLOAT_EQ(shield->currentDuration, 2.0f - float(i));
    }
    vehicle->removeItem(shield);
    EXPECT_TRUE(vehicle->activeItems.empty());
    vehicle->invulnerable = false;
    EXPECT_FALSE(vehicle->UpdateHealth(-1, nullptr, engine::Vector3(0, 0, 1), 0));
    EXPECT_FLOAT_EQ(vehicle->health, 2);
}

// In the tutorial run a damaging contact shows the "no worries" step; outside it nothing does.
TEST_F(VehicleHitsTest, ATutorialHitShowsItsStep) {
    for (bool tutorial : {false, true}) {
        SCOPED_TRACE(tutorial);
        EventHandler::currentTutorialEvent = TutorialAsset::TutorialEvent();
        EventHandler::currentTutorialAsset.reset();
        if (tutorial) {
            EventHandler::currentTutorialAsset = std::make_shared<TutorialAsset>();
            EventHandler::currentTutorialAsset->myTutorialEvents.resize(1);
            EventHandler::currentTutorialAsset->myTutorialEvents[0].tuto_id = Loc::ID::tuto_no_worries;
        }
        run->PreventSpeedIncreaseAndDeathDuringTutorial = tutorial;
        placeAt(0, Mode::Forward);
        h->step();
        engine::GameObject* o = obstacle(0, false);
        o->getComponent<engine::BoxCollider>()->setEnabled(true);
        o->transform()->setPosition(vehicle->transform()->position());
        h->step(2);
        EXPECT_TRUE(smashed(o));
        EXPECT_EQ(EventHandler::currentTutorialEvent.tuto_id, tutorial ? Loc::ID::tuto_no_worries : Loc::ID::loc_none);
        engine::destroyImmediate(o);
    }
    EventHandler::currentTutorialEvent = TutorialAsset::TutorialEvent();
    EventHandler::currentTutorialAsset.reset();
    run->PreventSpeedIncreaseAndDeathDuringTutorial = false;
}

TEST_F(VehicleHitsTest, ASwitchedOffVehicleTakesNoContacts) {
    vehicle->health = 3;
    placeAt(0, Mode::Forward);
    for (bool on : {false, true}) {
        SCOPED_TRACE(on);
        vehicle->setEnabled(on);
        h->step();  // a vehicle switched back on first catches up with the follow body
        engine::GameObject* o = obstacle(0, true);
        o->getComponent<engine::BoxCollider>()->setEnabled(true);
        o->transform()->setPosition(vehicle->transform()->position());
        h->step(2);
        EXPECT_EQ(smashed(o), on);
        EXPECT_FLOAT_EQ(vehicle->health, on ? 2 : 3);
        engine::destroyImmediate(o);
    }
}

} // namespace
