// The run's pickups on the shipped templates: what each credits and for whom, the magnet, the
// health chest, support following, koins taken by a vehicle driving through them, the boss's loot
// chest, what the HUD shows of them, the tasks they advance and the conquistador's leap.

#include <algorithm>

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/LayerMask.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Text.h"
#include "game/base/AudioResLoad.h"
#include "game/progression/TaskHandler.h"
#include "game/run/enemies/Boss_Chest.h"
#include "game/run/world/pickups/Collectable_BossLoot.h"
#include "game/run/world/props/RotateObject.h"
#include "game/ui/panels/GamePlayScalingIndication.h"
#include "game/ui/panels/GridLayout_Letters.h"
#include "game/ui/framework/MenuController.h"
#include "game/ui/framework/NotificationItem.h"
#include "game/ui/panels/MenuCanvas_game_characters.h"
#include "game/run/world/obstacles/Blocker.h"
#include "game/run/world/obstacles/Blocker_Child.h"
#include "game/run/world/obstacles/CheckObjectUnderForFallDown.h"
#include "game/run/world/pickups/Chest_Ability_Throw_Hunters_Spawn_Extra_HP.h"
#include "game/run/world/pickups/Collebtable_Koin.h"
#include "game/run/world/pickups/Collectable_Diamond.h"
#include "game/run/world/pickups/Collectable_Letter.h"
#include "game/run/world/pickups/Collectable_WeeklyHunt.h"
#include "game/run/enemies/Enemy_Conquistador.h"
#include "tests/game/run/actors/VehicleFixture.h"

namespace runtest {
namespace {

using engine::Vector3;

// Adds object builders and readers of the run's state to the vehicle fixture. Tests call load or
// drive first and stop on a fatal failure, because the helpers reach the record and the HUD
// through the loaded run. Most contacts are delivered by hand through touch(); the driving tests
// let physics deliver them.
class PickupsTest : public VehicleFixture {
protected:
    // Something on the named layer that can touch a pickup, well off the road.
    engine::GameObject* toucher(const char* layer, Vector3 at = Vector3(500, 0, 0)) {
        // The default place is far from the -500 where many pickups are spawned, so the two don't
        // meet by themselves and the contact comes from touch().
        engine::GameObject* go = engine::GameObject::create(std::string("toucher ") + layer);
        go->setLayer(engine::LayerMask::nameToLayer(layer));
        go->transform()->setPosition(at);
        go->addComponent<engine::BoxCollider>();
        return go;
    }

    // A pickup's behaviours meet the toucher's collider, as a trigger contact does.
    static void touch(engine::GameObject* pickup, engine::GameObject* by) {
        // No physics step is involved, so the distance between the two objects doesn't matter. The
        // other object needs a BoxCollider, which toucher() adds.
        auto* col = by->getComponent<engine::BoxCollider>();
        for (auto& c : pickup->components())
            if (auto* b = dynamic_cast<engine::Behaviour*>(c.get())) b->onTriggerEnter(col);
    }

    // A static box on the obstacles' layer whose top is at height top.
    engine::GameObject* support(float x, float top) {
        engine::GameObject* go = engine::GameObject::create("support");
        go->setLayer(engine::LayerMask::nameToLayer("Blocker"));
        // The box is one unit high and placed by its centre, so a top of 10.5 puts the centre at
        // 10 and the underside at 9.5.
        go->transform()->setPosition(Vector3(x, top - 0.5f, 0));
        go->addComponent<engine::BoxCollider>();
        // Pushes the new position to physics now, so that a downward query made before the next
        // step already finds the box.
        engine::Physics::syncTransforms();
        return go;
    }

    engine::GameObject* spawn(const char* path, Vector3 at) {
        auto t = ResLoad::loadPrefab(path);
        EXPECT_TRUE(t) << path;
        // A missing template is reported as a non-fatal failure and gives null, so callers check
        // the result before using it.
        return t ? engine::instantiate(t.get(), at, engine::Quaternion::identity()) : nullptr;
    }

    // Returns the live record by reference. Tests copy single fields before an action and compare
    // the difference afterwards.
    Main::GamePlayData& record() { return *main->GamePlayValues; }

    // An obstacle on the obstacles' layer at a place, with its collider.
    Blocker* obstacle(Vector3 at) {
        // Gives a toucher the Blocker behaviour too, so it can be found by layer as well as
        // smashed through its script.
        engine::GameObject* go = toucher("Blocker", at);
        auto* b = go->addComponent<Blocker>();
        engine::Physics::syncTransforms();
        return b;
    }

    MenuCanvas_game_characters* hud() {
        MenuCanvas_game_characters* h = run->MenuCanvas_game_charactersScript.get();
        EXPECT_TRUE(h);
        return h;
    }

    int treasureToasts() {
        int n = 0;
        // Counts the toasts now in the HUD's list. Tests that may start with some already there
        // compare against an earlier count.
        for (const auto& t : hud()->toasts) n += t.kind == MenuCanvas_game_characters::Toast::Kind::BossTreasure;
        return n;
    }

    // Sets just the type and the target; progress keeps its default, which the task tests expect
    // to count up from 0.
    static std::shared_ptr<TaskBase::Task> task(Gval::TaskType type, int completionMax) {
        auto t = std::make_shared<TaskBase::Task>();
        t->taskType = type;
        t->completionMax = completionMax;
        return t;
    }
};

TEST_F(PickupsTest, WhatEachPickupCreditsAndForWhom) {
    load(Gval::THEME::WOODS, 12345);
    ASSERT_FALSE(HasFatalFailure());
    // Read from the configuration so the expected payout follows the shipped balance instead of a
    // number fixed here.
    const int diamondValue = ResLoad::instance->generalConfigsAsset->Cost_TryGatcha_Value;
    struct Row {
        const char* what;
        const char* prefab;
        const char* layer;   // the toucher's layer
        float koinIncrease;
        float reward;        // currency_reward gained
        float atStart;       // currencyAtStart gained
        int diamonds;
        bool gone;
    };
    // A koin pays 1 plus the bonus, so 0.5 gives 1.5, to both the reward and currencyAtStart. A
    // diamond raises the reward and the diamond count but not currencyAtStart. A koin taken by the
    // boss disappears without paying.
    const Row rows[] = {
        {"koin by the vehicle", "General/Koin", "Player", 0, 1, 1, 0, true},
        {"koin with a koin bonus", "General/Koin", "Player", 0.5f, 1.5f, 1.5f, 0, true},
        {"koin eaten by the boss", "General/Koin", "Boss", 0, 0, 0, 0, true},
        {"diamond by the vehicle", "General/Collectable_Diamond", "Player", 0, float(diamondValue), 0, 1, true},
        {"diamond by anything", "General/Collectable_Diamond", "Object", 0, float(diamondValue), 0, 1, true},
        {"letter by the vehicle", "General/Collectable_Letter", "Player", 0, 0, 0, 0, true},
        {"letter left alone by the boss", "General/Collectable_Letter", "Boss", 0, 0, 0, 0, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        record().Koin_increase = r.koinIncrease;
        const float reward = record().currency_reward, atStart = record().currencyAtStart;
        // Taken before the spawn, because a koin enters koinsInPlay when it is created and not
        // when it is collected.
        const int diamonds = record().DiamondsCollected, inPlay = record().koinsInPlay;
        engine::GameObject* p = spawn(r.prefab, Vector3(-500, 0, 0));
        ASSERT_TRUE(p);
        EXPECT_EQ(record().koinsInPlay - inPlay, p->getComponent<Collebtable_Koin>() ? 1 : 0);
        engine::GameObject* by = toucher(r.layer);
        touch(p, by);
        touch(p, by);  // a second contact in the same step pays nothing more
        EXPECT_FLOAT_EQ(record().currency_reward - reward, r.reward);
        EXPECT_FLOAT_EQ(record().currencyAtStart - atStart, r.atStart);
        EXPECT_EQ(record().DiamondsCollected - diamonds, r.diamonds);
        // Destruction is deferred to the end of the frame, so the collected pickup can still be
        // asked for its state here.
        EXPECT_EQ(p->destroyPending(), r.gone);
        engine::destroyImmediate(by);
        // The letter the boss leaves alone is removed by hand. The step below then flushes the
        // collected pickups, so the next row starts without leftovers.
        if (!p->destroyPending()) engine::destroyImmediate(p);
        h->step();
    }
}

TEST_F(PickupsTest, AChainOfKoinsWalksThePitchCurveAndGrowsQuieter) {
    load(Gval::THEME::WOODS, 12345);
    ASSERT_FALSE(HasFatalFailure());
    // Both counters start from zero so that the k-th koin has exact expected values. No frame runs
    // between the touches, so the koins alone move them.
    run->koin_pitch_animation_time = run->koin_volume_reduce_time = 0;
    const engine::AnimationCurve& curve = ResLoad::instance->generalConfigsAsset->koinPitchCurve;
    auto clip = AudioResLoad::instance->returnAudioFile(AudioResLoad::SOUNDEFFCLIPS::game_effect_koinget);
    engine::GameObject* by = toucher("Player");
    for (int k = 1; k <= 10; ++k) {
        SCOPED_TRACE(k);
        engine::GameObject* koin = spawn("General/Koin", Vector3(-500, 0, 0));
        ASSERT_TRUE(koin);
        touch(koin, by);
        // Each koin moves 0.022 along the pitch curve: 0.022 after the first and 0.22 after the
        // tenth.
        EXPECT_NEAR(run->koin_pitch_animation_time, 0.022f * float(k), 1e-5f);
        // Without the clip there is no source to look for, so such a run checks the pitch position
        // and the volume total alone.
        if (!clip) continue;
        // the koin sound just started: the newest source playing the clip at this pitch
        bool heard = false;
        for (auto* s : engine::findObjectsOfType<engine::AudioSource>())
            if (s->clip == clip && std::abs(s->pitch - curve.evaluate(0.022f * float(k))) < 1e-4f &&
                std::abs(s->volume - (0.14f - float(k) * 0.0009f)) < 1e-5f)
                heard = true;
        EXPECT_TRUE(heard);
    }
    // Ten koins take off 10 * 0.0009 = 0.009, leaving 0.14 - 0.009 = 0.131.
    EXPECT_NEAR(0.14f - run->koin_volume_reduce_time, 0.131f, 1e-5f);
}

TEST_F(PickupsTest, TheMagnetPullsKoinsAheadWithinReachAndEveryKoinBehind) {
    load(Gval::THEME::WOODS, 12345);
    ASSERT_FALSE(HasFatalFailure());
    engine::GameObject* target = toucher("Player", Vector3(0, 0, 100));
    struct Row { float ahead; bool pulled; };
    // The offsets are measured along z from the target at 100, giving koins at 90, 129 and 131.
    // With a reach of 30 the last two lie on either side of the limit, while the first is behind
    // the target.
    const Row rows[] = {{-10, true}, {29, true}, {31, false}};
    std::vector<Collebtable_Koin*> koins;
    for (const Row& r : rows) {
        engine::GameObject* go = spawn("General/Koin", Vector3(5, 0, 100 + r.ahead));
        ASSERT_TRUE(go);
        koins.push_back(go->getComponent<Collebtable_Koin>());
        ASSERT_TRUE(koins.back());
        // Starting from true makes the out-of-reach row meaningful: its false at the end shows
        // that the event released the koin, not that it was never pulled.
        koins.back()->moveToPos = true;  // a released koin lets go
    }
    // the magnet fires the run's pull event, as its skill does every frame
    for (auto& [id, handler] : std::map<int, LevelController::KoinPoolSender>(LevelController::HandleKoinPoolSender))
        handler(target, 30);
    for (size_t i = 0; i < koins.size(); ++i) {
        SCOPED_TRACE(rows[i].ahead);
        EXPECT_EQ(koins[i]->moveToPos, rows[i].pulled);
    }
    // a pulled koin closes in on the target, a released one stays
    const float before = (koins[1]->transform()->position() - target->transform()->position()).magnitude();
    h->step(5);
    EXPECT_LT((koins[1]->transform()->position() - target->transform()->position()).magnitude(), before * 0.5f);
    // An exact match with its spawn position, 100 + 31, shows that the released koin did not move
    // at all during the five steps.
    EXPECT_FLOAT_EQ(koins[2]->transform()->position().z, 131);
    // a koin gone leaves the event
    const size_t listeners = LevelController::HandleKoinPoolSender.size();
    // Immediate destruction runs the koin's teardown on the spot, so the listener count can be
    // compared without a frame in between. A handler left behind would be called for a koin that
    // no longer exists.
    engine::destroyImmediate(koins[2]->gameObject());
    EXPECT_EQ(LevelController::HandleKoinPoolSender.size(), listeners - 1);
}

TEST_F(PickupsTest, AThrownKoinStopsOnceItIsDownNearTheRoad) {
    load(Gval::THEME::WOODS, 12345);
    ASSERT_FALSE(HasFatalFailure());
    engine::GameObject* go = spawn("General/Koin", Vector3(-400, 10, 0));
    ASSERT_TRUE(go);
    // The body is added here, before the koin is told to fall, so that the fall has something to
    // act on.
    auto* body = go->addComponent<engine::Rigidbody>();
    auto* koin = go->getComponent<Collebtable_Koin>();
    koin->setAsFallingKoin();
    ASSERT_TRUE(h->stepUntil([&] { return !koin->fallingKoin; }, 200));
    const float stoppedAt = body->position().y;
    // The koin starts at height 10 and has to be below 1.9 when it stops falling.
    EXPECT_LT(stoppedAt, 1.9f);
    EXPECT_FALSE(body->useGravity());
    h->step(10);
    // Switching gravity off would not stop a body already moving down. The unchanged height after
    // ten more steps shows that its fall speed is gone as well.
    EXPECT_FLOAT_EQ(body->position().y, stoppedAt);
}

TEST_F(PickupsTest, TheHealthChestSettlesAboveTheGroundAndHealsOnlyTheVehicle) {
    load(Gval::THEME::WOODS, 12345);
    ASSERT_FALSE(HasFatalFailure());
    // over a low block off the road
    support(300, 1);
    engine::GameObject* chest = engine::GameObject::create("health chest");
    chest->transform()->setPosition(Vector3(300, 10, 0));
    auto* body = chest->addComponent<engine::Rigidbody>();
    body->setUseGravity(false);
    // A kinematic body without gravity is not moved by physics, so the descent measured here comes
    // from the chest's own script.
    body->setIsKinematic(true);
    auto* c = chest->addComponent<Chest_Ability_Throw_Hunters_Spawn_Extra_HP>();
    // The result is not checked here; the assertion below fails the test if the chest has not
    // settled within the limit.
    h->stepUntil([&] { return c->inPosition; }, 200);
    ASSERT_TRUE(c->inPosition);
    h->step(10);
    // The block's top is at 1 and the chest comes to rest 2 above it, at 3.
    EXPECT_NEAR(chest->transform()->position().y, 3, 0.01f);

    vehicle->health = 2;
    // A contact from another layer must neither heal nor use up the chest, so the same chest is
    // still there for the vehicle's touch, which adds exactly 1.
    touch(chest, toucher("Object"));
    EXPECT_FLOAT_EQ(vehicle->health, 2);
    EXPECT_FALSE(chest->destroyPending());
    touch(chest, toucher("Player"));
    EXPECT_FLOAT_EQ(vehicle->health, 3);
    EXPECT_TRUE(chest->destroyPending());
}

TEST_F(PickupsTest, LettersAndPropsGlideToTheSurfaceBelowOnceTheirSupportIsGone) {
    load(Gval::THEME::WOODS, 12345);
    ASSERT_FALSE(HasFatalFailure());
    struct Row { const char* what; bool lowerBlock; float settlesAt; };
    // The resting height is 2 above the surface found: the lower block's top at 3 gives 5. With
    // nothing below, the height is 2 itself.
    const Row rows[] = {{"onto the block below", true, 5}, {"over nothing: height 2", false, 2}};
    float x = 300;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // Each row uses its own column, x = 350 and then 400, so the first row's lower block is
        // not underneath the second row's objects.
        x += 50;
        if (r.lowerBlock) support(x, 3);
        engine::GameObject* top = support(x, 10.5f);  // a slab from 9.5 to 10.5

        engine::GameObject* l = engine::GameObject::create("letter");
        l->transform()->setPosition(Vector3(x, 10.5f, 0));
        auto* letter = l->addComponent<Collectable_Letter>();
        // Called directly, so the letter knows its support at once. The prop is left to find the
        // slab through its own frame count.
        letter->CheckIsObjectOnTopOfAnotherObject();
        EXPECT_EQ(letter->ObjectUnderMe.get(), top);

        engine::GameObject* p = engine::GameObject::create("prop");
        p->transform()->setPosition(Vector3(x, 10.5f, 0));
        auto* prop = p->addComponent<CheckObjectUnderForFallDown>();
        h->step(19);
        EXPECT_FALSE(prop->ObjectUnderMe);  // looks for its support on its 20th frame
        h->step();
        EXPECT_EQ(prop->ObjectUnderMe.get(), top);

        // Removed at once, so the frames counted below all run without the slab.
        engine::destroyImmediate(top);
        h->step(2);  // frames 21 and 22: no check yet
        // NewTerrainLevel stays at -1 until a check finds the support missing, and then holds the
        // height to glide to.
        EXPECT_FLOAT_EQ(prop->NewTerrainLevel, -1);
        h->step();   // frame 23
        EXPECT_FLOAT_EQ(prop->NewTerrainLevel, r.settlesAt);
        // the letter checked on its 7th frame and then looks again every 23rd: on frame 30
        h->step(6);
        EXPECT_FLOAT_EQ(letter->NewTerrainLevel, -1);
        h->step();
        // Both scripts reach the same level but on different frames: the prop on frame 23, the
        // letter on 7 + 23 = 30. A change to either interval shifts the step counts in this test.
        EXPECT_FLOAT_EQ(letter->NewTerrainLevel, r.settlesAt);
        h->step(40);
        // The exact comparison needs the glide to end on the target height itself, not merely
        // close to it.
        EXPECT_FLOAT_EQ(prop->transform()->position().y, r.settlesAt);
        EXPECT_FLOAT_EQ(letter->transform()->position().y, r.settlesAt);
        // The letter goes on watching for its support after landing, so it could settle again if
        // the new one went too.
        EXPECT_TRUE(letter->CheckObjectUnder);
    }
}

TEST_F(PickupsTest, AWeeklyHuntPieceIsTakenByTheVehicleOrAThrownHunterAndSmashesObstacles) {
    load(Gval::THEME::WOODS, 12345);
    ASSERT_FALSE(HasFatalFailure());
    struct Row { const char* layer; bool carrierKilled; bool blockerSmashed; };
    // The vehicle's layer and the ragdoll's knock out the carrier, an obstacle is smashed and
    // leaves the carrier alone, and another layer does nothing.
    const Row rows[] = {{"Player", true, false}, {"Ragdoll", true, false}, {"Blocker", false, true},
                        {"Object", false, false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.layer);
        engine::GameObject* carrier = spawn("Characters/Enemy_Conquistador", Vector3(-300, 0, 0));
        ASSERT_TRUE(carrier);
        auto* info = carrier->getComponent<ObjectGlobalInfo>();
        ASSERT_TRUE(info);
        engine::GameObject* piece = engine::GameObject::create("map piece");
        // The piece hangs under the carrier because taking it acts on the carrier: the test reads
        // the killed flag from the parent's ObjectGlobalInfo.
        piece->transform()->setParent(carrier->transform(), false);
        piece->addComponent<Collectable_WeeklyHunt>();
        engine::GameObject* by = toucher(r.layer);
        // Each toucher gets a Blocker, whatever its layer, so the rows show that the layer decides
        // the outcome and not the presence of the script.
        auto* blocker = by->addComponent<Blocker>();
        touch(piece, by);
        EXPECT_EQ(info->killed, r.carrierKilled);
        EXPECT_EQ(blocker->destroyed, r.blockerSmashed);
        engine::destroyImmediate(by);
        engine::destroyImmediate(carrier);
    }
}

TEST_F(PickupsTest, TheVehicleDrivingThroughKoinsCountsEachOnce) {
    drive(Gval::THEME::WOODS, 12345, true);
    ASSERT_FALSE(HasFatalFailure());
    const float before = record().currency_reward;
    // Held through Ref because collected koins are destroyed during the drive; such a reference
    // then reads as null in the final loop.
    std::vector<engine::Ref<engine::GameObject>> koins;
    // The koins stand at 40, 44, 48, 52 and 56 ahead in the vehicle's line, all before the finish
    // at 70.
    for (int i = 0; i < 5; ++i) koins.push_back(spawn("General/Koin", Vector3(x(), y(), z() + 40 + 4 * float(i))));
    const float past = z() + 70;
    ASSERT_TRUE(h->stepUntil([&] { return z() > past; }, 600));
    EXPECT_FALSE(dead());
    // Five koins at 1 each. A koin paid twice, by two colliders of the vehicle for instance, would
    // raise the sum above 5.
    EXPECT_FLOAT_EQ(record().currency_reward - before, 5);
    for (auto& k : koins) EXPECT_TRUE(!k || k->destroyPending());
}

TEST_F(PickupsTest, TheBossLootFliesOnItsArcClearsWhereItLandsAndOpens) {
    load(Gval::THEME::WOODS, 12345);
    ASSERT_FALSE(HasFatalFailure());
    const float pz = Gval::transform_player->transform()->position().z;
    engine::GameObject* go = spawn("General/Collectable_BossLoot", Vector3(0, 6, pz + 40));
    ASSERT_TRUE(go);
    auto* loot = go->getComponent<Collectable_BossLoot>();
    auto* box = go->getComponent<engine::BoxCollider>();
    ASSERT_TRUE(loot && box && loot->Boss_ChestScript);
    auto* lid = loot->Boss_ChestScript->RotateObjectScript.get();
    ASSERT_TRUE(lid);
    // The lid's rotation waits for the landing; it is checked again as enabled once the flight
    // ends.
    EXPECT_FALSE(lid->enabled());
    const Vector3 target(0, 2, pz + 240);
    // one obstacle within the clearing sphere where it lands but clear of the chest itself, one
    // outside the sphere
    engine::Ref<Blocker> landing(obstacle(target + Vector3(8, 0, 6)));
    // This one stands 40 from the landing point, while the first is offset by 8 and 6, a distance
    // of 10. The clearing sphere has to reach the first and not this one.
    engine::Ref<Blocker> aside(obstacle(target + Vector3(40, 0, 0)));
    loot->MoveToPosition(target);
    // The chest starts 40 ahead of the player and the target is 240 ahead, so 200 remain along z.
    EXPECT_FLOAT_EQ(loot->ZDistanceToTarget, 200);

    // the collider comes on after a second
    EXPECT_FALSE(box->enabled());
    // The one-second delay ends between step 45 and step 55, so the collider is checked on both
    // sides of it.
    h->step(45);
    EXPECT_FALSE(box->enabled());
    h->step(10);
    EXPECT_TRUE(box->enabled());

    float highest = 0;
    ASSERT_TRUE(h->stepUntil([&] {
        // The peak is recorded inside the condition because that runs throughout the flight,
        // whereas the height after landing says nothing about the arc.
        highest = std::max(highest, go->transform()->position().y);
        return !loot->MoveToPos;
    }, 400));
    EXPECT_GT(highest, 20);  // over the arc, not along the road
    EXPECT_LT((go->transform()->position() - target).magnitude(), 0.1f);
    EXPECT_TRUE(lid->enabled());
    EXPECT_TRUE(loot->Boss_ChestScript->GlowObject->activeSelf());
    // Smashed obstacles go at the end of a frame, so a step is needed before the Ref to the
    // cleared one reads as null.
    h->step();
    EXPECT_FALSE(landing);
    EXPECT_TRUE(aside);
    // Landing and opening pay nothing yet; the reward waits for a touch or for the player to leave
    // the chest behind.
    EXPECT_FALSE(loot->RewardGiven);

    // an obstacle it runs into is smashed
    engine::GameObject* part = toucher("Blocker", Vector3(500, 0, 0));
    auto* whole = obstacle(Vector3(520, 0, 0));
    // The contact reaches a child part, which has to pass the smash on to the obstacle it belongs
    // to.
    part->addComponent<Blocker_Child>()->parentBlockerScript = whole;
    touch(go, part);
    EXPECT_TRUE(whole->destroyed);
    EXPECT_FALSE(loot->RewardGiven);
}

TEST_F(PickupsTest, TheBossLootPaysOnceWhenTouchedOrLeftBehind) {
    load(Gval::THEME::WOODS, 12345);
    ASSERT_FALSE(HasFatalFailure());
    GamePlayScalingIndication* score = hud()->score_game_count.get();
    ASSERT_TRUE(score);
    const float pz = Gval::transform_player->transform()->position().z;
    struct Row { const char* what; bool touched; };
    const Row rows[] = {{"touched by the player", true}, {"left 10 behind the player", false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        engine::GameObject* go = spawn("General/Collectable_BossLoot", Vector3(60, 2, pz + 20));
        ASSERT_TRUE(go);
        auto* loot = go->getComponent<Collectable_BossLoot>();
        // The bump and its colour are cleared for each row, so the checks below can't pass on what
        // the previous chest left behind.
        score->bumpTarget = false;
        score->colorBumpTargetColor = engine::Color(0, 0, 0, 0);
        const int toasts = treasureToasts();
        if (r.touched) {
            touch(go, toucher("Player", Vector3(500, 0, 0)));
        } else {
            // At 9.9 behind the player the chest still waits. At 10.5 it is past the limit of 10
            // and pays by itself.
            go->transform()->setPosition(Vector3(60, 2, pz - 9.9f));
            h->step();
            EXPECT_FALSE(loot->RewardGiven);
            // the frame's own check, run here so that the chest can still be read before it goes
            go->transform()->setPosition(Vector3(60, 2, pz - 10.5f));
            loot->update();
        }
        EXPECT_TRUE(loot->RewardGiven);
        // The chest is only marked for destruction, so its position can still be read below to
        // locate the burst.
        EXPECT_TRUE(go->destroyPending());
        EXPECT_EQ(treasureToasts() - toasts, 1);
        EXPECT_TRUE(score->bumpTarget);
        EXPECT_EQ(score->colorBumpTargetColor, score->colorBumpValue);  // the first colour
        // the koin burst 4 ahead of the chest
        const Vector3 burstAt = go->transform()->position() + Vector3(0, 0, 4);
        // The burst is recognised by its position alone, so any particle system within 0.001 of
        // that point counts.
        bool burst = false;
        for (auto* ps : engine::findObjectsOfType<engine::ParticleSystem>())
            burst |= (ps->transform()->position() - burstAt).magnitude() < 1e-3f;
        EXPECT_TRUE(burst);
        // never twice: another touch, another call, or the same frame's check
        touch(go, toucher("Player", Vector3(500, 0, 0)));
        // Calls the payout directly, past the touch and distance checks, so RewardGiven itself has
        // to block the second payment.
        loot->GiveFinalReward();
        h->step();
        EXPECT_EQ(treasureToasts() - toasts, 1);
    }
}

TEST_F(PickupsTest, TheVehicleDrivingIntoTheBossLootTakesItAndTheChestSmashesWhatItTouches) {
    drive(Gval::THEME::WOODS, 12345, true);
    ASSERT_FALSE(HasFatalFailure());
    const Vector3 at(x(), y(), z() + 200);
    engine::Ref<engine::GameObject> chest(spawn("General/Collectable_BossLoot", at));
    ASSERT_TRUE(chest);
    // once the chest's collider is on (and its sphere has cleared its place), an obstacle inside
    // its box, above the vehicle's way
    h->step(55);
    // The chest must still be there and the vehicle more than 20 short of it. Otherwise the
    // obstacle placed next would come too late to be smashed.
    ASSERT_TRUE(chest);
    ASSERT_LT(z(), at.z - 20);
    engine::Ref<Blocker> inside(obstacle(at + Vector3(2.5f, 3.5f, 0)));
    bool smashed = false;
    ASSERT_TRUE(h->stepUntil([&] {
        // Noted during the run because the smashed obstacle is itself destroyed and may be gone by
        // the time the chest is taken.
        if (inside && inside->destroyed) smashed = true;
        return !chest;
    }, 600));
    EXPECT_TRUE(smashed);
    EXPECT_FALSE(dead());
    EXPECT_EQ(treasureToasts(), 1);
    // A chest left behind pays once it is 10 behind the player, so a smaller distance at the end
    // rules that path out.
    EXPECT_LT(z() - at.z, 10);  // taken by the touch, not left behind
}

TEST_F(PickupsTest, TheHudShowsKoinsScoreLettersAndTheDiamondsFlight) {
    load(Gval::THEME::WOODS, 12345);
    ASSERT_FALSE(HasFatalFailure());
    MenuCanvas_game_characters* panel = hud();
    ASSERT_TRUE(panel && panel->Text_koin_count && panel->score_game_count && panel->Letters);
    engine::Text* counter = panel->Text_koin_count.get();
    GamePlayScalingIndication* score = panel->score_game_count.get();
    engine::GameObject* by = toucher("Player");

    // a koin: the counter at once, as a whole number, and the score's bump in its second colour
    record().currency_reward = 10.75f;
    record().Koin_increase = 0.5f;
    touch(spawn("General/Koin", Vector3(-500, 0, 0)), by);
    // The koin pays 1 + 0.5, so 10.75 becomes 12.25, and the counter shows the whole part, 12.
    EXPECT_EQ(counter->text(), "12");
    EXPECT_TRUE(score->bumpTarget);
    // A koin uses the second bump colour, which tells it apart from the boss's treasure with the
    // first.
    EXPECT_EQ(score->colorBumpTargetColor, score->colorBumpValue2);
    const Vector3 rest = score->originalScale;
    h->step(10);
    EXPECT_GT(score->transform()->localScale().x, rest.x);  // swelling
    // The first ten steps catch the bump while it grows. Sixty more let it run out and return to
    // the original scale.
    h->step(60);
    EXPECT_FALSE(score->bumpTarget);
    EXPECT_NEAR(score->transform()->localScale().x, rest.x, 1e-3f);

    // letters: the row shows the daily word with the collected letters lit
    TaskHandler* tasks = TaskHandler::instance.get();
    auto letters = task(Gval::TaskType::COLLECTLETTERS, 5);
    letters->progress = 1;
    tasks->dailyPlayerEventTasks->tasks = {letters};
    tasks->DailyWord = "KOINS";
    // The index picks the entry in the daily task list, here its one task. It has to match the
    // list set above for the letters to count.
    run->Daily_COLLECTLETTERS_active_index = 0;
    engine::Transform* grid = panel->Letters->GridLayout->transform();
    // Progress starts at 1, so the two letters collected in this loop light 2 and then 3 cells.
    for (int lit : {2, 3}) {
        SCOPED_TRACE(lit);
        touch(spawn("General/Collectable_Letter", Vector3(-500, 0, 0)), by);
        h->step();  // the old cells go at the end of the frame
        // The row is rebuilt for each letter. Exactly five cells means that the old ones are gone;
        // with them still there the count would be 10.
        ASSERT_EQ(grid->childCount(), 5);
        for (int i = 0; i < 5; ++i) {
            engine::Transform* cell = grid->getChild(i);
            EXPECT_EQ(cell->gameObject()->getComponent<engine::Text>()->text(), std::string(1, "KOINS"[i]));
            // A lit cell has one child and an unlit one has none, which is how the test reads the
            // highlight.
            EXPECT_EQ(cell->childCount(), i < lit ? 1 : 0) << i;
        }
    }
    // a completed task lights the whole word
    letters->progress = -1;
    // A progress of -1 marks the task as completed, so it must light all five cells and not be
    // taken as a count below zero. No pickup is involved, so the row is refreshed by hand.
    panel->Letters->ShowLettersWithProgress(false);
    h->step();
    for (int i = 0; i < 5; ++i) EXPECT_EQ(grid->getChild(i)->childCount(), 1) << i;

    // a diamond: its icon flies from the diamond to the koin counter, which shows the new koins
    // when it lands
    engine::GameObject* effects = engine::GameObject::create("menuEffects");
    // The flying icon is created under menuEffects, so its child count tells when the icon has
    // appeared and when it has landed.
    MenuController::instance->menuEffects = effects;
    run->Flying_resource_gamePlay_Diamond = ResLoad::loadPrefab("Menu/flying_resource_gamePlay_Diamond");
    ASSERT_TRUE(run->Flying_resource_gamePlay_Diamond);
    touch(spawn("General/Collectable_Diamond", Gval::transform_player->transform()->position() + Vector3(0, 0, 30)), by);
    ASSERT_EQ(effects->transform()->childCount(), 1);
    auto* icon = effects->transform()->getChild(0)->gameObject()->getComponent<NotificationItem>();
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->myTarget.get(), counter->transform());
    // The diamond is already credited, yet the counter keeps the old 12 while the icon is in the
    // air.
    EXPECT_EQ(counter->text(), "12");
    ASSERT_TRUE(h->stepUntil([&] { return effects->transform()->childCount() == 0; }, 300));
    // The amount behind the counter was 12.25. Adding the whole diamond value keeps the fraction,
    // so the text is 12 plus that value.
    EXPECT_EQ(counter->text(), std::to_string(12 + ResLoad::instance->generalConfigsAsset->Cost_TryGatcha_Value));
}

TEST_F(PickupsTest, KoinsLettersAndMapPiecesAdvanceTheirTasks) {
    load(Gval::THEME::WOODS, 12345);
    ASSERT_FALSE(HasFatalFailure());
    TaskHandler* tasks = TaskHandler::instance.get();
    auto koins = task(Gval::TaskType::COLLECTKOINS, 100);
    tasks->ThemeBasedTasks = std::make_shared<PlayerTasks>();
    tasks->ThemeBasedTasks->tasks = {koins};
    // The theme's tasks count during the run with this switch on, so it is set together with the
    // list.
    tasks->GamePlay_ThemeBasedTasksEnabled = true;
    // two letter events: only the run's own index counts
    auto otherLetters = task(Gval::TaskType::COLLECTLETTERS, 5), letters = task(Gval::TaskType::COLLECTLETTERS, 5);
    tasks->dailyPlayerEventTasks->tasks = {otherLetters, letters};
    // Index 1 points to the second entry, so a letter must advance that task and leave the first
    // at 0.
    run->Daily_COLLECTLETTERS_active_index = 1;
    auto hunt = task(Gval::TaskType::COLLECTMAPPEACES, 10);
    tasks->weeklyPlayerEventTasks->tasks = {hunt};

    engine::GameObject* by = toucher("Player");
    record().Koin_increase = 0.5f;
    const float reward = record().currency_reward;
    for (int i = 0; i < 2; ++i) touch(spawn("General/Koin", Vector3(-500, 0, 0)), by);
    EXPECT_FLOAT_EQ(record().currency_reward - reward, 3);
    // Currency and task progress differ on purpose: two koins pay 2 * 1.5 = 3 but advance the task
    // by 2.
    EXPECT_EQ(koins->progress, 2);  // each koin's 1.5 counts as 1

    // The flash is looked up by name, so none may exist beforehand, or the later search could find
    // an old one.
    ASSERT_FALSE(engine::GameObject::find("Game_Letter_Received(Clone)"));
    touch(spawn("General/Collectable_Letter", Vector3(-500, 0, 0)), by);
    EXPECT_EQ(letters->progress, 1);
    EXPECT_EQ(otherLetters->progress, 0);
    // the pickup flashes where the letter was
    engine::GameObject* flash = engine::GameObject::find("Game_Letter_Received(Clone)");
    ASSERT_TRUE(flash);
    EXPECT_FLOAT_EQ(flash->transform()->position().x, -500);

    engine::GameObject* carrier = spawn("Characters/Enemy_Conquistador", Vector3(-300, 0, 0));
    ASSERT_TRUE(carrier);
    // The shipped conquistador carries its piece as a child named MapPiece, so this test uses the
    // real one and not one built by hand.
    engine::Transform* piece = carrier->transform()->find("MapPiece");
    ASSERT_TRUE(piece);
    touch(piece->gameObject(), by);
    EXPECT_EQ(hunt->progress, 1);
    // a second contact with the piece of a carrier already knocked out counts nothing
    touch(piece->gameObject(), by);
    EXPECT_EQ(hunt->progress, 1);
}

TEST_F(PickupsTest, AConquistadorKnockedOutForItsPieceLeapsOff) {
    load(Gval::THEME::WOODS, 12345);
    ASSERT_FALSE(HasFatalFailure());
    struct Row { const char* what; const char* carrier; bool taken; bool leaps; };
    // A leap needs both a conquistador and a taken piece. The second row removes the carrier
    // without a touch, and the third uses another enemy.
    const Row rows[] = {
        {"a conquistador whose piece is taken", "Characters/Enemy_Conquistador", true, true},
        {"a conquistador removed with its piece", "Characters/Enemy_Conquistador", false, false},
        {"an explorer whose piece is taken", "Characters/Enemy_Explorer", true, false},
    };
    // Searches by the instance's name each time, so it gives null before the leap appears and
    // again after it is gone.
    auto leap = [] { return engine::GameObject::find("ConquistadorJumpOff(Clone)"); };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        engine::GameObject* carrier = spawn(r.carrier, Vector3(-300, 0, 50));
        ASSERT_TRUE(carrier);
        engine::Transform* piece = carrier->transform()->find("MapPiece");
        // A carrier whose template has no piece gets one by hand, so that every row has something
        // to touch.
        if (!piece) {
            engine::GameObject* p = engine::GameObject::create("MapPiece");
            p->transform()->setParent(carrier->transform(), false);
            p->addComponent<Collectable_WeeklyHunt>();
            piece = p->transform();
        }
        // The position and the list of parts are copied before the touch, because the carrier and
        // its script may be gone once the step has run.
        const Vector3 pieceAt = piece->position();
        auto* conquistador = carrier->getComponent<Enemy_Conquistador>();
        std::vector<engine::Ref<engine::GameObject>> parts;
        if (conquistador) parts = conquistador->ExtraTransforms;
        if (r.taken) touch(piece->gameObject(), toucher("Player"));
        else engine::destroy(carrier);
        if (r.taken) {
            // Checked before the step, while the parts are marked but still exist; after it their
            // references would read as null.
            for (auto& part : parts) EXPECT_TRUE(part && part->destroyPending());  // its wooden parts break off
        }
        h->step();
        engine::GameObject* jumpOff = leap();
        // Fatal if the leap is missing where it is expected, since the lines below use the object.
        // Rows without a leap end at the next line.
        ASSERT_EQ(jumpOff != nullptr, r.leaps);
        if (!jumpOff) continue;
        // The leap starts 9 above where the piece was, turned half round about the vertical axis.
        EXPECT_LT((jumpOff->transform()->position() - (pieceAt + Vector3(0, 9, 0))).magnitude(), 1e-3f);
        EXPECT_NEAR(jumpOff->transform()->eulerAngles().y, 180, 1e-2f);
        // The leap is still there after 195 steps and gone after 205, so its 4 seconds end between
        // the two checks.
        h->step(195);
        EXPECT_TRUE(leap());
        h->step(10);  // gone after 4 s
        EXPECT_FALSE(leap());
    }
}

} // namespace
} // namespace runtest
