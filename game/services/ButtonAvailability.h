#pragma once
// Sits on an ad button: registers the button with the ad handler while it is enabled and shows
// whether an ad is ready (while none is: the no-ad text, half opacity, the command switched off and
// the listed objects hidden).

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"

class MouseDownMethodCall;

class ButtonAvailability : public engine::Behaviour {
public:
    // ---- authored ----
    engine::Ref<MouseDownMethodCall> mouseDownMethodCallScript;  // the button's command
    engine::Ref<engine::Transform> noAvailableIconHolder;        // receives the no-ad text
    engine::Ref<engine::Image> fadeImage;                        // its opacity shows the state
    std::vector<engine::Ref<engine::GameObject>> DisableObjectsWhenNotAvailable;
    // ---- run-time ----
    engine::Ref<engine::GameObject> no_available_text;  // the shown no-ad text, if any

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    void CallAndSetButtonAvailability(bool adsAvailable);
};
