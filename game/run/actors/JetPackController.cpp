/*
 * Runs the jetpack model through two phases that share one update. While attached, the model is
 * scaled by a curve over its own clock and, once StartWobble has been called, the vehicle's body
 * is moved up and down by a second curve. CrashToGround only sets a flag and detaches the object;
 * the following updates then carry it to the road, clear the obstacles and destroy it.
 */
#include "game/run/actors/JetPackController.h"

#include "engine/loop/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/base/GeneralConfigsAsset.h"
#include "game/base/Gval.h"
#include "game/base/ResLoad.h"
#include "game/run/actors/BlinkBoost.h"
#include "game/run/actors/MainCharacterController.h"
#include "game/run/world/LevelController.h"

ENGINE_REGISTER(JetPackController) {
    t.base<engine::Behaviour>();
    t.field("model", &JetPackController::model);
    t.field("EndingWobbleCurvature", &JetPackController::EndingWobbleCurvature);
}

void JetPackController::awake() {
    MyTransform = gameObject();
    if (engine::GameObject* m = model.get()) OriginalModelLocalScale = m->transform()->localScale();
}

void JetPackController::update() {
    const float dt = engine::Time::deltaTime();
    MainCharacterController* v = Gval::mainCharacterController.get();
    if (!Crashing) {
        ScalingTime += dt;
        const GeneralConfigsAsset* g = ResLoad::instance ? ResLoad::instance->generalConfigsAsset.get() : nullptr;
        const float ignition = g ? g->JetPackIgnitionTime : 2;
        if (engine::GameObject* m = model.get()) {
            const float grow = g ? g->JetPackScalingCurve.evaluate(ScalingTime) : 1;
            // The curve multiplies the scale stored in awake. From the ignition time on, that
            // stored scale is set exactly, whatever the curve ends on.
            m->transform()->setLocalScale(ScalingTime >= ignition ? OriginalModelLocalScale : OriginalModelLocalScale * grow);
            // With the fallback ignition of 2 seconds the first child is switched on at 1.32
            // seconds, before the model has its full size.
            if (ScalingTime >= 0.66f * ignition && m->transform()->childCount() > 0)
                m->transform()->getChild(0)->gameObject()->setActive(true);
        }
        if (Wobbling) {
            WobbleTime += dt;
            if (v && v->extraTransforms.size() > 2)
                if (engine::GameObject* body = v->extraTransforms[2].get()) {
                    // Only the height comes from the curve; x and z are read back so that other
                    // movement of the body is kept.
                    engine::Vector3 p = body->transform()->localPosition();
                    body->transform()->setLocalPosition(engine::Vector3(p.x, EndingWobbleCurvature.evaluate(WobbleTime), p.z));
                }
        }
        return;
    }

    // falling to the road ahead of the vehicle
    const float vz = v ? v->transform()->position().z : transform()->position().z;
    const float speed = v ? v->currentCameraSpeed : 0;
    const engine::Vector3 target(0, 0, vz + 80);
    // The target travels with the vehicle, so the fall runs at five times the camera speed to gain
    // on it.
    transform()->setPosition(engine::Vector3::MoveTowards(transform()->position(), target, dt * speed * 5));
    const engine::Vector3 at = transform()->position();
    if (at.y >= 5) return;
    for (float x : {0.0f, -10.0f, 10.0f})
        ResLoad::instantiateEffectCallDestroy(ResLoad::EffectPrefabs::Explosion_Huge, at + engine::Vector3(x, 0, 0), 2);
    // all three lanes clear, 80 before and after the landing point
    if (LevelController* run = LevelController::instance.get())
        for (engine::Collider* c : engine::Physics::overlapBox(at + engine::Vector3(0, 5, 0), engine::Vector3(30, 10, 80),
                                                               engine::Quaternion::identity(),
                                                               engine::LayerMask::getMask({"Blocker"})))
            run->ImmediatelyDestroyBlocker(c->gameObject());
    engine::destroy(gameObject());
}

void JetPackController::CrashToGround() {
    if (auto* blink = getComponent<BlinkBoost>()) engine::destroy(blink);
    Crashing = true;
    // Once detached, the object no longer inherits the vehicle's movement, and the fall alone sets
    // its position.
    transform()->setParent(nullptr, true);
}
