/*
 * Counts frames down and, on one exact count, asks the level controller to clear blockers from a
 * box around the object's position plus its offset. Once the count drops below zero it destroys
 * the object or disables itself.
 */
#include "game/run/world/obstacles/DestroyBlockerInsideCollider.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/run/world/LevelController.h"

ENGINE_REGISTER(DestroyBlockerInsideCollider) {
    t.base<engine::Behaviour>();
    t.field("DestroyObjectAfter", &DestroyBlockerInsideCollider::DestroyObjectAfter);
    t.field("OffsetFromStartObject", &DestroyBlockerInsideCollider::OffsetFromStartObject);
    t.field("OverLapBoxDimensions", &DestroyBlockerInsideCollider::OverLapBoxDimensions);
    t.field("IgnoreObject", &DestroyBlockerInsideCollider::IgnoreObject);
    t.field("LayerMask", &DestroyBlockerInsideCollider::LayerMask);
    t.field("DestroyAfterFrames", &DestroyBlockerInsideCollider::DestroyAfterFrames);
}

void DestroyBlockerInsideCollider::update() {
    --DestroyAfterFrames;
    // Equality limits this to one frame. If there is no level controller on that frame, the
    // clearing is not tried again.
    if (DestroyAfterFrames == ClearAtCount)
        if (LevelController* run = LevelController::instance.get()) {
            const engine::Vector3 centre = transform()->position() + OffsetFromStartObject;
            // A spared object takes precedence: when it is set, LayerMask is not passed on.
            if (engine::GameObject* keep = IgnoreObject.get())
                run->CheckBlockerInsideColliderAndDestroyIfOverlapIgnoring(centre, OverLapBoxDimensions, keep->instanceId());
            else if (LayerMask > 0)
                run->CheckBlockerInsideColliderAndDestroyIfOverlap(centre, OverLapBoxDimensions, LayerMask);
            else
                run->CheckBlockerInsideColliderAndDestroyIfOverlap(centre, OverLapBoxDimensions);
        }
    // From 30 the count reaches -1 on the 31st update, 19 frames after the clearing.
    if (DestroyAfterFrames >= 0) return;
    if (DestroyObjectAfter)
        engine::destroy(gameObject());
    else
        setEnabled(false);
}
