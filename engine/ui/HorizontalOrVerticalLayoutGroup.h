#pragma once
// Lays its children out in one row or one column: spacing between them, optional control of
// their sizes (from their layout sizes), spare room shared out by flexible size (forced to at
// least 1 per child with childForceExpand), optional use of their scale, reversed order.

#include "engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return spacing_; }
    void setSpacing(float v) { setProperty(spacing_, v); }
    bool childForceExpandWidth() const { return childForceExpandWidth_; }
    void setChildForceExpandWidth(bool v) { setProperty(childForceExpandWidth_, v); }
    bool childForceExpandHeight() const { return childForceExpandHeight_; }
    void setChildForceExpandHeight(bool v) { setProperty(childForceExpandHeight_, v); }
    bool childControlWidth() const { return childControlWidth_; }
    void setChildControlWidth(bool v) { setProperty(childControlWidth_, v); }
    bool childControlHeight() const { return childControlHeight_; }
    void setChildControlHeight(bool v) { setProperty(childControlHeight_, v); }
    bool childScaleWidth() const { return childScaleWidth_; }
    void setChildScaleWidth(bool v) { setProperty(childScaleWidth_, v); }
    bool childScaleHeight() const { return childScaleHeight_; }
    void setChildScaleHeight(bool v) { setProperty(childScaleHeight_, v); }
    bool reverseArrangement() const { return reverseArrangement_; }
    void setReverseArrangement(bool v) { setProperty(reverseArrangement_, v); }

protected:
    friend struct HorizontalOrVerticalLayoutGroupFields;
    void calcAlongAxis(int axis, bool isVertical);
    void setChildrenAlongAxis(int axis, bool isVertical);

    float spacing_ = 0;
    bool childForceExpandWidth_ = true;
    bool childForceExpandHeight_ = true;
    bool childControlWidth_ = true;
    bool childControlHeight_ = true;
    bool childScaleWidth_ = false;
    bool childScaleHeight_ = false;
    bool reverseArrangement_ = false;

private:
    void getChildSizes(RectTransform* child, int axis, bool controlSize, bool forceExpand, float& min, float& preferred,
                       float& flexible) const;
    float scaleOf(RectTransform* child, int axis) const;
};

} // namespace engine
