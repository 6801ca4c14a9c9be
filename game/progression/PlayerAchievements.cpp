#include "game/progression/PlayerAchievements.h"

#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER(PlayerAchievements) { t.base<engine::Asset>(); }
