/*
 * Queries the colliders on layerMask within radious of this object and hands each one's object to
 * the run's LevelController, which does the removing.
 */
#include "game/run/world/props/DestroyObjectsInsideSphere.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/run/world/LevelController.h"

ENGINE_REGISTER(DestroyObjectsInsideSphere) {
    t.base<engine::Behaviour>();
    t.field("layerMask", &DestroyObjectsInsideSphere::layerMask);
    t.field("radious", &DestroyObjectsInsideSphere::radious);
}

void DestroyObjectsInsideSphere::start() { DestroyObjects(); }

void DestroyObjectsInsideSphere::DestroyObjects() {
    // A call on a switched-off object switches it on first, and it stays on, even when there is no
    // run and nothing gets removed.
    if (!gameObject()->activeSelf()) gameObject()->setActive(true);
    LevelController* run = LevelController::instance.get();
    if (!run) return;
    for (engine::Collider* c : engine::Physics::overlapSphere(transform()->position(), radious, layerMask))
        run->ImmediatelyDestroyBlocker(c->gameObject());
}
