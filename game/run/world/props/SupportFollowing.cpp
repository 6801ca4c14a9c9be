/*
 * Keeps an object resting on whatever lies below it: findSupport records the first support, and
 * step, run once a frame, notices when that reference has gone empty and picks a new height to
 * glide to. Both write through the references in Fields, so the state lives in the caller's own
 * members.
 */
#include "game/run/world/props/SupportFollowing.h"

#include "engine/core/Mathf.h"
#include "engine/core/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/base/Gval.h"

namespace supportfollowing {
namespace {
constexpr float rayLength = 30;
constexpr float glideSpeed = 50;

// The ray starts one unit above the object's position, so it reaches 29 units below that position.
bool castDown(engine::Transform* self, engine::RaycastHit& hit) {
    return engine::Physics::raycast(self->position() + engine::Vector3(0, 1, 0), engine::Vector3(0, -1, 0), hit,
                                    rayLength, Gval::layer_Blocker);
}

engine::GameObject* hitObject(const engine::RaycastHit& hit) {
    engine::Collider* c = hit.collider.get();
    return c ? c->gameObject() : nullptr;
}
}  // namespace

void findSupport(engine::Transform* self, Fields f) {
    if (!f.CheckObjectUnder) return;
    engine::RaycastHit hit;
    if (castDown(self, hit)) {
        f.ObjectUnderMe = hitObject(hit);
    } else {
        f.CheckObjectUnder = false;
        f.NewTerrainLevel = 2;
    }
}

void step(engine::Transform* self, Fields f, float deltaTime, int recheckInterval) {
    if (f.NewTerrainLevel >= 2 && f.CheckObjectUnder) {
        const engine::Vector3 p = self->position();
        self->setPosition(engine::Vector3::MoveTowards(p, engine::Vector3(p.x, f.NewTerrainLevel, p.z),
                                                       glideSpeed * deltaTime));
    }
    if (!f.CheckObjectUnder) return;
    // After a reset to 22 the next 22 frames return here and the 23rd checks the support.
    if (--f.CheckUnderObjectDestroyedInterval >= 0) return;
    f.CheckUnderObjectDestroyedInterval = recheckInterval;
    if (f.ObjectUnderMe) return;  // the support is still there
    engine::RaycastHit hit;
    if (castDown(self, hit)) {
        f.ObjectUnderMe = hitObject(hit);
        f.NewTerrainLevel = hit.point.y + 2;
    } else {
        f.NewTerrainLevel = 2;
    }
}

}  // namespace supportfollowing
