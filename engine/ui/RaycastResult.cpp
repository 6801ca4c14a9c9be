/*
 * A hit is valid only while both its references are set.
 */
#include "engine/ui/RaycastResult.h"

#include "engine/ui/GraphicRaycaster.h"

namespace engine {

bool RaycastResult::isValid() const { return gameObject && module; }

} // namespace engine
