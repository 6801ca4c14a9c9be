// The run controller's silent removal of blockers: no effect, sound, count or task progress.
// Used where the road must be cleared (a landing from the air, the underground boost, authored
// clearing volumes).

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "game/base/Gval.h"
#include "game/run/world/obstacles/Blocker.h"
#include "game/run/world/obstacles/Blocker_Child.h"
#include "game/run/world/LevelController.h"

void LevelController::ImmediatelyDestroyBlocker(engine::GameObject* object) {
    if (!object) return;
    // a part goes with the whole blocker it belongs to
    if (auto* part = object->getComponent<Blocker_Child>())
        if (Blocker* parent = part->parentBlockerScript.get()) object = parent->gameObject();
    engine::destroy(object);
}

void LevelController::CheckBlockerInsideColliderAndDestroyIfOverlap(engine::Vector3 origin, engine::Vector3 halfExtents,
                                                                     int layerMask) {
    for (engine::Collider* c : engine::Physics::overlapBox(origin, halfExtents, engine::Quaternion::identity(), layerMask,
                                                           engine::QueryTriggerInteraction::Collide))
        ImmediatelyDestroyBlocker(c->gameObject());
}

void LevelController::CheckBlockerInsideColliderAndDestroyIfOverlap(engine::Vector3 origin, engine::Vector3 halfExtents) {
    CheckBlockerInsideColliderAndDestroyIfOverlapIgnoring(origin, halfExtents, 0);
}

void LevelController::CheckBlockerInsideColliderAndDestroyIfOverlapIgnoring(engine::Vector3 origin,
                                                                             engine::Vector3 halfExtents, int ignoreObject) {
    for (engine::Collider* c : engine::Physics::overlapBox(origin, halfExtents, engine::Quaternion::identity(),
                                                           Gval::layer_Blocker)) {
        // only the collider whose own object is the one named is spared, not its parent
        if (ignoreObject != 0 && c->gameObject()->instanceId() == ignoreObject) continue;
        ImmediatelyDestroyBlocker(c->gameObject());
    }
}
