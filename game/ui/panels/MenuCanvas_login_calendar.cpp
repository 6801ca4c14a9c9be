/*
 * Rebuilds both calendar weeks from the reward asset and the saved day count, then either offers a
 * claim or lets the bear speak. A refresh runs updateUI(), FillLoginRewards() and buildWeek() for
 * each of the two blocks; buildWeek() hands back the cell of the last logged-in day through a
 * reference. When a reward waits, offerClaim() stores that cell in StartTargetClaimRewardPosition,
 * and update() plays the move from it frame by frame. The flag DailyLoginRewardIsAvailable in the
 * play state chooses between the two outcomes, and closing() clears it.
 */
#include "game/ui/panels/MenuCanvas_login_calendar.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/content/Resources.h"
#include "engine/render/Screen.h"
#include "engine/loop/Time.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/base/AppState.h"
#include "game/base/ResLoad.h"
#include "game/base/Tools.h"
#include "game/progression/LoginRewardAsset.h"
#include "game/progression/PlayStateValues.h"
#include "game/progression/PlayerProgress.h"
#include "game/progression/TaskHandler.h"
#include "game/run/world/props/RotateObject.h"
#include "game/run/world/props/ScaleObject.h"
#include "game/services/Analytics.h"
#include "game/ui/framework/ClaimAmount.h"
#include "game/ui/framework/GUIPanels.h"
#include "game/ui/framework/Holder_LoginInfo.h"
#include "game/ui/framework/MenuController.h"
#include "game/ui/framework/MouseDownMethodCall.h"
#include "game/ui/framework/ScaleMenuPanel.h"
#include "game/ui/framework/TutorialSettings.h"

using IV = UserData::IntValues;
using Panel = Gval::GUIPANEL;

namespace {

// Gives null for a null parent or an index outside the children, so lookups can be nested and a
// template with fewer children just skips the step that needed one.
engine::Transform* childOf(engine::Transform* t, int i) {
    return t && i >= 0 && i < t->childCount() ? t->getChild(i) : nullptr;
}

// Passes a null transform through as null, which lets it wrap childOf() without a check in
// between.
template <class T>
T* componentOf(engine::Transform* t) {
    return t ? t->gameObject()->getComponent<T>() : nullptr;
}

// Reads 0 when no user data is loaded, the same as a slot that holds 0; callers have to cope with
// 0 as a day count or week number.
int intValue(IV slot) {
    const UserData* ud = PlayerProgress::currentUserData();
    return ud ? ud->getInt(slot) : 0;
}

// Fills a text's single placeholder with the number. The span points at the local string, so it
// holds only for the length of this call.
std::string formatted(Loc::ID id, int value) {
    const std::string arg = std::to_string(value);
    return Tools::stringFormat(Loc::getString(id), std::span<const std::string>(&arg, 1));
}

PlayStateValues* playState() { return AppState::playState(); }

// Null while the resources or the calendar asset are absent; buildWeek() then builds nothing and
// FillLoginRewards() counts zero weeks.
const LoginRewardAsset* calendar() {
    ResLoad* res = ResLoad::instance.get();
    return res ? res->WeeklyLoginRewardAsset.get() : nullptr;
}

// A copy of a cell's icon image showing another sprite: the done, crossed or shine mark.
engine::GameObject* markOver(engine::Transform* icon, const std::shared_ptr<engine::Sprite>& sprite,
                             engine::Transform* parent) {
    // Without an icon there is nothing to copy, and the null result ends up as an empty mark on
    // the cell, which update() checks for.
    if (!icon) return nullptr;
    engine::GameObject* mark = engine::instantiate(icon->gameObject(), parent, false);
    mark->transform()->setLocalPosition(icon->localPosition());
    // The copy brings along whatever hangs under the icon, and a mark should show its sprite
    // alone.
    Tools::destroyChildrenImmediate(mark->transform());
    if (auto* image = mark->getComponent<engine::Image>()) {
        image->setSprite(sprite);
        // Full white leaves the sprite's own colours untinted, whatever tint the copied icon
        // carried.
        image->setColor(engine::Color(1, 1, 1, 1));
    }
    return mark;
}

}  // namespace

// Counts today among the days left: on Thursday (4) with 1 day played it gives 7 - 4 + 1 = 4, on
// Saturday (6) with 1 day played 2.
int MenuCanvas_login_calendar::reach(int dayOfWeek, int daysPlayed) { return 7 - dayOfWeek + daysPlayed; }

// The day is 0-based, from 0 to 4, so with a reach of 5 or more nothing is crossed. With 1 day
// played on Saturday the reach is 2: day 0 is done, day 1 stays open, and days 2, 3 and 4 are
// crossed.
bool MenuCanvas_login_calendar::dayCrossed(int day, int daysPlayed, int reach) {
    return day >= daysPlayed && reach <= 4 && day >= reach;
}

// Also gives 0 for a negative index and for an empty calendar, so the caller must still check that
// the calendar has a week before indexing with the result.
int MenuCanvas_login_calendar::weekIndex(int index, int weeks) { return index >= 0 && index < weeks ? index : 0; }

// The order of the tests matters: a full week of 5 days is praised first, whatever the weekday.
MenuCanvas_login_calendar::BearMessage MenuCanvas_login_calendar::bearMessage(int daysPlayed, int dayOfWeek) {
    if (daysPlayed == 5) return {Loc::ID::text_goodjobgettingrewards, 0};
    // The same limit as in dayCrossed(): dayOfWeek - daysPlayed > 2 is equal to a reach of 4 or
    // less. So once a day is crossed out, the bear no longer counts down to a full week. Thursday
    // (4) with 1 day played gives 3 and takes this branch.
    if (dayOfWeek - daysPlayed > 2) return {Loc::ID::text_therearestillsomenicerewardstocollect, 0};
    // On Wednesday (3) with 2 days played the difference is 1, so the text counts 5 - 2 = 3 days
    // left. With 4 days played it becomes the singular text, which needs no number.
    const int left = 5 - daysPlayed;
    if (left == 1) return {Loc::ID::text_onemoredaytocomplete, 1};
    return {Loc::ID::text_moredaystocomplete, left};
}

// 1.4 times the height, held between 400 and 1500: a height of 720 gives 1008, 1080 would give
// 1512 and is cut to 1500, and 240 would give 336 and is raised to 400.
float MenuCanvas_login_calendar::claimSpeed(int screenHeight) {
    return std::clamp(float(screenHeight) / 10.f * 14.f, 400.f, 1500.f);
}

// Decides more than the shine: buildWeek() also replaces the amount text of these days with the
// new vehicle text.
bool MenuCanvas_login_calendar::ShowShineOnLoginCalendarIcon(Gval::GLOBALTYPE globalType) {
    using G = Gval::GLOBALTYPE;
    return globalType == G::Vehicle_COMMON || globalType == G::Vehicle_RARE || globalType == G::Vehicle_EPIC ||
           globalType == G::Vehicle_LEGENDARY;
}

// Uses the one string that updateUI() accepts, so opening and refreshing take the same path.
void MenuCanvas_login_calendar::init() { updateUI("logincal_upd_call"); }

void MenuCanvas_login_calendar::updateUI(const std::string& arg) {
    // Other refresh strings are ignored, as a rebuild destroys the cells and starts the claim move
    // again from the beginning.
    if (arg != "logincal_upd_call") return;
    if (NewWeekHolder) NewWeekHolder->setActive(false);
    MoveClaimRewardToPosition = false;
    MoveClaimToPositionStartDelay = 1.1f;
    // Lets update() prepare the move once more on the new claim cell.
    targetSetUp_ = false;
    const int stored = intValue(IV::LoginCalendarWeekNumber);
    const PlayStateValues* state = playState();
    // The saved week number is 1-based, and 0, which is also what missing user data gives, counts
    // as week 1. Without a play state no claim is offered.
    FillLoginRewards(stored >= 1 ? stored : 1, state && state->DailyLoginRewardIsAvailable);
}

// The week is 1-based. Old cells are removed first, then both weeks are built, and only then is it
// known whether there is a claim cell, so the close button and the choice between claim and bear
// come last.
void MenuCanvas_login_calendar::FillLoginRewards(int week, bool enabled) {
    const int n = intValue(IV::LoginCalendarDaysPlayed);
    if (gridLayoutCurrentWeek) Tools::destroyChildrenImmediate(gridLayoutCurrentWeek.get());
    if (gridLayoutWeeks) Tools::destroyChildrenImmediate(gridLayoutWeeks.get());
    // The old target was one of the cells just destroyed, so the reference is dropped with them;
    // offerClaim() sets it again if there is a claim.
    StartTargetClaimRewardPosition = {};
    const int weeksPlayed = intValue(IV::Weeks_Played);
    const int d = Analytics::GetDayOfWeek();
    const int r = reach(d, n);
    // Shared by both buildWeek() calls, so the day labels run on from 1 to 5 in the current week
    // to 6 to 10 in the next.
    int dayCounter = 1;
    ::Holder_LoginInfo* claimCell = nullptr;
    const LoginRewardAsset* asset = calendar();
    const int weeks = asset ? int(asset->LoginRewards.size()) : 0;
    // Week 1 shows index 0 here and index 1 in the block below. With 4 weeks in the calendar, week
    // 4 shows index 3 and the block below wraps round to index 0.
    buildWeek(0, weekIndex(week - 1, weeks), weeksPlayed, dayCounter, n, r, claimCell);
    buildWeek(1, weekIndex(week, weeks), weeksPlayed + 1, dayCounter, n, r, claimCell);
    if (Text_CurrentWeek) Text_CurrentWeek->setText(formatted(Loc::ID::text_week, weeksPlayed));

    // a reward waits but no day of this week was logged in (the week's reply came after the
    // day's): there is nothing to claim, so the flag goes and the calendar stays closable
    if (enabled && !claimCell) {
        if (PlayStateValues* state = playState()) state->DailyLoginRewardIsAvailable = false;
        enabled = false;
    }
    // While a reward is on offer the close button is disabled, so it can't be used to pass over
    // the claim.
    if (closeButton) closeButton->setEnabled(!enabled);
    if (enabled) offerClaim(claimCell);
    else showBear(n, d);
}

// Builds one week: block 0 is the current week with its marks and claim cell, any other block the
// plain preview. dayCounter and claimCell are in-out: the counter moves on by one per cell, and
// claimCell is written only in block 0, for days already played. A missing container, template or
// calendar leaves both as they were.
void MenuCanvas_login_calendar::buildWeek(int block, int shown, int weekLabel, int& dayCounter, int n, int r,
                                          ::Holder_LoginInfo*& claimCell) {
    engine::Transform* container = block == 0 ? gridLayoutCurrentWeek.get() : gridLayoutWeeks.get();
    const LoginRewardAsset* asset = calendar();
    if (!container || !WeekLayoutHolder || !Holder_LoginInfo || !asset || asset->LoginRewards.empty()) return;
    engine::GameObject* weekObj = engine::instantiate(WeekLayoutHolder.get(), container, false);
    weekObj->setActive(true);
    weekObj->transform()->setLocalScale(engine::Vector3(1, 1, 1));
    engine::Transform* grid = childOf(weekObj->transform(), 0);
    if (engine::Transform* label = childOf(weekObj->transform(), 1)) {
        label->gameObject()->setActive(false);
        if (auto* text = componentOf<engine::Text>(label)) {
            text->setText(formatted(Loc::ID::text_week, weekLabel));
            engine::Color c = text->color();
            c.a = block == 0 ? 2.f / 3.f : 1.f / 3.f;
            text->setColor(c);
        }
    }
    // Only the preview's cells shrink, by 25 in each direction. The layout belongs to the fresh
    // copy of the week template, so the reduction does not add up over refreshes.
    if (block == 1)
        if (auto* layout = componentOf<engine::GridLayoutGroup>(grid))
            layout->setCellSize(layout->cellSize() - engine::Vector2(25, 25));
    if (!grid) return;
    const auto& days = asset->LoginRewards[size_t(shown)].loginRewards;
    // Both counters advance in the loop header, so a cell skipped by the continue below still uses
    // up its day number.
    for (int i = 0; i < 5; ++i, ++dayCounter) {
        engine::GameObject* cellObj = engine::instantiate(Holder_LoginInfo.get(), grid, false);
        cellObj->setActive(true);
        auto* cell = cellObj->getComponent<::Holder_LoginInfo>();
        if (!cell) continue;
        // A week with fewer than five rewards in the calendar keeps the template's content in the
        // cells left over.
        if (size_t(i) < days.size()) cell->SetData(days[size_t(i)]);
        if (cell->Text_Day) cell->Text_Day->setText(formatted(Loc::ID::text_day, dayCounter));
        engine::Transform* t = cellObj->transform();
        // Looked up before marks are added: the shine is later moved to sibling place 0, and child
        // 0 of the cell would then be the shine.
        engine::Transform* icon = childOf(t, 0);
        if (block == 0) {
            // The day index is 0-based, so with 3 days played the cells 0, 1 and 2 are done.
            if (i < n) {
                if (cell->Text_Amount) cell->Text_Amount->gameObject()->setActive(false);
                cell->CrossedOverOrCompletedIcon = engine::Ref<engine::GameObject>(markOver(icon, UI_Completed, t));
                // Overwritten by each later done day, so the last one stays: with 3 days played
                // that is cell 2. With none played it remains null and no claim is offered.
                claimCell = cell;
            } else if (dayCrossed(i, n, r)) {
                cell->CrossedOverOrCompletedIcon = engine::Ref<engine::GameObject>(markOver(icon, UI_CrossedOver, t));
                if (cell->Image_icon) cell->Image_icon->setColor(engine::Color(0.5f, 0.5f, 0.5f, 1));
                if (cell->Text_Amount) cell->Text_Amount->gameObject()->setActive(false);
            } else if (cell->Text_Amount) {
                cell->Text_Amount->gameObject()->setActive(true);
            }
            // Applies to vehicle days of the current week in any state, so a done or crossed day
            // can carry a shine as well as its mark.
            if (ShowShineOnLoginCalendarIcon(cell->GlobalType)) {
                if (engine::GameObject* shine = markOver(icon, ShineSprite, t)) {
                    // First among the siblings, so the shine comes before the icon and the marks
                    // in the cell's order.
                    shine->transform()->setSiblingIndex(0);
                    shine->transform()->setLocalScale(engine::Vector3(1.5f, 1.5f, 1.5f));
                    auto* spin = shine->addComponent<RotateObject>();
                    spin->axis = engine::Vector3(0, 0, 1);
                    spin->speed = 5;
                    spin->continuousRotation = true;
                }
                // offerClaim() copies this text to the claim place, so a vehicle reward shows the
                // new vehicle text there too, while its amount travels separately in ClaimAmount.
                if (cell->Text_Amount) {
                    cell->Text_Amount->setText(Loc::getString(Loc::ID::text_newvehicle));
                    cell->Text_Amount->transform()->setLocalScale(engine::Vector3(0.75f, 0.75f, 0.75f));
                }
            }
        } else {
            // The preview shows no amounts, marks or cell backgrounds.
            if (cell->Text_Amount) cell->Text_Amount->gameObject()->setActive(false);
            if (auto* background = cellObj->getComponent<engine::Image>()) background->setEnabled(false);
        }
        t->setLocalScale(engine::Vector3(1, 1, 1));
    }
}

// Expects a cell: FillLoginRewards() turns the claim off when there is none. Sets up what the
// claim place shows and what the claim will grant; the move itself starts in the next update().
void MenuCanvas_login_calendar::offerClaim(::Holder_LoginInfo* cell) {
    if (auto* canvas = gameObject()->getComponent<engine::Canvas>()) canvas->setSortingOrder(12);
    // The panel's scaling is ended here, before update() reads the world positions of the cell and
    // the claim place.
    if (auto* scale = componentOf<ScaleMenuPanel>(childOf(transform(), 0))) scale->DisableScalingAndSetOneScaleImmediately();
    if (Image_Bear) Image_Bear->setActive(false);
    GlobalTypeRewardClaim = cell->GlobalType;
    GainAmountRewardClaim = cell->GainAmount;
    if (ClaimDailyRewardHolder) {
        ClaimDailyRewardHolder->setActive(true);
        engine::Transform* icon = childOf(ClaimDailyRewardHolder->transform(), 0);
        if (auto* image = componentOf<engine::Image>(icon))
            image->setSprite(cell->Image_icon ? cell->Image_icon->sprite() : nullptr);
        // The cell's amount text was hidden because the day is done, but its string can still be
        // read.
        if (auto* amount = componentOf<engine::Text>(childOf(icon, 0)))
            amount->setText(cell->Text_Amount ? cell->Text_Amount->text() : std::string());
        // the claim reads the day's kind and amount from the calendar itself, not from the shown text
        auto* carried = gameObject()->getComponent<ClaimAmount>();
        // Reuses the component of an earlier refresh, so the panel never collects a second one
        // from here.
        if (!carried) carried = gameObject()->addComponent<ClaimAmount>();
        carried->set(cell->GlobalType, cell->GainAmount);
    }
    // From now on update() has a target and begins the move.
    StartTargetClaimRewardPosition = engine::Ref<::Holder_LoginInfo>(cell);
    if (background_darkening) {
        engine::Color c = background_darkening->color();
        c.a = 0.35f;
        background_darkening->setColor(c);
    }
    TutorialSettings::IsTutorialCompleted(Loc::ID::Tuto_ClaimLoginCalendarReward, true);
}

void MenuCanvas_login_calendar::showBear(int n, int d) {
    const BearMessage message = bearMessage(n, d);
    // Only the text for several days left has a number to fill in; the others are shown as they
    // are.
    if (Text_Bear)
        Text_Bear->setText(message.id == Loc::ID::text_moredaystocomplete ? formatted(message.id, message.daysLeft)
                                                                          : Loc::getString(message.id));
    if (Image_Bear) Image_Bear->setActive(true);
    if (ClaimDailyRewardHolder) ClaimDailyRewardHolder->setActive(false);
}

// Runs the claim move in steps over several frames: prepare on the cell, wait there, show the done
// mark once, then fly to the claim place. targetSetUp_, the delay, the target reference and
// MoveClaimRewardToPosition together hold the current step. With the bear on show there is no
// target and the flag is off, so nothing moves.
void MenuCanvas_login_calendar::update() {
    ::Holder_LoginInfo* target = StartTargetClaimRewardPosition.get();
    engine::GameObject* holder = ClaimDailyRewardHolder.get();
    if (!holder) return;
    if (target && !targetSetUp_) {
        // the done mark waits hidden on the day until the reward has sat there a moment
        if (engine::GameObject* mark = target->CrossedOverOrCompletedIcon.get()) {
            mark->transform()->setLocalScale(engine::Vector3(0, 0, 0));
            auto* pop = mark->addComponent<ScaleObject>();
            pop->speed = 12;
            pop->scaleValues = {engine::Vector3(0, 0, 0), engine::Vector3(1.2f, 1.2f, 1.2f), engine::Vector3(1, 1, 1)};
            // Called once the scale steps are filled in and before the component is switched off;
            // it is switched on again when the wait is over.
            pop->SetAwakeValues();
            pop->setEnabled(false);
        }
        // The claim place has to be read before the holder is moved onto the cell, or the flight
        // would end where it starts.
        endLocal_ = holder->transform()->localPosition();
        EndClaimPosition = holder->transform()->position();
        holder->transform()->setPosition(target->transform()->position());
        MoveClaimRewardToPosition = true;
        targetSetUp_ = true;
        return;
    }
    if (!MoveClaimRewardToPosition) return;
    // Counts 1.1 seconds down by frame time, about 66 frames at 60 per second.
    MoveClaimToPositionStartDelay -= engine::Time::deltaTime();
    // Repeated on every frame of the wait, so the reward stays on its cell even if the layout
    // shifts the cell.
    if (target) holder->transform()->setPosition(target->transform()->position());
    if (MoveClaimToPositionStartDelay >= 0) return;
    if (target) {
        if (engine::GameObject* mark = target->CrossedOverOrCompletedIcon.get()) {
            if (auto* pop = mark->getComponent<ScaleObject>()) pop->setEnabled(true);
            mark->setActive(true);
        }
        // Clearing the target ends the wait: the mark pops in once, and the holder is no longer
        // set back to the cell on the frames that follow.
        StartTargetClaimRewardPosition = {};
    }
    engine::Transform* t = holder->transform();
    // A holder without a parent keeps the world position taken when the move was prepared.
    if (engine::Transform* parent = t->parent()) EndClaimPosition = parent->transformPoint(endLocal_);
    // A height of 720 gives 1008 units per second, or 16.8 per frame at 60 frames per second.
    // MoveTowards stops at the end point and does not pass it.
    t->setPosition(engine::Vector3::MoveTowards(t->position(), EndClaimPosition,
                                                claimSpeed(engine::Screen::height()) * engine::Time::deltaTime()));
    // On arrival the flag goes off, so the trigger fires once per move.
    if (engine::Vector3::Distance(t->position(), EndClaimPosition) < 0.1f) {
        if (auto* anim = componentOf<engine::Animator>(childOf(t, 0))) anim->setTrigger("claimactive");
        t->setPosition(EndClaimPosition);
        MoveClaimRewardToPosition = false;
    }
}

void MenuCanvas_login_calendar::show() {
    if (MenuController* hub = MenuController::instance.get())
        for (Panel p : {Panel::MenuCanvas_game_targets, Panel::MenuCanvas_gatcha, Panel::MenuCanvas_vehicles,
                        Panel::MenuCanvas_characters})
            hub->ChangeButtonLayoutPressButtons(p, false);
}

// updateUI() hides the holder again, so it stays visible only until the next calendar refresh.
void MenuCanvas_login_calendar::ShowNewWeek(bool enabled) {
    if (NewWeekHolder) NewWeekHolder->setActive(enabled);
}

void MenuCanvas_login_calendar::closing() {
    PlayStateValues* state = playState();
    if (!state) return;
    // Cleared on closing whichever outcome was shown, so the next opening shows the bear unless
    // the flag has been set again. This comes before the bonuses and does not depend on them.
    state->DailyLoginRewardIsAvailable = false;
    if (state->WeeklyBonusRewardsList && !state->WeeklyBonusRewardsList->empty())
        if (TaskHandler* tasks = TaskHandler::instance.get()) tasks->GiveWeeklyTotemBonusesImmediately();
}

// Asks the other panels to refresh once this one is gone. The calendar's own updateUI() does not
// react to this string.
void MenuCanvas_login_calendar::destroyed() { GUIPanels::updateAllPanelsData("com_upd_call"); }

ENGINE_REGISTER(MenuCanvas_login_calendar) {
    using P = MenuCanvas_login_calendar;
    t.base<GUIPanelBase>();
    t.field("Holder_LoginInfo", &P::Holder_LoginInfo);
    t.field("WeekLayoutHolder", &P::WeekLayoutHolder);
    t.field("gridLayoutCurrentWeek", &P::gridLayoutCurrentWeek);
    t.field("gridLayoutWeeks", &P::gridLayoutWeeks);
    t.field("background_darkening", &P::background_darkening);
    t.field("Text_CurrentWeek", &P::Text_CurrentWeek);
    t.field("ShineSprite", &P::ShineSprite);
    t.field("UI_Completed", &P::UI_Completed);
    t.field("UI_CrossedOver", &P::UI_CrossedOver);
    t.field("ClaimDailyRewardHolder", &P::ClaimDailyRewardHolder);
    t.field("Image_Bear", &P::Image_Bear);
    t.field("NewWeekHolder", &P::NewWeekHolder);
    t.field("Text_Bear", &P::Text_Bear);
    // updateUI() sets this to 1.1 on every accepted refresh, including the one from init(), so the
    // wait is changed there.
    t.field("MoveClaimToPositionStartDelay", &P::MoveClaimToPositionStartDelay);
    t.method("ShowNewWeek", &P::ShowNewWeek);
}
