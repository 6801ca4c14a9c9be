#include "game/progression/LoginRewardAsset.h"

#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER(LoginRewardAsset) { t.base<engine::Asset>(); }
