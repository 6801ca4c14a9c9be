#pragma once
// The in-run pause (panel 16), opened by the HUD's pause button and by the back key in a run: it
// stops time while it is open and gives it back as it found it when it closes. It lists the
// theme's missions (or says when the next ones come), the day's letters and the weekly hunt's
// state; in a mine run it shows the mine's view instead. Its buttons resume the run or leave it.

#include <string>

#include "engine/scene/Ref.h"
#include "game/ui/framework/GUIPanelBase.h"

namespace engine {
class GameObject;
class Text;
class Transform;
}

class MenuCanvas_pause : public GUIPanelBase {
public:
    engine::Ref<engine::Transform> grid_selection;  // the mission list
    engine::Ref<engine::Text> Text_TasksToComplete;
    engine::Ref<engine::GameObject> Letters_Event_UI;            // carries a SliderDataFillerEvents
    engine::Ref<engine::GameObject> Image_TreasureNotAvailable;  // child 1 a localised text
    engine::Ref<engine::GameObject> WeeklyHunt_Holder;           // child 0 the icon, child 2 the done mark
    engine::Ref<engine::GameObject> ConfirmLeave_Holder;
    engine::Ref<engine::GameObject> Mine_UI_Holder;
    // the time scale the pause replaced
    float currentTimeScale = 1;

    void init() override;
    // Any word refills the lists.
    void updateUI(const std::string& arg) override;
    void update() override;

    // The shown letters of a word: with progress above 0 that many are collected, a finished task
    // (below 0) has them all, 0 none.
    static int collectedLetters(int progress, int letters);

protected:
    void closing() override;

private:
    void fillMissions();
    void fillLetters();
    void fillWeeklyHunt();

    int openedFrame_ = -1;  // the back key that opened the pause does not also close it
};
