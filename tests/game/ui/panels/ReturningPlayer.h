#pragma once
// A menu session of a returning player: an earlier session left a player after a few runs, who has
// seen the menu's explanations; the harness given back stands in the menu with the home view open.

#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/frame/Loading.h"
#include "game/frame/Main.h"
#include "game/ui/framework/GUIPanels.h"
#include "tests/support/Harness.h"

namespace testsupport {

inline bool inMenuScene() { return engine::SceneManager::activeScene()->name() == "MainMenu"; }

// Call with ASSERT_NO_FATAL_FAILURE: h is set when the session stands in the menu.
inline void startReturningPlayer(const TempContent& data, std::unique_ptr<Harness>& h) {
    Harness::Options o;
    o.boot = true;
    o.dataDir = data.root();
    o.switches = {{"GDPRQueryDisabled", "true"}, {"DisableTutorial_GamePlay", "true"}};
    {
        Harness first(o);
        ASSERT_TRUE(first.stepUntilRealTime([] { return !Loading::instance && inMenuScene(); }));
        Main::instance->userData->setInt(UserData::IntValues::RunCount, 3);
        Main::instance->userData->setInt(UserData::IntValues::TutorialGeneralFlags, -1);
    }
    h = std::make_unique<Harness>(o);
    ASSERT_TRUE(h->stepUntilRealTime([] { return !Loading::instance && inMenuScene(); }));
    ASSERT_TRUE(h->stepUntil([] { return GUIPanels::isPanelActive(Gval::GUIPANEL::MenuCanvas_game_targets); }, 120));
}

}  // namespace testsupport
