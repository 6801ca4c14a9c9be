#include "game/run/world/obstacles/Blocker_Child.h"

#include "engine/physics/BoxCollider.h"
#include "engine/scene/TypeRegistry.h"
#include "game/run/world/obstacles/Blocker.h"

ENGINE_REGISTER(Blocker_Child) {
    t.base<engine::Behaviour>();
    t.field("parentBlockerScript", &Blocker_Child::parentBlockerScript);
    t.field("blockerChildExtents", &Blocker_Child::blockerChildExtents);
}

void Blocker_Child::awake() {
    // a part without a box keeps the extents it was authored with
    if (auto* box = getComponent<engine::BoxCollider>(); box && box->enabled()) blockerChildExtents = box->bounds().extents;
}
