#pragma once
// The authored asset of the player's achievement list and its platform ids. The meta progression fills in its fields.

#include "engine/content/Asset.h"

class PlayerAchievements : public engine::Asset {
public:
};
