#include "game/run/enemies/LaneBlockPatternAsset.h"

#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER(LaneBlockPatternAsset) { t.base<engine::Asset>(); }
