#pragma once
// A returning player's session on the game's own content: the options that boot it past the
// consent question and the first-run tutorial, and the test for having reached the home view.

#include <string>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/frame/Loading.h"
#include "game/ui/framework/GUIPanels.h"
#include "tests/support/Harness.h"

namespace testsupport {

// dataDir empty: a fresh temporary data folder.
inline Harness::Options menuSession(const std::string& dataDir = "") {
    Harness::Options o;
    o.boot = true;
    o.dataDir = dataDir;
    o.switches = {{"GDPRQueryDisabled", "true"}, {"DisableTutorial_GamePlay", "true"}};
    return o;
}

// The start-up has handed over and the home view is open.
inline bool atHomeView() {
    return !Loading::instance && engine::SceneManager::activeScene()->name() == "MainMenu" &&
           GUIPanels::isPanelActive(Gval::GUIPANEL::MenuCanvas_game_targets);
}

}  // namespace testsupport
