#pragma once
// Position, rotation and scale of a GameObject, and its place in the hierarchy.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Matrix4x4.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

enum class Space { World, Self };

class Transform : public Component {
public:
    Transform();
    ~Transform() override;

    // ---- hierarchy ----
    Transform* parent() const { return parent_; }
    // Keeps the world pose when worldPositionStays (the default), else keeps the local pose.
    void setParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;
    int childCount() const { return int(children_.size()); }
    Transform* getChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    // A child by name or path ("Body/Wheel"); searches only below this transform.
    Transform* find(std::string_view path) const;
    bool isChildOf(const Transform* parent) const;  // true for itself too
    int getSiblingIndex() const;
    void setSiblingIndex(int index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling();
    void detachChildren();

    // ---- local pose ----
    Vector3 localPosition() const { return localPosition_; }
    void setLocalPosition(const Vector3& p);
    Quaternion localRotation() const { return localRotation_; }
    void setLocalRotation(const Quaternion& q);
    Vector3 localScale() const { return localScale_; }
    void setLocalScale(const Vector3& s);
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void setLocalEulerAngles(const Vector3& e) { setLocalRotation(Quaternion::Euler(e)); }
    void setLocalPositionAndRotation(const Vector3& p, const Quaternion& q);

    // ---- world pose ----
    Vector3 position() const;
    void setPosition(const Vector3& p);
    Quaternion rotation() const;
    void setRotation(const Quaternion& q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void setEulerAngles(const Vector3& e) { setRotation(Quaternion::Euler(e)); }
    void setPositionAndRotation(const Vector3& p, const Quaternion& q);
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    void setForward(const Vector3& f) { setRotation(Quaternion::LookRotation(f)); }
    void setRight(const Vector3& r) { setRotation(Quaternion::FromToRotation(Vector3::right(), r)); }
    void setUp(const Vector3& u) { setRotation(Quaternion::FromToRotation(Vector3::up(), u)); }

    const Matrix4x4& localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;

    Vector3 transformPoint(const Vector3& p) const;
    Vector3 inverseTransformPoint(const Vector3& p) const;
    Vector3 transformDirection(const Vector3& d) const;  // rotation only
    Vector3 inverseTransformDirection(const Vector3& d) const;
    Vector3 transformVector(const Vector3& v) const;  // rotation and scale
    Vector3 inverseTransformVector(const Vector3& v) const;

    void translate(const Vector3& d, Space space = Space::Self);
    void rotate(const Vector3& eulers, Space space = Space::Self);
    void rotate(const Vector3& axis, float angle, Space space = Space::Self);
    void rotateAround(const Vector3& point, const Vector3& axis, float angle);
    void lookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3::up());
    void lookAt(const Transform* target, const Vector3& worldUp = Vector3::up()) { lookAt(target->position(), worldUp); }

    // Set whenever the pose changes; cleared by whoever watches it.
    bool hasChanged = false;

    virtual bool isRectTransform() const { return false; }

    // The physics world watches the transforms of its colliders and bodies: a watched transform
    // whose pose changes (its own or an ancestor's) is listed until the world takes the list.
    void watchPose() { poseWatched_ = true; }
    // Moves the listed transforms into `into` (emptied first) and starts a new list.
    static void takeMovedWatched(std::vector<Transform*>& into);

    // Makes the transform of canvas UI objects (set by the UI layer).
    using Factory = std::unique_ptr<Transform> (*)();
    static Factory& rectFactory();

protected:
    // Called after any change of the local or world pose of this transform or an ancestor.
    virtual void onPoseChanged() {}
    // Called after the parent changed.
    virtual void onParentChanged() {}

private:
    friend class GameObject;
    friend class ObjectLifecycle;
    friend class Scene;
    friend class ObjectBuilder;
    void markDirty();
    void updateWorld() const;
    void removeFromParentList();

    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_{0, 0, 0};
    Quaternion localRotation_ = Quaternion::identity();
    Vector3 localScale_{1, 1, 1};

    mutable bool worldDirty_ = true;
    bool poseWatched_ = false;
    bool listedMoved_ = false;
    uint32_t movedSlot_ = 0;  // place in the list of moved watched transforms while listed
    mutable Matrix4x4 localToWorld_;
    mutable Quaternion worldRotation_;
};

} // namespace engine
