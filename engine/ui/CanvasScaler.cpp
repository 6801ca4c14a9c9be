/*
 * Computes a scale factor from the settings and the screen size, and hands it to the canvas on the
 * same object. Each setter stores its value and calls apply, which does nothing while the scaler
 * is inactive, the canvas is nested or the canvas is in world space. Canvas::updateRootRect also
 * calls computeScaleFactor directly, so that method must not change the canvas.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Canvas.h"

namespace engine {

struct CanvasScalerFields {
    static void reg(TypeBuilder<CanvasScaler>& t) {
        using S = CanvasScaler;
        t.base<Behaviour>();
        t.field("uiScaleMode", &S::scaleMode_);
        t.field("scaleFactor", &S::scaleFactor_);
        t.field("referenceResolution", &S::referenceResolution_);
        t.field("screenMatchMode", &S::matchMode_);
        t.field("matchWidthOrHeight", &S::match_);
    }
};
ENGINE_REGISTER(CanvasScaler) { CanvasScalerFields::reg(t); }

void CanvasScaler::setUiScaleMode(ScaleMode m) {
    scaleMode_ = m;
    apply();
}
void CanvasScaler::setScaleFactor(float s) {
    scaleFactor_ = s;
    apply();
}
void CanvasScaler::setReferenceResolution(Vector2 r) {
    referenceResolution_ = r;
    apply();
}
void CanvasScaler::setScreenMatchMode(ScreenMatchMode m) {
    matchMode_ = m;
    apply();
}
void CanvasScaler::setMatchWidthOrHeight(float m) {
    match_ = Mathf::Clamp01(m);
    apply();
}

float CanvasScaler::computeScaleFactor(Vector2 screen) const {
    if (scaleMode_ == ScaleMode::ConstantPixelSize) return scaleFactor_;
    Vector2 ref = referenceResolution_;
    // Guards the divisions and logarithms below against zero, negative and NaN sizes.
    if (!(ref.x > 0) || !(ref.y > 0) || !(screen.x > 0) || !(screen.y > 0)) return 1.0f;
    switch (matchMode_) {
        // For a 1600x600 screen and an 800x600 reference the ratios are 2 and 1, so Expand gives 1
        // and Shrink gives 2.
        case ScreenMatchMode::Expand: return std::min(screen.x / ref.x, screen.y / ref.y);
        case ScreenMatchMode::Shrink: return std::max(screen.x / ref.x, screen.y / ref.y);
        case ScreenMatchMode::MatchWidthOrHeight:
        default: {
            float logW = std::log2(screen.x / ref.x);
            float logH = std::log2(screen.y / ref.y);
            // Blending logarithms treats doubling and halving evenly: ratios 2 and 0.5 at match
            // 0.5 give exactly 1, where a plain average would give 1.25.
            return std::pow(2.0f, Mathf::Lerp(logW, logH, match_));
        }
    }
}

void CanvasScaler::apply() {
    if (!isActiveAndEnabled()) return;
    Canvas* c = getComponent<Canvas>();
    if (!c || !c->isRootCanvas() || c->renderMode() == RenderMode::WorldSpace) return;
    float s = computeScaleFactor(Vector2(float(Screen::width()), float(Screen::height())));
    if (s > 0 && s != c->scaleFactor()) c->setScaleFactor(s);
}

} // namespace engine
