/*
 * Decides whether a screen point may hit what lies under the mask. A disabled mask, or one whose
 * transform is not a rectangle, accepts the point; otherwise the rectangle test decides.
 */
#include "engine/ui/Mask.h"

#include "engine/scene/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

// Declared a friend by Mask, so it can register the private field.
struct MaskFields {
    static void reg(TypeBuilder<Mask>& t) {
        t.base<Behaviour>();
        t.field("showMaskGraphic", &Mask::showMaskGraphic_);
    }
};
ENGINE_REGISTER(Mask) { MaskFields::reg(t); }

RectTransform* Mask::rectTransform() const {
    Transform* t = transform();
    return t && t->isRectTransform() ? static_cast<RectTransform*>(t) : nullptr;
}

bool Mask::isRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const {
    if (!isActiveAndEnabled()) return true;
    RectTransform* rt = rectTransform();
    return !rt || RectTransformUtility::rectangleContainsScreenPoint(rt, screenPoint, eventCamera);
}

} // namespace engine
