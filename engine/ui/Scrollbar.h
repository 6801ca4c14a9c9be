/*
 * Adds a value and drag handling to the press and selection behaviour of Selectable. Both public
 * setters share set() and differ in whether listeners are told.
 */
#pragma once
// A bar whose handle covers `size` of its length at `value` (both 0..1); pressing or dragging
// along the bar sets the value (in numberOfSteps steps when above 1).

#include "engine/core/EnumNames.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEvent.h"

namespace engine {


class Scrollbar : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    ENGINE_NESTED_ENUM(Direction, int, LeftToRight, RightToLeft, BottomToTop, TopToBottom);

    float value() const;
    void setValue(float v) { set(v, true); }
    void setValueWithoutNotify(float v) { set(v, false); }
    float size() const { return size_; }
    void setSize(float s);
    int numberOfSteps() const { return numberOfSteps_; }
    void setNumberOfSteps(int n) { numberOfSteps_ = n; }
    Direction direction() const { return direction_; }
    void setDirection(Direction d) { direction_ = d; }
    // May be null: the value and its event work without a handle, and nothing is drawn.
    RectTransform* handleRect() const { return handleRect_.get(); }
    UIEvent<float>& onValueChanged() { return onValueChanged_; }

    void onPointerDown(PointerEventData& data) override;
    void onDrag(PointerEventData& data) override;
    void onInitializePotentialDrag(PointerEventData& data) override;

private:
    friend struct ScrollbarFields;
    void set(float v, bool sendCallback);
    void followPointer(const PointerEventData& data);
    void updateVisuals();

    Ref<RectTransform> handleRect_;
    Direction direction_ = Direction::LeftToRight;
    // Kept as set, before rounding to steps, so read it through value().
    float value_ = 0;
    // Fraction of the bar's length, not pixels.
    float size_ = 0.2f;
    // Counts positions, not gaps: 5 gives 0, 0.25, 0.5, 0.75 and 1. Values of 1 or less mean
    // continuous.
    int numberOfSteps_ = 0;
    UIEvent<float> onValueChanged_;
};

} // namespace engine
