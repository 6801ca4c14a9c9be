#include "game/progression/AchievementsAsset.h"

#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER(AchievementsAsset) { t.base<engine::Asset>(); }
