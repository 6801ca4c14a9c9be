#pragma once
// Base of the layout groups: padding, child alignment, the children taking part (active, not
// ignoring layout, in sibling order) and the group's own layout sizes.

#include <vector>

#include "engine/core/Vector2.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class RectTransform;

class LayoutGroup : public Behaviour, public ILayoutElement, public ILayoutGroup {
public:
    LayoutGroup();
    ~LayoutGroup() override;

    const RectOffset& padding() const { return padding_; }
    void setPadding(const RectOffset& p);
    TextAnchor childAlignment() const { return childAlignment_; }
    void setChildAlignment(TextAnchor a);

    void calculateLayoutInputHorizontal() override;
    float minWidth() const override { return totalMin_[0]; }
    float preferredWidth() const override { return totalPreferred_[0]; }
    float flexibleWidth() const override { return totalFlexible_[0]; }
    float minHeight() const override { return totalMin_[1]; }
    float preferredHeight() const override { return totalPreferred_[1]; }
    float flexibleHeight() const override { return totalFlexible_[1]; }

    RectTransform* rectTransform() const;
    const std::vector<RectTransform*>& rectChildren() const { return rectChildren_; }

    void onEnable() override;
    void onDisable() override;

    // Queues a rebuild of this group (its setters do it themselves).
    void setDirty();

protected:
    friend struct LayoutGroupFields;
    void setLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    // Where content of that size starts along the axis, from the padding and the alignment.
    float getStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float alignmentOnAxis(int axis) const { return textAnchorAlignment(childAlignment_, axis); }
    // Places a child along an axis from the top left, optionally setting its size.
    static void setChildAlongAxis(RectTransform* child, int axis, float pos, float size, float scaleFactor = 1.0f);
    static void setChildAlongAxis(RectTransform* child, int axis, float pos);
    static void setChildAlongAxisWithScale(RectTransform* child, int axis, float pos, float scaleFactor);
    template <class T>
    void setProperty(T& field, const T& value) {
        if (field == value) return;
        field = value;
        setDirty();
    }

    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    std::vector<RectTransform*> rectChildren_;  // valid during one rebuild
    Vector2 totalMin_, totalPreferred_, totalFlexible_;
};

} // namespace engine
