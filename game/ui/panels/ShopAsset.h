#pragma once
// The authored shop catalogue. The shop fills in its fields.

#include "engine/content/Asset.h"

class ShopAsset : public engine::Asset {
public:
};
