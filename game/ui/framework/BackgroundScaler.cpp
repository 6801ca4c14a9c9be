/*
 * Rescales the background once, at start, from the camera's orthographic size, the screen's aspect
 * and the sprite's bounds; later changes to the screen are not followed.
 */
#include "game/ui/framework/BackgroundScaler.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"

float BackgroundScaler::coverFactor(float h, float a, float w, float v) {
    // A sprite without width or height gets factor 1, which keeps its scale and avoids dividing by
    // zero.
    if (w <= 0 || v <= 0) return 1;
    return a <= w / v ? a * 2 * h / w : 2 * h / v;
}

void BackgroundScaler::start() {
    engine::Camera* camera = engine::Camera::main();
    auto* renderer = gameObject()->getComponent<engine::SpriteRenderer>();
    // The height is tested because the aspect below divides by it.
    if (!camera || !renderer || engine::Screen::height() <= 0) return;
    const engine::Vector3 size = renderer->bounds().size();
    const float aspect = float(engine::Screen::width()) / float(engine::Screen::height());
    const float f = coverFactor(camera->orthographicSize, aspect, size.x, size.y);
    const engine::Vector3 s = transform()->localScale();
    // Multiplies the existing x and y scale, so authored proportions are kept, while z becomes 1.
    transform()->setLocalScale(engine::Vector3(f * s.x, f * s.y, 1));
}

ENGINE_REGISTER(BackgroundScaler) {
    t.base<engine::Behaviour>();
    t.field("mSky", &BackgroundScaler::mSky);
}
