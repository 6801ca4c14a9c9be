#pragma once
// What every run preloads: effect templates and images (by id and folder).

#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "game/base/ResLoad.h"

class PreloadedGameResourcesAsset : public engine::Asset {
public:
    struct PreloadedAsset {
        ResLoad::PreloadedGameResourceId id{};  // the image's key and the end of its path
        std::string path;                      // the folder, with its trailing separator
    };

    std::vector<ResLoad::EffectPrefabs> PreloadedEffects;
    std::vector<PreloadedAsset> PreloadedAssets;

    // The generic asset operations: hand back what they are given; nothing to refresh.
    template <class T>
    T GetAsset(T value) const {
        return value;
    }
    void UpdateAssetValues() {}
};
