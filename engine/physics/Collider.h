#pragma once
// Base of the colliders. A collider on an object with a Rigidbody, or below one, is part of
// that body's shape; any other collider is static.

#include <string>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

class Rigidbody;

// The geometry a collider stands for, in its object's local space before scaling.
struct ColliderShape {
    enum class Kind { None, Box, Sphere, Capsule, ConvexMesh, TriangleMesh };
    Kind kind = Kind::None;
    Vector3 center;
    Vector3 size;        // box: full size
    float radius = 0;    // sphere, capsule
    float height = 0;    // capsule: full height, caps included
    int direction = 1;   // capsule axis: 0 x, 1 y, 2 z
    const std::vector<Vector3>* vertices = nullptr;  // meshes
    const std::vector<int>* triangles = nullptr;     // triangle meshes: three indices each
};

class Collider : public Component {
public:
    static constexpr uint16_t kKindTag = 4;  // Component::hasKindTag
    Collider();
    ~Collider() override;

    bool enabled() const { return enabledFlag(); }
    void setEnabled(bool e) { setEnabledFlag(e); }
    bool isTrigger() const { return isTrigger_; }
    void setIsTrigger(bool t);

    // The world-space box around the collider (zero size while it is outside the world).
    Bounds bounds() const;
    // The body this collider belongs to, or null for a static collider.
    Rigidbody* attachedRigidbody() const;

    virtual void describeShape(ColliderShape& out) const = 0;

    void onEnable() override;
    void onDisable() override;

protected:
    // The geometry changed: the world rebuilds the collider's shape.
    void shapeChanged();

private:
    bool isTrigger_ = false;
    struct ColliderRec* worldRec_ = nullptr;  // the world's record while registered
    friend class PhysicsWorld;
};

} // namespace engine
