#pragma once
// A run drawn in a window, for the panels that come up over it. With SKIDLARK_PICTURES=DIR the
// frames kept are also written there as PNG.

#include <gtest/gtest.h>

#include "engine/render/Screen.h"
#include "tests/game/run/world/RunFixture.h"
#include "tests/support/HiddenWindow.h"

namespace runtest {

class RunPanelsWindowFixture : public RunFixture {
protected:
    void TearDown() override {
        RunFixture::TearDown();
        engine::Screen::reset();
    }

    // The distinct colours of the window's picture; written out when asked for.
    size_t keepFrame(engine::Window* window, const char* file) { return testsupport::keepFrame(*h, window, file); }

    // The results of a run with a new record, as the run's end brings them up.
    void showResults() {
        main->GamePlayValues->score = 12345;
        main->GamePlayValues->currency_reward = 173;
        main->GamePlayValues->new_highscore = true;
        GUIPanels::showGUIPanel(Gval::GUIPANEL::MenuCanvas_end_score);
        ASSERT_TRUE(GUIPanels::isPanelActive(Gval::GUIPANEL::MenuCanvas_end_score));
        h->step(40);
    }
};

}  // namespace runtest
