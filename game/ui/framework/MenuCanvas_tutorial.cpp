#include "game/ui/framework/MenuCanvas_tutorial.h"

#include "engine/loop/Time.h"
#include "engine/scene/TypeRegistry.h"

// the delay runs on unscaled time: a tutorial step may have paused the run
void MenuCanvas_tutorial::update() { canCloseTutorialTime -= engine::Time::unscaledDeltaTime(); }

ENGINE_REGISTER(MenuCanvas_tutorial) {
    t.base<GUIPanelBase>();
    t.field("canCloseTutorialTime", &MenuCanvas_tutorial::canCloseTutorialTime);
}
