// A new player's first start in a phone-sized window: the consent page is drawn with its texts
// and its button, a mouse click on the slider and one on the button (pushed into the window's own
// event queue, so the window maps them as it maps the mouse) pass it, and the session goes on
// through the menu into the first run. With SKIDLARK_PICTURES=DIR the frames are written there.

#include <cstdlib>
#include <set>
#include <string>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/render/Screen.h"
#include "engine/content/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Slider.h"
#include "game/base/Gval.h"
#include "game/frame/Loading.h"
#include "game/frame/Main.h"
#include "game/net/PacketHandler.h"
#include "game/playerdata/UserData.h"
#include "game/ui/framework/GUIPanels.h"
#include "game/ui/panels/StandaloneCanvas_AcceptPolicies.h"
#include "game/ui/panels/StandaloneCanvas_UserDataInfo.h"
#include "tests/support/HiddenWindow.h"

namespace {

using testsupport::keepFrame;

// A left click at a screen point (origin bottom left, as the engine counts) pushed as the window's
// own mouse events: down in one frame, up in the next.
void click(testsupport::Harness& h, engine::Vector2 p, int windowHeight) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = SDL_PRESSED;
    e.button.x = int(p.x);
    e.button.y = windowHeight - 1 - int(p.y);
    SDL_PushEvent(&e);
    h.step();
    e.type = SDL_MOUSEBUTTONUP;
    e.button.state = SDL_RELEASED;
    SDL_PushEvent(&e);
    h.step();
}

// A key pressed and released in the window, one frame each.
void key(testsupport::Harness& h, SDL_Keycode code) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = code;
    SDL_PushEvent(&e);
    h.step();
    e.type = SDL_KEYUP;
    e.key.state = SDL_RELEASED;
    SDL_PushEvent(&e);
    h.step();
}

TEST(ConsentPageWindowTest, ANewPlayerPassesTheConsentPageWithTheMouseAndPlays) {
    testsupport::Harness::Options o;
    o.boot = true;
    testsupport::Harness h(o);
    engine::Window* window = testsupport::openHiddenWindow(h, 540, 960);
    ASSERT_TRUE(window);
    const char* canvas = "StandaloneCanvas_AcceptPolicies(Clone)";
    ASSERT_TRUE(h.stepUntilRealTime([&] { return engine::GameObject::find(canvas) != nullptr; }));
    h.step(5);
    EXPECT_GT(keepFrame(h, window, "consent-page.png"), 8u);
    auto* gate = engine::GameObject::find(canvas)->getComponent<StandaloneCanvas_AcceptPolicies>();
    ASSERT_TRUE(gate && gate->ageSlider);

    // the button alone does nothing at age 0
    engine::Vector2 button, slider;
    ASSERT_TRUE(h.buttonScreenPoint(std::string(canvas) + "/AgeGate_Panel/AcceptButton_Age", button));
    ASSERT_TRUE(h.buttonScreenPoint(std::string(canvas) + "/AgeGate_Panel/AgeSlider", slider));
    click(h, button, 960);
    EXPECT_TRUE(engine::GameObject::find(canvas));
    // a click on the slider's middle chooses an age of about 50, shown in figures
    click(h, slider, 960);
    const float age = gate->ageSlider->value();
    EXPECT_GT(age, 30.0f);
    EXPECT_LT(age, 70.0f);
    h.step(2);
    EXPECT_GT(keepFrame(h, window, "consent-page-age.png"), 8u);
    click(h, button, 960);
    h.step();
    EXPECT_FALSE(engine::GameObject::find(canvas));
    ASSERT_TRUE(h.stepUntilRealTime([] { return !Loading::instance; }));
    ASSERT_TRUE(Main::instance && Main::instance->userData);
    EXPECT_EQ(Main::instance->userData->getInt(UserData::IntValues::AgeGateCompleted), 1);
    EXPECT_EQ(Main::instance->userData->getInt(UserData::IntValues::UserAge), int(age));
    // a new player goes on into the first run
    EXPECT_TRUE(h.stepUntilRealTime([] { return Main::gameState == Gval::GAMESTATE::Game; }, 60))
        << "game state " << int(Main::gameState);
    h.step(3);
    EXPECT_GT(keepFrame(h, window, "first-run-get-ready.png"), 8u);
    // Escape in the run pauses it and again resumes it
    h.step(120);
    key(h, SDLK_ESCAPE);
    EXPECT_TRUE(GUIPanels::isPanelActive(Gval::GUIPANEL::MenuCanvas_pause));
    h.step(5);
    EXPECT_GT(keepFrame(h, window, "first-run-pause.png"), 8u);
    key(h, SDLK_ESCAPE);
    h.step(30);
    EXPECT_FALSE(GUIPanels::isPanelActive(Gval::GUIPANEL::MenuCanvas_pause));
    engine::Screen::reset();
}

// A European player of 16 or more chooses the age with the keys, reaches the consent page's three
// boxes, ticks the analytics box with a click and accepts with one.
TEST(ConsentPageWindowTest, AEuropeanPlayerTicksTheBoxesAndAccepts) {
    testsupport::Harness::Options o;
    o.boot = true;
    testsupport::Harness h(o);
    engine::Window* window = testsupport::openHiddenWindow(h, 540, 960);
    ASSERT_TRUE(window);
    PacketHandler::isoCountryCode = "FI";
    const std::string canvas = "StandaloneCanvas_AcceptPolicies(Clone)";
    ASSERT_TRUE(h.stepUntilRealTime([&] { return engine::GameObject::find(canvas) != nullptr; }));
    h.step(5);
    auto* gate = engine::GameObject::find(canvas)->getComponent<StandaloneCanvas_AcceptPolicies>();
    for (int i = 0; i < 3; ++i) key(h, SDLK_UP);
    EXPECT_EQ(gate->ageSlider->value(), 30.0f);
    key(h, SDLK_RETURN);
    ASSERT_TRUE(gate->GDPR_Panel->activeInHierarchy());
    h.step(2);
    EXPECT_GT(keepFrame(h, window, "consent-page-boxes.png"), 8u);

    engine::Vector2 accept, box;
    ASSERT_TRUE(h.buttonScreenPoint(canvas + "/GDPR_Panel/AcceptButton_Policies", accept));
    ASSERT_TRUE(h.buttonScreenPoint(canvas + "/GDPR_Panel/Analyze_Holder/Toggle_analyze", box));
    click(h, accept, 960);
    EXPECT_TRUE(engine::GameObject::find(canvas)) << "the analytics box is not ticked yet";
    click(h, box, 960);
    EXPECT_TRUE(gate->AcceptedAnalyzeBox);
    click(h, accept, 960);
    h.step();
    EXPECT_FALSE(engine::GameObject::find(canvas));
    ASSERT_TRUE(h.stepUntilRealTime([] { return !Loading::instance; }));
    EXPECT_EQ(Main::instance->userData->getInt(UserData::IntValues::AgeGateCompleted), 1);
    PacketHandler::isoCountryCode.reset();
    engine::Screen::reset();
}

}  // namespace

namespace {

// The privacy canvas over the menu in the phone-sized window: its main view, the e-mail popup and
// the erase confirmation, each drawn with its texts.
TEST(ConsentPageWindowTest, ThePrivacyCanvasDrawsItsViews) {
    testsupport::Harness::Options o;
    o.boot = true;
    o.switches = {{"GDPRQueryDisabled", "true"}, {"DisableTutorial_GamePlay", "true"}};
    testsupport::Harness h(o);
    engine::Window* window = testsupport::openHiddenWindow(h, 540, 960);
    ASSERT_TRUE(window);
    ASSERT_TRUE(h.stepUntilRealTime([] { return !Loading::instance && Main::gameState == Gval::GAMESTATE::MainMenu; }, 60));
    auto tmpl = engine::Resources::load<engine::GameObject>("Prefabs/Menu/StandaloneCanvas_UserDataInfo");
    ASSERT_TRUE(tmpl);
    auto* canvas = engine::instantiate(tmpl.get())->getComponent<StandaloneCanvas_UserDataInfo>();
    ASSERT_TRUE(canvas);
    h.step(5);
    EXPECT_GT(keepFrame(h, window, "privacy-data.png"), 8u);
    canvas->FetchUserData();
    h.step(3);
    EXPECT_GT(keepFrame(h, window, "privacy-data-email.png"), 8u);
    canvas->SetFetchDataPopupActive(false);
    canvas->SetConfirmDataErasePopupActive(true);
    h.step(3);
    EXPECT_GT(keepFrame(h, window, "privacy-data-erase.png"), 8u);
    engine::destroy(canvas->gameObject());
    h.step();
    engine::Screen::reset();
}

}  // namespace
