#pragma once
// Conversions between screen points (pixels, origin bottom left) and rect transforms. The
// camera is the canvas's event camera; null stands for a screen overlay canvas.

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

class Camera;
class RectTransform;

class RectTransformUtility {
public:
    // The point of the rectangle's plane under the screen point; false when the view ray
    // misses the plane (parallel or behind).
    static bool screenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint, const Camera* camera,
                                                   Vector3& worldPoint);
    // The same point in the rectangle's local space (relative to its pivot).
    static bool screenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint, const Camera* camera,
                                                   Vector2& localPoint);
    static bool rectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint, const Camera* camera);
    static Vector2 worldToScreenPoint(const Camera* camera, const Vector3& worldPoint);
};

} // namespace engine
