#pragma once
// The bonus for the day's completed tasks and the koins collected in the day's runs (panel 36).
// Its ad button asks for a rewarded ad worth the shown bonus, kept here as data.

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/progression/TaskBase.h"
#include "game/ui/framework/GUIPanelBase.h"

namespace engine {
class GameObject;
class Slider;
class Text;
class Transform;
}

class MenuCanvas_dailytaskscompletedbonus_window : public GUIPanelBase {
public:
    // ---- authored ----
    engine::Ref<engine::Transform> gridLayout;
    engine::Ref<engine::Text> Text_bonuscalctasks;
    engine::Ref<engine::Slider> Slider_runs;
    engine::Ref<engine::Text> Text_bonuscalcruns_slider;
    engine::Ref<engine::Text> Text_bonuscalcnruns;
    engine::Ref<engine::Text> Text_bonus;
    engine::Ref<engine::GameObject> Press_Button_Gatcha_by_Ad;
    engine::Ref<engine::GameObject> Image_dailytaskbonusicon;

    // ---- state ----
    // What the ad ("dailytaskscompleted") is worth: the bonus shown.
    int adRewardAmount = 0;

    // A task drawn as done: claimed, or a taken theme-unlock reward.
    static bool drawnAsDone(int progress);
    // Claimed tasks × multiplier (a taken theme-unlock reward adds nothing).
    static int tasksBonusOf(const std::vector<std::shared_ptr<TaskBase::Task>>& tasks, int multiplier);
    // koins × multiplier, between 0 and maxKoins × multiplier.
    static int runsBonusOf(int koins, int multiplier, int maxKoins);

    void init() override;
    void show() override;
    void updateUI(const std::string& arg) override;

protected:
    void destroyed() override;
};
