/*
 * Offers the physics world's settings and queries as plain static calls. Those that concern the
 * world fetch it afresh through acquire and forward their arguments; where there is none, settings
 * are dropped and queries answer with a default or an empty result. The casts, overlaps and checks
 * for spheres and boxes share the world's sweep and overlap, told apart by a leading flag. The
 * limit on fixed steps lives in Time's state and needs no world.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Log.h"
#include "engine/loop/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Vector3 Physics::gravity() {
    PhysicsWorld* w = PhysicsWorld::acquire();
    // Without a world the caller still gets a usable value, 9.81 downward along y.
    return w ? w->gravity() : Vector3(0, -9.81f, 0);
}
void Physics::setGravity(Vector3 g) {
    if (PhysicsWorld* w = PhysicsWorld::acquire()) w->setGravity(g);
}
bool Physics::queriesHitTriggers() {
    PhysicsWorld* w = PhysicsWorld::acquire();
    return w ? w->queriesHitTriggers() : true;
}
void Physics::setQueriesHitTriggers(bool hit) {
    if (PhysicsWorld* w = PhysicsWorld::acquire()) w->setQueriesHitTriggers(hit);
}

void Physics::ignoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (PhysicsWorld* w = PhysicsWorld::acquire()) w->ignoreLayerCollision(layer1, layer2, ignore);
}
bool Physics::getIgnoreLayerCollision(int layer1, int layer2) {
    PhysicsWorld* w = PhysicsWorld::acquire();
    // The world stores the question the other way round, as whether the layers collide, hence the
    // negation. With no world the answer is false, meaning nothing is ignored.
    return w && !w->layersCollide(layer1, layer2);
}
void Physics::ignoreCollision(Collider* a, Collider* b, bool ignore) {
    if (PhysicsWorld* w = PhysicsWorld::acquire()) w->ignoreCollision(a, b, ignore);
}
bool Physics::getIgnoreCollision(Collider* a, Collider* b) {
    PhysicsWorld* w = PhysicsWorld::acquire();
    return w && w->collisionIgnored(a, b);
}

int Physics::maxFixedStepsPerFrame() { return Time::state().maxFixedStepsPerFrame; }
void Physics::setMaxFixedStepsPerFrame(int steps) {
    // Zero or a negative count is logged and refused, and the earlier limit stays in force.
    if (steps < 1) {
        Log::error("Physics::setMaxFixedStepsPerFrame: at least one step a frame (got ", steps, ")");
        return;
    }
    Time::state().maxFixedStepsPerFrame = steps;
}

void Physics::syncTransforms() {
    if (PhysicsWorld* w = PhysicsWorld::acquire()) w->syncTransforms();
}

bool Physics::raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    // The hit is thrown away; this overload only needs the yes or no, and shares the path of the
    // one that reports it.
    RaycastHit hit;
    return raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

bool Physics::raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    PhysicsWorld* w = PhysicsWorld::acquire();
    if (!w) return false;
    // The last argument is false here and true in raycastAll, which wants the whole list; this
    // call uses only the front entry.
    auto hits = w->raycast(origin, direction, maxDistance, layerMask, triggers, false);
    if (hits.empty()) return false;
    // Written only on success, so after a false return the caller's hit still holds what it held
    // before.
    hit = hits.front();
    return true;
}

bool Physics::raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    return raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::raycastAll(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
    PhysicsWorld* w = PhysicsWorld::acquire();
    if (!w) return {};
    return w->raycast(origin, direction, maxDistance, layerMask, triggers, true);
}

bool Physics::sphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance,
                         int layerMask, QueryTriggerInteraction triggers) {
    PhysicsWorld* w = PhysicsWorld::acquire();
    // The leading false selects the sphere, for which the half extents and the orientation are
    // mere fillers. The box casts pass true and a radius of 0 instead.
    return w && w->sweep(false, origin, Vector3::zero(), radius, Quaternion::identity(), direction, maxDistance,
                         layerMask, triggers, &hit);
}

bool Physics::boxCast(Vector3 center, Vector3 halfExtents, Vector3 direction, RaycastHit& hit,
                      Quaternion orientation, float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    PhysicsWorld* w = PhysicsWorld::acquire();
    return w && w->sweep(true, center, halfExtents, 0, orientation, direction, maxDistance, layerMask, triggers, &hit);
}

bool Physics::boxCast(Vector3 center, Vector3 halfExtents, Vector3 direction, Quaternion orientation,
                      float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    PhysicsWorld* w = PhysicsWorld::acquire();
    // A null hit asks the sweep for the yes or no alone.
    return w && w->sweep(true, center, halfExtents, 0, orientation, direction, maxDistance, layerMask, triggers, nullptr);
}

std::vector<Collider*> Physics::overlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation,
                                           int layerMask, QueryTriggerInteraction triggers) {
    PhysicsWorld* w = PhysicsWorld::acquire();
    if (!w) return {};
    // The final false asks for the full list of colliders; checkBox and checkSphere pass true, as
    // they only test whether the result is empty.
    return w->overlap(true, center, halfExtents, 0, orientation, layerMask, triggers, false);
}

std::vector<Collider*> Physics::overlapSphere(Vector3 position, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
    PhysicsWorld* w = PhysicsWorld::acquire();
    if (!w) return {};
    return w->overlap(false, position, Vector3::zero(), radius, Quaternion::identity(), layerMask, triggers, false);
}

bool Physics::checkBox(Vector3 center, Vector3 halfExtents, Quaternion orientation, int layerMask,
                       QueryTriggerInteraction triggers) {
    PhysicsWorld* w = PhysicsWorld::acquire();
    // Without a world this is false, the same answer as for an empty region.
    return w && !w->overlap(true, center, halfExtents, 0, orientation, layerMask, triggers, true).empty();
}

bool Physics::checkSphere(Vector3 position, float radius, int layerMask, QueryTriggerInteraction triggers) {
    PhysicsWorld* w = PhysicsWorld::acquire();
    return w && !w->overlap(false, position, Vector3::zero(), radius, Quaternion::identity(), layerMask, triggers, true).empty();
}

} // namespace engine
