/*
 * Runs a single overlap query at start, placed and turned by this object's transform, and destroys
 * the object of each collider it returns. Without a box collider there is no size to search with,
 * so nothing happens.
 */
#include "game/run/world/props/DestroyObjectsInsideBox.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER(DestroyObjectsInsideBox) {
    t.base<engine::Behaviour>();
    t.field("layerMask", &DestroyObjectsInsideBox::layerMask);
}

void DestroyObjectsInsideBox::start() {
    auto* box = getComponent<engine::BoxCollider>();
    if (!box) return;
    // the collider's full size serves as the half extents
    const engine::Vector3 half = engine::Vector3::Scale(box->size(), transform()->lossyScale());
    // A collider size of 2 under a world scale of 3 gives a half extent of 6, so the box tested is
    // 12 across.
    for (engine::Collider* c : engine::Physics::overlapBox(transform()->position(), half, transform()->rotation(), layerMask))
        engine::destroy(c->gameObject());
}
