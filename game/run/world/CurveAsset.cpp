#include "game/run/world/CurveAsset.h"

#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER(CurveAsset) {
    t.base<engine::Asset>();
    t.field("_FogColor", &CurveAsset::_FogColor);
}
