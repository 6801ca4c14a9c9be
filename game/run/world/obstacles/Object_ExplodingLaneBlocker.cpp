/*
 * Waits until the model has reached its ready scale, then runs two delays side by side: the first
 * shows the explosion and starts the stretching, the second widens the box collider, lights the
 * fire and plays the wood-break burst. Contact is handled apart from this sequence, so a touch
 * costs health before the explosion too. Without a model the sequence does not advance.
 */
#include "game/run/world/obstacles/Object_ExplodingLaneBlocker.h"

#include "engine/loop/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/base/Gval.h"
#include "game/base/ResLoad.h"
#include "game/run/actors/MainCharacterController.h"
#include "game/run/world/LevelController.h"
#include "game/run/world/PreloadedRuntimeResources.h"

ENGINE_REGISTER(Object_ExplodingLaneBlocker) {
    t.base<engine::Behaviour>();
    t.field("Explosion", &Object_ExplodingLaneBlocker::Explosion);
    t.field("BlockingFire", &Object_ExplodingLaneBlocker::BlockingFire);
    t.field("Model", &Object_ExplodingLaneBlocker::Model);
    t.field("StartDelayForExplosion", &Object_ExplodingLaneBlocker::StartDelayForExplosion);
    t.field("StartDelayForBlockingFire", &Object_ExplodingLaneBlocker::StartDelayForBlockingFire);
    t.field("ScaleModel", &Object_ExplodingLaneBlocker::ScaleModel);
    t.field("ModelTargetWidthScale", &Object_ExplodingLaneBlocker::ModelTargetWidthScale);
}

namespace {

// Zero without a vehicle, which holds the stretching still.
float vehicleSpeed() {
    MainCharacterController* vehicle = Gval::mainCharacterController.get();
    return vehicle ? vehicle->currentCameraSpeed : 0;
}

// The wood-break burst from the run's cache, gone after 3 s.
void woodBreakAt(engine::Vector3 at) {
    LevelController* run = LevelController::instance.get();
    PreloadedRuntimeResources* cache = run ? run->PreloadedRuntimeResourcesScript.get() : nullptr;
    if (!cache) {
        ResLoad::instantiateEffectCallDestroy(ResLoad::EffectPrefabs::WoodBreakEffect, at, 3);
        return;
    }
    // A cache that lacks this effect shows nothing; the direct load above serves just the case of
    // no cache.
    if (auto t = cache->GetPreloadedEffectPrefab(ResLoad::EffectPrefabs::WoodBreakEffect))
        engine::destroy(engine::instantiate(t, at, engine::Quaternion::identity()), 3);
}

}  // namespace

void Object_ExplodingLaneBlocker::update() {
    engine::GameObject* model = Model.get();
    if (!model || model->transform()->localScale().z < ModelReadyScale) return;
    const float dt = engine::Time::deltaTime();
    // Both delays count from the moment the model is ready, so with the defaults the fire follows
    // the explosion by 0.3 s. The outer test lets each one fire once, and a delay authored at 0 or
    // less never fires.
    if (StartDelayForExplosion > 0) {
        StartDelayForExplosion -= dt;
        if (StartDelayForExplosion <= 0) {
            if (engine::GameObject* boom = Explosion.get()) {
                boom->setActive(true);
                engine::destroy(boom, 2);
            }
            ScaleModel = true;
        }
    }
    if (StartDelayForBlockingFire > 0) {
        StartDelayForBlockingFire -= dt;
        if (StartDelayForBlockingFire <= 0) {
            if (auto* box = getComponent<engine::BoxCollider>()) {
                const engine::Vector3 s = box->size();
                // Only the x size changes, so the collider reaches across the road without getting
                // taller or deeper.
                box->setSize(engine::Vector3(FireWidth, s.y, s.z));
            }
            if (engine::GameObject* fire = BlockingFire.get()) fire->setActive(true);
            woodBreakAt(model->transform()->position());
        }
    }
    if (ScaleModel) {
        // x and y are blended toward themselves, so only z stretches. At 0.02 s and speed 10 the
        // share is 0.13, which takes 0.3 to 0.391 when the target is 1. Keep the target at or
        // above ModelReadyScale, or the check at the top stops the update once z falls below it.
        const engine::Vector3 s = model->transform()->localScale();
        model->transform()->setLocalScale(engine::Vector3::Lerp(s, engine::Vector3(s.x, s.y, ModelTargetWidthScale),
                                                                dt * vehicleSpeed() * 0.65f));
    }
}

void Object_ExplodingLaneBlocker::onTriggerEnter(engine::Collider* other) {
    if (!other || other->gameObject()->layer() != Gval::layer_Player) return;
    if (MainCharacterController* vehicle = Gval::mainCharacterController.get())
        vehicle->UpdateHealth(-1, gameObject(), engine::Vector3(), 0);
    // The model is hidden even when no vehicle is registered.
    if (engine::GameObject* model = Model.get()) model->setActive(false);
}
