/*
 * init() saves the time scale before setting it to 0, and closing() hands it back only if init()
 * froze a run and a run is still on.
 */
#include "game/ui/panels/MenuCanvas_skip_tutorial.h"

#include "engine/loop/Time.h"
#include "engine/scene/TypeRegistry.h"
#include "game/ui/framework/TutorialSettings.h"

void MenuCanvas_skip_tutorial::init() {
    if (!TutorialSettings::inRun()) return;
    // Read before the freeze: taken afterwards it would be 0, and closing() would leave the run
    // standing.
    currentTimeScale = engine::Time::timeScale();
    pausedRun_ = true;
    TutorialSettings::setTimeScale(this, 0);
}

void MenuCanvas_skip_tutorial::closing() {
    if (!pausedRun_ || !TutorialSettings::inRun()) return;
    TutorialSettings::setTimeScale(this, currentTimeScale);
}

ENGINE_REGISTER(MenuCanvas_skip_tutorial) {
    t.base<GUIPanelBase>();
    t.field("grid_selection", &MenuCanvas_skip_tutorial::grid_selection);
}
