/*
 * Registers the behaviour under its base, with no fields or methods listed.
 */
#include "game/ui/framework/ChangeRectTransformAnchoredPosition.h"

#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER(ChangeRectTransformAnchoredPosition) {
    t.base<engine::Behaviour>();
}
