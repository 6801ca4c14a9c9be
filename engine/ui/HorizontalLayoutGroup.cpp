/*
 * Forwards the four layout passes to the shared row-or-column code with isVertical false, using
 * axis 0 for the horizontal passes and axis 1 for the vertical ones.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

#include "engine/scene/TypeRegistry.h"

namespace engine {

ENGINE_REGISTER(HorizontalLayoutGroup) { t.base<HorizontalOrVerticalLayoutGroup>(); }

void HorizontalLayoutGroup::calculateLayoutInputHorizontal() {
    LayoutGroup::calculateLayoutInputHorizontal();
    calcAlongAxis(0, false);
}
void HorizontalLayoutGroup::calculateLayoutInputVertical() { calcAlongAxis(1, false); }
void HorizontalLayoutGroup::setLayoutHorizontal() { setChildrenAlongAxis(0, false); }
void HorizontalLayoutGroup::setLayoutVertical() { setChildrenAlongAxis(1, false); }

} // namespace engine
