/*
 * Works out the bonus for finished daily tasks and for koins collected in runs, and shows how each
 * comes about. The work is in updateUI, which answers to "updateinfo" alone: it rebuilds the task
 * icons, adds tasksBonusOf and runsBonusOf into adRewardAmount and stores that sum on the panel's
 * own ClaimAmount for the ad request. init triggers this once and then refreshes the panels; show
 * clears away other dialogs and the hub's buttons.
 */
#include "game/ui/panels/MenuCanvas_dailytaskscompletedbonus_window.h"

#include <algorithm>

#include "engine/core/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/base/AppState.h"
#include "game/base/GeneralConfigsAsset.h"
#include "game/base/ResLoad.h"
#include "game/base/Tools.h"
#include "game/playerdata/UserData.h"
#include "game/progression/PlayerTasks.h"
#include "game/progression/TaskHandler.h"
#include "game/ui/framework/ClaimAmount.h"
#include "game/ui/framework/GUIPanels.h"
#include "game/ui/framework/MenuController.h"
#include "game/ui/framework/TutorialSettings.h"

using Panel = Gval::GUIPANEL;

namespace {

constexpr int kClaimed = -2;
// Drawn as done like a claimed task, but worth nothing: tasksBonusOf counts kClaimed only.
constexpr int kThemeUnlockTaken = -555;

const GeneralConfigsAsset& configs() {
    static const GeneralConfigsAsset fallback;
    ResLoad* res = ResLoad::instance.get();
    return res && res->generalConfigsAsset ? *res->generalConfigsAsset : fallback;
}
void setText(const engine::Ref<engine::Text>& t, const std::string& s) {
    if (engine::Text* text = t.get()) text->setText(s);
}
// Takes null and objects without an image, so callers can pass a child unchecked.
void tintGrey(engine::GameObject* o) {
    if (auto* image = o ? o->getComponent<engine::Image>() : nullptr) image->setColor(engine::Color::grey());
}

}  // namespace

bool MenuCanvas_dailytaskscompletedbonus_window::drawnAsDone(int progress) {
    return progress == kClaimed || progress == kThemeUnlockTaken;
}

// Counts the tasks whose progress is exactly -2 and skips null entries. With a multiplier of 100,
// progress values of -2, -2, 3 and -555 give 200.
int MenuCanvas_dailytaskscompletedbonus_window::tasksBonusOf(const std::vector<std::shared_ptr<TaskBase::Task>>& tasks,
                                                             int multiplier) {
    const auto claimed = std::count_if(tasks.begin(), tasks.end(), [](const auto& t) { return t && t->progress == kClaimed; });
    return int(claimed) * multiplier;
}

// The cap applies to the koins, so the bonus ends at maxKoins times multiplier: 700 koins at 2
// with a maximum of 500 would be 1400 and become 1000. Negative koins give 0.
int MenuCanvas_dailytaskscompletedbonus_window::runsBonusOf(int koins, int multiplier, int maxKoins) {
    // The products are taken in long long so that they cannot overflow an int. The floor of 0
    // keeps the upper bound from falling below the lower one, which std::clamp does not allow.
    const long long top = std::max(0LL, (long long)maxKoins * multiplier);
    return int(std::clamp((long long)koins * multiplier, 0LL, top));
}

void MenuCanvas_dailytaskscompletedbonus_window::init() {
    updateUI("updateinfo");
    // This panel's updateUI ignores "com_upd_call", so the broadcast does not build its icons a
    // second time.
    GUIPanels::updateAllPanelsData("com_upd_call");
}

void MenuCanvas_dailytaskscompletedbonus_window::show() {
    GUIPanels::closeAllDialogPanels(panelType);
    if (MenuController* hub = MenuController::instance.get())
        for (Panel p : {Panel::MenuCanvas_game_targets, Panel::MenuCanvas_gatcha, Panel::MenuCanvas_vehicles,
                        Panel::MenuCanvas_characters})
            hub->ChangeButtonLayoutPressButtons(p, false);
    // Applies only between the two steps: the bonus has been unlocked, but its explanation is not
    // yet completed.
    if (TutorialSettings::IsTutorialCompleted(Loc::ID::Tuto_UnlockedDailyTasksCompletionBonus) &&
        !TutorialSettings::IsTutorialCompleted(Loc::ID::Tuto_ExplainDailyTasksCompletionBonus))
        TutorialSettings::IsTutorialCompleted(Loc::ID::Tuto_ExplainDailyTasksCompletionBonus, true);
}

void MenuCanvas_dailytaskscompletedbonus_window::updateUI(const std::string& arg) {
    if (arg != "updateinfo") return;
    const GeneralConfigsAsset& g = configs();
    TaskHandler* handler = TaskHandler::instance.get();
    const PlayerTasks* daily = handler ? handler->dailyPlayerEventTasks.get() : nullptr;

    int tasksBonus = 0;
    // With no daily tasks the grid and the calculation text stay untouched, and the tasks add 0.
    if (daily && !daily->tasks.empty()) {
        int done = 0;
        if (engine::Transform* grid = gridLayout.get()) Tools::destroyChildren(grid);
        for (const auto& task : daily->tasks) {
            // A null task gets an icon too, drawn as not done.
            const bool isDone = task && drawnAsDone(task->progress);
            done += isDone ? 1 : 0;
            // Comes after the counting, so the number of done tasks is right even when no icons
            // can be built.
            if (!gridLayout || !Image_dailytaskbonusicon) continue;
            engine::GameObject* icon = engine::instantiate(Image_dailytaskbonusicon.get(), gridLayout.get());
            icon->setActive(true);
            if (isDone) continue;
            tintGrey(icon);
            // The tint of a parent image does not reach its children, so the picture in child 0 is
            // greyed separately.
            if (icon->transform()->childCount() > 0) tintGrey(icon->transform()->getChild(0)->gameObject());
        }
        tasksBonus = tasksBonusOf(daily->tasks, g.MultiplierDailyTasksBonus);
        setText(Text_bonuscalctasks, std::to_string(done) + " X " + std::to_string(g.MultiplierDailyTasksBonus) + " = " +
                                         std::to_string(tasksBonus));
    }

    const int k = AppState::userData() ? AppState::userData()->getInt(UserData::IntValues::KoinsCollectedRunsDailyBonus) : 0;
    const int runsBonus = runsBonusOf(k, g.MultiplierKoinsBonus, g.MaxKoinsCollectedDailyBonus);
    // A maximum of 0 would divide by zero, so the slider is set empty. Otherwise it gets the plain
    // share, 250 of 500 giving 0.5.
    if (engine::Slider* slider = Slider_runs.get())
        slider->setValue(g.MaxKoinsCollectedDailyBonus > 0 ? float(k) / float(g.MaxKoinsCollectedDailyBonus) : 0.0f);
    setText(Text_bonuscalcruns_slider, std::to_string(k) + " / " + std::to_string(g.MaxKoinsCollectedDailyBonus));
    setText(Text_bonuscalcnruns,
            std::to_string(k) + " X " + std::to_string(g.MultiplierKoinsBonus) + " = " + std::to_string(runsBonus));

    adRewardAmount = tasksBonus + runsBonus;
    setText(Text_bonus, std::to_string(adRewardAmount));
    // the ad request reads what the window shows from the window
    auto* carried = gameObject()->getComponent<ClaimAmount>();
    // Added on the first refresh and reused later, so the panel carries a single amount, the
    // latest one.
    if (!carried) carried = gameObject()->addComponent<ClaimAmount>();
    carried->set(adRewardAmount);
    // With nothing earned there is no amount to offer, so the button's text changes instead.
    if (adRewardAmount == 0)
        if (engine::GameObject* button = Press_Button_Gatcha_by_Ad.get()) {
            // restart its appearance and offer the koins an ad brings
            button->setActive(false);
            button->setActive(true);
            // The label is expected as child 1 of the button; with fewer children the button keeps
            // its authored text.
            if (button->transform()->childCount() > 1)
                if (auto* label = button->transform()->getChild(1)->gameObject()->getComponent<engine::Text>())
                    label->setText("GET MORE KOINS!");
        }
}

void MenuCanvas_dailytaskscompletedbonus_window::destroyed() { GUIPanels::updateAllPanelsData("com_upd_call"); }

// adRewardAmount is not among the registered fields: updateUI works it out anew on each
// "updateinfo".
ENGINE_REGISTER(MenuCanvas_dailytaskscompletedbonus_window) {
    using P = MenuCanvas_dailytaskscompletedbonus_window;
    t.base<GUIPanelBase>();
    t.field("gridLayout", &P::gridLayout);
    t.field("Text_bonuscalctasks", &P::Text_bonuscalctasks);
    t.field("Slider_runs", &P::Slider_runs);
    t.field("Text_bonuscalcruns_slider", &P::Text_bonuscalcruns_slider);
    t.field("Text_bonuscalcnruns", &P::Text_bonuscalcnruns);
    t.field("Text_bonus", &P::Text_bonus);
    t.field("Press_Button_Gatcha_by_Ad", &P::Press_Button_Gatcha_by_Ad);
    t.field("Image_dailytaskbonusicon", &P::Image_dailytaskbonusicon);
}
