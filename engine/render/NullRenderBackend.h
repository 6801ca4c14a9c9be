#pragma once
// The headless backend: counts frames, camera renders and renderers drawn, and fills a camera's
// render texture with its background colour when the camera clears to a colour or the sky.

#include "engine/render/RenderBackend.h"

namespace engine {

class NullRenderBackend : public RenderBackend {
public:
    void beginFrame() override { ++frames_; }
    void renderCamera(const Camera& camera, const std::vector<Renderer*>& renderers) override;

    int frames() const { return frames_; }
    int cameraRenders() const { return cameraRenders_; }
    int textureRenders() const { return textureRenders_; }
    int renderersDrawn() const { return renderersDrawn_; }

private:
    int frames_ = 0;
    int cameraRenders_ = 0;
    int textureRenders_ = 0;
    int renderersDrawn_ = 0;
};

} // namespace engine
