/*
 * Builds the list of the day's challenges, one row per task, and shows the time left for them.
 * updateUI picks either the waiting view or the list, which FillTaskDatas rebuilds from nothing:
 * it clones the row template, lets fillRow dress the clone for the task's type and drops a clone
 * that cannot be filled. A task's progress has two meanings: from 0 up it is a count, while the
 * negative markers below are claim states. Claims are not carried out here; a row only prepares
 * its claim button with an argument and an amount.
 */
#include "game/ui/panels/MenuCanvas_events.h"

#include <algorithm>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/core/EnumNames.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/sdk/Sdk.h"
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
#include "game/net/PacketHandler.h"
#include "game/progression/PlayerProgress.h"
#include "game/progression/PlayerTasks.h"
#include "game/progression/SliderDataFiller.h"
#include "game/progression/SliderDataFillerEvents.h"
#include "game/progression/TaskHandler.h"
#include "game/progression/CharacterData.h"
#include "game/progression/CharacterInfoAsset.h"
#include "game/services/Analytics.h"
#include "game/ui/framework/ClaimAmount.h"
#include "game/ui/framework/GUIPanelActions.h"
#include "game/ui/framework/GUIPanels.h"
#include "game/ui/framework/MenuController.h"
#include "game/ui/framework/MouseDownMethodCall.h"
#include "game/ui/framework/TutorialSettings.h"
#include "game/ui/framework/UI_Event_Holder.h"

using IV = UserData::IntValues;
using Panel = Gval::GUIPANEL;
using Kind = Gval::TaskType;

namespace {

// Progress is a plain int on the task, so the markers are cast once here and compared as numbers
// in fillRow.
constexpr int kClaimable = int(TaskProgressMarker::COMPLETED_UNCLAIMED);
constexpr int kClaimed = int(TaskProgressMarker::CLAIMED);
constexpr int kThemeTaken = int(TaskProgressMarker::THEME_UNLOCK_CLAIMED);

// Views differ in which parts they have, so a missing parent or a child index past the end gives
// null instead of a bad access.
engine::Transform* childOf(engine::Transform* t, int i) {
    return t && i >= 0 && i < t->childCount() ? t->getChild(i) : nullptr;
}

template <class T>
void setShown(const engine::Ref<T>& part, bool on) {
    if (T* p = part.get()) p->gameObject()->setActive(on);
}
void setShown(const engine::Ref<engine::GameObject>& part, bool on) {
    if (engine::GameObject* p = part.get()) p->setActive(on);
}

void setText(const engine::Ref<engine::Text>& part, const std::string& value) {
    if (engine::Text* p = part.get()) p->setText(value);
}

std::string formatted(Loc::ID id, const std::vector<std::string>& args) {
    return Tools::stringFormat(Loc::getString(id), std::span<const std::string>(args.data(), args.size()));
}

std::shared_ptr<engine::Sprite> sprite(const std::string& path) { return engine::Resources::load<engine::Sprite>(path); }

void setSprite(const engine::Ref<engine::Image>& part, std::shared_ptr<engine::Sprite> s) {
    if (engine::Image* p = part.get()) p->setSprite(std::move(s));
}

const GeneralConfigsAsset* configs() { return ResLoad::instance ? ResLoad::instance->generalConfigsAsset.get() : nullptr; }

const std::vector<std::shared_ptr<ItemAsset>>& bonusAssets() {
    // The function returns a reference, so the empty list used without ResLoad has to be static; a
    // local one would be gone when the caller reads it.
    static const std::vector<std::shared_ptr<ItemAsset>> none;
    return ResLoad::instance ? ResLoad::instance->bonusAssets : none;
}

// The map icon's picture (its child 0) of a theme on the menu hub.
std::shared_ptr<engine::Sprite> mapIconSprite(Gval::THEME theme) {
    MenuController* hub = MenuController::instance.get();
    const int i = int(theme);
    // The theme's number is the index into map_icons. A negative number, one past the end or an
    // empty slot gives no picture.
    if (!hub || i < 0 || size_t(i) >= hub->map_icons.size() || !hub->map_icons[size_t(i)]) return nullptr;
    engine::Transform* icon = childOf(hub->map_icons[size_t(i)]->transform(), 0);
    auto* image = icon ? icon->gameObject()->getComponent<engine::Image>() : nullptr;
    return image ? image->sprite() : nullptr;
}

// The slider's count and name texts and its fill (child 0).
struct SliderParts {
    SliderDataFiller* filler = nullptr;
    engine::Image* fill = nullptr;

    // Only borrowed pointers are collected, for use while one row is being filled. When the view
    // has no slider, both stay null and the setters below do nothing.
    explicit SliderParts(const SliderDataFillerEvents& view) {
        engine::Slider* slider = view.Slider_playerEvent_Completion.get();
        if (!slider) return;
        filler = slider->gameObject()->getComponent<SliderDataFiller>();
        if (engine::Transform* c = childOf(slider->transform(), 0)) fill = c->gameObject()->getComponent<engine::Image>();
    }
    void completion(const std::string& s) const {
        if (filler && filler->Text_completion) filler->Text_completion->setText(s);
    }
    void name(const std::string& s) const {
        if (filler && filler->Text_name) filler->Text_name->setText(s);
    }
    void showName(bool on) const {
        if (filler && filler->Text_name) filler->Text_name->gameObject()->setActive(on);
    }
    void fillTo(float f) const {
        if (fill) fill->setFillAmount(f);
    }
};

// 3 of 4 gives 0.75, and a maximum of 0 gives an empty bar instead of a division by zero. The
// result is not limited here, so a value above the maximum gives more than 1.
float fraction(int value, int max) { return max > 0 ? float(value) / float(max) : 0.f; }

// Claimable: the claim button shows and the progress bar (the view's child 0) goes.
void claimable(const SliderDataFillerEvents& view) {
    setShown(view.Button_claim_reward, true);
    if (engine::Transform* bar = childOf(view.transform(), 0)) bar->gameObject()->setActive(false);
}

// The claimed state of every row kind ends here. In the letters row Image_bg_2 carries the vehicle
// picture, so that picture disappears along with the reward header.
void claimedLook(const SliderDataFillerEvents& view) {
    setShown(view.Image_shine, true);
    setShown(view.Text_Reward_Header, false);
    setShown(view.Image_bg_2, false);
}

// The claim's argument and the amount it pays, on the view's claim button.
void bindClaim(const SliderDataFillerEvents& view, const std::string& arg, std::optional<int> amount) {
    engine::Button* button = view.Button_claim_reward.get();
    if (!button) return;
    // An empty argument leaves the one already on the button in place. The treasures, photo and
    // boost rows pass none, while the letters row chooses between two.
    if (!arg.empty())
        if (auto* binding = button->gameObject()->getComponent<MouseDownMethodCall>()) binding->arg1 = arg;
    auto* carried = button->gameObject()->getComponent<ClaimAmount>();
    // The amount travels on a component of the button itself, which is added the first time it is
    // needed.
    if (!carried) carried = button->gameObject()->addComponent<ClaimAmount>();
    // A claim without an amount clears the component, so that a number left from an earlier
    // binding is not taken for this one.
    if (amount) carried->set(*amount);
    else carried->clear();
}

// A task at -1 on a treasures, photo or boost row: the claim pays amount.
void claimableRow(const SliderDataFillerEvents& view, const SliderParts& slider, int amount) {
    // The order of these two calls is free, but both are needed: the first makes the button
    // visible, the second gives it the amount that the row promises.
    claimable(view);
    bindClaim(view, "", amount);
    slider.fillTo(1);
    slider.completion(Loc::getString(Loc::ID::text_completed));
    slider.showName(false);
}

// A task at -2 on a treasures, photo or boost row.
void claimedRow(SliderDataFillerEvents& view, const SliderParts& slider) {
    slider.fillTo(1);
    setText(view.Text_vehicle_name, Loc::getString(Loc::ID::text_jobwelldone));
    slider.completion(Loc::getString(Loc::ID::text_completed));
    slider.showName(false);
    setShown(view.Button_claim_reward, false);
    claimedLook(view);
    setShown(view.Text_reward, false);
}

}  // namespace

// The reward grows with the task's size inside fixed bounds. 4 × 200 gives 800, 2 × 200 = 400 is
// raised to 500, and 200 × 200 = 40000 is cut to 20000. A perTask of 0, as passed when the config
// is missing, therefore still gives 500.
int MenuCanvas_events::snapshotReward(int completionMax, int perTask) {
    return std::clamp(completionMax * perTask, 500, 20000);
}

// White down to the last hour, then green and blue fall together and the text turns reddish. At
// 1800 s they are (0.5 × -135 + 255) / 255, about 0.74, and at 0 s 120 / 255, about 0.47. At 3600
// s the formula would give 1, so the colour changes without a jump.
engine::Color MenuCanvas_events::countdownColour(int secondsLeft) {
    if (secondsLeft >= 3600) return engine::Color(1, 1, 1, 1);
    const float g = ((1.f - float(secondsLeft) / 3600.f) * -135.f + 255.f) / 255.f;
    return engine::Color(1, g, g, 1);
}

// What is no longer collectable counts as collected: a maximum of 5 with 2 left gives 3, and 7
// left gives 0 instead of a negative count. The inner max keeps the upper bound at 0 or more,
// because std::clamp requires that it is not below the lower one.
int MenuCanvas_events::treasuresCollected(int completionMax, int stillCollectable) {
    return std::clamp(completionMax - stillCollectable, 0, std::max(completionMax, 0));
}

void MenuCanvas_events::init() {
    engine::AnalyticsService& service = engine::Sdk::analytics();
    // Analytics is started only when it is not running yet, so opening the panel again does not
    // initialise it a second time.
    if (!service.hasStarted()) Analytics::init(PacketHandler::userId);
}

void MenuCanvas_events::show() {
    GUIPanels::closeAllDialogPanels(panelType);
    if (MenuController* hub = MenuController::instance.get())
        for (Panel p : {Panel::MenuCanvas_game_targets, Panel::MenuCanvas_gatcha, Panel::MenuCanvas_vehicles,
                        Panel::MenuCanvas_characters})
            hub->ChangeButtonLayoutPressButtons(p, false);
    const Main* m = Main::instance.get();
    // While resetDailyEvents is set, the waiting view is shown in place of the tasks still held.
    // Without a Main the list is attempted.
    updateUI(m && m->resetDailyEvents ? "updating_wait" : "update_events");
    GUIPanels::updateAllPanelsData("com_upd_call");
    TutorialSettings::IsTutorialCompleted(Loc::ID::Tuto_ExplainDailyChallenges, true);
}

void MenuCanvas_events::update() {
    const int s = Analytics::DailyEventRemainingTime();
    if (engine::Text* time = Text_Time.get()) {
        time->setColor(countdownColour(s));
        time->setText(Tools::returnTimeInHoursMinutesSecondsFormat_SeparatedByColons(s));
    }
    // The counter works as a one-shot delay. Starting from 3, two frames only count down and the
    // third does the work; at 0 or below the rest of the method is skipped.
    if (LayoutToTopAfterFrames <= 0) return;
    if (--LayoutToTopAfterFrames > 0) return;
    // the list starts at its top once its rows have been laid out
    engine::Transform* viewport = grid_selection ? grid_selection->parent() : nullptr;
    // The ScrollRect is looked for two levels above the grid, past the viewport. A layout nested
    // differently ends the method without scrolling.
    engine::Transform* view = viewport ? viewport->parent() : nullptr;
    auto* scroll = view ? view->gameObject()->getComponent<engine::ScrollRect>() : nullptr;
    if (!scroll) return;
    auto* rect = view->gameObject()->getComponent<engine::RectTransform>();
    // The layout is rebuilt before the position is set, so that the position is applied to the
    // current content size, and again afterwards so that the result is in place within this frame.
    if (rect) engine::LayoutRebuilder::forceRebuildLayoutImmediate(rect);
    scroll->setVerticalNormalizedPosition(1);
    if (rect) engine::LayoutRebuilder::forceRebuildLayoutImmediate(rect);
}

void MenuCanvas_events::clearRows() {
    // The rows are destroyed at once and not at the end of the frame, since FillTaskDatas adds the
    // new ones to the same grid straight after this.
    if (grid_selection) Tools::destroyChildrenImmediate(grid_selection.get());
}

void MenuCanvas_events::showWaiting() {
    clearRows();
    // The updating picture stays on until a later "update_events" call finds tasks and turns it
    // off.
    setShown(Image_updating, true);
}

void MenuCanvas_events::updateUI(const std::string& arg) {
    if (arg == "updating_wait") {
        showWaiting();
        return;
    }
    // Other arguments are ignored. That includes the "com_upd_call" that show and destroyed send
    // to the panels, so those broadcasts do not rebuild the rows.
    if (arg != "update_events") return;
    const UserData* ud = PlayerProgress::currentUserData();
    // The title is written before the rows are filled, because FillTaskDatas may replace it when
    // enough of them are claimed.
    setText(Text_Events, formatted(Loc::ID::text_daychallenges, {std::to_string(ud ? ud->getInt(IV::Days_Played) : 0)}));
    TaskHandler* tasks = TaskHandler::instance.get();
    if (tasks && tasks->dailyPlayerEventTasks && !tasks->dailyPlayerEventTasks->tasks.empty()) {
        setShown(Image_updating, false);
        const bool themed = tasks->DailyRewardTheme != Gval::THEME::NONE;
        // With a theme of NONE the name and picture are not updated, only hidden, so a stale theme
        // is not seen.
        if (themed) {
            setText(Text_Theme, engine::enumName(tasks->DailyRewardTheme));
            setSprite(Image_theme, mapIconSprite(tasks->DailyRewardTheme));
        }
        setShown(Text_Theme, themed);
        setShown(Image_theme, themed);
        FillTaskDatas();
        return;
    }
    showWaiting();
    // The waiting view is already up at this point. With no task handler, or with a request made
    // shortly before, it stays without a new request going out.
    if (!tasks || tasks->RetryDDNAEngage) return;
    // no tasks yet: ask the service again, and not again for 5 s
    if (Main* m = Main::instance.get()) m->startRoutine(m->SendAndWaitDDNARequests(false));
    // The flag is raised here but not lowered in this class. Until it is cleared, further
    // "update_events" calls without tasks stop at the check above.
    tasks->RetryDDNAEngage = true;
    tasks->WaitRetryDDNAEngageTime = 5;
    if (Analytics::Analytics_Session) ++Analytics::Analytics_Session->daily_events_null_count;
}

void MenuCanvas_events::FillTaskDatas() {
    clearRows();
    TaskHandler* tasks = TaskHandler::instance.get();
    // The old rows are already gone here, so a missing grid, template or task list leaves the list
    // empty instead of showing outdated rows.
    if (!grid_selection || !UI_Event_Holder || !tasks || !tasks->dailyPlayerEventTasks) return;
    int claimedRows = 0;
    for (const auto& task : tasks->dailyPlayerEventTasks->tasks) {
        if (!task) continue;
        engine::GameObject* rowObj = engine::instantiate(UI_Event_Holder.get(), grid_selection.get(), false);
        // The clone is turned on explicitly, so it shows even when the template itself is
        // inactive.
        rowObj->setActive(true);
        // The leading :: names the component type; inside this class the bare name UI_Event_Holder
        // is the field with the row template.
        auto* row = rowObj->getComponent<::UI_Event_Holder>();
        // fillRow may already have turned on parts of the row before it gives up, so the whole
        // clone is removed at once and takes no room in the grid. Such a row is not in
        // claimedRows, which is raised only on paths that return true.
        if (!row || !fillRow(*row, task, claimedRows)) engine::destroyImmediate(rowObj);
    }
    // Three claimed rows are enough to switch the title from the day count to the text about new
    // challenges, whatever the state of the remaining rows.
    if (claimedRows > 2) setText(Text_Events, Loc::getString(Loc::ID::text_newchallengesin));
}

// Returns false when the row cannot be drawn: the type has no case below, the view it needs is
// missing, or the letters row finds no vehicle icon. The claim states are tested before the plain
// count in each case, because a negative progress must not reach the count texts or the bar.
bool MenuCanvas_events::fillRow(::UI_Event_Holder& row, const std::shared_ptr<TaskBase::Task>& task, int& claimedRows) {
    row.userDataType = task->userDataType;
    // All four views are turned off first and the chosen case turns on its own, so the state they
    // have in the template does not matter.
    for (auto* v : {row.Vehicle_Event_UI.get(), row.Letters_Event_UI.get(), row.Daily_Theme_UI.get(),
                    row.CollectAllTreasures_UI.get()})
        if (v) v->gameObject()->setActive(false);
    auto viewOf = [](engine::RectTransform* v) { return v ? v->gameObject()->getComponent<SliderDataFillerEvents>() : nullptr; };
    TaskHandler* tasks = TaskHandler::instance.get();
    Main* m = Main::instance.get();
    const int p = task->progress;
    const int max = task->completionMax;

    switch (task->taskType) {
    case Kind::COLLECTALLTREASURES: {
        SliderDataFillerEvents* view = viewOf(row.CollectAllTreasures_UI.get());
        if (!view) return false;
        view->gameObject()->setActive(true);
        setShown(view->Image_frame, false);
        const SliderParts slider(*view);
        std::vector<std::shared_ptr<engine::Sprite>> stillCollectable, icons;
        // This call returns the count and also fills stillCollectable, which the icon lookup on
        // the next line takes as its input. The two therefore have to stay in this order.
        const int remaining = m ? m->ReturnTreasuresAvailableCount(stillCollectable) : 0;
        if (m) m->ReturnTreasureIconsAvailableByTreasuresAvailableForCollectDailyEventFlag(icons, stillCollectable);
        // The slots are the children of Image_target. Icons beyond the last slot are not drawn,
        // and slots beyond the last icon keep the state they have in the template.
        if (engine::Image* target = view->Image_target.get())
            for (size_t i = 0; i < icons.size() && int(i) < target->transform()->childCount(); ++i) {
                engine::GameObject* slot = target->transform()->getChild(int(i))->gameObject();
                // a theme without a picture for the treasure keeps its slot empty, not a white square
                slot->setActive(icons[i] != nullptr);
                if (auto* image = slot->getComponent<engine::Image>()) image->setSprite(icons[i]);
            }
        // The shown "+1" and the amount 1 given to claimableRow below are separate literals and
        // have to be changed together.
        setText(view->Text_reward, "+1");
        setShown(view->Text_reward, true);
        if (p == kClaimable) {
            claimableRow(*view, slider, 1);
        } else if (p == kClaimed) {
            claimedRow(*view, slider);
            ++claimedRows;
        } else {
            setShown(view->Button_claim_reward, false);
            // The count comes from what is still collectable and not from the task's progress,
            // which serves only for the claim states here. With a maximum of 8 and 3 left the row
            // reads "5 / 8" and the bar stands at 0.625.
            const int collected = treasuresCollected(max, remaining);
            slider.completion(std::to_string(collected) + " / " + std::to_string(max));
            slider.fillTo(fraction(collected, max));
        }
        return true;
    }
    case Kind::DAILYTHEME:
    case Kind::COLLECTBOOSTTYPES: {
        SliderDataFillerEvents* view = viewOf(row.Daily_Theme_UI.get());
        if (!view) return false;
        view->gameObject()->setActive(true);
        setShown(view->Image_frame, false);
        if (task->taskType == Kind::DAILYTHEME) {
            const Gval::THEME theme = tasks ? tasks->DailyRewardTheme : Gval::THEME::NONE;
            setSprite(view->Image_target, mapIconSprite(theme));
            setText(view->Text_vehicle_name, formatted(Loc::ID::text_takeamountofcrashphotosintheme,
                                                       {std::to_string(max), Loc::getThemeName(theme)}));
        } else {
            setSprite(view->Image_target, sprite("GeneralImages/" + engine::enumName(task->targetGType)));
            // The photo and boost rows share one view. The boost row removes the first child of
            // the picture, while the photo row keeps it. This touches only the clone, so later
            // rows made from the template still have it.
            if (engine::Image* target = view->Image_target.get(); target && target->transform()->childCount() > 0)
                engine::destroyImmediate(target->transform()->getChild(0)->gameObject());
            setText(view->Text_vehicle_name,
                    formatted(Loc::ID::text_collectamountofboosttypes,
                              {std::to_string(max), Loc::GetDescriptionBasedOnGlobaltype(task->targetGType)}));
        }
        const GeneralConfigsAsset* g = configs();
        // One value serves both the label and the claim button, so the reward shown and the amount
        // carried by the claim are the same.
        const int koins = snapshotReward(max, g ? g->SnapShotDailyReward : 0);
        setText(view->Text_reward, "+" + std::to_string(koins));
        setShown(view->Text_reward, true);
        const SliderParts slider(*view);
        if (p == kClaimable) {
            claimableRow(*view, slider, koins);
        } else if (p == kClaimed) {
            claimedRow(*view, slider);
            ++claimedRows;
        } else {
            setShown(view->Button_claim_reward, false);
            // Unlike the treasures row, this one reads the task's own progress: 2 of 5 gives "2 /
            // 5" and a bar at 0.4.
            slider.completion(std::to_string(p) + " / " + std::to_string(max));
            slider.fillTo(fraction(p, max));
            slider.name(task->getDescription());
        }
        return true;
    }
    case Kind::COLLECTLETTERS: {
        SliderDataFillerEvents* view = viewOf(row.Letters_Event_UI.get());
        if (!view) return false;
        view->gameObject()->setActive(true);
        setText(view->Text_reward, task->getRewardDescription(bonusAssets()));
        setText(view->Text_vehicle_name, tasks ? tasks->DailyWord : std::string());
        const UserData* ud = PlayerProgress::currentUserData();
        const auto vehicle = Gval::GLOBALTYPE(ud ? ud->getInt(IV::DailyRewardVehicle) : 0);
        auto vehicleSprite = sprite("VehicleIcons/" + engine::enumName(vehicle));
        // Without an icon for the day's vehicle the row is given up, even though the view is
        // already on; the caller then destroys the clone.
        if (!vehicleSprite) return false;
        setSprite(view->Image_bg_2, vehicleSprite);
        setText(view->Text_description, Loc::getString(Loc::ID::text_findletterstogetupgradeparts) + " " +
                                            Loc::GetDescriptionBasedOnGlobaltype(vehicle) + "!");
        const std::string word = tasks ? tasks->DailyWord : std::string();
        const std::vector<std::string> letters = GUIPanelActions::lettersOf(word);
        if (p < 0) setShown(view->Button_get_vehicle, false);
        // Progress counts letters from the start of the word: at 2, the first two of a five-letter
        // word are passed as true and the other three as false. A negative progress is a claim
        // state, reached with the word complete, so it passes true for each letter.
        if (engine::Image* frame = view->Image_frame.get())
            for (size_t i = 0; i < letters.size(); ++i)
                GUIPanelActions::InstantiateLetterToGridLayout(
                    letters[i], p < 0 || int(i) < p,
                    view->Text_vehicle_name ? view->Text_vehicle_name->gameObject() : nullptr, frame->transform());
        if (p == kClaimable) {
            claimable(*view);
            // A task with a reward type is claimed as "getpart" and carries the amount 2. Without
            // one the claim is "unlocktheme" and carries no amount, which makes bindClaim clear
            // the component.
            const bool part = task->targetRewardType != Gval::GLOBALTYPE::None;
            bindClaim(*view, part ? "getpart" : "unlocktheme", part ? std::optional<int>(2) : std::nullopt);
        } else if (p == kClaimed || p == kThemeTaken) {
            // A taken theme unlock has its own marker but is drawn like a claimed part, and it
            // counts towards the claimed rows in the same way.
            setShown(view->Button_claim_reward, false);
            claimedLook(*view);
            setText(view->Text_description, Loc::getString(Loc::ID::text_successpartcollected));
            ++claimedRows;
        } else {
            setShown(view->Button_claim_reward, false);
        }
        return true;
    }
    case Kind::BONUSVEHICLERUN: {
        SliderDataFillerEvents* view = viewOf(row.Vehicle_Event_UI.get());
        if (!view) return false;
        view->gameObject()->setActive(true);
        setText(view->Text_reward, task->getRewardDescription(bonusAssets()));
        setSprite(view->Image_target, sprite("VehicleIcons/" + engine::enumName(task->targetGType)));
        const auto data = ResLoad::getVehicleData(task->targetGType);
        // A vehicle without data still gets a row, with the reward text and picture set above;
        // only the parts that depend on the data are left out.
        if (!data) return true;
        setShown(view->Slider_playerEvent_Completion, false);
        // This row has no claim step, so the button stays hidden in each of its states. The
        // slider, hidden just above, returns only while runs are left.
        setShown(view->Button_claim_reward, false);
        const SliderParts slider(*view);
        if (slider.filler && slider.filler->Text_completion) slider.filler->Text_completion->gameObject()->setActive(false);
        // Any negative progress means finished here, the claimable marker included, since there is
        // nothing to claim by hand.
        if (p < 0) {
            setText(view->Text_vehicle_name, Loc::getString(Loc::ID::text_bonusrunscompleted));
            setShown(view->Button_get_vehicle, false);
            slider.showName(false);
            claimedLook(*view);
            setShown(view->Text_reward, false);
            ++claimedRows;
        } else {
            setShown(view->Slider_playerEvent_Completion, true);
            // With 3 bonus runs and 1 done, 2 are left.
            const int left = max - p;
            const std::string leftText = formatted(Loc::ID::text_bonusrunsleft, {std::to_string(left)});
            const bool selected = m && m->selectedVehicle && m->selectedVehicle->globalType == task->targetGType;
            // The sentence about the runs left changes its place. With the bonus vehicle selected
            // it goes to Text_vehicle_name and the slider shows the bare number. With another
            // vehicle it moves to the slider's name, and the button to get the right vehicle
            // appears.
            if (selected) {
                setShown(view->Button_get_vehicle, false);
                slider.name(std::to_string(left));
                setShown(view->Text_vehicle_name, true);
                setText(view->Text_vehicle_name, leftText);
            } else {
                setShown(view->Text_vehicle_name, false);
                slider.name(leftText);
                setShown(view->Button_get_vehicle, true);
            }
        }
        setShown(view->Image_bg_2, false);
        if (engine::Image* target = view->Image_target.get())
            if (engine::Transform* lock = childOf(target->transform(), 0)) lock->gameObject()->setActive(!data->isUnlocked());
        const Gval::MYSTERYBOXTYPES rarity =
            data->characterInfoAsset ? data->characterInfoAsset->category : Gval::MYSTERYBOXTYPES::NONE;
        // The path is built from what getRarityName returns, so the names of the frame sprites
        // have to match those strings.
        setSprite(view->Image_frame, sprite("GeneralImages/Frame_" + Loc::getRarityName(rarity)));
        return true;
    }
    default:
        return false;
    }
}

void MenuCanvas_events::destroyed() { GUIPanels::updateAllPanelsData("com_upd_call"); }

ENGINE_REGISTER(MenuCanvas_events) {
    using P = MenuCanvas_events;
    t.base<GUIPanelBase>();
    t.field("grid_selection", &P::grid_selection);
    t.field("ScrollRect_records", &P::ScrollRect_records);
    t.field("UI_Event_Holder", &P::UI_Event_Holder);
    t.field("Text_Time", &P::Text_Time);
    t.field("Image_updating", &P::Image_updating);
    t.field("Text_Events", &P::Text_Events);
    t.field("Image_theme", &P::Image_theme);
    t.field("Text_Theme", &P::Text_Theme);
    t.field("LayoutToTopAfterFrames", &P::LayoutToTopAfterFrames);
}
