/*
 * Runs a projectile from its aim to its removal. The end point is fixed once, each physics step
 * moves towards it, and a trigger contact can end the flight early. Every ending goes through
 * DestroyProjectile, which clears moving, so later steps and contacts do nothing. Projectiles of
 * one shot share a ShootInfo, which holds the shooter, the targets already hit, the callback and
 * the removal delay. Without one a projectile still flies and hurts, but it spares no shooter,
 * shows no end effect and calls nobody back.
 */
#include "game/run/enemies/ProjectileController.h"

#include <algorithm>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/loop/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/run/actors/CharacterBase.h"
#include "game/run/actors/EnemyController.h"
#include "game/run/world/LevelController.h"
#include "game/run/world/PreloadedRuntimeResources.h"

ENGINE_REGISTER(ProjectileController) {
    t.base<engine::Behaviour>();
    t.field("speed", &ProjectileController::speed);
    t.field("destroyTime", &ProjectileController::destroyTime);
    t.field("damage", &ProjectileController::damage);
    t.field("destroyedEffect", &ProjectileController::destroyedEffect);
}

namespace {
constexpr float flightLength = 150;
constexpr float flightHeight = 1;
// At the default speed of 25 this takes a step longer than 3.6 seconds.
constexpr float maxStep = 90;         // a longer single step ends the flight at once
constexpr float arrival = 0.1f;
constexpr int graceSteps = 5;         // other contacts are ignored this many steps after the shot
constexpr float hitSpeed = 7;
constexpr float hitEffectTime = 1;
constexpr float destroyedEffectTime = 3;
}  // namespace

ProjectileController::ShootInfo::ShootInfo(engine::GameObject* s, float delay, int numInstances)
    : shooter(s), destroyTime(delay) {
    // A negative count is turned into 0, since as a size_t it would become a huge reservation. The
    // list itself stays empty.
    listInstances.reserve(size_t(numInstances > 0 ? numInstances : 0));
}

void ProjectileController::awake() {
    myRigidbody = getComponent<engine::Rigidbody>();
    myTransform = transform();
}

void ProjectileController::onEnable() {
    // Switching the projectile off and on again in flight keeps the first end point instead of
    // granting another 150 units.
    if (aimed_) return;
    aimed_ = true;
    engine::Vector3 here = transform()->position();
    // Fired at (0, 3, 10) facing along z, it starts from (0, 1, 10) and aims at (0, 1, 160). Start
    // and end share one height, so the flight is level.
    targetPosition = here + transform()->forward() * flightLength;
    targetPosition.y = flightHeight;
    here.y = flightHeight;
    transform()->setPosition(here);
}

void ProjectileController::fixedUpdate() {
    ++frames;
    if (!moving) return;
    // At speed 25 and a step of 0.02 seconds this is 0.5 units, so the full flight takes 300 steps
    // or 6 seconds.
    const float step = engine::Time::deltaTime() * speed;
    distMoved += step;
    if (step > maxStep) {
        DestroyProjectile();
        return;
    }
    engine::Rigidbody* body = myRigidbody.get();
    const engine::Vector3 from = body ? body->position() : transform()->position();
    const engine::Vector3 to = engine::Vector3::MoveTowards(from, targetPosition, step);
    if (body) {
        body->movePosition(to);
    } else {
        transform()->setPosition(to);
    }
    // The planned position is tested, not one read back, so arrival is noticed even if the body
    // has not moved there yet. MoveTowards does not overshoot, so the last step lands on the
    // target.
    if ((targetPosition - to).magnitude() < arrival) DestroyProjectile();
}

// Testing also records the target, so a second call for the same contact would return false.
bool ProjectileController::firstHitOf(engine::GameObject* target) {
    if (!myShootInfo) return true;  // a projectile without a shot has no one to remember
    auto& hit = myShootInfo->listObjectsHit;
    if (std::any_of(hit.begin(), hit.end(), [&](const engine::Ref<engine::GameObject>& r) { return r.get() == target; }))
        return false;
    hit.emplace_back(target);
    return true;
}

// A null character still gets the hit effect and ends the flight; only the health change is
// skipped.
void ProjectileController::hitCharacter(CharacterBase* character) {
    if (character) character->UpdateHealth(damage, gameObject(), transform()->forward(), hitSpeed);
    PreloadedRuntimeResources::instantiateRunEffect(ResLoad::EffectPrefabs::Game_effect_hit_01, transform()->position(),
                                                    hitEffectTime);
    DestroyProjectile();
}

void ProjectileController::onTriggerEnter(engine::Collider* other) {
    // a shot that has ended hurts no one while it waits for its removal
    if (!other || !moving) return;
    engine::GameObject* go = other->gameObject();
    if (myShootInfo && go == myShootInfo->shooter.get()) return;
    const int layer = go->layer();
    const unsigned bit = layer >= 0 && layer < 32 ? 1u << unsigned(layer) : 0u;

    // Obstacles stop the shot at once, without the grace steps that apply to other contacts.
    if (bit & unsigned(Gval::layer_Blocker)) {
        DestroyProjectile();
        return;
    }
    if (layer == Gval::layer_Player) {
        // Looking up through the parents makes all colliders of one character count as a single
        // target. If another projectile of the shot has already hit it, this one flies on.
        CharacterBase* character = go->getComponentInParent<CharacterBase>();
        if (!firstHitOf(character ? character->gameObject() : go)) return;
        hitCharacter(character);
        return;
    }
    if (layer == Gval::layer_Enemy) {
        EnemyController* hunter = go->getComponentInParent<EnemyController>();
        if (!hunter) return;  // an enemy-layer collider without a hunter: it flies on
        if (!firstHitOf(hunter->gameObject())) return;
        hitCharacter(hunter);
        return;
    }
    // A contact while frames is 4 is ignored; at 5 it ends the flight.
    if (frames >= graceSteps) DestroyProjectile();
}

void ProjectileController::DestroyProjectile() {
    if (myShootInfo) {
        if (destroyedEffect != ResLoad::EffectPrefabs::None) {
            const engine::Vector3 p = transform()->position();
            PreloadedRuntimeResources::instantiateRunEffect(destroyedEffect, engine::Vector3(p.x, flightHeight, p.z),
                                                            destroyedEffectTime);
        }
        // The callback runs before the destruction is scheduled, so it receives an object that
        // still exists. The shot's delay then replaces the authored one.
        if (myShootInfo->skillExecuterCallBackDel) myShootInfo->skillExecuterCallBackDel(gameObject());
        destroyTime = myShootInfo->destroyTime;
    }
    engine::destroy(gameObject(), destroyTime);
    moving = false;
}
