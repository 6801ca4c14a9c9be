/*
 * Freezes the game while the panel is open and shows what the player is working on: theme
 * missions, the daily word and the weekly hunt. init() saves the time scale, sets it to 0 and
 * fills the panel through updateUI(); closing() puts the saved scale back. updateUI() checks Main
 * and the user data once for the fill methods, which rely on that. In the MINE theme it shows a
 * separate block instead and fills none of the three.
 */
#include "game/ui/panels/MenuCanvas_pause.h"

#include "engine/content/Resources.h"
#include "engine/core/EnumNames.h"
#include "engine/input/Input.h"
#include "engine/loop/Time.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/base/Loc.h"
#include "game/frame/Main.h"
#include "game/base/ResLoad.h"
#include "game/base/Tools.h"
#include "game/net/NetworkPacketHandler.h"
#include "game/progression/PlayerTasks.h"
#include "game/progression/ProgressAsset.h"
#include "game/progression/SliderDataFiller.h"
#include "game/progression/SliderDataFillerEvents.h"
#include "game/progression/TaskHandler.h"
#include "game/run/world/LevelController.h"
#include "game/ui/framework/GUIPanelActions.h"
#include "game/ui/framework/GUIPanels.h"

using IV = UserData::IntValues;

namespace {

// Null for a missing object or an index out of range, so the result can go straight to
// setActive().
engine::Transform* childOf(engine::GameObject* go, int i) {
    return go && i >= 0 && i < go->transform()->childCount() ? go->transform()->getChild(i) : nullptr;
}

// Both overloads accept null, so a panel part that isn't assigned is skipped.
void setActive(engine::GameObject* go, bool on) {
    if (go) go->setActive(on);
}

void setActive(engine::Transform* t, bool on) {
    if (t) t->gameObject()->setActive(on);
}

// Compared with the saved availability times, so these must be on the same scale.
int serverNow() { return NetworkPacketHandler::GetServerTimeInIntFormatMinusEpoch(); }

}  // namespace

// A negative progress counts as the whole word collected, and anything above the length is cut to
// it. For a word of 5 letters, -1 gives 5, 3 gives 3 and 9 gives 5.
int MenuCanvas_pause::collectedLetters(int progress, int letters) {
    if (progress < 0) return letters;
    return progress < letters ? progress : letters;
}

void MenuCanvas_pause::init() {
    // Lets update() tell the key press of the opening frame from a later one.
    openedFrame_ = engine::Time::frameCount();
    // Has to be read before the scale is set to 0, or closing() would restore 0 and the game would
    // stay frozen.
    currentTimeScale = engine::Time::timeScale();
    // Goes through Main when there is one, with this panel passed along; closing() takes the same
    // route.
    if (Main* m = Main::instance.get()) m->setTimeScale(this, 0);
    else engine::Time::setTimeScale(0);
    updateUI("");
}

// The argument is ignored, so any refresh string fills the panel again.
void MenuCanvas_pause::updateUI(const std::string&) {
    Main* main = Main::instance.get();
    // The theme is asked for only once user data is present.
    if (main && main->userData && main->GetSelectedTheme() == Gval::THEME::MINE) {
        setActive(Letters_Event_UI.get(), false);
        if (Text_TasksToComplete) Text_TasksToComplete->gameObject()->setActive(false);
        setActive(WeeklyHunt_Holder.get(), false);
        setActive(Image_TreasureNotAvailable.get(), false);
        setActive(Mine_UI_Holder.get(), true);
        return;
    }
    // Each refresh starts with the note hidden and the mission rows removed; fillMissions() brings
    // back whichever applies.
    setActive(Image_TreasureNotAvailable.get(), false);
    if (grid_selection) Tools::destroyChildren(grid_selection.get());
    // The fill methods below use Main, and the user data behind it, without a test of their own,
    // so they must not be called ahead of this line.
    if (!main || !main->userData) return;
    fillMissions();
    fillLetters();
    fillWeeklyHunt();
}

// Shows either one row per theme task or a note on why there are none.
void MenuCanvas_pause::fillMissions() {
    Main* main = Main::instance.get();
    const Gval::THEME theme = main->GetSelectedTheme();
    const int p = main->GetThemeProgressDataValue(theme);
    // The slot name is built from the theme's name. A theme without such a slot gets 0 and so has
    // no waiting time of its own.
    const auto slot = engine::enumTryParse<IV>("Next_TreasureAvailable_" + engine::enumName(theme));
    const int w = slot ? main->userData->getInt(*slot) : 0;
    // Progress 0 to 5 still has a treasure to come, 6 or more means all are found. A time equal to
    // now still counts as waiting. With progress 3 and a time 60 ahead of now, the text announces
    // missions for tomorrow.
    if (p > 5 || w >= serverNow()) {
        setActive(Image_TreasureNotAvailable.get(), true);
        engine::Transform* note = childOf(Image_TreasureNotAvailable.get(), 1);
        setActive(note, false);
        if (p < 6) {
            if (Text_TasksToComplete) Text_TasksToComplete->setText(Loc::getString(Loc::ID::text_newmissionsareavailabletomorrow));
        } else if (note) {
            // every treasure is found: the note says so, on show
            if (auto* text = note->gameObject()->getComponent<engine::Text>())
                text->setText(Loc::getString(Loc::ID::text_alltreasurescollected));
            setActive(note, true);
        }
        return;
    }
    TaskHandler* tasks = TaskHandler::instance.get();
    if (!tasks || !tasks->ThemeBasedTasks || !grid_selection) return;
    auto row = engine::Resources::load<engine::GameObject>("Prefabs/Menu/Slider_completion");
    if (!row) return;
    for (const auto& task : tasks->ThemeBasedTasks->tasks) {
        if (!task) continue;
        // The stored progress is handed to the task before its row is filled, so the row is drawn
        // after that update.
        task->setCurrentProgress(task->progress);
        engine::GameObject* entry = engine::instantiate(row, grid_selection.get(), false);
        if (auto* filler = entry->getComponent<SliderDataFiller>()) filler->fillData(task, panelType, nullptr);
    }
}

void MenuCanvas_pause::fillLetters() {
    TaskHandler* tasks = TaskHandler::instance.get();
    // Takes the first letter task among the daily ones; any further one is ignored. Without one
    // the whole letter block is hidden.
    std::shared_ptr<TaskBase::Task> letters;
    if (tasks && tasks->dailyPlayerEventTasks)
        for (const auto& task : tasks->dailyPlayerEventTasks->tasks)
            if (task && task->taskType == Gval::TaskType::COLLECTLETTERS) {
                letters = task;
                break;
            }
    if (!letters) {
        setActive(Letters_Event_UI.get(), false);
        return;
    }
    setActive(Letters_Event_UI.get(), true);
    auto* view = Letters_Event_UI ? Letters_Event_UI->getComponent<SliderDataFillerEvents>() : nullptr;
    if (!view) return;
    if (view->Text_vehicle_name) view->Text_vehicle_name->setText(tasks->DailyWord);
    engine::Transform* grid = view->Image_frame ? view->Image_frame->transform() : nullptr;
    const engine::GameObject* cell = view->Text_letters ? view->Text_letters->gameObject() : nullptr;
    if (!grid || !cell) return;
    // a refresh while paused writes the word again, not beside the old one
    Tools::destroyChildrenImmediate(grid);
    const auto chars = GUIPanelActions::lettersOf(tasks->DailyWord);
    const int collected = collectedLetters(letters->progress, int(chars.size()));
    // The first letters of the word count as collected: with 3 of 5, indexes 0, 1 and 2 are passed
    // as true and the other two as false.
    for (size_t i = 0; i < chars.size(); ++i)
        GUIPanelActions::InstantiateLetterToGridLayout(chars[i], int(i) < collected, cell, grid);
}

// The first task of the current hunt step decides the icon and the progress slot. There are three
// outcomes: hidden, shown as claimed, or shown as a running hunt. Needs Main and its user data,
// which updateUI() has checked.
void MenuCanvas_pause::fillWeeklyHunt() {
    engine::GameObject* holder = WeeklyHunt_Holder.get();
    if (!holder) return;
    Main* main = Main::instance.get();
    UserData& ud = *main->userData;
    ResLoad* res = ResLoad::instance.get();
    // the series and step come with saved data: outside the authored arrays there is no hunt
    const int series = ud.getInt(IV::WeeklyHuntsProgressAssetIndex);
    const int step = ud.getInt(IV::WeeklyHuntsProgressIndex);
    const TaskBase::Task* first = nullptr;
    // The sign is tested before the cast, as a negative number cast to size_t would become a huge
    // index.
    if (res && series >= 0 && size_t(series) < res->WeeklyHuntsProgress.size() && res->WeeklyHuntsProgress[size_t(series)]) {
        const auto& steps = res->WeeklyHuntsProgress[size_t(series)]->progressTargets;
        if (step >= 0 && size_t(step) < steps.size() && !steps[size_t(step)].tasks.empty())
            first = steps[size_t(step)].tasks.front().get();
    }
    if (!first) {
        holder->setActive(false);
        return;
    }
    engine::Image* icon = nullptr;
    if (engine::Transform* c = childOf(holder, 0)) icon = c->gameObject()->getComponent<engine::Image>();
    // Other task types keep None and the template's icon; they skip the claimed test and go
    // straight to the hunting test.
    IV progressSlot = IV::None;
    if (first->taskType == Gval::TaskType::COLLECTMAPPEACES) {
        if (icon) icon->setSprite(ResLoad::GetCorrectWeeklyHuntEnemyIcon(first->targetGType));
        progressSlot = IV::Progress_Weekly_Map_Peace_Collect;
    } else if (first->taskType == Gval::TaskType::DEFEATBOSSES) {
        if (icon) icon->setSprite(ResLoad::GetCorrectWeeklyHuntEnemyIcon("Icon_Bosses"));
        progressSlot = IV::Defeated_WeeklyBosses;
    }
    // A claimed hunt stays on show with child 2 switched on, whatever the level or the next
    // enemy's time says.
    if (progressSlot != IV::None && ud.getInt(progressSlot) == int(TaskProgressMarker::CLAIMED)) {
        holder->setActive(true);
        setActive(childOf(holder, 2), true);
        return;
    }
    LevelController* level = LevelController::instance.get();
    // The time must lie strictly before now, so an equal time still waits, as it does for the
    // missions. Outside a level, or in one that doesn't spawn the enemy, the holder is hidden.
    const bool hunting = level && level->SpawnWeeklyHuntEnemy && ud.getInt(IV::Next_WeeklyHuntEnemy_Available_Time) < serverNow();
    holder->setActive(hunting);
    if (hunting) setActive(childOf(holder, 2), false);
}

// the back key while paused resumes, as the resume button does
void MenuCanvas_pause::update() {
    // A key press is reported for the whole frame, so the one that opened the panel could close it
    // again at once without the frame test. isClosing prevents a second close request.
    if (!isClosing && engine::Input::getKeyDown(engine::KeyCode::Escape) && openedFrame_ != engine::Time::frameCount())
        GUIPanels::closePanel(Gval::GUIPANEL::MenuCanvas_pause);
}

// a time scale set by others while paused is overwritten here
void MenuCanvas_pause::closing() {
    // Puts back the scale saved in init(), so a game that was running at half speed goes on at
    // half speed and not at 1.
    if (Main* m = Main::instance.get()) m->setTimeScale(this, currentTimeScale);
    else engine::Time::setTimeScale(currentTimeScale);
}

ENGINE_REGISTER(MenuCanvas_pause) {
    using P = MenuCanvas_pause;
    t.base<GUIPanelBase>();
    t.field("grid_selection", &P::grid_selection);
    t.field("Text_TasksToComplete", &P::Text_TasksToComplete);
    t.field("Letters_Event_UI", &P::Letters_Event_UI);
    t.field("Image_TreasureNotAvailable", &P::Image_TreasureNotAvailable);
    t.field("WeeklyHunt_Holder", &P::WeeklyHunt_Holder);
    t.field("ConfirmLeave_Holder", &P::ConfirmLeave_Holder);
    t.field("Mine_UI_Holder", &P::Mine_UI_Holder);
    // init() overwrites this with the running time scale, so a value set beforehand has no effect
    // on what closing() restores.
    t.field("currentTimeScale", &P::currentTimeScale);
}
