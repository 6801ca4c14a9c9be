// Level objects driven by the vehicle's distance along the road: wakers, the fading sprite, the
// scenery hidden far behind; the billboard and the hit effect facing their points; camera zones
// switching the run camera's setting; boss parts forwarding contacts; particles played at once.

#include <gtest/gtest.h>

#include "engine/core/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Transform.h"
#include "game/base/Gval.h"
#include "game/run/world/cameras/Camera_GameMode.h"
#include "game/run/actors/MainCharacterController.h"
#include "game/run/enemies/BossController.h"
#include "game/run/world/props/EnableIndicationArrowObject.h"
#include "game/run/world/props/EnableScriptBasedOnPlayerDistance.h"
#include "game/run/world/obstacles/Game_effect_hit.h"
#include "game/run/world/road/HideTerrainBasedOnPlayerDistance.h"
#include "game/run/world/LevelController.h"
#include "game/run/world/props/LookAtCamera.h"
#include "game/run/world/props/RotateObject.h"
#include "game/run/world/props/SentOnTriggerEnterToParent.h"
#include "game/run/world/cameras/SetCameraMode.h"
#include "game/run/world/props/SpriteAlphaIncreaseBasedOnPlayerDistance.h"
#include "game/run/world/props/partsysPlayer.h"
#include "tests/game/run/world/StandingRoad.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// A bare run: its controller (switched off) with a run camera, and a player vehicle at z 0.
struct Road : runtest::StandingRoad {
    Camera_GameMode* camera = nullptr;

    // The frame time can be chosen because the timed zone test counts whole frames; the others
    // keep 1/60 s.
    explicit Road(double frameTime = 1.0 / 60.0) : StandingRoad(frameTime, true) {
        Gval::initialize();
        GameObject* holder = GameObject::create("camera holder");
        // The holder is not switched on in these tests. Its script only keeps the setting that the
        // zones choose, and its transform gives the billboard a point to face.
        holder->setActive(false);
        camera = holder->addComponent<Camera_GameMode>();
        run->Main_Camera_Holder = holder;
        run->Camera_GameModeScript = camera;
        // Scenery is hidden only behind a living vehicle, so the vehicle needs some health from
        // the start.
        vehicle->health = 1;
    }
};

// The vehicle stands at z 0, so an object's z is its distance, and the sign tells ahead from
// behind. The limit is 200 in both directions: 199.9 wakes, exactly 200 does not.
TEST(DistanceObjectsTest, WakerSwitchesItsTargetOnOnceStrictlyInsideItsDistance) {
    struct Case { float z; bool wakes; bool withTarget; };
    const Case cases[] = {
        {199.9f, true, true}, {-199.9f, true, true},  // before or past the object
        {200, false, true}, {-200, false, true},      // never at exactly the distance
        {50, true, false},                            // nothing to wake: it still goes away
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.z);
        Road road;
        GameObject* o = Road::at("lamp", {0, 0, c.z});
        auto* target = o->addComponent<RotateObject>();
        target->setEnabled(false);
        // A Ref turns false when its component is destroyed, which is how the test sees the waker
        // go; a plain pointer would be left dangling.
        engine::Ref<EnableScriptBasedOnPlayerDistance> waker = o->addComponent<EnableScriptBasedOnPlayerDistance>();
        if (c.withTarget) waker->monoScript = target;
        road.h.step(2);
        // Without a target on the waker the RotateObject stays off, although it sits on the same
        // object.
        EXPECT_EQ(target->enabled(), c.wakes && c.withTarget);
        // Being inside the distance removes the waker, whether or not it had something to switch
        // on.
        EXPECT_EQ(bool(waker), !c.wakes);
        if (c.wakes && c.withTarget) {
            target->setEnabled(false);  // once only: nothing switches it on again
            road.h.step();
            EXPECT_FALSE(target->enabled());
        }
    }
}

// Alpha is (30 - d) / 30, held between 0 and 0.5: at 24 it is 6 / 30 = 0.2, at 15 it is 0.5, and
// at 10 the 0.67 is cut to 0.5. At exactly 30 the fade has begun, so the line is written although
// alpha is still 0.
TEST(DistanceObjectsTest, SpriteFadesInOverTheLastThirtyToHalfAndSaysSo) {
    struct Case { float d; float alpha; bool line; };
    // the line comes with the fade only: a sprite at its fullest (within 15, or passed) says nothing
    const Case cases[] = {{31, 0, false}, {30, 0, true}, {24, 0.2f, true}, {15, 0.5f, true},
                          {10, 0.5f, false}, {-40, 0.5f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.d);
        Road road;
        GameObject* o = Road::at("glow", {0, 0, c.d});
        auto* sprite = o->addComponent<engine::SpriteRenderer>();
        // Starts opaque, so the zero alpha checked below can only come from the added component.
        sprite->color = engine::Color(0.2f, 0.4f, 0.6f, 1);
        o->addComponent<SpriteAlphaIncreaseBasedOnPlayerDistance>();
        // Hidden as soon as the component is added, before the first frame, so the sprite does not
        // flash up at full strength.
        EXPECT_EQ(sprite->color.a, 0);
        // Drops what was logged while setting up; only the line of the next step counts.
        road.h.clearLogs();
        road.h.step();
        EXPECT_NEAR(sprite->color.a, c.alpha, 1e-6f);
        // The fade changes alpha and leaves the sprite's own colour alone.
        EXPECT_FLOAT_EQ(sprite->color.g, 0.4f);
        EXPECT_EQ(road.h.logged("alphaValue "), c.line);
    }
    // Without a sprite the value is still worked out and logged, and nothing fails on the absent
    // renderer.
    Road road;
    Road::at("glow", {0, 0, 24})->addComponent<SpriteAlphaIncreaseBasedOnPlayerDistance>();  // no sprite
    road.h.step();
    EXPECT_TRUE(road.h.logged("alphaValue 0.2 dist 24"));
}

// Negative distances lie behind the vehicle. The limit is between 499 and 501 behind; with health
// 0 even scenery 5000 behind stays, and what lies ahead is not touched.
TEST(DistanceObjectsTest, SceneryFarBehindALivingVehicleIsHidden) {
    struct Case { float d; float health; bool shown; };
    const Case cases[] = {{-499, 1, true}, {-501, 1, false}, {-5000, 0, true}, {300, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.d);
        Road road;
        road.vehicle->health = c.health;
        GameObject* o = Road::at("hill", {0, 0, c.d});
        o->addComponent<HideTerrainBasedOnPlayerDistance>();
        road.h.step();
        EXPECT_EQ(o->activeSelf(), c.shown);
    }
}

TEST(DistanceObjectsTest, BillboardFacesTheCameraAndTheHitEffectItsPointUntilItGoes) {
    Road road;
    road.run->Main_Camera_Holder->transform()->setPosition(Vector3(0, 10, -20));
    GameObject* sign = Road::at("sign", {30, 0, 40});
    sign->addComponent<LookAtCamera>();
    // The effect is made at (0, 1, 0) and moved to x 5 only after its component is added. It must
    // then look back along -x, which shows that its point is the place where it was made.
    GameObject* hit = Road::at("hit", {0, 1, 0});
    engine::Ref<GameObject> hitRef = hit;
    hit->addComponent<Game_effect_hit>();
    hit->transform()->setPosition(Vector3(5, 1, 0));
    road.h.step();
    // From the sign to the camera is (-30, 10, -60), 67.8 long, so the sign should look along
    // about (-0.44, 0.15, -0.88).
    const Vector3 toCamera = (Vector3(0, 10, -20) - Vector3(30, 0, 40)).normalized();
    EXPECT_LT((sign->transform()->forward() - toCamera).magnitude(), 1e-4f);
    EXPECT_LT((hit->transform()->forward() - Vector3(-1, 0, 0)).magnitude(), 1e-4f);
    // With the step above this makes 171 frames, 2.85 s, so the effect is still there; 15 more
    // make 186 frames, 3.1 s.
    road.h.step(170);  // 3 s after its making it is gone
    EXPECT_TRUE(hitRef);
    road.h.step(15);
    EXPECT_FALSE(hitRef);
}

// A zone sets its number when it is switched on. When switched off it returns the camera to 0 only
// if the current setting is still its own.
TEST(DistanceObjectsTest, CameraZonesSelectTheirSettingAndGiveBackOnlyTheirOwn) {
    Road road;
    GameObject* zoneA = Road::at("zone A", {0, 0, 10});
    // Built switched off, so that setActive(true) is the moment of entering and zone B has its
    // CameraSetting before that.
    zoneA->setActive(false);
    zoneA->addComponent<SetCameraMode>();  // setting 2
    GameObject* zoneB = Road::at("zone B", {0, 0, 20});
    zoneB->setActive(false);
    zoneB->addComponent<SetCameraMode>()->CameraSetting = 3;

    zoneA->setActive(true);
    EXPECT_EQ(road.camera->currentCameraGameplaySetting, 2);
    zoneA->setActive(false);
    EXPECT_EQ(road.camera->currentCameraGameplaySetting, 0);
    // a zone left after another one took over leaves that one's setting
    zoneA->setActive(true);
    zoneB->setActive(true);
    zoneA->setActive(false);
    EXPECT_EQ(road.camera->currentCameraGameplaySetting, 3);
    zoneB->setActive(false);
    EXPECT_EQ(road.camera->currentCameraGameplaySetting, 0);

    // met while the jetpack flies, a zone stands aside for good
    road.vehicle->moveMode = Gval::MovementMode::JetPack;
    GameObject* zoneC = Road::at("zone C", {0, 0, 30});
    zoneC->setActive(false);
    engine::Ref<SetCameraMode> c = zoneC->addComponent<SetCameraMode>();
    zoneC->setActive(true);
    EXPECT_EQ(road.camera->currentCameraGameplaySetting, 0);
    // The zone removes its component, so a later change of the move mode cannot bring it back into
    // play.
    road.h.step();
    EXPECT_FALSE(c);
    road.vehicle->moveMode = Gval::MovementMode::Nothing;
    // 2 is the default setting of a zone. Had zone C kept its hold, leaving it would take this 2
    // for its own and reset it to 0.
    road.camera->setCameraSetting(2);
    zoneC->setActive(false);
    EXPECT_EQ(road.camera->currentCameraGameplaySetting, 2);
}

TEST(DistanceObjectsTest, TimedCameraZoneResetsInTheFrameItsTimeIsUsedUpThenStandsAside) {
    Road road(0.25);  // 1.5 s are six frames
    GameObject* zone = Road::at("zone", {0, 0, 10});
    zone->setActive(false);
    auto* mode = zone->addComponent<SetCameraMode>();
    mode->cameraResetTime = 1.5f;
    engine::Ref<SetCameraMode> ref = mode;
    zone->setActive(true);
    // Five frames are 1.25 s, short of the 1.5 s. The sixth reaches 1.5 exactly, as quarters add
    // up without rounding, and that frame already resets the camera.
    road.h.step(5);
    EXPECT_EQ(road.camera->currentCameraGameplaySetting, 2);
    road.h.step();
    EXPECT_EQ(road.camera->currentCameraGameplaySetting, 0);
    EXPECT_FALSE(ref);
    // Set to the zone's own number again, so that a reset on leaving would be noticed.
    road.camera->setCameraSetting(2);
    zone->setActive(false);  // it is gone: leaving changes nothing
    EXPECT_EQ(road.camera->currentCameraGameplaySetting, 2);
}

TEST(DistanceObjectsTest, BossPartsHandTheirTriggerContactsToTheBoss) {
    Road road;
    // Frames of the usual 0.02 s physics step; at 1/60 s some frames would pass without one.
    road.h.setFrameTime(0.02);
    // An unknown layer name gives a negative index, which must not reach setLayer.
    const int jumpLayer = engine::LayerMask::nameToLayer("Jumppoint");
    ASSERT_GE(jumpLayer, 0);
    // a jump point before each part: one forwards its contacts to the boss, one does not
    for (bool forwards : {true, false}) {
        SCOPED_TRACE(forwards);
        // The two pairs stand 50 apart in x, so neither boss can meet the other's jump point.
        GameObject* boss = Road::at("boss", {forwards ? 0.0f : 50.0f, 0, 100});
        boss->addComponent<BossController>();
        GameObject* part = GameObject::create("arm");
        // Passing false keeps the part's local pose, which puts it at the boss's place and so on
        // top of the jump point.
        part->transform()->setParent(boss->transform(), false);
        // A kinematic body without gravity stays where it is put, so the overlap alone makes the
        // contact.
        auto* body = part->addComponent<engine::Rigidbody>();
        body->setIsKinematic(true);
        body->setUseGravity(false);
        part->addComponent<engine::BoxCollider>()->setIsTrigger(true);
        if (forwards) part->addComponent<SentOnTriggerEnterToParent>();
        GameObject* point = Road::at("jump point", {forwards ? 0.0f : 50.0f, 0, 100});
        point->setLayer(jumpLayer);
        point->addComponent<engine::BoxCollider>();
        // The boss's answer to the contact is seen from outside: the jump point is gone if the
        // contact was handed on and remains if it was not.
        engine::Ref<GameObject> pointRef = point;
        road.h.step(3);
        EXPECT_EQ(bool(pointRef), !forwards);
    }
    // a part without a boss above it forwards nothing and survives its contacts
    GameObject* loose = GameObject::create("loose");
    auto* forwarder = loose->addComponent<SentOnTriggerEnterToParent>();
    GameObject* other = GameObject::create("other");
    // The callback is called directly, without physics. There is nothing to compare afterwards;
    // the test holds if the call returns.
    forwarder->onTriggerEnter(other->addComponent<engine::BoxCollider>());
}

TEST(DistanceObjectsTest, ParticlesPlayTheirCountsAtOnceAndTheArrowShowsOnRequest) {
    Road road;
    GameObject* o = GameObject::create("confetti");
    auto* player = o->addComponent<partsysPlayer>();
    auto* a = GameObject::create("a")->addComponent<engine::ParticleSystem>();
    auto* b = GameObject::create("b")->addComponent<engine::ParticleSystem>();
    // The null entry stands last with a count of its own; playEffect() has to pass over it without
    // touching it.
    player->particleSystems = {{5, a}, {3, b}, {7, nullptr}};  // a missing system is skipped
    player->playEffect();
    // Read without a frame step in between: the particles exist as soon as playEffect() returns.
    EXPECT_EQ(a->particleCount(), 5);
    EXPECT_EQ(b->particleCount(), 3);

    GameObject* arrow = GameObject::create("arrow");
    arrow->setActive(false);
    arrow->addComponent<EnableIndicationArrowObject>()->IndicationArrowAnimatorTrigger = "show";
    // Called while the object is switched off; the method switches on the object that carries it.
    arrow->getComponent<EnableIndicationArrowObject>()->EnableIndication();
    EXPECT_TRUE(arrow->activeSelf());
}

} // namespace
