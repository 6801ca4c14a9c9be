#pragma once
// A body simulated by the physics world. The colliders on its object and on descendants that
// have no body of their own form its shape.

#include "engine/core/EnumNames.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

ENGINE_ENUM(ForceMode, int, Force = 0, Impulse = 1, VelocityChange = 2, Acceleration = 5);

ENGINE_ENUM(RigidbodyConstraints, int, None = 0, FreezePositionX = 2, FreezePositionY = 4, FreezePositionZ = 8,
            FreezeRotationX = 16, FreezeRotationY = 32, FreezeRotationZ = 64, FreezePosition = 14,
            FreezeRotation = 112, FreezeAll = 126);
ENGINE_ENUM_FLAGS(RigidbodyConstraints);

ENGINE_ENUM(RigidbodyInterpolation, int, None = 0, Interpolate = 1, Extrapolate = 2);

// Every continuous mode turns on swept collision for the body.
ENGINE_ENUM(CollisionDetectionMode, int, Discrete = 0, Continuous = 1, ContinuousDynamic = 2,
            ContinuousSpeculative = 3);

class Rigidbody : public Component {
public:
    static constexpr uint16_t kKindTag = 8;  // Component::hasKindTag
    Rigidbody();
    ~Rigidbody() override;

    float mass() const { return mass_; }
    void setMass(float m);
    float drag() const { return drag_; }
    void setDrag(float d);
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float d);
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool g);
    bool isKinematic() const { return isKinematic_; }
    void setIsKinematic(bool k);
    RigidbodyConstraints constraints() const { return constraints_; }
    void setConstraints(RigidbodyConstraints c);
    RigidbodyInterpolation interpolation() const { return interpolation_; }
    void setInterpolation(RigidbodyInterpolation i) { interpolation_ = i; }
    CollisionDetectionMode collisionDetectionMode() const { return collisionDetectionMode_; }
    void setCollisionDetectionMode(CollisionDetectionMode m);

    Vector3 velocity() const;
    void setVelocity(Vector3 v);
    Vector3 angularVelocity() const;  // radians per second
    void setAngularVelocity(Vector3 w);

    // Force: dv = F*dt/m at the next step; Acceleration: dv = F*dt; Impulse: dv = F/m at once;
    // VelocityChange: dv = F at once.
    void addForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void addRelativeForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void addTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    void addRelativeTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    void addForceAtPosition(Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);

    // Moves the body to the pose during the next step (kinematic bodies sweep there and push
    // what they meet); the transform follows after that step.
    void movePosition(Vector3 position);
    void moveRotation(Quaternion rotation);

    // The body's pose as the simulation holds it (before a pending move is applied).
    Vector3 position() const;
    Quaternion rotation() const;
    Vector3 worldCenterOfMass() const;

    void sleep();
    void wakeUp();
    bool isSleeping() const;

    void onEnable() override;
    void onDisable() override;

    // ---- for the physics world ----
    struct Pending {
        bool hasPosition = false;
        bool hasRotation = false;
        Vector3 position;
        Quaternion rotation;
    };
    Pending& pendingMove() { return pending_; }

private:
    void changed();
    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    RigidbodyInterpolation interpolation_ = RigidbodyInterpolation::None;
    CollisionDetectionMode collisionDetectionMode_ = CollisionDetectionMode::Discrete;
    Pending pending_;
    Vector3 velocity_;         // kept while the body is outside the world
    Vector3 angularVelocity_;
    struct BodyRec* worldRec_ = nullptr;  // the world's record while registered
    friend class PhysicsWorld;
};

} // namespace engine
