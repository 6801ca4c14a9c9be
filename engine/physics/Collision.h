#pragma once
// What a collision callback receives: the other side of the contact and its touching points.

#include <vector>

#include "engine/core/Vector3.h"
#include "engine/scene/Ref.h"

namespace engine {

class Collider;
class Rigidbody;
class GameObject;
class Transform;

struct ContactPoint {
    Vector3 point;
    // Points away from the other collider, toward the receiving one.
    Vector3 normal;
    float separation = 0;  // negative while penetrating
    Ref<Collider> thisCollider;
    Ref<Collider> otherCollider;
};

struct Collision {
    // The other side. In an exit caused by the other collider leaving the world (destroyed,
    // disabled, deactivated) it is still there to read: the exit comes as it leaves.
    Ref<Collider> collider;
    Ref<Rigidbody> rigidbody;      // the other collider's body, null for a static collider
    Ref<GameObject> gameObject;    // the other collider's object
    Ref<Transform> transform;      // the other body's transform, else the other collider's
    // Velocity of the other side minus this side's, before the step that found the contact.
    Vector3 relativeVelocity;
    std::vector<ContactPoint> contacts;

    int contactCount() const { return int(contacts.size()); }
    ContactPoint getContact(int index) const { return contacts.at(size_t(index)); }
};

} // namespace engine
