/*
 * Steers a flying body in front of the camera in two stages: update works out the lateral position
 * and advances the height curve's clock, and fixedUpdate applies the position to the body. Both do
 * nothing unless the run has its balloon wave on. On waking it picks the first lane and then the
 * first curve from the shared random source, and start links the follow object that gives the z.
 * Touching a blocker changes the lane outside the normal rhythm.
 */
#include "game/run/enemies/BalloonEnemyGenerator.h"

#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/loop/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/base/GeneralConfigsAsset.h"
#include "game/base/Gval.h"
#include "game/base/ResLoad.h"
#include "game/run/world/cameras/Camera_GameMode.h"
#include "game/run/world/pickups/KoinGenerator.h"
#include "game/run/world/LevelController.h"
#include "game/run/world/road/RuntimeStaticBatchingForChildren.h"

ENGINE_REGISTER(BalloonEnemyGenerator) {
    t.base<engine::Behaviour>();
    t.field("koin_prefab", &BalloonEnemyGenerator::koin_prefab);
    t.field("myRigidbody", &BalloonEnemyGenerator::myRigidbody);
    t.field("CurrentYPos", &BalloonEnemyGenerator::CurrentYPos);
    t.field("spawnKoins", &BalloonEnemyGenerator::spawnKoins);
}

namespace {
constexpr float sideLane = 10;
constexpr float sideSpeed = 8;       // units a second toward the lateral target
constexpr float targetInterval = 4;  // seconds between lateral targets
constexpr float aheadOfCamera = 220;

bool waveRuns() {
    LevelController* run = LevelController::instance.get();
    return run && run->BalloonFlyEnemies;
}

const std::vector<engine::AnimationCurve>* heightCurves() {
    ResLoad* r = ResLoad::instance.get();
    return r && r->generalConfigsAsset ? &r->generalConfigsAsset->BalloonFlyYPosition : nullptr;
}
}  // namespace

// The run's generator is authored hidden and wakes when the run controller first shows it for
// the balloon wave, so a run without a wave draws nothing from the shared random source for it.
void BalloonEnemyGenerator::awake() {
    // TargetXPos begins at 0, so this first pick places the generator on a side lane, at 10 or
    // -10.
    newXPos(true);
    NewAnimationCurve(true);
    MoveObject(false);
}

void BalloonEnemyGenerator::start() {
    // Looked up once; if the run or its camera is not there yet, followObject stays empty and
    // fixedUpdate keeps the current z.
    if (LevelController* run = LevelController::instance.get())
        if (Camera_GameMode* cam = run->Camera_GameModeScript.get()) followObject = cam->Camera_follow_object;
}

void BalloonEnemyGenerator::MoveObject(bool enable) { MoveObjectEnabled = enable; }

void BalloonEnemyGenerator::newXPos(bool moveImmediatelyToPos) {
    if (TargetXPos != 0) {
        TargetXPos = 0;
    } else {
        TargetXPos = engine::Random::range(0, 2) == 0 ? sideLane : -sideLane;
    }
    if (moveImmediatelyToPos) {
        CurrentXPos = TargetXPos;
        TimeNewXPos = targetInterval;
    }
}

void BalloonEnemyGenerator::NewAnimationCurve(bool startCurve) {
    AnimationCurveTime = 0;
    const std::vector<engine::AnimationCurve>* curves = heightCurves();
    // LastCurveTime keeps its earlier value here, so update tries again after that time, 10
    // seconds by default.
    if (!curves || curves->empty()) return;  // no curves authored: the height stays flat
    const int n = int(curves->size());
    int index = engine::Random::range(0, n);
    // With three curves, drawing 2 while 2 is in use gives 0; with one curve the step wraps back
    // to the same index.
    if (!startCurve && index == BalloonFlyYPositionAnimCurveIndex) index = (index + 1) % n;
    BalloonFlyYPositionAnimCurveIndex = index;
    YPositionCurve = (*curves)[size_t(index)];
    LastCurveTime = YPositionCurve.length();
}

float BalloonEnemyGenerator::GetCurveValue() const { return YPositionCurve.evaluate(AnimationCurveTime); }

void BalloonEnemyGenerator::update() {
    if (!waveRuns()) return;
    const float dt = engine::Time::deltaTime();
    // The curve's clock runs even while lateral movement is off, because it comes before the
    // MoveObjectEnabled test.
    AnimationCurveTime += dt;
    if (AnimationCurveTime >= LastCurveTime) NewAnimationCurve(false);
    if (!MoveObjectEnabled) return;
    // At 8 units a second the 10 units between the centre and a side lane take 1.25 seconds, well
    // within the 4 seconds between targets.
    CurrentXPos = engine::Mathf::MoveTowards(CurrentXPos, TargetXPos, dt * sideSpeed);
    TimeNewXPos -= dt;
    if (TimeNewXPos < 0) {
        newXPos(false);
        TimeNewXPos = targetInterval;
    }
}

void BalloonEnemyGenerator::fixedUpdate() {
    if (!waveRuns()) return;
    engine::Rigidbody* body = myRigidbody.get();
    engine::GameObject* follow = followObject.get();
    // without a follow body it keeps its own z
    const float z = follow ? follow->transform()->position().z + aheadOfCamera
                           : (body ? body->position().z : transform()->position().z);
    const engine::Vector3 to(CurrentXPos, CurrentYPos, z);
    if (body) {
        body->movePosition(to);
    } else {
        transform()->setPosition(to);
    }
}

void BalloonEnemyGenerator::onTriggerEnter(engine::Collider* other) {
    // an obstacle ahead sends it to the next lane at once
    if (!other) return;
    const int layer = other->gameObject()->layer();
    // Gval::layer_Blocker is tested as a bit mask, while layer is an index: layer 3 becomes the
    // bit value 8. The range check keeps the shift within 32 bits, as a negative or larger count
    // would be undefined.
    if (layer >= 0 && layer < 32 && ((1u << unsigned(layer)) & unsigned(Gval::layer_Blocker))) newXPos(true);
}

void BalloonEnemyGenerator::InstantiateKoin() {
    if (!spawnKoins) return;
    engine::Rigidbody* body = myRigidbody.get();
    KoinGenerator::InstantiateKoinPair(koin_prefab, body ? body->position() : transform()->position());
}
