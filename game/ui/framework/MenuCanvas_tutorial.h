#pragma once
// The in-run tutorial panel (panel 18): the step's text and pointers over the run. A step that
// explains something may let the player close the panel, but only once its close delay is over.

#include "game/ui/framework/GUIPanelBase.h"

class MenuCanvas_tutorial : public GUIPanelBase {
public:
    // Seconds (unscaled) before the close command may close the panel; 0 or less: it may.
    float canCloseTutorialTime = 0;

    void update() override;
};
