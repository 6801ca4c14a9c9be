/*
 * Registers value as a loadable field on top of the asset base.
 */
#include "game/base/AnimatorEnumAsset.h"

#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER(AnimatorEnumAsset) {
    t.base<engine::Asset>();
    t.field("value", &AnimatorEnumAsset::value);
}
