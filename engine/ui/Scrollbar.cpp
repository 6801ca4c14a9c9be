/*
 * Turns presses and drags along the bar into a value from 0 to 1 and shows it by moving the
 * handle's anchors. Pointer input goes through followPointer to setValue, and set() then stores
 * the value, redraws and notifies. Reads go through value(), which applies the steps.
 */
#include "engine/ui/Scrollbar.h"

#include <cmath>

#include "engine/scene/TypeRegistry.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

struct ScrollbarFields {
    static void reg(TypeBuilder<Scrollbar>& t) {
        t.base<Selectable>();
        t.field("handleRect", &Scrollbar::handleRect_);
        t.field("direction", &Scrollbar::direction_);
        t.field("value", &Scrollbar::value_);
        t.field("size", &Scrollbar::size_);
        t.field("numberOfSteps", &Scrollbar::numberOfSteps_);
        t.field("onValueChanged", &Scrollbar::onValueChanged_);
    }
};
ENGINE_REGISTER(Scrollbar) { ScrollbarFields::reg(t); }

float Scrollbar::value() const {
    float v = Mathf::Clamp01(value_);
    // With 5 steps, 0.3 becomes round(1.2) / 4 = 0.25. The stored value stays unrounded.
    if (numberOfSteps_ > 1) v = Mathf::Round(v * float(numberOfSteps_ - 1)) / float(numberOfSteps_ - 1);
    return v;
}

void Scrollbar::set(float v, bool sendCallback) {
    if (std::isnan(v)) return;
    float old = value();
    value_ = Mathf::Clamp01(v);
    float now = value();
    updateVisuals();
    // Compares stepped values, so moving the pointer within one step sends no event.
    if (sendCallback && now != old) onValueChanged_.invoke(now);
}

void Scrollbar::setSize(float s) {
    size_ = std::isnan(s) ? 0.0f : Mathf::Clamp01(s);
    updateVisuals();
}

void Scrollbar::updateVisuals() {
    RectTransform* h = handleRect_.get();
    if (!h) return;
    int a = direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
    bool rev = direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
    // The handle travels over what its own size leaves free. Size 0.2 at value 0.5 gives anchors
    // 0.4 to 0.6; a reversed bar measures the same distance from the far end.
    float movement = value() * (1 - size_);
    Vector2 amin = h->anchorMin(), amax = h->anchorMax();
    if (rev) {
        amin[a] = 1 - movement - size_;
        amax[a] = 1 - movement;
    } else {
        amin[a] = movement;
        amax[a] = movement + size_;
    }
    h->setAnchorMin(amin);
    h->setAnchorMax(amax);
}

void Scrollbar::followPointer(const PointerEventData& data) {
    if (!transform()->isRectTransform()) return;
    auto* area = static_cast<RectTransform*>(transform());
    Vector2 local;
    if (!RectTransformUtility::screenPointToLocalPointInRectangle(area, data.position, data.pressEventCamera(), local)) return;
    Rect r = area->rect();
    int a = direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
    float length = r.size()[a] * (1 - size_);
    // A handle that fills the bar has nowhere to go, and the division below would fail.
    if (length <= 0) return;
    // Half the handle is taken off so that it centres on the pointer. On a 200 unit bar with size
    // 0.2, a press 120 units in gives (120 - 20) / 160 = 0.625.
    float handleCorner = local[a] - r.position()[a] - r.size()[a] * size_ * 0.5f;
    float n = Mathf::Clamp01(handleCorner / length);
    bool rev = direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
    setValue(rev ? 1 - n : n);
}

void Scrollbar::onInitializePotentialDrag(PointerEventData& data) { data.useDragThreshold = false; }

void Scrollbar::onPointerDown(PointerEventData& data) {
    // Checked before the base call, which would record the press even on a control that takes no
    // input.
    if (data.button != PointerButton::Left || !isActiveAndEnabled() || !isInteractable()) return;
    Selectable::onPointerDown(data);
    followPointer(data);
}

void Scrollbar::onDrag(PointerEventData& data) {
    if (data.button != PointerButton::Left || !isActiveAndEnabled() || !isInteractable()) return;
    followPointer(data);
}

} // namespace engine
