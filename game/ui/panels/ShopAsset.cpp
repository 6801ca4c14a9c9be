#include "game/ui/panels/ShopAsset.h"

#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER(ShopAsset) { t.base<engine::Asset>(); }
