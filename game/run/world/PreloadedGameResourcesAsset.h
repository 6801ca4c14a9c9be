#pragma once
// What a run preloads: effect templates and images. The per-run preloading fills in its fields.

#include "engine/content/Asset.h"

class PreloadedGameResourcesAsset : public engine::Asset {
public:
};
