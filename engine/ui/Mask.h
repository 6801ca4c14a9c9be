#pragma once
// Clips its subtree to its rectangle: a point outside it hits nothing below. showMaskGraphic
// decides whether the mask's own graphic is drawn.

#include "engine/scene/Behaviour.h"
#include "engine/ui/ICanvasRaycastFilter.h"

namespace engine {

class RectTransform;

class Mask : public Behaviour, public ICanvasRaycastFilter {
public:
    bool showMaskGraphic() const { return showMaskGraphic_; }
    void setShowMaskGraphic(bool v) { showMaskGraphic_ = v; }
    RectTransform* rectTransform() const;
    bool isRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override;

private:
    friend struct MaskFields;
    bool showMaskGraphic_ = true;
};

} // namespace engine
