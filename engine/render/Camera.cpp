/*
 * Keeps the list of enabled cameras and does the camera's geometry: viewport size, point
 * conversions, rays and matrices. World points become camera-local ones with +z forward, then
 * viewport points from 0 to 1, then pixels; the way back runs the same steps in reverse. Aspect
 * and pixel sizes are worked out on each call from the target and the rect, so they follow a
 * resized target. Drawing itself is handed to the RenderSystem.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/Mathf.h"
#include "engine/loop/Engine.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

namespace {
// A function-local static is built on first use, so static initialisation order does not matter.
std::vector<Camera*>& cameras() {
    static std::vector<Camera*> list;
    return list;
}
} // namespace

Camera::Camera() = default;

// The list holds raw pointers, so a dying camera must leave it; if it already has, the erase does
// nothing.
Camera::~Camera() {
    auto& l = cameras();
    l.erase(std::remove(l.begin(), l.end(), this), l.end());
}

void Camera::onEnable() {
    auto& l = cameras();
    // The search keeps a camera from being listed twice.
    if (std::find(l.begin(), l.end(), this) == l.end()) l.push_back(this);
    if (Engine::exists()) Engine::instance().ensureSystem<RenderSystem>();
}

void Camera::onDisable() {
    auto& l = cameras();
    l.erase(std::remove(l.begin(), l.end(), this), l.end());
}

// With several matching cameras, the one enabled earliest wins.
Camera* Camera::main() {
    for (Camera* c : cameras())
        if (c->compareTag("MainCamera")) return c;
    return nullptr;
}

const std::vector<Camera*>& Camera::allCameras() { return cameras(); }

int Camera::targetWidth() const { return targetTexture ? std::max(1, targetTexture->width()) : Screen::width(); }
int Camera::targetHeight() const { return targetTexture ? std::max(1, targetTexture->height()) : Screen::height(); }

Rect Camera::pixelRect() const {
    // The edges are clamped, not the size: x 0.5 with width 1 on an 800 pixel target gives x 400
    // and width 400.
    float x0 = Mathf::Clamp01(rect.xMin()), y0 = Mathf::Clamp01(rect.yMin());
    float x1 = Mathf::Clamp01(rect.xMax()), y1 = Mathf::Clamp01(rect.yMax());
    float w = float(targetWidth()), h = float(targetHeight());
    return Rect(x0 * w, y0 * h, std::max(0.0f, x1 - x0) * w, std::max(0.0f, y1 - y0) * h);
}

float Camera::aspect() const {
    if (aspectOverride_ > 0.0f) return aspectOverride_;
    Rect r = pixelRect();
    // An empty viewport gives 1 rather than a division by zero.
    return r.height > 0.0f ? r.width / r.height : 1.0f;
}

// Undoes position and rotation but not scale, so distances stay in world units.
Vector3 Camera::toLocal(const Vector3& world) const {
    const Transform* t = transform();
    return Quaternion::Inverse(t->rotation()) * (world - t->position());
}

Vector3 Camera::toWorld(const Vector3& local) const {
    const Transform* t = transform();
    return t->position() + t->rotation() * local;
}

Vector3 Camera::worldToViewportPoint(const Vector3& world) const {
    Vector3 c = toLocal(world);
    float a = aspect();
    if (orthographic) {
        // With orthographicSize 5, a point 5 units above the axis lands at 0.5 + 5 / 10 = 1, the
        // top edge.
        float h = 2.0f * orthographicSize;
        return Vector3(0.5f + c.x / (h * a), 0.5f + c.y / h, c.z);
    }
    if (c.z == 0.0f) return Vector3(0.5f, 0.5f, 0.0f);  // in the camera's own plane: no projection
    float tanHalf = Mathf::Tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    // With a 60 degree view, tanHalf is about 0.577, so a point 10 ahead and 5.77 up gives y = 1,
    // the top edge. Points behind the camera come out mirrored, with z below zero to tell them
    // apart.
    return Vector3(0.5f + 0.5f * c.x / (c.z * tanHalf * a), 0.5f + 0.5f * c.y / (c.z * tanHalf), c.z);
}

// Inverse of worldToViewportPoint(). In perspective x and y scale with v.z, so at z = 0 every
// viewport point maps to the camera's position.
Vector3 Camera::viewportToWorldPoint(const Vector3& v) const {
    float a = aspect();
    Vector3 c;
    if (orthographic) {
        c = Vector3((2.0f * v.x - 1.0f) * orthographicSize * a, (2.0f * v.y - 1.0f) * orthographicSize, v.z);
    } else {
        float tanHalf = Mathf::Tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
        c = Vector3((2.0f * v.x - 1.0f) * v.z * tanHalf * a, (2.0f * v.y - 1.0f) * v.z * tanHalf, v.z);
    }
    return toWorld(c);
}

Vector3 Camera::viewportToScreenPoint(const Vector3& v) const {
    Rect r = pixelRect();
    return Vector3(r.x + v.x * r.width, r.y + v.y * r.height, v.z);
}

Vector3 Camera::screenToViewportPoint(const Vector3& s) const {
    Rect r = pixelRect();
    // A viewport without width or height gives 0 on that axis instead of dividing by zero.
    return Vector3(r.width > 0 ? (s.x - r.x) / r.width : 0.0f, r.height > 0 ? (s.y - r.y) / r.height : 0.0f, s.z);
}

Vector3 Camera::worldToScreenPoint(const Vector3& w) const { return viewportToScreenPoint(worldToViewportPoint(w)); }
Vector3 Camera::screenToWorldPoint(const Vector3& s) const { return viewportToWorldPoint(screenToViewportPoint(s)); }

Ray Camera::viewportPointToRay(const Vector3& v) const {
    Vector3 origin = viewportToWorldPoint(Vector3(v.x, v.y, nearClipPlane));
    if (orthographic) return Ray(origin, transform()->forward());
    // The direction runs from the camera's position through the near-plane point, so perspective
    // needs a near plane other than zero.
    return Ray(origin, origin - transform()->position());
}

Ray Camera::screenPointToRay(const Vector3& s) const { return viewportPointToRay(screenToViewportPoint(s)); }

Matrix4x4 Camera::projectionMatrix() const {
    float a = aspect();
    if (orthographic)
        return Matrix4x4::Ortho(-orthographicSize * a, orthographicSize * a, -orthographicSize, orthographicSize,
                                nearClipPlane, farClipPlane);
    return Matrix4x4::Perspective(fieldOfView, a, nearClipPlane, farClipPlane);
}

Matrix4x4 Camera::cullingMatrix() const {
    return customCulling_ ? cullingMatrix_ : projectionMatrix() * worldToCameraMatrix();
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    const Transform* t = transform();
    // Unit scale is used on purpose: a scaled camera object must not stretch the view, and
    // toLocal() ignores scale too.
    Matrix4x4 m = Matrix4x4::TRS(t->position(), t->rotation(), Vector3::one()).inverse();
    // flip z: camera space looks along -z
    for (int col = 0; col < 4; ++col) m(2, col) = -m(2, col);
    return m;
}

void Camera::render() {
    if (!Engine::exists()) return;
    Engine::instance().ensureSystem<RenderSystem>().renderCamera(*this);
}

} // namespace engine

// The target texture and the aspect and culling overrides have no entry here.
ENGINE_REGISTER_AS(engine::Camera, "Camera") {
    using engine::Camera;
    t.base<engine::Component>();
    t.field("fieldOfView", &Camera::fieldOfView);
    t.field("nearClipPlane", &Camera::nearClipPlane);
    t.field("farClipPlane", &Camera::farClipPlane);
    t.field("orthographic", &Camera::orthographic);
    t.field("orthographicSize", &Camera::orthographicSize);
    t.field("clearFlags", &Camera::clearFlags);
    t.field("backgroundColor", &Camera::backgroundColor);
    t.field("cullingMask", &Camera::cullingMask);
    t.field("depth", &Camera::depth);
    t.field("rect", &Camera::rect);
}
