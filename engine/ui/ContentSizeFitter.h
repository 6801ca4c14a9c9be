/*
 * Declares a layout controller that acts on its own rectangle, with an independent fit mode for
 * each axis. Both layout callbacks lead to the same private method and differ only in the axis
 * they pass.
 */
#pragma once
// Sizes its own rectangle to its minimum or preferred layout size, per axis.

#include "engine/core/EnumNames.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/ILayoutElement.h"

namespace engine {

class RectTransform;

class ContentSizeFitter : public Behaviour, public ILayoutSelfController {
public:
    ENGINE_NESTED_ENUM(FitMode, int, Unconstrained, MinSize, PreferredSize);

    FitMode horizontalFit() const { return horizontalFit_; }
    void setHorizontalFit(FitMode m);
    FitMode verticalFit() const { return verticalFit_; }
    void setVerticalFit(FitMode m);

    void setLayoutHorizontal() override { fitAlongAxis(0); }
    void setLayoutVertical() override { fitAlongAxis(1); }

    void onEnable() override;
    void onDisable() override;
    void setDirty();

private:
    friend struct ContentSizeFitterFields;
    // Axis 0 is horizontal and uses horizontalFit_; 1 is vertical and uses verticalFit_.
    void fitAlongAxis(int axis);
    FitMode horizontalFit_ = FitMode::Unconstrained;
    FitMode verticalFit_ = FitMode::Unconstrained;
};

} // namespace engine
