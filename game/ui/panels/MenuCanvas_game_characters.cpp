#include "game/ui/panels/MenuCanvas_game_characters.h"

#include "engine/scene/TypeRegistry.h"

void MenuCanvas_game_characters::ShowFearMaxedOut() { fearMaxedOutShown = true; }

void MenuCanvas_game_characters::ShowAllMissionsCompleted() { toasts.push_back({Toast::Kind::AllMissions, {}, {}}); }

void MenuCanvas_game_characters::ShowMissionComplete(Gval::TaskType type) {
    toasts.push_back({Toast::Kind::Mission, type, {}});
}

void MenuCanvas_game_characters::ShowEventCompleted(std::shared_ptr<engine::Sprite> picture) {
    toasts.push_back({Toast::Kind::Event, Gval::TaskType::NONE, std::move(picture)});
}

ENGINE_REGISTER(MenuCanvas_game_characters) {
    t.base<GUIPanelBase>();
}
