#pragma once
// The authored asset of the login calendar's rewards. The meta progression fills in its fields.

#include "engine/content/Asset.h"

class LoginRewardAsset : public engine::Asset {
public:
};
