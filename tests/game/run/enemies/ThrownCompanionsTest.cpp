// The companions of thrown hunters: the contact rules of a ragdoll flown by plain physics (hits,
// brushes, the extra-health chest, the leaping boss ragdoll), the sweeper ahead of the vehicle
// with the jump-start item that carries it, and the body that keeps to its parent's lane.

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/physics/Collision.h"
#include "engine/scene/Object.h"
#include "game/progression/ItemAsset.h"
#include "game/run/actors/EnemyController.h"
#include "game/run/enemies/FlyingRagdollChecker.h"
#include "game/run/enemies/FollowParentObject.h"
#include "game/run/enemies/ForwardDestroyer.h"
#include "game/run/world/pickups/Chest_Ability_Throw_Hunters_Spawn_Extra_HP.h"
#include "game/run/world/VehicleItem.h"
#include "tests/game/run/enemies/ThrownFixture.h"

namespace runtest {
namespace {

using engine::Vector3;

// Feeds hand-made contacts to a ragdoll's checker and steps real frames for the sweeper and the
// follower, then reads back what was smashed, removed, counted or left on the road. The contact
// tests call the checker's handler directly, so speed, draw and other object are set by the test
// and not by the physics. Run state such as the vehicle's inventory, the game state and the
// mission's progress is shared, so tests that change it in a loop put it back between passes.
// Removals are often deferred, which is why some checks read a pending flag and others step a
// frame first.
class CompanionsTest : public ThrownFixture {
protected:
    // A ragdoll thrown by force, as the buddy's physics throw leaves it: the checker on its spine.
    FlyingRagdollChecker* forceThrown(Vector3 at) {
        // A failed load is recorded and gives null, so callers assert the result before using it.
        auto t = ResLoad::loadPrefab("Ragdolls/Enemy_Hunter_ragdoll");
        EXPECT_TRUE(t);
        if (!t) return nullptr;
        engine::GameObject* go = engine::instantiate(t, at, engine::Quaternion::identity());
        // The checker goes on the spine, not on the root. Tests that ask whether the whole ragdoll
        // goes must therefore climb to the root from the checker's transform.
        engine::GameObject* spine = go->getComponent<ObjectGlobalInfo>()->spine.get();
        spine->getComponent<engine::Rigidbody>()->setUseGravity(false);
        return spine->addComponent<FlyingRagdollChecker>();
    }

    // A contact of the checker's body with `other` at the relative velocity.
    static engine::Collision contact(engine::GameObject* other, Vector3 relativeVelocity) {
        // Just these four fields are filled in; a handler that came to read contact points or an
        // impulse would need them set here too.
        engine::Collision c;
        c.gameObject = other;
        c.collider = other->getComponent<engine::Collider>();
        c.transform = other->transform();
        c.relativeVelocity = relativeVelocity;
        return c;
    }

    // The first seed after which the chest's draw from 0..19 gives `want`.
    static int seedDrawing(int want) {
        // The loop has no upper bound, so `want` must lie from 0 to ExtraHpChestChance - 1 or it
        // never ends. The draw that finds the seed also uses it up, so the caller has to seed
        // again with the result.
        for (int s = 1;; ++s) {
            engine::Random::initState(s);
            if (engine::Random::range(0, FlyingRagdollChecker::ExtraHpChestChance) == want) return s;
        }
    }

    static std::vector<engine::GameObject*> chests() {
        std::vector<engine::GameObject*> out;
        for (auto* c : engine::findObjectsOfType<Chest_Ability_Throw_Hunters_Spawn_Extra_HP>()) out.push_back(c->gameObject());
        return out;
    }

    void equipExtraHpItem() {
        auto item = engine::Resources::load<ItemAsset>("XFiles/Items/Item_Throw_Hunters_Spawn_Extra_HP");
        // An ASSERT in a helper returns from the helper alone, so the test has to look at
        // HasFatalFailure afterwards to stop as well.
        ASSERT_TRUE(item);
        ASSERT_TRUE(vehicle->myData && vehicle->myData->inventory);
        vehicle->myData->inventory->equip(item);
    }

    engine::GameObject* hunter(Vector3 at) {
        auto t = ResLoad::loadPrefab("Characters/Enemy_Hunter");
        EXPECT_TRUE(t);
        return t ? engine::instantiate(t.get(), at, engine::Quaternion::identity()) : nullptr;
    }
};

TEST_F(CompanionsTest, AForceThrownRagdollSmashesWhatItHitsHardAndMayLeaveAChest) {
    ready();
    // ready() asserts inside itself and would return here half set up; this line ends the test
    // before it uses a missing vehicle or task.
    ASSERT_FALSE(HasFatalFailure());
    struct Row {
        bool item;
        int draw;
        float height;
        Vector3 relative;
        bool hit;    // the obstacle is smashed and the ragdoll goes
        bool chest;  // and a chest is left, at height chestY
        float chestY;
    };
    // The speed rows close in on the limit from both sides: (1, 0, 7) squares to 50 and still
    // brushes, while 7.1 squares to 50.41 and hits. The height rows show a floor and not a fixed
    // height: 0.5 becomes 2, but 6 stays 6.
    const Row rows[] = {
        {false, 1, 0.5f, {0, 0, 20}, true, false, 0},   // never without the item
        {true, 1, 0.5f, {0, 0, 20}, true, true, 2},     // raised to height 2
        {true, 1, 6, {0, 0, 20}, true, true, 6},
        {true, 3, 0.5f, {0, 0, 20}, true, false, 0},    // 19 chances in 20 of none
        {true, 1, 0.5f, {0, 0, 7}, false, false, 0},    // brushes: a squared speed of 49, then 50
        {true, 1, 0.5f, {1, 0, 7}, false, false, 0},
        {true, 1, 0.5f, {0, 0, 7.1f}, true, true, 2},   // a hit just above it
    };
    equipExtraHpItem();
    ASSERT_FALSE(HasFatalFailure());
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "item " << r.item << " draw " << r.draw << " at " << r.height
                                        << " speed² " << r.relative.sqrMagnitude());
        // The item is taken off for this row alone and put back at the end of the pass, so later
        // rows start equipped.
        if (!r.item) vehicle->myData->inventory->unequip(Gval::GLOBALTYPE::Item_Throw_Hunters_Spawn_Extra_HP);
        FlyingRagdollChecker* checker = forceThrown(Vector3(40, 10, z()));
        ASSERT_TRUE(checker);
        engine::Rigidbody* body = checker->myRigidbody.get();
        ASSERT_TRUE(body);
        checker->transform()->setPosition(Vector3(40, r.height, z()));
        // Hands the moved spine to the physics before the contact, so that the body and its
        // transform agree on the row's height.
        engine::Physics::syncTransforms();
        body->setVelocity(Vector3(0, 0, 10));
        // the contact is handed in; the obstacle stands clear of the ragdoll
        Blocker* b = obstacle(Vector3(40, 0.5f, z() + 30));
        // Chests and progress are compared with their values just before the contact, so what
        // earlier rows added to the count does not matter.
        const size_t before = chests().size();
        const int counted = thrownTask->progress;
        // Seeded last before the contact, so that the chest's draw is the first one taken. Another
        // random draw in between, here or in the handler, would shift the result and break the
        // rows.
        engine::Random::initState(seedDrawing(r.draw));
        checker->onCollisionEnter(contact(b->gameObject(), r.relative));
        EXPECT_EQ(b->destroyed, r.hit);
        // The root is marked for removal but still there until the frame ends, which is why the
        // body can be read further down.
        EXPECT_EQ(checker->transform()->root()->gameObject()->destroyPending(), r.hit);
        EXPECT_EQ(thrownTask->progress, counted + (r.hit ? 1 : 0));
        const auto now = chests();
        ASSERT_EQ(now.size(), before + (r.chest ? 1 : 0));
        if (r.chest) {
            const Vector3 p = now.back()->transform()->position();
            EXPECT_FLOAT_EQ(p.y, r.chestY);
            EXPECT_FLOAT_EQ(p.x, 40);
            // Removed at once so that the next row neither counts this chest nor finds it at the
            // back of the list.
            engine::destroyImmediate(now.back());
        }
        if (r.hit) {
            EXPECT_TRUE(body->useGravity());
            // A hit leaves 15 hundredths of the forward speed: 10 becomes 1.5.
            EXPECT_NEAR(body->velocity().z, 1.5f, 0.01f);
        }
        if (!r.item) equipExtraHpItem();
        // Lets the pending removals happen before the next row lays out its own ragdoll at the
        // same place.
        h->step();
        if (!r.hit) {
            // After a brush nothing has been removed, so the test clears away both objects itself.
            engine::destroyImmediate(checker->transform()->root()->gameObject());
            engine::destroyImmediate(b->gameObject());
        }
    }
}

TEST_F(CompanionsTest, AnObstaclePartStandsForItsWholeWhenTaggedOrWhenSmashingEverything) {
    ready();
    ASSERT_FALSE(HasFatalFailure());
    struct Row {
        bool tagged;
        bool smashEverything;
        bool wholeSmashed;
    };
    // The middle row is the control: untagged and without the smash-everything mode, the part does
    // not pass the hit on to its whole.
    const Row rows[] = {{true, false, true}, {false, false, false}, {false, true, true}};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "tagged " << r.tagged << " everything " << r.smashEverything);
        FlyingRagdollChecker* checker = forceThrown(Vector3(40, 3, z()));
        ASSERT_TRUE(checker);
        checker->DestroyEverything = r.smashEverything;
        // The whole stands at x -40 and the part at x 40, so the link through parentBlockerScript
        // is what ties the contact to it.
        Blocker* whole = obstacle(Vector3(-40, 0.5f, z() + 30));
        engine::GameObject* part = box("Blocker", Vector3(40, 0.5f, z() + 30), Vector3(2, 2, 2));
        part->addComponent<Blocker_Child>()->parentBlockerScript = whole;
        if (r.tagged) part->setTag("bc");
        // A squared speed of 400 is far above a brush, so a whole left standing is not due to a
        // slow contact.
        checker->onCollisionEnter(contact(part, Vector3(0, 0, 20)));
        EXPECT_EQ(whole->destroyed, r.wholeSmashed);
    }
}

TEST_F(CompanionsTest, AForceThrownRagdollRestsOnTerrainAndGoesOnAnotherRagdoll) {
    ready();
    ASSERT_FALSE(HasFatalFailure());
    FlyingRagdollChecker* resting = forceThrown(Vector3(40, 3, z()));
    ASSERT_TRUE(resting);
    engine::GameObject* ground = box("Terrain", Vector3(40, 0, z()), Vector3(4, 1, 4));
    ground->setTag("ter");
    // The squared speed is 100, enough to smash an obstacle; it is the terrain that makes this a
    // landing.
    resting->onCollisionEnter(contact(ground, Vector3(0, -10, 0)));
    EXPECT_TRUE(resting->hitSomething);
    EXPECT_TRUE(resting->myRigidbody->useGravity());
    EXPECT_FALSE(resting->transform()->root()->gameObject()->destroyPending());
    // once settled, nothing more happens to it
    Blocker* b = obstacle(Vector3(40, 0.5f, z() + 2));
    // The same 400 that smashes in the first test does nothing here, because the ragdoll has
    // already settled.
    resting->onCollisionEnter(contact(b->gameObject(), Vector3(0, 0, 20)));
    EXPECT_FALSE(b->destroyed);

    FlyingRagdollChecker* hitting = forceThrown(Vector3(-40, 3, z()));
    ASSERT_TRUE(hitting);
    // The ragdoll it meets is the settled one, so one at rest still ends the flight of another.
    hitting->onCollisionEnter(contact(resting->gameObject(), Vector3(0, 0, 20)));
    EXPECT_TRUE(hitting->transform()->root()->gameObject()->destroyPending());
}

TEST_F(CompanionsTest, TheBossRagdollSmashesAndLeapsOnAfterEveryContact) {
    ready();
    ASSERT_FALSE(HasFatalFailure());
    FlyingRagdollChecker* checker = forceThrown(Vector3(40, 3, z()));
    ASSERT_TRUE(checker);
    checker->DestroyEverything = true;
    engine::Rigidbody* body = checker->myRigidbody.get();
    // even a brush smashes in this mode, and the body starts over from rest with its leap
    Blocker* b = obstacle(Vector3(40, 0.5f, z() + 2));
    // Set to something other than zero, so that the zero read after the contact proves a reset.
    body->setVelocity(Vector3(5, -5, 5));
    checker->onCollisionEnter(contact(b->gameObject(), Vector3(0, 0, 1)));
    EXPECT_TRUE(b->destroyed);
    // Read before any step: the leap's force shows in the velocity only once the physics has run.
    EXPECT_EQ(body->velocity(), Vector3());
    EXPECT_FALSE(checker->gameObject()->destroyPending());
    h->step();
    // the leap: 1500 up and 30000 forward for one step
    EXPECT_GT(body->velocity().z, 10);
    EXPECT_GT(body->velocity().y, 0);
    // a ragdoll met in this mode takes the checker's object with it
    FlyingRagdollChecker* other = forceThrown(Vector3(-40, 3, z()));
    checker->onCollisionEnter(contact(other->gameObject(), Vector3(0, 0, 1)));
    // Here the checker's own object is examined, the spine, and not the root as in the tests
    // without this mode.
    EXPECT_TRUE(checker->gameObject()->destroyPending());
}

TEST_F(CompanionsTest, TheSweeperAheadKnocksOutHuntersAndSmashesObstacles) {
    ready();
    ASSERT_FALSE(HasFatalFailure());
    engine::GameObject* sweeper = box("TriggerBlocker", Vector3(), Vector3(26, 8, 6), true);
    // The kinematic body lets the trigger be moved by script and still report overlaps, with no
    // force or gravity acting on it.
    auto* body = sweeper->addComponent<engine::Rigidbody>();
    body->setIsKinematic(true);
    body->setUseGravity(false);
    auto* destroyer = sweeper->addComponent<ForwardDestroyer>();
    h->step(2);
    // The margin of 3 allows for the vehicle driving on between the sweeper's placing and this
    // reading.
    EXPECT_NEAR(destroyer->pos.z, z() + 40, 3);
    EXPECT_FLOAT_EQ(destroyer->pos.x, 0);
    EXPECT_NEAR(sweeper->transform()->position().z, z() + 40, 3);

    // Held by Ref because the hunter is expected to be destroyed: the Ref then reads as empty,
    // where a plain pointer would dangle. At x 10 and -10 both hunters are inside the box, which
    // reaches 13 to either side.
    engine::Ref<engine::GameObject> standing = hunter(Vector3(10, 0.5f, z() + 80));
    engine::Ref<engine::GameObject> knockedOut = hunter(Vector3(-10, 0.5f, z() + 80));
    ASSERT_TRUE(standing && knockedOut);
    knockedOut->getComponent<ObjectGlobalInfo>()->killed = true;
    // It stands 10 beyond the hunters, so once it is smashed the sweeper has already reached them,
    // and the hunter left alone was truly met.
    Blocker* b = obstacle(Vector3(-10, 0.5f, z() + 90));
    const int knockouts = main->GamePlayValues->knockouts;
    ASSERT_TRUE(h->stepUntil([&] { return b->destroyed; }, 200));
    h->step();
    EXPECT_FALSE(standing);
    EXPECT_TRUE(knockedOut);  // already out: left alone
    // Two hunters were swept but one knockout is added, so the one already out is not counted
    // again.
    EXPECT_EQ(main->GamePlayValues->knockouts, knockouts + 1);
}

TEST_F(CompanionsTest, TheJumpStartRocketCarriesTheSweeperButNotInTheGarage) {
    ready();
    ASSERT_FALSE(HasFatalFailure());
    for (Gval::GAMESTATE state : {Gval::GAMESTATE::Game, Gval::GAMESTATE::MainMenu}) {
        SCOPED_TRACE(int(state));
        Main::gameState = state;
        engine::GameObject* model = vehicle->equipItemModel(Gval::GLOBALTYPE::Item_Permanent_JumpStart_Rocket_01, false);
        ASSERT_TRUE(model);
        h->step();  // a removal takes effect at the end of the frame
        ASSERT_GT(model->transform()->childCount(), 1);
        engine::GameObject* second = model->transform()->getChild(1)->gameObject();
        // Checks both ways: the component must be there in a run and must be gone in the garage.
        EXPECT_EQ(second->getComponent<ForwardDestroyer>() != nullptr, state == Gval::GAMESTATE::Game);
        // the jump start switches it on with the item's effects
        auto* item = model->getComponent<VehicleItem>();
        ASSERT_TRUE(item);
        ASSERT_EQ(item->effects.size(), 1u);
        EXPECT_EQ(item->effects[0].get(), second);
        // Holds in both states: the second child starts switched off, whether or not it carries a
        // sweeper.
        EXPECT_FALSE(second->activeSelf());
        engine::destroyImmediate(model);
    }
    Main::gameState = Gval::GAMESTATE::Game;
    // made in the garage, the sweeper takes itself off at once
    Main::gameState = Gval::GAMESTATE::MainMenu;
    engine::GameObject* go = engine::GameObject::create("sweeper");
    go->addComponent<ForwardDestroyer>();
    h->step();
    // The component removes itself but its object stays, so `go` can still be asked.
    EXPECT_FALSE(go->getComponent<ForwardDestroyer>());
    // The state is static and outlives the test's objects, so it is set back for whatever runs
    // next.
    Main::gameState = Gval::GAMESTATE::Game;
}

TEST_F(CompanionsTest, AFollowerKeepsToItsParentsLaneAndHidesItWhenItGoes) {
    ready();
    ASSERT_FALSE(HasFatalFailure());
    engine::GameObject* parent = engine::GameObject::create("parent");
    parent->transform()->setPosition(Vector3(7, 3, z()));
    engine::GameObject* follower = engine::GameObject::create("follower");
    follower->transform()->setParent(parent->transform(), false);
    // Set in world space after the parenting, so the follower starts 12 to the side of its parent
    // and has a lane to move into.
    follower->transform()->setPosition(Vector3(-5, 4, z() + 50));
    auto* body = follower->addComponent<engine::Rigidbody>();
    body->setIsKinematic(true);
    auto* follow = follower->addComponent<FollowParentObject>();
    follow->parentObjectToFollow = parent->transform();
    const Vector3 was = follower->transform()->position();
    h->step(2);
    const Vector3 at = follower->transform()->position();
    EXPECT_FLOAT_EQ(at.x, 7);
    // Only x is taken over, -5 to 7; height and distance stay as they were, though the parent's
    // differ.
    EXPECT_FLOAT_EQ(at.y, was.y);
    EXPECT_FLOAT_EQ(at.z, was.z);
    // Destroys the component and not the follower; the parent is hidden when that removal takes
    // effect in the next step.
    engine::destroy(follow);
    h->step();
    EXPECT_FALSE(parent->activeSelf());

    // without a parent to hide, going is quiet
    engine::GameObject* lone = engine::GameObject::create("lone");
    lone->addComponent<engine::Rigidbody>()->setIsKinematic(true);
    auto* orphan = lone->addComponent<FollowParentObject>();
    engine::GameObject* gone = engine::GameObject::create("gone");
    orphan->parentObjectToFollow = gone->transform();
    // The followed object goes first, so the follower is left with a reference to something
    // destroyed.
    engine::destroyImmediate(gone);
    h->step();
    // Nothing is expected afterwards; the test passes by getting through this removal without a
    // crash.
    engine::destroy(lone);
    h->step();
}

}  // namespace
}  // namespace runtest
