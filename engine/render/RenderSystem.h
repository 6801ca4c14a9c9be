#pragma once
// The rendering facility: in the render phase it advances particle systems and trails, then asks
// its backend to draw every enabled camera, lowest depth first, into its target.

#include <memory>
#include <vector>

#include "engine/loop/Engine.h"
#include "engine/render/RenderBackend.h"

namespace engine {

class Camera;
class TrailRenderer;

class RenderSystem : public EngineSystem {
public:
    RenderSystem();
    ~RenderSystem() override;

    // The backend in use (the null backend unless replaced).
    RenderBackend& backend() { return *backend_; }
    void setBackend(std::unique_ptr<RenderBackend> backend);
    // Lets go of the current backend without releasing what it holds, and draws nothing from then
    // on: for a display that went away, whose context and GPU objects went with it (releasing them
    // would call into a driver whose connection is gone).
    void abandonBackend();

    // Draws one camera now (Camera::render).
    void renderCamera(Camera& camera);

    void onRender() override;

private:
    std::unique_ptr<RenderBackend> backend_;
    std::vector<TrailRenderer*> frameTrails_;
    std::vector<Camera*> frameCameras_;
};

} // namespace engine
