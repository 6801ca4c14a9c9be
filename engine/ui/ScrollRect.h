#pragma once
// A view that moves its content by dragging (or scrolling) inside a viewport. Clamped keeps the
// content covering the view; Elastic lets it stretch past the edges while dragged and springs
// back over `elasticity` seconds after release; Unrestricted does neither. There is no inertia:
// the content stops when the drag ends, and velocity is the drag's speed (units per second).
// Normalised positions run 0..1 from the content's left or bottom edge in view to its right or
// top edge in view.

#include "engine/core/Bounds.h"
#include "engine/core/EnumNames.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEvent.h"

namespace engine {


class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    ENGINE_NESTED_ENUM(MovementType, int, Unrestricted, Elastic, Clamped);

    RectTransform* content() const { return content_.get(); }
    void setContent(RectTransform* c) { content_ = c; }
    // The viewport, or this object's own rectangle when none is set.
    RectTransform* viewport() const { return viewport_.get(); }
    void setViewport(RectTransform* v) { viewport_ = v; }
    RectTransform* viewRect() const;
    bool horizontal() const { return horizontal_; }
    void setHorizontal(bool h) { horizontal_ = h; }
    bool vertical() const { return vertical_; }
    void setVertical(bool v) { vertical_ = v; }
    MovementType movementType() const { return movementType_; }
    void setMovementType(MovementType m) { movementType_ = m; }
    float elasticity() const { return elasticity_; }
    void setElasticity(float e) { elasticity_ = e; }
    float scrollSensitivity() const { return scrollSensitivity_; }
    void setScrollSensitivity(float s) { scrollSensitivity_ = s; }

    Vector2 velocity() const { return velocity_; }
    void setVelocity(Vector2 v) { velocity_ = v; }
    bool dragging() const { return dragging_; }

    Vector2 normalizedPosition() const;
    void setNormalizedPosition(Vector2 p);
    float horizontalNormalizedPosition() const;
    void setHorizontalNormalizedPosition(float v) { setNormalizedPosition(v, 0); }
    float verticalNormalizedPosition() const;
    void setVerticalNormalizedPosition(float v) { setNormalizedPosition(v, 1); }
    // Called with the normalised position whenever the content moves.
    UIEvent<Vector2>& onValueChanged() { return onValueChanged_; }

    void stopMovement() { velocity_ = Vector2::zero(); }

    void onInitializePotentialDrag(PointerEventData& data) override;
    void onBeginDrag(PointerEventData& data) override;
    void onDrag(PointerEventData& data) override;
    void onEndDrag(PointerEventData& data) override;
    void onScroll(PointerEventData& data) override;
    void lateUpdate() override;
    void onDisable() override;

private:
    friend struct ScrollRectFields;
    struct Box {
        Vector2 min, max;
        Vector2 size() const { return max - min; }
    };
    void updateBounds() const;
    Vector2 calculateOffset(Vector2 delta) const;
    void setContentAnchoredPosition(Vector2 position);
    void setNormalizedPosition(float value, int axis);
    float normalizedOn(int axis) const;
    static float rubberDelta(float overStretching, float viewSize);

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movementType_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    float scrollSensitivity_ = 1.0f;
    UIEvent<Vector2> onValueChanged_;

    Vector2 velocity_;
    bool dragging_ = false;
    Vector2 pointerStartLocal_;
    Vector2 contentStartPosition_;
    Vector2 prevPosition_;
    bool hasPrev_ = false;
    mutable Box viewBounds_, contentBounds_;
};

} // namespace engine
