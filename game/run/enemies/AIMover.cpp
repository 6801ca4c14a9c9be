/*
 * MoveCharacter sets up a leg and fixedUpdate plays it out, first the turn, then the glide, until
 * the hunter is close to the target. The two share the target, the start time and the leg's
 * length, so a new call replaces the leg in progress. While the hunter is afraid the glide pauses,
 * but the turn and the leg's clock run on.
 */
#include "game/run/enemies/AIMover.h"

#include "engine/loop/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/run/actors/EnemyController.h"

ENGINE_REGISTER(AIMover) {
    t.base<engine::Behaviour>();
    t.field("speed", &AIMover::speed);
}

void AIMover::awake() {
    myTransform = transform();
    myRigidbody = getComponent<engine::Rigidbody>();
    enemyContollerScript = getComponent<EnemyController>();
}

void AIMover::MoveCharacter(engine::Vector3 startPosition, engine::Vector3 target) {
    targetPosition = target;
    walkStartTime = engine::Time::time();
    jorneyLength = engine::Vector3::Distance(transform()->position(), target);
    moving = true;
    const engine::Vector3 along = target - startPosition;
    // A zero vector gives no direction to look along, so such a leg starts without a new turn.
    if (along != engine::Vector3::zero()) {
        TargetRotation = engine::Quaternion::LookRotation(along);
        TurningTime = turnTime;
    }
    MovingToEndPoint = !MovingToEndPoint;
}

void AIMover::fixedUpdate() {
    engine::Transform* t = transform();
    const float dt = engine::Time::deltaTime();
    if (TurningTime > 0) {
        TurningTime -= dt;
        t->setRotation(engine::Quaternion::Lerp(t->rotation(), TargetRotation, dt * 10));
        if (TurningTime > 0) return;
        moving = true;
    } else if (!moving) {
        return;
    }
    if (!enemyContollerScript) enemyContollerScript = getComponent<EnemyController>();
    if (EnemyController* e = enemyContollerScript.get(); e && e->Afraid) return;

    engine::Rigidbody* body = myRigidbody.get();
    const engine::Vector3 here = body ? body->position() : t->position();
    if (engine::Vector3::Distance(here, targetPosition) > arriveDistance) {
        // the factor grows with the leg's time, so the hunter slows as it nears the target
        const float k = jorneyLength > 0 ? (engine::Time::time() - walkStartTime) * speed / jorneyLength : 1;
        // On a leg of 10 units at speed 0.25, k is 0.05 two seconds after the start, so this step
        // covers 5% of what remains.
        const engine::Vector3 next = engine::Vector3::Lerp(here, targetPosition, k);
        if (body) body->movePosition(next);
        else t->setPosition(next);
    } else {
        moving = false;
    }
}
