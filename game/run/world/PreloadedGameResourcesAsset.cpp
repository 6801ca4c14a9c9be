/*
 * Registers the preload list and its entry type with the engine's type registry, tying each field
 * name to its member, so renaming a string changes the name the data is matched by.
 */
#include "game/run/world/PreloadedGameResourcesAsset.h"

#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER_AS(PreloadedGameResourcesAsset::PreloadedAsset, "PreloadedGameResourcesAsset::PreloadedAsset") {
    t.field("id", &PreloadedGameResourcesAsset::PreloadedAsset::id);
    t.field("path", &PreloadedGameResourcesAsset::PreloadedAsset::path);
}

ENGINE_REGISTER(PreloadedGameResourcesAsset) {
    t.base<engine::Asset>();
    t.field("PreloadedEffects", &PreloadedGameResourcesAsset::PreloadedEffects);
    t.field("PreloadedAssets", &PreloadedGameResourcesAsset::PreloadedAssets);
}
