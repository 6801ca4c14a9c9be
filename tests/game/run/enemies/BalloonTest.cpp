// Balloons popping for points or exploding on the vehicle, and the balloon wave's generator:
// its lanes, its height curves, its flight ahead of the camera, and a jetpack wave popped for points.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "engine/core/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Object.h"
#include "game/base/GeneralConfigsAsset.h"
#include "game/frame/Main.h"
#include "game/base/ResLoad.h"
#include "game/progression/ItemAsset.h"
#include "game/run/actors/SkillActivation.h"
#include "game/progression/SkillAsset.h"
#include "game/run/actors/SkillExecuter.h"
#include "game/run/actors/EnemyController.h"
#include "game/run/enemies/Balloon.h"
#include "game/run/enemies/BalloonEnemyGenerator.h"
#include "game/run/world/pickups/Collebtable_Koin.h"
#include "tests/game/run/actors/VehicleFixture.h"

namespace {

using engine::Vector3;
using BT = Gval::BALLOONTYPES;

class BalloonTest : public runtest::VehicleFixture {
protected:
    void SetUp() override {
        drive(Gval::THEME::WOODS, 12345, true);
        if (HasFatalFailure()) return;
        vehicle->health = 5;  // room for the hits of a test
        main->userData->setInt(UserData::IntValues::Tuto_JetPack, 1);  // the first jetpack's explanation was seen
    }
    int frames(double seconds) const { return int(std::lround(seconds / h->engine().config().frameTime)); }

    // The jetpack boost of the given length starts on the vehicle with the balloon wave ready, as
    // its chest would start it.
    void startWaveWithJetpack(int seconds) {
        auto jetpack = ResLoad::instance->getSkill(Gval::GLOBALTYPE::Boost_Jetpack);
        ASSERT_TRUE(jetpack);
        ASSERT_TRUE(jetpack->prefab);
        run->InitBalloonFlyEnemies();
        engine::GameObject* j =
            engine::instantiate(jetpack->prefab, vehicle->transform()->position(), engine::Quaternion::identity());
        auto skill = std::make_shared<SkillAsset>(Gval::SKILLTYPE::Boost_JetPack_Skill, seconds, 0.0f, 0.0f, 0.0f);
        auto a = std::make_shared<SkillActivation>(skill, jetpack);
        a->instance = j;
        j->getComponent<SkillExecuter>()->ExecuteSkill(a);
    }

    // A collider on the named layer, standing where the test puts it.
    engine::Collider* toucher(const char* layer, Vector3 at = Vector3(0, 40, 0)) {
        engine::GameObject* o = engine::GameObject::create(std::string("Toucher_") + layer);
        o->setLayer(engine::LayerMask::nameToLayer(layer));
        o->transform()->setPosition(at);
        return o->addComponent<engine::SphereCollider>();
    }
    Balloon* balloon(BT kind, bool pops, Vector3 at = Vector3(0, 40, 300)) {
        engine::GameObject* o = engine::GameObject::create("Balloon");
        o->transform()->setPosition(at);
        auto* b = o->addComponent<Balloon>();
        b->BalloonType = kind;
        b->PlayerHitReceivePoints = pops;
        return b;
    }
    int points() const { return main->GamePlayValues->balloon_enemypoints; }
    BalloonEnemyGenerator* generator() { return run->BalloonEnemyGeneratorObject.get(); }
};

TEST_F(BalloonTest, BalloonPointsByKind) {
    struct Row {
        BT kind;
        int points;
    };
    const Row rows[] = {{BT::Balloon_LowPoints, 250}, {BT::Balloon_MediumPoints, 500}, {BT::Balloon_HighPoints, 750},
                        {BT::Balloon_Bomb, 100}, {BT(9), 100}};
    for (const Row& r : rows) EXPECT_EQ(Main::GetBalloonPoints(r.kind), r.points) << int(r.kind);
}

// Which contacts pop a balloon, for how many points and at what cost in health.
TEST_F(BalloonTest, ContactsPopPointsBalloonsAndBombsByTheirRules) {
    struct Row {
        BT kind;
        bool pops;
        const char* layer;
        bool popped;
        int points;
        int healthLost;
    };
    const Row rows[] = {
        {BT::Balloon_LowPoints, true, "Default", true, 250, 0},
        {BT::Balloon_MediumPoints, true, "Player", true, 500, 0},
        {BT::Balloon_HighPoints, true, "Ragdoll", true, 750, 0},
        {BT::Balloon_HighPoints, false, "Player", false, 0, 0},  // only its hunter's knock-out pops it
        {BT::Balloon_Bomb, true, "Default", false, 0, 0},        // a bomb waits for the vehicle
        {BT::Balloon_Bomb, false, "Enemy", false, 0, 0},
        {BT::Balloon_Bomb, false, "Player", true, 0, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(int(r.kind)) + " " + r.layer);
        vehicle->invulnerable = false;
        const int hp = int(vehicle->health), before = points();
        Balloon* b = balloon(r.kind, r.pops);
        engine::Collider* c = toucher(r.layer);
        b->onTriggerEnter(c);
        b->onTriggerEnter(c);  // a second contact in the same step changes nothing more
        EXPECT_EQ(b->gameObject()->destroyPending(), r.popped);
        EXPECT_EQ(points() - before, r.points);
        EXPECT_EQ(hp - int(vehicle->health), r.healthLost);
        h->step();
    }
}

TEST_F(BalloonTest, APopShowsItsEffectAboveAndAheadAndABombExplodesAtTheVehicle) {
    Balloon* b = balloon(BT::Balloon_LowPoints, true, Vector3(10, 40, 300));
    b->onTriggerEnter(toucher("Default"));
    engine::GameObject* pop = engine::GameObject::find("Effect_Balloon_Pop(Clone)");
    ASSERT_TRUE(pop);
    EXPECT_EQ(pop->transform()->position(), Vector3(10, 48, 302));

    Balloon* bomb = balloon(BT::Balloon_Bomb, false, Vector3(0, 40, 400));
    bomb->onTriggerEnter(toucher("Player", Vector3(1, 39, 399)));
    engine::GameObject* blast = engine::GameObject::find("Explosion(Clone)");
    ASSERT_TRUE(blast);
    EXPECT_EQ(blast->transform()->position(), Vector3(1, 39, 399));
    engine::Ref<engine::GameObject> popRef = pop, blastRef = blast;
    h->step(frames(2.1));
    EXPECT_FALSE(popRef);
    EXPECT_TRUE(blastRef);
    h->step(frames(3));
    EXPECT_FALSE(blastRef);
}

// The wave's templates: three hunters' balloons that wait for their hunter, and the lone one that
// pops on contact and faces the oncoming vehicle.
TEST_F(BalloonTest, TheWaveBalloonsAreBalloonsOfTheirKind) {
    const auto& templates = ResLoad::instance->generalConfigsAsset->BalloonEnemyPointObjects;
    ASSERT_EQ(templates.size(), 4u);
    std::set<BT> hunterKinds;
    for (size_t i = 0; i < templates.size(); ++i) {
        SCOPED_TRACE(i);
        engine::GameObject* o = engine::instantiate(templates[i], Vector3(0, 40, 300), engine::Quaternion::identity());
        Balloon* b = o->getComponent<Balloon>();
        ASSERT_TRUE(b);
        auto* trigger = o->getComponent<engine::SphereCollider>();
        ASSERT_TRUE(trigger);
        EXPECT_TRUE(trigger->isTrigger());
        EXPECT_NE(b->BalloonType, BT::Balloon_Bomb);
        EXPECT_EQ(b->PlayerHitReceivePoints, i == 3);
        if (i < 3) hunterKinds.insert(b->BalloonType);
        const float yaw = o->transform()->eulerAngles().y;
        EXPECT_NEAR(std::fmod(yaw + 360, 360), i == 3 ? 180 : 0, 1e-3f);
    }
    EXPECT_EQ(hunterKinds.size(), 3u);
}

// A new generator starts in a side lane, never the centre; then centre, a side, centre.
TEST_F(BalloonTest, TheGeneratorStartsAtASideAndAlternatesWithTheCentre) {
    std::set<float> starts;
    for (int i = 0; i < 24; ++i) {
        engine::GameObject* o = engine::GameObject::create("Generator");
        auto* g = o->addComponent<BalloonEnemyGenerator>();
        EXPECT_FALSE(g->MoveObjectEnabled);
        EXPECT_TRUE(g->CurrentXPos == 10 || g->CurrentXPos == -10) << g->CurrentXPos;
        EXPECT_EQ(g->TargetXPos, g->CurrentXPos);
        starts.insert(g->CurrentXPos);
        for (int k = 0; k < 6; ++k) {
            g->newXPos(false);
            if (k % 2 == 0) {
                EXPECT_EQ(g->TargetXPos, 0);
            } else {
                EXPECT_TRUE(g->TargetXPos == 10 || g->TargetXPos == -10);
            }
        }
    }
    EXPECT_EQ(starts.size(), 2u);  // both sides come up
    // the run's generator is hidden until the wave shows it, and wakes then
    EXPECT_FALSE(generator()->gameObject()->activeSelf());
    run->InitBalloonFlyEnemies();
    EXPECT_TRUE(generator()->CurrentXPos == 10 || generator()->CurrentXPos == -10);
}

TEST_F(BalloonTest, HeightCurvesNeverRepeatUnlessOnlyOneIsAuthored) {
    auto& curves = ResLoad::instance->generalConfigsAsset->BalloonFlyYPosition;
    ASSERT_GE(curves.size(), 2u);
    for (const auto& c : curves) EXPECT_GT(c.length(), 0);
    BalloonEnemyGenerator* g = generator();
    std::set<int> used;
    int last = g->BalloonFlyYPositionAnimCurveIndex;
    for (int i = 0; i < 200; ++i) {
        g->AnimationCurveTime = 1;
        g->NewAnimationCurve(false);
        const int now = g->BalloonFlyYPositionAnimCurveIndex;
        ASSERT_NE(now, last) << i;
        used.insert(now);
        EXPECT_EQ(g->AnimationCurveTime, 0);
        EXPECT_EQ(g->LastCurveTime, curves[size_t(now)].length());
        last = now;
    }
    EXPECT_EQ(used.size(), curves.size());
    g->AnimationCurveTime = 0.5f;
    EXPECT_FLOAT_EQ(g->GetCurveValue(), curves[size_t(last)].evaluate(0.5f));

    // one curve: it follows itself; none: nothing to pick, nothing breaks
    const auto authored = curves;
    curves.resize(1);
    g->NewAnimationCurve(false);
    EXPECT_EQ(g->BalloonFlyYPositionAnimCurveIndex, 0);
    curves.clear();
    g->NewAnimationCurve(false);
    EXPECT_EQ(g->BalloonFlyYPositionAnimCurveIndex, 0);
    curves = authored;
}

TEST_F(BalloonTest, AnObstacleSendsTheGeneratorToTheNextLaneAtOnce) {
    run->InitBalloonFlyEnemies();
    BalloonEnemyGenerator* g = generator();
    const float side = g->CurrentXPos;
    g->TimeNewXPos = 1;
    g->onTriggerEnter(toucher("Default"));
    EXPECT_EQ(g->CurrentXPos, side);
    g->onTriggerEnter(toucher("Blocker"));
    EXPECT_EQ(g->CurrentXPos, 0);
    EXPECT_EQ(g->TargetXPos, 0);
    EXPECT_EQ(g->TimeNewXPos, 4);
}

TEST_F(BalloonTest, InstantiateKoinDropsAPairForEightSecondsUnlessSwitchedOff) {
    BalloonEnemyGenerator* g = generator();
    ASSERT_TRUE(g->koin_prefab);
    g->transform()->setPosition(Vector3(0, 30, 500));
    const auto koinsAt = [] {
        std::vector<engine::GameObject*> out;
        for (Collebtable_Koin* k : engine::findObjectsOfType<Collebtable_Koin>())
            if (!k->gameObject()->destroyPending() && k->transform()->position().y == 30) out.push_back(k->gameObject());
        return out;
    };
    g->spawnKoins = false;
    g->InstantiateKoin();
    EXPECT_TRUE(koinsAt().empty());
    g->spawnKoins = true;
    g->InstantiateKoin();
    auto pair = koinsAt();
    ASSERT_EQ(pair.size(), 2u);
    EXPECT_EQ(std::fabs(pair[0]->transform()->position().x - pair[1]->transform()->position().x), 2);
    h->step(frames(7.9));
    EXPECT_EQ(koinsAt().size(), 2u);
    h->step(frames(0.2));
    EXPECT_TRUE(koinsAt().empty());
}

// While the wave runs the generator flies 220 ahead of the follow body at its authored height,
// without following its height curve and without dropping koins; with drifting on it moves at
// 8 a second and changes between the centre and a side every 4 seconds.
TEST_F(BalloonTest, TheGeneratorFliesAheadAndDriftsOnlyWhileSwitchedOn) {
    BalloonEnemyGenerator* g = generator();
    engine::GameObject* follow = run->Camera_GameModeScript->Camera_follow_object.get();
    run->InitBalloonFlyEnemies();
    const float side = g->CurrentXPos;
    run->BalloonFlyEnemies = false;  // shown, but the wave is not running
    h->step(frames(1));
    EXPECT_EQ(g->AnimationCurveTime, 0);  // outside the wave nothing runs
    run->BalloonFlyEnemies = true;
    h->step(2);
    EXPECT_EQ(g->followObject.get(), follow);
    const Vector3 p = g->myRigidbody->position();
    EXPECT_EQ(p.x, side);
    EXPECT_EQ(p.y, 30);
    EXPECT_NEAR(p.z, follow->transform()->position().z + 220, 1.5f);
    h->step(frames(1));
    EXPECT_EQ(g->CurrentXPos, side);  // no drifting yet
    EXPECT_GT(g->AnimationCurveTime, 0.9f);

    g->MoveObject(true);
    std::vector<float> targets{g->TargetXPos};
    float seenY = 30;
    int koinsAbove = 0;
    for (int f = 0; f < frames(13); ++f) {
        const float before = g->CurrentXPos;
        h->step();
        EXPECT_LE(std::fabs(g->CurrentXPos - before), 8 * 0.02f + 1e-4f);
        if (g->TargetXPos != targets.back()) targets.push_back(g->TargetXPos);
        seenY = std::fmax(seenY, std::fabs(g->myRigidbody->position().y));
    }
    for (Collebtable_Koin* k : engine::findObjectsOfType<Collebtable_Koin>())
        if (k->transform()->position().y > 20) ++koinsAbove;
    EXPECT_EQ(seenY, 30);
    EXPECT_EQ(koinsAbove, 0);
    // the first change comes 4 s after the start, then every 4 s: centre, side, centre
    ASSERT_EQ(targets.size(), 4u);
    EXPECT_EQ(targets[1], 0);
    EXPECT_TRUE(targets[2] == 10 || targets[2] == -10);
    EXPECT_EQ(targets[3], 0);

    run->EndBalloonFlyEnemies();
    EXPECT_FALSE(g->MoveObjectEnabled);
    EXPECT_FALSE(g->gameObject()->activeSelf());
}

// The jetpack boost lifts the vehicle into the wave; flying into the lone balloons pops them
// for points.
TEST_F(BalloonTest, HeadlessJetpackWavePoppedForPoints) {
    startWaveWithJetpack(30);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(generator()->MoveObjectEnabled);

    // lone balloons in the vehicle's lane, where the flight reaches them
    const auto& lone = ResLoad::instance->generalConfigsAsset->BalloonEnemyPointObjects[3];
    const float ceiling = ResLoad::instance->generalConfigsAsset->JetPackFlyingCeiling;
    std::vector<engine::Ref<engine::GameObject>> placed;
    // up to the flying height, where it levels off
    float lastY = y();
    ASSERT_TRUE(h->stepUntil(
        [&] {
            const float now = y();
            const bool level = now > 20 && std::fabs(now - lastY) < 0.005f;
            lastY = now;
            return level;
        },
        frames(12)));
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* o = run->BalloonFlyEnemyIntheAir(Vector3(x(), 30, z() + 40 + 20 * float(i)), false);
        while (o && o->getComponent<Balloon>() == nullptr) {  // a hunter under a balloon came: try again
            engine::destroy(o);
            o = run->BalloonFlyEnemyIntheAir(Vector3(x(), 30, z() + 40 + 20 * float(i)), false);
        }
        ASSERT_TRUE(o);
        EXPECT_EQ(o->name(), lone->name() + "(Clone)");
        // the balloon's trigger at the height the vehicle flies
        o->transform()->setPosition(Vector3(x(), y() - 2, o->transform()->position().z));
        placed.push_back(o);
    }
    const int before = points();
    ASSERT_TRUE(h->stepUntil([&] { return !placed[0] && !placed[1] && !placed[2]; }, frames(12)));
    EXPECT_EQ(points() - before, 3 * Main::GetBalloonPoints(BT::Balloon_HighPoints));
    EXPECT_GT(y(), ceiling * 0.5f);
    EXPECT_GT(vehicle->health, 0);
}

// The wave itself during a jetpack flight: its balloons come 220 ahead of the follow body, and
// every lone balloon in the vehicle's lane that the flight reaches pops for its points.
TEST_F(BalloonTest, HeadlessJetpackWaveSpawnsAheadAndTheFlightPopsItsLoneBalloons) {
    startWaveWithJetpack(25);
    ASSERT_FALSE(HasFatalFailure());
    engine::GameObject* follow = run->Camera_GameModeScript->Camera_follow_object.get();

    struct Lone {
        engine::Ref<engine::GameObject> ref;
        Vector3 at;
        bool gone = false, popped = false;
    };
    std::vector<Lone> lone;
    // the wave's hunters: a knock-out in flight pops the balloon it hangs from, for that balloon's points
    struct Hanging {
        engine::Ref<engine::GameObject> ref;
        int points = 0;
        float lastZ = 0;
        bool gone = false;
    };
    std::vector<Hanging> hanging;
    int hunterPoints = 0;
    const int before = points();
    for (int f = 0; f < frames(22); ++f) {
        h->step();
        if (!run->BalloonFlyEnemies) break;  // the wave's end pops what is left, for nothing
        for (const auto& r : run->ActiveBalloonObjects) {
            engine::GameObject* o = r.get();
            if (!o) continue;
            if (EnemyController* e = o->getComponent<EnemyController>()) {
                const Balloon* b = e->BalloonObjectReference ? e->BalloonObjectReference->getComponent<Balloon>() : nullptr;
                if (b && std::none_of(hanging.begin(), hanging.end(), [&](const Hanging& k) { return k.ref.get() == o; }))
                    hanging.push_back({r, Main::GetBalloonPoints(b->BalloonType), o->transform()->position().z});
                continue;
            }
            if (!o->getComponent<Balloon>()) continue;
            if (std::any_of(lone.begin(), lone.end(), [&](const Lone& l) { return l.ref.get() == o; })) continue;
            // a new one: at the generator's z, far ahead
            EXPECT_NEAR(o->transform()->position().z, follow->transform()->position().z + 220, 2.0f);
            lone.push_back({r, o->transform()->position()});
        }
        for (Hanging& k : hanging) {
            if (k.gone) continue;
            if (k.ref && !k.ref->destroyPending()) {
                k.lastZ = k.ref->transform()->position().z;
                continue;
            }
            k.gone = true;
            if (std::fabs(k.lastZ - z()) < 10) hunterPoints += k.points;  // knocked out in flight
        }
        for (Lone& l : lone) {
            if (l.gone || (l.ref && !l.ref->destroyPending())) continue;
            l.gone = true;
            l.popped = std::fabs(l.at.z - z()) < 10;  // met in flight, not left behind
        }
    }
    int popped = 0, inLane = 0;
    for (const Lone& l : lone) {
        popped += l.popped;
        if (std::fabs(l.at.x - x()) < 1 && l.at.z < z() - 5) {
            ++inLane;
            EXPECT_TRUE(l.popped) << "at " << l.at.x << ", " << l.at.z;
        }
    }
    EXPECT_GT(inLane, 0);
    EXPECT_EQ(points() - before, popped * Main::GetBalloonPoints(BT::Balloon_HighPoints) + hunterPoints);
}

}  // namespace
