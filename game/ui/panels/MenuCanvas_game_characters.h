#pragma once
// The in-run HUD panel.

#include "game/ui/framework/GUIPanelBase.h"

class MenuCanvas_game_characters : public GUIPanelBase {
public:
    // The theme's fear factor reached its maximum in this run.
    void ShowFearMaxedOut();
    bool fearMaxedOutShown = false;
};
