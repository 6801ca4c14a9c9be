#pragma once
// The in-run HUD panel.

#include <string>

#include "game/ui/framework/GUIPanelBase.h"

class MenuCanvas_game_characters : public GUIPanelBase {
public:
    // The theme's fear factor reached its maximum in this run.
    void ShowFearMaxedOut();
    bool fearMaxedOutShown = false;
    // Shows the boss's speech bubble with the text for 3 s.
    void ShowBossBubble(const std::string& text);
    std::string bossBubbleText;  // the bubble's text while it shows, empty otherwise
    float bossBubbleTimeLeft = 0;

    void update() override;
};
