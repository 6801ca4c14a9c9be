#pragma once
// A camera: what it sees (perspective or orthographic), where it draws (the screen or a render
// texture, within a normalised viewport rectangle), how it clears, and the conversions between
// world, viewport and screen points. Left-handed: the camera looks
// along its +z; screen points are pixels from the bottom-left corner of the target, and the z of
// a screen or viewport point is the distance in world units in front of the camera.

#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Ray.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector3.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Component.h"

namespace engine {

ENGINE_ENUM(CameraClearFlags, int, Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4);

class Camera : public Component {
public:
    Camera();
    ~Camera() override;

    bool enabled() const { return enabledFlag(); }
    void setEnabled(bool e) { setEnabledFlag(e); }

    // The first enabled camera tagged "MainCamera", or null.
    static Camera* main();
    // Every enabled camera on an active object, in the order they were enabled.
    static const std::vector<Camera*>& allCameras();
    static int allCamerasCount() { return int(allCameras().size()); }

    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view height in world units
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.192157f, 0.301961f, 0.47451f, 0.0f};
    int cullingMask = -1;
    float depth = 0.0f;
    Rect rect{0.0f, 0.0f, 1.0f, 1.0f};  // normalised viewport on the target
    std::shared_ptr<RenderTexture> targetTexture;

    // Width over height of the viewport in pixels, unless set; resetAspect() goes back to that.
    float aspect() const;
    void setAspect(float a) { aspectOverride_ = a; }
    void resetAspect() { aspectOverride_ = 0.0f; }

    // The size of what the camera draws into, and its viewport there in pixels.
    int targetWidth() const;
    int targetHeight() const;
    Rect pixelRect() const;
    int pixelWidth() const { return int(pixelRect().width); }
    int pixelHeight() const { return int(pixelRect().height); }

    Vector3 worldToViewportPoint(const Vector3& world) const;
    Vector3 viewportToWorldPoint(const Vector3& viewport) const;
    Vector3 worldToScreenPoint(const Vector3& world) const;
    Vector3 screenToWorldPoint(const Vector3& screen) const;
    Vector3 screenToViewportPoint(const Vector3& screen) const;
    Vector3 viewportToScreenPoint(const Vector3& viewport) const;
    // From the near plane, away from the camera through the point.
    Ray viewportPointToRay(const Vector3& viewport) const;
    Ray screenPointToRay(const Vector3& screen) const;

    // OpenGL-style projection (clip z from -1 at near to 1 at far).
    Matrix4x4 projectionMatrix() const;
    // World to camera space, where the camera looks along -z (the OpenGL convention).
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 cameraToWorldMatrix() const { return worldToCameraMatrix().inverse(); }
    // What the camera decides visibility by: projection × world-to-camera, unless a matrix was
    // set (a shader that moves vertices may want a wider volume than the one drawn).
    Matrix4x4 cullingMatrix() const;
    void setCullingMatrix(const Matrix4x4& m) { cullingMatrix_ = m; customCulling_ = true; }
    void resetCullingMatrix() { customCulling_ = false; }

    // Draws this camera now into its target.
    void render();

    void onEnable() override;
    void onDisable() override;

private:
    // Camera-local point (+z forward) of a world point, and back.
    Vector3 toLocal(const Vector3& world) const;
    Vector3 toWorld(const Vector3& local) const;
    float aspectOverride_ = 0.0f;
    Matrix4x4 cullingMatrix_;
    bool customCulling_ = false;
};

} // namespace engine
