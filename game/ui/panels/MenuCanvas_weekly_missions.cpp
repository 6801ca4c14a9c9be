/*
 * Fills the weekly hunt list from the player's saved integers and the authored series. show and
 * updateUI choose between an updating image over an empty list and FillTaskDatas, which reads the
 * saved slots, has planRows decide what to build, then instantiates and dresses the rows one after
 * another. planRows, completionText and fillOf depend on their arguments alone, while the small
 * view helpers write texts, fills and visibility into a row's SliderDataFillerEvents. update
 * separately puts the list at its top once, a few frames in, and searchingExplorer is a coroutine
 * that animates a waiting text.
 */
#include "game/ui/panels/MenuCanvas_weekly_missions.h"

#include <algorithm>
#include <memory>

#include "engine/content/Resources.h"
#include "engine/core/EnumNames.h"
#include "engine/loop/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/base/GeneralConfigsAsset.h"
#include "game/base/Loc.h"
#include "game/frame/Main.h"
#include "game/base/ResLoad.h"
#include "game/base/Tools.h"
#include "game/net/NetworkPacketHandler.h"
#include "game/progression/ProgressAsset.h"
#include "game/progression/SliderDataFillerEvents.h"
#include "game/progression/TaskHandler.h"
#include "game/ui/framework/GUIPanels.h"
#include "game/ui/framework/MenuController.h"
#include "game/ui/framework/MouseDownMethodCall.h"
#include "game/ui/framework/TutorialSettings.h"
#include "game/ui/framework/UI_Event_Holder.h"

using Panel = Gval::GUIPANEL;
using IV = UserData::IntValues;
using TT = Gval::TaskType;

namespace {

constexpr int kRows = 3;
// A saved progress integer doubles as the task's state: values of 0 and up are a count, -1 means
// the reward waits for its claim and -2 that it was claimed. Test for both before using the value
// as a number.
constexpr int kClaimed = -2;
constexpr int kReady = -1;

void setText(const engine::Ref<engine::Text>& t, const std::string& s) {
    if (engine::Text* text = t.get()) text->setText(s);
}
// Switches the whole game object that carries the component, so its children go with it. A null
// component is ignored, which lets callers pass an unset reference's get() directly.
void setShown(engine::Component* c, bool on) {
    if (c) c->gameObject()->setActive(on);
}
void setShown(const engine::Ref<engine::GameObject>& o, bool on) {
    if (engine::GameObject* g = o.get()) g->setActive(on);
}
std::string formatted(Loc::ID id, const std::string& arg) {
    const std::string args[] = {arg};
    return Tools::stringFormat(Loc::getString(id), args);
}
// The bar is drawn by the Image on the slider's first child, so the fill amount goes there and the
// slider's own value stays untouched. A slider without children is left as it is.
void setFill(SliderDataFillerEvents& row, float fill) {
    engine::Slider* slider = row.Slider_playerEvent_Completion.get();
    if (!slider) return;
    engine::Transform* t = slider->transform();
    if (t->childCount() == 0) return;
    if (auto* image = t->getChild(0)->gameObject()->getComponent<engine::Image>()) image->setFillAmount(fill);
}
// A sprite that failed to load comes in as null and leaves the frame with the picture its template
// had.
void setFrame(SliderDataFillerEvents& row, const std::shared_ptr<engine::Sprite>& sprite) {
    if (engine::Image* frame = row.Image_frame.get(); frame && sprite) frame->setSprite(sprite);
}
std::shared_ptr<engine::Sprite> sprite(const std::string& path) { return engine::Resources::load<engine::Sprite>(path); }

// Takes no progress value, because the saved one is -2 by now and not a count; the text shows the
// maximum twice, as "5 / 5" for a maximum of 5.
void claimedView(SliderDataFillerEvents& row, int max) {
    setText(row.Text_vehicle_name, Loc::getString(Loc::ID::text_rewardsruncompleted));
    setShown(row.Image_shine, true);
    setShown(row.Button_claim_reward.get(), false);
    setText(row.Text_completion, MenuCanvas_weekly_missions::completionText(max, max));
    setShown(row.Text_Reward_Header.get(), false);
    setShown(row.Image_frame.get(), false);
    setShown(row.Image_target.get(), false);
}
// As in the claimed view, the saved value (-1) is no count, so the maximum stands in for it.
void readyView(SliderDataFillerEvents& row, int max) {
    setText(row.Text_completion, MenuCanvas_weekly_missions::completionText(max, max));
    setShown(row.Button_claim_reward.get(), true);
    setText(row.Text_vehicle_name, Loc::getString(Loc::ID::text_entermine));
}
// Expects a real count, after the -1 and -2 states are ruled out. With p = 2 and max = 5 the text
// reads "2 / 5" and the bar is filled to 0.4.
void progressView(SliderDataFillerEvents& row, int p, int max) {
    setText(row.Text_completion, MenuCanvas_weekly_missions::completionText(p, max));
    setFill(row, MenuCanvas_weekly_missions::fillOf(p, max));
    setShown(row.Button_claim_reward.get(), false);
}

}  // namespace

std::vector<MenuCanvas_weekly_missions::RowPlan> MenuCanvas_weekly_missions::planRows(
    const std::vector<Gval::TaskType>& types, int current, int weeksPlayed) {
    std::vector<RowPlan> rows;
    if (types.empty()) return rows;
    for (int k = 0; k < kRows; ++k) {
        RowPlan row;
        row.entry = k < int(types.size()) ? k : 0;
        // The current row carries weeksPlayed itself and its neighbours count from there: with
        // weeksPlayed 7 and current 1 the rows are numbered 6, 7 and 8. A wrapped row keeps
        // counting up although its entry is 0 again.
        row.weekNumber = weeksPlayed - current + k;
        row.beforeCurrent = k < current;
        // Rows other than the current one keep the NotAvailable kind, and so does a current week
        // whose task type is none of the three below.
        if (k == current) {
            switch (types[size_t(row.entry)]) {
            case TT::COLLECTMAPPEACES: row.kind = RowKind::MapPieces; break;
            case TT::DEFEATBOSSES: row.kind = RowKind::Bosses; break;
            case TT::DRAWGACHA: row.kind = RowKind::DrawGacha; break;
            default: break;
            }
        }
        rows.push_back(row);
    }
    return rows;
}

std::string MenuCanvas_weekly_missions::completionText(int n, int max, bool tight) {
    return std::to_string(n) + (tight ? "/" : " / ") + std::to_string(max);
}

// The cast comes before the division, since 2 / 5 in integers would be 0. The result is not
// clamped: a p above max gives more than 1.
float MenuCanvas_weekly_missions::fillOf(int p, int max) { return max > 0 ? float(p) / float(max) : 0.0f; }

void MenuCanvas_weekly_missions::show() {
    GUIPanels::closeAllDialogPanels(panelType);
    if (MenuController* hub = MenuController::instance.get())
        for (Panel p : {Panel::MenuCanvas_game_targets, Panel::MenuCanvas_gatcha, Panel::MenuCanvas_vehicles,
                        Panel::MenuCanvas_characters})
            hub->ChangeButtonLayoutPressButtons(p, false);
    Main* main = Main::instance.get();
    // While the daily events are being reset the saved values are not read; the list stays empty
    // under the updating image until an "update_events" call fills it.
    updateUI(main && main->resetDailyEvents ? "updating_wait" : "update_events");
    GUIPanels::updateAllPanelsData("com_upd_call");
    TutorialSettings::IsTutorialCompleted(Loc::ID::Tuto_ExplainWeeklyChallenges, true);
}

// Arguments other than these two are ignored, including the "com_upd_call" that show sends out
// itself, so that broadcast does not build the rows a second time.
void MenuCanvas_weekly_missions::updateUI(const std::string& arg) {
    if (arg == "updating_wait") {
        clearRows();
        setShown(Image_updating, true);
    } else if (arg == "update_events") {
        setShown(Image_updating, false);
        FillTaskDatas();
    }
}

void MenuCanvas_weekly_missions::update() {
    // Counts down once from 3: the first two calls return below, the third reaches 0 and goes on,
    // and later calls stop here.
    if (LayoutToTopAfterFrames <= 0) return;
    if (--LayoutToTopAfterFrames > 0) return;
    // the third frame: the rows have their sizes, so the list can start at its top
    engine::Transform* grid = grid_selection.get();
    // The scroll view is taken to be the grid's grandparent, so a change in the nesting of the
    // authored hierarchy must be followed here.
    engine::Transform* view = grid && grid->parent() ? grid->parent()->parent() : nullptr;
    if (!view) return;
    auto* rect = dynamic_cast<engine::RectTransform*>(view);
    // The scroll position is relative to the content's height, so the layout is rebuilt first to
    // make that height current. Position 1 is the top, and the second rebuild lays the view out
    // again after the move.
    if (rect) engine::LayoutRebuilder::forceRebuildLayoutImmediate(rect);
    if (auto* scroll = view->gameObject()->getComponent<engine::ScrollRect>()) scroll->setVerticalNormalizedPosition(1);
    if (rect) engine::LayoutRebuilder::forceRebuildLayoutImmediate(rect);
}

void MenuCanvas_weekly_missions::clearRows() {
    if (engine::Transform* grid = grid_selection.get()) Tools::destroyChildren(grid);
}

// Rebuilds the list from nothing. Without user data it returns before clearing and the old rows
// stay; the later returns come after the clearing and leave the list empty.
void MenuCanvas_weekly_missions::FillTaskDatas() {
    Main* main = Main::instance.get();
    ResLoad* res = ResLoad::instance.get();
    if (!main || !main->userData) return;
    UserData& ud = *main->userData;
    // A negative week index counts as no series begun, so both slots are set to the first week of
    // the first series. This has to precede the bounds check on current, where a negative number
    // cast to size_t would turn into a huge one and end the fill.
    if (ud.getInt(IV::WeeklyHuntsProgressIndex) < 0) {
        ud.setInt(IV::WeeklyHuntsProgressIndex, 0);
        ud.setInt(IV::WeeklyHuntsProgressAssetIndex, 0);
    }
    clearRows();
    const int current = ud.getInt(IV::WeeklyHuntsProgressIndex);
    const int series = ud.getInt(IV::WeeklyHuntsProgressAssetIndex);
    // saved slots outside the authored series and weeks show no hunt rows
    if (!res || series < 0 || size_t(series) >= res->WeeklyHuntsProgress.size() || !res->WeeklyHuntsProgress[size_t(series)])
        return;
    const auto& weeks = res->WeeklyHuntsProgress[size_t(series)]->progressTargets;
    if (size_t(current) >= weeks.size()) return;
    std::vector<Gval::TaskType> types;
    // A week without a usable first task still adds an entry, as NONE. That keeps types and weeks
    // the same length, so plan.entry is a valid index into both.
    for (const auto& week : weeks) types.push_back(week.tasks.empty() || !week.tasks[0] ? TT::NONE : week.tasks[0]->taskType);

    engine::Transform* grid = grid_selection.get();
    if (!grid) return;
    TaskHandler* handler = TaskHandler::instance.get();
    for (const RowPlan& plan : planRows(types, current, ud.getInt(IV::Weeks_Played))) {
        // Null for a week without tasks, which can reach the NotAvailable case. The three other
        // kinds come from a task's own type, so their rows have one.
        const std::shared_ptr<TaskBase::Task> task = weeks[size_t(plan.entry)].tasks.empty() ? nullptr : weeks[size_t(plan.entry)].tasks[0];
        const std::string label = formatted(Loc::ID::text_week, std::to_string(plan.weekNumber));
        const int max = task ? task->completionMax : 0;
        engine::GameObject* rowTemplate = plan.kind == RowKind::Bosses          ? UI_Weekly_FearFactorEvent.get()
                                          : plan.kind == RowKind::NotAvailable ? UI_Event_Holder_Weekly_Notavailable.get()
                                                                               : UI_Event_Holder.get();
        if (!rowTemplate) continue;
        engine::GameObject* made = engine::instantiate(rowTemplate, grid);
        made->setActive(true);
        // The leading :: is needed: inside this class the plain name means the template field
        // UI_Event_Holder, not the component type.
        auto* holder = made->getComponent<::UI_Event_Holder>();
        // The row's widgets sit on the holder's inner object when there is one, otherwise on the
        // instance itself, as for a template without a holder.
        engine::GameObject* filled = holder && holder->Vehicle_Event_UI ? holder->Vehicle_Event_UI->gameObject() : made;
        auto* row = filled->getComponent<SliderDataFillerEvents>();
        if (!row) continue;
        setText(row->Text_letters, label);

        switch (plan.kind) {
        case RowKind::MapPieces: {
            filled->setActive(true);
            if (task) holder->userDataType = task->userDataType;
            // The authored target is the fallback; the handler's active hunt overrides it when it
            // has a first task.
            Gval::GLOBALTYPE target = task ? task->targetGType : Gval::GLOBALTYPE::None;
            if (handler) {
                const auto active = handler->GetCurrentActiveWeeklyHunt();
                if (!active.tasks.empty() && active.tasks[0]) target = active.tasks[0]->targetGType;
            }
            setFrame(*row, ResLoad::GetCorrectWeeklyHuntEnemyIcon(target));
            const int p = ud.getInt(IV::Progress_Weekly_Map_Peace_Collect);
            if (p == kClaimed) claimedView(*row, max);
            else if (p == kReady) readyView(*row, max);
            else {
                progressView(*row, p, max);
                if (NetworkPacketHandler::GetServerTimeInIntFormatMinusEpoch() >= ud.getInt(IV::Next_WeeklyHuntEnemy_Available_Time)) {
                    // A stored theme of 0 is taken as not chosen yet. The slot is read again after
                    // the call, so the name shown is that of the theme stored then.
                    if (ud.getInt(IV::WeeklyHuntEnemy_Available_Theme) == 0) MenuController::SetNextWeeklyAvailableAndTheme();
                    const auto theme = Gval::THEME(ud.getInt(IV::WeeklyHuntEnemy_Available_Theme));
                    setText(row->Text_vehicle_name, formatted(Loc::ID::text_huntdownenemyfrom, Loc::getThemeName(theme)));
                }
            }
            break;
        }
        case RowKind::Bosses: {
            // Limits the count to 0..max, so 5 defeated bosses with a maximum of 3 show as 3. The
            // inner std::max keeps the upper bound from falling below 0, for which std::clamp is
            // undefined.
            const int n = std::clamp(handler ? handler->GetBossDefeatedCount() : 0, 0, std::max(max, 0));
            setText(row->Text_description, formatted(Loc::ID::text_destroyenoughbosses, "3"));
            const bool claimed = ud.getInt(IV::Defeated_WeeklyBosses) == kClaimed;
            if (claimed) {
                setText(row->Text_vehicle_name, Loc::getString(Loc::ID::text_rewardsruncompleted));
                setShown(row->Image_shine, true);
                setShown(row->Button_claim_reward.get(), false);
                setText(row->Text_completion, completionText(max, max));
                setShown(row->Text_Reward_Header.get(), false);
                setShown(row->Image_target.get(), false);
            } else if (n >= max) {
                setText(row->Text_completion, completionText(n, max, true));
                setShown(row->Button_claim_reward.get(), true);
                setText(row->Text_vehicle_name, Loc::getString(Loc::ID::text_entermine));
            } else {
                progressView(*row, n, max);
                setText(row->Text_vehicle_name, Loc::getString(Loc::ID::text_defeatbossesforarewardrun));
            }
            break;
        }
        case RowKind::DrawGacha: {
            filled->setActive(true);
            if (task) holder->userDataType = task->userDataType;
            setFrame(*row, sprite("GeneralImages/Button_Gatcha"));
            // Map piece rows are made from the same template, so the argument that tells the claim
            // call which reward is meant is set on this instance.
            if (engine::Button* claim = row->Button_claim_reward.get())
                if (auto* call = claim->gameObject()->getComponent<MouseDownMethodCall>())
                    call->arg1 = "weeklyminedrawgacha";
            // The counter is whichever slot the task names, whereas map pieces read a fixed one. A
            // task that names none counts as 0.
            const int p = task && task->userDataType != IV::None ? ud.getInt(task->userDataType) : 0;
            if (p == kClaimed) claimedView(*row, max);
            else if (p == kReady) readyView(*row, max);
            else {
                progressView(*row, p, max);
                setText(row->Text_vehicle_name, Loc::getString(Loc::ID::text_collectprizesforarewardrun));
            }
            break;
        }
        case RowKind::NotAvailable: {
            const TT type = task ? task->taskType : TT::NONE;
            // The icon's path is built from the enumerator's name, so renaming a GLOBALTYPE value
            // also changes which resource is loaded.
            if (type == TT::COLLECTMAPPEACES)
                setFrame(*row, sprite("GeneralImages/Icon_" + std::string(engine::enumName(task->targetGType))));
            else if (type == TT::DEFEATBOSSES)
                setFrame(*row, sprite("GeneralImages/Icon_Bosses"));
            // A week still to come keeps the texts and images of its template, apart from the week
            // label and the frame icon.
            if (plan.beforeCurrent) {
                const bool done = handler && handler->IsWeeklyHuntCompleted(plan.entry);
                setText(row->Text_vehicle_name, Loc::getString(done ? Loc::ID::text_completed : Loc::ID::text_weekisover));
                if (done) setShown(row->Image_shine, true);
                else setShown(row->Image_target.get(), true);
            }
            break;
        }
        }
    }
}

// Relies on the order of the frame image's children: the fill image first, the text second. With
// fewer than two children nothing starts.
void MenuCanvas_weekly_missions::SearchingExplorerText(const std::string& text, SliderDataFillerEvents* row) {
    engine::Image* frame = row ? row->Image_frame.get() : nullptr;
    if (!frame) return;
    engine::Transform* t = frame->transform();
    if (t->childCount() < 2) return;
    engine::Ref<engine::Text> label = t->getChild(1)->gameObject()->getComponent<engine::Text>();
    engine::Ref<engine::Image> fill = t->getChild(0)->gameObject()->getComponent<engine::Image>();
    startRoutine(searchingExplorer(text, label, fill));
}

// The text is taken by value and the widgets as Ref because the coroutine outlives the call that
// started it, and a row may be destroyed between frames; each get() below looks again.
engine::Routine MenuCanvas_weekly_missions::searchingExplorer(std::string text, engine::Ref<engine::Text> label,
                                                              engine::Ref<engine::Image> fill) {
    float interval = 0.5f;
    int dots = 1;
    while (gameObject()->activeInHierarchy()) {
        Main* main = Main::instance.get();
        const GeneralConfigsAsset* g = ResLoad::instance ? ResLoad::instance->generalConfigsAsset.get() : nullptr;
        if (engine::Image* image = fill.get(); image && main && main->userData && g && g->WeeklyHuntAvailableAfterTimeInSeconds > 0) {
            const double left = double(main->userData->getInt(IV::Next_WeeklyHuntEnemy_Available_Time)) -
                                NetworkPacketHandler::GetServerTimeInIntFormatMinusEpoch();
            // The share of the waiting time that has passed: with 900 of 3600 seconds left the
            // fill is 0.75. The check for a duration above 0 guards this division.
            image->setFillAmount(float(1.0 - left / g->WeeklyHuntAvailableAfterTimeInSeconds));
        }
        if (interval < 0) {
            interval = 0.5f;
            // Steps 1, 2, 3 and back to 1, about every half second of frame time.
            dots = dots % 3 + 1;
        }
        interval -= engine::Time::deltaTime();
        if (engine::Text* l = label.get()) l->setText(text + std::string(size_t(dots), '.'));
        co_await engine::nextFrame();
    }
}

void MenuCanvas_weekly_missions::destroyed() { GUIPanels::updateAllPanelsData("com_upd_call"); }

// The strings are the names under which the fields are looked up, so renaming one breaks the link
// to data that uses it, even though the code still compiles.
ENGINE_REGISTER(MenuCanvas_weekly_missions) {
    using P = MenuCanvas_weekly_missions;
    t.base<GUIPanelBase>();
    t.field("grid_selection", &P::grid_selection);
    t.field("Holder_record", &P::Holder_record);
    t.field("ScrollRect_records", &P::ScrollRect_records);
    t.field("UI_Event_Holder", &P::UI_Event_Holder);
    t.field("UI_Weekly_FearFactorEvent", &P::UI_Weekly_FearFactorEvent);
    t.field("UI_Event_Holder_Weekly_Notavailable", &P::UI_Event_Holder_Weekly_Notavailable);
    t.field("Text_Time", &P::Text_Time);
    t.field("Image_updating", &P::Image_updating);
}
