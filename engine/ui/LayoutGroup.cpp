/*
 * Gives layout groups their shared steps: collecting the children that take part, storing the
 * group's own totals, and turning offsets into anchored positions. The horizontal input pass fills
 * the child list that later passes reuse, so it must run first. Changes to properties, enabling
 * and disabling all queue a rebuild.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

struct LayoutGroupFields {
    static void reg(TypeBuilder<LayoutGroup>& t) {
        t.base<Behaviour>();
        t.field("padding", &LayoutGroup::padding_);
        t.field("childAlignment", &LayoutGroup::childAlignment_);
    }
};
ENGINE_REGISTER(LayoutGroup) { LayoutGroupFields::reg(t); }

LayoutGroup::LayoutGroup() = default;
LayoutGroup::~LayoutGroup() = default;

RectTransform* LayoutGroup::rectTransform() const {
    Transform* t = transform();
    return t && t->isRectTransform() ? static_cast<RectTransform*>(t) : nullptr;
}

void LayoutGroup::setPadding(const RectOffset& p) { setProperty(padding_, p); }
void LayoutGroup::setChildAlignment(TextAnchor a) { setProperty(childAlignment_, a); }

void LayoutGroup::setDirty() {
    if (RectTransform* rt = rectTransform()) LayoutRebuilder::markLayoutForRebuild(rt);
}

void LayoutGroup::onEnable() { setDirty(); }
void LayoutGroup::onDisable() { setDirty(); }

void LayoutGroup::calculateLayoutInputHorizontal() {
    // Rebuilt from scratch each time, because the list holds raw pointers and children may have
    // been removed, disabled or reordered since the last rebuild.
    rectChildren_.clear();
    for (Transform* c : transform()->children()) {
        if (!c->isRectTransform() || !c->gameObject()->activeInHierarchy()) continue;
        auto* rc = static_cast<RectTransform*>(c);
        if (LayoutUtility::ignoresLayout(rc)) continue;
        rectChildren_.push_back(rc);
    }
}

void LayoutGroup::setLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    totalMin_[axis] = totalMin;
    totalPreferred_[axis] = totalPreferred;
    totalFlexible_[axis] = totalFlexible;
}

float LayoutGroup::getStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float requiredSpace = requiredSpaceWithoutPadding + float(axis == 0 ? padding_.horizontal() : padding_.vertical());
    float available = rectTransform()->rect().size()[axis];
    // With 200 available, 10 of padding on each side and content of 100, the surplus is 80; an
    // alignment of 0.5 starts the content at 10 + 40 = 50. Content that is too large makes the
    // surplus negative, so it overhangs according to the alignment.
    float surplus = available - requiredSpace;
    return float(axis == 0 ? padding_.left : padding_.top) + surplus * alignmentOnAxis(axis);
}

void LayoutGroup::setChildAlongAxis(RectTransform* child, int axis, float pos, float size, float scaleFactor) {
    if (!child) return;
    Vector2 amin = child->anchorMin(), amax = child->anchorMax();
    amin[axis] = amax[axis] = axis == 0 ? 0.0f : 1.0f;  // from the left, from the top
    child->setAnchorMin(amin);
    child->setAnchorMax(amax);
    Vector2 sd = child->sizeDelta();
    // With both anchors on one edge the span between them is zero, so sizeDelta is the size
    // itself. It stays unscaled; only the position below accounts for scaleFactor.
    sd[axis] = size;
    child->setSizeDelta(sd);
    Vector2 ap = child->anchoredPosition();
    float pivot = child->pivot()[axis];
    // anchoredPosition locates the pivot, not the edge, and y grows upwards, hence the negation.
    // For pos 10, size 100, pivot 0.5 and scale 1, x is 60 and y is -60; at scale 2, x is 110.
    ap[axis] = axis == 0 ? pos + size * pivot * scaleFactor : -pos - size * (1.0f - pivot) * scaleFactor;
    child->setAnchoredPosition(ap);
}

void LayoutGroup::setChildAlongAxis(RectTransform* child, int axis, float pos) { setChildAlongAxisWithScale(child, axis, pos, 1.0f); }

void LayoutGroup::setChildAlongAxisWithScale(RectTransform* child, int axis, float pos, float scaleFactor) {
    if (!child) return;
    Vector2 amin = child->anchorMin(), amax = child->anchorMax();
    amin[axis] = amax[axis] = axis == 0 ? 0.0f : 1.0f;
    child->setAnchorMin(amin);
    child->setAnchorMax(amax);
    // Keeps the child's size and only moves it; sizeDelta can be read as the size because the
    // anchors now coincide on this axis.
    float size = child->sizeDelta()[axis];
    Vector2 ap = child->anchoredPosition();
    float pivot = child->pivot()[axis];
    ap[axis] = axis == 0 ? pos + size * pivot * scaleFactor : -pos - size * (1.0f - pivot) * scaleFactor;
    child->setAnchoredPosition(ap);
}

} // namespace engine
