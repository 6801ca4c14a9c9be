// The boss fight's controller and the shared part of its behaviour: the set-up and the drive-in,
// both phases' placement, the hanging-hunter countdown, health, the contact rules, lane changes,
// the afraid reaction, jumps, the discarded weapon, the hanging hunter and its throw hint.

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <limits>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/loop/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/frame/Main.h"
#include "game/playerdata/UserData.h"
#include "game/progression/ItemAsset.h"
#include "game/progression/CharacterInfoAsset.h"
#include "game/run/actors/EnemyController.h"
#include "game/run/actors/JumpAnimationCurve.h"
#include "game/run/actors/JumpPoint.h"
#include "game/run/actors/ObjectGlobalInfo.h"
#include "game/run/actors/RagdollController.h"
#include "game/run/enemies/BossBaseBehaviour.h"
#include "game/run/enemies/BossController.h"
#include "game/run/enemies/Boss_HP_Bar.h"
#include "game/run/enemies/FlyingAnimationCurveRagdoll.h"
#include "game/run/world/obstacles/Blocker.h"
#include "game/run/world/obstacles/Blocker_Child.h"
#include "game/run/world/props/RotateObject.h"
#include "game/ui/framework/ShowTutorialBasedOnDistanceToPlayer.h"
#include "tests/game/run/world/StandingRoad.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using Phase = BossBaseBehaviour::BOSSINTERNALSTATE;

// A theme's boss that only notes which fight operations were called; Jump jumps as they all do.
class RecordingBoss : public BossBaseBehaviour {
public:
    // Every override below appends its own name, except StripForMenu, so a test can compare the
    // whole list for exact calls in order, or ask count for the tally of one name. Set-up already
    // leaves "StartRoutine" here, so tests that compare the full list clear it first.
    std::vector<std::string> calls;
    int count(const std::string& name) const { return int(std::count(calls.begin(), calls.end(), name)); }

    void StartRoutine() override { calls.push_back("StartRoutine"); }
    void Attack(bool, const std::shared_ptr<GameObject>&) override { calls.push_back("Attack"); }
    void TakeDamage() override { calls.push_back("TakeDamage"); }
    void KillBoss() override { calls.push_back("KillBoss"); }
    // Unlike the other overrides this one also runs the shared jump code, so tests can see the
    // jumping flag, the curve and the sound change as a result of the recorded call.
    void Jump(engine::Transform* point) override {
        calls.push_back("Jump");
        JumpFromJumpPoint(point);
    }
    void ChangeLane(float) override { calls.push_back("ChangeLane"); }
    void ChangeLaneDone() override { calls.push_back("ChangeLaneDone"); }
    void Afraid() override { calls.push_back("Afraid"); }
    void StripForMenu() override {}
};

// A scene object standing in for a template: the controller only reads it.
std::shared_ptr<GameObject> asTemplate(GameObject* go) { return std::shared_ptr<GameObject>(go, [](GameObject*) {}); }

// The local position is set after the parent, so it is an offset from the parent: a child at {0,
// 0, 30} of a boss at z 2000 stands at z 2030 and moves along with the boss.
GameObject* child(GameObject* parent, const char* name, Vector3 local = Vector3()) {
    GameObject* go = GameObject::create(name);
    go->transform()->setParent(parent->transform(), false);
    go->transform()->setLocalPosition(local);
    return go;
}

engine::Rigidbody* kinematicBody(GameObject* go) {
    auto* body = go->addComponent<engine::Rigidbody>();
    body->setIsKinematic(true);
    body->setUseGravity(false);
    return body;
}

// A bare run with a player standing at the origin, the player's data, and a boss 2000 ahead: its
// model group drives to an attack position 30 ahead of the boss object, its character carries a
// jump curve and a sound source, and its health bar and damage effect are children.
struct BossFight : runtest::StandingRoad {
    Main* main = nullptr;
    GameObject* boss = nullptr;
    GameObject* models = nullptr;
    GameObject* character = nullptr;
    GameObject* damage = nullptr;
    GameObject* follow = nullptr;
    BossController* c = nullptr;
    RecordingBoss* b = nullptr;
    GameObject* shot = nullptr;

    // One step is 1/50 s, that is 0.02 s. The expected values in the tests are worked out from
    // this step, so another frame rate would invalidate their frame counts.
    BossFight() : StandingRoad(1.0 / 50.0, true) {
        Gval::initialize();
        GameObject* m = GameObject::create("Main");
        // Main's object is switched off before the component is added. The tests need only the
        // static instance and the user data, and both are filled in by hand here.
        m->setActive(false);
        main = m->addComponent<Main>();
        Main::instance = main;
        main->userData = std::make_shared<UserData>();
    }
    // The instance and the time settings are global and would outlive the fixture. Resetting them
    // keeps a paused or changed clock from reaching the next fight, which matters as several tests
    // build one fixture per table row.
    ~BossFight() {
        Main::instance = nullptr;
        engine::Time::setTimeScale(1);
        engine::Time::setFixedDeltaTime(0.02f);  // the throw hint's pause changes it
    }

    // Separate from the constructor so that a test can prepare the user data first. The boss is
    // switched off while its parts are wired and switched on near the end, so set-up runs with the
    // links in place. behaviourFirst swaps the order in which the two components are added,
    // because the set-up must not depend on it.
    void build(float health = 5, bool behaviourFirst = false) {
        boss = StandingRoad::at("boss", {0, 0, 2000});
        boss->setActive(false);
        kinematicBody(boss);
        auto* trigger = boss->addComponent<engine::BoxCollider>();
        trigger->setIsTrigger(true);
        // The boss's own trigger begins disabled; the controller has to enable it once the model
        // group has arrived, which the drive-in test checks.
        trigger->setEnabled(false);
        models = child(boss, "models");
        kinematicBody(models);
        models->addComponent<engine::BoxCollider>()->setIsTrigger(true);
        GameObject* attack = child(boss, "attack position", {0, 0, 30});
        // The character runs 24 behind the boss object. Distances measured to the character
        // therefore differ by 24 from those measured to the boss: with the boss at z 54 the
        // character is at z 30.
        character = child(boss, "character", {0, 0, -24});
        character->addComponent<JumpAnimationCurve>();
        character->addComponent<engine::AudioSource>();
        GameObject* bar = child(boss, "bar");
        // These two children are the bar's templates for a full and a lost point. The bar adds one
        // child per health point to them, so 5 health gives 7 children.
        for (const char* name : {"Full", "Lost"}) child(bar, name)->setActive(false);
        auto* hp = bar->addComponent<Boss_HP_Bar>();
        damage = child(boss, "damage");
        damage->setActive(false);
        child(damage, "heavy damage")->setActive(false);
        shot = GameObject::create("shot");
        shot->setActive(false);
        // The kind given to the shot is the one the controller must put on its list of protected
        // kinds, and the smashing test uses the same kind for its protected obstacle.
        shot->addComponent<ObjectGlobalInfo>()->globalType = Gval::GLOBALTYPE::Object_Projectile_Missile;

        auto addController = [&] {
            c = boss->addComponent<BossController>();
            c->BossObjectRigidbody = models->getComponent<engine::Rigidbody>();
            c->BossObjectPhaseOnePosition = attack->transform();
            c->MyCharacterInfoAsset = std::make_shared<CharacterInfoAsset>();
            c->MyCharacterInfoAsset->myBaseStats = std::make_shared<ItemAsset>();
            // The boss's health comes from the flat value of this single base stat, so passing 0,
            // a negative number or NaN to build tests the controller's fallback.
            ItemAsset::ItemStat stat;
            stat.flatValue = health;
            c->MyCharacterInfoAsset->myBaseStats->stats = {stat};
            c->DamageEffect = damage;
            // Differs on purpose from the heights used for the follow body, so the placement test
            // can tell which of the two the boss's height was taken from.
            c->GroundLevel = 2;
        };
        auto addBehaviour = [&] {
            b = boss->addComponent<RecordingBoss>();
            b->BossCharacter = character->transform();
            b->Boss_HP_Bar = hp;
            b->ProjectileObject = asTemplate(shot);
        };
        if (behaviourFirst) {
            addBehaviour();
            addController();
        } else {
            addController();
            addBehaviour();
        }
        // Linked only after both components exist, since either may have been added first, and
        // before the boss is switched on, since set-up uses the link.
        c->BossBaseBehaviourScript = b;
        boss->setActive(true);
        // The follow body is handed over after set-up and stands at z 0. No step has run yet, so
        // the boss is still at z 2000 when build returns; the first step with this body moves it.
        follow = StandingRoad::at("follow", {0, 0, 0});
        c->FollowObjectRigidbody = kinematicBody(follow);
    }

    // Sets the state directly and skips the passage between the phases, so nothing else about the
    // boss changes.
    void phaseTwo() { b->BossInternalState = Phase::PHASE_TWO; }

    // An object on the layer, switched off so that only the boss's rule acts on it.
    static GameObject* touching(const char* layer, Vector3 at = Vector3()) {
        GameObject* go = StandingRoad::at(layer, at);
        go->setActive(false);
        // The name passed in serves both as the object's name and as the layer to look up, so it
        // must be an existing layer name.
        go->setLayer(engine::LayerMask::nameToLayer(layer));
        return go;
    }
    // Calls the contact handler directly with a fresh collider instead of waiting for physics.
    // Nothing is stepped in between, so an object the boss destroys is still there and can be
    // asked whether its destruction is pending.
    void touch(GameObject* go) { c->onTriggerEnter(go->addComponent<engine::BoxCollider>()); }
};

TEST(BossControllerTest, SetUpLinksTheRunCountsTheTryAndStartsTheFightOnceInEitherComponentOrder) {
    for (bool behaviourFirst : {false, true}) {
        SCOPED_TRACE(behaviourFirst);
        BossFight f;
        // Set before build, because the try is counted during set-up: 4 stored tries must become
        // 5.
        f.main->userData->setInt(UserData::IntValues::BossTryouts, 4);
        f.build(5, behaviourFirst);
        EXPECT_EQ(f.run->BossObject.get(), f.boss);
        EXPECT_EQ(f.main->userData->getInt(UserData::IntValues::BossTryouts), 5);
        // Comparing the whole list proves that the routine was started exactly once, whichever
        // component came first.
        EXPECT_EQ(f.b->calls, std::vector<std::string>{"StartRoutine"});
        EXPECT_EQ(f.b->BossControllerScript.get(), f.c);
        EXPECT_EQ(f.b->JumpAnimationCurveScript.get(), f.character->getComponent<JumpAnimationCurve>());
        EXPECT_EQ(f.c->Health, 5);
        EXPECT_EQ(f.b->Boss_HP_Bar->transform()->childCount(), 2 + 5);
        // the own shot's kind is protected; no lane-blocker template gives None
        EXPECT_EQ(f.c->projectileTypesNotToDestroy,
                  (std::vector<Gval::GLOBALTYPE>{Gval::GLOBALTYPE::Object_Projectile_Missile, Gval::GLOBALTYPE::None}));
        // The countdown starts at a random value, so only its range can be checked. No step has
        // run, so nothing has been taken off it yet.
        EXPECT_GE(f.c->IntervalSinceLastEnemyFire, 6);
        EXPECT_LE(f.c->IntervalSinceLastEnemyFire, 9);
        EXPECT_EQ(f.c->BossModels.get(), f.models->transform());
    }
}

TEST(BossControllerTest, AHealthThatIsNotAboveZeroIsSaidOnceAndTheBossTakesOne) {
    // NaN is in the list because each ordered comparison with it is false: a test for "at or below
    // 0" would let it through, while "not above 0" catches it.
    for (float health : {0.0f, -3.0f, std::numeric_limits<float>::quiet_NaN()}) {
        SCOPED_TRACE(health);
        BossFight f;
        f.build(health);
        EXPECT_EQ(f.c->Health, 1);
        EXPECT_EQ(f.h.countLogs(engine::LogLevel::Error, "is not above 0: the boss"), 1);
    }
}

TEST(BossControllerTest, ModelGroupDrivesInThenTheTriggerComesOnAndItsOwnBodyGoes) {
    BossFight f;
    f.build();
    // A Ref reads as empty once its object is destroyed, so it can be asked about the body after
    // the controller has removed it; a raw pointer would dangle.
    engine::Ref<engine::Rigidbody> modelBody = f.models->getComponent<engine::Rigidbody>();
    f.h.step(3);
    EXPECT_FALSE(f.c->InAttackPosition);
    EXPECT_FALSE(f.boss->getComponent<engine::BoxCollider>()->enabled());
    // it closes in on the attack position, which rides with the boss object
    GameObject* attack = f.c->TargetObject->gameObject();
    // Both positions are read anew at each call, because the target is a child of the boss and
    // moves with it. A position stored once would measure the boss's travel as well.
    auto gap = [&] { return Vector3::Distance(f.models->transform()->position(), attack->transform()->position()); };
    const float early = gap();
    EXPECT_GT(early, 1);
    f.h.step();
    EXPECT_LT(gap(), early);
    // At most 300 frames, or 6 s, are allowed for the drive-in. The extra step after it lets the
    // trigger change and the removals take effect before they are checked.
    ASSERT_TRUE(f.h.stepUntil([&] { return f.c->InAttackPosition; }, 300));
    f.h.step();
    EXPECT_TRUE(f.boss->getComponent<engine::BoxCollider>()->enabled());
    EXPECT_FALSE(modelBody);
    EXPECT_FALSE(f.models->getComponent<engine::BoxCollider>());
    EXPECT_NEAR(f.models->transform()->localPosition().z, 30, 1);

    // the run forgets a destroyed boss
    engine::destroy(f.boss);
    // Destruction is completed by the step, and only then is the run's link to the boss expected
    // to be empty.
    f.h.step();
    EXPECT_FALSE(f.run->BossObject);
}

TEST(BossControllerTest, PhaseOneRidesBehindTheFollowBodyPhaseTwoEasesToItsLaneAndFallsBack) {
    BossFight f;
    f.build();
    // Each axis has its own value so that mix-ups show. In the first phase x 3 is taken over, y
    // becomes the ground level 2 instead of 1, and z is 10 behind the body: 500 - 10 = 490.
    f.follow->transform()->setPosition({3, 1, 500});
    engine::Physics::syncTransforms();
    f.h.step(2);
    EXPECT_EQ(f.boss->transform()->position(), Vector3(3, 2, 490));

    f.phaseTwo();
    f.b->LanePosition = 10;
    f.b->BossCharacterFallingBehindPosition = -50;
    f.h.step(2);
    // The lane position moves toward its goal at 12 units a second: two steps of 0.02 s give 0.48
    // of the 10 wanted. In this phase the boss's x follows that value, y is the follow body's 1,
    // and z is 500 - 50 = 450.
    EXPECT_NEAR(f.b->TargetLanePosition, 12 * 0.02f * 2, 1e-4f);
    const Vector3 p = f.boss->transform()->position();
    EXPECT_NEAR(p.x, f.b->TargetLanePosition, 1e-4f);
    EXPECT_FLOAT_EQ(p.y, 1);
    EXPECT_FLOAT_EQ(p.z, 450);
    EXPECT_FALSE(f.b->BossCharacterIsNowInKnockOutDistance);
    // the player far enough past the fall-back point: the boss can be caught, and stays so
    f.player->transform()->setPosition({0, 0, 561});
    f.h.step();
    EXPECT_TRUE(f.b->BossCharacterIsNowInKnockOutDistance);
    f.player->transform()->setPosition({0, 0, 0});
    f.h.step();
    EXPECT_TRUE(f.b->BossCharacterIsNowInKnockOutDistance);
}

TEST(BossControllerTest, HangingHunterCountdownIsFrozenWhileAReleaseIsPending) {
    BossFight f;
    f.build();
    // Two steps take 0.04 off and leave 0.01, so nothing is released; the third brings it below
    // zero, which raises the flag and draws a new interval.
    f.c->IntervalSinceLastEnemyFire = 0.05f;
    f.h.step(2);
    EXPECT_FALSE(f.b->ReleaseRagdoll);
    f.h.step();
    EXPECT_TRUE(f.b->ReleaseRagdoll);
    const float restarted = f.c->IntervalSinceLastEnemyFire;
    EXPECT_GE(restarted, 6);
    EXPECT_LE(restarted, 9);
    f.h.step(20);
    // Exact equality is intended: 20 running steps would have taken off 0.4. The countdown may go
    // on only after the flag is cleared, and then loses a single step of 0.02.
    EXPECT_EQ(f.c->IntervalSinceLastEnemyFire, restarted);
    f.b->ReleaseRagdoll = false;  // the next shot took it
    f.h.step();
    EXPECT_NEAR(f.c->IntervalSinceLastEnemyFire, restarted - 0.02f, 1e-5f);
}

TEST(BossControllerTest, FiveHealthPointsShowDamageAtThreeAndOneAndTheFifthHitKills) {
    BossFight f;
    f.build(5);
    // The two templates take child indexes 0 and 1, so the points start at index 2 and the n-th
    // full point has index n + 1. With 4 points left the last active index is 5, and 5 - 1 gives
    // 4.
    auto full = [&] { return f.b->Boss_HP_Bar->LastActivePointObjectChildIndex - 1; };
    // Each row is the state after one more hit on the same boss, so the call counts add up from
    // row to row. The last row keeps 4 reactions and 1 full point because the killing hit goes to
    // KillBoss alone.
    struct Hit { bool damage, heavy; int takeDamage, kill, fullPoints; };
    const Hit hits[] = {
        {false, false, 1, 0, 4},  // 4 left
        {true, false, 2, 0, 3},   // 3: the damage effect
        {true, false, 3, 0, 2},
        {true, true, 4, 0, 1},    // 1: its first child too
        {true, true, 4, 1, 1},    // 0: killed, without a bar update or a hit reaction
    };
    for (size_t i = 0; i < std::size(hits); ++i) {
        SCOPED_TRACE(i + 1);
        f.c->HitByProjectile(nullptr);
        EXPECT_EQ(f.damage->activeSelf(), hits[i].damage);
        EXPECT_EQ(f.damage->transform()->getChild(0)->gameObject()->activeSelf(), hits[i].heavy);
        EXPECT_EQ(f.b->count("TakeDamage"), hits[i].takeDamage);
        EXPECT_EQ(f.b->count("KillBoss"), hits[i].kill);
        EXPECT_EQ(full(), hits[i].fullPoints);
    }
}

TEST(BossControllerTest, ContactsFollowTheTableOfLayersAndPhases) {
    enum class Kind { Player, Thrown, PlainRagdoll, Hunter, HunterKept, JumpShort, JumpLong };
    // An empty call means the behaviour must not be called at all, and gone means that the touched
    // object is marked for destruction. Health starts at 5 and the multiplier at 3.5, so any other
    // number in a row is the effect of that contact.
    struct Case { const char* name; Kind kind; bool phaseTwo; const char* call; bool gone; float health, multiplier; };
    // A thrown hunter costs health only in the first phase, 5 to 4; in the second it raises the
    // multiplier from 3.5 to 4 instead. Touching the player ends the fight in either phase without
    // going through health.
    const Case cases[] = {
        {"player, first phase", Kind::Player, false, "KillBoss", false, 5, 3.5f},
        {"player, second phase", Kind::Player, true, "KillBoss", false, 5, 3.5f},
        {"thrown hunter, first phase", Kind::Thrown, false, "TakeDamage", true, 4, 3.5f},
        {"thrown hunter, second phase", Kind::Thrown, true, "", true, 5, 4.0f},
        {"plain ragdoll", Kind::PlainRagdoll, false, "", false, 5, 3.5f},
        {"hunter, first phase", Kind::Hunter, false, "", true, 5, 3.5f},
        {"hunter, second phase", Kind::Hunter, true, "", true, 5, 3.5f},
        {"hunter left alone", Kind::HunterKept, false, "", false, 5, 3.5f},
        {"hunter left alone, second phase", Kind::HunterKept, true, "", false, 5, 3.5f},
        {"jump point, first phase", Kind::JumpLong, false, "", true, 5, 3.5f},
        {"short jump point, second phase", Kind::JumpShort, true, "Jump", true, 5, 3.5f},
        {"long jump point, second phase", Kind::JumpLong, true, "Jump", false, 5, 3.5f},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        BossFight f;
        f.build(5);
        f.b->calls.clear();
        if (k.phaseTwo) f.phaseTwo();
        GameObject* other = nullptr;
        GameObject* root = nullptr;
        switch (k.kind) {
        case Kind::Player: other = BossFight::touching("Player"); break;
        case Kind::Thrown:
        case Kind::PlainRagdoll:
            root = BossFight::touching("Ragdoll");
            // The collider that touches belongs to a part below the ragdoll's root. The whole
            // ragdoll has to go and not just the struck part, so destruction is later checked on
            // the root.
            other = child(root, "spine");
            other->setLayer(root->layer());
            // This component on the struck part is what tells a thrown ragdoll from one that
            // merely lies about; without it the contact has no effect.
            if (k.kind == Kind::Thrown) other->addComponent<FlyingAnimationCurveRagdoll>();
            break;
        case Kind::Hunter:
        case Kind::HunterKept:
            other = BossFight::touching("Enemy");
            f.c->DestroyEnemyObjects = k.kind == Kind::Hunter;
            break;
        case Kind::JumpShort:
        case Kind::JumpLong:
            other = BossFight::touching("Jumppoint");
            // Both lengths call Jump in the second phase, but only the long one sets the jumping
            // flag and keeps its point; the short point is destroyed.
            other->addComponent<JumpPoint>()->distance = k.kind == Kind::JumpLong ? 40 : 10;
            break;
        }
        f.touch(other);
        EXPECT_EQ(f.b->calls, std::string(k.call).empty() ? std::vector<std::string>{}
                                                         : std::vector<std::string>{k.call});
        EXPECT_EQ((root ? root : other)->destroyPending(), k.gone);
        EXPECT_EQ(f.c->Health, k.health);
        EXPECT_EQ(f.b->ReduceFallingBehindDeltaTimeMultiplyer, k.multiplier);
        EXPECT_EQ(f.b->jumping, k.kind == Kind::JumpLong && k.phaseTwo);
    }
}

TEST(BossControllerTest, HunterStruckDeadCentreIsFlungFarAsideOneStruckBesideKeepsItsSide) {
    // the ragdoll leaves along (x, 0.6, 200): its sideways speed over its forward speed is x / 200
    struct Case { float x; float ratio; };
    // An x of 0.1 would give a ratio of 0.0005 if kept, yet 0.6 is expected: near the centre the
    // sideways part is replaced by 120 to one side, as 120 / 200 = 0.6. At 3 the offset is kept, 3
    // / 200 = 0.015.
    const Case cases[] = {{0, 0.6f}, {0.1f, 0.6f}, {3, 0.015f}, {-3, -0.015f}};  // beside: x / 200
    for (const Case& k : cases) {
        SCOPED_TRACE(k.x);
        BossFight f;
        f.build();
        f.phaseTwo();
        // The hunter stands 10 ahead of the boss, which is still at x 0 and z 2000 as no step has
        // run, so its x is also its offset from the boss.
        GameObject* hunter = BossFight::touching("Enemy", {k.x, 0, 2010});
        hunter->addComponent<ObjectGlobalInfo>()->globalType = Gval::GLOBALTYPE::Enemy_Hunter;
        hunter->addComponent<EnemyController>();
        f.touch(hunter);
        EXPECT_TRUE(hunter->destroyPending());
        auto ragdolls = engine::findObjectsOfType<RagdollController>();
        ASSERT_EQ(ragdolls.size(), 1u);
        // The spine is reached through the controller's own link if that is set, otherwise through
        // the component on the same object, since the ragdoll has not been stepped yet.
        engine::GameObject* spine = ragdolls[0]->myObjectGlobalInfo ? ragdolls[0]->myObjectGlobalInfo->spine.get() : nullptr;
        if (!spine) spine = ragdolls[0]->getComponent<ObjectGlobalInfo>()->spine.get();
        ASSERT_TRUE(spine);
        engine::Ref<engine::Rigidbody> body = spine->getComponent<engine::Rigidbody>();
        ASSERT_TRUE(body);
        f.h.step();
        ASSERT_TRUE(body);
        const Vector3 v = body->velocity();
        // A forward speed above zero makes the division valid and lets the sign of v.x / v.z stand
        // for the side.
        ASSERT_GT(v.z, 0);
        if (k.ratio > 0.5f) {
            // The absolute value is compared because a hunter struck in the centre may be flung to
            // either side.
            EXPECT_NEAR(std::fabs(v.x / v.z), k.ratio, 0.02f);
        } else {
            // the bones' pose adds a little of its own; the side and the scale are the hunter's
            EXPECT_LT(std::fabs(v.x / v.z), 0.05f);
            // The product is positive only when the ragdoll leaves on the hunter's side: for x -3
            // a ratio of -0.015 gives 0.045.
            EXPECT_GT(v.x / v.z * k.x, 0);
        }
    }
}

TEST(BossControllerTest, ALongJumpStartsTheCurveAndItsEndLandsTheCharacter) {
    BossFight f;
    f.build();
    f.phaseTwo();
    GameObject* point = BossFight::touching("Jumppoint");
    point->addComponent<JumpPoint>()->distance = 40;
    f.touch(point);
    auto* curve = f.character->getComponent<JumpAnimationCurve>();
    auto* sound = f.character->getComponent<engine::AudioSource>();
    ASSERT_TRUE(f.b->jumping);
    EXPECT_EQ(curve->distance, 40);
    EXPECT_FLOAT_EQ(sound->volume, 0.15f);
    ASSERT_TRUE(curve->callBackDel);
    // Puts the character in mid-air with an x of its own, to show that landing resets the height
    // alone and leaves x 1 and z -24 as they were.
    f.character->transform()->setLocalPosition({1, 5, -24});
    // The end of the jump is triggered by hand through the callback that the jump installed, so
    // the test does not depend on how long the curve runs.
    curve->callBackDel(false);
    EXPECT_FALSE(f.b->jumping);
    EXPECT_EQ(curve->currentTime, 1);
    EXPECT_EQ(curve->yPosition, 0);
    EXPECT_EQ(f.character->transform()->localPosition(), Vector3(1, 0, -24));
    EXPECT_FLOAT_EQ(sound->volume, 0.25f);
}

TEST(BossControllerTest, SmashingSparesTheOwnShotAndProtectedKindsAndRoutesParts) {
    // The first five flags say what the obstacle is, the last two which blocker must end up
    // destroyed: the one on the object itself or the one its part component points to.
    struct Case { const char* name; bool ownSwung, protectedKind, identity, ownBlocker, part; bool ownSmashed, parentSmashed; };
    // A part hands the smash to its parent only if it has no identity component. With an identity
    // its own blocker is smashed and the parent is spared, even though the link to the parent is
    // there.
    const Case cases[] = {
        {"plain obstacle", false, false, true, true, false, true, false},
        {"own swung projectile", true, false, true, true, false, false, false},
        {"protected kind", false, true, true, true, false, false, false},
        {"part without identity", false, false, false, true, true, false, true},
        {"part with identity", false, false, true, true, true, true, false},
        {"part only", false, false, false, false, true, false, true},
    };
    for (bool second : {false, true}) {
        for (const Case& k : cases) {
            SCOPED_TRACE(std::string(k.name) + (second ? ", second phase" : ""));
            BossFight f;
            f.build();
            if (second) f.phaseTwo();
            GameObject* go = BossFight::touching("Blocker");
            if (k.identity)
                go->addComponent<ObjectGlobalInfo>()->globalType = k.protectedKind
                                                                        ? Gval::GLOBALTYPE::Object_Projectile_Missile
                                                                        : Gval::GLOBALTYPE::Object_Rock_Small_FOREST;
            Blocker* own = k.ownBlocker ? go->addComponent<Blocker>() : nullptr;
            // The parent sits on a separate object and is created in every case, so a smash that
            // wrongly reaches it shows even where no part links to it.
            Blocker* parent = BossFight::touching("Blocker")->addComponent<Blocker>();
            if (k.part) go->addComponent<Blocker_Child>()->parentBlockerScript = parent;
            // The swung projectile is recognised by the instance id of its transform, not by its
            // kind, so other objects of the same kind are not spared through this rule.
            if (k.ownSwung) f.c->ProjectilePhaseTwoIdCreated = go->transform()->instanceId();
            f.touch(go);
            EXPECT_EQ(own && own->destroyed, k.ownSmashed);
            EXPECT_EQ(parent->destroyed, k.parentSmashed);
            // the lane roll runs only for a smash attempt of the second phase
            const bool rolled = second && !k.ownSwung && !k.protectedKind;
            // The chance starts at 20 and either outcome of a roll moves it: a failed one adds 20
            // and a passed one lowers it. A value still at 20 therefore proves that no roll took
            // place.
            EXPECT_EQ(f.c->ChangeLaneChance != 20, rolled);
        }
    }
}

TEST(BossControllerTest, LaneChangeRollAndTheSwing) {
    struct Case {
        // Chances of 100 and -20 make the random roll certain to pass or fail. A cool-down of -0.1
        // has run out, while 0.5 is still running.
        const char* name; int chance; float coolDown; bool jumping, afraid; float swingTime;
        bool changes; int chanceAfter; float coolDownAfter; bool swings;
    };
    // A passed roll spends the chance, 100 to -20, and restarts the cool-down at 3 even if a jump
    // then prevents the change. During the cool-down the roll counts as failed: the chance rises
    // by 20 to 120, the cool-down stays, and a swing may start.
    const Case cases[] = {
        {"roll within the chance", 100, -0.1f, false, false, 0, true, -20, 3, false},  // changing lane: a hit
        {"within the chance while jumping", 100, -0.1f, true, false, 0, false, -20, 3, false},
        {"within the chance during the cool-down", 100, 0.5f, false, false, 0, false, 120, 0.5f, true},
        {"a failed roll", -20, -0.1f, false, false, 0, false, 0, -0.1f, true},
        {"failed, afraid", -20, -0.1f, false, true, 0, false, 0, -0.1f, false},
        {"failed, still swinging", -20, -0.1f, false, false, 0.5f, false, 0, -0.1f, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        BossFight f;
        f.build();
        f.phaseTwo();
        f.b->calls.clear();
        f.c->ChangeLaneChance = k.chance;
        f.b->LaneChangeDisabledTime = k.coolDown;
        f.b->jumping = k.jumping;
        f.b->AfraidEnabled = k.afraid;
        f.b->SwingingpProjectileTime = k.swingTime;
        f.touch(BossFight::touching("Blocker"));
        EXPECT_EQ(f.b->count("ChangeLane"), k.changes ? 1 : 0);
        // The recording ChangeLane sets no flag, so a true value here comes from the shared code
        // around the call.
        EXPECT_EQ(f.b->ChangingLane, k.changes);
        if (k.changes) {
            // The boss starts from the middle lane, so the new lane is an outer one picked at
            // random; only its distance of 10 is certain.
            EXPECT_EQ(std::fabs(f.b->LanePosition), 10);
        }
        EXPECT_EQ(f.c->ChangeLaneChance, k.chanceAfter);
        EXPECT_FLOAT_EQ(f.b->LaneChangeDisabledTime, k.coolDownAfter);
        // A new swing sets the timer to 2. Otherwise the old value must survive, so a running
        // swing of 0.5 is not restarted.
        EXPECT_FLOAT_EQ(f.b->SwingingpProjectileTime, k.swings ? 2 : k.swingTime);
    }
}

TEST(BossControllerTest, LaneChangeEndsNearTheLaneAndHopsOnTheCurve) {
    BossFight f;
    f.build();
    f.phaseTwo();
    // The line climbs from 0 to 4 over 2 units of curve time, so the height is twice the time.
    // After 5 steps the time is 5 * 2.4 * 0.02 = 0.24 and the character is 0.48 up.
    f.b->ChangeLaneCurvature = engine::AnimationCurve::Linear(0, 0, 2, 4);
    f.b->ChangingLane = true;
    f.b->LanePosition = 10;
    f.h.step(5);
    EXPECT_EQ(f.b->count("ChangeLaneDone"), 0);
    EXPECT_NEAR(f.b->ChangingLaneCurveTime, 5 * 2.4f * 0.02f, 1e-4f);
    EXPECT_NEAR(f.character->transform()->localPosition().y, 2 * f.b->ChangingLaneCurveTime, 1e-3f);
    EXPECT_EQ(f.character->transform()->localPosition().z, -24);
    // At 12 units a second the way to lane 10 takes about 42 frames, so 100 is a generous limit.
    ASSERT_TRUE(f.h.stepUntil([&] { return !f.b->ChangingLane; }, 100));
    EXPECT_EQ(f.b->count("ChangeLaneDone"), 1);
    // The change may end up to 0.25 short of the lane, and the second 0.25 allows for one more
    // step of movement, 0.24.
    EXPECT_LT(std::fabs(f.b->TargetLanePosition - 10), 0.25f + 0.25f);
    f.h.step();
    EXPECT_EQ(f.character->transform()->localPosition().y, 0);
    // a jump cuts a lane change short without its end
    f.b->ChangingLane = true;
    // With both flags set the jump has to win: the change is dropped, and the count of
    // ChangeLaneDone stays at the 1 reached earlier.
    f.b->jumping = true;
    f.h.step();
    EXPECT_FALSE(f.b->ChangingLane);
    EXPECT_EQ(f.b->count("ChangeLaneDone"), 1);
}

TEST(BossControllerTest, NewLaneIsTheMiddleFromAnOuterLaneElseAnOuterOne) {
    BossFight f;
    f.build();
    // The border between inner and outer lies between 9.9 and 9.95, so a boss that stopped just
    // short of its lane still counts as being in the outer one.
    for (float outer : {-10.0f, 10.0f, -9.95f, 9.95f}) EXPECT_EQ(f.b->GetNewRandomLanePosition(outer), 0) << outer;
    for (float inner : {0.0f, 9.9f, -9.9f}) {
        bool left = false, right = false;
        // Both sides have to turn up within 40 draws. With even odds the chance of missing one is
        // about 2 in 2 to the power of 40, so the test does not fail by bad luck.
        for (int i = 0; i < 40; ++i) {
            const float lane = f.b->GetNewRandomLanePosition(inner);
            ASSERT_TRUE(lane == -10 || lane == 10) << lane;
            (lane < 0 ? left : right) = true;
        }
        EXPECT_TRUE(left && right) << inner;
    }
}

TEST(BossControllerTest, AfraidEveryTwoToFiveSecondsWithinFortyExceptDuringLaneChangesAndJumps) {
    // Runs of 299 frames end at 5.98 s, just before a reaction at 6 s could be added. Distance 1
    // is raised to a wait of 2 s and gives three reactions; distance 30 is cut to 5 s and gives
    // two.
    struct Case { const char* name; float distance; bool changing, jumping; int frames, reactions; };
    // at 50 frames a second: the first reaction at once, the next after d clamped to 2..5 s
    const Case cases[] = {
        {"near", 1, false, false, 299, 3},    // 0, 2, 4 s
        {"at 30", 30, false, false, 299, 2},  // 0, 5 s
        {"at 40", 40, false, false, 299, 0},  // not within 40
        {"jumping", 30, false, true, 299, 0},
        {"changing lane", 30, true, false, 25, 0},  // the change to the far lane takes longer
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        BossFight f;
        f.build();
        f.phaseTwo();
        f.b->calls.clear();
        // the character runs 24 behind the boss object
        f.boss->transform()->setPosition({0, 0, k.distance + 24});
        // Without a follow body the controller does not place the boss, so the distance set above
        // holds for the whole run.
        f.c->FollowObjectRigidbody = nullptr;
        f.b->jumping = k.jumping;
        f.b->ChangingLane = k.changing;
        // 25 frames cover 25 * 0.24 = 6 of the 10 units, so the lane change is still going on when
        // the reactions are counted.
        f.b->LanePosition = k.changing ? 10.0f : 0.0f;
        f.b->TargetLanePosition = 0;
        f.h.step(k.frames);
        EXPECT_EQ(f.b->count("Afraid"), k.reactions);
        EXPECT_EQ(f.b->AfraidEnabled, k.reactions > 0);
    }
}

TEST(BossControllerTest, DiscardedWeaponFliesOnItsCurveAndIsGoneAfterTwoSeconds) {
    BossFight f;
    f.build();
    // The curve rises by 4 a second. After 1 s the weapon is 4 higher, and it has also moved 10
    // sideways and 20 forward from where it was let go.
    f.b->WeaponDestroyCurvature = engine::AnimationCurve::Linear(0, 0, 2, 8);
    f.h.step();
    GameObject* weapon = child(f.character, "weapon", {0, 1, 0});
    engine::Ref<GameObject> ref = weapon;
    const Vector3 start = weapon->transform()->position();
    f.b->DestroyCharacterWeapon(weapon->transform());
    EXPECT_EQ(weapon->transform()->parent(), nullptr);
    auto* spin = weapon->getComponent<RotateObject>();
    ASSERT_TRUE(spin);
    EXPECT_TRUE(spin->continuousRotation);
    EXPECT_EQ(spin->speed, 600);
    f.h.step(49);  // the first step came with the start: 50 frames, 1 s
    const Vector3 p = weapon->transform()->position();
    EXPECT_NEAR(p.x, start.x + 10, 1e-3f);
    EXPECT_NEAR(p.y, start.y + 4, 1e-3f);
    EXPECT_NEAR(p.z, start.z + 20, 1e-3f);
    f.h.step(49);
    // By now 99 frames have passed, 1.98 s, and the weapon must still exist. Three more make 2.04
    // s, past its two seconds.
    EXPECT_TRUE(ref);
    f.h.step(3);
    EXPECT_FALSE(ref);
}

TEST(BossControllerTest, HangingHunterIsKinematicEnlargedAndExplainedWhileTheThrowIsNew) {
    for (int slot : {0, 1}) {
        SCOPED_TRACE(slot);
        BossFight f;
        f.build();
        // The run's enemy type decides which ragdoll is made. The last part of this test leaves it
        // unset and so gets nothing.
        f.run->EnemyType = Gval::GLOBALTYPE::Enemy_Hunter;
        // The stored number tells whether the throw was explained before: 0 brings the hint
        // component along, 1 leaves it out.
        f.main->userData->setInt(UserData::IntValues::Tuto_Boss_Throw_Enemies, slot);
        GameObject* hunter = f.b->CreateAndReleaseEnemyRagdoll(false, false, true, {10, 0.75f, 2115});
        ASSERT_TRUE(hunter);
        EXPECT_EQ(hunter->transform()->position(), Vector3(10, 0.75f, 2115));
        EXPECT_EQ(hunter->transform()->localScale(), Vector3(1.5f, 1.5f, 1.5f));
        auto* ragdoll = hunter->getComponent<RagdollController>();
        ASSERT_TRUE(ragdoll);
        EXPECT_EQ(ragdoll->draggingUndergroundEnabledTime, 6);
        ASSERT_FALSE(ragdoll->rigidBodies.empty());
        for (auto& body : ragdoll->rigidBodies) {
            // The hunter has to hang where it was put, so no bone may fall or be pushed by
            // physics; one body left free would pull on the rest.
            EXPECT_TRUE(body->isKinematic());
            EXPECT_FALSE(body->useGravity());
        }
        auto* hint = hunter->getComponent<ShowTutorialBasedOnDistanceToPlayer>();
        EXPECT_EQ(bool(hint), slot == 0);
        if (hint) {
            EXPECT_EQ(hint->TutorialId, Loc::ID::Tuto_ExplainBoss_Throw_Enemies);
            EXPECT_EQ(hint->UserDataValue, UserData::IntValues::Tuto_Boss_Throw_Enemies);
            EXPECT_EQ(hint->DistanceToPlayer, 60);
        }
        EXPECT_TRUE(f.b->RagdollPrefab);  // loaded once for the fight
    }
    // a kind without a ragdoll template releases nothing, and says so once
    BossFight f;
    f.build();
    std::vector<std::string> lines;
    // The sink holds a reference to the local list, so it is reset before the list goes out of
    // scope. Two failing calls may add no more than one line between them.
    engine::Log::setSink([&](engine::LogLevel, const std::string& m) { lines.push_back(m); });
    EXPECT_FALSE(f.b->CreateAndReleaseEnemyRagdoll(false, false, true, {0, 0.75f, 100}));
    EXPECT_FALSE(f.b->CreateAndReleaseEnemyRagdoll(false, false, true, {0, 0.75f, 100}));
    engine::Log::resetSink();
    EXPECT_LE(lines.size(), 1u);
}

TEST(BossControllerTest, ThrowHintPausesNearThePlayerBouncesAndSettlesWhenPlayGoesOn) {
    // The boss is not built here; the hint needs only the player, the user data and the clock.
    BossFight f;
    GameObject* hunter = BossFight::at("hunter", {0, 0.75f, 100});
    GameObject* highlight = child(hunter, "highlight");
    engine::Ref<ShowTutorialBasedOnDistanceToPlayer> hint = hunter->addComponent<ShowTutorialBasedOnDistanceToPlayer>();
    hint->UserDataValue = UserData::IntValues::Tuto_Boss_Throw_Enemies;
    hint->DistanceToPlayer = 60;
    hint->TutorialId = Loc::ID::Tuto_ExplainBoss_Throw_Enemies;
    f.h.step(2);
    EXPECT_EQ(engine::Time::timeScale(), 1);  // 100 away: not yet
    // The hunter at z 100 is now 59.5 away along the road, just inside the 60 at which the hint
    // fires.
    f.player->transform()->setPosition({0, 0, 40.5f});
    f.h.step();
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_EQ(f.main->userData->getInt(UserData::IntValues::Tuto_Boss_Throw_Enemies), 1);
    // Time is stopped during these steps, so the bounce cannot rely on scaled time. The hunter
    // stays between 0 and 12 while its highlight is held at 0.1 above the ground, although it is a
    // child of the moving hunter.
    f.h.step(10);
    const float y = hunter->transform()->position().y;
    EXPECT_GE(y, 0);
    EXPECT_LE(y, 12);
    EXPECT_NEAR(highlight->transform()->position().y, 0.1f, 1e-5f);
    EXPECT_TRUE(hint);
    // Starting the clock again stands for the player resuming play: the hunter is set down at
    // height 0 and the hint component removes itself, which the Ref shows by becoming empty.
    engine::Time::setTimeScale(1);
    f.h.step(2);
    EXPECT_EQ(hunter->transform()->position().y, 0);
    EXPECT_FALSE(hint);
}

}  // namespace
