// The command table: which rows have handlers, what the navigation, run, panel, tooltip, tutorial
// and object commands do, and that the rows of later parts of the game say once that they wait.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/core/EnumNames.h"
#include "engine/loop/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/sdk/Sdk.h"
#include "engine/ui/GraphicRaycaster.h"
#include "game/base/GeneralConfigsAsset.h"
#include "game/frame/Main.h"
#include "game/base/ResLoad.h"
#include "game/base/ThemeAssetObjects.h"
#include "game/progression/PlayerTasks.h"
#include "game/progression/TaskHandler.h"
#include "game/progression/CharacterData.h"
#include "game/services/Analytics.h"
#include "game/ui/framework/CharacterStatList.h"
#include "game/ui/framework/EventHandler.h"
#include "game/ui/framework/GUIPanelBase.h"
#include "game/ui/framework/GUIPanels.h"
#include "game/ui/framework/MenuCanvas_tutorial.h"
#include "game/ui/framework/MenuController.h"
#include "game/ui/framework/ProtoDev_Info.h"
#include "game/ui/framework/TutorialAsset.h"
#include "game/ui/framework/TutorialSettings.h"
#include "tests/game/ui/framework/CommandRecorder.h"
#include "tests/support/Harness.h"

using ID = Loc::ID;
using IV = UserData::IntValues;
using Panel = Gval::GUIPANEL;

namespace {

// Builds the JSON of a panel prefab. The enum's name serves both as the object's name and as its
// panelType, so the two can't drift apart. The type is the component class to create. The children
// text goes in as it is and must be a valid JSON array; the default "[]" gives a panel without
// contents. For MenuCanvas_pause the result starts with {"name": "MenuCanvas_pause" and has
// dialogPanel false.
std::string panelTemplate(Panel panel, bool dialog = false, const std::string& type = "GUIPanelBase",
                          const std::string& children = "[]") {
    const std::string name = engine::enumName(panel);
    return R"({"name": ")" + name + R"(", "components": [{"$type": ")" + type + R"(", "panelType": ")" + name +
           R"(", "dialogPanel": )" + (dialog ? "true" : "false") + R"(}], "children": )" + children + "}";
}

// Boots a small game from content written to a temporary folder, so that the commands run against
// the real managers and simple stand-up panels. Tests send commands through the dispatcher and
// look at the panels, the saved values or the scene that result.
class CommandTableTest : public ::testing::Test {
protected:
    // All files have to be written before the harness is made, because it boots from this folder.
    // The values a run needs are filled in after that, since the singletons they belong to don't
    // exist earlier.
    void SetUp() override {
        // Start holds the managers and is listed first, MainMenu is where the menu commands lead,
        // and Other is a place to go so that a later menu load can be noticed.
        content.write("Scenes/build.json", R"({"scenes": ["Start", "MainMenu", "Other"]})");
        content.write("Scenes/Start.json", R"({"objects": [
            {"name": "Main", "components": [{"$type": "Main"}]},
            {"name": "ResLoad", "components": [{"$type": "ResLoad"}, {"$type": "EventHandler"}, {"$type": "TaskHandler"},
                                               {"$type": "TutorialSettings"}]},
            {"name": "Menu", "components": [{"$type": "MenuController"}, {"$type": "GUIPanels"}, {"$type": "GraphicRaycaster"}]}]})");
        content.write("Scenes/MainMenu.json", R"({"objects": []})");
        content.write("Scenes/Other.json", R"({"objects": []})");
        // These open as ordinary panels; the next group is written with dialogPanel set, which the
        // tests of closing dialogs depend on. A panel that a new test opens needs a template here
        // too.
        for (Panel p : {Panel::MenuCanvas_game_targets, Panel::MenuCanvas_gatcha, Panel::MenuCanvas_characters,
                        Panel::MenuCanvas_themeinfo, Panel::MenuCanvas_shop, Panel::MenuCanvas_pause,
                        Panel::MenuCanvas_ability_selection, Panel::MenuCanvas_events, Panel::MenuCanvas_weekly_missions,
                        Panel::MenuCanvas_dailytaskscompletedbonus_window, Panel::MenuCanvas_login_calendar,
                        Panel::MenuCanvas_shop_vehicle_purchase, Panel::MenuCanvas_achievements})
            writePanel(p);
        for (Panel p : {Panel::MenuCanvas_ability_dialog, Panel::MenuCanvas_tutorial_menu, Panel::MenuCanvas_skip_tutorial})
            writePanel(p, true);
        // This one needs its own class, as a test casts the open panel to MenuCanvas_tutorial and
        // sets its close delay.
        writePanel(Panel::MenuCanvas_tutorial, true, "MenuCanvas_tutorial");
        // a road of one chunk, for the start command's check that a run can be driven
        content.write("Prefabs/Level/Level_Blocks.json",
                      R"({"name": "Level_Blocks", "children": [{"name": "Chunk", "components": [{"$type": "ChunkScript"}]}]})");
        // the garage's first item slot is a button that sends button_debug
        writePanel(Panel::MenuCanvas_vehicles, false, "GUIPanelBase", R"([{"name": "Grid", "children": [
            {"name": "grid_selection_items", "children": [{"name": "Slot", "children": [
                {"name": "Button", "components": [{"$type": "MouseDownMethodCall", "arg2": "button_debug", "arg1": "slot"}]}]}]}]}])");

        testsupport::Harness::Options o;
        o.contentRoot = content.root();
        o.boot = true;
        h = std::make_unique<testsupport::Harness>(o);
        h->step();
        // A block or a tutorial step left in force would drop or answer the commands of the tests,
        // so both are cleared once the boot frame has run.
        EventHandler::eventsBlockedTime = 0;
        EventHandler::currentTutorialAsset.reset();
        // Everything below dereferences these singletons. The assertion ends the set-up at this
        // point if the boot didn't produce one of them.
        ASSERT_TRUE(Main::instance && MenuController::instance && GUIPanels::instance && EventHandler::instance &&
                    TaskHandler::instance && TutorialSettings::instance);
        // the registry's object stays across scenes, as the game's own does
        engine::dontDestroyOnLoad(EventHandler::instance->gameObject());
        main = Main::instance.get();
        hub = MenuController::instance.get();
        // The daily event test relies on this vehicle: its tasks for Vehicle_FanBox are the ones
        // that match.
        main->selectedVehicle = std::make_shared<CharacterData>(Gval::GLOBALTYPE::Vehicle_FanBox);
        // what a run needs besides the vehicle: the road template and a theme table with every theme
        main->allLevelBlocks = {engine::Resources::load<engine::GameObject>("Prefabs/Level/Level_Blocks")};
        ASSERT_TRUE(main->allLevelBlocks[0]);
        ResLoad::instance->themeAssetObjects = std::make_shared<ThemeAssetObjects>();
        // Sized to THEME::LAST, so that every theme value below it is a valid index. The entries
        // themselves are left at their defaults.
        ResLoad::instance->themeAssetObjects->themeObjectDefinitions.resize(size_t(Gval::THEME::LAST));
    }
    // The file is named after the enum value, like the object inside it. The parameters are handed
    // on to the template unchanged.
    void writePanel(Panel p, bool dialog = false, const std::string& type = "GUIPanelBase", const std::string& children = "[]") {
        content.write("Prefabs/Menu/Menu_Panels/" + engine::enumName(p) + ".json", panelTemplate(p, dialog, type, children));
    }
    // The info toast as the menu carries it: its root two levels above it.
    ProtoDev_Info* addToast() {
        engine::GameObject* root = engine::GameObject::create("ToastCanvas");
        engine::GameObject* holder = engine::GameObject::create("Holder");
        holder->transform()->setParent(root->transform(), false);
        engine::GameObject* toast = engine::GameObject::create("Toast");
        toast->transform()->setParent(holder->transform(), false);
        return toast->addComponent<ProtoDev_Info>();
    }
    // Goes straight to the dispatcher as code would, so several commands can be sent in one frame.
    // The sender may be null.
    static void send(ID id, const std::string& arg = "", engine::Transform* sender = nullptr) {
        EventHandler::eventReceivedTarget(id, arg, sender);
    }
    // Another scene, so that the next menu load shows.
    void leaveMenuScene() {
        // The frame is needed for the load to take effect before the next command is sent.
        engine::SceneManager::loadScene("Other");
        h->step();
    }
    static bool open(Panel p) { return GUIPanels::isPanelActive(p); }
    int currency() const { return main->userData->getInt(IV::Currency); }

    // Declared before the harness, so it is destroyed after it and the folder outlives the game
    // that was booted from it.
    testsupport::TempContent content;
    std::unique_ptr<testsupport::Harness> h;
    // Borrowed from the singletons, not owned. Several tests go on using main after a scene
    // change, so its object has to survive the load.
    Main* main = nullptr;
    MenuController* hub = nullptr;
};

TEST_F(CommandTableTest, TheTableHoldsEveryRowAndNoOther) {
    int filled = 0;
    for (int i = 0; i < EventHandler::kSlotCount; ++i) filled += EventHandler::haveHandler(ID(i)) ? 1 : 0;
    // The number covers the whole table, so adding or taking away a row means changing it here as
    // well.
    EXPECT_EQ(filled, 102);
    // a value without a row is swallowed
    EXPECT_FALSE(EventHandler::haveHandler(ID::tuto_complete_any_press));
    // Nothing is expected of this call but that it returns: there is no handler to call for the
    // id.
    send(ID::tuto_complete_any_press, "x");
    EXPECT_TRUE(EventHandler::haveHandler(ID::button_take_picture));
    EXPECT_TRUE(EventHandler::haveHandler(ID::button_example));
}

TEST_F(CommandTableTest, PanelCommandsOpenTheirPanels) {
    // The linked flag tells whether the opened panel must remember the sender as its linkedItem or
    // leave that empty.
    struct Row {
        ID command;
        std::string arg;
        Panel panel;
        bool linked;
    };
    // Some commands choose by argument: button_gacha_view opens the gacha panel when sent without
    // one, but the shop when sent "koinbar". Both "GAMEPLAY" and "MENU" lead to the same skip
    // panel.
    const Row rows[] = {
        {ID::button_pause, "", Panel::MenuCanvas_pause, false},
        {ID::button_vehicles_view, "", Panel::MenuCanvas_vehicles, false},
        {ID::button_missions_view, "", Panel::MenuCanvas_themeinfo, false},
        {ID::button_character_view, "", Panel::MenuCanvas_characters, false},
        {ID::button_show_MenuCanvas_events, "", Panel::MenuCanvas_events, false},
        {ID::button_show_MenuCanvas_weekly_missions, "", Panel::MenuCanvas_weekly_missions, false},
        {ID::button_dailybonuscollect, "", Panel::MenuCanvas_dailytaskscompletedbonus_window, false},
        {ID::button_login_calendar, "", Panel::MenuCanvas_login_calendar, false},
        {ID::button_open_ability_dialog, "", Panel::MenuCanvas_ability_dialog, true},
        {ID::button_open_MenuCanvas_ability_selection, "", Panel::MenuCanvas_ability_selection, true},
        {ID::button_openvehiclepurchaseview, "", Panel::MenuCanvas_shop_vehicle_purchase, true},
        {ID::button_shop_view, "", Panel::MenuCanvas_shop, false},
        {ID::button_shop_view, "es", Panel::MenuCanvas_shop, false},
        {ID::button_gacha_view, "", Panel::MenuCanvas_gatcha, false},
        {ID::button_gacha_view, "koinbar", Panel::MenuCanvas_shop, false},
        {ID::button_achievements, "ti", Panel::MenuCanvas_achievements, false},
        {ID::button_skiptutorial, "GAMEPLAY", Panel::MenuCanvas_skip_tutorial, false},
        {ID::button_skiptutorial, "MENU", Panel::MenuCanvas_skip_tutorial, false},
    };
    engine::GameObject* card = engine::GameObject::create("Card");
    for (const Row& r : rows) {
        // Several rows open the same panel, so all are closed first; otherwise one left from an
        // earlier row could pass for the result of this one.
        GUIPanels::closeAllPanels(Panel::None);
        send(r.command, r.arg, card->transform());
        GUIPanelBase* p = GUIPanels::getInstance(r.panel);
        ASSERT_TRUE(p) << engine::enumName(r.command) << " " << r.arg;
        EXPECT_EQ(p->linkedItem.get(), r.linked ? card->transform() : nullptr) << engine::enumName(r.command);
    }
    // Read after all rows, so the "koinbar" row, which opens the shop again later, must not have
    // cleared it.
    EXPECT_TRUE(hub->setShopLayoutToBottom);  // "es" chose the bottom shop layout

    GUIPanels::closeAllPanels(Panel::None);
    send(ID::button_pause);
    send(ID::button_continue_run_after_pause);
    EXPECT_FALSE(open(Panel::MenuCanvas_pause));
}

TEST_F(CommandTableTest, CloseCommandFindsItsPanelFromTheSenderOrTheArgument) {
    // This object belongs to no panel, so with it as sender the argument has to decide. In this
    // test "31" stands for MenuCanvas_events.
    engine::GameObject* closer = engine::GameObject::create("MenuCanvas_eventsDestroyer");
    // a closer names its panel by number
    send(ID::button_show_MenuCanvas_events);
    send(ID::button_close_panel_and_sender, "31", closer->transform());
    EXPECT_FALSE(open(Panel::MenuCanvas_events));

    // the panel itself as sender: that panel, whatever the argument
    send(ID::button_pause);
    // The number would point to the events panel, yet the pause panel closes, because the sender
    // is looked at first.
    send(ID::button_close_panel_and_sender, "31", GUIPanels::getInstance(Panel::MenuCanvas_pause)->transform());
    EXPECT_FALSE(open(Panel::MenuCanvas_pause));

    // "reopen": closed and opened again at once, as a fresh panel
    send(ID::button_pause);
    GUIPanelBase* first = GUIPanels::getInstance(Panel::MenuCanvas_pause);
    send(ID::button_close_panel_and_sender, "reopen", first->transform());
    GUIPanelBase* again = GUIPanels::getInstance(Panel::MenuCanvas_pause);
    ASSERT_TRUE(again);
    // The old pointer is just compared here and no longer dereferenced, since its panel has been
    // closed. A panel that merely stayed open would give the same address and fail.
    EXPECT_NE(again, first);

    // neither gives a panel: nothing closes
    for (const char* arg : {"", "abc", "0", "46", "-3", "reopen"}) {
        // The pause panel left by the reopen serves as witness. The arguments are empty, not a
        // number, outside the panels' numbers, or "reopen" with no panel to go with it. Each is
        // tried with a sender that is no panel and with none.
        send(ID::button_close_panel_and_sender, arg, closer->transform());
        send(ID::button_close_panel_and_sender, arg);
        EXPECT_TRUE(open(Panel::MenuCanvas_pause)) << arg;
    }
}

TEST_F(CommandTableTest, StartSelectsTheMineOnlyForTheWeeklyMine) {
    // The start scene's menu has neither object, so they are made here to give the start command
    // something to switch off.
    hub->Button_select_Vehicle = engine::GameObject::create("Button_select_Vehicle");
    hub->Canvas_Vehicles_camera_overlay = engine::GameObject::create("Canvas_Vehicles_camera_overlay");
    main->userData->setInt(IV::Selected_THEME, int(Gval::THEME::CITY));
    send(ID::button_missions_view);
    GUIPanels::showGUIPanel(Panel::MenuCanvas_game_targets);

    // An argument other than "weeklymine" leaves the chosen theme at CITY. The run start still
    // closes the home view and moves the game to the loading state.
    send(ID::button_start, "other");
    EXPECT_EQ(main->userData->getInt(IV::Selected_THEME), int(Gval::THEME::CITY));
    EXPECT_FALSE(open(Panel::MenuCanvas_game_targets));
    EXPECT_EQ(Main::gameState, Gval::GAMESTATE::LoadingScreen);
    // the menu takes no touches while the run loads
    EXPECT_FALSE(hub->Button_select_Vehicle->activeSelf());
    EXPECT_FALSE(hub->Canvas_Vehicles_camera_overlay->activeSelf());
    EXPECT_FALSE(hub->gameObject()->getComponent<engine::GraphicRaycaster>()->enabled());

    send(ID::button_start, "weeklymine");
    // The start itself writes MINE over the saved theme, so the choice of CITY is replaced.
    EXPECT_EQ(main->userData->getInt(IV::Selected_THEME), int(Gval::THEME::MINE));
}

TEST_F(CommandTableTest, StartCountsTheDailyVehicleEventOfTheFirstTaskOnly) {
    using GT = Gval::GLOBALTYPE;
    using TT = Gval::TaskType;
    // One start with the first matching task at the given progress, and whether that start should
    // move it.
    struct Row {
        int progress;  // of the first task for the vehicle (maximum 3)
        std::string arg;
        bool counted;
    };
    // Progress 0 and 2 lie below the maximum of 3 and are counted. Negative progress is left
    // alone, and so is a start into the weekly mine, even with a task that would otherwise count.
    const Row rows[] = {{0, "", true}, {2, "", true}, {-1, "", false}, {-2, "", false}, {0, "weeklymine", false}};
    for (const Row& r : rows) {
        main->userData->setInt(IV::Selected_THEME, int(Gval::THEME::CITY));
        auto other = std::make_shared<TaskBase::Task>(TT::BONUSVEHICLERUN, GT::Vehicle_Bathtub, 3, false, false);
        auto first = std::make_shared<TaskBase::Task>(TT::BONUSVEHICLERUN, GT::Vehicle_FanBox, 3, false, false);
        first->progress = r.progress;
        // a later task for the same vehicle, of another kind, is not asked
        auto later = std::make_shared<TaskBase::Task>(TT::COLLECTKOINS, GT::Vehicle_FanBox, 3, false, false);
        // The order is the point of the test. The selected vehicle is Vehicle_FanBox, so the
        // bathtub task is passed over, the second entry is the first match, and the third also
        // matches but comes too late.
        TaskHandler::instance->dailyPlayerEventTasks->tasks = {other, first, later};
        send(ID::button_start, r.arg);
        // Compares two truth values: whether the progress moved and whether it should have. By how
        // much it moved is not asked.
        EXPECT_EQ(first->progress != r.progress, r.counted) << r.progress << " " << r.arg;
        EXPECT_EQ(later->progress, 0) << r.progress;
        EXPECT_EQ(other->progress, 0);
    }
}

TEST_F(CommandTableTest, MenuFromATutorialRunReplacesTheRecordAndLoadsTheMenu) {
    for (const char* arg : {"stut", "skip_end"}) {
        // This copy of the shared pointer keeps the old record alive, so a new one can't be given
        // the same address and the comparison below is reliable.
        auto record = main->GamePlayValues;
        // Marks the old record as holding run data. The replacement must come without it, which
        // tells a fresh record from a copy.
        record->runDataAvailable = true;
        Main::gameState = Gval::GAMESTATE::Game;
        send(ID::button_menu, arg);
        EXPECT_NE(main->GamePlayValues, record) << arg;
        EXPECT_FALSE(main->GamePlayValues->runDataAvailable);
        // The command asks for the scene, and the load is visible a frame later.
        h->step();
        ASSERT_TRUE(engine::SceneManager::activeScene());
        EXPECT_EQ(engine::SceneManager::activeScene()->name(), "MainMenu") << arg;
        leaveMenuScene();
    }
}

TEST_F(CommandTableTest, TheEndOfTheTutorialRunPaysItsKoinsAndCountsTheRun) {
    auto tutorial = std::make_shared<TutorialAsset>();
    tutorial->tutorialType = Gval::TUTORIALTYPE::TUTORIAL_FIRST_GAMEPLAY;
    // A different vehicle from the one selected in the set-up, so that its return at the end of
    // the tutorial shows.
    auto own = std::make_shared<CharacterData>(Gval::GLOBALTYPE::Vehicle_Bathtub);
    for (const char* arg : {"stut", "skip_end"}) {
        // The command clears or changes all of these, so each round puts them back to the state of
        // a running tutorial.
        EventHandler::currentTutorialAsset = tutorial;
        TutorialSettings::instance->vehicleBeforeTutorial = own;
        main->PlayStateValuesInfo->MeasureAntiAliasingSettingIfTutorialIsSkipped = false;
        main->AllowAllMovementInputs = false;
        main->jumpByInput = false;
        main->GamePlayValues->currency_reward = 40.9f;
        const int koins = currency(), runs = main->userData->getInt(IV::RunCount);
        send(ID::button_menu, arg);
        EXPECT_FALSE(EventHandler::currentTutorialAsset) << arg;
        // The reward of 40.9 is paid as 40: the fraction is cut off, not rounded up to 41.
        EXPECT_EQ(currency(), koins + 40) << arg;
        EXPECT_EQ(main->userData->getInt(IV::RunCount), runs + 1);
        EXPECT_TRUE(main->AllowAllMovementInputs && main->jumpByInput);
        // Compares the pointers, so the very vehicle held since before the tutorial has to come
        // back, not an equal one.
        EXPECT_EQ(main->selectedVehicle, own);
        // a skip turns anti-aliasing on and measures again after the next run
        EXPECT_EQ(main->PlayStateValuesInfo->MeasureAntiAliasingSettingIfTutorialIsSkipped, std::string(arg) == "stut");
        EXPECT_EQ(main->userData->getInt(IV::AntiAliasingEnabled), 2);
    }
}

TEST_F(CommandTableTest, MenuButtonOfTheMenuClosesTheTopPanelUnlessItIsTheHomeView) {
    GUIPanels::showGUIPanel(Panel::MenuCanvas_game_targets);
    send(ID::button_open_ability_dialog);
    ASSERT_TRUE(open(Panel::MenuCanvas_ability_dialog));
    auto record = main->GamePlayValues;
    // Set to something other than Game, so the command isn't taken as leaving a run, and other
    // than MainMenu, so that the change to it can be seen.
    Main::gameState = Gval::GAMESTATE::LoadingScreen;

    send(ID::button_menu);
    EXPECT_FALSE(open(Panel::MenuCanvas_ability_dialog));
    EXPECT_TRUE(open(Panel::MenuCanvas_game_targets));
    // The same record stays in place, unlike when a tutorial run is left.
    EXPECT_EQ(main->GamePlayValues, record);
    EXPECT_EQ(Main::gameState, Gval::GAMESTATE::MainMenu);  // the menu is shown
    h->step(2);  // the closed dialog is gone: the home view is on top

    send(ID::button_menu);
    EXPECT_TRUE(open(Panel::MenuCanvas_game_targets));
    // The start scene is still active: with just the home view open, the command neither closes it
    // nor loads the menu scene.
    EXPECT_NE(engine::SceneManager::activeScene()->name(), "MainMenu");
}

TEST_F(CommandTableTest, EndOfRunKeepsTheRecordAndSavesTheThemeTasksOutsideTheMine) {
    for (Gval::THEME theme : {Gval::THEME::CITY, Gval::THEME::MINE}) {
        // The theme decides where progress is saved. Both counters are set to 0 in each round, so
        // the 2 saved for CITY can't be mistaken for a result of the MINE round.
        main->userData->setInt(IV::Selected_THEME, int(theme));
        main->userData->setInt(IV::TaskProgress1CITY, 0);
        main->userData->setInt(IV::TaskProgress1MINE, 0);
        auto task = std::make_shared<TaskBase::Task>(Gval::TaskType::COLLECTKOINS, Gval::GLOBALTYPE::None, 5, false, false);
        task->progress = 2;
        // As the only task it takes the first place in the list, which is saved under
        // TaskProgress1 of the theme. In the CITY round its progress of 2 appears there; in the
        // MINE round both counters stay at 0.
        TaskHandler::instance->ThemeBasedTasks->tasks = {task};
        auto record = main->GamePlayValues;
        record->runDataAvailable = true;
        send(ID::event_end_level);
        // The end of a run has to leave the record itself for the menu, with its data still marked
        // as available.
        EXPECT_EQ(main->GamePlayValues, record);
        EXPECT_TRUE(record->runDataAvailable);
        EXPECT_EQ(main->userData->getInt(IV::TaskProgress1CITY), theme == Gval::THEME::CITY ? 2 : 0);
        EXPECT_EQ(main->userData->getInt(IV::TaskProgress1MINE), 0);
        h->step();
        EXPECT_EQ(engine::SceneManager::activeScene()->name(), "MainMenu");
        leaveMenuScene();
    }
}

TEST_F(CommandTableTest, TooltipsAndToastsShowOnlyWhatTheyMay) {
    ProtoDev_Info* toast = addToast();
    struct Row {
        ID command;
        std::string arg;
        bool shows;
        std::string text;
    };
    // A tooltip needs at least two characters, counted as characters and not as bytes: the
    // accented letter takes two bytes and is still refused, while "GO" is shown. The missions text
    // refuses an argument that is no number, one out of range, and one for which no boss applies.
    const Row rows[] = {
        {ID::tuto_showtooltip, "x", false, ""},
        {ID::tuto_showtooltip, "\xC3\xA9", false, ""},  // one character of two bytes
        {ID::tuto_showtooltip, "GO", true, "GO"},
        {ID::button_noitemscanbeequipped, "", true, "YOU NEED TO UNLOCK VEHICLE TO EQUIP ITEMS!"},
        {ID::text_tuto_fearmeter, "", true, Loc::getString(ID::text_tuto_fearmeter)},
        {ID::text_tuto_huntweeklyenemy, "", true, Loc::getString(ID::text_tuto_huntweeklyenemy)},
        {ID::text_completed_more_missions_to_unlock, "abc", false, ""},
        {ID::text_completed_more_missions_to_unlock, "99", false, ""},
        {ID::text_completed_more_missions_to_unlock, "-1", false, ""},
        {ID::text_completed_more_missions_to_unlock, "2", false, ""},  // no boss opens it here
        {ID::event_button_unavailable, "other", false, ""},
    };
    for (const Row& r : rows) {
        // The toast is shared by all rows, so one still showing from the row before would make a
        // silent row fail.
        toast->CloseImmediately();
        // Made anew for each row so that its list starts empty. It passes commands on to their own
        // handlers, so the toast still reacts.
        testsupport::CommandRecorder recorder;
        send(r.command, r.arg);
        EXPECT_EQ(toast->isShowing(), r.shows) << engine::enumName(r.command) << " " << r.arg;
        if (r.shows) {
            EXPECT_EQ(toast->shownText, r.text);
        } else if (r.command != ID::tuto_showtooltip) {
            // A silent command must not even have asked for a tooltip. The tooltip rows are left
            // out, since there the recorder has seen the very command that was sent.
            for (const auto& c : recorder.seen) EXPECT_NE(c.id, ID::tuto_showtooltip) << engine::enumName(r.command);
        }
    }
}

TEST_F(CommandTableTest, ConfirmedSkipInARunReportsEachSkippedStage) {
    // Analytics has to be running before the skip, so that its events turn up among the recorded
    // calls.
    engine::Sdk::analytics().start(engine::AnalyticsSettings{"7", "test", {}});
    auto cfg = std::make_shared<GeneralConfigsAsset>();
    // A price chosen by the test, so that the payment checked below can be traced to this setting.
    cfg->Cost_TryGatcha_Value = 500;
    ResLoad::instance->generalConfigsAsset = cfg;
    // the draw's tutorial is in the menu list (an id outside it counts as done)
    auto menu = std::make_shared<TutorialAsset>();
    menu->myTutorialEvents.emplace_back().tuto_id = ID::Tuto_NewMysteryBox;
    TutorialSettings::instance->tutorialAssets = {menu};
    struct Row {
        int stage;
        int events;
    };
    // From stage 2 the events carry steps 3, 4, 5 and 6, from stage 4 steps 5 and 6. Stages 5 and
    // 6 report nothing.
    for (const Row r : {Row{5, 0}, Row{2, 4}, Row{4, 2}, Row{6, 0}}) {
        Analytics::Analytics_TutorialRunStatistics = std::make_shared<Analytics::TutorialRunStatistics>();
        Analytics::Analytics_TutorialRunStatistics->stage_count = r.stage;
        Main::gameState = Gval::GAMESTATE::Game;
        // Put back in each round, because a confirmed skip sets it and every round has to start
        // with the menu tutorials still open.
        TutorialSettings::instance->AllMenututorialsCompleted = false;
        // Drops the calls of the round before, which would otherwise be counted again.
        engine::Sdk::clearCalls();
        const int koins = currency();
        testsupport::CommandRecorder recorder;
        send(ID::button_skiptutorial, "CONFIRMSKIP");

        int sent = 0;
        for (const auto& c : engine::Sdk::calls().of("analytics", "recordEvent"))
            if (c.args["name"] == "tutorialRunData") {
                ++sent;
                // The count is raised first, so the first event has to carry the stage after the
                // one reached and each further event the next.
                EXPECT_EQ(c.args["params"]["tutorial_step"], r.stage + sent);
                EXPECT_EQ(c.args["params"]["skippedTutorial"], 1);
            }
        EXPECT_EQ(sent, r.events) << "stage " << r.stage;
        EXPECT_EQ(main->userData->getInt(IV::TutorialSkipped), 1);
        EXPECT_TRUE(TutorialSettings::instance->AllMenututorialsCompleted);
        EXPECT_EQ(currency(), koins + 500);  // the price of the draw the tutorial would have given
        // the run is left as a skipped tutorial, sent by the dispatcher itself
        bool left = false;
        // The flag is set anew by each button_menu, so the last one recorded has to carry both the
        // argument and the dispatcher as sender.
        for (const auto& c : recorder.seen)
            if (c.id == ID::button_menu) left = c.arg == "stut" && c.sender == EventHandler::instance->transform();
        EXPECT_TRUE(left);
        // The recorder is still in place during this load. The dispatcher's object is kept across
        // scenes, so the recorder can give it back its handlers afterwards.
        leaveMenuScene();
    }
}

TEST_F(CommandTableTest, ConfirmedSkipInTheMenuClosesTheDialogs) {
    Main::gameState = Gval::GAMESTATE::MainMenu;
    // The order of opening puts the calendar beneath the skip panel and the ability dialog, which
    // is the case that limits what a confirmed skip may close.
    send(ID::button_login_calendar);
    send(ID::button_skiptutorial, "MENU");
    send(ID::button_open_ability_dialog);
    send(ID::button_skiptutorial, "CONFIRMSKIP");
    // over the login calendar only the tutorial's own panels close
    EXPECT_FALSE(open(Panel::MenuCanvas_skip_tutorial));
    EXPECT_TRUE(open(Panel::MenuCanvas_ability_dialog));
    EXPECT_TRUE(open(Panel::MenuCanvas_login_calendar));

    // With the calendar gone, the same confirmation also closes the ability dialog that it spared
    // before.
    GUIPanels::closePanel(Panel::MenuCanvas_login_calendar);
    send(ID::button_skiptutorial, "MENU");
    send(ID::button_skiptutorial, "CONFIRMSKIP");
    EXPECT_FALSE(open(Panel::MenuCanvas_skip_tutorial));
    EXPECT_FALSE(open(Panel::MenuCanvas_ability_dialog));
    // An argument that the command doesn't know must not open the skip panel.
    send(ID::button_skiptutorial, "maybe");
    EXPECT_FALSE(open(Panel::MenuCanvas_skip_tutorial));
}

TEST_F(CommandTableTest, TutorialCommands) {
    // the in-run tutorial panel closes only after its close delay, back at normal pace
    send(ID::button_missions_view);  // a panel under it
    GUIPanels::showGUIPanel(Panel::MenuCanvas_tutorial);
    auto* panel = dynamic_cast<MenuCanvas_tutorial*>(GUIPanels::getInstance(Panel::MenuCanvas_tutorial));
    ASSERT_TRUE(panel);
    // Pausing sets the time scale to 0 and shortens the physics step to 0.001. Closing the panel
    // has to bring back both, 1 and 0.02.
    TutorialSettings::applyTimeScale(TutorialSettings::TimeScaleSlowDown::PAUSED);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.001f);
    panel->canCloseTutorialTime = 1;
    h->step(30);  // half a second, unscaled
    send(ID::Tuto_CloseDuringRealGameplay);
    EXPECT_TRUE(open(Panel::MenuCanvas_tutorial));
    // Together with the first 30 this makes 61 frames, just over the delay of 1 s. The delay has
    // to run in unscaled time, or it would stand still while the game is paused.
    h->step(31);
    send(ID::Tuto_CloseDuringRealGameplay);
    EXPECT_FALSE(open(Panel::MenuCanvas_tutorial));
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.02f);
    send(ID::Tuto_CloseDuringRealGameplay);  // closed: nothing

    // the tutorial presses the garage's first item slot
    testsupport::CommandRecorder recorder;
    send(ID::tuto_pressitemequip);
    // The garage isn't open yet, so there is no slot to press and the command itself remains the
    // last one recorded.
    EXPECT_EQ(recorder.last(), ID::tuto_pressitemequip);
    send(ID::button_vehicles_view);
    send(ID::tuto_pressitemequip);
    // Now the slot's button has been pressed and sent its own command. The assertion also makes
    // sure that the list isn't empty before its last entry is read.
    ASSERT_EQ(recorder.last(), ID::button_debug);
    EXPECT_EQ(recorder.seen.back().arg, "slot");

    // the replay makes the first-run tutorial current and starts a run
    auto menu = std::make_shared<TutorialAsset>(), firstRun = std::make_shared<TutorialAsset>();
    // The order counts: the first-run tutorial is expected in the second place, after the menu
    // list.
    TutorialSettings::instance->tutorialAssets = {menu, firstRun};
    // A value other than 0, so that the reset of the run count by the replay can be seen.
    main->userData->setInt(IV::RunCount, 4);
    send(ID::button_activate_tutorial);
    EXPECT_EQ(main->userData->getInt(IV::RunCount), 0);
    EXPECT_EQ(EventHandler::currentTutorialAsset, firstRun);
    EXPECT_EQ(recorder.last(), ID::button_start);
}

TEST_F(CommandTableTest, ObjectCommandsActOnTheirSender) {
    engine::GameObject* list = engine::GameObject::create("List");
    // After the loop this is the last of three children, at index 2, which is the number
    // button_debug has to store.
    engine::GameObject* entry = nullptr;
    for (int i = 0; i < 3; ++i) {
        entry = engine::GameObject::create("Entry");
        entry->transform()->setParent(list->transform(), false);
    }
    send(ID::button_debug, "", entry->transform());
    EXPECT_EQ(main->chunkIndex_debug, 2);
    send(ID::button_select_level, "", entry->transform());
    EXPECT_FLOAT_EQ(entry->transform()->localScale().x, 1.2f);
    send(ID::ui_clear_ui_Item, "", entry->transform());
    // Checked without a new frame: the entry is marked for removal but still exists, so it can be
    // asked.
    EXPECT_TRUE(entry->destroyPending());

    engine::GameObject* stats = engine::GameObject::create("Stats");
    stats->addComponent<CharacterStatList>();
    send(ID::button_closeStatView);
    // The singleton lets go at once, although the object itself is just waiting to be destroyed.
    EXPECT_FALSE(CharacterStatList::instance);
    EXPECT_TRUE(stats->destroyPending());

    // without a sender or a stat list there is nothing to act on
    for (ID id : {ID::button_debug, ID::button_select_level, ID::ui_clear_ui_Item, ID::button_closeStatView,
                  ID::button_turn_left, ID::button_turn_right, ID::button_continue, ID::button_get_vehicle_from_events})
        send(id);
    // The index from the earlier command is still there, so button_debug without a sender hasn't
    // overwritten it.
    EXPECT_EQ(main->chunkIndex_debug, 2);
}

}  // namespace
