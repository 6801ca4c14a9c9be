/*
 * Scrolls by changing the content's anchored position in response to drags, the wheel and the
 * per-frame lateUpdate. Each of these first calls updateBounds, which measures view and content in
 * the view's local space and caches both boxes. calculateOffset then reads those boxes, so they
 * must match the content's current position when it is called. These paths end in
 * setContentAnchoredPosition, which respects locked axes and notifies listeners. Setting a
 * normalised position writes to the content directly instead.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/loop/Time.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

// A friend of the class, so it can name private members. Velocity and drag state are not
// registered, as they belong to a running gesture.
struct ScrollRectFields {
    static void reg(TypeBuilder<ScrollRect>& t) {
        using S = ScrollRect;
        t.base<Behaviour>();
        t.field("content", &S::content_);
        t.field("viewport", &S::viewport_);
        t.field("horizontal", &S::horizontal_);
        t.field("vertical", &S::vertical_);
        t.field("movementType", &S::movementType_);
        t.field("elasticity", &S::elasticity_);
        t.field("scrollSensitivity", &S::scrollSensitivity_);
        t.field("onValueChanged", &S::onValueChanged_);
    }
};
ENGINE_REGISTER(ScrollRect) { ScrollRectFields::reg(t); }

// Null when no viewport is set and this object has a plain transform; callers must check.
RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport_.get()) return v;
    Transform* t = transform();
    return t->isRectTransform() ? static_cast<RectTransform*>(t) : nullptr;
}

void ScrollRect::updateBounds() const {
    RectTransform* view = viewRect();
    RectTransform* content = content_.get();
    // Clearing both boxes first means a missing view or content leaves zero sizes, not those of an
    // earlier call.
    viewBounds_ = Box{};
    contentBounds_ = Box{};
    if (!view) return;
    Rect vr = view->rect();
    viewBounds_ = Box{vr.min(), vr.max()};
    if (!content) return;
    Vector3 corners[4];
    content->getWorldCorners(corners);
    // Inverted infinities make the first corner replace both limits. All four corners are needed
    // because a rotated content has no fixed minimum corner.
    Vector2 mn(INFINITY, INFINITY), mx(-INFINITY, -INFINITY);
    for (auto& c : corners) {
        Vector2 p = view->inverseTransformPoint(c);
        mn = Vector2::Min(mn, p);
        mx = Vector2::Max(mx, p);
    }
    // Content smaller than the view counts as the view's size, placed by the content's pivot.
    Vector2 size = mx - mn;
    Vector2 center = (mn + mx) * 0.5f;
    Vector2 pivot = content->pivot();
    for (int a = 0; a < 2; ++a) {
        // With a view 100 wide and content spanning 0..60 with pivot 0, excess is 40 and the
        // centre moves from 30 to 50. The box becomes 0..100, keeping the left edge in place.
        float excess = viewBounds_.size()[a] - size[a];
        if (excess > 0) {
            center[a] -= excess * (pivot[a] - 0.5f);
            size[a] = viewBounds_.size()[a];
        }
    }
    contentBounds_ = Box{center - size * 0.5f, center + size * 0.5f};
}

// Returns the correction to add after moving the content by delta, so that no gap shows at an
// edge. With the view at 0..100 and content at 0..300, a delta of 20 gives 20..320 and a
// correction of -20. The content box is at least as large as the view, so gaps on both sides
// cannot occur together. The small tolerance ignores rounding noise.
Vector2 ScrollRect::calculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType_ == MovementType::Unrestricted) return offset;
    Vector2 mn = contentBounds_.min, mx = contentBounds_.max;
    if (horizontal_) {
        mn.x += delta.x;
        mx.x += delta.x;
        float maxOffset = viewBounds_.max.x - mx.x;
        float minOffset = viewBounds_.min.x - mn.x;
        if (minOffset < -0.001f) offset.x = minOffset;
        else if (maxOffset > 0.001f) offset.x = maxOffset;
    }
    if (vertical_) {
        mn.y += delta.y;
        mx.y += delta.y;
        float maxOffset = viewBounds_.max.y - mx.y;
        float minOffset = viewBounds_.min.y - mn.y;
        if (maxOffset > 0.001f) offset.y = maxOffset;
        else if (minOffset < -0.001f) offset.y = minOffset;
    }
    return offset;
}

// Damps an overstretch so that it approaches the view size without reaching it, keeping its sign.
// Pulling 100 units past the edge of a 100 unit view shows about 35.
float ScrollRect::rubberDelta(float overStretching, float viewSize) {
    if (viewSize == 0) return 0;
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}

void ScrollRect::setContentAnchoredPosition(Vector2 position) {
    RectTransform* content = content_.get();
    if (!content) return;
    Vector2 cur = content->anchoredPosition();
    if (!horizontal_) position.x = cur.x;
    if (!vertical_) position.y = cur.y;
    // Leaving early when nothing moved keeps listeners from being called for no change.
    if (position == cur) return;
    content->setAnchoredPosition(position);
    updateBounds();
    onValueChanged_.invoke(normalizedPosition());
}

// Stops the content as soon as it is pressed, before any drag begins.
void ScrollRect::onInitializePotentialDrag(PointerEventData& data) {
    if (data.button != PointerButton::Left) return;
    velocity_ = Vector2::zero();
}

void ScrollRect::onBeginDrag(PointerEventData& data) {
    if (data.button != PointerButton::Left || !isActiveAndEnabled() || !content_) return;
    RectTransform* view = viewRect();
    if (!view) return;
    updateBounds();
    pointerStartLocal_ = Vector2::zero();
    RectTransformUtility::screenPointToLocalPointInRectangle(view, data.position, data.pressEventCamera(), pointerStartLocal_);
    // Saved together with the pointer's start. onDrag adds the whole pointer travel to this
    // position, so corrections made on one event do not build up over the next.
    contentStartPosition_ = content_->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::onDrag(PointerEventData& data) {
    if (!dragging_ || data.button != PointerButton::Left || !isActiveAndEnabled() || !content_) return;
    RectTransform* view = viewRect();
    Vector2 local;
    if (!view || !RectTransformUtility::screenPointToLocalPointInRectangle(view, data.position, data.pressEventCamera(), local))
        return;
    updateBounds();
    Vector2 position = contentStartPosition_ + (local - pointerStartLocal_);
    // The boxes describe the content where it is now, so the move is passed relative to the
    // current position, not to the drag's start.
    Vector2 offset = calculateOffset(position - content_->anchoredPosition());
    position += offset;
    if (movementType_ == MovementType::Elastic) {
        // Adding the offset put the content exactly on the edge; this lets it out again by the
        // damped amount. An offset of -20 in a 100 unit view leaves it about 9.9 units past the
        // edge.
        if (offset.x != 0) position.x -= rubberDelta(offset.x, viewBounds_.size().x);
        if (offset.y != 0) position.y -= rubberDelta(offset.y, viewBounds_.size().y);
    }
    setContentAnchoredPosition(position);
}

void ScrollRect::onEndDrag(PointerEventData& data) {
    if (data.button != PointerButton::Left) return;
    // From here lateUpdate may move the content again and spring it back.
    dragging_ = false;
}

void ScrollRect::onScroll(PointerEventData& data) {
    if (!isActiveAndEnabled() || !content_) return;
    updateBounds();
    Vector2 delta = data.scrollDelta;
    delta.y *= -1;  // wheel down scrolls the content up
    if (vertical_ && !horizontal_) {
        // With one free axis the larger wheel movement drives it, so a sideways wheel can scroll a
        // vertical list.
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal_ && !vertical_) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    Vector2 position = content_->anchoredPosition() + delta * scrollSensitivity_;
    // Elastic content may overshoot here; lateUpdate brings it back.
    if (movementType_ == MovementType::Clamped) position += calculateOffset(position - content_->anchoredPosition());
    setContentAnchoredPosition(position);
}

void ScrollRect::lateUpdate() {
    RectTransform* content = content_.get();
    if (!content) return;
    updateBounds();
    float dt = Time::unscaledDeltaTime();
    Vector2 offset = calculateOffset(Vector2::zero());
    if (!dragging_ && (offset != Vector2::zero() || velocity_ != Vector2::zero())) {
        Vector2 position = content->anchoredPosition();
        for (int a = 0; a < 2; ++a) {
            if (movementType_ == MovementType::Elastic && offset[a] != 0) {
                float speed = velocity_[a];
                float smooth = elasticity_ > 0 ? elasticity_ : 0.0001f;
                // Eases towards the edge, with speed carried between frames through velocity_. The
                // tiny fallback time stands in for an elasticity of zero or less.
                position[a] = Mathf::SmoothDamp(position[a], position[a] + offset[a], speed, smooth, INFINITY, dt);
                // Cuts off the slow tail, so the spring comes to rest.
                if (std::fabs(speed) < 1) speed = 0;
                velocity_[a] = speed;
            } else {
                // An axis without a spring loses its speed at once, which is why a released drag
                // does not coast.
                velocity_[a] = 0;
            }
        }
        if (movementType_ == MovementType::Clamped) {
            Vector2 o = calculateOffset(position - content->anchoredPosition());
            position += o;
        }
        setContentAnchoredPosition(position);
    }
    if (dragging_ && hasPrev_ && dt > 0) {
        Vector2 newVelocity = (content->anchoredPosition() - prevPosition_) / dt;
        // Blends in the new speed to even out jitter: at a frame time of 0.02 s it counts for a
        // fifth.
        velocity_ = Vector2::Lerp(velocity_, newVelocity, dt * 10);
    }
    // Recorded on frames without a drag too, so the first dragged frame measures from the frame
    // before it.
    prevPosition_ = content->anchoredPosition();
    hasPrev_ = true;
}

void ScrollRect::onDisable() {
    // A drag cut short by disabling stays ended; onDrag does nothing until another onBeginDrag.
    dragging_ = false;
    velocity_ = Vector2::zero();
}

float ScrollRect::normalizedOn(int axis) const {
    updateBounds();
    float cs = contentBounds_.size()[axis], vs = viewBounds_.size()[axis];
    // Content that fits has no scroll range, so the answer is one end or the other, and the
    // division below never sees a zero range.
    if (cs <= vs || Mathf::Approximately(cs, vs)) return viewBounds_.min[axis] > contentBounds_.min[axis] ? 1.0f : 0.0f;
    // With the view at 0..100 and content at -50..250, this is 50 / 200 = 0.25. The setter inverts
    // it: 0 - 0.25 * 200 = -50.
    return (viewBounds_.min[axis] - contentBounds_.min[axis]) / (cs - vs);
}

float ScrollRect::horizontalNormalizedPosition() const { return normalizedOn(0); }
float ScrollRect::verticalNormalizedPosition() const { return normalizedOn(1); }
Vector2 ScrollRect::normalizedPosition() const { return Vector2(normalizedOn(0), normalizedOn(1)); }

// Each axis is applied separately, so a change on both notifies listeners twice, the first time
// with just x moved.
void ScrollRect::setNormalizedPosition(Vector2 p) {
    setNormalizedPosition(p.x, 0);
    setNormalizedPosition(p.y, 1);
}

// Ignores the horizontal and vertical switches and does not clamp, so a value outside 0..1 places
// the content past an edge.
void ScrollRect::setNormalizedPosition(float value, int axis) {
    RectTransform* content = content_.get();
    if (!content || std::isnan(value)) return;
    updateBounds();
    float hidden = contentBounds_.size()[axis] - viewBounds_.size()[axis];
    float contentMin = viewBounds_.min[axis] - value * hidden;
    Vector2 ap = content->anchoredPosition();
    // The offset is in view space; the content's parent is normally the view.
    float shift = contentMin - contentBounds_.min[axis];
    if (std::fabs(shift) > 0.01f) {
        ap[axis] += shift;
        content->setAnchoredPosition(ap);
        velocity_[axis] = 0;
        updateBounds();
        onValueChanged_.invoke(normalizedPosition());
    }
}

} // namespace engine
