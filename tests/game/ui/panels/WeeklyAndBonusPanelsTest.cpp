// The weekly hunt's list, the daily bonus windows and the ad dialogs: the week rows' plan and
// texts, the bonus sums and their caps, the reveal timing, and sessions on the game's own content
// that open the panels the way their buttons and the ad handler do.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/base/GeneralConfigsAsset.h"
#include "game/frame/Main.h"
#include "game/base/ResLoad.h"
#include "game/progression/ItemAsset.h"
#include "game/progression/PlayStateValues.h"
#include "game/progression/PlayerTasks.h"
#include "game/progression/ProgressAsset.h"
#include "game/progression/SliderDataFillerEvents.h"
#include "game/progression/TaskHandler.h"
#include "game/progression/SkillAsset.h"
#include "game/run/world/props/ScaleObject.h"
#include "game/services/ADHandler.h"
#include "game/ui/framework/EventHandler.h"
#include "game/ui/framework/GUIPanelActions.h"
#include "game/ui/framework/GUIPanels.h"
#include "game/ui/framework/MenuController.h"
#include "game/ui/framework/MouseDownMethodCall.h"
#include "game/ui/framework/NotificationIndicator.h"
#include "game/ui/framework/NotificationItem.h"
#include "game/ui/framework/Treasure_Item.h"
#include "game/ui/framework/UI_Event_Holder.h"
#include "game/ui/panels/MenuCanvas_acceptadvertisement.h"
#include "game/ui/panels/MenuCanvas_ad_watch.h"
#include "game/ui/panels/MenuCanvas_bonus_window.h"
#include "game/ui/panels/MenuCanvas_dailytaskscompletedbonus_window.h"
#include "game/ui/panels/MenuCanvas_weekly_missions.h"
#include "game/ui/panels/MenuCanvas_weekly_missions_completed.h"
#include "game/ui/panels/MenuCanvas_weeklybonuses.h"
#include "tests/support/Harness.h"
#include "tests/support/MenuSession.h"
#include "tests/support/SceneObjects.h"

namespace {

using IV = UserData::IntValues;
using Panel = Gval::GUIPANEL;
using TT = Gval::TaskType;
using W = MenuCanvas_weekly_missions;
using K = W::RowKind;
using D = MenuCanvas_dailytaskscompletedbonus_window;

// Checks the plan of the three rows against a table. Row k points at entry k modulo the number of
// weeks, and only the row whose index equals the current week gets a live kind. With two weeks and
// the second one current, the entries are 0, 1, 0: row 1 is live, row 0 counts as before the
// current week, and row 2 is neither.
TEST(WeeklyRows, PlanByTypeIndexAndWrap) {
    struct Case {
        const char* what;
        std::vector<TT> types;
        int current;
        K kinds[3];
        int entries[3];
        bool before[3];
    } cases[] = {
        {"map week first", {TT::COLLECTMAPPEACES, TT::DEFEATBOSSES, TT::DRAWGACHA}, 0,
         {K::MapPieces, K::NotAvailable, K::NotAvailable}, {0, 1, 2}, {false, false, false}},
        {"boss week second", {TT::COLLECTMAPPEACES, TT::DEFEATBOSSES, TT::DRAWGACHA}, 1,
         {K::NotAvailable, K::Bosses, K::NotAvailable}, {0, 1, 2}, {true, false, false}},
        {"gacha week last", {TT::COLLECTMAPPEACES, TT::DEFEATBOSSES, TT::DRAWGACHA}, 2,
         {K::NotAvailable, K::NotAvailable, K::DrawGacha}, {0, 1, 2}, {true, true, false}},
        {"another type is not available", {TT::COLLECTLETTERS, TT::DEFEATBOSSES}, 0,
         {K::NotAvailable, K::NotAvailable, K::NotAvailable}, {0, 1, 0}, {false, false, false}},
        // two weeks: the third row repeats entry 0 but is not a second current week
        {"two weeks, first", {TT::COLLECTMAPPEACES, TT::DRAWGACHA}, 0,
         {K::MapPieces, K::NotAvailable, K::NotAvailable}, {0, 1, 0}, {false, false, false}},
        {"two weeks, second", {TT::COLLECTMAPPEACES, TT::DRAWGACHA}, 1,
         {K::NotAvailable, K::DrawGacha, K::NotAvailable}, {0, 1, 0}, {true, false, false}},
        {"one week", {TT::DEFEATBOSSES}, 0, {K::Bosses, K::NotAvailable, K::NotAvailable}, {0, 0, 0},
         {false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The third argument is the number of the current week, and the rows count up through it.
        // With the third week current the rows are numbered 8, 9 and 10; with the first one
        // current they are 10, 11 and 12. The current row therefore carries the number 10 in every
        // case of the table.
        const auto rows = W::planRows(c.types, c.current, 10);
        // The size has to be a fatal check, because the loop below indexes three rows without
        // looking again.
        ASSERT_EQ(rows.size(), 3u);
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(rows[size_t(k)].kind, c.kinds[k]) << "row " << k;
            EXPECT_EQ(rows[size_t(k)].entry, c.entries[k]) << "row " << k;
            EXPECT_EQ(rows[size_t(k)].beforeCurrent, c.before[k]) << "row " << k;
            EXPECT_EQ(rows[size_t(k)].weekNumber, 10 - c.current + k) << "row " << k;
        }
    }
    EXPECT_TRUE(W::planRows({}, 0, 3).empty()) << "a series without weeks shows no rows";
}

TEST(WeeklyRows, CompletionTextsAndFills) {
    // The usual text has spaces around the slash; passing true as the third argument gives the
    // form without them.
    EXPECT_EQ(W::completionText(2, 3), "2 / 3");
    EXPECT_EQ(W::completionText(3, 3, true), "3/3");  // a boss week waiting for its claim
    // The fill is progress divided by the maximum, so 1 of 4 gives 0.25. A maximum of zero or less
    // gives an empty bar instead of a division, which the rows with 0 and -1 pin down.
    const struct {
        int p, max;
        float fill;
    } fills[] = {{0, 3, 0}, {3, 3, 1}, {1, 4, 0.25f}, {2, 0, 0}, {5, -1, 0}};
    for (const auto& f : fills) EXPECT_FLOAT_EQ(W::fillOf(f.p, f.max), f.fill) << f.p << " of " << f.max;
}

TEST(BonusWindows, RevealIntervalsAndRunsCap) {
    // Entry i is the wait after part i has been revealed. The first three parts follow quickly,
    // the fourth is held for 0.8, and the rest come almost together. The sum is 0.99, which the
    // session test for the login bonus relies on when it waits for the whole reveal.
    const float intervals[] = {0.05f, 0.05f, 0.05f, 0.8f, 0.02f, 0.02f};
    for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(MenuCanvas_bonus_window::revealIntervalAfter(i), intervals[i]) << i;

    // The koins are held between 0 and the maximum before they are multiplied, not after. 50000
    // koins are cut to 20000 and pay 20000 * 4 = 80000, the same as exactly 20000 do. A negative
    // count pays 0, and so does a maximum of 0.
    const struct {
        int koins, multiplier, max, bonus;
    } runs[] = {{0, 4, 20000, 0}, {100, 4, 20000, 400}, {20000, 4, 20000, 80000}, {50000, 4, 20000, 80000},
                {-5, 4, 20000, 0}, {1000, 4, 0, 0}};
    for (const auto& r : runs) EXPECT_EQ(D::runsBonusOf(r.koins, r.multiplier, r.max), r.bonus) << r.koins;

    // Only the progress matters to the sum, so the other fields of the task keep their defaults.
    auto task = [](int progress) {
        auto t = std::make_shared<TaskBase::Task>();
        t->progress = progress;
        return t;
    };
    // a taken theme-unlock reward is drawn as done but adds nothing
    const std::vector<std::shared_ptr<TaskBase::Task>> tasks = {task(-2), task(-555), task(1), task(-2), nullptr};
    // Only the two tasks at -2 count: 2 * 3000 = 6000. The task at 1 is still running, and the
    // null entry has to be skipped without being read.
    EXPECT_EQ(D::tasksBonusOf(tasks, 3000), 6000);
    EXPECT_TRUE(D::drawnAsDone(-555));
    EXPECT_TRUE(D::drawnAsDone(-2));
    // Being negative is not enough to be drawn as done: -1 is excluded, so a plain test for values
    // below zero would be wrong here.
    EXPECT_FALSE(D::drawnAsDone(-1));
}

TEST(WeeklyAndBonusContent, PanelsLoadAndHuntSeriesAreThreeWeeksAtMost) {
    testsupport::Harness h;
    const struct {
        Panel panel;
        const char* component;
    } panels[] = {{Panel::MenuCanvas_weekly_missions, "MenuCanvas_weekly_missions"},
                  {Panel::MenuCanvas_weekly_missions_completed, "MenuCanvas_weekly_missions_completed"},
                  {Panel::MenuCanvas_weeklybonuses, "MenuCanvas_weeklybonuses"},
                  {Panel::MenuCanvas_bonus_window, "MenuCanvas_bonus_window"},
                  {Panel::MenuCanvas_dailytaskscompletedbonus_window, "MenuCanvas_dailytaskscompletedbonus_window"},
                  {Panel::MenuCanvas_ad_watch, "MenuCanvas_ad_watch"},
                  {Panel::MenuCanvas_acceptadvertisement, "MenuCanvas_acceptadvertisement"}};
    for (const auto& p : panels) {
        // The prefab path is built from the enum value's own name, so renaming a panel in the enum
        // without renaming its prefab makes the load fail here.
        const std::string path = "Prefabs/Menu/Menu_Panels/" + std::string(engine::enumName(p.panel));
        SCOPED_TRACE(path);
        auto t = engine::Resources::load<engine::GameObject>(path);
        ASSERT_TRUE(t);
        // The component is looked up by its type name as a string, so this also needs the class to
        // be known to the engine under exactly that name.
        EXPECT_TRUE(t->getComponentByTypeName(p.component));
    }
    auto list = engine::Resources::load<engine::GameObject>("Prefabs/Menu/Menu_Panels/MenuCanvas_weekly_missions");
    ASSERT_TRUE(list);
    auto* weekly = list->getComponent<MenuCanvas_weekly_missions>();
    ASSERT_TRUE(weekly);
    // These are the three row templates the list refers to. Each must lead from its
    // UI_Event_Holder through Vehicle_Event_UI to a SliderDataFillerEvents. The session tests
    // follow the same chain in rowAt without null checks, so a broken link shows up here with the
    // row's name instead of as a crash there.
    for (engine::GameObject* row : {weekly->UI_Event_Holder.get(), weekly->UI_Weekly_FearFactorEvent.get(),
                                    weekly->UI_Event_Holder_Weekly_Notavailable.get()}) {
        ASSERT_TRUE(row);
        SCOPED_TRACE(row->name());
        auto* holder = row->getComponent<UI_Event_Holder>();
        ASSERT_TRUE(holder && holder->Vehicle_Event_UI);
        auto* filler = holder->Vehicle_Event_UI->gameObject()->getComponent<SliderDataFillerEvents>();
        ASSERT_TRUE(filler);
        EXPECT_TRUE(filler->Text_completion);
        EXPECT_TRUE(filler->Text_letters);
        EXPECT_TRUE(filler->Text_vehicle_name);
        EXPECT_TRUE(filler->Button_claim_reward);
        EXPECT_TRUE(filler->Image_frame);
        EXPECT_TRUE(filler->Slider_playerEvent_Completion);
    }
    auto res = engine::Resources::load<engine::GameObject>("Prefabs/ResLoad");
    ASSERT_TRUE(res && res->getComponent<ResLoad>());
    const auto& series = res->getComponent<ResLoad>()->WeeklyHuntsProgress;
    // An empty collection would let the loop below pass without checking anything.
    ASSERT_FALSE(series.empty());
    for (const auto& s : series) {
        ASSERT_TRUE(s);
        EXPECT_GE(s->progressTargets.size(), 1u);
        EXPECT_LE(s->progressTargets.size(), 3u) << "the list shows weeks 0 to 2";
    }
}

TEST(WeeklyAndBonusContent, GeneratorReproducesTheCommittedPanels) {
    // The check runs the generator in a child process, so it needs python3 on the path and the
    // source tree in place. A shell that cannot find the interpreter also returns a non-zero
    // status and fails the test.
    const std::string cmd = "python3 " + testsupport::sourceDir() + "/tools/gen_weekly_panels.py --check";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << "run tools/gen_weekly_panels.py and commit its output";
}

// ---- sessions on the game's own content ----

class WeeklySession : public ::testing::Test {
protected:
    // googletest builds a new fixture for each test, so each one gets its own harness, constructed
    // before SetUp runs.
    testsupport::Harness h{testsupport::menuSession()};
    // A fatal failure in SetUp makes googletest skip the test body, so the tests can rely on the
    // home view having been reached and on Main::instance being usable.
    void SetUp() override { ASSERT_TRUE(h.stepUntilRealTime(testsupport::atHomeView)); }
    UserData& ud() { return *Main::instance->userData; }
    template <class P>
    P* open(Panel panel) {
        // Shows the panel, lets three steps pass and returns its component. The cast gives null
        // when the instance is missing or of another type, so callers have to assert the result
        // before they use it.
        GUIPanels::showGUIPanel(panel);
        h.step(3);
        return dynamic_cast<P*>(GUIPanels::getInstance(panel));
    }
    static SliderDataFillerEvents* rowAt(W* list, int i) {
        // The index must be below the grid's child count, and nothing on the way is checked for
        // null. Tests assert the number of rows before they rely on this.
        engine::Transform* row = list->grid_selection->getChild(i);
        auto* holder = row->gameObject()->getComponent<UI_Event_Holder>();
        return holder->Vehicle_Event_UI->gameObject()->getComponent<SliderDataFillerEvents>();
    }
    // An unset reference reads as an empty text, so a missing label turns up as a failed
    // comparison and not as a crash.
    static std::string textOf(const engine::Ref<engine::Text>& t) { return t ? t->text() : ""; }
    // Looks only at the object's own active flag, not at its parents'. A null component counts as
    // not shown.
    static bool shown(engine::Component* c) { return c && c->gameObject()->activeSelf(); }
};

// Walks one open list through the states of its weeks by writing the saved values and asking for a
// refresh each time. The steps build on each other: values written for an earlier state stay in
// force unless they are overwritten, and some later expectations depend on that.
TEST_F(WeeklySession, EachWeekKindAtItsStates) {
    ud().setInt(IV::WeeklyHuntsProgressAssetIndex, 0);
    ud().setInt(IV::WeeklyHuntsProgressIndex, 0);
    ud().setInt(IV::Weeks_Played, 4);
    ud().setInt(IV::Progress_Weekly_Map_Peace_Collect, 1);
    auto* list = open<W>(Panel::MenuCanvas_weekly_missions);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->grid_selection->childCount(), 3);
    // With Weeks_Played at 4 and the first week current, row k shows week 4 - 0 + k, which makes
    // the last row week 6.
    EXPECT_EQ(textOf(rowAt(list, 0)->Text_letters), "Week 4");
    EXPECT_EQ(textOf(rowAt(list, 2)->Text_letters), "Week 6");
    EXPECT_EQ(textOf(rowAt(list, 0)->Text_completion), "1 / 3");
    EXPECT_FALSE(shown(rowAt(list, 0)->Button_claim_reward.get()));

    // ready: the claim starts the mine run
    ud().setInt(IV::Progress_Weekly_Map_Peace_Collect, -1);
    // A saved progress of -1 stands for a target that is reached but not yet claimed. The row then
    // shows the full count, 3 / 3, and not the stored number.
    list->updateUI("update_events");
    h.step();
    // The row is looked up again after the refresh and not kept from before, since a refresh can
    // remove rows and create new ones, as the end of this test shows.
    SliderDataFillerEvents* ready = rowAt(list, 0);
    EXPECT_EQ(textOf(ready->Text_completion), "3 / 3");
    EXPECT_TRUE(shown(ready->Button_claim_reward.get()));
    EXPECT_EQ(textOf(ready->Text_vehicle_name), "Enter the mine");
    // The button's argument is what tells the click handling which run to start, so it is checked
    // as well as the visible label.
    EXPECT_EQ(ready->Button_claim_reward->gameObject()->getComponent<MouseDownMethodCall>()->arg1, "weeklymine");

    // the boss week, claimed; the map week before it is over without its completion mark
    ud().setInt(IV::WeeklyHuntsProgressIndex, 1);
    ud().setInt(IV::Defeated_WeeklyBosses, -2);
    ud().setInt(IV::WeeklyHuntsProgressAssetIndex, 0);
    list->updateUI("update_events");
    h.step();
    // The boss progress of -2 means claimed, which changes the label while the count still reads
    // as full.
    EXPECT_EQ(textOf(rowAt(list, 1)->Text_vehicle_name), "Reward run completed");
    EXPECT_EQ(textOf(rowAt(list, 1)->Text_completion), "2 / 2");
    // The map progress is still -1 from the step before, that is, ready but never claimed. Once
    // the hunt has moved on, such a row can no longer be claimed and reads as over.
    EXPECT_EQ(textOf(rowAt(list, 0)->Text_vehicle_name), "The week is over");

    // the gacha week's claim names its own run
    ud().setInt(IV::WeeklyHuntsProgressIndex, 2);
    list->updateUI("update_events");
    h.step();
    SliderDataFillerEvents* gacha = rowAt(list, 2);
    EXPECT_EQ(gacha->Button_claim_reward->gameObject()->getComponent<MouseDownMethodCall>()->arg1, "weeklyminedrawgacha");
    EXPECT_EQ(textOf(gacha->Text_completion), "0 / 3");

    // saved slots outside the series show no rows; a negative week starts the series over
    ud().setInt(IV::WeeklyHuntsProgressIndex, 7);
    list->updateUI("update_events");
    h.step();
    // An index past the end, 7 here, only empties the list.
    EXPECT_EQ(list->grid_selection->childCount(), 0);
    ud().setInt(IV::WeeklyHuntsProgressIndex, -3);
    ud().setInt(IV::WeeklyHuntsProgressAssetIndex, 9);
    list->updateUI("update_events");
    h.step();
    // Unlike an index that is too high, a negative week makes the refresh write to the user data:
    // both the week and the series index go back to 0, so the series index of 9 is replaced too
    // and three rows return.
    EXPECT_EQ(ud().getInt(IV::WeeklyHuntsProgressIndex), 0);
    EXPECT_EQ(ud().getInt(IV::WeeklyHuntsProgressAssetIndex), 0);
    EXPECT_EQ(list->grid_selection->childCount(), 3);
}

// The reward scene on the shipped content: the week's reward chest stands on the stage, the panel's
// animation lights its three dynamites, and closing blows it apart; without a weekly task the scene
// shows nothing and its close blows nothing up.
TEST_F(WeeklySession, RewardSceneLightsTheChestAndBlowsItUpOnClosing) {
    using Scene = MenuCanvas_weekly_missions_completed;
    TaskHandler* tasks = TaskHandler::instance.get();
    ASSERT_TRUE(tasks);
    // The holder of the weekly tasks may not exist yet in this session. It is created if needed
    // and then emptied, so that the first half runs without any weekly task.
    if (!tasks->weeklyPlayerEventTasks) tasks->weeklyPlayerEventTasks = std::make_shared<PlayerTasks>();
    tasks->weeklyPlayerEventTasks->tasks.clear();
    // The scene is opened through the event that the claim button sends, so the route from the
    // event handler to the panel is covered as well.
    EventHandler::eventReceivedTarget(Loc::ID::button_claim_map_treasure, "", nullptr);
    h.step(60);
    auto* empty = dynamic_cast<Scene*>(GUIPanels::getInstance(Panel::MenuCanvas_weekly_missions_completed));
    ASSERT_TRUE(empty);
    EXPECT_FALSE(empty->rewardInstance);
    GUIPanels::closePanel(Panel::MenuCanvas_weekly_missions_completed);
    h.step(60);
    EXPECT_FALSE(engine::GameObject::find("Menu_effect_explosion(Clone)"));
    // The second half opens the same panel again. If the first one were still active, the lookup
    // below could return the old scene, so the test stops here in that case.
    ASSERT_FALSE(GUIPanels::isPanelActive(Panel::MenuCanvas_weekly_missions_completed));

    // the week's hunt carries its reward kind as the week's reply sets it
    auto hunt = std::make_shared<TaskBase::Task>(TT::COLLECTMAPPEACES, Gval::GLOBALTYPE::Enemy_Explorer, 3, true, false);
    // The reward type picks the chest: the name of the object on the stage has to begin with this
    // value's name, as checked below.
    hunt->targetRewardType = Gval::GLOBALTYPE::Bonus_Koin_Increase_02;
    tasks->weeklyPlayerEventTasks->tasks = {hunt};
    EventHandler::eventReceivedTarget(Loc::ID::button_claim_map_treasure, "", nullptr);
    // Only two steps pass here, so that the chest already stands on the stage while the animation
    // has not yet reached the event that places the dynamite.
    h.step(2);
    auto* scene = dynamic_cast<Scene*>(GUIPanels::getInstance(Panel::MenuCanvas_weekly_missions_completed));
    ASSERT_TRUE(scene);
    ASSERT_TRUE(scene->rewardInstance) << "the reward chest stands on the stage";
    // A Ref is held here and not a raw pointer, because the test outlives the chest: after the
    // destruction the Ref tests as false, which the last check needs. The fuse sound below is held
    // the same way.
    const engine::Ref<engine::GameObject> chest = scene->rewardInstance->gameObject();
    EXPECT_EQ(chest->name().rfind("Bonus_Koin_Increase_02", 0), 0u) << chest->name();
    auto* holder = chest->getComponent<Treasure_Item>();
    ASSERT_TRUE(holder && holder->dynamitePositionHolder);
    engine::Transform* points = holder->dynamitePositionHolder.get();
    ASSERT_EQ(points->childCount(), 3);
    EXPECT_EQ(points->getChild(0)->childCount(), 0) << "no dynamite before the animation's event";
    // The wait ends when the first point has its dynamite. All three are then checked without
    // another step, so the animation's event has to place them together.
    ASSERT_TRUE(h.stepUntil([points] { return points->getChild(0)->childCount() == 1; }, 120));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(points->getChild(i)->childCount(), 1) << "a dynamite on point " << i;
    EXPECT_TRUE(scene->dynamiteSizzlingSound) << "the fuse burns";
    const engine::Ref<engine::GameObject> fuse = scene->dynamiteSizzlingSound.get();

    GUIPanels::closePanel(Panel::MenuCanvas_weekly_missions_completed);
    h.step();
    EXPECT_FALSE(fuse) << "the fuse sound stops";
    ASSERT_TRUE(chest);
    EXPECT_FALSE(chest->transform()->find("Lid")) << "the lid, the lock and the shine go";
    // Counts the chest's direct children whose body is no longer kinematic. A kinematic body is
    // not moved by forces, so the sides can fly only after the closing has switched that off.
    int freed = 0;
    for (int i = 0; i < chest->transform()->childCount(); ++i)
        if (auto* body = chest->transform()->getChild(i)->gameObject()->getComponent<engine::Rigidbody>())
            freed += !body->isKinematic();
    EXPECT_GE(freed, 5) << "the sides fly apart";
    EXPECT_TRUE(engine::GameObject::find("Menu_effect_explosion(Clone)"));
    EXPECT_TRUE(engine::GameObject::find("Koin_fountain(Clone)"));
    h.step(150);
    EXPECT_FALSE(chest) << "the chest's remains go after 2 s";
}

// The week's totem bonuses on the shipped totems: each is shown with its model and text and claimed
// in turn; the last claim closes the panel, and as the koin totem was among them the koin icon flies
// to the counter.
TEST_F(WeeklySession, TotemBonusesShowTheirModelsInTurnAndTheKoinsFlyAfterTheLast) {
    PlayStateValues* state = Main::instance->PlayStateValuesInfo.get();
    ASSERT_TRUE(state);
    std::shared_ptr<ItemAsset> koins, parts;
    // Finds the two totems by the skill of their first stat and not by name or position, so the
    // order of the shipped list does not matter. Totems without stats or without a skill are
    // passed over.
    for (const auto& totem : ResLoad::instance->TotemAssets) {
        if (!totem || totem->stats.empty() || !totem->stats[0].skillAsset) continue;
        const Gval::SKILLTYPE kind = totem->stats[0].skillAsset->skillType;
        if (kind == Gval::SKILLTYPE::EveryWeekGivesExtraKoins) koins = totem;
        if (kind == Gval::SKILLTYPE::EveryWeekGivesUpgradePartsForVehicles) parts = totem;
    }
    ASSERT_TRUE(koins && parts) << "the shipped totems give a weekly koin bonus and a parts bonus";
    // The order of these two calls is the order in which the panel shows the bonuses, and the
    // checks below expect the koin totem first.
    state->AddWeeklyTotemBonusToClaim(koins);
    state->AddWeeklyTotemBonusToClaim(parts);
    auto* panel = open<MenuCanvas_weeklybonuses>(Panel::MenuCanvas_weeklybonuses);
    ASSERT_TRUE(panel);
    // The holder must have exactly one child, which proves that the former model was removed and
    // not just covered. The rfind call with position 0 is a starts-with test, so a suffix after
    // the name is accepted.
    auto modelShown = [panel](const ItemAsset& item) {
        engine::Transform* holder = panel->TotemHolder.get();
        const std::string name = "UI_" + std::string(engine::enumName(item.globalType));
        return holder && holder->childCount() == 1 && holder->getChild(0)->gameObject()->name().rfind(name, 0) == 0;
    };
    EXPECT_TRUE(modelShown(*koins));
    EXPECT_EQ(panel->Text_BonusExplained->text(), koins->effectDescription());
    // Showing a bonus takes it out of the waiting list. The list therefore goes from two entries
    // to one on opening and to none after the first claim, while the second bonus is still on
    // display.
    EXPECT_EQ(state->WeeklyBonusRewardsList->size(), 1u);

    EventHandler::eventReceivedTarget(Loc::ID::button_claim_reward, "bonus_totem", nullptr);
    h.step(2);
    ASSERT_TRUE(GUIPanels::isPanelActive(Panel::MenuCanvas_weeklybonuses));
    EXPECT_TRUE(modelShown(*parts)) << "the next bonus replaces the first";
    EXPECT_TRUE(state->WeeklyBonusRewardsList->empty());
    // Claiming the koin totem only sets this flag; the koin icon is sent off by the last claim,
    // which clears it again.
    EXPECT_TRUE(state->PendinKoinStreakUpdate) << "the koin bonus waits for the closing";

    EventHandler::eventReceivedTarget(Loc::ID::button_claim_reward, "bonus_totem", nullptr);
    h.step(2);
    EXPECT_FALSE(state->PendinKoinStreakUpdate);
    int flying = 0;
    // Adds one for each item whose type is the koin increase. It is counted two steps after the
    // claim, while the icon is still on its way.
    for (NotificationItem* item : engine::findObjectsOfType<NotificationItem>())
        flying += item->myNotificationWhenDestroy == NotificationItem::NOTIFICATIONITEMSHOWTYPE::RESOURCEINCREASE_KOINS;
    EXPECT_EQ(flying, 1) << "the koin icon flies to the counter";
    h.step(60);
    EXPECT_FALSE(GUIPanels::isPanelActive(Panel::MenuCanvas_weeklybonuses));

    // opened with nothing waiting, it goes at once
    GUIPanels::showGUIPanel(Panel::MenuCanvas_weeklybonuses);
    h.step(60);
    EXPECT_FALSE(GUIPanels::isPanelActive(Panel::MenuCanvas_weeklybonuses));
}

TEST_F(WeeklySession, LoginBonusTotalsByThemesAndLeagueAndBurstsEachThemeOnce) {
    // A record score of 0 puts the player in the lowest league, which is why the total below uses
    // league bonus 0.
    ud().setInt(IV::RecordScore, 0);
    auto* bonus = open<MenuCanvas_bonus_window>(Panel::MenuCanvas_bonus_window);
    ASSERT_TRUE(bonus);
    const GeneralConfigsAsset& g = *ResLoad::instance->generalConfigsAsset;
    int opened = 0;
    // A theme counts as opened when its progress value is 0 or more, so a negative value marks one
    // that is still closed.
    for (Gval::THEME t : MenuCanvas_bonus_window::bonusThemes()) opened += Main::instance->GetThemeProgressDataValue(t) >= 0;
    // Each opened theme adds the multiplier times 1000, and the daily bonus and the league's bonus
    // come on top. Two opened themes with a multiplier of 3, for instance, would add 2 * 3 * 1000
    // = 6000.
    const int total = opened * g.MultiplierThemeFearFactor * 1000 + g.DailyLoginBonus + GUIPanelActions::GetLeagueBonus(0);
    EXPECT_EQ(bonus->claimAmount, total);
    EXPECT_EQ(bonus->doubledClaimAmount, 2 * total);
    EXPECT_EQ(bonus->Text_totalbonus->text(), std::to_string(total));
    EXPECT_GT(ud().getInt(IV::DailyItemRewardType), 0) << "an item of the day is chosen";

    auto& bursts = Main::instance->PlayStateValuesInfo->ShowKoinsBurstThemesList;
    // The size is taken after the window has opened and added its themes. As bursts is a reference
    // to the live list, the comparison after the two refreshes sees whatever they add.
    const size_t after = bursts.size();
    bonus->updateUI("com_upd_call");
    bonus->updateUI("com_upd_call");
    EXPECT_EQ(bursts.size(), after) << "refreshes add no theme again";

    // the top league has no next one
    ud().setInt(IV::RecordScore, 1000000);
    bonus->updateUI("com_upd_call");
    // The children of NextLeague are addressed by position: child 4 takes the place of child 0
    // when there is no higher league. Reordering them in the prefab would break this.
    EXPECT_TRUE(bonus->NextLeague->getChild(4)->gameObject()->activeSelf());
    EXPECT_FALSE(bonus->NextLeague->getChild(0)->gameObject()->activeSelf());
    EXPECT_EQ(bonus->claimAmount, opened * g.MultiplierThemeFearFactor * 1000 + g.DailyLoginBonus +
                                      GUIPanelActions::GetLeagueBonus(3));

    // the reveal runs through every part, then the double button pulses
    h.step(120);
    // The index equals the number of parts only when the last one has been enabled. That last part
    // is the one marked Continuous, so it keeps running after the reveal.
    EXPECT_EQ(bonus->ScriptsEnabledIndex, int(bonus->ScriptsEnabledInSequence.size()));
    EXPECT_TRUE(bonus->ScriptsEnabledInSequence.back()->Continuous);
}

TEST_F(WeeklySession, DailyTasksWindowOffersMoreKoinsWhenNothingIsEarned) {
    ud().setInt(IV::KoinsCollectedRunsDailyBonus, 0);
    auto* window = open<D>(Panel::MenuCanvas_dailytaskscompletedbonus_window);
    ASSERT_TRUE(window);
    // With no koins from runs the amount can still be above 0 through finished tasks, so the label
    // is checked only when the sum is really 0.
    if (window->adRewardAmount == 0) {
        engine::Transform* ad = window->Press_Button_Gatcha_by_Ad->transform();
        EXPECT_EQ(ad->getChild(1)->gameObject()->getComponent<engine::Text>()->text(), "GET MORE KOINS!");
    }
    ud().setInt(IV::KoinsCollectedRunsDailyBonus, 1000000);
    window->updateUI("updateinfo");
    const GeneralConfigsAsset& g = *ResLoad::instance->generalConfigsAsset;
    // The koins from runs are cut to the daily maximum before they are multiplied. The check is a
    // lower bound because finished tasks can add to the amount.
    EXPECT_GE(window->adRewardAmount, g.MaxKoinsCollectedDailyBonus * g.MultiplierKoinsBonus);
    EXPECT_EQ(window->Text_bonus->text(), std::to_string(window->adRewardAmount));
}

TEST_F(WeeklySession, AdPanelOffersItsCloseButtonWhenNoAdComesBack) {
    auto* wait = open<MenuCanvas_ad_watch>(Panel::MenuCanvas_ad_watch);
    ASSERT_TRUE(wait);
    EXPECT_FALSE(wait->ButtonClose->activeSelf());
    // Lets 660 steps pass without an answer from an ad, long enough for the panel to give up
    // waiting and offer its button.
    h.step(11 * 60);
    EXPECT_TRUE(wait->ButtonClose->activeSelf());
    EXPECT_EQ(wait->Text_Header->text(), "Something went wrong");

    wait->CloseAfterTime = 0.5f;  // as the reward sets it
    h.step(60);
    EXPECT_FALSE(GUIPanels::isPanelActive(Panel::MenuCanvas_ad_watch));
}

TEST_F(WeeklySession, ConsentDialogAsksOnceThenTheAdIsShown) {
    ASSERT_TRUE(h.scriptStandIns({{"ads", {{"available", true}, {"reward", false}}}}));
    // Both values have to be 0 for the question to come up: no consent given so far, and asking
    // for it not switched off.
    ud().setInt(IV::UserAcceptedTargetedAdvertisements, 0);
    ud().setInt(IV::TargetedAdvertisementConsentDisabled, 0);
    // the ad handler as the start-up scene's plug-in holder carries it, started on the ads stand-in
    engine::GameObject* events = engine::GameObject::create("IronSourceEvents");
    events->setActive(false);
    ADHandler* ads = engine::GameObject::create("ProjectPlugins")->addComponent<ADHandler>();
    ads->ironSourceEvents = events;
    // The handler is also registered with Main, so that code reaching it through Main::instance
    // uses this one.
    Main::instance->ADHandler = ads;
    ads->InitIronSource(7);
    h.step();
    ASSERT_TRUE(h.stepUntil([ads] { return ads->isAdAvailable(); }, 600));
    // Without consent the request is not sent to the ads service. The dialog opens in its place
    // and keeps the reward and the argument, so that the same ad can go ahead after the consent.
    ads->watchAd(ADHandler::AD_TYPE::DAILYTASKSCOMPLETEDREWARD, "dailytaskscompleted", 1234);
    h.step(2);
    auto* ask = dynamic_cast<MenuCanvas_acceptadvertisement*>(GUIPanels::getInstance(Panel::MenuCanvas_acceptadvertisement));
    ASSERT_TRUE(ask);
    EXPECT_EQ(ask->rewardAd, 1234);
    EXPECT_EQ(ask->argAd, "dailytaskscompleted");
    EXPECT_TRUE(h.standInCalls("ads", "showRewardedVideo").empty());

    // unticked: only the consent row draws attention
    ask->AllPoliciesAcceptedClicked();
    h.step();
    EXPECT_TRUE(GUIPanels::isPanelActive(Panel::MenuCanvas_acceptadvertisement));
    EXPECT_EQ(ud().getInt(IV::UserAcceptedTargetedAdvertisements), 0);

    auto* toggle = ask->Advertisement_Holder->gameObject()->getComponentInChildren<engine::Toggle>();
    ASSERT_TRUE(toggle);
    toggle->setIsOn(true);
    // Setting the toggle has to reach the dialog through the toggle's own change callback; the
    // test does not set the field itself.
    EXPECT_TRUE(ask->AcceptedAdvertisementBox);
    ask->AllPoliciesAcceptedClicked();
    h.step(2);
    EXPECT_EQ(ud().getInt(IV::UserAcceptedTargetedAdvertisements), 1);
    // The second click saves the consent and carries on with the ad that was asked for, so exactly
    // one video is requested, still worth the 1234 koins passed at the start.
    ASSERT_EQ(h.standInCalls("ads", "showRewardedVideo").size(), 1u);
    ASSERT_TRUE(ads->currentAdToWatch);
    EXPECT_EQ(ads->currentAdToWatch->RewardValue, 1234);
}

// ---- with rewarded ads on the ads stand-in, consent given ----

class WeeklyAdSession : public ::testing::Test {
protected:
    // The switch has to be among the options before the harness is constructed. The function is
    // static because it is called while the fixture's members are still being initialized.
    static testsupport::Harness::Options adsOn() {
        testsupport::Harness::Options o = testsupport::menuSession();
        o.switches.emplace_back("ironSourceAdsEnabled", "true");
        return o;
    }
    testsupport::Harness h{adsOn()};
    void SetUp() override {
        ASSERT_TRUE(h.stepUntilRealTime(testsupport::atHomeView));
        // As an integer, -1 has all bits set, so every tutorial flag counts as set.
        ud().setInt(IV::TutorialGeneralFlags, -1);
        ud().setInt(IV::RunCount, 2);
        ASSERT_TRUE(h.scriptStandIns({{"ads", {{"available", true}, {"reward", false}}}}));
        ud().setInt(IV::UserAcceptedTargetedAdvertisements, 1);
        Main::instance->ADHandler->InitIronSource(7);
        h.step(2);
        Main::instance->ADHandler->update();
    }
    UserData& ud() { return *Main::instance->userData; }
    int koins() { return ud().getInt(IV::Currency); }
    static std::string pathOf(const engine::Transform* t) {
        std::string path = t->gameObject()->name();
        // Climbs to the root and puts each parent's name in front, so a button C below B below A
        // gives A/B/C, the form in which pressButton is given its target.
        for (t = t->parent(); t; t = t->parent()) path = t->gameObject()->name() + "/" + path;
        return path;
    }
};

// The login bonus window's buttons carry the totals it shows: the doubling pays the doubled total
// once its ad pays, once, and the ad's panel closes after the reward; the plain claim pays the total.
TEST_F(WeeklyAdSession, LoginBonusButtonsPayTheShownTotalsAndTheDoubleOnceItsAdPays) {
    GUIPanels::showGUIPanel(Panel::MenuCanvas_bonus_window);
    h.step(3);
    auto* bonus = dynamic_cast<MenuCanvas_bonus_window*>(GUIPanels::getInstance(Panel::MenuCanvas_bonus_window));
    ASSERT_TRUE(bonus);
    const int doubled = bonus->doubledClaimAmount;
    ASSERT_GT(doubled, 0);
    ASSERT_EQ(bonus->Text_totalbonus_doubled->text(), std::to_string(doubled));
    const int before = koins();
    EventHandler::eventReceivedTarget(Loc::ID::button_watch_ad, "doubleloginbonus",
                                      bonus->Text_totalbonus_doubled->transform()->parent());
    // Checked before any step: the event itself has to open the waiting panel.
    EXPECT_TRUE(GUIPanels::isPanelActive(Panel::MenuCanvas_ad_watch)) << "the ad's waiting panel";
    h.step(2);
    EXPECT_EQ(koins(), before) << "nothing before the ad pays";
    ASSERT_EQ(h.standInCalls("ads", "showRewardedVideo").size(), 1u);
    // The reward is reported twice on purpose. Only the first report may pay, since the check
    // below allows exactly one doubled total.
    Main::instance->ADHandler->userRewardedFromAd("");
    Main::instance->ADHandler->userRewardedFromAd("");
    EXPECT_EQ(koins(), before + doubled) << "the doubled total, once";
    h.step(90);
    EXPECT_FALSE(GUIPanels::isPanelActive(Panel::MenuCanvas_bonus_window));
    EXPECT_FALSE(GUIPanels::isPanelActive(Panel::MenuCanvas_ad_watch)) << "the ad panel closes after the reward";

    GUIPanels::showGUIPanel(Panel::MenuCanvas_bonus_window);
    h.step(3);
    // The window was closed and shown again, so the earlier pointer must not be used any more and
    // the instance is fetched anew. The total is read from it again too.
    bonus = dynamic_cast<MenuCanvas_bonus_window*>(GUIPanels::getInstance(Panel::MenuCanvas_bonus_window));
    ASSERT_TRUE(bonus);
    const int total = bonus->claimAmount;
    const int at = koins();
    EventHandler::eventReceivedTarget(Loc::ID::button_claim_reward, "bonus_dailyloginbonus",
                                      bonus->Button_claim_reward->transform());
    // No step lies between the event and this check: the plain claim pays within the call, while
    // the doubled one above had to wait for its ad.
    EXPECT_EQ(koins(), at + total);
    h.step(60);
    EXPECT_FALSE(GUIPanels::isPanelActive(Panel::MenuCanvas_bonus_window));
}

// The hub's daily bonus button opens the daily-tasks window; its ad button asks for an ad worth the
// bonus the window shows, which the ad's reward pays.
TEST_F(WeeklyAdSession, HubsDailyBonusButtonOpensTheTasksWindowWhoseAdIsWorthTheShownBonus) {
    ud().setInt(IV::KoinsCollectedRunsDailyBonus, 150);
    MenuController* hub = MenuController::instance.get();
    ASSERT_TRUE(hub && hub->Button_dailybonuscollect);
    // The button is made active by the test, so the press does not depend on whether the hub would
    // offer it at this moment.
    hub->Button_dailybonuscollect->setActive(true);
    h.step();
    ASSERT_TRUE(h.pressButton(pathOf(hub->Button_dailybonuscollect->transform())));
    h.step(30);
    auto* window = dynamic_cast<D*>(GUIPanels::getInstance(Panel::MenuCanvas_dailytaskscompletedbonus_window));
    ASSERT_TRUE(window) << "the hub's button opens the window";
    const int shown = window->adRewardAmount;
    const GeneralConfigsAsset& g = *ResLoad::instance->generalConfigsAsset;
    // The 150 koins are multiplied in full. With a multiplier of 4, for instance, that would be at
    // least 600, and finished tasks may add more.
    EXPECT_GE(shown, 150 * g.MultiplierKoinsBonus);
    // The amount must come from what was earned and must not be the configured maximum itself.
    EXPECT_NE(shown, g.MaxKoinsCollectedDailyBonus);
    EXPECT_EQ(window->Text_bonus->text(), std::to_string(shown));

    // the harness's landscape screen cuts the window's lower part: the ad button is clicked directly
    auto* ad = window->Press_Button_Gatcha_by_Ad->getComponent<MouseDownMethodCall>();
    ASSERT_TRUE(ad);
    ad->onPointerClick();
    h.step(2);
    ASSERT_EQ(h.standInCalls("ads", "showRewardedVideo").size(), 1u);
    ASSERT_TRUE(Main::instance->ADHandler->currentAdToWatch);
    // The value stored with the current ad is what the reward pays later, so it has to match the
    // amount on display when the button was clicked.
    EXPECT_EQ(Main::instance->ADHandler->currentAdToWatch->RewardValue, shown);
    const int before = koins();
    Main::instance->ADHandler->userRewardedFromAd("");
    EXPECT_EQ(koins(), before + shown);
}

}  // namespace
