#pragma once
// Sets the scale factor of the root canvas on its object: a constant one, or one that follows
// the screen size against a reference resolution (matching width, height or a log-blend of
// both, or expanding or shrinking to fit).

#include "engine/core/EnumNames.h"
#include "engine/core/Vector2.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class CanvasScaler : public Behaviour {
public:
    ENGINE_NESTED_ENUM(ScaleMode, int, ConstantPixelSize, ScaleWithScreenSize);
    ENGINE_NESTED_ENUM(ScreenMatchMode, int, MatchWidthOrHeight, Expand, Shrink);

    ScaleMode uiScaleMode() const { return scaleMode_; }
    void setUiScaleMode(ScaleMode m);
    float scaleFactor() const { return scaleFactor_; }
    void setScaleFactor(float s);
    Vector2 referenceResolution() const { return referenceResolution_; }
    void setReferenceResolution(Vector2 r);
    ScreenMatchMode screenMatchMode() const { return matchMode_; }
    void setScreenMatchMode(ScreenMatchMode m);
    // 0 matches the width, 1 the height.
    float matchWidthOrHeight() const { return match_; }
    void setMatchWidthOrHeight(float m);

    // The factor for a screen of that size.
    float computeScaleFactor(Vector2 screenSize) const;
    // Applies it to the canvas now (done every frame while enabled).
    void apply();

    void onEnable() override { apply(); }

private:
    friend struct CanvasScalerFields;
    ScaleMode scaleMode_ = ScaleMode::ConstantPixelSize;
    float scaleFactor_ = 1.0f;
    Vector2 referenceResolution_{800, 600};
    ScreenMatchMode matchMode_ = ScreenMatchMode::MatchWidthOrHeight;
    float match_ = 0;
};

} // namespace engine
