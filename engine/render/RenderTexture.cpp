/*
 * Manages a render texture's pixels on the CPU and the process-wide active texture. Construction
 * only records the size and format; create() or the first fill() allocates the pixels, and
 * release() drops them so that they can be created again.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

namespace {
Ref<RenderTexture>& activeRef() {
    static Ref<RenderTexture> r;
    return r;
}
} // namespace

RenderTexture::RenderTexture(int width, int height, int depth, RenderTextureFormat format)
    : depth_(depth), format_(format) {
    width_ = width;
    height_ = height;
}

RenderTexture::~RenderTexture() = default;

bool RenderTexture::create() {
    // A second call keeps the existing pixels.
    if (created_) return true;
    if (width_ < 1 || height_ < 1 || width_ > kMaxSize || height_ > kMaxSize) {
        Log::error("RenderTexture '", name(), "': cannot create a render texture of ", width_, "x", height_);
        return false;
    }
    // Starts out transparent black; widening to size_t first keeps the product from overflowing
    // int.
    pixels_.assign(size_t(width_) * size_t(height_), Color32(0, 0, 0, 0));
    created_ = true;
    return true;
}

void RenderTexture::release() {
    pixels_.clear();
    // Clearing alone would keep the memory reserved.
    pixels_.shrink_to_fit();
    created_ = false;
}

void RenderTexture::fill(Color32 c) {
    // A texture that cannot be created is left unfilled, with the error logged by create().
    if (!created_ && !create()) return;
    std::fill(pixels_.begin(), pixels_.end(), c);
}

RenderTexture* RenderTexture::active() { return activeRef().get(); }
void RenderTexture::setActive(RenderTexture* rt) { activeRef() = rt; }

} // namespace engine

ENGINE_REGISTER_AS(engine::RenderTexture, "RenderTexture") { t.base<engine::Texture>(); }
