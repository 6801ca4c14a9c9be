// Each theme's boss fought on the shipped road by a scripted driver: the boss drives in, fires,
// loses its health to the hanging hunters the driver runs into and the buddy throws, wrecks its
// vehicle with the koin burst, runs on foot and falls back until the vehicle catches it; the
// defeat is booked once, however many of the player's colliders touch the boss in one step.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/frame/Main.h"
#include "game/run/actors/RagdollController.h"
#include "game/run/enemies/BossBaseBehaviour.h"
#include "game/run/enemies/BossController.h"
#include "game/run/world/Collebtable_Koin.h"
#include "game/run/world/Collectable_BossLoot.h"
#include "game/run/world/EntireLaneBlocker.h"
#include "tests/game/run/actors/RoadBot.h"

namespace {

using Theme = Gval::THEME;
using Phase = BossBaseBehaviour::BOSSINTERNALSTATE;

class BossFightRunTest : public runtest::RoadBot {
protected:
    // Brings the theme's boss at once and waits for it; false when it did not come.
    bool callBoss(Theme theme) {
        run->BossAsset = main->GetBossAsset(theme);
        if (!run->BossAsset) return false;
        run->CanSpawnBoss = true;
        run->SpawnBossTime = 1;  // a short timer: the fight comes at once
        if (!h->stepUntil([&] { return bool(run->BossObject); }, 200)) return false;
        boss = run->BossObject->getComponent<BossController>();
        fight = boss ? boss->BossBaseBehaviourScript.get() : nullptr;
        return bool(fight);
    }

    // The hanging hunter nearest ahead, if any: a ragdoll whose spine hangs kinematic in the air,
    // or, for the park's boss, a hunter under a balloon where the lent jetpack flies.
    std::optional<engine::Vector3> hangingHunterAhead() const {
        std::optional<engine::Vector3> best;
        auto consider = [&](engine::Vector3 at) {
            if (at.z > z() + 8 && at.z < z() + 160 && (!best || at.z < best->z)) best = at;
        };
        for (RagdollController* r : engine::findObjectsOfType<RagdollController>())
            if (!r->rigidBodies.empty() && r->rigidBodies[0] && r->rigidBodies[0]->isKinematic())
                consider(r->transform()->position());
        for (const auto& balloon : run->ActiveBalloonObjects)
            if (balloon) consider(balloon->transform()->position());
        return best;
    }

    // How far a lane is clear ahead of the vehicle (range when it all is); with walls, a lane
    // wall counts too, and one the vehicle is in stands right before it.
    float clearAhead(int lane, float range, bool walls) const {
        auto o = firstObstacle(kLanes[lane], z() - 2, z() + range, 2.2f, false);
        float d = o ? o->front - z() : range;
        if (!walls) return d;
        const engine::Vector3 centre(kLanes[lane], 2.5f, z() + range / 2), half(2.2f, 2.4f, range / 2 + 2);
        for (engine::Collider* c : engine::Physics::overlapBox(centre, half, engine::Quaternion::identity(), ~0,
                                                               engine::QueryTriggerInteraction::Collide))
            if (c->gameObject()->getComponent<EntireLaneBlocker>())
                d = std::min(d, std::max(0.0f, c->bounds().min().z - z()));
        return d;
    }

    // The fight's driver looks far ahead, as the shots come in sets across the lanes. It heads
    // for the lane that stays clear the longest, or for a hanging hunter's lane when that is clear
    // up to it; a hunter in a lane wall it enters only at the last moment, from the lane beside,
    // so as to be out of the fire before it burns. One lane at a time; it jumps only low things.
    void decideInFight() {
        if (vehicle->moveFlagCheck(Mode::Left | Mode::Right)) return;
        constexpr float range = 130;
        const int lane = nearestLane(vehicle->targetOffset.x);
        float clear[3];
        for (int l = 0; l < 3; ++l) clear[l] = clearAhead(l, range, true);
        int target = lane;
        for (int l = 0; l < 3; ++l)
            if (clear[l] > clear[target] + 1) target = l;
        if (auto hunter = hangingHunterAhead()) {
            const int to = nearestLane(hunter->x);
            const float dz = hunter->z - z();
            if (clearAhead(to, range, false) > dz + 3) {
                if (clear[to] > dz + 3 || dz < 12) {
                    target = to;
                } else {
                    int beside = -1;
                    for (int side : {to - 1, to + 1})
                        if (side >= 0 && side < 3 && clear[side] > dz + 3 &&
                            (beside < 0 || std::abs(side - lane) < std::abs(beside - lane)))
                            beside = side;
                    if (beside >= 0) target = beside;
                }
            }
        }
        if (target != lane) {
            const int next = lane + (target > lane ? 1 : -1);
            if (!firstObstacle(kLanes[next], z() - 6, z() + 18, 4.2f, false)) {
                steer(next < lane ? Mode::Left : Mode::Right);
                return;
            }
        }
        if (auto ahead = firstObstacle(kLanes[lane], z() - 2, z() + 12, 2.2f, true))
            if (!vehicle->moveFlagCheck(Mode::Jump) && ahead->front - z() > 3 && ahead->top < 4.5f) steer(Mode::Jump);
    }

    size_t fallingKoins() const {
        size_t n = 0;
        for (Collebtable_Koin* k : engine::findObjectsOfType<Collebtable_Koin>())
            if (k->gameObject()->getComponent<engine::Rigidbody>()) ++n;
        return n;
    }

    engine::Ref<BossController> boss;
    engine::Ref<BossBaseBehaviour> fight;
};

TEST_F(BossFightRunTest, EveryThemesBossIsFoughtToItsDefeat) {
    for (Theme theme : {Theme::WOODS, Theme::CITY, Theme::PARK, Theme::WASTELAND, Theme::FILMSET}) {
        SCOPED_TRACE(engine::enumName(theme));
        drive(theme, 500 + uint32_t(theme));
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(callBoss(theme));
        const float health = boss->Health;
        EXPECT_GE(health, 5);
        const int bossesBefore = main->GamePlayValues->bosses_knockedout;

        // the first phase: to the wreck of its vehicle
        bool arrived = false, fired = false;
        float lowest = health;
        int frames = 0;
        for (; frames < 20000 && !dead() && fight && fight->BossInternalState == Phase::PHASE_ONE; ++frames) {
            decideInFight();
            h->step();
            arrived = arrived || boss->InAttackPosition;
            fired = fired || bool(fight->LastFiredProjectiles[0]);
            if (boss) lowest = std::min(lowest, boss->Health);
        }
        ASSERT_FALSE(dead()) << "crashed in the first phase at z " << z();
        ASSERT_TRUE(fight);
        EXPECT_TRUE(arrived);
        EXPECT_TRUE(fired);  // shots, or the wasteland's walls
        EXPECT_LE(lowest, 1) << "the thrown hunters took its health";
        EXPECT_EQ(fight->BossInternalState, Phase::PHASE_TWO);
        EXPECT_FALSE(fight->BossVehicle);
        // the koin burst, thrown over the first frames of the second phase
        size_t mostFalling = fallingKoins();

        // on foot, falling back until the vehicle catches it
        for (const int phaseTwo = frames; frames < 40000 && !dead() && fight; ++frames) {
            decideInFight();
            h->step();
            if (frames < phaseTwo + 10) mostFalling = std::max(mostFalling, fallingKoins());
        }
        EXPECT_GE(mostFalling, 100u) << "the koin burst";
        ASSERT_FALSE(dead()) << "crashed in the second phase at z " << z();
        EXPECT_FALSE(run->BossObject);
        EXPECT_EQ(main->GamePlayValues->bosses_knockedout, bossesBefore + 1);
        EXPECT_EQ(engine::findObjectsOfType<Collectable_BossLoot>().size(), 1u);
        h.reset();
    }
}

TEST_F(BossFightRunTest, TwoPlayerContactsInOneStepEndEachStageOnce) {
    drive(Theme::CITY, 600);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(callBoss(Theme::CITY));
    ASSERT_TRUE(h->stepUntil([&] { return boss->InAttackPosition; }, 600));
    // a second collider of the player's layer on the vehicle: both touch the boss in one step
    engine::Collider* body = vehicle->getComponent<engine::BoxCollider>();
    ASSERT_TRUE(body);
    engine::GameObject* extra = engine::GameObject::create("second collider");
    extra->setLayer(vehicle->gameObject()->layer());
    extra->transform()->setParent(vehicle->transform(), false);
    auto* second = extra->addComponent<engine::BoxCollider>();
    second->setIsTrigger(true);

    // the vehicle's wreck, once: the second contact must not defeat the boss that just jumped out
    boss->onTriggerEnter(body);
    boss->onTriggerEnter(second);
    EXPECT_EQ(fight->BossInternalState, Phase::PHASE_TWO);
    // one koin burst: its first rows now (two would be twice as many), the rest over 5 frames
    EXPECT_EQ(fallingKoins(), size_t(BossBaseBehaviour::kKoinBurstRowsPerFrame) * 5) << "one koin burst";
    h->step();
    ASSERT_TRUE(run->BossObject);
    h->step(4);
    // the koins fall onto the road and stay for the player, but for the first rows, which the
    // boss running off eats
    EXPECT_GE(fallingKoins(), 100u);
    EXPECT_LE(fallingKoins(), 170u);
    h->step(26);

    // the catch, once
    const int bosses = main->GamePlayValues->bosses_knockedout;
    const float loot = main->GamePlayValues->boss_loot_currency_reward;
    boss->onTriggerEnter(body);
    boss->onTriggerEnter(second);
    h->step();
    EXPECT_FALSE(run->BossObject);
    EXPECT_EQ(main->GamePlayValues->bosses_knockedout, bosses + 1);
    const auto chests = engine::findObjectsOfType<Collectable_BossLoot>();
    ASSERT_EQ(chests.size(), 1u);
    EXPECT_GT(chests[0]->LootAmount, 0);
    EXPECT_EQ(main->GamePlayValues->boss_loot_currency_reward, loot + float(chests[0]->LootAmount));
}

}  // namespace
