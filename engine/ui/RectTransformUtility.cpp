/*
 * Casts a ray through a screen point onto a rectangle's plane, converts the hit to local space and
 * tests it against the rectangle's bounds. Each of the three steps builds on the one before and
 * passes its failure up as false. The two that return a point zero it first, so it is defined even
 * on failure.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/core/Plane.h"
#include "engine/ui/RectTransform.h"
#include "engine/render/Camera.h"

namespace engine {

bool RectTransformUtility::screenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector3& worldPoint) {
    worldPoint = Vector3::zero();
    if (!rect) return false;
    // Without a camera the canvas is a screen overlay whose world units are pixels.
    Ray ray = camera ? camera->screenPointToRay(Vector3(screenPoint.x, screenPoint.y, 0))
                     : Ray(Vector3(screenPoint.x, screenPoint.y, -100000.0f), Vector3::forward());
    // The normal comes from the rectangle's own rotation, so tilted rectangles are hit where they
    // really lie.
    Plane plane(rect->rotation() * Vector3::back(), rect->position());
    float enter = 0;
    if (!plane.raycast(ray, enter)) return false;
    worldPoint = ray.getPoint(enter);
    return true;
}

bool RectTransformUtility::screenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector2& localPoint) {
    localPoint = Vector2::zero();
    Vector3 world;
    if (!screenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
    // A null rect has already made the call above return false, so this dereference needs no check
    // of its own.
    localPoint = rect->inverseTransformPoint(world);
    return true;
}

bool RectTransformUtility::rectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                                        const Camera* camera) {
    Vector2 local;
    if (!screenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
    // Both sides are in the rectangle's local space, so rotation and scale need no handling here.
    return rect->rect().contains(local);
}

Vector2 RectTransformUtility::worldToScreenPoint(const Camera* camera, const Vector3& worldPoint) {
    if (!camera) return Vector2(worldPoint.x, worldPoint.y);
    Vector3 s = camera->worldToScreenPoint(worldPoint);
    return Vector2(s.x, s.y);
}

} // namespace engine
