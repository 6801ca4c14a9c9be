/*
 * Keeps the local position of UI rectangles in step with their anchors, pivot, size and anchored
 * position. Setters first adopt any position written from outside, then change their field and run
 * applyLayout, which writes the local position and goes down through the children. Changes that
 * can affect size also mark the rectangle for a layout rebuild. appliedLocal_ links the two
 * directions: a local x, y that differs from it was written by someone else. Sizes are not cached
 * but derived from the parents on each call.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {

namespace {
// Canvas objects (createWithRectTransform, content objects with a "RectTransform") get ours.
const bool factorySet = [] {
    // Installed by the initialiser of factorySet, without an explicit call; the returned value
    // carries no meaning.
    Transform::rectFactory() = []() -> std::unique_ptr<Transform> { return std::make_unique<RectTransform>(); };
    return true;
}();

// Reads and clones go through the getter and setter, so loaded values also trigger adoption and
// layout.
template <Vector2 (RectTransform::*Get)() const, void (RectTransform::*Set)(Vector2)>
void vectorField(TypeBuilder<RectTransform>& t, const char* name) {
    t.field(
        name,
        [](RectTransform& r, const Json& j, ReadContext& ctx) {
            Vector2 v = (r.*Get)();
            FieldCodec<Vector2>::read(v, j, ctx);
            (r.*Set)(v);
        },
        [](RectTransform& d, const RectTransform& s, CloneContext&) { (d.*Set)((s.*Get)()); });
}
} // namespace

ENGINE_REGISTER(RectTransform) {
    (void)factorySet;
    t.base<Transform>();
    vectorField<&RectTransform::anchorMin, &RectTransform::setAnchorMin>(t, "anchorMin");
    vectorField<&RectTransform::anchorMax, &RectTransform::setAnchorMax>(t, "anchorMax");
    vectorField<&RectTransform::pivot, &RectTransform::setPivot>(t, "pivot");
    vectorField<&RectTransform::sizeDelta, &RectTransform::setSizeDelta>(t, "sizeDelta");
    vectorField<&RectTransform::anchoredPosition, &RectTransform::setAnchoredPosition>(t, "anchoredPosition");
    t.field(
        "anchoredPosition3D",
        [](RectTransform& r, const Json& j, ReadContext& ctx) {
            Vector3 v = r.anchoredPosition3D();
            FieldCodec<Vector3>::read(v, j, ctx);
            r.setAnchoredPosition3D(v);
        },
        [](RectTransform& d, const RectTransform& s, CloneContext&) { d.setAnchoredPosition3D(s.anchoredPosition3D()); });
}

RectTransform::RectTransform() = default;
RectTransform::~RectTransform() = default;

// Const because getters call it, hence the mutable fields. If (10, 0) was applied and the local
// position is now (15, 0), an anchored position of (30, 5) becomes (35, 5).
void RectTransform::adoptExternalPosition() const {
    Vector2 lp = localPosition();
    if (lp != appliedLocal_) {
        anchoredPosition_ += lp - appliedLocal_;
        appliedLocal_ = lp;
    }
}

Rect RectTransform::parentRect() const {
    const Transform* p = parent();
    if (p && p->isRectTransform()) return static_cast<const RectTransform*>(p)->rect();
    return Rect();
}

// In the parent's local space. A 200 x 100 parent with a centred pivot starts at (-100, -50), so
// anchors at (1, 1) give (100, 50).
Vector2 RectTransform::anchorReference(const Rect& parent) const {
    Vector2 a(Mathf::LerpUnclamped(anchorMin_.x, anchorMax_.x, pivot_.x),
              Mathf::LerpUnclamped(anchorMin_.y, anchorMax_.y, pivot_.y));
    return parent.position() + Vector2::Scale(parent.size(), a);
}

// With a parent 400 wide, anchors at 0.25 and 0.75 and a sizeDelta of 20, the width is 200 + 20 =
// 220; a pivot of 0.5 puts x from -110 to 110.
Rect RectTransform::rect() const {
    Vector2 ps = parentRect().size();
    Vector2 size = Vector2::Scale(ps, anchorMax_ - anchorMin_) + sizeDelta_;
    return Rect(-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y);
}

void RectTransform::applyLayout() {
    adoptExternalPosition();
    Vector2 target = anchorReference(parentRect()) + anchoredPosition_;
    Vector3 lp = localPosition();
    if (target != Vector2(lp)) {
        // Recorded with the write, so that adoptExternalPosition does not take it for an outside
        // move.
        appliedLocal_ = target;
        setLocalPosition(Vector3(target.x, target.y, lp.z));
    }
    // Children are visited even if this rectangle did not move, since its size or pivot may have
    // changed.
    for (Transform* c : children())
        if (c->isRectTransform()) static_cast<RectTransform*>(c)->applyLayout();
}

void RectTransform::rectChanged() {
    applyLayout();
    if (gameObject()) LayoutRebuilder::markLayoutForRebuild(this);
}

void RectTransform::onEnable() {
    lastParent_ = parent();
    LayoutRebuilder::markLayoutForRebuild(this);
}
void RectTransform::onDisable() { LayoutRebuilder::markLayoutForRebuild(this); }

void RectTransform::onParentChanged() {
    // The former parent is marked too, because its layout has lost a child.
    if (Transform* old = lastParent_.get(); old && old->isRectTransform())
        LayoutRebuilder::markLayoutForRebuild(static_cast<RectTransform*>(old));
    lastParent_ = parent();
    LayoutRebuilder::markLayoutForRebuild(this);
    Vector2 lp = localPosition();
    // An unchanged local x, y is what tells the two kinds of re-parenting apart.
    if (lp == appliedLocal_) {
        // The local pose was kept: anchors, anchored position and size stay, the layout moves it.
        applyLayout();
        return;
    }
    // The world position was kept: the anchored position follows it.
    anchoredPosition_ = lp - anchorReference(parentRect());
    // Without this the same move would be added again at the next adoption.
    appliedLocal_ = lp;
    for (Transform* c : children())
        if (c->isRectTransform()) static_cast<RectTransform*>(c)->applyLayout();
}

// This setter and the next three work alike: adopt, return if the value is unchanged, otherwise
// store it, lay out and mark for rebuild.
void RectTransform::setAnchorMin(Vector2 v) {
    adoptExternalPosition();
    if (v == anchorMin_) return;
    anchorMin_ = v;
    rectChanged();
}
void RectTransform::setAnchorMax(Vector2 v) {
    adoptExternalPosition();
    if (v == anchorMax_) return;
    anchorMax_ = v;
    rectChanged();
}
void RectTransform::setPivot(Vector2 v) {
    adoptExternalPosition();
    if (v == pivot_) return;
    pivot_ = v;
    rectChanged();
}
void RectTransform::setSizeDelta(Vector2 v) {
    adoptExternalPosition();
    if (v == sizeDelta_) return;
    sizeDelta_ = v;
    rectChanged();
}
Vector2 RectTransform::anchoredPosition() const {
    adoptExternalPosition();
    return anchoredPosition_;
}
void RectTransform::setAnchoredPosition(Vector2 v) {
    // Adopting first matters: a pending outside move would otherwise be added on top of v by
    // applyLayout.
    adoptExternalPosition();
    if (v == anchoredPosition_) return;
    anchoredPosition_ = v;
    // Only the position changes, so no rebuild is marked.
    applyLayout();
}
Vector3 RectTransform::anchoredPosition3D() const {
    Vector2 a = anchoredPosition();
    return Vector3(a.x, a.y, localPosition().z);
}
void RectTransform::setAnchoredPosition3D(Vector3 v) {
    setAnchoredPosition(Vector2(v.x, v.y));
    // Read after the call above, which may have moved x and y.
    Vector3 lp = localPosition();
    if (lp.z != v.z) setLocalPosition(Vector3(lp.x, lp.y, v.z));
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - Vector2::Scale(sizeDelta_, pivot_); }
Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::one() - pivot_);
}
// Keeps the upper right corner fixed. With size 100, pivot 0.5 and anchored x 0, moving the left
// offset from -50 to -40 gives size 90 and anchored x 5, and the right offset stays 50. The
// offsetMin call also adopts outside moves before the fields change.
void RectTransform::setOffsetMin(Vector2 v) {
    Vector2 d = v - offsetMin();
    sizeDelta_ -= d;
    anchoredPosition_ += Vector2::Scale(d, Vector2::one() - pivot_);
    rectChanged();
}
void RectTransform::setOffsetMax(Vector2 v) {
    Vector2 d = v - offsetMax();
    sizeDelta_ += d;
    // Weighted by the pivot itself, so the lower left corner stays in place.
    anchoredPosition_ += Vector2::Scale(d, pivot_);
    rectChanged();
}

void RectTransform::setSizeWithCurrentAnchors(Axis axis, float size) {
    int i = int(axis);
    Vector2 sd = sizeDelta_;
    // Solves the size formula for sizeDelta: 300 wide in a 400 wide parent with anchors 0 and 1
    // gives -100.
    sd[i] = size - parentRect().size()[i] * (anchorMax_[i] - anchorMin_[i]);
    setSizeDelta(sd);
}

// Writes the fields directly, so layout runs once. Both anchors meet at the edge, which makes
// sizeDelta the full size.
void RectTransform::setInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    adoptExternalPosition();
    int i = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    float a = fromEnd ? 1.0f : 0.0f;
    anchorMin_[i] = a;
    anchorMax_[i] = a;
    sizeDelta_[i] = size;
    // At the right edge with inset 10, size 100 and pivot 0.5 the result is -60, which puts the
    // rectangle's right side at -10.
    anchoredPosition_[i] = fromEnd ? -inset - size * (1.0f - pivot_[i]) : inset + size * pivot_[i];
    rectChanged();
}

void RectTransform::getLocalCorners(Vector3 corners[4]) const {
    Rect r = rect();
    corners[0] = Vector3(r.xMin(), r.yMin(), 0);
    corners[1] = Vector3(r.xMin(), r.yMax(), 0);
    corners[2] = Vector3(r.xMax(), r.yMax(), 0);
    corners[3] = Vector3(r.xMax(), r.yMin(), 0);
}

void RectTransform::getWorldCorners(Vector3 corners[4]) const {
    // Fills the array with local corners, which are then transformed in place.
    getLocalCorners(corners);
    for (int i = 0; i < 4; ++i) corners[i] = transformPoint(corners[i]);
}

} // namespace engine
