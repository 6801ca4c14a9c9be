#pragma once
// A sphere: center and radius; the largest axis of the object's scale scales the radius.

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    Vector3 center() const { return center_; }
    void setCenter(Vector3 c);
    float radius() const { return radius_; }
    void setRadius(float r);
    void describeShape(ColliderShape& out) const override;

private:
    Vector3 center_{0, 0, 0};
    float radius_ = 0.5f;
};

} // namespace engine
