/*
 * Runs five small panels that share no state with each other. The two notices made outside the
 * panel manager create themselves in start(), and their init() then fills them through updateUI().
 * The tutorial's pause saves the time scale in init() and restores it in closing().
 */
#include "game/ui/panels/MenuCanvas_small_dialogs.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/loop/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "game/ui/framework/MouseDownMethodCall.h"
#include "game/ui/framework/TutorialSettings.h"

// ---- the lost-connection notice ----

// made outside the panel manager: the panel's own creation step runs here
void MenuCanvas_no_network_connection::start() {
    // A panel that already has its transform skips this, so it is not created a second time.
    if (!myTransform) createPanel();
}

void MenuCanvas_no_network_connection::init() {
    if (MouseDownMethodCall* button = closeButton.get()) button->setEnabled(false);
    updateUI("com_upd_call");
}

void MenuCanvas_no_network_connection::update() {
    engine::Image* image = Button_try_again.get();
    for (const engine::Touch& touch : engine::Input::touches()) {
        if (touch.phase != engine::TouchPhase::Began) continue;
        if (image && pressedSprite) image->setSprite(pressedSprite);
        // Each new touch starts the quarter second afresh, so quick tapping keeps the pressed look
        // without a break.
        pressedSpriteActive = 0.25f;
    }
    // Unscaled time lets the light go out even while the game stands at time scale 0. The value
    // runs on below zero, and the disabled look is set again every frame until the next touch.
    pressedSpriteActive -= engine::Time::unscaledDeltaTime();
    if (pressedSpriteActive < 0 && image && disabledSprite) image->setSprite(disabledSprite);
}

ENGINE_REGISTER(MenuCanvas_no_network_connection) {
    t.base<GUIPanelBase>();
    t.field("grid_selection", &MenuCanvas_no_network_connection::grid_selection);
    t.field("Button_try_again", &MenuCanvas_no_network_connection::Button_try_again);
    t.field("pressedSprite", &MenuCanvas_no_network_connection::pressedSprite);
    t.field("disabledSprite", &MenuCanvas_no_network_connection::disabledSprite);
    t.field("pressedSpriteActive", &MenuCanvas_no_network_connection::pressedSpriteActive);
}

// ---- the tutorial's pause ----

void MenuCanvas_continuetutorial::init() {
    // The pace has to be read before it is set to 0, because closing() restores whatever is stored
    // here.
    currentTimeScale = engine::Time::timeScale();
    TutorialSettings::setTimeScale(this, 0);
    updateUI("com_upd_call");
}

void MenuCanvas_continuetutorial::closing() {
    TutorialSettings::setTimeScale(this, currentTimeScale);
}

ENGINE_REGISTER(MenuCanvas_continuetutorial) {
    t.base<GUIPanelBase>();
    t.field("grid_selection", &MenuCanvas_continuetutorial::grid_selection);
    t.field("Image_FearMeter", &MenuCanvas_continuetutorial::Image_FearMeter);
    t.field("currentTimeScale", &MenuCanvas_continuetutorial::currentTimeScale);
}

// ---- the update notice, the start panel and the test panel ----

void MenuCanvas_update_sw_or_server::start() {
    if (!myTransform) createPanel();
}

void MenuCanvas_update_sw_or_server::init() { updateUI("com_upd_call"); }

ENGINE_REGISTER(MenuCanvas_update_sw_or_server) {
    t.base<GUIPanelBase>();
}

void MenuCanvas_start_menu::init() { updateUI("com_upd_call"); }

ENGINE_REGISTER(MenuCanvas_start_menu) {
    t.base<GUIPanelBase>();
    t.field("grid_selection", &MenuCanvas_start_menu::grid_selection);
}

void MenuCanvas_TEST::init() { engine::Log::info("INIT MenuCanvas_TEST"); }

ENGINE_REGISTER(MenuCanvas_TEST) {
    t.base<GUIPanelBase>();
}
