#include "game/ui/panels/MenuCanvas_skip_tutorial.h"

#include "engine/loop/Time.h"
#include "engine/scene/TypeRegistry.h"
#include "game/frame/Main.h"

void MenuCanvas_skip_tutorial::init() {
    if (Main::gameState != Gval::GAMESTATE::Game) return;
    currentTimeScale = engine::Time::timeScale();
    pausedRun_ = true;
    if (Main* m = Main::instance.get()) m->setTimeScale(this, 0);
    else engine::Time::setTimeScale(0);
}

void MenuCanvas_skip_tutorial::closing() {
    if (!pausedRun_ || Main::gameState != Gval::GAMESTATE::Game) return;
    if (Main* m = Main::instance.get()) m->setTimeScale(this, currentTimeScale);
    else engine::Time::setTimeScale(currentTimeScale);
}

ENGINE_REGISTER(MenuCanvas_skip_tutorial) {
    t.base<GUIPanelBase>();
    t.field("grid_selection", &MenuCanvas_skip_tutorial::grid_selection);
}
