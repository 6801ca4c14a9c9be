/*
 * Takes an obstacle out of play in two stages: its colliders go off at once, and the object is
 * removed a moment later.
 */
#include "game/run/world/Blocker.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER(Blocker) {
    t.base<engine::Behaviour>();
    t.field("solidBlocker", &Blocker::solidBlocker);
    t.field("blockerExtents", &Blocker::blockerExtents);
}

namespace {
// Walks the whole tree below the object, since parts can carry colliders of their own. The cast
// catches every kind derived from Collider, several on one object included.
void collidersOff(engine::GameObject* go) {
    for (auto& c : go->components())
        if (auto* col = dynamic_cast<engine::Collider*>(c.get())) col->setEnabled(false);
    for (engine::Transform* child : go->transform()->children()) collidersOff(child->gameObject());
}
}  // namespace

void Blocker::DestroyBlocker() {
    // Repeated calls before the removal change nothing.
    if (destroyed) return;
    destroyed = true;
    // nothing touches it from now on, though it stays in sight for a moment
    collidersOff(gameObject());
    engine::destroy(gameObject(), 0.1f);
}
