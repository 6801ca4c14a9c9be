// Straight shots: their flight at height 1, which contacts they ignore, end on or hurt (each target
// once per shot), the end of the flight, and the two shooting skills that fire them.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/core/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Object.h"
#include "game/frame/Main.h"
#include "game/base/ResLoad.h"
#include "game/progression/ItemAsset.h"
#include "game/run/actors/EnemyController.h"
#include "game/run/actors/ObjectGlobalInfo.h"
#include "game/run/actors/SkillActivation.h"
#include "game/progression/SkillAsset.h"
#include "game/run/actors/SkillExecuter.h"
#include "game/run/enemies/ProjectileController.h"
#include "game/run/world/pickups/Collebtable_Koin.h"
#include "tests/game/run/actors/VehicleFixture.h"

namespace {

using engine::Vector3;
using EP = ResLoad::EffectPrefabs;
using Shot = ProjectileController::ShootInfo;

class ProjectileTest : public runtest::VehicleFixture {
protected:
    void SetUp() override {
        drive(Gval::THEME::WOODS, 12345, true);
        if (HasFatalFailure()) return;
        vehicle->health = 5;  // room for the hits of a test
        shooter = engine::GameObject::create("Shooter");
        shooter->transform()->setPosition(Vector3(30, 1, 0));
    }
    int frames(double seconds) const { return int(std::lround(seconds / h->engine().config().frameTime)); }

    // The squirrel's bullet fired along +z beside the road (nothing stands there), with a shot of
    // its own unless one is given.
    ProjectileController* fire(Vector3 at = Vector3(30, 6, 100), std::shared_ptr<Shot> shot = nullptr) {
        auto t = ResLoad::loadEffectPrefab(EP::gameprojetile_Squirrel_Bullet);
        EXPECT_TRUE(t);
        if (!t) return nullptr;
        auto* p = engine::instantiate(t, at, engine::Quaternion::identity())->getComponent<ProjectileController>();
        EXPECT_TRUE(p);
        if (p) p->myShootInfo = shot ? shot : std::make_shared<Shot>(shooter, 0.1f, 1);
        return p;
    }
    engine::Collider* onLayer(const char* layer) {
        engine::GameObject* o = engine::GameObject::create(std::string("Other_") + layer);
        o->setLayer(engine::LayerMask::nameToLayer(layer));
        o->transform()->setPosition(Vector3(60, 0, 0));
        return o->addComponent<engine::BoxCollider>();
    }
    engine::Collider* vehicleCollider() { return vehicle->gameObject()->getComponent<engine::BoxCollider>(); }
    // A hunter of the run's kind, knocked out by any hit.
    EnemyController* hunterAt(Vector3 at) {
        auto t = ResLoad::loadPrefab("Characters/" + engine::enumName(run->EnemyType));
        EXPECT_TRUE(t);
        if (!t) return nullptr;
        return engine::instantiate(t, at, engine::Quaternion::Euler(0, 180, 0))->getComponent<EnemyController>();
    }
    int knockouts() const { return main->GamePlayValues->knockouts; }
    bool hitEffectShown() const { return engine::GameObject::find("Game_effect_hit_01(Clone)") != nullptr; }
    void clearHitEffects() {
        while (engine::GameObject* e = engine::GameObject::find("Game_effect_hit_01(Clone)")) engine::destroyImmediate(e);
    }

    engine::GameObject* shooter = nullptr;
};

// A shot flies at height 1 to 150 ahead at its speed; a single step longer than 90 ends it at
// once, where it is.
TEST_F(ProjectileTest, TheFlightRunsAtHeightOneToItsEndOrEndsOnAnOversizedStep) {
    struct Row {
        float speed;
        int stepsToEnd;  // physics steps until the flight is over
        float firstStep;  // how far the first step carries it
    };
    // a step is 0.02 s: 4000 a second is 80 a step, 5000 is 100
    const Row rows[] = {{45, 167, 0.9f}, {4000, 2, 80}, {5000, 1, 0}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.speed);
        int calls = 0;
        engine::GameObject* calledWith = nullptr;
        auto shot = std::make_shared<Shot>(shooter, 0.1f, 1);
        shot->skillExecuterCallBackDel = [&](engine::GameObject* o) {
            ++calls;
            calledWith = o;
        };
        ProjectileController* p = fire(Vector3(30, 6, 100), shot);
        ASSERT_TRUE(p);
        p->speed = r.speed;
        engine::Ref<engine::GameObject> ref = p->gameObject();
        EXPECT_EQ(p->transform()->position(), Vector3(30, 1, 100));  // set to height 1 when first on
        EXPECT_EQ(p->targetPosition, Vector3(30, 1, 250));
        Vector3 lastStart = p->transform()->position();  // where the last step began
        h->step();
        EXPECT_NEAR(p->transform()->position().z, 100 + r.firstStep, 1e-3f);
        int steps = 1;
        while (p->moving && steps < 400) {
            lastStart = p->transform()->position();
            h->step();
            ++steps;
        }
        EXPECT_EQ(steps, r.stepsToEnd);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(calledWith, p->gameObject());
        EXPECT_FLOAT_EQ(p->destroyTime, 0.1f);
        const Vector3 end = p->transform()->position();
        if (r.speed < 4500) {
            EXPECT_LT((end - p->targetPosition).magnitude(), 0.1f + 1e-4f);
        } else {
            EXPECT_EQ(end, Vector3(30, 1, 100));  // it never moved
        }
        // its end effect on the road's height where the ending step found it (the body's last
        // move lands after the step), and it is gone after the shot's delay
        engine::GameObject* fx = engine::GameObject::find("WoodBreakEffect(Clone)");
        ASSERT_TRUE(fx);
        EXPECT_EQ(fx->transform()->position(), Vector3(lastStart.x, 1, lastStart.z));
        h->step(frames(0.12));
        EXPECT_FALSE(ref);
        engine::destroyImmediate(fx);
    }
}

// What each kind of contact does to a flying shot.
TEST_F(ProjectileTest, ContactsAreIgnoredEndTheFlightOrHurt) {
    enum class Other { Shooter, Blocker, BareEnemyCollider, Plain, Vehicle, Hunter };
    struct Row {
        const char* what;
        Other other;
        int stepsFirst;  // physics steps flown before the contact
        bool ends;
        bool hurts;
    };
    const Row rows[] = {
        {"its own shooter", Other::Shooter, 10, false, false},
        {"a blocker", Other::Blocker, 0, true, false},
        {"an enemy-layer collider without a hunter", Other::BareEnemyCollider, 10, false, false},
        {"something else in the 5th step", Other::Plain, 4, false, false},
        {"something else after 5 steps", Other::Plain, 5, true, false},
        {"the vehicle", Other::Vehicle, 0, true, true},
        {"a hunter", Other::Hunter, 0, true, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        vehicle->invulnerable = false;
        clearHitEffects();
        ProjectileController* p = fire();
        ASSERT_TRUE(p);
        h->step(r.stepsFirst);
        ASSERT_TRUE(p->moving);
        EXPECT_EQ(p->frames, r.stepsFirst);
        engine::Collider* c = nullptr;
        engine::Ref<engine::GameObject> hunter;
        switch (r.other) {
        case Other::Shooter: {
            shooter->setLayer(engine::LayerMask::nameToLayer("Player"));
            c = shooter->addComponent<engine::BoxCollider>();
            break;
        }
        case Other::Blocker: c = onLayer("Blocker"); break;
        case Other::BareEnemyCollider: c = onLayer("Enemy"); break;
        case Other::Plain: c = onLayer("Terrain"); break;
        case Other::Vehicle: c = vehicleCollider(); break;
        case Other::Hunter: {
            EnemyController* e = hunterAt(Vector3(60, 0, 300));
            ASSERT_TRUE(e);
            hunter = e->gameObject();
            c = e->getComponent<engine::SphereCollider>();
            break;
        }
        }
        ASSERT_TRUE(c);
        const float hp = vehicle->health;
        const int ko = knockouts();
        p->onTriggerEnter(c);
        EXPECT_EQ(!p->moving, r.ends);
        EXPECT_EQ(hitEffectShown(), r.hurts);  // a blocker ends the shot without a hit
        EXPECT_FLOAT_EQ(hp - vehicle->health, r.other == Other::Vehicle ? 1.0f : 0.0f);
        EXPECT_EQ(knockouts() - ko, r.other == Other::Hunter ? 1 : 0);
        h->step();
    }
}

// A shot hurts each character once, whichever of its projectiles touches it; an ended shot
// hurts no one.
TEST_F(ProjectileTest, AShotHitsEachCharacterOnce) {
    auto shared = std::make_shared<Shot>(shooter, 0.1f, 2);
    ProjectileController* first = fire(Vector3(30, 6, 100), shared);
    ProjectileController* second = fire(Vector3(32, 6, 100), shared);
    h->step();
    const float hp = vehicle->health;
    first->onTriggerEnter(vehicleCollider());
    EXPECT_FLOAT_EQ(hp - vehicle->health, 1);
    ASSERT_EQ(shared->listObjectsHit.size(), 1u);
    EXPECT_EQ(shared->listObjectsHit[0].get(), vehicle->gameObject());

    vehicle->invulnerable = false;
    second->onTriggerEnter(vehicleCollider());
    EXPECT_TRUE(second->moving);  // it flies on
    EXPECT_FLOAT_EQ(hp - vehicle->health, 1);
    EXPECT_EQ(shared->listObjectsHit.size(), 1u);

    // a stopped shot waiting for its removal hurts no one
    ProjectileController* stopped = fire();
    stopped->onTriggerEnter(onLayer("Blocker"));
    ASSERT_FALSE(stopped->moving);
    stopped->onTriggerEnter(vehicleCollider());
    EXPECT_FLOAT_EQ(hp - vehicle->health, 1);

    // another shot may hit it again
    ProjectileController* third = fire();
    third->onTriggerEnter(vehicleCollider());
    EXPECT_FLOAT_EQ(hp - vehicle->health, 2);
}

// A hunter's shot fired down an empty lane at a hunter knocks it out once and ends there.
TEST_F(ProjectileTest, HeadlessShotKnocksOutAHunterOnce) {
    const float z0 = z() + 120;
    for (Collebtable_Koin* k : engine::findObjectsOfType<Collebtable_Koin>()) engine::destroyImmediate(k->gameObject());
    EnemyController* e = hunterAt(Vector3(-10, 0, z0 + 12));
    ASSERT_TRUE(e);
    engine::Ref<engine::GameObject> hunter = e->gameObject();
    engine::GameObject* gun = engine::GameObject::create("Gun");
    gun->transform()->setPosition(Vector3(-10, 1, z0));
    auto* exec = gun->addComponent<SkillExecuter>();
    auto asset = std::make_shared<SkillAsset>(Gval::SKILLTYPE::None, 1, 0.0f, 0.0f, 0.0f);
    asset->effectPrefabs = EP::gameprojetile_Hunter_Bullet;
    exec->startRoutine(exec->Skill_Hunter_Shoot(std::make_shared<SkillActivation>(asset, std::make_shared<ItemAsset>()), {}));
    std::vector<ProjectileController*> shots = engine::findObjectsOfType<ProjectileController>();
    ASSERT_EQ(shots.size(), 1u);
    engine::Ref<engine::GameObject> shot = shots[0]->gameObject();
    std::shared_ptr<Shot> info = shots[0]->myShootInfo;
    ASSERT_TRUE(info);

    const int ko = knockouts();
    ASSERT_TRUE(h->stepUntil([&] { return !hunter || hunter->destroyPending(); }, frames(1.5)));
    EXPECT_EQ(knockouts() - ko, 1);
    EXPECT_EQ(info->listObjectsHit.size(), 1u);
    ASSERT_TRUE(shot);
    EXPECT_FALSE(shot->getComponent<ProjectileController>()->moving);
    EXPECT_LT(shot->transform()->position().z, z0 + 12);  // it stopped at the hunter
    h->step(frames(0.5));
    EXPECT_FALSE(shot);
    EXPECT_EQ(knockouts() - ko, 1);
}

// The hunter's shot: the skill's template at the executer, along its forward, with a shot whose
// shooter is the executer; the starter hears of it at once.
TEST_F(ProjectileTest, HunterShootFiresTheSkillsTemplateAlongTheExecutersForward) {
    engine::GameObject* gun = engine::GameObject::create("Gun");
    gun->transform()->setPosition(Vector3(30, 4, 100));
    gun->transform()->setRotation(engine::Quaternion::Euler(0, 90, 0));
    auto* exec = gun->addComponent<SkillExecuter>();
    auto asset = std::make_shared<SkillAsset>(Gval::SKILLTYPE::None, 1, 0.0f, 0.0f, 0.0f);
    asset->effectPrefabs = EP::gameprojetile_Hunter_Bullet;
    int calls = 0;
    engine::GameObject* calledWith = nullptr;
    exec->startRoutine(exec->Skill_Hunter_Shoot(std::make_shared<SkillActivation>(asset, std::make_shared<ItemAsset>()),
                                                [&](engine::GameObject* o) {
                                                    ++calls;
                                                    calledWith = o;
                                                }));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(calledWith, gun);
    engine::GameObject* bullet = engine::GameObject::find("gameprojetile_Hunter_Bullet(Clone)");
    ASSERT_TRUE(bullet);
    auto* p = bullet->getComponent<ProjectileController>();
    ASSERT_TRUE(p);
    ASSERT_TRUE(p->myShootInfo);
    EXPECT_EQ(p->myShootInfo->shooter.get(), gun);
    EXPECT_FLOAT_EQ(p->myShootInfo->destroyTime, 0.1f);
    EXPECT_GE(p->myShootInfo->listInstances.capacity(), 1u);
    EXPECT_EQ(bullet->transform()->position(), Vector3(30, 1, 100));
    EXPECT_NEAR(p->targetPosition.x, 180, 1e-3f);
    EXPECT_NEAR(p->targetPosition.z, 100, 1e-3f);
    h->step(3);
    EXPECT_GT(bullet->transform()->position().x, 30);
    EXPECT_EQ(calls, 1);
}

// The squirrel's bullets: one whenever the interval runs out; the use's time runs down only in
// the frames that fire, so it fires until that time is spent, then calls back.
TEST_F(ProjectileTest, SquirrelShootFiresAtItsIntervalUntilItsTimeIsSpent) {
    engine::GameObject* gun = engine::GameObject::create("Squirrel");
    gun->transform()->setPosition(Vector3(30, 4, 100));
    gun->transform()->setRotation(engine::Quaternion::Euler(0, 90, 0));
    auto* exec = gun->addComponent<SkillExecuter>();
    // 0.05 s between bullets is three 0.02 s frames; 0.09 s of use lasts five bullets
    auto asset = std::make_shared<SkillAsset>(Gval::SKILLTYPE::None, 0, 0.0f, 0.0f, 0.05f);
    auto use = std::make_shared<SkillActivation>(asset, std::make_shared<ItemAsset>());
    use->currentDuration = 0.09f;
    int calls = 0;
    const auto bullets = [] {
        int n = 0;
        for (ProjectileController* p : engine::findObjectsOfType<ProjectileController>())
            if (p->gameObject()->name() == "gameprojetile_Squirrel_Bullet(Clone)") ++n;
        return n;
    };
    exec->startRoutine(exec->Skill_Squirrel_Shoot(use, [&](engine::GameObject*) { ++calls; }));
    std::vector<int> counts;
    for (int f = 0; f < 18; ++f) {
        h->step();
        counts.push_back(bullets());
    }
    // the first frame of the use counts down too: bullets in frames 1, 4, 7, 10 and 13
    EXPECT_EQ(counts[0], 0);
    EXPECT_EQ(counts[1], 1);
    EXPECT_EQ(counts[3], 1);
    EXPECT_EQ(counts[4], 2);
    EXPECT_EQ(counts[12], 4);
    EXPECT_EQ(counts[13], 5);
    EXPECT_EQ(counts.back(), 5);
    EXPECT_EQ(calls, 1);
    for (ProjectileController* p : engine::findObjectsOfType<ProjectileController>()) {
        ASSERT_TRUE(p->myShootInfo);
        EXPECT_EQ(p->myShootInfo->shooter.get(), gun);
    }
}

}  // namespace
