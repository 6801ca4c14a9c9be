#pragma once
// What draws: the render system hands each camera, with the renderers it sees, to a backend.
// The null backend (the default, headless) only counts and clears render textures; a window
// backend draws with the GPU.

#include <vector>

namespace engine {

class Camera;
class Renderer;

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual void beginFrame() {}
    // Draws the renderers into the camera's target (its render texture, or the screen).
    virtual void renderCamera(const Camera& camera, const std::vector<Renderer*>& renderers) = 0;
    virtual void endFrame() {}
};

} // namespace engine
