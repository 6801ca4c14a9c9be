#pragma once
// The settings panel (17): a share tab and the settings tab (sound, music, notifications, the
// log-ins and the maker's links), the jump sensitivity slider, the colour modes and the version.

#include <string>

#include "engine/scene/Ref.h"
#include "game/ui/framework/GUIPanelBase.h"

namespace engine {
class GameObject;
class Slider;
class Text;
class Transform;
}

class MenuCanvas_settings : public GUIPanelBase {
public:
    engine::Ref<engine::Transform> grid_selection;
    engine::Ref<engine::Transform> ToggleGroup_ColorMode;  // one toggle child per colour mode, in mode order
    engine::Ref<engine::GameObject> fbLoginToggle;
    engine::Ref<engine::Text> Text_Switch_Tab;
    engine::Ref<engine::Text> Text_Title;
    engine::Ref<engine::GameObject> SwitchTabButton;
    engine::Ref<engine::GameObject> Tab1;  // sharing
    engine::Ref<engine::GameObject> Tab2;  // settings; carries the options block
    engine::Ref<engine::Slider> Slider_JumpSensitivity;
    engine::Ref<engine::Text> Text_JumpSensitivity;
    engine::Ref<engine::Text> Text_Version;

    void init() override;
    void start() override;
    void show() override;
    void updateUI(const std::string& arg) override;
    void destroyed() override;

    void SetActiveTabOnStart();
    // The tab switch: the other tab shows, and the switch and the title name the tabs.
    void SwitchPanelTexts();
    // A colour mode chosen on its toggle (a toggle being switched off is not a choice).
    void ChangeColorModeEvent(int mode);
    void JumpSensitivityChanged(engine::Slider* slider);

private:
    bool fillingSlider_ = false;  // while init sets the slider's range and the stored value
};
