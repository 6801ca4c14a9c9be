#pragma once
// On the darkened camera: the reward background, the hub's darkening canvas drawn in that camera's pass,
// fading in behind a reward and out again, after which the canvas and this object hide.

#include <functional>

#include "engine/core/EnumNames.h"
#include "engine/scene/Behaviour.h"

class CameraDarkening : public engine::Behaviour {
public:
    ENGINE_NESTED_ENUM(BACKGROUNDIMAGEVERSION, int,
        UI_Darkening_Background = 0,
        UI_Color_Background = 1);
    using CameraDarkeningDelegate = std::function<void()>;

    void setDarkening(bool enabled, BACKGROUNDIMAGEVERSION version = BACKGROUNDIMAGEVERSION::UI_Color_Background,
                      bool shine = false);
    // The brightening ended: the darkening canvas and this object hide.
    void CameraBackgroundDarkeningDone();
};
