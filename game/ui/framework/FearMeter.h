#pragma once
// The fear meter: a filled image that eases toward the theme's fear share (0..1).

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/frame/Gval.h"

namespace engine {
class Image;
}

class FearMeter : public engine::Behaviour {
public:
    engine::Ref<engine::Image> Image_FearMeter_Filled;
    float targetValue = 0;
    float speed = 0.3f;
    bool lerpFill = false;

    // Starts easing the fill toward value: a jump of more than 0.3 up fills at value (0.3 to 1)
    // per second, anything else at 0.3 per second.
    void SetFearMeterImageFillAndColor(float value, Gval::THEME theme);
    void SetFearMeterImageFillAndColor(float value) { SetFearMeterImageFillAndColor(value, Gval::THEME::NONE); }

    void update() override;
    // A meter switched off mid-way shows its target.
    void onDisable() override;

private:
    float fill() const;
};
