/*
 * Registers the flight's target and starting size by name, so that authored data can fill them in.
 */
#include "game/ui/framework/AbilityFlyingIcon.h"

#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER(AbilityFlyingIcon) {
    t.base<engine::Behaviour>();
    t.field("endTarget", &AbilityFlyingIcon::endTarget);
    t.field("startSizeDelta", &AbilityFlyingIcon::startSizeDelta);
}
