#include "game/run/world/PreloadedGameResourcesAsset.h"

#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER(PreloadedGameResourcesAsset) { t.base<engine::Asset>(); }
