#include "game/ui/framework/GUIPanelActions.h"

#include "engine/scene/TypeRegistry.h"
#include "game/frame/Main.h"

// The menu hub's object survives scene loads and a second copy of it (the menu scene loaded again)
// goes away at once: the first one stays the instance.
void GUIPanelActions::awake() {
    if (!instance) instance = this;
}

void GUIPanelActions::onDestroy() {
    if (instance.get() == this) instance.reset();
}

int GUIPanelActions::ReturnLeague(int score) {
    Main::PlayStateValues defaults;
    const Main::PlayStateValues& v =
        Main::instance && Main::instance->PlayStateValuesInfo ? *Main::instance->PlayStateValuesInfo : defaults;
    if (score > v.LeagueDividerGOLD) return 3;
    if (score > v.LeagueDividerSILVER) return 2;
    if (score > v.LeagueDividerBRONZE) return 1;
    return 0;
}

ENGINE_REGISTER(GUIPanelActions) {
    t.base<engine::Behaviour>();
}
