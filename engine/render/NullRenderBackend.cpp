/*
 * Stands in for real drawing by keeping running totals and clearing render textures on the CPU.
 */
#include "engine/render/NullRenderBackend.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"

namespace engine {

void NullRenderBackend::renderCamera(const Camera& camera, const std::vector<Renderer*>& renderers) {
    ++cameraRenders_;
    // Masking with 31 keeps the shift within 32 bits. A renderer seen by two cameras counts twice.
    for (Renderer* r : renderers)
        if (camera.cullingMask & (1 << (r->gameObject()->layer() & 31))) ++renderersDrawn_;
    RenderTexture* target = camera.targetTexture.get();
    if (!target) return;
    // Counted before create(), so a target that cannot be created still adds one.
    ++textureRenders_;
    if (!target->isCreated() && !target->create()) return;
    if (camera.clearFlags == CameraClearFlags::SolidColor || camera.clearFlags == CameraClearFlags::Skybox)
        target->fill(Color32(camera.backgroundColor));
}

} // namespace engine
