#pragma once
// The in-run HUD panel.

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/frame/Gval.h"
#include "game/ui/framework/GUIPanelBase.h"

namespace engine {
class GameObject;
class Sprite;
class Text;
}
class GamePlayScalingIndication;
class GridLayout_Letters;

class MenuCanvas_game_characters : public GUIPanelBase {
public:
    // The get-ready group shown during the start countdown: children 0 and 1 images, 2 and 3 texts.
    engine::Ref<engine::GameObject> Image_get_ready;
    engine::Ref<GamePlayScalingIndication> score_game_count;  // the score counter's bump
    engine::Ref<engine::Text> Text_koin_count;  // the run's koins; flying koins and diamonds land on it
    engine::Ref<GridLayout_Letters> Letters;    // the daily word's letters

    // The koin counter shows the run's koins at once, as a whole number.
    void UpdateKoinIndicatorImmediately();
    // The open boss chest joins the toasts, with the toast sound.
    void ShowBossDefeatedTreasure();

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
    // Shows the run's koin, score and boost-time start bonuses that are above 0.
    void ShowStartBonuses();
    struct StartBonuses {
        float koin = 0, score = 0, boostTime = 0;  // 0: not shown
    };
    StartBonuses startBonusesShown;
    // The new-record notice.
    void ShowNewRecordEvent();
    bool newRecordShown = false;
    // The health bar: its fill is value / 5.
    void UpdateHealthIndicator(float value, float maxValue);
    float healthBarFill = 1;

    void update() override;

    // One completion toast: a theme mission (with its kind), all of the theme's missions, or an
    // event with its picture (none: the general daily-event icon).
    struct Toast {
        enum class Kind { Mission, AllMissions, Event, BossTreasure };
        Kind kind = Kind::Event;
        Gval::TaskType mission = Gval::TaskType::NONE;
        std::shared_ptr<engine::Sprite> picture;
    };
    // Toasts in the order they were raised, oldest first.
    std::vector<Toast> toasts;

    void ShowAllMissionsCompleted();
    void ShowMissionComplete(Gval::TaskType type);
    void ShowEventCompleted(std::shared_ptr<engine::Sprite> picture);
};
