// The in-run pause on the game's own templates: the HUD's pause button and the back key open it,
// it stops time and gives back the time scale it found, lists the theme's missions, the day's
// letters and the weekly hunt's state, and its buttons resume or leave the run.

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "engine/loop/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/net/NetworkPacketHandler.h"
#include "game/progression/PlayerTasks.h"
#include "game/progression/SliderDataFillerEvents.h"
#include "game/progression/TaskHandler.h"
#include "game/run/actors/MainCharacterController.h"
#include "game/ui/panels/MenuCanvas_pause.h"
#include "tests/game/run/world/RunFixture.h"

namespace {

using Panel = Gval::GUIPANEL;

// Each test begins in a WOODS run that is already thirty steps old. The helpers set the saved
// values the panel reads and look the panel up again on every call, so they follow whichever
// instance GUIPanels currently holds.
class PausePanelTest : public runtest::RunFixture {
protected:
    // The game state is set last, after the thirty steps, so nothing those steps do can overwrite
    // it before the test body starts.
    void SetUp() override {
        boot();
        addMenuHub();
        startRun(Gval::THEME::WOODS);
        hideLoadingScreen();
        h->step(30);
        Main::gameState = Gval::GAMESTATE::Game;  // as the run scene sets it
    }
    bool paused() { return GUIPanels::isPanelActive(Panel::MenuCanvas_pause); }
    UserData& ud() { return *main->userData; }
    // The clock the tests set availability times against: a saved time below now() is due, one
    // above it is still to come.
    int now() { return NetworkPacketHandler::GetServerTimeInIntFormatMinusEpoch(); }
    // Null while GUIPanels has no pause panel to give, so tests assert it, or paused(), after
    // opening and before using its fields.
    MenuCanvas_pause* pause() { return dynamic_cast<MenuCanvas_pause*>(GUIPanels::getInstance(Panel::MenuCanvas_pause)); }
    // the day's letters task with its word
    void setLetters(const std::string& word, int progress) {
        TaskHandler* tasks = TaskHandler::instance.get();
        // The day's task set is created only if there is none yet; clearing its list then leaves
        // the letters task as its only entry.
        if (!tasks->dailyPlayerEventTasks) tasks->dailyPlayerEventTasks = std::make_shared<PlayerTasks>();
        tasks->dailyPlayerEventTasks->tasks.clear();
        // The task is sized by the word: "SKID" makes it 4, so a progress of 2 means half of the
        // letters are collected.
        auto task = std::make_shared<TaskBase::Task>(Gval::TaskType::COLLECTLETTERS, Gval::GLOBALTYPE::None,
                                                     int(word.size()), false, false);
        task->progress = progress;
        tasks->dailyPlayerEventTasks->tasks.push_back(task);
        tasks->DailyWord = word;
    }
    // The grid has one child per letter of the word, and a letter counts as collected when its
    // slot has a child of its own.
    engine::Transform* letterGrid() {
        return pause()->Letters_Event_UI->getComponent<SliderDataFillerEvents>()->Image_frame->transform();
    }
};

TEST(PausePanelFigures, LettersCollectedByProgress) {
    // Progress beyond the word is capped, so 9 of 4 gives 4, and the negative values -1 and -2
    // count as the whole word collected, not as none.
    struct Case {
        int progress, letters, collected;
    } cases[] = {{0, 4, 0}, {2, 4, 2}, {4, 4, 4}, {9, 4, 4}, {-1, 4, 4}, {-2, 4, 4}};
    for (const Case& c : cases)
        EXPECT_EQ(MenuCanvas_pause::collectedLetters(c.progress, c.letters), c.collected) << c.progress;
}

TEST_F(PausePanelTest, ThePauseButtonInSlowMotionListsMissionsAndLetters) {
    // A time already past makes the treasure available, which is what lets the panel list the
    // missions and keep the not-available picture off.
    ud().setInt(UserData::IntValues::Next_TreasureAvailable_WOODS, now() - 10);
    setLetters("SKID", 2);
    TaskHandler* tasks = TaskHandler::instance.get();
    ASSERT_TRUE(tasks->ThemeBasedTasks && !tasks->ThemeBasedTasks->tasks.empty());
    // A scale other than 1 is needed here: it tells giving back the scale that was found from
    // simply resetting to normal speed.
    engine::Time::setTimeScale(0.3f);
    ASSERT_TRUE(h->pressButton("MenuController/MenuCanvas_game_characters(Clone)/Button_pause"));
    ASSERT_TRUE(paused());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    h->step(1);
    EXPECT_EQ(pause()->grid_selection->childCount(), int(tasks->ThemeBasedTasks->tasks.size()));
    EXPECT_FALSE(pause()->Image_TreasureNotAvailable->activeSelf());
    EXPECT_EQ(pause()->Letters_Event_UI->getComponent<SliderDataFillerEvents>()->Text_vehicle_name->text(), "SKID");
    engine::Transform* grid = letterGrid();
    ASSERT_EQ(grid->childCount(), 4);
    // With progress 2, slots 0 and 1 hold one child each while slots 2 and 3 stay empty.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(grid->getChild(i)->childCount(), i < 2 ? 1 : 0) << "letter " << i;
    pause()->updateUI("com_upd_call");  // a refresh while paused writes the word once
    h->step(1);
    // Four slots and not eight: the refresh has to replace the slots of the first fill, not add to
    // them.
    EXPECT_EQ(letterGrid()->childCount(), 4);

    ASSERT_TRUE(h->pressButton("MenuController/MenuCanvas_pause(Clone)/Window/Button_resume"));
    // The panel gets thirty steps to close before its state and the time scale are read.
    h->step(30);
    EXPECT_FALSE(paused());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.3f);
}

TEST_F(PausePanelTest, WaitingFinishedOrMineRunsSayWhyThereAreNoMissions) {
    using IV = UserData::IntValues;
    setLetters("AB", 0);
    // The next treasure still lies ahead and the progress of 2 is short of the end, so the panel
    // must give the "tomorrow" text and leave the other note hidden.
    ud().setInt(IV::Next_TreasureAvailable_WOODS, now() + 3600);
    ud().setInt(IV::Progress_THEME_WOODS, 2);
    GUIPanels::showGUIPanel(Panel::MenuCanvas_pause);
    ASSERT_TRUE(pause());
    h->step(1);
    MenuCanvas_pause* p = pause();
    // The note is found by its position, as the second child of the picture, so reordering those
    // children in the template breaks this test.
    engine::Transform* note = p->Image_TreasureNotAvailable->transform()->getChild(1);
    EXPECT_TRUE(p->Image_TreasureNotAvailable->activeSelf());
    EXPECT_FALSE(note->gameObject()->activeSelf());
    EXPECT_EQ(p->Text_TasksToComplete->text(), Loc::getString(Loc::ID::text_newmissionsareavailabletomorrow));
    EXPECT_EQ(p->grid_selection->childCount(), 0);
    for (int i = 0; i < letterGrid()->childCount(); ++i) EXPECT_EQ(letterGrid()->getChild(i)->childCount(), 0);

    // every treasure found: the note says so
    ud().setInt(IV::Progress_THEME_WOODS, 6);
    // Only the progress has changed; the treasure time still lies ahead, so it is the 6 that
    // brings up the note.
    p->updateUI("");
    EXPECT_TRUE(note->gameObject()->activeSelf());
    EXPECT_EQ(note->gameObject()->getComponent<engine::Text>()->text(), Loc::getString(Loc::ID::text_alltreasurescollected));

    // a mine run shows the mine's view alone
    ud().setInt(IV::Selected_THEME, int(Gval::THEME::MINE));
    // The theme changes under an open panel, so the refresh must read it again and also switch off
    // what the earlier refreshes had shown, such as the treasure picture.
    p->updateUI("");
    EXPECT_TRUE(p->Mine_UI_Holder->activeSelf());
    EXPECT_FALSE(p->Letters_Event_UI->activeSelf());
    EXPECT_FALSE(p->WeeklyHunt_Holder->activeSelf());
    EXPECT_FALSE(p->Image_TreasureNotAvailable->activeSelf());
    EXPECT_FALSE(p->Text_TasksToComplete->gameObject()->activeSelf());
}

TEST_F(PausePanelTest, TheHuntHolderFollowsTheSavedHunt) {
    using IV = UserData::IntValues;
    GUIPanels::showGUIPanel(Panel::MenuCanvas_pause);
    ASSERT_TRUE(pause());
    MenuCanvas_pause* p = pause();
    // The done mark is likewise taken by position, as the third child of the holder.
    engine::Transform* done = p->WeeklyHunt_Holder->transform()->getChild(2);
    // A -2 in collected or bosses marks that step as claimed, which shows the holder with its mark
    // even when no enemy is due. An unclaimed hunt shows only if the run spawns the enemy and its
    // time has come: -5 shows it, 100 hides it. A series or step outside the list hides the
    // holder, although those rows also have a claimed value and a due enemy.
    struct Case {
        const char* what;
        int series, step, collected, bosses;
        bool spawns;
        int availableIn;
        bool shown, doneMark;
    } cases[] = {
        {"pieces claimed", 0, 0, -2, 0, false, 100, true, true},
        {"bosses claimed", 0, 1, 0, -2, false, 100, true, true},
        {"hunting, enemy due", 0, 0, 1, 0, true, -5, true, false},
        {"hunting, enemy later", 0, 0, 1, 0, true, 100, false, false},
        {"no hunt enemy this run", 0, 0, 1, 0, false, -5, false, false},
        {"another kind of step", 0, 2, 0, 0, true, -5, true, false},
        {"series past the list", 7, 0, -2, 0, true, -5, false, false},
        {"negative series", -1, 0, -2, 0, true, -5, false, false},
        {"step past the series", 0, 40, -2, 0, true, -5, false, false},
        {"negative step", 0, -3, -2, 0, true, -5, false, false},
    };
    for (const Case& c : cases) {
        ud().setInt(IV::WeeklyHuntsProgressAssetIndex, c.series);
        ud().setInt(IV::WeeklyHuntsProgressIndex, c.step);
        ud().setInt(IV::Progress_Weekly_Map_Peace_Collect, c.collected);
        ud().setInt(IV::Defeated_WeeklyBosses, c.bosses);
        // The offset is added to a fresh now() for each row, so the time spent on earlier rows
        // does not shift the result.
        ud().setInt(IV::Next_WeeklyHuntEnemy_Available_Time, now() + c.availableIn);
        run->SpawnWeeklyHuntEnemy = c.spawns;
        // Cleared before each refresh, so a mark found on afterwards was set by this row and not
        // left over from the one before.
        done->gameObject()->setActive(false);
        p->updateUI("");
        EXPECT_EQ(p->WeeklyHunt_Holder->activeSelf(), c.shown) << c.what;
        // The mark is compared only while the holder shows; in the hidden rows its expected value
        // has no meaning.
        if (c.shown) {
            EXPECT_EQ(done->gameObject()->activeSelf(), c.doneMark) << c.what;
        }
    }
}

TEST_F(PausePanelTest, TheBackKeyPausesAndResumesKeepingTheTimeScale) {
    engine::Time::setTimeScale(0.3f);  // slow motion when the pause comes
    h->pressKey(engine::KeyCode::Escape);
    ASSERT_TRUE(paused());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    // Taken after the pause has begun, so the twenty steps that follow must leave the character at
    // exactly this position.
    const engine::Vector3 at = Gval::mainCharacterController->transform()->position();
    h->step(20);
    EXPECT_EQ(Gval::mainCharacterController->transform()->position(), at);  // the run stands still
    h->pressKey(engine::KeyCode::Escape);
    h->step(30);
    EXPECT_FALSE(paused());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.3f);
}

TEST_F(PausePanelTest, ThePauseButtonOpensItAndItsButtonsResumeOrLeave) {
    ASSERT_TRUE(h->pressButton("MenuController/MenuCanvas_game_characters(Clone)/Button_pause"));
    ASSERT_TRUE(paused());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    ASSERT_TRUE(h->pressButton("MenuController/MenuCanvas_pause(Clone)/Window/Button_resume"));
    h->step(30);
    EXPECT_FALSE(paused());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);

    // Pausing a second time in the same run also shows that a resumed panel can be opened again.
    ASSERT_TRUE(h->pressButton("MenuController/MenuCanvas_game_characters(Clone)/Button_pause"));
    ASSERT_TRUE(paused());
    ASSERT_TRUE(h->pressButton("MenuController/MenuCanvas_pause(Clone)/Window/Button_menu"));
    // Leaving takes a number of frames, so the test waits up to 600 steps for the menu state. The
    // time scale must be back at 1 by then, or the menu would inherit the stopped time of the
    // pause.
    ASSERT_TRUE(h->stepUntil([] { return Main::gameState == Gval::GAMESTATE::MainMenu; }, 600));
    EXPECT_FALSE(paused());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

// Needs no run, only python3 and the source tree. A command that cannot start also gives a
// non-zero result, so a failure here does not by itself prove that the template differs.
TEST(PausePanelContentTest, TheTemplateIsWhatItsGeneratorWrites) {
    const std::string cmd = "python3 " + testsupport::sourceDir() + "/tools/gen_pause_panel.py --check";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << "run tools/gen_pause_panel.py and commit its output";
}

}  // namespace
