#pragma once
// Clips its subtree to its rectangle without a graphic: a point outside it hits nothing below.

#include "engine/scene/Behaviour.h"
#include "engine/ui/ICanvasRaycastFilter.h"

namespace engine {

class RectTransform;

class RectMask2D : public Behaviour, public ICanvasRaycastFilter {
public:
    RectTransform* rectTransform() const;
    bool isRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override;
};

} // namespace engine
