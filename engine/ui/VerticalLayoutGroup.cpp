/*
 * Each layout pass hands its axis, 0 for horizontal and 1 for vertical, to the base class's shared
 * code; true says the children are stacked in a column.
 */
#include "engine/ui/VerticalLayoutGroup.h"

#include "engine/scene/TypeRegistry.h"

namespace engine {

ENGINE_REGISTER(VerticalLayoutGroup) { t.base<HorizontalOrVerticalLayoutGroup>(); }

void VerticalLayoutGroup::calculateLayoutInputHorizontal() {
    LayoutGroup::calculateLayoutInputHorizontal();
    calcAlongAxis(0, true);
}
void VerticalLayoutGroup::calculateLayoutInputVertical() { calcAlongAxis(1, true); }
void VerticalLayoutGroup::setLayoutHorizontal() { setChildrenAlongAxis(0, true); }
void VerticalLayoutGroup::setLayoutVertical() { setChildrenAlongAxis(1, true); }

} // namespace engine
