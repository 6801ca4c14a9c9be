/*
 * Answers size and ignore queries by scanning the components on a rectangle's object. The size
 * functions differ in the getter they pass to one shared search, which picks a single winning
 * value by priority; axis 0 reads widths and other values read heights. Results are computed anew
 * on each call.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <functional>

#include "engine/scene/GameObject.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
bool usable(Component* c) { return c->isActiveAndEnabled(); }

// The highest priority wins and equal priorities give the larger value; a null rectangle or no
// usable element gives 0.
float layoutProperty(const RectTransform* rect, const std::function<float(const ILayoutElement&)>& get) {
    if (!rect) return 0;
    float value = 0;
    int maxPriority = std::numeric_limits<int>::min();
    for (auto& up : rect->gameObject()->components()) {
        auto* e = dynamic_cast<ILayoutElement*>(up.get());
        if (!e || !usable(up.get())) continue;
        int priority = e->layoutPriority();
        if (priority < maxPriority) continue;
        float p = get(*e);
        // A negative value means no answer. Skipping it before maxPriority is raised lets a lower
        // priority count: -1 at priority 1 and 40 at priority 0 give 40.
        if (p < 0) continue;
        if (priority > maxPriority) {
            value = p;
            maxPriority = priority;
        } else if (p > value) {
            value = p;
        }
    }
    return value;
}
} // namespace

float LayoutUtility::getMinSize(const RectTransform* rect, int axis) {
    return axis == 0 ? layoutProperty(rect, [](const ILayoutElement& e) { return e.minWidth(); })
                     : layoutProperty(rect, [](const ILayoutElement& e) { return e.minHeight(); });
}

float LayoutUtility::getPreferredSize(const RectTransform* rect, int axis) {
    float pref = axis == 0 ? layoutProperty(rect, [](const ILayoutElement& e) { return std::max(e.minWidth(), e.preferredWidth()); })
                           : layoutProperty(rect, [](const ILayoutElement& e) { return std::max(e.minHeight(), e.preferredHeight()); });
    // Minimum and preferred size may come from different elements, so the minimum is applied again
    // here.
    return std::max(getMinSize(rect, axis), pref);
}

float LayoutUtility::getFlexibleSize(const RectTransform* rect, int axis) {
    return axis == 0 ? layoutProperty(rect, [](const ILayoutElement& e) { return e.flexibleWidth(); })
                     : layoutProperty(rect, [](const ILayoutElement& e) { return e.flexibleHeight(); });
}

bool LayoutUtility::ignoresLayout(const RectTransform* rect) {
    for (auto& up : rect->gameObject()->components()) {
        auto* ig = dynamic_cast<ILayoutIgnorer*>(up.get());
        if (ig && usable(up.get()) && ig->ignoreLayout()) return true;
    }
    return false;
}

} // namespace engine
