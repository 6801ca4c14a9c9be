#pragma once
// The in-run HUD panel.

#include <memory>
#include <vector>

#include "game/frame/Gval.h"
#include "game/ui/framework/GUIPanelBase.h"

namespace engine {
class Sprite;
}

class MenuCanvas_game_characters : public GUIPanelBase {
public:
    // The theme's fear factor reached its maximum in this run.
    void ShowFearMaxedOut();
    bool fearMaxedOutShown = false;

    // One completion toast: a theme mission (with its kind), all of the theme's missions, or an
    // event with its picture (none: the general daily-event icon).
    struct Toast {
        enum class Kind { Mission, AllMissions, Event };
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
