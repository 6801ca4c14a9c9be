#pragma once
// The weekly hunt's list (panel 32): three week rows with their week numbers; the current week shows
// its task's progress, state and claim button, the others only whether they are over or to come.
// The rows are built from the authored hunt series the player's slots name.

#include <string>
#include <vector>

#include "engine/loop/Routine.h"
#include "engine/scene/Ref.h"
#include "game/base/Gval.h"
#include "game/ui/framework/GUIPanelBase.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}
class SliderDataFillerEvents;

class MenuCanvas_weekly_missions : public GUIPanelBase {
public:
    // ---- authored ----
    engine::Ref<engine::Transform> grid_selection;
    engine::Ref<engine::GameObject> Holder_record;
    engine::Ref<engine::GameObject> ScrollRect_records;
    engine::Ref<engine::GameObject> UI_Event_Holder;
    engine::Ref<engine::GameObject> UI_Weekly_FearFactorEvent;
    engine::Ref<engine::GameObject> UI_Event_Holder_Weekly_Notavailable;
    engine::Ref<engine::Text> Text_Time;
    engine::Ref<engine::GameObject> Image_updating;

    // ---- state ----
    int LayoutToTopAfterFrames = 3;

    // How a week row is built.
    enum class RowKind { MapPieces, Bosses, DrawGacha, NotAvailable };
    struct RowPlan {
        int entry = 0;        // index into the series' weeks
        int weekNumber = 0;   // the number in the row's label
        RowKind kind = RowKind::NotAvailable;
        bool beforeCurrent = false;  // an earlier week: over or completed
    };
    // The three rows for a series of `weeks` entries whose types are `types` (one per entry), the
    // current week `current` and the weeks played. Past the last entry the index wraps to 0; only
    // the row at the current index itself is built as current.
    static std::vector<RowPlan> planRows(const std::vector<Gval::TaskType>& types, int current, int weeksPlayed);
    // "n / max", or "n/max" for a boss week that waits for its claim.
    static std::string completionText(int n, int max, bool tight = false);
    // p / max; 0 for a maximum of 0 or less.
    static float fillOf(int p, int max);

    void init() override {}
    void show() override;
    void updateUI(const std::string& arg) override;
    void update() override;

    void FillTaskDatas();
    // A waiting text with one to three dots and the hunt enemy's arrival fill on the row's frame
    // image; ends when the panel is no longer active.
    void SearchingExplorerText(const std::string& text, SliderDataFillerEvents* row);

protected:
    void destroyed() override;

private:
    engine::Routine searchingExplorer(std::string text, engine::Ref<engine::Text> label, engine::Ref<engine::Image> fill);
    void clearRows();
};
