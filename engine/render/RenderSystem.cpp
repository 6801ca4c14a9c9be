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

void RenderSystem::setBackend(std::unique_ptr<RenderBackend> backend) {
    if (backend) backend_ = std::move(backend);
}

void RenderSystem::renderCamera(Camera& camera) { backend_->renderCamera(camera, Renderer::all()); }

void RenderSystem::onRender() {
    float dt = Time::deltaTime();
    ParticleSystem::stepAll(dt);
    std::vector<TrailRenderer*> trails = TrailRenderer::all();
    for (TrailRenderer* t : trails) t->step(dt);

    backend_->beginFrame();
    std::vector<Camera*> cams = Camera::allCameras();
    std::stable_sort(cams.begin(), cams.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    for (Camera* c : cams) renderCamera(*c);
    backend_->endFrame();
}

} // namespace engine
