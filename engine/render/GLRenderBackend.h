#pragma once
// The window's drawing backend on OpenGL 3.3 core: each camera, in depth order, into its target
// (the window or a render texture) within its viewport, cleared as its flags say; meshes with
// their materials, lit by the scene's lights; sprites, particles and trails as camera-facing
// quads; skinned meshes in their bind pose; then the canvases over everything. Backdrop canvases
// go under everything instead: drawn once the first camera that draws into the window cleared it.
//
// Opaque draws are grouped by material; small meshes that share a material are moved into world
// space and drawn together in one call. A static batch is drawn as its combined mesh per
// material while all its members of that material are shown as combined (see StaticBatch).
// Transparent draws (a material colour with alpha below 1,
// a transparent render queue, sprites, particles, trails) follow, far to near.
// A render texture is read back after its camera drew, so Texture2D::readPixels sees the picture.
// Needs a current context; main thread only.

#include <memory>
#include <vector>

#include "engine/render/GLDevice.h"
#include "engine/render/RenderBackend.h"

namespace engine {

class GLCanvasPainter;

class GLRenderBackend : public RenderBackend {
public:
    GLRenderBackend();
    ~GLRenderBackend() override;

    void beginFrame() override;
    void renderCamera(const Camera& camera, const std::vector<Renderer*>& renderers) override;
    void endFrame() override;

    GLDevice& device() { return *device_; }
    // Draw calls of the last finished frame (cameras and canvases).
    int lastFrameDrawCalls() const { return lastDrawCalls_; }
    int frames() const { return frames_; }

    // Samples of the window's picture this frame: 2 while anti-aliasing is on, else 0 (drawn
    // straight into the window).
    int windowSamples() const { return msaaSamples_; }

    // The window's picture as 8-bit RGBA, top row first (for screenshots).
    std::vector<uint8_t> readScreen(int width, int height) const;

private:
    std::unique_ptr<GLDevice> device_;
    std::unique_ptr<GLCanvasPainter> canvases_;
    int lastDrawCalls_ = 0;
    int frames_ = 0;
    bool screenCleared_ = false;
    bool backdropsPainted_ = false;
    // The multisampled target the cameras draw the window's picture into, resolved into the
    // window before the canvases; made again when the sample count or the window size changes.
    unsigned msaaFbo_ = 0, msaaColor_ = 0, msaaDepth_ = 0;
    int msaaSamples_ = 0, msaaWidth_ = 0, msaaHeight_ = 0;
    void updateWindowTarget();
    void releaseWindowTarget();
};

} // namespace engine
