#pragma once
// The daily events panel (panel 31): one row per task of the day (treasures, theme photos, boost
// kinds, letters, a vehicle's bonus runs) with its progress, reward and claim button, and the time
// left until local midnight, reddening in the last hour. With no tasks yet it shows the waiting
// view and asks the analytics service again, at most once per 5 s.

#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/scene/Ref.h"
#include "game/progression/TaskBase.h"
#include "game/ui/framework/GUIPanelBase.h"

namespace engine {
class GameObject;
class Image;
class ScrollRect;
class Text;
class Transform;
}
class SliderDataFillerEvents;
class UI_Event_Holder;

class MenuCanvas_events : public GUIPanelBase {
public:
    engine::Ref<engine::Transform> grid_selection;
    engine::Ref<engine::ScrollRect> ScrollRect_records;
    engine::Ref<engine::GameObject> UI_Event_Holder;  // row template
    engine::Ref<engine::Text> Text_Time;
    engine::Ref<engine::GameObject> Image_updating;  // the waiting view
    engine::Ref<engine::Text> Text_Events;
    engine::Ref<engine::Image> Image_theme;
    engine::Ref<engine::Text> Text_Theme;
    int LayoutToTopAfterFrames = 3;

    void init() override;
    void show() override;
    // "update_events" fills the rows (or shows the waiting view without tasks), "updating_wait"
    // shows the waiting view.
    void updateUI(const std::string& arg) override;
    void update() override;

    void FillTaskDatas();

    // ---- the panel's figures ----
    // Koins for a photo or boost task: its maximum times the per-task reward, within 500..20000.
    static int snapshotReward(int completionMax, int perTask);
    // The countdown's colour: white from an hour on, reddening to (1, 0.47, 0.47) at midnight.
    static engine::Color countdownColour(int secondsLeft);
    // Treasures opened today: the morning's count less those still to open, within 0..maximum.
    static int treasuresCollected(int completionMax, int stillCollectable);

protected:
    void destroyed() override;

private:
    void showWaiting();
    void clearRows();
    // Fills one row; false when the row is to be left out.
    bool fillRow(::UI_Event_Holder& row, const std::shared_ptr<TaskBase::Task>& task, int& claimedRows);
};
