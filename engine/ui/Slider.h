#pragma once
// A value between minValue and maxValue (whole numbers optionally), set by pressing or
// dragging along its rectangle in its direction; it moves its fill and handle rectangles.

#include "engine/core/EnumNames.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEvent.h"

namespace engine {


class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    ENGINE_NESTED_ENUM(Direction, int, LeftToRight, RightToLeft, BottomToTop, TopToBottom);

    float value() const;
    // Clamped to the range (and rounded with wholeNumbers); onValueChanged when it changes.
    void setValue(float v) { set(v, true); }
    void setValueWithoutNotify(float v) { set(v, false); }
    float minValue() const { return minValue_; }
    void setMinValue(float v);
    float maxValue() const { return maxValue_; }
    void setMaxValue(float v);
    bool wholeNumbers() const { return wholeNumbers_; }
    void setWholeNumbers(bool w);
    Direction direction() const { return direction_; }
    void setDirection(Direction d);
    // 0..1 over the range.
    float normalizedValue() const;
    void setNormalizedValue(float v);
    RectTransform* fillRect() const { return fillRect_.get(); }
    RectTransform* handleRect() const { return handleRect_.get(); }
    UIEvent<float>& onValueChanged() { return onValueChanged_; }

    void onPointerDown(PointerEventData& data) override;
    void onDrag(PointerEventData& data) override;
    void onInitializePotentialDrag(PointerEventData& data) override;
    void onEnable() override;

private:
    friend struct SliderFields;
    void set(float v, bool sendCallback);
    void followPointer(const PointerEventData& data);
    void updateVisuals();
    bool reverse() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }
    int axis() const { return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1; }

    Ref<RectTransform> fillRect_;
    Ref<RectTransform> handleRect_;
    Direction direction_ = Direction::LeftToRight;
    float minValue_ = 0;
    float maxValue_ = 1;
    bool wholeNumbers_ = false;
    float value_ = 0;
    UIEvent<float> onValueChanged_;
};

} // namespace engine
