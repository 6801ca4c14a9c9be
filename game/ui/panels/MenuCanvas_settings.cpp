/*
 * Fills the settings panel from the player's stored values and writes changes back through
 * PlayerProgress. init loads the jump sensitivity and the colour mode into their controls without
 * letting the controls report them as choices. After that JumpSensitivityChanged and
 * ChangeColorModeEvent carry the player's input the other way. show handles what depends on the
 * moment of opening: the dialogs to close, the version line and a pending hint at the Google
 * button. The two tabs are complementary, and which one is open is read from Tab1's active state,
 * not kept in a field.
 */
#include "game/ui/panels/MenuCanvas_settings.h"

#include <cmath>

#include "engine/app/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/base/AppState.h"
#include "game/base/GeneralConfigsAsset.h"
#include "game/base/Loc.h"
#include "game/base/ResLoad.h"
#include "game/ui/framework/SettingsOptions.h"
#include "game/playerdata/UserData.h"
#include "game/progression/PlayStateValues.h"
#include "game/progression/PlayerProgress.h"
#include "game/ui/framework/GUIPanels.h"
#include "game/ui/framework/MenuController.h"
#include "game/ui/framework/NotificationIndicator.h"

namespace {

using Panel = Gval::GUIPANEL;

// References may be unassigned, so a missing object is skipped here and the callers need no checks
// of their own.
void setActive(const engine::Ref<engine::GameObject>& obj, bool active) {
    if (obj) obj->setActive(active);
}

void setText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->setText(value);
}

// Null while ResLoad has no instance or its config asset is not set; init then leaves the slider's
// range as it is.
const GeneralConfigsAsset* configs() {
    ResLoad* res = ResLoad::instance.get();
    return res ? res->generalConfigsAsset.get() : nullptr;
}

}  // namespace

void MenuCanvas_settings::init() {
    // Without user data both controls fall back to 0: sensitivity 0 and colour mode 0.
    UserData* ud = AppState::userData();
    const int sensitivity = ud ? ud->getInt(UserData::IntValues::TouchSensitivityToJump) : 0;
    setText(Text_JumpSensitivity, std::to_string(sensitivity));
    if (engine::Slider* slider = Slider_JumpSensitivity.get()) {
        // a new range moves the slider's value and reports it: that is no choice of the player's
        fillingSlider_ = true;
        if (const GeneralConfigsAsset* c = configs()) {
            slider->setMinValue(c->JumpSensitivityMaxMinValues.MinValue);
            slider->setMaxValue(c->JumpSensitivityMaxMinValues.MaxValue);
        }
        // Comes after the new range, so that the stored value is set against the limits it belongs
        // to and not against the old ones.
        slider->setValueWithoutNotify(float(sensitivity));
        fillingSlider_ = false;
    }
    if (engine::Transform* modes = ToggleGroup_ColorMode.get()) {
        const int mode = ud ? ud->getInt(UserData::IntValues::ColorBlindMode) : 0;
        // The child's position is the mode number: with mode 2 stored, child 2 is switched on and
        // its siblings off. A stored number beyond the last child leaves every toggle off. Setting
        // them silently keeps ChangeColorModeEvent out of the fill.
        for (int i = 0; i < modes->childCount(); ++i)
            if (auto* toggle = modes->getChild(i)->gameObject()->getComponent<engine::Toggle>())
                toggle->setIsOnWithoutNotify(i == mode);
    }
    updateUI("com_upd_call");
}

void MenuCanvas_settings::start() {
    SetActiveTabOnStart();
}

// Sets the tabs but not the two captions; those change in SwitchPanelTexts.
void MenuCanvas_settings::SetActiveTabOnStart() {
    setActive(Tab1, false);
    setActive(Tab2, true);
}

void MenuCanvas_settings::show() {
    GUIPanels::closeAllDialogPanels(panelType);
    if (MenuController* hub = MenuController::instance.get())
        for (Panel p : {Panel::MenuCanvas_game_targets, Panel::MenuCanvas_gatcha, Panel::MenuCanvas_vehicles,
                        Panel::MenuCanvas_characters})
            hub->ChangeButtonLayoutPressButtons(p, false);
    setText(Text_Version, Loc::getString(Loc::ID::text_version) + " " + engine::Application::version());
    PlayStateValues* play = AppState::playState();
    // The hint is a one-time request from the play state. The flag is cleared before the button is
    // looked up, so opening the panel again does not repeat it, even if no indicator was found
    // this time.
    if (!play || !play->GoogleNotLoggedIn) return;
    play->GoogleNotLoggedIn = false;
    engine::GameObject* tab = Tab2.get();
    SettingsOptions* options = tab ? tab->getComponent<SettingsOptions>() : nullptr;
    engine::GameObject* button = options ? options->GooglePlayButton.get() : nullptr;
    if (auto* indicator = button ? button->getComponent<NotificationIndicator>() : nullptr)
        indicator->TriggerIndicationEffect("", "");
}

void MenuCanvas_settings::SwitchPanelTexts() {
    // Read before either tab changes, because the four lines below all depend on the state before
    // the switch. With the share tab open, Tab1 goes off and Tab2 on; the switch then reads
    // "SHARE!", the tab it leads to, and the title "SETTINGS", the tab now open.
    const bool shareShown = Tab1 && Tab1->activeSelf();
    setActive(Tab1, !shareShown);
    setActive(Tab2, shareShown);
    setText(Text_Switch_Tab, shareShown ? "SHARE!" : "SETTINGS");
    setText(Text_Title, shareShown ? "SETTINGS" : "SHARE!");
}

void MenuCanvas_settings::JumpSensitivityChanged(engine::Slider* slider) {
    // The range change in init arrives here as well. Passing it on would replace the stored
    // sensitivity with whatever value the new limits forced on the slider.
    if (!slider || fillingSlider_) return;
    if (PlayerProgress* progress = PlayerProgress::current())
        progress->SetTouchSensitivityToJump(int(std::trunc(slider->value())));
    // Cuts the fraction just as the stored value does, so label and progress agree: a slider at
    // 7.9 stores 7 and shows 7.
    setText(Text_JumpSensitivity, std::to_string(int(slider->value())));
}

void MenuCanvas_settings::ChangeColorModeEvent(int mode) {
    // The modes' toggles are one group: choosing one switches off the one that was on, and that
    // toggle reports its own mode too. Only a mode whose toggle is on is taken.
    if (engine::Transform* modes = ToggleGroup_ColorMode.get(); modes && mode >= 0 && mode < modes->childCount()) {
        const auto* toggle = modes->getChild(mode)->gameObject()->getComponent<engine::Toggle>();
        // Going from mode 0 to mode 2 brings two calls: mode 0 finds its toggle off and stops
        // here, mode 2 finds its own on and is stored. The order of the two calls does not matter.
        if (toggle && !toggle->isOn()) return;
    }
    if (PlayerProgress* progress = PlayerProgress::current()) progress->SetColorBlindMode(mode, false);
}

// Nothing to refresh on a broadcast: the controls are filled once, in init.
void MenuCanvas_settings::updateUI(const std::string&) {}

// Asks the other panels to refresh, since values they show may have been changed here.
void MenuCanvas_settings::destroyed() { GUIPanels::updateAllPanelsData("com_upd_call"); }

// The names are plain strings, so the compiler does not notice when a renamed member and its
// string drift apart. fillingSlider_ is left out because it matters just within init.
ENGINE_REGISTER(MenuCanvas_settings) {
    t.base<GUIPanelBase>();
    t.field("grid_selection", &MenuCanvas_settings::grid_selection);
    t.field("ToggleGroup_ColorMode", &MenuCanvas_settings::ToggleGroup_ColorMode);
    t.field("fbLoginToggle", &MenuCanvas_settings::fbLoginToggle);
    t.field("Text_Switch_Tab", &MenuCanvas_settings::Text_Switch_Tab);
    t.field("Text_Title", &MenuCanvas_settings::Text_Title);
    t.field("SwitchTabButton", &MenuCanvas_settings::SwitchTabButton);
    t.field("Tab1", &MenuCanvas_settings::Tab1);
    t.field("Tab2", &MenuCanvas_settings::Tab2);
    t.field("Slider_JumpSensitivity", &MenuCanvas_settings::Slider_JumpSensitivity);
    t.field("Text_JumpSensitivity", &MenuCanvas_settings::Text_JumpSensitivity);
    t.field("Text_Version", &MenuCanvas_settings::Text_Version);
    t.method("SetActiveTabOnStart", &MenuCanvas_settings::SetActiveTabOnStart);
    t.method("SwitchPanelTexts", &MenuCanvas_settings::SwitchPanelTexts);
    t.method("ChangeColorModeEvent", &MenuCanvas_settings::ChangeColorModeEvent);
    t.method("JumpSensitivityChanged", &MenuCanvas_settings::JumpSensitivityChanged);
}
