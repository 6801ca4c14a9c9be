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
#include "game/run/world/pickups/Collebtable_Koin.h"
#include "game/run/world/pickups/Collectable_BossLoot.h"
#include "game/run/world/obstacles/EntireLaneBlocker.h"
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
            if (frames < phaseTwo + 20) mostFalling = std::max(mostFalling, fallingKoins());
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
    // one koin burst: its first rows now (two would be twice as many), the rest over 11 frames
    EXPECT_EQ(fallingKoins(), size_t(BossBaseBehaviour::kKoinBurstRowsPerFrame) * 5) << "one koin burst";
    h->step();
    ASSERT_TRUE(run->BossObject);
    h->step(10);
    // the koins fall onto the road and stay for the player, but for the first rows, which the
    // boss running off eats
    EXPECT_GE(fallingKoins(), 100u);
    EXPECT_LE(fallingKoins(), 170u);
    h->step(19);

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
