// Hunters in a run: the knock-out's bookkeeping and what becomes of the hunter (grabbed by the
// buddy, a ragdoll, a balloon popped, a throw in the forward-throw mode), and a drive through
// hunters that patrol, turn afraid and are knocked out by the vehicle.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/frame/Main.h"
#include "game/base/ResLoad.h"
#include "game/progression/ItemAsset.h"
#include "game/progression/TaskBase.h"
#include "game/progression/TaskHandler.h"
#include "game/run/actors/EnemyController.h"
#include "game/run/actors/MainCharacterController.h"
#include "game/run/actors/ObjectGlobalInfo.h"
#include "game/run/actors/SecondaryCharacterController.h"
#include "game/run/actors/SkillActivation.h"
#include "game/run/enemies/AIMover.h"
#include "game/run/enemies/Balloon.h"
#include "tests/game/run/actors/VehicleFixture.h"

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

namespace {

class HunterRunTest : public runtest::VehicleFixture {
protected:
    // The run is loaded and counting down: the vehicle stands, the buddy's hands are free.
    void standing() {
        load(Gval::THEME::WOODS, 12345);
        if (HasFatalFailure()) return;
        h->step(2);
        ASSERT_TRUE(buddy());
        ASSERT_GT(buddy()->extraTransforms.size(), 2u);
        ASSERT_TRUE(buddy()->extraTransforms[2]);
        TaskHandler& tasks = *TaskHandler::instance;
        tasks.GamePlay_ThemeBasedTasksEnabled = true;
        run->AddProgressToThemeMissions = true;
        mission = std::make_shared<TaskBase::Task>(Gval::TaskType::KNOCKOUTHUNTERS, Gval::GLOBALTYPE::None, 1000,
                                                   false, false);
        tasks.ThemeBasedTasks->tasks = {mission};
    }

    SecondaryCharacterController* buddy() const { return run->SecondaryCharacterConrollerScript.get(); }
    engine::Transform* hand() const { return buddy()->extraTransforms[2]->transform(); }

    // A hunter at an offset from the vehicle.
    EnemyController* hunterAt(Vector3 offset) {
        auto t = ResLoad::loadPrefab("Characters/Enemy_Hunter");
        EXPECT_TRUE(t);
        if (!t) return nullptr;
        GameObject* o = engine::instantiate(t, vehicle->transform()->position() + offset, Quaternion::identity());
        return o->getComponent<EnemyController>();
    }

    struct Counts {
        int knockouts, task, balloonPoints;
        float boost;
    };
    Counts counts() const {
        const Main::GamePlayData& r = *main->GamePlayValues;
        return {r.knockouts, mission->progress, r.balloon_enemypoints, run->boostValue};
    }

    // Whether a sound effect is playing now.
    static bool playing(const char* clip) {
        for (engine::AudioSource* s : engine::findObjectsOfType<engine::AudioSource>())
            if (s->clip && s->clip->name() == clip && s->isPlaying()) return true;
        return false;
    }

    std::shared_ptr<TaskBase::Task> mission;
};

// The buddy grabs a knocked-out hunter only when all of its conditions hold; grabbed or not, the
// knock-out counts once at once: one task progress, 4 on the boost meter, one knockout.
TEST_F(HunterRunTest, TheBuddyGrabsOnlyWhenEveryConditionHolds) {
    standing();
    if (HasFatalFailure()) return;
    struct Row {
        const char* name;
        float lateral, cooldown;
        bool fists, ragdollKiller, jetpack, grabbed;
    };
    const Row rows[] = {
        {"all hold", 4.99f, -0.1f, false, false, false, true},
        {"on the other side", -4.99f, -0.1f, false, false, false, true},
        {"5 to the side", 5, -0.1f, false, false, false, false},
        {"cooldown at 0", 0, 0, false, false, false, false},
        {"fists boost", 0, -0.1f, true, false, false, false},
        {"a thrown hunter hit it", 0, -0.1f, false, true, false, false},
        {"jetpack", 0, -0.1f, false, false, true, false},
    };
    GameObject* thrown = GameObject::create("thrown");
    thrown->setLayer(Gval::layer_Ragdoll);
    auto fists = std::make_shared<ItemAsset>();
    fists->globalType = Gval::GLOBALTYPE::Boost_Fists;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        buddy()->DisabledRagdollThrowTime = r.cooldown;
        vehicle->activeSkillActivation = r.fists ? std::make_shared<SkillActivation>(nullptr, fists) : nullptr;
        if (r.jetpack) vehicle->moveFlagSet(Gval::MovementMode::JetPack);
        else vehicle->moveFlagClear(Gval::MovementMode::JetPack);
        EnemyController* e = hunterAt(Vector3(r.lateral, 0, 10));
        ASSERT_TRUE(e);
        GameObject* o = e->gameObject();
        const Counts before = counts();
        GameObject* killer = r.ragdollKiller ? thrown : vehicle->gameObject();
        if (r.ragdollKiller) e->killCharacter(o->transform()->position() - thrown->transform()->position(), thrown);
        else ASSERT_TRUE(e->UpdateHealth(-200, killer, Vector3(), 600));
        const Counts after = counts();
        EXPECT_EQ(after.knockouts, before.knockouts + 1);
        EXPECT_EQ(after.task, before.task + 1);
        // the meter stands still while a boost runs
        EXPECT_FLOAT_EQ(after.boost, before.boost + (r.fists ? 0 : 4));
        EXPECT_TRUE(o->getComponent<ObjectGlobalInfo>()->killed);
        EXPECT_EQ(o->destroyPending(), !r.grabbed);
        EXPECT_EQ(o->transform()->parent() == hand(), r.grabbed);

        // a second hit, by the vehicle or a ragdoll's contact, changes nothing
        EXPECT_FALSE(e->UpdateHealth(-200, vehicle->gameObject(), Vector3(), 600));
        e->onTriggerEnter(thrown->addComponent<engine::SphereCollider>());
        engine::destroyImmediate(thrown->getComponent<engine::SphereCollider>());
        const Counts again = counts();
        EXPECT_EQ(again.knockouts, after.knockouts);
        EXPECT_EQ(again.task, after.task);
        EXPECT_FLOAT_EQ(again.boost, after.boost);

        engine::Ref<GameObject> ref = o;
        h->step(1);
        if (r.grabbed) {
            ASSERT_TRUE(ref);
            EXPECT_FALSE(o->getComponent<EnemyController>());
            EXPECT_FALSE(o->getComponent<AIMover>()) << "no walk of its own in the hand";
            engine::destroyImmediate(o);  // the hand is free for the next row
        } else {
            EXPECT_FALSE(ref);
        }
    }
    vehicle->activeSkillActivation.reset();
    vehicle->moveFlagClear(Gval::MovementMode::JetPack);
}

// During the balloon wave the hunter's balloon pops for its points; a hunter without one scores
// none but is still knocked out and removed.
TEST_F(HunterRunTest, InTheBalloonWaveTheBalloonPopsForItsPoints) {
    standing();
    if (HasFatalFailure()) return;
    run->BalloonFlyEnemies = true;
    vehicle->moveFlagSet(Gval::MovementMode::JetPack);  // the wave flies on the jetpack
    for (bool withBalloon : {true, false}) {
        SCOPED_TRACE(withBalloon);
        EnemyController* e = hunterAt(Vector3(0, 20, 30));
        ASSERT_TRUE(e);
        GameObject* balloon = nullptr;
        if (withBalloon) {
            balloon = GameObject::create("balloon");
            balloon->transform()->setPosition(e->transform()->position() + Vector3(0, 4.5f, 0));
            balloon->addComponent<Balloon>()->BalloonType = Gval::BALLOONTYPES::Balloon_HighPoints;
            e->SetBalloonObjectReference(balloon);
        }
        const Counts before = counts();
        ASSERT_TRUE(e->UpdateHealth(-200, vehicle->gameObject(), Vector3(), 600));
        const Counts after = counts();
        EXPECT_EQ(after.knockouts, before.knockouts + 1);
        EXPECT_EQ(after.balloonPoints,
                  before.balloonPoints + (withBalloon ? Main::GetBalloonPoints(Gval::BALLOONTYPES::Balloon_HighPoints) : 0));
        EXPECT_TRUE(e->gameObject()->destroyPending());
        if (withBalloon) {
            EXPECT_TRUE(balloon->destroyPending());
            GameObject* pop = GameObject::find("Effect_Balloon_Pop(Clone)");
            ASSERT_TRUE(pop);
            EXPECT_EQ(pop->transform()->position(), balloon->transform()->position() + Vector3(0, 8, 2));
            EXPECT_TRUE(playing("game_effect_BalloonPop"));
        }
        h->step(1);
    }
    run->BalloonFlyEnemies = false;
    vehicle->moveFlagClear(Gval::MovementMode::JetPack);
}

// In the mode that throws every knocked-out hunter forward, the riding buddy throws it on a curve
// in place of a ragdoll, with the pop sound; the hunter itself goes.
TEST_F(HunterRunTest, TheForwardThrowModeHandsTheHunterToTheRidingBuddy) {
    standing();
    if (HasFatalFailure()) return;
    ASSERT_FALSE(run->buddiesOnRideList.empty());
    run->KnockOutEnemiesAsProjectilesFlyingForward = true;
    buddy()->DisabledRagdollThrowTime = 0;  // not grabbed
    for (engine::AudioSource* s : engine::findObjectsOfType<engine::AudioSource>()) s->stop();
    EnemyController* e = hunterAt(Vector3(10, 0, 30));
    ASSERT_TRUE(e);
    const Counts before = counts();
    ASSERT_TRUE(e->UpdateHealth(-200, vehicle->gameObject(), Vector3(), 600));
    EXPECT_TRUE(playing("game_effect_BalloonPop"));
    EXPECT_TRUE(playing("game_hit_bump01"));
    EXPECT_TRUE(e->gameObject()->destroyPending());
    EXPECT_EQ(counts().knockouts, before.knockouts + 1);
    run->KnockOutEnemiesAsProjectilesFlyingForward = false;
}

// A drive through hunters: one in the vehicle's lane walks toward it, turns afraid and is knocked
// out by the vehicle; one in the next lane turns afraid as the vehicle passes and stays.
TEST_F(HunterRunTest, HuntersOnTheRoadPatrolTurnAfraidAndAreKnockedOut) {
    drive(Gval::THEME::WOODS, 12345, true);
    if (HasFatalFailure()) return;
    const Vector3 at = vehicle->transform()->position();
    struct Placed {
        float x = 0, z = 0;
        engine::Ref<GameObject> obj;
        engine::Ref<EnemyController> e;
        bool walked = false, afraid = false;
        Vector3 first;
    };
    std::vector<Placed> placed(2);
    placed[0].x = at.x, placed[0].z = at.z + 260;       // in its lane
    placed[1].x = at.x + 10, placed[1].z = at.z + 300;  // in the next lane
    for (Placed& p : placed) {
        auto t = ResLoad::loadPrefab("Characters/Enemy_Hunter");
        ASSERT_TRUE(t);
        GameObject* o = engine::instantiate(t, Vector3(p.x, at.y, p.z), Quaternion::Euler(0, 180, 0));
        p.e = o->getComponent<EnemyController>();
        p.e->extraTransforms[0]->transform()->setPosition(Vector3(p.x, at.y, p.z + 8));
        p.obj = o;
        p.first = o->transform()->position();
    }
    const int kos = main->GamePlayValues->knockouts;
    for (int f = 0; f < 1500 && vehicle->transform()->position().z < at.z + 340; ++f) {
        h->step(1);
        for (Placed& p : placed) {
            EnemyController* e = p.e.get();
            if (!p.obj || !e || p.obj->getComponent<ObjectGlobalInfo>()->killed) continue;
            if (!e->Afraid && p.obj->transform()->position() != p.first) p.walked = true;
            p.afraid = p.afraid || e->Afraid;
        }
    }
    ASSERT_GT(vehicle->transform()->position().z, at.z + 340) << "the vehicle drove past them";
    for (const Placed& p : placed) {
        EXPECT_TRUE(p.walked) << p.x;
        EXPECT_TRUE(p.afraid) << p.x;
    }
    EXPECT_EQ(main->GamePlayValues->knockouts, kos + 1);
    EXPECT_TRUE(!placed[0].obj || placed[0].obj->getComponent<ObjectGlobalInfo>()->killed) << "the one in its lane";
    ASSERT_TRUE(placed[1].obj);
    EXPECT_FALSE(placed[1].obj->getComponent<ObjectGlobalInfo>()->killed) << "the one beside it";
}

}  // namespace
