#pragma once
// A render target: cameras draw into it, Texture2D::readPixels reads it back. The null backend
// fills it with the background colour of the camera that renders into it.

#include <cstdint>
#include <vector>

#include "engine/core/Color32.h"
#include "engine/render/Texture.h"
#include "engine/scene/Ref.h"

namespace engine {

ENGINE_ENUM(RenderTextureFormat, int, ARGB32 = 0, Depth = 1, ARGBHalf = 2, Default = 7, RGB565 = 4);

class RenderTexture : public Texture {
public:
    // Largest side a render texture may have.
    static constexpr int kMaxSize = 16384;

    RenderTexture(int width, int height, int depth = 24, RenderTextureFormat format = RenderTextureFormat::ARGB32);
    ~RenderTexture() override;

    int depth() const { return depth_; }
    RenderTextureFormat format() const { return format_; }
    int antiAliasing = 1;

    // Allocates the pixels; false when the size is not 1..kMaxSize on both sides. Drawing into
    // or reading from a render texture creates it when needed.
    bool create();
    void release();
    bool isCreated() const { return created_; }
    void discardContents() {}

    // The target that reads and (for the null backend) draws go to; null is the screen.
    static RenderTexture* active();
    static void setActive(RenderTexture* rt);

    // Pixels, row 0 at the bottom; empty until created.
    std::vector<Color32>& pixels() { return pixels_; }
    const std::vector<Color32>& pixels() const { return pixels_; }
    void fill(Color32 c);

private:
    int depth_ = 24;
    RenderTextureFormat format_ = RenderTextureFormat::ARGB32;
    bool created_ = false;
    std::vector<Color32> pixels_;
};

} // namespace engine
