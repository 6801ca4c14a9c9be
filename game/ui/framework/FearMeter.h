#pragma once
// The fear meter: a filled image that eases toward the theme's fear share (0..1), with the icon of
// the theme's boss on the fill and on the empty meter (its parent) alike.

#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/base/Gval.h"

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

    // The fill at once, and the theme's boss icon.
    void SetImmediatelyFearMeterFillColor(float value, Gval::THEME theme);
    // The theme's boss icon ("GeneralImages/" + the boss kind + "_MayhemMeter"); NONE keeps the icon.
    void SetThemeBasedBossIcon(Gval::THEME theme);
    // The picture of the theme's boss icon, or empty for NONE or a theme without a boss.
    static std::string bossIconPath(Gval::THEME theme);

    void update() override;
    // A meter switched off mid-way shows its target.
    void onDisable() override;

private:
    float fill() const;
};
