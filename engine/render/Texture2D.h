#pragma once
// A picture in memory: RGBA32 or RGB24 pixels, row 0 at the bottom.
// Loaded from .png files through Resources, or built at run time and filled pixel by pixel or
// read back from the active render texture.

#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Color32.h"
#include "engine/core/Rect.h"
#include "engine/render/Texture.h"

namespace engine {

class Texture2D : public Texture {
public:
    Texture2D();
    // Sides are clamped to 1..RenderTexture::kMaxSize; formats other than RGB24 keep four channels.
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = false);

    TextureFormat format() const { return format_; }

    Color getPixel(int x, int y) const;  // coordinates are clamped to the picture
    void setPixel(int x, int y, Color c); // outside the picture: nothing
    std::vector<Color32> getPixels32() const;
    // Needs exactly width × height values; otherwise logs an error and changes nothing.
    void setPixels32(const std::vector<Color32>& pixels);
    const std::vector<Color32>& pixels() const { return pixels_; }

    // Copies the rectangle of the active render texture into this picture at (destX, destY);
    // parts outside either picture are skipped. Without an active render texture: an error.
    void readPixels(const Rect& source, int destX, int destY);
    // Uploads the pixels (the null backend keeps them in memory; counts the uploads).
    void apply(bool updateMipmaps = true);
    int applyCount() const { return applyCount_; }

    // The picture as PNG bytes (8-bit RGB or RGBA, top row first as PNG wants it).
    std::vector<uint8_t> encodeToPNG() const;

    // Loads PNG bytes; false (the picture unchanged) when they are not a readable PNG.
    bool loadPng(const std::vector<uint8_t>& bytes, std::string* error = nullptr);

private:
    TextureFormat format_ = TextureFormat::RGBA32;
    std::vector<Color32> pixels_;  // row-major, row 0 at the bottom
    int applyCount_ = 0;
};

} // namespace engine
