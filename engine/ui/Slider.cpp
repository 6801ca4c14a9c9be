/*
 * Keeps a number inside a range and maps it both ways between that number, a 0..1 position and the
 * anchors of the fill and handle rectangles. Presses and drags go through followPointer, which
 * turns a screen point into a normalized position, and from there through setNormalizedValue into
 * set. set clamps, rounds, stores, redraws and then notifies. The range, direction and rounding
 * setters share updateVisuals with it, so the drawn position follows each of them.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

// Binds the private members to registry names; the friend declaration in Slider lets it take their
// addresses.
struct SliderFields {
    static void reg(TypeBuilder<Slider>& t) {
        t.base<Selectable>();
        t.field("fillRect", &Slider::fillRect_);
        t.field("handleRect", &Slider::handleRect_);
        t.field("direction", &Slider::direction_);
        t.field("minValue", &Slider::minValue_);
        t.field("maxValue", &Slider::maxValue_);
        t.field("wholeNumbers", &Slider::wholeNumbers_);
        t.field("value", &Slider::value_);
        t.field("onValueChanged", &Slider::onValueChanged_);
    }
};
ENGINE_REGISTER(Slider) { SliderFields::reg(t); }

// Rounds on reading too, because value_ is itself a registered field and need not have come
// through set.
float Slider::value() const { return wholeNumbers_ ? Mathf::Round(value_) : value_; }

void Slider::set(float v, bool sendCallback) {
    // NaN compares unequal to everything, so it would pass the equality test below and be stored.
    if (std::isnan(v)) return;
    // Sorting the bounds gives the clamp a valid interval even when minValue_ is above maxValue_.
    float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
    float nv = Mathf::Clamp(v, lo, hi);
    if (wholeNumbers_) nv = Mathf::Round(nv);
    if (nv == value_) return;
    value_ = nv;
    updateVisuals();
    // Listeners run last, when value_ and the rectangles already hold the new state.
    if (sendCallback) onValueChanged_.invoke(nv);
}

void Slider::setMinValue(float v) {
    if (v == minValue_) return;
    minValue_ = v;
    set(value_, true);
    // set returns early when the value still fits, yet its position has moved. With value 5, going
    // from 0..10 to 0..20 keeps 5 but shifts the fill from 0.5 to 0.25.
    updateVisuals();
}
void Slider::setMaxValue(float v) {
    if (v == maxValue_) return;
    maxValue_ = v;
    set(value_, true);
    updateVisuals();
}
void Slider::setWholeNumbers(bool w) {
    if (w == wholeNumbers_) return;
    wholeNumbers_ = w;
    set(value_, true);
    updateVisuals();
}
void Slider::setDirection(Direction d) {
    direction_ = d;
    updateVisuals();
}

float Slider::normalizedValue() const {
    // An empty range has no meaningful position, so it is drawn as 0.
    if (Mathf::Approximately(minValue_, maxValue_)) return 0;
    return Mathf::InverseLerp(minValue_, maxValue_, value());
}
void Slider::setNormalizedValue(float v) { setValue(Mathf::Lerp(minValue_, maxValue_, v)); }

void Slider::onEnable() {
    set(value_, false);
    updateVisuals();
}

void Slider::updateVisuals() {
    float n = normalizedValue();
    int a = axis();
    if (RectTransform* fill = fillRect_.get()) {
        Vector2 amin = fill->anchorMin(), amax = fill->anchorMax();
        amin[a] = reverse() ? 1 - n : 0;
        amax[a] = reverse() ? 1 : n;
        fill->setAnchorMin(amin);
        fill->setAnchorMax(amax);
    }
    if (RectTransform* handle = handleRect_.get()) {
        Vector2 amin = handle->anchorMin(), amax = handle->anchorMax();
        amin[a] = amax[a] = reverse() ? 1 - n : n;
        handle->setAnchorMin(amin);
        handle->setAnchorMax(amax);
    }
}

void Slider::followPointer(const PointerEventData& data) {
    // Along the handle's or the fill's area, else the slider's own rectangle.
    RectTransform* area = nullptr;
    // Anchors are fractions of the parent, so the pointer is measured against the parent of the
    // handle or fill.
    if (RectTransform* h = handleRect_.get(); h && h->parent() && h->parent()->isRectTransform())
        area = static_cast<RectTransform*>(h->parent());
    else if (RectTransform* f = fillRect_.get(); f && f->parent() && f->parent()->isRectTransform())
        area = static_cast<RectTransform*>(f->parent());
    else if (transform()->isRectTransform())
        area = static_cast<RectTransform*>(transform());
    if (!area) return;
    Rect r = area->rect();
    int a = axis();
    // Also guards the division below.
    if (r.size()[a] <= 0) return;
    Vector2 local;
    if (!RectTransformUtility::screenPointToLocalPointInRectangle(area, data.position, data.pressEventCamera(), local)) return;
    // With a rectangle starting at -50 and 200 wide, local 0 gives 50 / 200 = 0.25; a reversed
    // slider then uses 0.75.
    float n = Mathf::Clamp01((local[a] - r.position()[a]) / r.size()[a]);
    setNormalizedValue(reverse() ? 1 - n : n);
}

void Slider::onInitializePotentialDrag(PointerEventData& data) { data.useDragThreshold = false; }

void Slider::onPointerDown(PointerEventData& data) {
    if (data.button != PointerButton::Left || !isActiveAndEnabled() || !isInteractable()) return;
    Selectable::onPointerDown(data);
    followPointer(data);
}

void Slider::onDrag(PointerEventData& data) {
    // Checked again here because the slider may be disabled between the press and the drag.
    if (data.button != PointerButton::Left || !isActiveAndEnabled() || !isInteractable()) return;
    followPointer(data);
}

} // namespace engine
