#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/loop/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/TrailRenderer.h"

namespace engine {

RenderSystem::RenderSystem() : backend_(std::make_unique<NullRenderBackend>()) {}
RenderSystem::~RenderSystem() = default;

void RenderSystem::abandonBackend() {
    [[maybe_unused]] RenderBackend* gone = backend_.release();
    backend_ = std::make_unique<NullRenderBackend>();
}

void RenderSystem::setBackend(std::unique_ptr<RenderBackend> backend) {
    if (backend) backend_ = std::move(backend);
}

void RenderSystem::renderCamera(Camera& camera) { backend_->renderCamera(camera, Renderer::all()); }

void RenderSystem::onRender() {
    float dt = Time::deltaTime();
    ParticleSystem::stepAll(dt);
    // copies the frame walks while things come and go, kept between frames so they are not
    // allocated again
    const std::vector<TrailRenderer*>& allTrails = TrailRenderer::all();
    frameTrails_.assign(allTrails.begin(), allTrails.end());
    for (TrailRenderer* t : frameTrails_) t->step(dt);

    backend_->beginFrame();
    const std::vector<Camera*>& cams = Camera::allCameras();
    frameCameras_.assign(cams.begin(), cams.end());
    // by depth, in creation order within one depth (an insertion sort: stable, no buffer, and
    // there are only a few cameras)
    for (size_t i = 1; i < frameCameras_.size(); ++i)
        for (size_t j = i; j > 0 && frameCameras_[j]->depth < frameCameras_[j - 1]->depth; --j)
            std::swap(frameCameras_[j], frameCameras_[j - 1]);
    for (Camera* c : frameCameras_) renderCamera(*c);
    backend_->endFrame();
}

} // namespace engine
