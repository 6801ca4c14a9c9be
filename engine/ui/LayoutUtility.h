#pragma once
// The minimum, preferred and flexible size of a rectangle, from the layout elements on it.

namespace engine {

class RectTransform;

class LayoutUtility {
public:
    // axis 0: width, 1: height.
    static float getMinSize(const RectTransform* rect, int axis);
    static float getPreferredSize(const RectTransform* rect, int axis);
    static float getFlexibleSize(const RectTransform* rect, int axis);
    static float getMinWidth(const RectTransform* rect) { return getMinSize(rect, 0); }
    static float getMinHeight(const RectTransform* rect) { return getMinSize(rect, 1); }
    static float getPreferredWidth(const RectTransform* rect) { return getPreferredSize(rect, 0); }
    static float getPreferredHeight(const RectTransform* rect) { return getPreferredSize(rect, 1); }
    static float getFlexibleWidth(const RectTransform* rect) { return getFlexibleSize(rect, 0); }
    static float getFlexibleHeight(const RectTransform* rect) { return getFlexibleSize(rect, 1); }
    // True when an enabled component on the object asks to be left out of layout.
    static bool ignoresLayout(const RectTransform* rect);
};

} // namespace engine
