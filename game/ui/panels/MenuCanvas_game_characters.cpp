#include "game/ui/panels/MenuCanvas_game_characters.h"

#include "engine/scene/TypeRegistry.h"

void MenuCanvas_game_characters::ShowFearMaxedOut() { fearMaxedOutShown = true; }

ENGINE_REGISTER(MenuCanvas_game_characters) {
    t.base<GUIPanelBase>();
}
