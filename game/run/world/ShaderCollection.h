#pragma once
// An authored list of effect templates and images, shaped like the run's preload list. The game
// loads it as data and reads nothing from it.

#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "game/base/ResLoad.h"

class ShaderCollection : public engine::Asset {
public:
    struct PreloadedAsset {
        ResLoad::PreloadedGameResourceId id{};
        std::string path;
    };

    std::vector<ResLoad::EffectPrefabs> PreloadedEffects;
    std::vector<PreloadedAsset> PreloadedAssets;

    template <class T>
    T GetAsset(T value) const {
        return value;
    }
    void UpdateAssetValues() {}
};
