#pragma once
// The hub's darkening canvas: its image blends to TransparencyColor (darkening, 3 a second) or
// back to its own colour (brightening, 10 a second, then the callback runs once).

#include "engine/core/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/ui/framework/CameraDarkening.h"

namespace engine {
class Image;
}

class Canvas_Background_Darkening : public engine::Behaviour {
public:
    engine::Ref<engine::Image> Image_background_rewards;
    engine::Ref<engine::Image> Image_background_shine;
    bool darkeningEnabled = false;
    bool darkeningDisabled = false;
    engine::Color originalColor;  // the image's colour when created
    engine::Color TransparencyColor{1, 1, 1, 0.91f};
    engine::Color targetColor;
    CameraDarkening::CameraDarkeningDelegate cameraDarkeningDel;

    void awake() override;
    void update() override;
    void onDisable() override;
    void setDarkeningBackgroundCanvas(bool enabled, CameraDarkening::BACKGROUNDIMAGEVERSION version,
                                      CameraDarkening::CameraDarkeningDelegate callback, bool shine = false);
};
