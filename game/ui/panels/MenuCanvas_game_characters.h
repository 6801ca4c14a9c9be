#pragma once
// The in-run HUD panel.

#include <string>

#include "engine/scene/Ref.h"
#include "game/ui/framework/GUIPanelBase.h"

namespace engine {
class GameObject;
}

class MenuCanvas_game_characters : public GUIPanelBase {
public:
    // The get-ready group shown during the start countdown: children 0 and 1 images, 2 and 3 texts.
    engine::Ref<engine::GameObject> Image_get_ready;

    // The theme's fear factor reached its maximum in this run.
    void ShowFearMaxedOut();
    bool fearMaxedOutShown = false;
    // Shows the boss's speech bubble with the text for 3 s.
    void ShowBossBubble(const std::string& text);
    std::string bossBubbleText;  // the bubble's text while it shows, empty otherwise
    float bossBubbleTimeLeft = 0;
    // The run's score from its record, every frame; a koin-only run keeps no score.
    void UpdateScoreIndicator();
    // The start bonuses of the open tasks: in the mine, a weekly map-pieces or boss hunt makes the
    // run a koin-only run with diamonds in place of letters.
    void SetStartBonuses();
    // The new-record notice.
    void ShowNewRecordEvent();
    bool newRecordShown = false;

    void update() override;
};
