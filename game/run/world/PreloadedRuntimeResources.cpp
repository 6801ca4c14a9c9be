#include "game/run/world/PreloadedRuntimeResources.h"

#include "engine/render/Sprite.h"
#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER(PreloadedRuntimeResources) { t.base<engine::Behaviour>(); }

std::shared_ptr<engine::Sprite> PreloadedRuntimeResources::GetPreloadedSprite(ResLoad::PreloadedGameResourceId id) const {
    auto it = PreloadedDict_Sprites.find(id);
    return it == PreloadedDict_Sprites.end() ? nullptr : it->second;
}
