#pragma once
// The authored asset of the in-game totem achievements. The meta progression fills in its fields.

#include "engine/content/Asset.h"

class AchievementsAsset : public engine::Asset {
public:
};
