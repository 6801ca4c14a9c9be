#include "game/ui/panels/MenuCanvas_game_characters.h"

#include "engine/loop/Time.h"
#include "engine/scene/TypeRegistry.h"

void MenuCanvas_game_characters::ShowFearMaxedOut() { fearMaxedOutShown = true; }

void MenuCanvas_game_characters::ShowBossBubble(const std::string& text) {
    bossBubbleText = text;
    bossBubbleTimeLeft = 3;
}

void MenuCanvas_game_characters::update() {
    if (bossBubbleTimeLeft <= 0) return;
    bossBubbleTimeLeft -= engine::Time::deltaTime();
    if (bossBubbleTimeLeft <= 0) bossBubbleText.clear();
}

ENGINE_REGISTER(MenuCanvas_game_characters) {
    t.base<GUIPanelBase>();
}
