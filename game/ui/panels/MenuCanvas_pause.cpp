#include "game/ui/panels/MenuCanvas_pause.h"

#include "engine/input/Input.h"
#include "engine/loop/Time.h"
#include "engine/scene/TypeRegistry.h"
#include "game/frame/Main.h"
#include "game/ui/framework/GUIPanels.h"

void MenuCanvas_pause::init() {
    openedFrame_ = engine::Time::frameCount();
    currentTimeScale = engine::Time::timeScale();
    if (Main* m = Main::instance.get()) m->setTimeScale(this, 0);
    else engine::Time::setTimeScale(0);
    updateUI("");
}

// the missions, letters and hunt rows are not built yet: nothing to refresh
void MenuCanvas_pause::updateUI(const std::string&) {}

// the back key while paused resumes, as the resume button does
void MenuCanvas_pause::update() {
    if (!isClosing && engine::Input::getKeyDown(engine::KeyCode::Escape) && openedFrame_ != engine::Time::frameCount())
        GUIPanels::closePanel(Gval::GUIPANEL::MenuCanvas_pause);
}

void MenuCanvas_pause::closing() {
    if (Main* m = Main::instance.get()) m->setTimeScale(this, currentTimeScale);
    else engine::Time::setTimeScale(currentTimeScale);
}

ENGINE_REGISTER(MenuCanvas_pause) {
    t.base<GUIPanelBase>();
    t.field("currentTimeScale", &MenuCanvas_pause::currentTimeScale);
}
