/*
 * Registers the dodge settings by name and marks an obstacle for jumping; marking works one way,
 * as nothing here turns the crash box on again.
 */
#include "game/run/world/road/DodgeZone.h"

#include "engine/physics/BoxCollider.h"
#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER(DodgeZone) {
    t.base<engine::Behaviour>();
    t.field("mCrashZoneCollider", &DodgeZone::mCrashZoneCollider);
    t.field("mJumpOnEnter", &DodgeZone::mJumpOnEnter);
    t.field("mDodgeStyle", &DodgeZone::mDodgeStyle);
}

void DodgeZone::MarkObstacle() {
    if (engine::BoxCollider* box = mCrashZoneCollider.get()) box->setEnabled(false);
    mJumpOnEnter = true;
}
