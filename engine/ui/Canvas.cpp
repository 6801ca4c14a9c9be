/*
 * Turns the screen size into the rect, scale and pose of a root canvas, and answers questions
 * about nesting by walking up the parents. The setters that affect placement store their value and
 * then call updateRootRect, which returns early for nested canvases, template objects and
 * world-space canvases. Sort order, render mode and event camera are resolved through the enabled
 * ancestors on each call and not cached, so enabling or reparenting a canvas shows in the next
 * query. Enabling registers the canvas with the UISystem, and disabling removes it.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/Plane.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/render/Screen.h"
#include "engine/ui/UISystem.h"

namespace engine {

struct CanvasFields {
    static void reg(TypeBuilder<Canvas>& t) {
        t.base<Component>();
        t.field("renderMode", &Canvas::renderMode_);
        t.field("worldCamera", &Canvas::worldCamera_);
        t.field("planeDistance", &Canvas::planeDistance_);
        t.field("scaleFactor", &Canvas::scaleFactor_);
        t.field("sortingOrder", &Canvas::sortingOrder_);
        t.field("overrideSorting", &Canvas::overrideSorting_);
        t.field("pixelPerfect", &Canvas::pixelPerfect_);
        t.field("backdrop", &Canvas::backdrop_);
        t.field("cameraPass", &Canvas::cameraPass_);
    }
};

ENGINE_REGISTER(Canvas) { CanvasFields::reg(t); }

Canvas::Canvas() { addKindTag(kKindTag); }
Canvas::~Canvas() = default;

void Canvas::setRenderMode(RenderMode m) {
    renderMode_ = m;
    updateRootRect();
}
void Canvas::setWorldCamera(Camera* camera) {
    worldCamera_ = camera;
    updateRootRect();
}
void Canvas::setPlaneDistance(float d) {
    planeDistance_ = d;
    updateRootRect();
}
void Canvas::setScaleFactor(float s) {
    // The negated test refuses NaN as well as zero and negatives; updateRootRect divides by this
    // factor.
    if (!(s > 0)) return;
    scaleFactor_ = s;
    updateRootRect();
}

RectTransform* Canvas::rectTransform() const {
    Transform* t = transform();
    return t && t->isRectTransform() ? static_cast<RectTransform*>(t) : nullptr;
}

namespace {
// The first enabled canvas on the object, found without listing its components.
Canvas* enabledCanvasOn(const GameObject* go) {
    for (const auto& c : go->components())
        if (auto* canvas = dynamic_cast<Canvas*>(c.get()); canvas && canvas->enabled()) return canvas;
    return nullptr;
}
} // namespace

bool Canvas::isRootCanvas() const {
    for (Transform* p = transform()->parent(); p; p = p->parent())
        if (enabledCanvasOn(p->gameObject())) return false;
    return true;
}

Canvas* Canvas::rootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    // Each enabled canvas found higher up replaces the last, so the topmost wins. Disabled
    // canvases are passed over.
    for (Transform* p = transform()->parent(); p; p = p->parent())
        if (Canvas* c = enabledCanvasOn(p->gameObject())) root = c;
    return root;
}

int Canvas::effectiveSortingOrder() const {
    if (overrideSorting_ || isRootCanvas()) return sortingOrder_;
    // The nearest enabled canvas above decides, and it may defer further up in turn. Under a
    // parent that overrides with 5 inside a root of order 0, a plain nested canvas gets 5.
    for (Transform* p = transform()->parent(); p; p = p->parent())
        if (Canvas* c = enabledCanvasOn(p->gameObject())) return c->effectiveSortingOrder();
    return sortingOrder_;
}

RenderMode Canvas::effectiveRenderMode() const { return rootCanvas()->renderMode_; }

Camera* Canvas::eventCamera() const {
    Canvas* root = rootCanvas();
    if (root->renderMode_ == RenderMode::ScreenSpaceOverlay) return nullptr;
    return root->worldCamera();
}

void Canvas::updateRootRect() {
    RectTransform* rt = rectTransform();
    if (!rt || !gameObject() || gameObject()->isTemplateObject() || !isRootCanvas()) return;
    if (renderMode_ == RenderMode::WorldSpace) return;
    if (CanvasScaler* scaler = getComponent<CanvasScaler>(); scaler && scaler->isActiveAndEnabled()) {
        float f = scaler->computeScaleFactor(Vector2(float(Screen::width()), float(Screen::height())));
        // Written straight to the field, because setScaleFactor would call back into this method.
        if (f > 0) scaleFactor_ = f;
    }
    const float w = float(Screen::width());
    const float h = float(Screen::height());
    const float s = scaleFactor_;
    // With both anchors at the same point, the size delta is the full size. A 1920x1080 screen at
    // factor 2 gives a rect of 960x540 units.
    rt->setAnchorMin(Vector2::zero());
    rt->setAnchorMax(Vector2::zero());
    rt->setPivot(Vector2(0.5f, 0.5f));
    rt->setSizeDelta(Vector2(w / s, h / s));

    Vector3 worldPos(w * 0.5f, h * 0.5f, 0.0f);
    Quaternion worldRot = Quaternion::identity();
    float worldScale = s;
    Camera* cam = renderMode_ == RenderMode::ScreenSpaceCamera ? worldCamera() : nullptr;
    if (cam) {
        Transform* ct = cam->transform();
        // Span the camera's view at planeDistance.
        worldRot = ct->rotation();
        Vector3 fwd = ct->forward();
        // The plane faces along the camera's view, planeDistance_ in front of it. Rays through the
        // screen's centre, top and bottom then give the canvas's position and world height.
        Plane plane(fwd, ct->position() + fwd * planeDistance_);
        auto hit = [&](Vector2 p) {
            Ray ray = cam->screenPointToRay(Vector3(p.x, p.y, 0));
            float enter = 0;
            plane.raycast(ray, enter);
            return ray.getPoint(enter);
        };
        worldPos = hit(Vector2(w * 0.5f, h * 0.5f));
        Vector3 top = hit(Vector2(w * 0.5f, h));
        Vector3 bottom = hit(Vector2(w * 0.5f, 0));
        float worldHeight = Vector3::Distance(top, bottom);
        // World units per canvas unit. If the view is 10.8 high at the plane and the canvas is
        // 1080 / 2 = 540 units high, the scale is 0.02.
        worldScale = h > 0 ? worldHeight / (h / s) : s;
    }
    Vector3 parentScale = rt->parent() ? rt->parent()->lossyScale() : Vector3::one();
    // The parent's scale is divided out to get a local scale. A parent axis scaled to zero leaves
    // the value undivided.
    auto safeDiv = [](float a, float b) { return b == 0 ? a : a / b; };
    Vector3 local(safeDiv(worldScale, parentScale.x), safeDiv(worldScale, parentScale.y), safeDiv(worldScale, parentScale.z));
    if (!rt->localScale().approxEqual(local)) rt->setLocalScale(local);
    if (!rt->position().approxEqual(worldPos, 1e-4f) || !rt->rotation().approxEqual(worldRot))
        rt->setPositionAndRotation(worldPos, worldRot);
    // The root's own anchored position follows what the plain transform wrote.
    (void)rt->anchoredPosition();
}

void Canvas::forceUpdateCanvases() {
    if (UISystem* ui = UISystem::get()) {
        ui->updateCanvases();
        ui->rebuildDirtyLayouts();
    }
}

void Canvas::onEnable() {
    if (UISystem* ui = UISystem::get()) ui->add(this);
    updateRootRect();
}
void Canvas::onDisable() {
    if (UISystem* ui = UISystem::get()) ui->remove(this);
}

} // namespace engine
