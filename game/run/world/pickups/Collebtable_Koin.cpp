/*
 * Handles one koin from creation to removal. awake() enters it in the run controller's pull event
 * and starts its lifetime, and onDestroy() takes it out again. A pull only stores a target, which
 * fixedUpdate() then moves toward. A touch updates the run's record before the listeners are told,
 * and then removes the koin.
 */
#include "game/run/world/pickups/Collebtable_Koin.h"

#include "engine/core/Mathf.h"
#include "engine/loop/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/base/GeneralConfigsAsset.h"
#include "game/progression/GamePlayData.h"
#include "game/base/ResLoad.h"
#include "game/progression/TaskHandler.h"
#include "game/run/world/LevelController.h"
#include "game/run/world/pickups/PickupCredit.h"

ENGINE_REGISTER(Collebtable_Koin) {
    t.base<engine::Behaviour>();
    t.field("globalType", &Collebtable_Koin::globalType);
}

using pickupcredit::runRecord;

namespace {
constexpr float lifeSeconds = 10;
constexpr float pullFactor = 12;      // share of the way to the target per second of physics
constexpr float fallingStopHeight = 1.9f;
}  // namespace

void Collebtable_Koin::awake() {
    myTransform = transform();
    subscription_ = gameObject()->instanceId();
    // The handler holds a Ref instead of a raw pointer, so it can check that the koin still exists
    // before calling it.
    engine::Ref<Collebtable_Koin> self(this);
    LevelController::HandleKoinPoolSender[subscription_] = [self](engine::GameObject* target, float maxDist) {
        if (Collebtable_Koin* k = self.get()) k->HandleKoinPoolSender(target, maxDist);
    };
    if (GamePlayData* record = runRecord()) record->koinsInPlay += 1;
    engine::destroy(gameObject(), lifeSeconds);
}

void Collebtable_Koin::onDestroy() {
    if (subscription_ != 0) LevelController::HandleKoinPoolSender.erase(subscription_);
    subscription_ = 0;
}

void Collebtable_Koin::HandleKoinPoolSender(engine::GameObject* target, float maxDist) {
    if (!target) return;
    // With maxDist 20, a koin 15 ahead is pulled and one 25 ahead is let go; one 5 behind gives -5
    // and is pulled.
    if (transform()->position().z - target->transform()->position().z < maxDist) {
        // This is the target's position at the time of the call, so following a moving target
        // takes repeated calls.
        SetTargetPosition(target->transform()->position());
    } else {
        moveToPos = false;
    }
}

void Collebtable_Koin::SetTargetPosition(engine::Vector3 position) {
    targetPosition = position;
    moveToPos = true;
}

void Collebtable_Koin::setAsFallingKoin() {
    fallingKoin = true;
    myRigidBody = getComponent<engine::Rigidbody>();
}

void Collebtable_Koin::fixedUpdate() {
    if (moveToPos) {
        // At a 0.02 s step the share is 0.24: a koin 10 units away moves 2.4, then 1.82 of the
        // remaining 7.6, slowing as it nears.
        const float t = engine::Time::deltaTime() * pullFactor;
        transform()->setPosition(engine::Vector3::Lerp(transform()->position(), targetPosition, t));
    }
    if (fallingKoin) {
        engine::Rigidbody* body = myRigidBody.get();
        if (!body) {
            fallingKoin = false;
        } else if (body->position().y < fallingStopHeight) {
            // Both are needed: gravity would start the fall again, and the leftover velocity would
            // carry the koin on.
            body->setUseGravity(false);
            body->setVelocity(engine::Vector3());
            fallingKoin = false;
        }
    }
}

void Collebtable_Koin::onTriggerEnter(engine::Collider* other) {
    // A koin already marked for destruction must not be credited twice.
    if (!other || gameObject()->destroyPending()) return;
    // the boss eats koins: gone, no credit
    if (other->gameObject()->layer() == Gval::layer_Boss) {
        engine::destroy(gameObject());
        return;
    }
    GamePlayData* record = runRecord();
    const float value = koinValue(record ? record->Koin_increase : 0);

    LevelController* run = LevelController::instance.get();
    if (run) {
        run->koin_pitch_animation_time += 0.022f;
        run->koin_volume_reduce_time += 0.0009f;
        // Counting from 0, the first koin plays at 0.1391. If nothing lowers the reduce time in
        // between, the 62nd reaches the floor of 0.085.
        const float volume = engine::Mathf::Clamp(0.14f - run->koin_volume_reduce_time, 0.085f, 0.16f);
        // Stays 1 when no config asset is there to supply the curve.
        float pitch = 1;
        if (ResLoad* r = ResLoad::instance.get(); r && r->generalConfigsAsset)
            pitch = r->generalConfigsAsset->koinPitchCurve.evaluate(run->koin_pitch_animation_time);
        pickupcredit::playKoinGet(volume, pitch);
    }

    if (record) {
        record->currency_reward += value;
        record->currencyAtStart += value;
    }
    // Task progress takes whole numbers: with a koin bonus of 0.5 the record gains 1.5, but the
    // task gains 1.
    if (TaskHandler* tasks = TaskHandler::instance.get())
        tasks->tryUpdateTaskProgress(Gval::TaskType::COLLECTKOINS, Gval::GLOBALTYPE::None, int(value));

    // Sent after the record has changed, so a listener that reads it finds the new amounts.
    pickupcredit::tell(GamePlayData::Change::Koins);
    if (run)
        if (engine::GameObject* effect = run->Game_Effect_CollectedKoin.get())
            if (auto* ps = effect->getComponent<engine::ParticleSystem>()) {
                // The koins share one effect object, so it is stopped before it is played again.
                ps->stop();
                ps->play();
            }
    engine::destroy(gameObject());
}
