/*
 * Registers ShaderCollection and its entry type under their own names, so its data stays a
 * separate type from the preload list despite having the same fields.
 */
#include "game/run/world/ShaderCollection.h"

#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER_AS(ShaderCollection::PreloadedAsset, "ShaderCollection::PreloadedAsset") {
    t.field("id", &ShaderCollection::PreloadedAsset::id);
    t.field("path", &ShaderCollection::PreloadedAsset::path);
}

ENGINE_REGISTER(ShaderCollection) {
    t.base<engine::Asset>();
    t.field("PreloadedEffects", &ShaderCollection::PreloadedEffects);
    t.field("PreloadedAssets", &ShaderCollection::PreloadedAssets);
}
