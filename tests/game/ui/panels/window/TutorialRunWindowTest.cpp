// A new player's tutorial run in a phone-sized window: its steps drawn with their text and pointer,
// and the swipes the steps ask for made with the mouse (pushed into the window's own event queue),
// which ends the step and steers the vehicle. With SKIDLARK_PICTURES=DIR the frames are written there.

#include <cstdlib>
#include <set>
#include <string>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/frame/Main.h"
#include "game/run/actors/MainCharacterController.h"
#include "game/run/world/LevelController.h"
#include "game/ui/framework/EventHandler.h"
#include "game/ui/framework/GUIPanels.h"
#include "game/ui/framework/MenuCanvas_tutorial.h"
#include "tests/support/HiddenWindow.h"

namespace {

constexpr int kWidth = 540, kHeight = 960;

using testsupport::keepFrame;

// A drag with the left button from one window point to another (window pixels, origin top left),
// over a few frames.
void drag(testsupport::Harness& h, int x0, int y0, int x1, int y1, int frames) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = SDL_PRESSED;
    e.button.x = x0;
    e.button.y = y0;
    SDL_PushEvent(&e);
    h.step();
    for (int i = 1; i <= frames; ++i) {
        SDL_Event m{};
        m.type = SDL_MOUSEMOTION;
        m.motion.state = SDL_BUTTON_LMASK;
        m.motion.x = x0 + (x1 - x0) * i / frames;
        m.motion.y = y0 + (y1 - y0) * i / frames;
        m.motion.xrel = (x1 - x0) / frames;
        m.motion.yrel = (y1 - y0) / frames;
        SDL_PushEvent(&m);
        h.step();
    }
    e.type = SDL_MOUSEBUTTONUP;
    e.button.state = SDL_RELEASED;
    e.button.x = x1;
    e.button.y = y1;
    SDL_PushEvent(&e);
    h.step();
}

Loc::ID currentStep() { return EventHandler::currentTutorialEvent.tuto_id; }

MenuCanvas_tutorial* panel() {
    return dynamic_cast<MenuCanvas_tutorial*>(GUIPanels::getInstance(Gval::GUIPANEL::MenuCanvas_tutorial));
}

// The step's text reads whole, and its pointer (when it has one) is on the screen.
void expectReadable(bool pointer) {
    MenuCanvas_tutorial* p = panel();
    ASSERT_TRUE(p);
    const engine::TextLayout l = p->Text_desc->layout();
    EXPECT_FALSE(p->Text_desc->text().empty());
    EXPECT_EQ(l.boxes.size(), l.content.glyphs.size()) << p->Text_desc->text();
    if (!pointer) return;
    ASSERT_TRUE(p->fingerIndicator);
    const engine::Vector3 at = p->fingerIndicator->position();
    EXPECT_GT(at.x, 0);
    EXPECT_LT(at.x, kWidth);
    EXPECT_GT(at.y, 0);
    EXPECT_LT(at.y, kHeight);
}

TEST(TutorialRunWindowTest, TheStepsAreDrawnAndTheMouseSwipesTheyAskForSteer) {
    testsupport::Harness::Options o;
    o.boot = true;
    o.switches = {{"GDPRQueryDisabled", "true"}};
    testsupport::Harness h(o);
    engine::Window* window = testsupport::openHiddenWindow(h, kWidth, kHeight);
    ASSERT_TRUE(window);
    ASSERT_TRUE(h.stepUntilRealTime([] { return LevelController::instance && LevelController::instance->runStarted; }));

    ASSERT_TRUE(h.stepUntil([] { return currentStep() == Loc::ID::tuto_txt_welcome; }, 60 * 60));
    h.step(20);
    expectReadable(true);
    EXPECT_GT(keepFrame(h, window, "tutorial-welcome.png"), 8u);

    ASSERT_TRUE(h.stepUntil([] { return currentStep() == Loc::ID::tuto_finger_left; }, 60 * 90));
    ASSERT_TRUE(h.stepUntil([] { return EventHandler::eventsBlockedTime <= 0; }, 120));
    expectReadable(true);
    EXPECT_TRUE(panel()->Image_finger_Indicator->activeSelf());
    EXPECT_GT(keepFrame(h, window, "tutorial-swipe-left.png"), 8u);

    const float lane = Gval::mainCharacterController->targetOffset.x;
    drag(h, 400, 500, 100, 500, 6);
    h.step(2);
    EXPECT_NE(currentStep(), Loc::ID::tuto_finger_left) << "the mouse's swipe ended the step";
    EXPECT_LT(Gval::mainCharacterController->targetOffset.x, lane) << "and steered left";

    ASSERT_TRUE(h.stepUntil([] { return currentStep() == Loc::ID::tuto_finger_right; }, 60 * 90));
    ASSERT_TRUE(h.stepUntil([] { return EventHandler::eventsBlockedTime <= 0; }, 120));
    drag(h, 100, 500, 400, 500, 6);
    h.step(2);
    EXPECT_NE(currentStep(), Loc::ID::tuto_finger_right);

    // the jump, asked for by the step its announcement chains to
    ASSERT_TRUE(h.stepUntil([] { return currentStep() == Loc::ID::tuto_finger_up; }, 60 * 90));
    ASSERT_TRUE(h.stepUntil([] { return EventHandler::eventsBlockedTime <= 0; }, 120));
    expectReadable(true);
    EXPECT_GT(keepFrame(h, window, "tutorial-swipe-up.png"), 8u);
    drag(h, 270, 700, 270, 350, 6);
    h.step(2);
    EXPECT_NE(currentStep(), Loc::ID::tuto_finger_up);
    EXPECT_TRUE(Gval::mainCharacterController->moveFlagCheck(Gval::MovementMode::Jump)) << "the mouse's swipe jumped";
    engine::Screen::reset();
}

}  // namespace
