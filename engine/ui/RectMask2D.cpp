/*
 * Lets a screen point through to the subtree only inside the rectangle. When disabled, or without
 * a rect transform, it accepts the point. It registers no fields of its own.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/scene/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

ENGINE_REGISTER(RectMask2D) { t.base<Behaviour>(); }

RectTransform* RectMask2D::rectTransform() const {
    Transform* t = transform();
    return t && t->isRectTransform() ? static_cast<RectTransform*>(t) : nullptr;
}

bool RectMask2D::isRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const {
    if (!isActiveAndEnabled()) return true;
    RectTransform* rt = rectTransform();
    return !rt || RectTransformUtility::rectangleContainsScreenPoint(rt, screenPoint, eventCamera);
}

} // namespace engine
