/*
 * Runs two independent countdowns while the ad panel is open. One ends the ad through the ad
 * handler, or just closes the panel if there is no handler; the other changes the header to an
 * error text and reveals the close button.
 */
#include "game/ui/panels/MenuCanvas_ad_watch.h"

#include "engine/core/Color.h"
#include "engine/loop/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/base/Loc.h"
#include "game/services/ADHandler.h"
#include "game/ui/framework/GUIPanels.h"

void MenuCanvas_ad_watch::show() { GUIPanels::closeAllDialogPanels(panelType); }

void MenuCanvas_ad_watch::update() {
    const float dt = engine::Time::deltaTime();
    // Zero or less means the timer is off, so each one fires once: 0.5 with frames of 0.3 goes to
    // 0.2, then to -0.1, where it fires and stays off.
    if (CloseAfterTime > 0) {
        CloseAfterTime -= dt;
        if (CloseAfterTime <= 0) {
            if (ADHandler* ads = ADHandler::current()) ads->adEnded();
            else GUIPanels::closePanel(panelType);
        }
    }
    if (ShowCloseButtonOverTime > 0) {
        ShowCloseButtonOverTime -= dt;
        if (ShowCloseButtonOverTime <= 0) {
            if (engine::Text* header = Text_Header.get()) header->setText(Loc::getString(Loc::ID::text_somethingwentwrong));
            if (engine::GameObject* close = ButtonClose.get()) close->setActive(true);
        }
    }
}

void MenuCanvas_ad_watch::onApplicationPause(bool paused) {
    // Only the return to the application matters: the background then becomes fully transparent,
    // with alpha 0.
    if (paused) return;
    if (engine::Image* shade = background.get()) shade->setColor(engine::Color(1, 1, 1, 0));
}

void MenuCanvas_ad_watch::destroyed() { GUIPanels::updateAllPanelsData("com_upd_adwatch"); }

ENGINE_REGISTER(MenuCanvas_ad_watch) {
    using P = MenuCanvas_ad_watch;
    t.base<GUIPanelBase>();
    t.field("grid_selection", &P::grid_selection);
    t.field("background", &P::background);
    t.field("Text_Header", &P::Text_Header);
    t.field("ButtonClose", &P::ButtonClose);
}
