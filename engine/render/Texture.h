#pragma once
// Base of every picture a material can sample: loaded or generated textures and render targets.

#include "engine/content/Asset.h"
#include "engine/core/EnumNames.h"

namespace engine {

ENGINE_ENUM(TextureFormat, int, Alpha8 = 1, RGB24 = 3, RGBA32 = 4, ARGB32 = 5);
ENGINE_ENUM(FilterMode, int, Point = 0, Bilinear = 1, Trilinear = 2);
ENGINE_ENUM(TextureWrapMode, int, Repeat = 0, Clamp = 1, Mirror = 2, MirrorOnce = 3);

class Texture : public Asset {
public:
    int width() const { return width_; }
    int height() const { return height_; }
    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;

protected:
    int width_ = 0;
    int height_ = 0;
};

} // namespace engine
