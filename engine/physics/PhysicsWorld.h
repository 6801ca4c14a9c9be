#pragma once
// The simulation behind the physics components: one Bullet world per engine, stepped once per
// fixed step, followed by the contact callbacks. Components register here while enabled; game
// code uses Rigidbody, the colliders and Physics, not this class.

#include <memory>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/loop/Engine.h"

namespace engine {

class Collider;
class Rigidbody;
struct RaycastHit;
enum class ForceMode : int;
enum class QueryTriggerInteraction : int;

class PhysicsWorld : public EngineSystem {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    // The engine's world, created on first use; null without an engine.
    static PhysicsWorld* acquire();
    // The engine's world if it exists.
    static PhysicsWorld* existing();

    int systemOrder() const override { return -100; }
    void onFixedStep() override;

    // One simulation step of dt seconds and its contact callbacks.
    void step(float dt);
    // Brings the simulation to the transforms' current poses.
    void syncTransforms();

    // ---- registration (from the components' onEnable/onDisable and setters) ----
    void addCollider(Collider* c);
    void removeCollider(Collider* c);
    void colliderChanged(Collider* c);
    void addBody(Rigidbody* rb);
    void removeBody(Rigidbody* rb);
    void bodyChanged(Rigidbody* rb);

    // ---- bodies ----
    bool hasBody(const Rigidbody* rb) const;
    Vector3 velocity(const Rigidbody* rb) const;
    void setVelocity(Rigidbody* rb, Vector3 v);
    Vector3 angularVelocity(const Rigidbody* rb) const;
    void setAngularVelocity(Rigidbody* rb, Vector3 w);
    void addForce(Rigidbody* rb, Vector3 force, ForceMode mode);
    void addTorque(Rigidbody* rb, Vector3 torque, ForceMode mode);
    void addForceAtPosition(Rigidbody* rb, Vector3 force, Vector3 position, ForceMode mode);
    Vector3 bodyPosition(const Rigidbody* rb) const;
    Quaternion bodyRotation(const Rigidbody* rb) const;
    Vector3 worldCenterOfMass(const Rigidbody* rb) const;
    void sleep(Rigidbody* rb);
    void wakeUp(Rigidbody* rb);
    bool isSleeping(const Rigidbody* rb) const;

    // ---- colliders ----
    Rigidbody* attachedRigidbody(const Collider* c);
    Bounds bounds(const Collider* c);

    // ---- settings ----
    Vector3 gravity() const;
    void setGravity(Vector3 g);
    bool queriesHitTriggers() const;
    void setQueriesHitTriggers(bool hit);
    void ignoreLayerCollision(int a, int b, bool ignore);
    bool layersCollide(int a, int b) const;
    void ignoreCollision(Collider* a, Collider* b, bool ignore);
    bool collisionIgnored(const Collider* a, const Collider* b) const;

    // ---- queries ----
    std::vector<RaycastHit> raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                                    QueryTriggerInteraction triggers, bool all);
    bool sweep(bool box, Vector3 origin, Vector3 halfExtents, float radius, Quaternion orientation,
               Vector3 direction, float maxDistance, int layerMask, QueryTriggerInteraction triggers,
               RaycastHit* hit);
    std::vector<Collider*> overlap(bool box, Vector3 center, Vector3 halfExtents, float radius,
                                   Quaternion orientation, int layerMask, QueryTriggerInteraction triggers,
                                   bool firstOnly);

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

} // namespace engine
