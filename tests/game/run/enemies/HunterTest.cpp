// Hunters on their own, from their shipped templates: the patrol's legs, the afraid distance, the
// ground check, the direction a knocked-out hunter's ragdoll flies, and the conquistador.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/base/Gval.h"
#include "game/frame/Main.h"
#include "game/base/ResLoad.h"
#include "game/run/actors/EnemyController.h"
#include "game/run/actors/MainCharacterController.h"
#include "game/run/actors/ObjectGlobalInfo.h"
#include "game/run/actors/RagdollController.h"
#include "game/run/enemies/AIMover.h"
#include "game/run/enemies/Enemy_Conquistador.h"
#include "tests/support/Harness.h"

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

namespace {

// The start scene with a stand-in vehicle (switched off, so it stays where a test puts it); one
// physics step a frame.
class HunterTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::Harness::Options o;
        o.boot = true;
        o.frameTime = 1.0 / 50.0;
        h = std::make_unique<testsupport::Harness>(o);
        GameObject* v = GameObject::create("vehicle");
        vehicle = v->addComponent<MainCharacterController>();
        vehicle->setEnabled(false);
        vehicle->speed = 30;
        Gval::mainCharacterController = vehicle;
        Gval::transform_player = v;
        placeVehicle(Vector3(0, 0, -1000));
        if (Main* m = Main::instance.get(); m && !m->GamePlayValues) m->GamePlayValues = std::make_shared<Main::GamePlayData>();
    }
    void TearDown() override {
        Gval::mainCharacterController.reset();
        Gval::transform_player.reset();
        h.reset();
    }

    void placeVehicle(Vector3 at) { vehicle->transform()->setPosition(at); }

    // A hunter from its template; its patrol marker at markerAt (or removed when null).
    EnemyController* hunter(Vector3 at, const Vector3* markerAt, const char* kind = "Enemy_Hunter") {
        auto t = ResLoad::loadPrefab(std::string("Characters/") + kind);
        EXPECT_TRUE(t);
        if (!t) return nullptr;
        GameObject* o = engine::instantiate(t, at, Quaternion::identity());
        auto* e = o->getComponent<EnemyController>();
        EXPECT_TRUE(e);
        EXPECT_FALSE(e->extraTransforms.empty());
        if (GameObject* marker = e->extraTransforms.empty() ? nullptr : e->extraTransforms[0].get()) {
            if (markerAt) marker->transform()->setPosition(*markerAt);
            else engine::destroyImmediate(marker);
        }
        return e;
    }

    static int ragdolls() { return int(engine::findObjectsOfType<RagdollController>().size()); }
    static int knockouts() { return Main::instance->GamePlayValues->knockouts; }

    std::unique_ptr<testsupport::Harness> h;
    MainCharacterController* vehicle = nullptr;
};

// The walk: a half-second turn, then to the marker, back to the start, and on; each leg ends
// within 0.1 of its target and the next one starts in the following frame.
TEST_F(HunterTest, APatrolWalksToTheMarkerAndBackAgain) {
    const Vector3 start(0, 0, 100), marker(0, 0, 112);
    EnemyController* e = hunter(start, &marker);
    ASSERT_TRUE(e);
    engine::Ref<GameObject> markerObj = e->extraTransforms[0];
    AIMover* mover = e->getComponent<AIMover>();
    ASSERT_TRUE(mover);
    h->step(1);
    EXPECT_EQ(e->startpoint, start);
    EXPECT_EQ(e->endpoint, marker);
    EXPECT_FALSE(markerObj) << "the marker goes once read";
    EXPECT_FALSE(e->CheckObjectUnder) << "nothing breakable under it: no ground checks";

    h->step(20);  // still turning: it has not left its place
    EXPECT_EQ(e->transform()->position(), start);

    struct Leg { Vector3 target; Vector3 facing; };
    const Leg legs[] = {{marker, Vector3::forward()}, {start, Vector3::back()}, {marker, Vector3::forward()},
                        {start, Vector3::back()}};
    Vector3 target = mover->targetPosition;
    int leg = 0;
    for (int f = 0; f < 2000 && leg < 4; ++f) {
        h->step(1);
        if (mover->targetPosition == target) continue;
        SCOPED_TRACE(leg);
        // a new leg: the last one ended at its target, facing along it
        EXPECT_EQ(target, legs[leg].target);
        EXPECT_LE(Vector3::Distance(e->transform()->position(), target), AIMover::arriveDistance + 1e-4f);
        EXPECT_GT(Vector3::Dot(e->transform()->forward(), legs[leg].facing), 0.99f);
        target = mover->targetPosition;
        ++leg;
    }
    EXPECT_EQ(leg, 4);
    EXPECT_FALSE(e->Afraid);
}

TEST_F(HunterTest, WithoutAMarkerItWalksTowardWhereTheVehicleWas) {
    placeVehicle(Vector3(10, 0, 40));
    EnemyController* e = hunter(Vector3(0, 0, 100), nullptr);
    ASSERT_TRUE(e);
    h->step(1);
    placeVehicle(Vector3(0, 0, -1000));
    h->step(1);
    EXPECT_EQ(e->endpoint, Vector3(10, 0, 40));
    EXPECT_EQ(e->getComponent<AIMover>()->targetPosition, Vector3(10, 0, 40));
}

// Nearer than 24 the hunter turns afraid for good: it stops, shakes its model and turns to the
// vehicle; at 24 exactly it walks on.
TEST_F(HunterTest, TheVehicleNearerThan24FrightensItForGood) {
    struct Row { float distance; bool afraid; };
    const Row rows[] = {{24, false}, {23.99f, true}, {10, true}, {30, false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.distance);
        const Vector3 start(0, 0, 100), marker(0, 0, 112);
        placeVehicle(start - Vector3(0, 0, r.distance));
        EnemyController* e = hunter(start, &marker);
        ASSERT_TRUE(e);
        h->step(1);
        EXPECT_EQ(e->Afraid, r.afraid);
        EXPECT_EQ(e->getComponent<AIMover>()->moving, !r.afraid);
        if (r.afraid) {
            // the vehicle goes: the hunter stays afraid, stands still and shakes, turned to where it was
            placeVehicle(Vector3(0, 0, -1000));
            h->step(60);
            EXPECT_TRUE(e->Afraid);
            EXPECT_EQ(e->transform()->position(), start);
            EXPECT_LE(e->transform()->getChild(0)->localPosition().magnitude(), 0.075f + 1e-5f);
            EXPECT_GT(Vector3::Dot(e->transform()->forward(), Vector3::back()), 0.99f);
        }
        engine::destroyImmediate(e->gameObject());
    }
}

// A hunter on an obstacle checks it in its 4th frame and every 15th after: once the obstacle is
// gone it falls as a ragdoll, which is no knock-out. An afraid hunter does not check.
TEST_F(HunterTest, AHunterFallsWhenTheObstacleUnderItIsSmashed) {
    struct Row { int smashAfter; bool afraid; int fallsInFrame; };  // 0: it never falls
    const Row rows[] = {{1, false, 4}, {3, false, 4}, {4, false, 19}, {18, false, 19}, {19, false, 34}, {1, true, 0}};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.smashAfter << (r.afraid ? " afraid" : ""));
        GameObject* block = GameObject::create("block");
        block->setLayer(13);  // the obstacles' layer
        block->transform()->setPosition(Vector3(0, -1, 100));
        block->addComponent<engine::BoxCollider>()->setSize(Vector3(4, 2, 4));
        placeVehicle(r.afraid ? Vector3(0, 0, 90) : Vector3(0, 0, -1000));
        const Vector3 marker(0, 0, 101);
        EnemyController* e = hunter(Vector3(0, 0, 100), &marker);
        ASSERT_TRUE(e);
        engine::Ref<GameObject> ref = e->gameObject();
        const int before = ragdolls(), kos = knockouts();
        int fell = 0;
        for (int f = 1; f <= 40 && !fell; ++f) {
            h->step(1);
            if (f == 1) {
                EXPECT_EQ(e->ObjectUnderMe.get(), block);
            }
            if (f == r.smashAfter) engine::destroyImmediate(block);
            if (!ref) fell = f;
        }
        EXPECT_EQ(fell, r.fallsInFrame);
        EXPECT_EQ(ragdolls(), before + (r.fallsInFrame ? 1 : 0));
        EXPECT_EQ(knockouts(), kos) << "a fall is no knock-out";
        if (ref) engine::destroyImmediate(ref.get());
        for (RagdollController* rc : engine::findObjectsOfType<RagdollController>()) engine::destroyImmediate(rc->gameObject());
    }
}

// The vehicle's hit sends the ragdoll away from the vehicle, along the normalised direction from
// it to the hunter, in either side lane.
TEST_F(HunterTest, AKnockedOutHunterFliesAwayFromWhatHitIt) {
    struct Row { float vehicleX, hunterX; };
    const Row rows[] = {{-10, -7}, {10, 7}, {0, 3}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.vehicleX);
        placeVehicle(Vector3(r.vehicleX, 0, 100));
        const Vector3 marker(r.hunterX, 0, 104);
        EnemyController* e = hunter(Vector3(r.hunterX, 0, 103), &marker);
        ASSERT_TRUE(e);
        const auto before = engine::findObjectsOfType<RagdollController>();
        ASSERT_TRUE(e->UpdateHealth(-200, vehicle->gameObject(), Vector3(), 600));
        EXPECT_FALSE(e->UpdateHealth(-200, vehicle->gameObject(), Vector3(), 600)) << "a second hit does nothing";
        const auto after = engine::findObjectsOfType<RagdollController>();
        ASSERT_EQ(after.size(), before.size() + 1);
        RagdollController* made = nullptr;
        for (RagdollController* rc : after)
            if (std::find(before.begin(), before.end(), rc) == before.end()) made = rc;
        ASSERT_TRUE(made);
        engine::Rigidbody* spine = made->getComponent<ObjectGlobalInfo>()->spine->getComponent<engine::Rigidbody>();
        h->step(2);
        const float side = r.hunterX - r.vehicleX;
        EXPECT_GT(spine->velocity().x * side, 0) << "sideways away from the vehicle";
        EXPECT_GT(spine->velocity().z, 0);
        engine::destroyImmediate(made->gameObject());
    }
}

// Its own contacts: a ragdoll's or a player projectile's knocks it out, anything else is ignored,
// and nothing touches it once it is knocked out.
TEST_F(HunterTest, ARagdollOrAPlayerProjectileKnocksItOutOnContact) {
    struct Row { const char* name; int layer; bool knocked; };
    const Row rows[] = {{"ragdoll", Gval::layer_Ragdoll, true}, {"player projectile", Gval::layer_Projectile_Player, true},
                        {"enemy projectile", Gval::layer_Projectile_Enemy, false}, {"player", Gval::layer_Player, false},
                        {"obstacle", 13, false}, {"default", 0, false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const Vector3 marker(0, 0, 101);
        EnemyController* e = hunter(Vector3(0, 0, 100), &marker);
        ASSERT_TRUE(e);
        GameObject* other = GameObject::create("other");
        other->setLayer(r.layer);
        other->transform()->setPosition(Vector3(0, 1, 98));
        auto* c = other->addComponent<engine::BoxCollider>();
        const int kos = knockouts();
        e->onTriggerEnter(c);
        EXPECT_EQ(e->gameObject()->destroyPending(), r.knocked);
        EXPECT_EQ(knockouts(), kos + (r.knocked ? 1 : 0));
        if (r.knocked) {
            EXPECT_TRUE(GameObject::find("Game_effect_knockedout(Clone)")) << "the knock-out shows";
            e->onTriggerEnter(c);
            EXPECT_EQ(knockouts(), kos + 1) << "once only";
        }
        h->step(1);
        engine::destroyImmediate(other);
        for (RagdollController* rc : engine::findObjectsOfType<RagdollController>()) engine::destroyImmediate(rc->gameObject());
        for (EnemyController* left : engine::findObjectsOfType<EnemyController>()) engine::destroyImmediate(left->gameObject());
    }
}

// The conquistador walks 50 toward the approaching vehicle and back, faces it with its model held
// 9 up, and its extra parts break off with the wood-break effect where the second one was.
TEST_F(HunterTest, TheConquistadorWalksTowardThePlayerAndBreaksItsParts) {
    const Vector3 start(0, 0, 200), marker(0, 0, 220);
    EnemyController* e = hunter(start, &marker, "Enemy_Conquistador");
    ASSERT_TRUE(e);
    auto* c = e->getComponent<Enemy_Conquistador>();
    ASSERT_TRUE(c);
    ASSERT_GE(c->ExtraTransforms.size(), 2u);
    ASSERT_TRUE(c->Model);
    EXPECT_EQ(e->transform()->getChild(0), c->Model->transform()) << "its model is the one an afraid hunter shakes";
    h->step(1);
    EXPECT_EQ(e->endpoint, Vector3(0, 0, 150));
    EXPECT_EQ(e->getComponent<AIMover>()->targetPosition, Vector3(0, 0, 150));
    h->step(40);
    EXPECT_LT(Quaternion::Angle(e->transform()->rotation(), Quaternion::Euler(0, 180, 0)), 0.01f);
    EXPECT_FLOAT_EQ(c->Model->transform()->localPosition().y, 9);

    const Vector3 plank = c->ExtraTransforms[1]->transform()->position();
    std::vector<engine::Ref<GameObject>> parts(c->ExtraTransforms.begin(), c->ExtraTransforms.end());
    c->DestroyExtraTransforms();
    h->step(1);
    for (const auto& p : parts) EXPECT_FALSE(p);
    GameObject* wood = GameObject::find("WoodBreakEffect(Clone)");
    ASSERT_TRUE(wood);
    EXPECT_EQ(wood->transform()->position(), plank);
}

}  // namespace
