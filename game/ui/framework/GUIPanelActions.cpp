#include "game/ui/framework/GUIPanelActions.h"

#include "engine/scene/TypeRegistry.h"
#include "game/frame/Main.h"

void GUIPanelActions::awake() { instance = this; }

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
