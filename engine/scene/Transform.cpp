/*
 * Stores each transform's local pose and works out its world matrix and rotation on demand. A
 * setter marks the transform and its descendants dirty, and the next read goes through
 * updateWorld, which refreshes the ancestors first; a clean transform therefore has clean
 * ancestors. World-space setters convert to the parent's space and end in the local setters.
 * Watched transforms that move gather in one shared list until takeMovedWatched empties it.
 * Reparenting also keeps scene roots, scene membership and activation in step.
 */
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Log.h"
#include "engine/loop/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectLifecycle.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

namespace {
// A zero scale on an axis gives 0 there instead of infinity or NaN: (6, 4, 1) by (2, 0, 1) is (3,
// 0, 1).
Vector3 divideScale(const Vector3& v, const Vector3& s) {
    return Vector3(s.x == 0 ? 0 : v.x / s.x, s.y == 0 ? 0 : v.y / s.y, s.z == 0 ? 0 : v.z / s.z);
}
} // namespace

ENGINE_REGISTER(Transform) { t.base<Component>(); }

Transform::Factory& Transform::rectFactory() {
    static Factory f = nullptr;
    return f;
}

namespace {
std::vector<Transform*> g_movedWatched;
}

Transform::Transform() = default;
Transform::~Transform() {
    // The entry is nulled, not erased, so the slots stored in other listed transforms stay right.
    // Readers of the list must skip nulls.
    if (listedMoved_) g_movedWatched[movedSlot_] = nullptr;
}

// Hands over the list and clears the listed flags, so later moves are listed afresh. From then on
// a destroyed transform no longer nulls its entry, so the caller must be done with the list before
// any transform in it is destroyed.
void Transform::takeMovedWatched(std::vector<Transform*>& into) {
    into.clear();
    into.swap(g_movedWatched);
    for (Transform* t : into)
        if (t) t->listedMoved_ = false;
}

void Transform::markDirty() {
    hasChanged = true;
    onPoseChanged();
    // listed before the early return: a dirty transform's watched descendants are listed already
    if (poseWatched_ && !listedMoved_) {
        listedMoved_ = true;
        movedSlot_ = uint32_t(g_movedWatched.size());
        g_movedWatched.push_back(this);
    }
    if (worldDirty_) return;  // descendants of a dirty transform are dirty already
    worldDirty_ = true;
    for (Transform* c : children_) c->markDirty();
}

void Transform::updateWorld() const {
    if (!worldDirty_) return;
    Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    if (parent_) {
        // Reading the parent's matrix updates the parent first, and so on up to the root. Rotation
        // is kept separately because a matrix that also holds scale would not give it back
        // directly.
        localToWorld_ = parent_->localToWorldMatrix() * local;
        worldRotation_ = parent_->rotation() * localRotation_;
    } else {
        localToWorld_ = local;
        worldRotation_ = localRotation_;
    }
    worldDirty_ = false;
}

const Matrix4x4& Transform::localToWorldMatrix() const {
    updateWorld();
    return localToWorld_;
}
Matrix4x4 Transform::worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

// Without the reset, moving a transform that is still dirty would stop at markDirty's early
// return, and its children would miss this move's hasChanged and onPoseChanged.
void Transform::setLocalPosition(const Vector3& p) {
    localPosition_ = p;
    worldDirty_ = false;  // force propagation
    markDirty();
}
void Transform::setLocalRotation(const Quaternion& q) {
    localRotation_ = q.normalized();
    worldDirty_ = false;
    markDirty();
}
void Transform::setLocalScale(const Vector3& s) {
    localScale_ = s;
    worldDirty_ = false;
    markDirty();
}
// Sets both before one markDirty, so the subtree is walked once instead of twice.
void Transform::setLocalPositionAndRotation(const Vector3& p, const Quaternion& q) {
    localPosition_ = p;
    localRotation_ = q.normalized();
    worldDirty_ = false;
    markDirty();
}

Vector3 Transform::position() const { return localToWorldMatrix().MultiplyPoint3x4(Vector3(0, 0, 0)); }
void Transform::setPosition(const Vector3& p) { setLocalPosition(parent_ ? parent_->inverseTransformPoint(p) : p); }
Quaternion Transform::rotation() const {
    updateWorld();
    return worldRotation_;
}
void Transform::setRotation(const Quaternion& q) {
    // World rotation is parent * local, so local is the parent's inverse times the wanted
    // rotation.
    setLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q);
}
void Transform::setPositionAndRotation(const Vector3& p, const Quaternion& q) {
    setLocalPositionAndRotation(parent_ ? parent_->inverseTransformPoint(p) : p,
                                parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q);
}
// Multiplies scales axis by axis up the chain and ignores rotations between levels, so under a
// rotated, unevenly scaled parent it is only an approximation.
Vector3 Transform::lossyScale() const {
    if (!parent_) return localScale_;
    return Vector3::Scale(parent_->lossyScale(), localScale_);
}

Vector3 Transform::transformPoint(const Vector3& p) const { return localToWorldMatrix().MultiplyPoint3x4(p); }
// Undoes each level from the root down: subtract position, unrotate, divide by scale. With
// position x 10, scale 2 and no rotation, parent-space x 14 becomes 2. Unlike the matrix inverse,
// this stays finite when a scale is zero.
Vector3 Transform::inverseTransformPoint(const Vector3& p) const {
    Vector3 q = parent_ ? parent_->inverseTransformPoint(p) : p;
    return divideScale(Quaternion::Inverse(localRotation_) * (q - localPosition_), localScale_);
}
Vector3 Transform::transformDirection(const Vector3& d) const { return rotation() * d; }
Vector3 Transform::inverseTransformDirection(const Vector3& d) const { return Quaternion::Inverse(rotation()) * d; }
Vector3 Transform::transformVector(const Vector3& v) const { return localToWorldMatrix().MultiplyVector(v); }
Vector3 Transform::inverseTransformVector(const Vector3& v) const {
    Vector3 q = parent_ ? parent_->inverseTransformVector(v) : v;
    return divideScale(Quaternion::Inverse(localRotation_) * q, localScale_);
}

void Transform::translate(const Vector3& d, Space space) {
    if (space == Space::World) setPosition(position() + d);
    else setPosition(position() + transformDirection(d));
}
void Transform::rotate(const Vector3& eulers, Space space) {
    Quaternion q = Quaternion::Euler(eulers);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (space == Space::Self) setLocalRotation(localRotation_ * q);
    else setRotation(q * rotation());
}
void Transform::rotate(const Vector3& axis, float angle, Space space) {
    if (space == Space::Self) setLocalRotation(localRotation_ * Quaternion::AngleAxis(angle, axis));
    else setRotation(Quaternion::AngleAxis(angle, axis) * rotation());
}
// Swings the position around the point and turns the object by the same angle: half a turn about y
// around (1, 0, 0) takes (3, 0, 0) to (-1, 0, 0).
void Transform::rotateAround(const Vector3& point, const Vector3& axis, float angle) {
    Quaternion q = Quaternion::AngleAxis(angle, axis);
    Vector3 p = position();
    setPosition(point + q * (p - point));
    setRotation(q * rotation());
}
void Transform::lookAt(const Vector3& worldPosition, const Vector3& worldUp) {
    Vector3 d = worldPosition - position();
    // A target closer than about 1e-6 units gives no usable direction, so the rotation is kept.
    if (d.sqrMagnitude() < 1e-12f) return;
    setRotation(Quaternion::LookRotation(d, worldUp));
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

Transform* Transform::getChild(int index) const {
    if (index < 0 || index >= int(children_.size())) {
        Log::error("transform child index " + std::to_string(index) + " out of range on '" + gameObject()->name() + "'");
        return nullptr;
    }
    return children_[size_t(index)];
}

// Follows the first child with a matching name at each level and does not go back to try a
// namesake. Empty parts are skipped, so "a//b" equals "a/b"; an empty path gives null.
Transform* Transform::find(std::string_view path) const {
    const Transform* t = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (part.empty()) continue;
        const Transform* next = nullptr;
        for (Transform* c : t->children_)
            if (c->gameObject()->name() == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        t = next;
    }
    return t == this ? nullptr : const_cast<Transform*>(t);
}

bool Transform::isChildOf(const Transform* p) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == p) return true;
    return false;
}

int Transform::getSiblingIndex() const {
    if (parent_) {
        auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
        return int(it - parent_->children_.begin());
    }
    Scene* s = gameObject()->scene();
    return s ? s->rootIndex(gameObject()) : 0;
}

void Transform::setSiblingIndex(int index) {
    std::vector<Transform*>* list = nullptr;
    std::vector<Transform*> rootsAsTransforms;
    if (parent_) list = &parent_->children_;
    if (list) {
        auto it = std::find(list->begin(), list->end(), this);
        list->erase(it);
        // Clamped after the removal, so the list is one shorter: among three siblings, index 5
        // becomes 2, the last place. setAsLastSibling relies on this.
        index = std::clamp(index, 0, int(list->size()));
        list->insert(list->begin() + index, this);
    } else if (Scene* s = gameObject()->scene()) {
        s->removeRoot(gameObject());
        s->addRoot(gameObject(), std::clamp(index, 0, s->rootCount()));
    }
    onParentChanged();
}

void Transform::setAsLastSibling() { setSiblingIndex(1 << 30); }

void Transform::removeFromParentList() {
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::find(sib.begin(), sib.end(), this));
        parent_ = nullptr;
    } else if (Scene* s = gameObject()->scene()) {
        s->removeRoot(gameObject());
    }
}

void Transform::setParent(Transform* newParent, bool worldPositionStays) {
    assert(Engine::onMainThread() && "scene objects belong to the main thread");
    if (newParent == parent_) return;
    if (newParent && newParent->isChildOf(this)) {
        Log::error("cannot make '" + gameObject()->name() + "' a child of its own descendant");
        return;
    }
    GameObject* go = gameObject();
    bool wasActive = go->activeInHierarchy();
    // The world pose must be read before unlinking, since it is computed through the old parent.
    Vector3 wp = position();
    Quaternion wr = rotation();
    Vector3 ws = lossyScale();
    Scene* oldScene = go->scene();
    removeFromParentList();
    parent_ = newParent;
    if (newParent) {
        newParent->children_.push_back(this);
        Scene* s = newParent->gameObject()->scene();
        if (s != go->scene()) go->setSceneRecursive(s);
    } else {
        Scene* s = oldScene ? oldScene : SceneManager::activeScene();
        // A detached object stays in its old scene, or joins the active one if it had none.
        // Template objects are kept out of the root lists.
        if (s && !go->isTemplateObject()) {
            go->setSceneRecursive(s);
            s->addRoot(go);
        }
    }
    worldDirty_ = false;
    markDirty();
    if (worldPositionStays) {
        Vector3 parentScale = newParent ? newParent->lossyScale() : Vector3(1, 1, 1);
        // The scale is written directly because setPositionAndRotation marks the subtree dirty
        // afterwards. World scale 6 under a parent of scale 2 gives local 3.
        localScale_ = divideScale(ws, parentScale);
        setPositionAndRotation(wp, wr);
    }
    onParentChanged();
    // Activation is compared last, so onEnable and onDisable code sees the finished hierarchy and
    // pose.
    bool nowActive = go->activeInHierarchy();
    if (!wasActive && nowActive) ObjectLifecycle::activate(go);
    else if (wasActive && !nowActive) ObjectLifecycle::deactivate(go);
}

void Transform::detachChildren() {
    // Copied because each setParent call removes the child from children_.
    auto kids = children_;
    for (Transform* k : kids) k->setParent(nullptr, true);
}

} // namespace engine
