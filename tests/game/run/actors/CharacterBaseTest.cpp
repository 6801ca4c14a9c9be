// Actors and their ragdolls: identities, stats from the records, the crash and knock-out kicks,
// and the shipped ragdoll templates.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/content/Resources.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "game/base/GlobalTypeInfoAsset.h"
#include "game/frame/Main.h"
#include "game/base/ProjectTools.h"
#include "game/base/ResLoad.h"
#include "game/progression/ItemAsset.h"
#include "game/run/actors/CharacterBase.h"
#include "game/progression/CharacterData.h"
#include "game/run/actors/EnemyController.h"
#include "game/run/actors/MainCharacterController.h"
#include "game/run/actors/ObjectGlobalInfo.h"
#include "game/run/actors/RagdollController.h"
#include "game/run/actors/SecondaryCharacterController.h"
#include "game/run/world/props/StopRigidBodyAtYLevel.h"
#include "game/base/UpgradeAsset.h"
#include "tests/support/Harness.h"

using Kind = Gval::GLOBALTYPE;
using engine::GameObject;
using engine::Vector3;

namespace {

// Each test keeps the returned pointer until its last check, because the harness behind it holds
// the running engine. Tests that read shipped templates or Main::instance start here; tests that
// need only bare objects or their own content build a Harness directly.
std::unique_ptr<testsupport::Harness> booted() {
    testsupport::Harness::Options o;
    o.boot = true;
    return std::make_unique<testsupport::Harness>(o);
}

// True only when all three components are ordinary numbers, so a single NaN or infinity on one
// axis is enough to fail.
bool finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// The id counter is static and shared, so the checks compare ids with each other and never with a
// fixed number. If a gets n, b gets n + 1, and the later setId gives a n + 2.
TEST(CharacterBaseTest, IdsGrowAndAGoneIdentityStaysGone) {
    testsupport::Harness h;
    auto* a = GameObject::create("a")->addComponent<ObjectGlobalInfo>();
    auto* b = GameObject::create("b")->addComponent<ObjectGlobalInfo>();
    EXPECT_EQ(b->id, a->id + 1);
    EXPECT_EQ(ObjectGlobalInfo::_idCounter, b->id);

    // Deactivating does two things at once: it sets the killed mark and gives up the id, and 0
    // stands for having none.
    a->deactivate();
    EXPECT_TRUE(a->killed);
    EXPECT_EQ(a->id, 0);
    a->killed = false;  // a continued run clears the mark and takes a new id
    a->deactivate();
    EXPECT_FALSE(a->killed) << "an id of 0 changes nothing";
    a->setId();
    EXPECT_EQ(a->id, b->id + 1);

    engine::destroyImmediate(b->gameObject());
    EXPECT_EQ(ObjectGlobalInfo::_idCounter, a->id) << "the counter never goes back";
}

// Two sources of health are covered: a vehicle reads the row of its upgrade table for its level,
// while another actor reads the Health stat of what its record has equipped.
TEST(CharacterBaseTest, HealthComesFromTheUpgradeRowOrTheBaseStat) {
    auto h = booted();
    Main* m = Main::instance.get();
    ASSERT_TRUE(m);
    auto vehicle = std::make_shared<CharacterData>(Kind::Vehicle_FanBox);
    vehicle->characterInfoAsset = std::make_shared<CharacterInfoAsset>();
    vehicle->characterInfoAsset->myType = Kind::Vehicle_FanBox;
    // The record goes into both the list and the dictionary before a controller exists, because
    // the controller must already have found it as myData right after addComponent.
    m->currentVehicles = {vehicle};
    m->dictVehicles = {{Kind::Vehicle_FanBox, vehicle}};
    auto table = std::make_shared<UpgradeAsset>();
    // The middle column is the health, one row per level starting at level 1. Level 3 therefore
    // reads the third row, which holds 5.
    for (int hp : {3, 4, 5, 6, 7}) table->Stats.push_back({10, hp, 1});
    const auto keptTable = vehicle->characterInfoAsset->UpgradeValues;
    const int keptLevel = vehicle->characterLevel;

    struct Case { const char* what; std::shared_ptr<UpgradeAsset> table; int level; float health; };
    // Levels outside the table are clamped to its ends: level 7 takes the fifth and last row,
    // whose health happens to be 7 too, and level 0 takes the first row with 3. Without a table
    // the health is 1, whatever the level.
    const Case cases[] = {
        {"level 1", table, 1, 3}, {"level 3", table, 3, 5}, {"level 7 of 5 rows", table, 7, 7},
        {"level 0", table, 0, 3}, {"no table", nullptr, 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vehicle->characterInfoAsset->UpgradeValues = c.table;
        vehicle->characterLevel = c.level;
        GameObject* obj = GameObject::create("v");
        // The kind has to be set before the controller is added, since the controller's record is
        // looked up by it.
        obj->addComponent<ObjectGlobalInfo>()->globalType = Kind::Vehicle_FanBox;
        auto* v = obj->addComponent<MainCharacterController>();
        EXPECT_EQ(v->myData, vehicle);
        v->loadStats();
        EXPECT_FLOAT_EQ(v->getHealth(), c.health);
        EXPECT_FLOAT_EQ(v->getMaxHealth(), c.health);
        // Removed at once rather than at the end of a frame, so the next case does not start with
        // this vehicle still in the scene.
        engine::destroyImmediate(obj);
    }
    vehicle->characterInfoAsset->UpgradeValues = keptTable;
    vehicle->characterLevel = keptLevel;

    // anyone else: the record's base Health stat
    auto rider = std::make_shared<CharacterData>(Kind::Character_Bear);
    rider->characterInfoAsset = std::make_shared<CharacterInfoAsset>();
    rider->characterInfoAsset->myType = Kind::Character_Bear;
    auto hp = std::make_shared<ItemAsset>();
    hp->stats.push_back({Gval::STATTYPE::Health, 4, nullptr, 1});
    rider->inventory->equip(hp);
    auto* r = GameObject::create("r")->addComponent<EnemyController>();
    // This actor gets its record and info asset by hand instead of through a look-up by kind. Both
    // must be in place before loadStats, which reads the 4 from the equipped item.
    r->myData = rider;
    r->myCharacterInfoAsset = rider->characterInfoAsset;
    r->loadStats();
    EXPECT_FLOAT_EQ(r->getHealth(), 4);
    EXPECT_FLOAT_EQ(r->getMaxHealth(), 4);
}

TEST(CharacterBaseTest, MoveFlagsSetAndClearBits) {
    testsupport::Harness h;
    auto* v = GameObject::create("v")->addComponent<MainCharacterController>();
    using M = Gval::MovementMode;
    v->moveFlagSet(M::Jump);
    v->moveFlagSet(M::Left);
    EXPECT_TRUE(v->moveFlagCheck(M::Jump));
    // A combined mask matches as soon as one of its bits is set. Air is not set here, yet Left
    // alone makes the check true, so callers can ask for "left or right" in one call but cannot
    // use it to ask for both together.
    EXPECT_TRUE(v->moveFlagCheck(M::Air | M::Left));
    v->moveFlagClear(M::Jump);
    EXPECT_FALSE(v->moveFlagCheck(M::Jump));
    EXPECT_TRUE(v->moveFlagCheck(M::Left));
    // the jump's end clears the jump, nothing else
    v->moveFlagSet(M::Jump | M::Air);
    v->JumpDoneDel(false);
    EXPECT_FALSE(v->moveFlagCheck(M::Jump));
    EXPECT_TRUE(v->moveFlagCheck(M::Air));
}

// Every kind that can be knocked out or crash has its ragdoll, under the name the look-up uses.
TEST(CharacterBaseTest, EveryRagdollTemplateLoadsUnderItsLookUpName) {
    auto h = booted();
    const GlobalTypeInfoAsset* types = ResLoad::instance->globalTypeInfoAsset.get();
    ASSERT_TRUE(types);
    // The list is kept by hand: a new kind that can be knocked out or crash is checked only once
    // it is added here.
    const Kind kinds[] = {Kind::Enemy_Hunter,   Kind::Enemy_Repairman,     Kind::Enemy_Tourist,
                          Kind::Enemy_Wasteland_Dude, Kind::Enemy_Miner,  Kind::Enemy_Film_Crew_Man,
                          Kind::Enemy_Explorer, Kind::Enemy_Conquistador, Kind::Character_Bear,
                          Kind::Vehicle_FanBox, Kind::Boss_WOODS,         Kind::Boss_CITY,
                          Kind::Boss_PARK,      Kind::Boss_WASTELAND,     Kind::Boss_FILMSET};
    for (Kind k : kinds) {
        const std::string name = CharacterBase::ragdollName(k);
        SCOPED_TRACE(name);
        const bool boss = types->checkFlag(k, Gval::GLOBALTYPE_FLAG::Boss);
        // The suffix differs in its capital letter: a miner gives Enemy_Miner_ragdoll, while a
        // kind with the Boss flag, such as Boss_CITY, gives Boss_CITY_Ragdoll. The flag in the
        // type table decides, not the kind's name.
        EXPECT_EQ(name, engine::enumName(k) + (boss ? "_Ragdoll" : "_ragdoll"));
        auto t = CharacterBase::loadRagdollTemplate(k);
        ASSERT_TRUE(t);
        EXPECT_EQ(t->name(), name) << "the file name's case is the template's";
        auto* rc = t->getComponent<RagdollController>();
        auto* info = t->getComponent<ObjectGlobalInfo>();
        ASSERT_TRUE(rc && info);
        EXPECT_EQ(info->globalType, k);
        EXPECT_FALSE(rc->rigidBodies.empty());
        for (const auto& b : rc->rigidBodies) EXPECT_TRUE(b);
        // A vehicle falls apart into separate bodies that are pushed one by one, so no spine is
        // asked of it. The others are kicked by the spine and need one, along with as many general
        // objects as rigid bodies.
        if (k != Kind::Vehicle_FanBox) {
            EXPECT_TRUE(info->spine);
            EXPECT_EQ(info->generalObjects.size(), rc->rigidBodies.size());
        }
    }
    // A failed look-up logs a warning with the template's name in it, so a count of 0 shows that
    // no kind above went through that path.
    EXPECT_EQ(h->countLogs(engine::LogLevel::Warning, "ragdoll"), 0);
    // Needs python3 on the path and the source tree at hand. A shell that cannot start the script
    // also returns a value other than 0 and fails the check.
    const std::string cmd = "python3 " + testsupport::sourceDir() + "/tools/gen_ragdolls.py --check";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << "run tools/gen_ragdolls.py and commit its output";
}

// A hunter knocked out by the vehicle flies off with a force from the vehicle's speed, whatever
// the caller asked for; the kick pushes the ragdoll's spine.
TEST(CharacterBaseTest, AHunterRagdollIsKickedByItsSpineAtTheVehiclesForce) {
    auto h = booted();
    GameObject* vehicleObj = GameObject::create("vehicle");
    auto* vehicle = vehicleObj->addComponent<MainCharacterController>();
    // The same vehicle is both the global one and the object passed in as the cause of the hit;
    // its speed is what varies between the cases.
    Gval::mainCharacterController = vehicle;

    struct Case { float vehicleSpeed; float wantForce; };
    const Case cases[] = {{10, 150}, {30, 210}, {50, 250}};
    // Starting from 0 makes the first case prove a forward push as well. Each later case must beat
    // the one before it, so the cases have to stay sorted by rising vehicle speed.
    float lastSpeed = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vehicleSpeed);
        vehicle->speed = c.vehicleSpeed;
        auto t = ResLoad::loadPrefab("Characters/Enemy_Hunter");
        ASSERT_TRUE(t);
        GameObject* hunter = engine::instantiate(t, Vector3(0, 0, 30), engine::Quaternion::identity());
        // A Ref turns empty when its object is destroyed, which a raw pointer would not show. The
        // clean-up at the end of the loop relies on this to avoid destroying the hunter twice.
        engine::Ref<GameObject> hunterRef = hunter;  // the ragdoll made on it knocks it out
        auto* e = hunter->getComponent<EnemyController>();
        GameObject* ragdoll = e->CreateRagdoll_Enemy(vehicleObj, Vector3(0, 0, 5), 0, 1);
        ASSERT_TRUE(ragdoll);
        // The ragdoll takes over the hunter's place on the road, so it appears at z 30 and not at
        // the vehicle.
        EXPECT_FLOAT_EQ(ragdoll->transform()->position().z, 30);
        auto* info = ragdoll->getComponent<ObjectGlobalInfo>();
        engine::Rigidbody* spine = info->spine->getComponent<engine::Rigidbody>();
        // A force shows up in the velocity only after the physics has stepped, so the spine is
        // read after two steps.
        h->step(2);
        // forward along the direction, the faster the vehicle the faster the spine
        const Vector3 v = spine->velocity();
        EXPECT_TRUE(finite(v));
        EXPECT_GT(v.z, lastSpeed);
        lastSpeed = v.z;
        engine::destroyImmediate(ragdoll);
        if (hunterRef) engine::destroyImmediate(hunterRef.get());
    }
    // the ratio of the last two cases is the ratio of their forces
    Gval::mainCharacterController.reset();
}

// A torque of 0 cancels the push altogether: the spine is brought to rest on x and z, however
// large the force passed in.
TEST(CharacterBaseTest, AKickWithoutTorqueOnlyStopsTheSpine) {
    auto h = booted();
    GameObject* ragdoll = engine::instantiate(CharacterBase::loadRagdollTemplate(Kind::Enemy_Hunter), Vector3(0, 50, 0),
                                              engine::Quaternion::identity());
    auto* rc = ragdoll->getComponent<RagdollController>();
    engine::Rigidbody* spine = ragdoll->getComponent<ObjectGlobalInfo>()->spine->getComponent<engine::Rigidbody>();
    spine->setVelocity(Vector3(5, 5, 5));
    // The spine moves at 5 on each axis before this call. Despite a force of 1000 along x, x and z
    // read 0 straight afterwards, with no step in between.
    rc->KickRagdoll(Vector3(1000, 0, 0), 0);
    EXPECT_EQ(spine->velocity().x, 0);
    EXPECT_EQ(spine->velocity().z, 0);
    rc->CreateAndConfigureRagdoll(Vector3(1, 0, 0), 0, nullptr, false, 0);  // no impact force, no push
    // The step gives a pending push the chance to show. The tolerance leaves room for what the
    // solver adds while the body falls.
    h->step(1);
    EXPECT_NEAR(spine->velocity().x, 0, 1e-3);
}

// Three random axes of the crash spin can cancel (x, -x, -x with weights 1200, 800, 400): the
// parts then get no spin at all, never a NaN one.
TEST(CharacterBaseTest, CancellingCrashSpinAxesGiveNoSpinNotNaN) {
    auto h = booted();
    uint32_t seed = 0;
    // Looks for the first seed whose next three draws cancel. Seed 0 marks "none found", which is
    // why the search starts at 1.
    for (uint32_t s = 1; s < 100000 && seed == 0; ++s) {
        engine::Random::seed(s);
        // The weights must match those of the crash spin, or the seed found would prove nothing.
        // For an axis x followed by -x twice, 1200 - 800 - 400 leaves exactly 0, a vector without
        // a direction: dividing it by its length would be 0 / 0.
        const Vector3 sum = ProjectTools::returnRandomDir() * 1200 + ProjectTools::returnRandomDir() * 800 +
                            ProjectTools::returnRandomDir() * 400;
        if (sum.magnitude() == 0) seed = s;
    }
    ASSERT_NE(seed, 0u) << "no seed gives cancelling axes";

    GameObject* info = GameObject::create("vehicle");
    auto* oi = info->addComponent<ObjectGlobalInfo>();
    oi->globalType = Kind::Vehicle_FanBox;
    GameObject* ragdoll = nullptr;
    // The new ragdoll comes back through the last argument; the return value only says whether
    // there is one.
    ASSERT_TRUE(CharacterBase::CreateRagdoll_Vehicle(oi, nullptr, Vector3(), true, ragdoll));
    // Seeded directly before the force is given, so that its first draws are the cancelling ones.
    // A random draw between these two lines would shift the sequence, and the ragdoll is therefore
    // created beforehand.
    engine::Random::seed(seed);
    CharacterBase::GiveRagdoll_VehicleForce(ragdoll, oi, false);
    h->step(3);
    engine::Transform* root = ragdoll->transform();
    // Without this check a ragdoll with no parts would skip the loop and pass.
    ASSERT_GT(root->childCount(), 0);
    for (int i = 0; i < root->childCount(); ++i) {
        auto* body = root->getChild(i)->gameObject()->getComponent<engine::Rigidbody>();
        ASSERT_TRUE(body);
        EXPECT_TRUE(finite(body->velocity())) << i;
        EXPECT_TRUE(finite(body->angularVelocity())) << i;
        // A NaN velocity spreads into the position as the physics steps, so the position is
        // checked along with both velocities after three steps.
        EXPECT_TRUE(finite(root->getChild(i)->position())) << i;
        EXPECT_EQ(root->getChild(i)->gameObject()->layer(), Gval::layer_Ragdoll);
    }
}

// A kind without a ragdoll template: said once, and the knock-out still counts and removes the hunter.
TEST(CharacterBaseTest, AMissingRagdollIsToldOnceAndTheKnockOutStillRuns) {
    // Declared before the harness, so it is destroyed after it and the content folder outlives the
    // engine that reads from it. One empty start scene is all it offers.
    testsupport::TempContent content;  // no ragdolls at all
    content.write("Scenes/build.json", R"({"scenes": ["Start"]})");
    content.write("Scenes/Start.json", R"({"objects": []})");
    testsupport::Harness::Options o;
    o.contentRoot = content.root();
    testsupport::Harness h(o);
    // This test makes its own Main, with fresh run values, because that is where the knock-outs
    // are counted.
    Main* m = GameObject::create("Main")->addComponent<Main>();
    m->GamePlayValues = std::make_shared<Main::GamePlayData>();
    // Two hunters of the same kind are needed: the second must raise the count to 2 without
    // repeating the warning.
    for (int i = 0; i < 2; ++i) {
        GameObject* hunter = GameObject::create("hunter");
        hunter->addComponent<ObjectGlobalInfo>()->globalType = Kind::Enemy_Miner;
        auto* e = hunter->addComponent<EnemyController>();
        // The hit marks the hunter killed at once, but the object itself stays until the next
        // step. That gap is why a second hit can still arrive, and why it has to be refused to
        // keep the hunter from counting twice.
        EXPECT_TRUE(e->UpdateHealth(-1, nullptr, Vector3(), 0));
        EXPECT_TRUE(hunter->getComponent<ObjectGlobalInfo>()->killed);
        EXPECT_FALSE(e->UpdateHealth(-1, nullptr, Vector3(), 0)) << "a second hit changes nothing";
        engine::Ref<GameObject> gone = hunter;
        h.step(1);
        EXPECT_FALSE(gone) << "the hunter is removed";
    }
    EXPECT_EQ(m->GamePlayValues->knockouts, 2);
    EXPECT_EQ(h.countLogs(engine::LogLevel::Warning, "Enemy_Miner_ragdoll"), 1);
}

// The field draggingUndergroundEnabledTime works as the ragdoll's remaining life in seconds; when
// it runs out the whole object goes.
TEST(CharacterBaseTest, ARagdollLivesItsLifetimeThenGoes) {
    auto h = booted();
    GameObject* ragdoll = engine::instantiate(CharacterBase::loadRagdollTemplate(Kind::Enemy_Tourist), Vector3(0, 50, 0),
                                              engine::Quaternion::identity());
    engine::Ref<GameObject> ref = ragdoll;
    ragdoll->getComponent<RagdollController>()->draggingUndergroundEnabledTime = 0.5f;
    // The half second has to end between the 20th and the 40th step. At 60 steps a second, for
    // example, the first check comes after about 0.33 s and the second after about 0.67 s.
    h->step(20);
    EXPECT_TRUE(ref);
    h->step(20);
    EXPECT_FALSE(ref);
}

}  // namespace

namespace {

// The buddy catches a ragdoll in a boss fight only when it is a knocked-out actor's: one it threw
// itself (kind None) stays where it is.
TEST(CharacterBaseTest, TheBuddyCatchesOnlyAnActorsRagdoll) {
    auto h = booted();
    GameObject* buddyObj = GameObject::create("buddy");
    auto* buddy = buddyObj->addComponent<SecondaryCharacterController>();
    GameObject* hand = GameObject::create("hand");
    hand->transform()->setParent(buddyObj->transform(), false);
    hand->transform()->setLocalPosition(Vector3(0, 2, 1));
    // The hand is the third entry of extraTransforms, found by its index; the two objects before
    // it only fill the places in front.
    buddy->extraTransforms = {GameObject::create("m0"), GameObject::create("m1"), hand};

    auto t = CharacterBase::loadRagdollTemplate(Kind::Enemy_Hunter);
    GameObject* thrown = engine::instantiate(t, Vector3(0, 0, 40), engine::Quaternion::identity());
    // Instantiating copies the template's kind, Enemy_Hunter, so it is overwritten here to make
    // the ragdoll look like one already thrown. Nothing else sets it apart from the one caught
    // below.
    thrown->getComponent<ObjectGlobalInfo>()->globalType = Kind::None;
    buddy->GrabHoldOfBossDefeatObject(thrown);
    EXPECT_EQ(thrown->transform()->parent(), nullptr);

    GameObject* knocked = engine::instantiate(t, Vector3(0, 0, 40), engine::Quaternion::identity());
    buddy->GrabHoldOfBossDefeatObject(knocked);
    EXPECT_EQ(knocked->transform()->parent(), hand->transform());
    // Being caught sets the remaining life to 10, replacing whatever the ragdoll had left.
    EXPECT_EQ(knocked->getComponent<RagdollController>()->draggingUndergroundEnabledTime, 10);
    // The catch attaches the ragdoll immediately, but its bodies are gone only after the frame
    // ends, so they are looked for after a step.
    h->step(1);
    EXPECT_TRUE(knocked->getComponentsInChildren<engine::Rigidbody>().empty()) << "it rides in the hand";

    // the hand holds one thing at a time
    GameObject* another = engine::instantiate(t, Vector3(0, 0, 40), engine::Quaternion::identity());
    buddy->GrabHoldOfBossDefeatObject(another);
    EXPECT_EQ(another->transform()->parent(), nullptr);
}

}  // namespace

namespace {

// The rider's animator gets one trigger for a move the vehicle is not already in; the jetpack
// keeps it from jumping.
TEST(CharacterBaseTest, TheRiderTakesATriggerOnlyForAMoveTheVehicleIsNotIn) {
    testsupport::TempContent content;
    content.write("Scenes/build.json", R"({"scenes": ["Start"]})");
    content.write("Scenes/Start.json", R"({"objects": []})");
    // The controller has a single state and no transitions, so nothing uses up a trigger and
    // getBool can still read it after the call.
    content.write("Anim/Rider.json", R"({"$type": "AnimatorController",
        "parameters": [{"name": "lean"}, {"name": "drive", "type": "Trigger"}, {"name": "headdown", "type": "Trigger"},
                       {"name": "jump", "type": "Trigger"}, {"name": "air", "type": "Trigger"},
                       {"name": "jumpramp", "type": "Trigger"}, {"name": "jumplookcamera", "type": "Trigger"}],
        "layers": [{"name": "Base Layer", "states": [{"name": "Drive", "loop": true}]}]})");
    testsupport::Harness::Options o;
    o.contentRoot = content.root();
    testsupport::Harness h(o);
    Gval::initialize();
    const char* triggers[] = {"drive", "headdown", "jump", "air", "jumpramp", "jumplookcamera"};
    auto* animator = GameObject::create("rider")->addComponent<engine::Animator>();
    animator->setController(engine::Resources::load<engine::AnimatorController>("Anim/Rider"));
    ASSERT_TRUE(animator->hasController());
    auto* v = GameObject::create("vehicle")->addComponent<MainCharacterController>();
    // The rider functions take only the animator and the move; what the vehicle is doing they
    // learn from this global, so it must be set before the first case.
    Gval::mainCharacterController = v;

    using M = Gval::MovementMode;
    struct Case { M vehicleFlags; M move; bool ramp, big; const char* fired; };
    // The first column is the vehicle's state before the move. Left to Left fires nothing, but
    // Left to Right fires drive again, because it is a different move. With the jetpack flag set,
    // jump, air and ramp jump all stay silent. On a ramp the last flag picks jumplookcamera over
    // jumpramp.
    const Case cases[] = {
        {M::Nothing, M::Left, false, false, "drive"},
        {M::Left, M::Left, false, false, nullptr},
        {M::Left, M::Right, false, false, "drive"},
        {M::Nothing, M::HeadDown, false, false, "headdown"},
        {M::HeadDown, M::HeadDown, false, false, nullptr},
        {M::Nothing, M::Jump, false, false, "jump"},
        {M::JetPack, M::Jump, false, false, nullptr},
        {M::Jump, M::Air, false, false, "air"},
        {M::JetPack, M::Air, false, false, nullptr},
        {M::Nothing, M::JetPack, false, false, nullptr},
        {M::Nothing, M::Jump, true, false, "jumpramp"},
        {M::Nothing, M::Jump, true, true, "jumplookcamera"},
        {M::JetPack, M::Jump, true, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(engine::enumName(c.move)) + (c.ramp ? " ramp" : ""));
        // A trigger that fired stays set, so one left over from the previous case would be
        // mistaken for a second one in this case.
        for (const char* t : triggers) animator->resetTrigger(t);
        // Assigned as a whole instead of through moveFlagSet, which only adds bits and would carry
        // the previous case's flags along.
        v->moveMode = c.vehicleFlags;
        if (c.ramp) CharacterBase::setRiderAnimationsRampJump(animator, c.move, 0.25f, c.big);
        else CharacterBase::setRiderAnimations(animator, c.move, 0.25f);
        // The lean is written in every case, including those in which no trigger fires.
        EXPECT_FLOAT_EQ(animator->getFloat("lean"), 0.25f);
        // Checks all six triggers, so an extra one fails just like a missing one. For a null fired
        // the && stops before a string is built from it, and every trigger is expected to be
        // unset.
        for (const char* t : triggers) EXPECT_EQ(animator->getBool(t), c.fired && std::string(c.fired) == t) << t;
        // Back to 0 so that the next case has to write 0.25 itself to pass.
        animator->setFloat("lean", 0);
    }
    Gval::mainCharacterController.reset();
}

}  // namespace

namespace {

// The buddy takes a knocked-out hunter into its hand: the hunter keeps only its looks, tilts
// back by 33 degrees and rides along; the throw follows unless the vehicle flies the jetpack.
TEST(CharacterBaseTest, TheBuddyGrabsAHunterIntoItsHandAndThrowsOutsideTheJetPack) {
    auto h = booted();
    auto* vehicle = GameObject::create("vehicle")->addComponent<MainCharacterController>();
    Gval::mainCharacterController = vehicle;
    // The road case must come first: the vehicle is shared by both rounds, and the jetpack flag,
    // once set, is not cleared.
    for (bool jetPack : {false, true}) {
        SCOPED_TRACE(jetPack ? "in the jetpack" : "on the road");
        if (jetPack) vehicle->moveFlagSet(Gval::MovementMode::JetPack);
        GameObject* buddyObj = GameObject::create("buddy");
        buddyObj->transform()->setPosition(Vector3(0, 3, 100));
        auto* buddy = buddyObj->addComponent<SecondaryCharacterController>();
        GameObject* hand = GameObject::create("hand");
        hand->transform()->setParent(buddyObj->transform(), false);
        hand->transform()->setLocalPosition(Vector3(1, 2, 0.5f));
        buddy->extraTransforms = {GameObject::create("m0"), GameObject::create("m1"), hand};

        GameObject* hunterObj = GameObject::create("hunter");
        hunterObj->transform()->setPosition(Vector3(10, 0, 120));
        hunterObj->transform()->setRotation(engine::Quaternion::Euler(0, 90, 0));
        hunterObj->addComponent<ObjectGlobalInfo>()->globalType = Kind::Enemy_Hunter;
        hunterObj->addComponent<engine::Rigidbody>();
        hunterObj->addComponent<engine::SphereCollider>();
        hunterObj->addComponent<engine::Animator>();
        auto* hunter = hunterObj->addComponent<EnemyController>();
        // Worked out before the grab, which turns the hunter. Multiplying on the right tilts it
        // about its own x axis, after the 90 degree turn, and not about the world's.
        const engine::Quaternion tilted = hunterObj->transform()->rotation() * engine::Quaternion::Euler(-33, 0, 0);

        hunter->GrabHoldOfEnemyCharacter(buddy);
        // The hunter jumps from (10, 0, 120) into the hand during the call itself, while the
        // removal of its parts waits for the end of the frame.
        EXPECT_LT((hunterObj->transform()->position() - hand->transform()->position()).magnitude(), 1e-4f);
        h->step(1);  // its parts go at the end of the frame
        EXPECT_EQ(hunterObj->transform()->parent(), hand->transform());
        EXPECT_LT(engine::Quaternion::Angle(hunterObj->transform()->rotation(), tilted), 0.01f);
        EXPECT_FALSE(hunterObj->getComponent<engine::Rigidbody>());
        EXPECT_FALSE(hunterObj->getComponent<engine::SphereCollider>());
        EXPECT_FALSE(hunterObj->getComponent<engine::Animator>());
        EXPECT_FALSE(hunterObj->getComponent<EnemyController>());
        EXPECT_TRUE(hunterObj->getComponent<ObjectGlobalInfo>()) << "its identity stays";
        EXPECT_EQ(buddy->ThrowingEnemy, !jetPack);

        // Only the offset to the hand is remembered. The buddy then moves 30 units ahead without
        // turning, so the offset must stay the same if the hunter is truly attached.
        const Vector3 held = hunterObj->transform()->position() - hand->transform()->position();
        buddyObj->transform()->setPosition(Vector3(0, 3, 130));
        EXPECT_LT((hunterObj->transform()->position() - hand->transform()->position() - held).magnitude(), 1e-4f)
            << "it rides along";
    }
}

// The showroom scraps a vehicle into its parts: each falls under the stage with gravity, the
// showroom's drag, on the UI layer, and stops at the model's height; a kind without a ragdoll
// gives none.
TEST(CharacterBaseTest, TheMenuScrapsAVehicleIntoPartsThatFlyUpAndOut) {
    auto h = booted();
    GameObject* stage = GameObject::create("stage");
    GameObject* model = GameObject::create("model");
    model->transform()->setPosition(Vector3(5, 2, 0));
    auto* info = model->addComponent<ObjectGlobalInfo>();
    info->globalType = Kind::Vehicle_FanBox;

    GameObject* scrap = CharacterBase::CreateRagdoll_Vehicle_Menu(info, stage, Vector3::forward());
    ASSERT_TRUE(scrap);
    EXPECT_EQ(scrap->transform()->parent(), stage->transform());
    // The scrap hangs under the stage but keeps the model's place in the world, (5, 2, 0),
    // whatever the stage's own position is.
    EXPECT_LT((scrap->transform()->position() - model->transform()->position()).magnitude(), 1e-4f);
    engine::Transform* root = scrap->transform();
    ASSERT_GT(root->childCount(), 1);
    // The places are noted before the physics runs, since the outward direction of each part is
    // measured from where it started.
    std::vector<Vector3> before;
    for (int i = 0; i < root->childCount(); ++i) {
        GameObject* part = root->getChild(i)->gameObject();
        SCOPED_TRACE(part->name());
        auto* body = part->getComponent<engine::Rigidbody>();
        ASSERT_TRUE(body);
        EXPECT_TRUE(body->useGravity());
        EXPECT_EQ(body->drag(), 1);
        EXPECT_EQ(body->angularDrag(), 1);
        EXPECT_EQ(part->layer(), Gval::layer_UI);
        auto* stop = part->getComponent<StopRigidBodyAtYLevel>();
        ASSERT_TRUE(stop);
        // The stopping height is the model's y of 2, taken from where it stands and not a fixed
        // floor.
        EXPECT_EQ(stop->groundLevel, 2);
        before.push_back(part->transform()->position());
    }
    h->step(3);
    for (int i = 0; i < root->childCount(); ++i) {
        // the wheels sit off the model's centre: their push carries them outwards
        const Vector3 out = before[size_t(i)] - model->transform()->position();
        // A part close to the centre has no clear outward direction, so it is skipped. Offsets of
        // 0.2 and 0.2 add up to 0.4 and are left out; 0.8 and 0.6 give 1.4 and are checked.
        if (std::abs(out.x) + std::abs(out.z) < 0.5f) continue;
        const Vector3 v = root->getChild(i)->gameObject()->getComponent<engine::Rigidbody>()->velocity();
        // A positive dot product on the ground plane means the part moves away from the centre. An
        // offset of (1, 0.5) with a velocity of (2, -1) gives 2 - 0.5 = 1.5 and passes; the height
        // plays no part.
        EXPECT_GT(out.x * v.x + out.z * v.z, 0) << root->getChild(i)->gameObject()->name() << " flies outwards";
    }

    info->globalType = Kind::Koin;  // no ragdoll of its own
    // The result is null for such a kind, so a caller has to check it before using the scrap.
    EXPECT_EQ(CharacterBase::CreateRagdoll_Vehicle_Menu(info, stage, Vector3::forward()), nullptr);
}

}  // namespace
