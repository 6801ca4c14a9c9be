// The in-run HUD on a real run: the score formula, the distance and score reports, the start
// bonuses of the day's events and the koin-only run, the toast pool, the health bar, the boss
// bubble and the two flashes.

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/content/Resources.h"
#include "engine/loop/Time.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "game/base/Loc.h"
#include "game/base/LocalizationUIElement.h"
#include "game/base/ResLoad.h"
#include "game/playerdata/UserData.h"
#include "game/progression/ItemAsset.h"
#include "game/progression/CharacterData.h"
#include "game/progression/PlayerTasks.h"
#include "game/progression/TaskHandler.h"
#include "game/progression/SkillAsset.h"
#include "game/ui/panels/GamePlayScalingIndication.h"
#include "game/ui/panels/GridLayout_Letters.h"
#include "game/run/world/PreloadedRuntimeResources.h"
#include "game/run/world/pickups/Collebtable_Koin.h"
#include "game/run/world/pickups/Collectable_Letter.h"
#include "game/run/actors/MainCharacterController.h"
#include "game/ui/framework/MouseDownMethodCall.h"
#include "game/ui/framework/NotificationEventDispatcher.h"
#include "game/ui/framework/NotificationEventListener.h"
#include "game/ui/framework/NotificationIndicator.h"
#include "game/ui/panels/MenuCanvas_game_characters.h"
#include "tests/game/run/world/RunFixture.h"

namespace {

using GT = Gval::GLOBALTYPE;
using TT = Gval::TaskType;
using Theme = Gval::THEME;
using Hud = MenuCanvas_game_characters;

// Builds the event or mission task the tests hand to the TaskHandler. Progress carries the state
// as well as the count: in the start bonus rows -1 stands for completed, -2 for claimed, and 0 or
// more for still running. The amount of 1000000 is far above the progress these tests report.
std::shared_ptr<TaskBase::Task> task(TT kind, GT target, int progress, GT reward = GT::None) {
    auto t = std::make_shared<TaskBase::Task>(kind, target, 1000000, false, false);
    t->progress = progress;
    t->targetRewardType = reward;
    return t;
}

// Puts each test on a started run and holds the two objects nearly all of them work with: the HUD
// panel and the run's record. Tests write the record directly, call one HUD method and read back
// the record, the widgets or the saved data.
class HudTest : public runtest::RunFixture {
protected:
    // The menu hub goes in before the run starts, because the HUD steps under test write to
    // MenuController, for example to queue the events panel. The pointers are taken after
    // startRun, since the HUD and the record belong to the run it creates.
    void inRun(Theme theme) {
        addMenuHub();
        startRun(theme);
        hud = run->MenuCanvas_game_charactersScript.get();
        ASSERT_TRUE(hud);
        r = main->GamePlayValues.get();
        ASSERT_TRUE(r);
    }
    // Clears what the run has counted so far, so one call of the formula sees only the row.
    void clearRecord() {
        // Only the record is cleared here. The HUD's own lastDistanceTravelled and
        // lastScroreAchived keep their values, so a test that checks reported differences must
        // reset those two itself.
        r->Score_increase = r->Koin_increase = r->Boost_Time_increase = 0;
        r->objects_knockedout = r->knockouts = r->distance_travelled = r->balloon_enemypoints = r->bosses_knockedout = 0;
        r->currency_reward = 0;
        r->score = 0;
    }
    // The shipped bonus items carry no skill; the tests give each one an amount.
    void giveBonusAmount(GT kind, float amount) {
        // The asset comes from ResLoad's shared instance, so a changed skill would be seen by
        // later users of the same asset. The old skill is therefore saved before it is replaced.
        // Give each kind an amount once per test: TearDown restores in saving order, and the first
        // entry for a kind is the one that holds its shipped skill.
        std::shared_ptr<ItemAsset> asset = ResLoad::instance->getBonusAsset(kind);
        ASSERT_TRUE(asset && !asset->stats.empty()) << engine::enumName(kind);
        saved.push_back({asset, asset->stats[0].skillAsset});
        asset->stats[0].skillAsset = std::make_shared<SkillAsset>(Gval::SKILLTYPE(0), 0, amount, 0.0f, 0.0f);
    }
    // Skills go back before the base class takes the run down, while the fixture is still whole.
    // With no bonus amounts given the list is empty and only the base teardown runs.
    void TearDown() override {
        for (auto& [asset, skill] : saved) asset->stats[0].skillAsset = skill;
        RunFixture::TearDown();
    }
    // Objects already marked for destruction are left out, since they can still hang under their
    // parent until the engine removes them. The order is child order, which the bonus list test
    // relies on when it compares rows by index.
    std::vector<engine::GameObject*> activeChildren(engine::Component* parent) {
        std::vector<engine::GameObject*> out;
        for (engine::Transform* c : parent->transform()->children())
            if (c->gameObject()->activeSelf() && !c->gameObject()->destroyPending()) out.push_back(c->gameObject());
        return out;
    }

    // Not owned: both pointers lead into the run that inRun started and are null until then.
    Hud* hud = nullptr;
    Main::GamePlayData* r = nullptr;
    // Each changed bonus asset with the skill it had before, in the order changed. The shared
    // pointers keep both alive until TearDown.
    std::vector<std::pair<std::shared_ptr<ItemAsset>, std::shared_ptr<SkillAsset>>> saved;
};

// Each term is multiplied by k = 1 + Score_increase in float and truncated by itself before the
// sum. Rewriting the formula in double, or truncating just the total, changes results by a point,
// and the rows are chosen to notice that.
TEST_F(HudTest, TheScoreFollowsItsFormulaInSinglePrecision) {
    inRun(Theme::CITY);
    struct Row {
        const char* what;
        float scoreIncrease;
        int objects, knockouts;
        float koins;
        int distance, balloons, bosses;
        int expected;
    };
    // The rows fix the weights: 100 per object, 80 per knockout, 4 per koin, 5000 per boss, 1 per
    // unit of distance or balloon point. With k = 1.25, 10.3 koins give 41.2, cut to 41, then
    // 51.25, cut to 51; cutting the koins to 10 first would give 50. Distance 123 gives 153.75, so
    // 153, and 7 balloon points give 8.75, so 8.
    const Row rows[] = {
        {"7 koins at k = 1", 0, 0, 0, 7, 0, 0, 0, 28},
        {"3 knockouts at +10 %", 0.1f, 0, 3, 0, 0, 0, 0, 264},
        {"the koins truncate before and after k", 0.25f, 0, 0, 10.3f, 0, 0, 0, 51},
        {"all six terms, each truncated", 0.25f, 2, 1, 10.3f, 123, 7, 1, 250 + 100 + 51 + 153 + 8 + 6250},
        // float and double part ways: 1.3f x 90 is 116.99999 (double gives 117)
        {"distance at +30 %", 0.3f, 0, 0, 0, 90, 0, 0, 116},
        // 1.15f x 100 is exactly 115 in float (double gives 114.99999)
        {"distance at +15 %", 0.15f, 0, 0, 0, 100, 0, 0, 115},
        {"balloons at +5 %", 0.05f, 0, 0, 0, 0, 60, 0, 62},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        clearRecord();
        // Each field is written afresh after the clear, so no term of an earlier row can leak into
        // this sum.
        r->Score_increase = row.scoreIncrease;
        r->objects_knockedout = row.objects;
        r->knockouts = row.knockouts;
        r->currency_reward = row.koins;
        r->distance_travelled = row.distance;
        r->balloon_enemypoints = row.balloons;
        r->bosses_knockedout = row.bosses;
        hud->UpdateScoreIndicator();
        EXPECT_EQ(r->score, row.expected);
        ASSERT_TRUE(hud->Text_score_count);
        // The label must show the same whole number that was stored in the record.
        EXPECT_EQ(hud->Text_score_count->text(), std::to_string(row.expected));
    }
}

TEST_F(HudTest, DistanceAndScoreAreReportedTogetherAfterMoreThanTenUnits) {
    inRun(Theme::CITY);
    // The game state is static and outlives the fixture's run, which is why the test sets it back
    // to MainMenu at its end.
    Main::gameState = Gval::GAMESTATE::Game;
    run->AddProgressToThemeMissions = true;
    TaskHandler& tasks = *TaskHandler::instance;
    tasks.GamePlay_ThemeBasedTasksEnabled = true;
    tasks.ThemeBasedTasks = std::make_shared<PlayerTasks>();
    auto distance = task(TT::REACHDISTANCE, GT::None, 0);
    auto score = task(TT::GETSCORE, GT::None, 0);
    // Both tasks sit in one list, so a single call of UpdateScoreIndicator can move both, and the
    // rows can tell a joint report from a separate one.
    tasks.ThemeBasedTasks->tasks = {distance, score};
    clearRecord();
    // These are the marks the differences are measured from. Starting the run may have moved them,
    // and any value but 0 would shift the point at which the first report comes.
    hud->lastDistanceTravelled = 0;
    hud->lastScroreAchived = 0;

    struct Row {
        int distance, knockouts;
        int distanceProgress, scoreProgress;  // totals reported so far
    };
    // Progress adds up the differences. At 11 units the marks move to distance 11 and score 11. At
    // 21 the gap is 10, not more than 10, so nothing moves. At 25 the gap is 14, and the score is
    // 25 + 80 = 105, so 94 is added to 11. In the last row the score rises to 265, but the
    // distance gap is 0 and the score waits.
    const Row rows[] = {
        {10, 0, 0, 0},      // exactly 10: nothing yet
        {11, 0, 11, 11},    // the whole difference, and the score with it
        {21, 0, 11, 11},    // 10 more: nothing
        {25, 1, 25, 105},   // 14 more; the score difference includes the knockout
        {25, 3, 25, 105},   // score alone is never reported
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.distance);
        r->distance_travelled = row.distance;
        r->knockouts = row.knockouts;
        hud->UpdateScoreIndicator();
        EXPECT_EQ(distance->progress, row.distanceProgress);
        EXPECT_EQ(score->progress, row.scoreProgress);
    }
    Main::gameState = Gval::GAMESTATE::MainMenu;
}

TEST_F(HudTest, StartBonusesComeFromTheDaysEventsForTheSelectedVehicle) {
    inRun(Theme::CITY);
    // The amounts have different units. The score bonus is in percent, so 10 becomes a
    // Score_increase of 0.1, while the koin amount 0.5 and the power-up amount 20 reach the record
    // unchanged.
    giveBonusAmount(GT::Bonus_Score_Increase_01, 10);
    giveBonusAmount(GT::Bonus_Koin_Increase_01, 0.5f);
    giveBonusAmount(GT::Bonus_Powerup_Increase_01, 20);
    const GT mine = GT::Vehicle_FanBox, other = GT::Vehicle_Bathtub;
    struct Row {
        const char* what;
        Theme theme;
        int progress;
        GT reward, target;
        float score, koin, boost;
        int progressAfter;
        bool eventsQueued;
    };
    // Progress decides what happens to a matching event: -2 gives nothing, -1 gives the bonus,
    // becomes -2 and queues the events panel, and 0 or more gives the bonus and stays as it is.
    // Where no bonus is given, a completed event stays at -1 and is not used up.
    const Row rows[] = {
        {"claimed: nothing", Theme::CITY, -2, GT::Bonus_Score_Increase_01, mine, 0, 0, 0, -2, false},
        {"completed: once, then claimed", Theme::CITY, -1, GT::Bonus_Score_Increase_01, mine, 0.1f, 0, 0, -2, true},
        {"running: the bonus, progress kept", Theme::CITY, 3, GT::Bonus_Koin_Increase_01, mine, 0, 0.5f, 0, 3, false},
        {"power-up time", Theme::CITY, 0, GT::Bonus_Powerup_Increase_01, mine, 0, 0, 20, 0, false},
        {"another vehicle's event", Theme::CITY, -1, GT::Bonus_Score_Increase_01, other, 0, 0, 0, -1, false},
        {"a reward with no bonus item", Theme::CITY, -1, GT::Treasure_GoldenTrophy, mine, 0, 0, 0, -1, false},
        {"the mine takes no score bonus", Theme::MINE, -1, GT::Bonus_Score_Increase_01, mine, 0, 0, 0, -1, false},
        {"the mine takes a koin bonus", Theme::MINE, -1, GT::Bonus_Koin_Increase_01, mine, 0, 0.5f, 0, -2, true},
    };
    TaskHandler& tasks = *TaskHandler::instance;
    MenuController* hub = MenuController::instance.get();
    ASSERT_TRUE(hub);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // The theme is read from the saved selection at each call, so the mine rows work without
        // starting another run. The run itself remains the city one.
        main->userData->setInt(UserData::IntValues::Selected_THEME, int(row.theme));
        clearRecord();
        // Reset for each row, or the panel queued by an earlier completed event would still be
        // there for a row that must queue nothing.
        hub->OpenThisGUIPanelIfHomeViewIsOpened = Gval::GUIPANEL::None;
        auto t = task(TT::COLLECTKOINS, row.target, row.progress, row.reward);
        tasks.dailyPlayerEventTasks = std::make_shared<PlayerTasks>();
        tasks.dailyPlayerEventTasks->tasks = {t};
        // An empty weekly list leaves the daily event as the one possible source of a bonus. It
        // also means the mine rows have no weekly hunt, so the koin-only mode must stay off.
        tasks.weeklyPlayerEventTasks = std::make_shared<PlayerTasks>();
        hud->SetStartBonuses();
        EXPECT_FLOAT_EQ(r->Score_increase, row.score);
        EXPECT_FLOAT_EQ(r->Koin_increase, row.koin);
        EXPECT_FLOAT_EQ(r->Boost_Time_increase, row.boost);
        EXPECT_EQ(t->progress, row.progressAfter);
        EXPECT_EQ(hub->OpenThisGUIPanelIfHomeViewIsOpened,
                  row.eventsQueued ? Gval::GUIPANEL::MenuCanvas_events : Gval::GUIPANEL::None);
        EXPECT_FALSE(run->KoinCollectingOnly);
    }
}

TEST_F(HudTest, TheStartBonusListShowsOneRowPerBonusAndGoesAfterThreeSeconds) {
    inRun(Theme::CITY);
    engine::LayoutGroup* list = hud->grid_start_bonuses.get();
    ASSERT_TRUE(list);
    // Rows left by the start of the run would be counted with the ones added below.
    for (engine::Transform* c : list->transform()->children()) engine::destroyImmediate(c->gameObject());
    struct Row {
        Theme theme;
        std::vector<std::string> texts;
    };
    // The expected order is koin, score, power-up. Both themes get the same three increases in the
    // record, so the missing score row in the mine comes from the theme and not from a zero value.
    const Row rows[] = {
        {Theme::CITY,
         {Loc::GetStartBonusDescription(GT::Bonus_Koin_Increase_01, 0.5f),
          Loc::GetStartBonusDescription(GT::Bonus_Score_Increase_01, 0.1f),
          Loc::GetStartBonusDescription(GT::Bonus_Powerup_Increase_01, 20)}},
        {Theme::MINE,
         {Loc::GetStartBonusDescription(GT::Bonus_Koin_Increase_01, 0.5f),
          Loc::GetStartBonusDescription(GT::Bonus_Powerup_Increase_01, 20)}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(engine::enumName(row.theme));
        main->userData->setInt(UserData::IntValues::Selected_THEME, int(row.theme));
        r->Koin_increase = 0.5f;
        r->Score_increase = 0.1f;
        r->Boost_Time_increase = 20;
        hud->ShowStartBonuses();
        std::vector<engine::GameObject*> shown = activeChildren(list);
        ASSERT_EQ(shown.size(), row.texts.size());
        // Child 1 of a row holds its description text, so the template's child order matters here.
        for (size_t i = 0; i < shown.size(); ++i)
            EXPECT_EQ(shown[i]->transform()->getChild(1)->gameObject()->getComponent<engine::Text>()->text(), row.texts[i]);
        // ShowStartBonuses adds to the list. Removing the rows at once, and not at the end of a
        // frame, lets the next theme start from an empty list.
        for (engine::GameObject* g : shown) engine::destroyImmediate(g);
    }

    // This call starts the countdown that removes the whole list. At 60 steps a second, 174 steps
    // are 2.9 s and the list is still there; 12 more make 3.1 s and the reference reads as empty.
    hud->SetStartBonuses();
    h->step(int(2.9 * 60));
    EXPECT_TRUE(hud->grid_start_bonuses);
    h->step(12);
    EXPECT_FALSE(hud->grid_start_bonuses);
}

// Koins shown on the HUD fly to its koin counter, which then shows the run's koins, and go back
// to the run's pool: wave after wave, the pool holds no more koins than one wave needs.
TEST_F(HudTest, FlyingKoinsReachTheCounterAndGoBackToThePool) {
    inRun(Theme::CITY);
    PreloadedRuntimeResources* pool = run->PreloadedRuntimeResourcesScript.get();
    ASSERT_TRUE(pool && run->FlyingGamePlayKoin);
    engine::Text* count = hud->Text_koin_count.get();
    ASSERT_TRUE(count);
    // Read once, so all waves start around the same point even if the vehicle moves on while the
    // koins fly.
    const engine::Vector3 at = Gval::transform_player->transform()->position();
    for (int wave = 0; wave < 3; ++wave) {
        SCOPED_TRACE(wave);
        // A different amount per wave, 10, 11 and 12, so that a text left from the wave before
        // cannot pass.
        r->currency_reward = float(10 + wave);
        for (int i = 0; i < 4; ++i) hud->ShowFlyingGamePlayKoin(at + engine::Vector3(float(i) - 2, 1, 3));
        // The placeholder shows that the number read later was written by an arriving koin and not
        // by the call that launched it.
        count->setText("-");
        // An active koin is in flight and an inactive one is free for the next wave. Empty slots
        // count as 0.
        auto flying = [&] {
            int n = 0;
            for (const auto& k : pool->PooledKoinsList) n += k && k->activeSelf();
            return n;
        };
        EXPECT_EQ(flying(), 4);
        // Bounded at 300 steps, 5 s, so a koin that never lands fails the test and does not hang
        // it.
        ASSERT_TRUE(h->stepUntil([&] { return flying() == 0; }, 300));
        EXPECT_EQ(count->text(), std::to_string(10 + wave)) << "each arrival writes the run's koins";
        // Still 4 after the second and third wave: koins are reused. A koin that was not given
        // back would make the list grow to 8.
        EXPECT_EQ(pool->PooledKoinsList.size(), 4u);
    }
}

// A badge event raised in a run shows on its listener at once; leaving the run through the menu
// command clears it.
TEST_F(HudTest, ARunsBadgeShowsOnItsListenerUntilTheRunIsLeft) {
    inRun(Theme::CITY);
    MenuController::instance->gameObject()->addComponent<NotificationEventDispatcher>();
    engine::GameObject* button = engine::GameObject::createWithRectTransform("Button_Home");
    // Leaving the run may change the scene, and the badge, a child of this button, is read after
    // that.
    engine::dontDestroyOnLoad(button);
    engine::GameObject* badge = engine::GameObject::createWithRectTransform("Badge");
    badge->transform()->setParent(button->transform());
    badge->setActive(false);
    // The button is off while its components are added and filled in, so whatever they do on
    // becoming active finds the type, the badge and the event id already set.
    button->setActive(false);
    auto* press = button->addComponent<MouseDownMethodCall>();
    auto* indicator = button->addComponent<NotificationIndicator>();
    indicator->myNotificationType = NotificationIndicator::NOTIFICATION_INDICATION_TYPE::UI_GENERAL_NOTIFICATION_IMAGE;
    indicator->objects = {engine::Ref<engine::Transform>(badge->transform())};
    auto* listener = button->addComponent<NotificationEventListener>();
    listener->NotificationEvents = {Loc::ID::button_menu};
    listener->mouseDownMethodCallTrigger = press;
    button->setActive(true);

    // Raises the badge event under the id the listener was given, button_menu. The same id is the
    // command sent next, which is how leaving the run takes the badge away.
    hud->ShowAllMissionsCompleted();
    EXPECT_TRUE(badge->activeSelf());
    EventHandler::eventReceived(Loc::ID::button_menu, "skip_end");
    EXPECT_FALSE(badge->activeSelf());
    // The event must also be gone from the dispatcher's list, not just from the screen, or a
    // listener activated later could show it again.
    EXPECT_FALSE(NotificationEventDispatcher::isEventAlreadyOnList(Loc::ID::button_menu));
}

TEST_F(HudTest, AWeeklyHuntMakesTheMineAKoinOnlyRun) {
    inRun(Theme::MINE);
    giveBonusAmount(GT::Bonus_Koin_Increase_02, 1.5f);
    TaskHandler& tasks = *TaskHandler::instance;
    tasks.dailyPlayerEventTasks = std::make_shared<PlayerTasks>();
    tasks.weeklyPlayerEventTasks = std::make_shared<PlayerTasks>();
    // The single hunt task is in the weekly list and the daily one is empty, so the switch to
    // koins only can come from nowhere else.
    tasks.weeklyPlayerEventTasks->tasks = {task(TT::COLLECTMAPPEACES, GT::None, 0)};
    clearRecord();
    // Starting the run in the mine may already have set the flag; cleared, it shows what the call
    // below does.
    run->KoinCollectingOnly = false;
    GamePlayScalingIndication* koins = hud->koin_game_count.get();
    ASSERT_TRUE(koins && hud->score_game_count && hud->Letters);
    hud->SetStartBonuses();

    EXPECT_TRUE(run->KoinCollectingOnly);
    EXPECT_FLOAT_EQ(r->Koin_increase, 1.5f);
    EXPECT_FALSE(hud->score_game_count->gameObject()->activeSelf());
    // With the score counter hidden, the koin counter moves to the place of the letters and grows
    // to 1.2 times its size.
    EXPECT_EQ(koins->transform()->position(), hud->Letters->transform()->position());
    EXPECT_EQ(koins->transform()->localScale(), engine::Vector3(1.2f, 1.2f, 1.2f));
    EXPECT_TRUE(run->Collectable_Diamond);
    EXPECT_TRUE(run->Flying_resource_gamePlay_Diamond);
    // no score in a koin-only run
    r->knockouts = 4;
    r->distance_travelled = 300;
    // By the usual formula 4 knockouts and 300 units would make 320 + 300 = 620, so a score of 0
    // shows that the mode is honoured.
    hud->UpdateScoreIndicator();
    EXPECT_EQ(r->score, 0);
}

TEST_F(HudTest, AToastTakesAFreeHolderAndAFourthOneGrowsThePoolForGood) {
    inRun(Theme::CITY);
    engine::LayoutGroup* grid = hud->grid_selection.get();
    ASSERT_TRUE(grid);
    ASSERT_EQ(hud->Holder_mission_completedObjects.size(), 3u);
    // A record this high cannot be passed by the score of this short run, so no record toast takes
    // one of the holders.
    main->userData->setInt(UserData::IntValues::RecordScore, 1000000);
    h->step(int(Hud::kToastTime * 60) + 2);  // a toast of the run's start has gone
    for (const auto& holder : hud->Holder_mission_completedObjects) EXPECT_FALSE(holder->activeSelf());

    auto sprite = std::make_shared<engine::Sprite>();
    // Four toasts in the same frame: three take the holders laid at the start and the fourth finds
    // none free. All four must then be active with the same sprite on their child 0.
    for (int i = 0; i < 4; ++i) hud->ShowEventCompleted(sprite);
    ASSERT_EQ(hud->Holder_mission_completedObjects.size(), 4u);
    EXPECT_EQ(grid->transform()->childCount(), 4);
    for (const auto& holder : hud->Holder_mission_completedObjects) {
        EXPECT_TRUE(holder->activeSelf());
        EXPECT_EQ(holder->transform()->getChild(0)->gameObject()->getComponent<engine::Image>()->sprite(), sprite);
    }

    // the toasts end and the holders go back to the pool, which keeps its fourth one
    h->step(int(Hud::kToastTime * 60) + 2);
    ASSERT_EQ(hud->Holder_mission_completedObjects.size(), 4u);
    for (const auto& holder : hud->Holder_mission_completedObjects) EXPECT_FALSE(holder->activeSelf());
    // With every holder free again, the next toast takes the first one and adds none.
    hud->ShowMissionComplete(TT::COLLECTKOINS);
    EXPECT_EQ(hud->Holder_mission_completedObjects.size(), 4u);
    EXPECT_TRUE(hud->Holder_mission_completedObjects[0]->activeSelf());
}

TEST_F(HudTest, TheHealthBarFillsByFifthsUnclamped) {
    inRun(Theme::CITY);
    engine::Image* bar = hud->Image_healthbar.get();
    ASSERT_TRUE(bar && hud->GamePlayScalingIndicationScript_Bar && hud->GamePlayScalingIndicationScript_Icon);
    struct Row {
        float value, fill, shown;
    };
    // The stored fill is value / 5 with no limit, so 7 gives 1.4, while the image itself stops at
    // 1. Comparing both catches a clamp put in the wrong place.
    const Row rows[] = {{5, 1, 1}, {2, 0.4f, 0.4f}, {0, 0, 0}, {7, 1.4f, 1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.value);
        // Cleared for each row, so that finding it true means this very call started the bump. The
        // icon bumps towards its second colour and the bar towards its first.
        hud->GamePlayScalingIndicationScript_Icon->bumpTarget = false;
        hud->UpdateHealthIndicator(row.value, 3);
        EXPECT_FLOAT_EQ(hud->healthBarFill, row.fill);
        EXPECT_FLOAT_EQ(bar->fillAmount(), row.shown);
        EXPECT_TRUE(hud->GamePlayScalingIndicationScript_Icon->bumpTarget);
        EXPECT_EQ(hud->GamePlayScalingIndicationScript_Icon->colorBumpTargetColor,
                  hud->GamePlayScalingIndicationScript_Icon->colorBumpValue2);
        EXPECT_EQ(hud->GamePlayScalingIndicationScript_Bar->colorBumpTargetColor,
                  hud->GamePlayScalingIndicationScript_Bar->colorBumpValue);
    }
}

// Koins, letters and the vehicle change the run's record and say so once through the record; only
// that notification reaches the HUD. With another watcher in its place the HUD shows nothing new.
TEST_F(HudTest, TheRunsObjectsReachTheHudOnlyThroughTheRecordsNotification) {
    inRun(Theme::CITY);
    using Change = GamePlayData::Change;
    // Static because the watcher is a lambda without captures, which is what lets it stand in for
    // a plain function. A static list also survives a repeated run of the test, hence the clear.
    static std::vector<Change> told;
    told.clear();
    const auto hudWatcher = GamePlayData::onChange;
    ASSERT_EQ(hudWatcher, &Hud::recordChanged);
    GamePlayData::onChange = [](const GamePlayData&, Change what) { told.push_back(what); };

    engine::Text* koins = hud->Text_koin_count.get();
    engine::Image* bar = hud->Image_healthbar.get();
    ASSERT_TRUE(koins && bar);
    // Brings the label level with the record before the pickups, so a later difference can come
    // from the koin alone.
    hud->UpdateKoinIndicatorImmediately();
    const std::string shownKoins = koins->text();
    const float shownHealth = bar->fillAmount();
    engine::Collider* vehicle = Gval::transform_player->getComponentInChildren<engine::Collider>();
    ASSERT_TRUE(vehicle);
    auto* driver = Gval::transform_player->getComponent<MainCharacterController>();
    ASSERT_TRUE(driver);

    // The triggers are called directly with the vehicle's collider, so no physics step or placing
    // is needed. The order here is the order expected in the list of changes.
    engine::GameObject::create("koin")->addComponent<Collebtable_Koin>()->onTriggerEnter(vehicle);
    engine::GameObject::create("letter")->addComponent<Collectable_Letter>()->onTriggerEnter(vehicle);
    driver->showHPIndication(1, nullptr, true);
    // The watcher is shared by all records, so the HUD's own one must be back before its half of
    // the test and before the next test.
    GamePlayData::onChange = hudWatcher;
    EXPECT_EQ(told, (std::vector<Change>{Change::Koins, Change::Letters, Change::Health}));
    EXPECT_EQ(koins->text(), shownKoins);
    EXPECT_FLOAT_EQ(bar->fillAmount(), shownHealth);
    EXPECT_FLOAT_EQ(r->vehicleHealth, 1);

    // the HUD's own watcher shows them
    r->changed(Change::Koins);
    r->changed(Change::Health);
    EXPECT_EQ(koins->text(), std::to_string(engine::toInt(r->currency_reward)));
    EXPECT_NE(koins->text(), shownKoins);
    // The health set above is 1, and 1 / 5 fills the bar to 0.2.
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0.2f);
}

TEST_F(HudTest, TheBossBubbleHidesThreeSecondsAfterEachShow) {
    inRun(Theme::CITY);
    engine::GameObject* bubble = hud->Boss_Bubble.get();
    ASSERT_TRUE(bubble && hud->Boss_Text);
    hud->ShowBossBubble("Grr");
    EXPECT_TRUE(bubble->activeSelf());
    EXPECT_EQ(hud->Boss_Text->text(), "Grr");
    // 170 steps are about 2.8 s, just short of the 3 s.
    h->step(170);
    EXPECT_TRUE(bubble->activeSelf());
    hud->ShowBossBubble("Again");  // a new line starts the 3 s again
    // By now about 5.7 s have passed since the first line. A bubble still timed from that line
    // would be gone, so the second call must have replaced the old countdown. The 12 steps after
    // this bring the second line to 182 steps, just over 3 s.
    h->step(170);
    EXPECT_TRUE(bubble->activeSelf());
    h->step(12);
    EXPECT_FALSE(bubble->activeSelf());
}

// The first fight with a theme's boss is announced in the bubble with the boss's first line.
TEST_F(HudTest, TheFirstBossFightIsAnnouncedInTheBubble) {
    inRun(Theme::CITY);
    engine::GameObject* bubble = hud->Boss_Bubble.get();
    ASSERT_TRUE(bubble && hud->Boss_Text);
    // Hidden by hand, since a bubble left open would make the check below pass without an
    // announcement.
    bubble->setActive(false);
    // the theme's fear is full and the theme its boss opens is still locked
    main->userData->setInt(UserData::IntValues::FearFactor_CITY, main->GetThemeFearFactorMaxValue(Theme::CITY));
    main->userData->setInt(UserData::IntValues::Progress_THEME_FILMSET, -1);
    run->CheckBossAvailability();
    ASSERT_TRUE(run->FirstTimeBossLoot);
    ASSERT_TRUE(run->BossAsset && !run->BossAsset->dialogs.empty());
    EXPECT_TRUE(bubble->activeSelf());
    EXPECT_EQ(hud->Boss_Text->text(), Loc::getString(run->BossAsset->dialogs[0]));
}

TEST_F(HudTest, TheBrightnessFlashRisesFastAndFadesSlowly) {
    inRun(Theme::CITY);
    engine::Image* flash = hud->BrightnessFlash.get();
    ASSERT_TRUE(flash);
    hud->FlashBrighness();
    EXPECT_TRUE(flash->gameObject()->activeSelf());
    // up by 5 a second: at its top after about 0.2 s
    h->step(12);
    EXPECT_GT(flash->color().a, 0.9f);
    // down by 0.75 a second: gone about 1.3 s later
    h->step(60);
    EXPECT_TRUE(flash->gameObject()->activeSelf());
    EXPECT_LT(flash->color().a, 0.5f);
    h->step(30);
    EXPECT_FALSE(flash->gameObject()->activeSelf());
}

TEST_F(HudTest, PhotoModeHidesTheHudAndFadesItsFlashWhileTimeStands) {
    inRun(Theme::CITY);
    engine::GameObject* flash = hud->Image_flash.get();
    ASSERT_TRUE(flash && !hud->UI_Components.empty());
    // Scaled time now stands still, so the fade seen below has to run on unscaled time. A fade
    // driven by the scaled delta would stay at its first value.
    engine::Time::setTimeScale(0);
    hud->disableUI_enableSnapshotUI();
    for (const auto& part : hud->UI_Components) {
        // The list may hold empty entries, which are passed over.
        if (!part) continue;
        EXPECT_FALSE(part->activeSelf()) << part->name();
    }
    ASSERT_TRUE(flash->activeSelf());
    auto* image = flash->getComponent<engine::Graphic>();
    EXPECT_GT(image->color().a, 0.9f);  // its first step comes at once
    h->step(30);
    EXPECT_LT(image->color().a, 0.3f);
    EXPECT_GT(image->color().a, 0.01f);
    h->step(90);
    EXPECT_LE(image->color().a, 0.01f);
}

TEST_F(HudTest, AFullFearMeterPoursTheRunsFearIntoTheThemeOnce) {
    inRun(Theme::CITY);
    const int max = main->GetThemeFearFactorMaxValue(Theme::CITY);
    ASSERT_GT(max, 0);
    const auto slot = UserData::IntValues::FearFactor_CITY;
    struct Row {
        const char* what;
        int themeFear;
        float increase;
        int expected;
    };
    // The run's fear, here the full meter, is multiplied by the increase and added to the theme's
    // saved fear. In the second row that is max - 1 + 2 x max, well over the limit, so exactly max
    // is saved.
    const Row rows[] = {
        {"half the run's fear", 0, 0.5f, int(float(max) * 0.5f)},
        {"capped at the theme's maximum", max - 1, 2, max},
    };
    MenuController* hub = MenuController::instance.get();
    ASSERT_TRUE(hub);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        main->userData->setInt(slot, row.themeFear);
        // This flag lets the pouring happen once: the step clears it, and the second call at the
        // end of the row then changes nothing.
        run->IncreaseFearFactorValue = true;
        hub->OpenThisGUIPanelIfHomeViewIsOpened = Gval::GUIPANEL::None;
        r->fearFactorMaxedOut = false;
        // Back to 0 so the setter sees the meter go from empty to full in each row.
        r->FearFactorCurrentTheme = 0;
        r->FearFactorIncValue = row.increase;
        // All holders are freed so that the toast is sure to take the first one, which is checked
        // by index.
        for (const auto& holder : hud->Holder_mission_completedObjects) holder->setActive(false);
        r->setFearFactor(max);  // the meter is full: the setter raises the step
        EXPECT_TRUE(r->fearFactorMaxedOut);
        EXPECT_EQ(main->userData->getInt(slot), row.expected);
        EXPECT_FALSE(run->IncreaseFearFactorValue);
        EXPECT_EQ(hub->OpenThisGUIPanelIfHomeViewIsOpened, Gval::GUIPANEL::MenuCanvas_themeinfo);
        // its toast shows the icon at twice the size
        ASSERT_TRUE(hud->Holder_mission_completedObjects[0]->activeSelf());
        EXPECT_EQ(hud->Holder_mission_completedObjects[0]->transform()->getChild(0)->localScale(), engine::Vector3(2, 2, 2));
        // a second step in the same run adds nothing
        hud->ShowFearMaxedOut();
        EXPECT_EQ(main->userData->getInt(slot), row.expected);
    }
}

// A fresh HUD straight from its template, without a run: its first frame sets the banner up.
TEST(HudCreationTest, TheGetReadyBannerFollowsTheRecordAndTheTheme) {
    struct Row {
        const char* what;
        Theme theme;
        int record;
        Loc::ID title;  // loc_none: the authored one
        bool recordShown;
    };
    // The record line needs both a record above 0 and a theme other than the mine. The mine row
    // keeps a record of 500 to show that the theme alone hides it and changes the title.
    const Row rows[] = {
        {"a record to beat", Theme::CITY, 500, Loc::ID::loc_none, true},
        {"no record yet", Theme::CITY, 0, Loc::ID::text_letsgetreadytorumble, false},
        {"the mine", Theme::MINE, 500, Loc::ID::text_treasureminefound, false},
    };
    testsupport::Harness::Options o;
    o.boot = true;
    testsupport::Harness h(o);
    ASSERT_TRUE(Main::instance);
    auto tmpl = ResLoad::loadPrefab("Menu/Menu_Panels/MenuCanvas_game_characters");
    ASSERT_TRUE(tmpl);
    // Read from the template before any HUD is made from it, so it is the id no code has changed
    // yet.
    const Loc::ID authored = tmpl->transform()->find("Image_get_ready/Title")->gameObject()
                                 ->getComponent<LocalizationUIElement>()->id;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Theme and record are saved before the panel is created, because its first frame reads
        // them to set the banner up.
        Main::instance->userData->setInt(UserData::IntValues::Selected_THEME, int(row.theme));
        Main::instance->userData->setInt(UserData::IntValues::RecordScore, row.record);
        engine::GameObject* go = engine::instantiate(tmpl);
        auto* panel = go->getComponent<Hud>();
        ASSERT_TRUE(panel);
        h.step();
        engine::Transform* banner = panel->Image_get_ready->transform();
        EXPECT_EQ(banner->getChild(1)->gameObject()->getComponent<engine::Image>()->enabled(), row.recordShown);
        EXPECT_EQ(banner->getChild(3)->gameObject()->activeSelf(), row.recordShown);
        // The record number is written in every case, even when its text object stays hidden.
        EXPECT_EQ(banner->getChild(3)->gameObject()->getComponent<engine::Text>()->text(), std::to_string(row.record));
        EXPECT_EQ(banner->getChild(2)->gameObject()->getComponent<LocalizationUIElement>()->id,
                  row.title == Loc::ID::loc_none ? authored : row.title);
        // debug texts stay hidden and the pool is laid
        EXPECT_FALSE(panel->TESTING_CHUNKID->gameObject()->activeSelf());
        EXPECT_EQ(panel->Holder_mission_completedObjects.size(), 3u);
        // Destroyed at once, so the next row's panel is the only one when its first frame runs.
        engine::destroyImmediate(go);
    }
}

TEST(HudCreationTest, TheHealthBarShowsTheSelectedVehiclesIcon) {
    testsupport::Harness::Options o;
    o.boot = true;
    testsupport::Harness h(o);
    ASSERT_TRUE(Main::instance);
    auto tmpl = ResLoad::loadPrefab("Menu/Menu_Panels/MenuCanvas_game_characters");
    ASSERT_TRUE(tmpl);
    struct Row {
        GT kind;
        std::shared_ptr<engine::Sprite> icon;
    };
    // The null in the second row is the authored state: the template's icon carries no sprite, and
    // an unknown kind must leave it so.
    const Row rows[] = {
        {GT::Vehicle_FanBox, engine::Resources::load<engine::Sprite>("VehicleIcons/Vehicle_FanBox")},
        {GT(98765), nullptr},  // a saved kind that names no vehicle keeps the authored icon
    };
    // If the picture failed to load, the first row would expect null too and would pass without
    // any icon being set.
    ASSERT_TRUE(rows[0].icon);
    for (const Row& row : rows) {
        SCOPED_TRACE(int(row.kind));
        // Set before the panel is created, since the icon is chosen in its first frame.
        Main::instance->selectedVehicle = std::make_shared<CharacterData>(row.kind);
        engine::GameObject* go = engine::instantiate(tmpl);
        auto* panel = go->getComponent<Hud>();
        h.step();
        auto* icon = panel->Image_healthindicator_holder->transform()->getChild(1)->gameObject()->getComponent<engine::Image>();
        EXPECT_EQ(icon->sprite(), row.icon);
        EXPECT_TRUE(panel->GamePlayScalingIndicationScript_Icon);
        engine::destroyImmediate(go);
    }
}

TEST(HudContentTest, TheVehicleIconsAreTheGeneratorsOutput) {
    // Needs python3 on the path and the source tree at hand. The test relies on the script's exit
    // status alone: 0 passes, and anything else, including a script that cannot start, fails.
    const std::string cmd = "python3 " + testsupport::sourceDir() + "/tools/gen_vehicle_icons.py --check";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << "run tools/gen_vehicle_icons.py and commit its output";
}

}  // namespace
