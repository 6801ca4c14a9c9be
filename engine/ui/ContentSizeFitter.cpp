/*
 * Resizes the object's rectangle to its measured layout size, one axis at a time. Changing a fit
 * mode, enabling or disabling marks the rectangle for a layout rebuild, and the resizing itself
 * happens in fitAlongAxis when setLayoutHorizontal or setLayoutVertical is called.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/scene/TypeRegistry.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

struct ContentSizeFitterFields {
    static void reg(TypeBuilder<ContentSizeFitter>& t) {
        t.base<Behaviour>();
        t.field("horizontalFit", &ContentSizeFitter::horizontalFit_);
        t.field("verticalFit", &ContentSizeFitter::verticalFit_);
    }
};
ENGINE_REGISTER(ContentSizeFitter) { ContentSizeFitterFields::reg(t); }

void ContentSizeFitter::setHorizontalFit(FitMode m) {
    // Setting the same mode again requests no rebuild.
    if (m == horizontalFit_) return;
    horizontalFit_ = m;
    setDirty();
}
void ContentSizeFitter::setVerticalFit(FitMode m) {
    if (m == verticalFit_) return;
    verticalFit_ = m;
    setDirty();
}

void ContentSizeFitter::setDirty() {
    Transform* t = transform();
    // The cast needs this check; an object with a plain transform is skipped.
    if (t && t->isRectTransform()) LayoutRebuilder::markLayoutForRebuild(static_cast<RectTransform*>(t));
}
void ContentSizeFitter::onEnable() { setDirty(); }
void ContentSizeFitter::onDisable() { setDirty(); }

void ContentSizeFitter::fitAlongAxis(int axis) {
    Transform* t = transform();
    if (!t->isRectTransform()) return;
    auto* rt = static_cast<RectTransform*>(t);
    FitMode mode = axis == 0 ? horizontalFit_ : verticalFit_;
    // An unconstrained axis keeps whatever size it has, so one axis can be fitted while the other
    // is set by hand.
    if (mode == FitMode::Unconstrained) return;
    float size = mode == FitMode::MinSize ? LayoutUtility::getMinSize(rt, axis) : LayoutUtility::getPreferredSize(rt, axis);
    rt->setSizeWithCurrentAnchors(RectTransform::Axis(axis), size);
}

} // namespace engine
