/*
 * Holds the layout arithmetic shared by rows and columns. calcAlongAxis() adds up the children's
 * minimum, preferred and flexible sizes for one axis, and setChildrenAlongAxis() later divides the
 * real size by those totals. The calculation for an axis therefore has to come before its
 * placement, with the same children and settings. Both get their per-child numbers from
 * getChildSizes() and scaleOf(), which keeps the two passes in agreement.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/scene/TypeRegistry.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

struct HorizontalOrVerticalLayoutGroupFields {
    static void reg(TypeBuilder<HorizontalOrVerticalLayoutGroup>& t) {
        using G = HorizontalOrVerticalLayoutGroup;
        t.base<LayoutGroup>();
        t.field("spacing", &G::spacing_);
        t.field("childForceExpandWidth", &G::childForceExpandWidth_);
        t.field("childForceExpandHeight", &G::childForceExpandHeight_);
        t.field("childControlWidth", &G::childControlWidth_);
        t.field("childControlHeight", &G::childControlHeight_);
        t.field("childScaleWidth", &G::childScaleWidth_);
        t.field("childScaleHeight", &G::childScaleHeight_);
        t.field("reverseArrangement", &G::reverseArrangement_);
    }
};
ENGINE_REGISTER(HorizontalOrVerticalLayoutGroup) { HorizontalOrVerticalLayoutGroupFields::reg(t); }

float HorizontalOrVerticalLayoutGroup::scaleOf(RectTransform* child, int axis) const {
    // A child's scale counts towards the layout just when the switch for that axis is on;
    // otherwise it is treated as 1.
    bool use = axis == 0 ? childScaleWidth_ : childScaleHeight_;
    return use ? child->localScale()[axis] : 1.0f;
}

void HorizontalOrVerticalLayoutGroup::getChildSizes(RectTransform* child, int axis, bool controlSize, bool forceExpand,
                                                    float& min, float& preferred, float& flexible) const {
    // A child whose size is not controlled keeps its own size, which serves as both minimum and
    // preferred.
    if (!controlSize) {
        min = child->sizeDelta()[axis];
        preferred = min;
        flexible = 0;
    } else {
        min = LayoutUtility::getMinSize(child, axis);
        preferred = LayoutUtility::getPreferredSize(child, axis);
        flexible = LayoutUtility::getFlexibleSize(child, axis);
    }
    // Forced expansion gives each child a flexible share of at least 1, even one whose size is not
    // controlled.
    if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::calcAlongAxis(int axis, bool isVertical) {
    float combinedPadding = float(axis == 0 ? padding_.horizontal() : padding_.vertical());
    bool controlSize = axis == 0 ? childControlWidth_ : childControlHeight_;
    bool forceExpand = axis == 0 ? childForceExpandWidth_ : childForceExpandHeight_;
    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0;
    // True for the axis across the line of children: the vertical axis of a row or the horizontal
    // axis of a column.
    bool alongOtherAxis = isVertical != (axis == 1);
    for (RectTransform* child : rectChildren_) {
        float min, preferred, flexible;
        getChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
        float scale = scaleOf(child, axis);
        if (alongOtherAxis) {
            // Across the line the largest child decides. With padding 20, minimums of 50 and 80
            // give 100.
            totalMin = std::max(min * scale + combinedPadding, totalMin);
            totalPreferred = std::max(preferred * scale + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            // Along the line sizes add up. With padding 20 and spacing 10, minimums of 50 and 80
            // give 20 + 60 + 90, and the spare last spacing comes off after the loop, leaving 160
            // - 0 when no spacing is spare and 160 here.
            totalMin += min * scale + spacing_;
            totalPreferred += preferred * scale + spacing_;
            totalFlexible += flexible;
        }
    }
    if (!alongOtherAxis && !rectChildren_.empty()) {
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    // A child may report a minimum above its preferred size, so the total is raised to keep
    // preferred from falling below minimum.
    totalPreferred = std::max(totalMin, totalPreferred);
    setLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::setChildrenAlongAxis(int axis, bool isVertical) {
    float size = rectTransform()->rect().size()[axis];
    bool controlSize = axis == 0 ? childControlWidth_ : childControlHeight_;
    bool forceExpand = axis == 0 ? childForceExpandWidth_ : childForceExpandHeight_;
    float alignment = alignmentOnAxis(axis);
    bool alongOtherAxis = isVertical != (axis == 1);
    const int count = int(rectChildren_.size());
    // Reversal changes the order of visiting and leaves rectChildren_ alone: of 3 children,
    // position 0 takes index 2.
    auto childAt = [&](int i) { return rectChildren_[size_t(reverseArrangement_ ? count - 1 - i : i)]; };

    if (alongOtherAxis) {
        float innerSize = size - float(axis == 0 ? padding_.horizontal() : padding_.vertical());
        for (int i = 0; i < count; ++i) {
            RectTransform* child = childAt(i);
            float min, preferred, flexible;
            getChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
            float scale = scaleOf(child, axis);
            // An inflexible child stops at its preferred size, while a flexible one may fill the
            // inner size. With 200 inside, minimum 50 and preferred 120, the results are 120 and
            // 200. A minimum above the inner size wins and the child overflows.
            float required = Mathf::Clamp(innerSize, min, flexible > 0 ? size : preferred);
            float start = getStartOffset(axis, required * scale);
            if (controlSize) {
                setChildAlongAxis(child, axis, start, required, scale);
            } else {
                // The child keeps its size and is aligned inside its cell: a 100 wide child in a
                // 200 cell with alignment 0.5 moves by 50.
                float offsetInCell = (required - child->sizeDelta()[axis]) * alignment;
                setChildAlongAxisWithScale(child, axis, start + offsetInCell, scale);
            }
        }
        return;
    }

    float pos = float(axis == 0 ? padding_.left : padding_.top);
    float itemFlexibleMultiplier = 0;
    // The preferred total already includes padding and spacing, so this is purely spare room. If
    // nothing is flexible it shifts the whole line by the alignment; otherwise it is shared out,
    // so 100 spare over a flexible total of 2 gives 50 per unit.
    float surplus = size - totalPreferred_[axis];
    if (surplus > 0) {
        if (totalFlexible_[axis] == 0)
            pos = getStartOffset(axis, totalPreferred_[axis] - float(axis == 0 ? padding_.horizontal() : padding_.vertical()));
        else if (totalFlexible_[axis] > 0)
            itemFlexibleMultiplier = surplus / totalFlexible_[axis];
    }
    float minMaxLerp = 0;
    // Between the two totals, all children grow from minimum to preferred by the same fraction.
    // Size 200 between 100 and 300 gives 0.5, so a child with 40 and 100 gets 70. Below the
    // minimum total the fraction stays 0 and the line overflows. The test also avoids dividing by
    // zero.
    if (totalMin_[axis] != totalPreferred_[axis])
        minMaxLerp = Mathf::Clamp01((size - totalMin_[axis]) / (totalPreferred_[axis] - totalMin_[axis]));
    for (int i = 0; i < count; ++i) {
        RectTransform* child = childAt(i);
        float min, preferred, flexible;
        getChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
        float scale = scaleOf(child, axis);
        float childSize = Mathf::LerpUnclamped(min, preferred, minMaxLerp) + flexible * itemFlexibleMultiplier;
        if (controlSize) {
            setChildAlongAxis(child, axis, pos, childSize, scale);
        } else {
            // For an uncontrolled child minimum equals preferred, so any difference here comes
            // from its flexible share.
            float offsetInCell = (childSize - child->sizeDelta()[axis]) * alignment;
            setChildAlongAxisWithScale(child, axis, pos + offsetInCell, scale);
        }
        // Moves on by the scaled size, matching the totals, which were also summed with scale.
        pos += childSize * scale + spacing_;
    }
}

} // namespace engine
