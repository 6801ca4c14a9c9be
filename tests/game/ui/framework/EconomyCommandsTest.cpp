// The economy rows on the game's own content: claims grant once, a gacha draw is paid for once,
// rewarded-ad requests by purpose and switch, vehicle upgrades by form, equipment and selection.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>
#include <string>

#include "engine/content/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/base/FeatureOnOff.h"
#include "game/base/GeneralConfigsAsset.h"
#include "game/frame/Main.h"
#include "game/base/ResLoad.h"
#include "game/base/Settings.h"
#include "game/base/UpgradeAsset.h"
#include "game/progression/PlayStateValues.h"
#include "game/progression/PlayerProgress.h"
#include "game/progression/PlayerTasks.h"
#include "game/progression/SliderDataFillerEvents.h"
#include "game/progression/TaskHandler.h"
#include "game/progression/CharacterData.h"
#include "game/progression/CharacterInfoAsset.h"
#include "game/services/ADHandler.h"
#include "game/ui/framework/ClaimAmount.h"
#include "game/ui/framework/GUIPanelActions.h"
#include "game/ui/framework/EventHandler.h"
#include "game/ui/framework/GUIPanels.h"
#include "game/ui/framework/Gatcha_Object.h"
#include "game/ui/framework/MenuController.h"
#include "game/ui/framework/MouseDownMethodCall.h"
#include "game/ui/framework/RotatingObjectPlatform.h"
#include "game/ui/framework/UI_Event_Holder.h"
#include "game/ui/panels/MenuCanvas_item_selection.h"
#include "game/progression/ItemAsset.h"
#include "tests/support/Harness.h"
#include "tests/support/MenuSession.h"

namespace {

using ID = Loc::ID;
using IV = UserData::IntValues;
using Panel = Gval::GUIPANEL;
using TaskPtr = std::shared_ptr<TaskBase::Task>;

// These helpers go through the Main and ResLoad singletons on each call, so they work only while a
// Harness has the game running. ud() hands out a reference to the data the game itself uses: a
// value set through it is what the next command sees.
UserData& ud() { return *Main::instance->userData; }
int koins() { return ud().getInt(IV::Currency); }
const GeneralConfigsAsset& configs() { return *ResLoad::instance->generalConfigsAsset; }
// The sender stands for the object whose button was pressed. Some rows read their input from it,
// such as the event row being claimed or the amount a window carries. The default null sends the
// command with no such object.
void send(ID id, const std::string& arg, engine::Transform* sender = nullptr) {
    EventHandler::eventReceivedTarget(id, arg, sender);
}

// Home, past the tutorials.
void reachHome(testsupport::Harness& h) {
    ASSERT_TRUE(h.stepUntilRealTime(testsupport::atHomeView));
    // As an int, -1 has every bit set, so whichever flag bit is tested reads as set.
    ud().setInt(IV::TutorialGeneralFlags, -1);
    ud().setInt(IV::RunCount, 2);
    // The tests send commands right after this without stepping frames, so a block time left over
    // from reaching home must not still be standing.
    EventHandler::eventsBlockedTime = 0;
}

// The gacha test relies on this switch being off: there a watch_ad draw is expected to do nothing.
TEST(EconomyCommandsTest, TheShippedSwitchesGiveNoFreeRewards) {
    testsupport::Harness h(testsupport::menuSession());
    ASSERT_TRUE(h.stepUntilRealTime(testsupport::atHomeView));
    ASSERT_TRUE(Settings::instance && Settings::instance->features);
    EXPECT_FALSE(Settings::instance->features->development_phase_free_items);
}

// Every button of the hub and of the results panel that sends an economy row reaches a built one:
// pressing each logs no row that still waits.
TEST(EconomyCommandsTest, TheShippedButtonsReachBuiltRows) {
    testsupport::Harness h(testsupport::menuSession());
    reachHome(h);
    std::vector<MouseDownMethodCall*> buttons =
        MenuController::instance->gameObject()->getComponentsInChildren<MouseDownMethodCall>(true);
    // The results panel is loaded straight from its prefab, and its buttons join the hub's in one
    // list of raw pointers. They are used without being placed in the scene.
    auto results = engine::Resources::load<engine::GameObject>("Prefabs/Menu/Menu_Panels/MenuCanvas_end_score");
    ASSERT_TRUE(results);
    for (MouseDownMethodCall* b : results->getComponentsInChildren<MouseDownMethodCall>(true)) buttons.push_back(b);
    // A button whose id is missing from this set is skipped silently, so a new economy row is
    // covered here only once its id is added.
    const std::set<ID> economy = {
        ID::button_select_ride, ID::button_select_vehicle, ID::button_open_gatch_box, ID::button_select_theme,
        ID::button_claim_reward, ID::ui_claim_resource, ID::button_double_your_reward, ID::button_upgrade_vehicle,
        ID::button_watch_ad, ID::button_remove_ability, ID::button_remove_item, ID::button_select_character,
        ID::button_clear_and_reset_gacha_yard, ID::button_select_item, ID::button_open_MenuCanvas_item_selection,
        ID::button_equip_item, ID::button_purchase_item_by_ad, ID::button_skip_mission_task,
        ID::button_claim_map_treasure, ID::button_demolishforparts, ID::button_buildvehicle};
    int reached = 0;
    // On a button, arg2 holds the command and arg1 its text argument. The commands really run, one
    // after another on the same game state, and without a sender. What each one does is left to
    // the tests below; this loop shows only that a built row answers.
    for (MouseDownMethodCall* b : buttons) {
        if (!economy.count(b->arg2)) continue;
        ++reached;
        send(b->arg2, b->arg1);
    }
    // Without this check the test would also pass with no matching button at all, since the count
    // of warnings would then be 0 too.
    EXPECT_GT(reached, 0) << "the hub sends economy rows";
    EXPECT_EQ(h.countLogs(engine::LogLevel::Warning, "not built yet"), 0);
}

// Needs no Harness: claimTask works on a bare task, and claimWeeklyStep on a fresh UserData.
// Progress -1 means completed and not yet claimed. A claim swaps it for the marker given, and that
// swap is what makes a second claim fail.
TEST(EconomyCommandsTest, ClaimMarkersTakeOnce) {
    using M = TaskProgressMarker;
    struct Case {
        int before;
        M marker;
        bool claimed;
        int after;
    };
    // Only -1 can be claimed. It becomes -2 with CLAIMED and -555 with THEME_UNLOCK_CLAIMED.
    // Already claimed values (-2, -555), a task not started (0) and one in progress (3) return
    // false and keep their value.
    for (const Case& c : {Case{-1, M::CLAIMED, true, -2}, Case{-1, M::THEME_UNLOCK_CLAIMED, true, -555},
                          Case{-2, M::CLAIMED, false, -2}, Case{0, M::CLAIMED, false, 0}, Case{3, M::CLAIMED, false, 3},
                          Case{-555, M::CLAIMED, false, -555}}) {
        TaskBase::Task task;
        task.progress = c.before;
        EXPECT_EQ(PlayerProgress::claimTask(task, c.marker), c.claimed) << c.before;
        EXPECT_EQ(task.progress, c.after) << c.before;
    }
    auto data = std::make_shared<UserData>();
    PlayerProgress p(data);
    // The weekly slots follow the same rule as tasks, but are stored as plain ints in the user
    // data: the first claim turns -1 into -2 and returns true, the second finds -2 and returns
    // false.
    for (IV slot : {IV::Progress_Weekly_Map_Peace_Collect, IV::Defeated_WeeklyBosses, IV::WeeklyDrawGacha}) {
        data->setInt(slot, -1);
        EXPECT_TRUE(p.claimWeeklyStep(slot));
        EXPECT_EQ(data->getInt(slot), -2);
        EXPECT_FALSE(p.claimWeeklyStep(slot)) << "a second claim of the week's step";
    }
}

// One event row of the events panel, for the kind of tasks it shows.
struct EventRow {
    // Must stay declared before holder, whose initializer uses it: members are initialized in the
    // order of their declaration.
    engine::GameObject* object = engine::GameObject::create("EventRow");
    UI_Event_Holder* holder = object->addComponent<UI_Event_Holder>();
    // The kind set here has to equal the userDataType of the tasks the row should claim; the tests
    // below give both the same value.
    explicit EventRow(IV kind) { holder->userDataType = kind; }
    engine::Transform* sender() const { return object->transform(); }
};

// Puts a task into the live daily list. A progress of -1 makes it completed and claimable, a
// positive one still running. The returned pointer shares the task with the list, so a test can
// read the marker a claim writes into it.
TaskPtr addDailyTask(Gval::TaskType type, IV kind, int progress) {
    auto task = std::make_shared<TaskBase::Task>();
    task->taskType = type;
    task->userDataType = kind;
    task->completionMax = 3;
    task->progress = progress;
    TaskHandler::instance->dailyPlayerEventTasks->tasks.push_back(task);
    return task;
}

TEST(EconomyCommandsTest, ClaimsGrantOnceAndOnlyWhatIsClaimable) {
    testsupport::Harness h(testsupport::menuSession());
    reachHome(h);
    TaskHandler* tasks = TaskHandler::instance.get();
    ASSERT_TRUE(tasks && tasks->dailyPlayerEventTasks);
    // The game may have filled this list on its way home. Each section starts from an empty list,
    // so that the amounts checked come from its own tasks alone.
    tasks->dailyPlayerEventTasks->tasks.clear();
    PlayerProgress& progress = Main::instance->progress();

    // the daily vehicle's part: two points per completed task, a running task gives none
    std::shared_ptr<CharacterData> vehicle;
    // There is no break, so the last match is used. The vehicle has to be able to take parts, or
    // its points could not rise by the amount checked below.
    for (const auto& v : Main::instance->currentVehicles)
        if (v && v->isUnlocked() && PlayerProgress::canTakeUpgradeParts(*v)) vehicle = v;
    ASSERT_TRUE(vehicle);
    // This slot names the vehicle that receives the points, so it has to be set before the claim
    // is sent.
    ud().setInt(IV::DailyRewardVehicle, int(vehicle->globalType));
    const IV kind = IV::DailyRewardVehicle;
    EventRow row(kind);
    const TaskPtr done1 = addDailyTask(Gval::TaskType::NONE, kind, -1);
    const TaskPtr done2 = addDailyTask(Gval::TaskType::NONE, kind, -1);
    const TaskPtr running = addDailyTask(Gval::TaskType::NONE, kind, 1);
    const int points = vehicle->getUpradePoints();
    send(ID::button_claim_reward, "getpart", row.sender());
    // Two completed tasks at two points each make 4; the running one adds 0 and keeps its progress
    // of 1.
    EXPECT_EQ(vehicle->getUpradePoints(), points + 4);
    EXPECT_EQ(done1->progress, -2);
    EXPECT_EQ(done2->progress, -2);
    EXPECT_EQ(running->progress, 1);
    send(ID::button_claim_reward, "getpart", row.sender());
    EXPECT_EQ(vehicle->getUpradePoints(), points + 4) << "a second press grants nothing";
    send(ID::button_claim_reward, "getpart");
    EXPECT_EQ(vehicle->getUpradePoints(), points + 4) << "no event row, no claim";

    // the snapshot koins: the amount the row carries, once
    tasks->dailyPlayerEventTasks->tasks.clear();
    EventRow snapshots(IV::DailyRewardVehicle);
    addDailyTask(Gval::TaskType::NONE, IV::DailyRewardVehicle, -1);
    // Builds the small tree the claim reads its amount from: the event row, below it the theme
    // object, below that a line carrying both the slider filler and the ClaimAmount. The theme
    // object needs a RectTransform because the holder's field takes one; with another transform
    // the cast would give null.
    engine::GameObject* theme = engine::GameObject::createWithRectTransform("Daily_Theme_UI");
    auto* themeRect = dynamic_cast<engine::RectTransform*>(theme->transform());
    theme->transform()->setParent(snapshots.sender(), false);
    engine::GameObject* line = engine::GameObject::create("Row");
    line->transform()->setParent(theme->transform(), false);
    line->addComponent<SliderDataFillerEvents>();
    line->addComponent<ClaimAmount>()->set(1234);
    // Being a child of the row is not enough for the setup: the holder is also given its direct
    // pointer to the theme object.
    snapshots.holder->Daily_Theme_UI = themeRect;
    const int before = koins();
    send(ID::button_claim_reward, "dailysnapshots", snapshots.sender());
    send(ID::button_claim_reward, "dailysnapshots", snapshots.sender());
    // Two presses raise the koins by 1234, not 2468, because the first one has already marked the
    // task as claimed.
    EXPECT_EQ(koins(), before + 1234);

    // all treasures: one mystery box for the completed treasure task, once
    tasks->dailyPlayerEventTasks->tasks.clear();
    // This claim is sent without an event row, so the task is recognized by its type and its data
    // kind can stay None.
    addDailyTask(Gval::TaskType::COLLECTALLTREASURES, IV::None, -1);
    const int boxes = progress.mysteryBoxes();
    send(ID::button_claim_reward, "alltreasurescol");
    send(ID::button_claim_reward, "alltreasurescol");
    EXPECT_EQ(progress.mysteryBoxes(), boxes + 1);

    // the login bonus window pays what it shows, else the fallback
    struct Bonus {
        const char* arg;
        int carried;  // -1: the window carries no amount
        int paid;
    };
    // The same argument appears twice to show the order of preference: with 1200 on the window
    // 1200 is paid, without an amount the configured gacha price is paid instead. The other two
    // arguments have fallbacks of their own.
    for (const Bonus& b : {Bonus{"bonus_dailyloginbonus", 1200, 1200},
                           Bonus{"bonus_dailyloginbonus", -1, configs().Cost_TryGatcha_Value},
                           Bonus{"bonus_firsttimedailylogin", -1, configs().DailyLoginBonus},
                           Bonus{"bonus_firstlogin", -1, configs().FirstTimeLoginBonus}}) {
        engine::GameObject* window = engine::GameObject::create("BonusWindow");
        // A carried amount of 0 would still be added to the window; only a negative value leaves
        // the component out.
        if (b.carried >= 0) window->addComponent<ClaimAmount>()->set(b.carried);
        const int k = koins();
        send(ID::button_claim_reward, b.arg, window->transform());
        EXPECT_EQ(koins(), k + b.paid) << b.arg << " " << b.carried;
    }
    // An argument that names no reward must leave the koins as they are.
    const int k = koins();
    send(ID::button_claim_reward, "no_such_reward");
    EXPECT_EQ(koins(), k);
}

TEST(EconomyCommandsTest, TheLoginCalendarDayByKindOnceADay) {
    testsupport::Harness h(testsupport::menuSession());
    reachHome(h);
    using G = Gval::GLOBALTYPE;
    struct Case {
        G kind;
        int amount, koins, boxes, items;
        bool vehicle;
    };
    // How a day's kind decides what its amount means: 1500 of Koin gives 1500 koins, and 2 of
    // Mystery_Box gives 2 boxes and no koins. A rare vehicle part pays 2500 koins, whatever its 3
    // says, and 4 jump springs give 4 items with 2500 koins on top.
    for (const Case& c : {Case{G::Koin, 1500, 1500, 0, 0, false}, Case{G::Mystery_Box, 2, 0, 2, 0, false},
                          Case{G::VehiclePart_RARE, 3, 2500, 0, 0, false},
                          Case{G::Item_Jump_Spring_01, 4, 2500, 0, 4, false}}) {
        SCOPED_TRACE(engine::enumName(c.kind));
        const auto r = GUIPanelActions::calendarDayReward(c.kind, c.amount);
        EXPECT_EQ(r->KoinValue, c.koins);
        EXPECT_EQ(r->MysteryBoxCount, c.boxes);
        // The item list may be empty, so the first entry is read only when there is one; no entry
        // counts as 0.
        EXPECT_EQ(r->rewardItemsCount.empty() ? 0 : r->rewardItemsCount[0], c.items);
        EXPECT_EQ(bool(r->reward_Vehicle), c.vehicle);
    }
    // a vehicle day rolls a locked vehicle of its rarity while one is left
    bool epicLocked = false;
    // Which vehicles are unlocked depends on the user data, so the test first finds out whether a
    // locked epic one is left. If none is, the loop below calls the function but expects nothing
    // of its result.
    for (const auto& v : Main::instance->currentVehicles)
        epicLocked = epicLocked || (v && !v->isUnlocked() && v->characterInfoAsset &&
                                    v->characterInfoAsset->category == Gval::MYSTERYBOXTYPES::Mystery_Box_EPIC);
    for (G epic : {G::Vehicle_EPIC, G::VehiclePart_EPIC}) {
        const auto r = GUIPanelActions::calendarDayReward(epic, 1);
        if (epicLocked) {
            // Has to be a fatal check, since the next line reads through the pointer.
            ASSERT_TRUE(r->reward_Vehicle) << engine::enumName(epic);
            EXPECT_EQ(r->reward_Vehicle->characterInfoAsset->category, Gval::MYSTERYBOXTYPES::Mystery_Box_EPIC);
        }
    }

    // the claim needs the calendar's chosen day: without the calendar nothing is taken, and the
    // day's reward stays for later
    Main::instance->PlayStateValuesInfo->DailyLoginRewardIsAvailable = true;
    GUIPanels::closePanel(Panel::MenuCanvas_login_calendar);
    send(ID::button_claim_reward, "bonus_dailycalendarloginbonus");
    // Gives a reward panel the frames it would need to open; checked at once, its absence would
    // prove little.
    h.step(2);
    EXPECT_FALSE(GUIPanels::isPanelActive(Panel::MenuCanvas_reward_claim));
    EXPECT_TRUE(Main::instance->PlayStateValuesInfo->DailyLoginRewardIsAvailable);
}

// The bonus passes through three stages: the button takes the amount from the window and asks for
// an ad, the amount waits while the ad runs, and the ad's reward callback pays it out. Koins are
// compared after each stage.
TEST(EconomyCommandsTest, TheDoubledLoginBonusIsPaidOnceWhenItsAdPays) {
    testsupport::Harness::Options o = testsupport::menuSession();
    // Switches are part of the options, so this one has to be added before the Harness is built
    // from them.
    o.switches.emplace_back("ironSourceAdsEnabled", "true");
    testsupport::Harness h(o);
    reachHome(h);
    ASSERT_TRUE(h.scriptStandIns({{"ads", {{"available", true}, {"reward", false}}}}));
    ud().setInt(IV::UserAcceptedTargetedAdvertisements, 1);
    Main::instance->ADHandler->InitIronSource(7);
    h.step(2);
    Main::instance->ADHandler->update();
    engine::GameObject* window = engine::GameObject::create("BonusWindow");
    window->addComponent<ClaimAmount>()->set(3000);
    const int before = koins();
    send(ID::button_watch_ad, "doubleloginbonus", window->transform());
    EXPECT_EQ(koins(), before) << "nothing before the ad pays";
    EXPECT_EQ(h.standInCalls("ads", "showRewardedVideo").size(), 1u);
    Main::instance->ADHandler->userRewardedFromAd("");
    EXPECT_EQ(koins(), before + 3000);
    Main::instance->ADHandler->userRewardedFromAd("");
    EXPECT_EQ(koins(), before + 3000) << "a second payout pays nothing";
    // The waiting amount is back at 0 after the payout, so a repeated callback has nothing left to
    // add.
    EXPECT_EQ(Main::instance->PlayStateValuesInfo->RewardValue, 0);
}

// An upgrade takes the points listed for the next level. The form "free" needs them all, while
// "koins" buys the missing ones at a price per point set by the vehicle's category.
TEST(EconomyCommandsTest, UpgradesByFormLevelPointsAndKoins) {
    testsupport::Harness h(testsupport::menuSession());
    reachHome(h);
    RotatingObjectPlatform* stage = RotatingObjectPlatform::instance.get();
    ASSERT_TRUE(stage);
    std::shared_ptr<CharacterData> vehicle;
    for (const auto& v : Main::instance->currentVehicles)
        if (v && v->isUnlocked() && v->characterInfoAsset && v->characterInfoAsset->UpgradeValues &&
            v->characterInfoAsset->UpgradeValues->Stats.size() >= 2)
            vehicle = v;
    ASSERT_TRUE(vehicle);
    const auto& rows = vehicle->characterInfoAsset->UpgradeValues->Stats;
    // A row holds the need for the step up from its own index, so the top level equals the number
    // of rows and has no row itself.
    const int top = int(rows.size());
    // a level whose next step needs a few points
    int low = 0;
    while (low < top && rows[size_t(low)].PointsToUpgrade < 3) ++low;
    ASSERT_LT(low, top);
    const int perPart = configs().KoinsForLevelUpNeededPerMissingUpgradePart[size_t(vehicle->characterInfoAsset->category)];
    // With a price of 0 the case of too few koins would start at -1, and a payment could not be
    // told from none.
    ASSERT_GT(perPart, 0);
    struct Case {
        const char* name;
        const char* form;
        bool atTop;
        int pointsOver;  // upgrade points relative to the next level's need
        int koins;
        bool levels;
    };
    // Traced with a need of 3: "koins for two missing points" starts with 1 point, pays 2 *
    // perPart, gains a level and ends with 0 points. "koins with points beyond the need" starts
    // with 6, pays nothing and keeps 3. One koin below 2 * perPart buys nothing.
    const Case cases[] = {
        {"free with the points", "free", false, 0, 0, true},
        {"free with a point short", "free", false, -1, 100000, false},
        {"free at the top level", "free", true, 5, 100000, false},
        {"koins for two missing points", "koins", false, -2, 100000, true},
        {"koins too few", "koins", false, -2, 2 * perPart - 1, false},
        {"koins at the top level", "koins", true, 0, 100000, false},
        {"koins with points beyond the need", "koins", false, 3, 50, true},
        {"another form", "gold", false, 0, 100000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int level = c.atTop ? top : low;
        // At the top level there is no row to read, and indexing one would run past the end of the
        // list; the need is taken as 0.
        const int need = c.atTop ? 0 : rows[size_t(level)].PointsToUpgrade;
        const int points = std::max(0, need + c.pointsOver);
        // Each case writes level, points, koins and the stage's vehicle afresh, so none depends on
        // what the one before it left. Level and points are stored as bytes, which limits them to
        // 0 to 255.
        vehicle->serverData->value = uint8_t(level);
        vehicle->setCharacterLevel(level);
        vehicle->serverData->value2 = uint8_t(points);
        ud().setInt(IV::Currency, c.koins);
        stage->selectedVehicle = vehicle;
        send(ID::button_upgrade_vehicle, c.form);
        EXPECT_EQ(vehicle->getCharacterLevel(), c.levels ? level + 1 : level);
        const bool paysKoins = c.levels && std::string(c.form) == "koins";
        // The max keeps surplus points from turning into a negative price, which would add koins.
        EXPECT_EQ(koins(), c.koins - (paysKoins ? perPart * std::max(0, need - points) : 0)) << "never a payout";
        if (c.levels) {
            EXPECT_EQ(vehicle->getUpradePoints(), std::max(0, points - need)) << "the points stop at 0";
        }
    }
}

TEST(EconomyCommandsTest, AGachaDrawIsPaidOnceAndRefusedWhileOneIsUnderWay) {
    testsupport::Harness h(testsupport::menuSession());
    reachHome(h);
    // The claw stands on the stage only once its panel has been opened, so the test goes there by
    // the hub's own button before it looks for the claw.
    ASSERT_TRUE(h.pressButton("GUIPanels/MenuCanvas_nodestroy/Main_Buttons/Button_Gatcha"));
    ASSERT_TRUE(h.stepUntil([] { return GUIPanels::isPanelActive(Panel::MenuCanvas_gatcha); }, 60));
    h.step(2);
    Gatcha_Object* claw = Gatcha_Object::onStage();
    ASSERT_TRUE(claw);
    PlayerProgress& progress = Main::instance->progress();
    const int price = configs().Cost_TryGatcha_Value;

    // koins and no box, too few koins: no draw, nothing spent
    progress.changeMysteryBoxes(-progress.mysteryBoxes());
    ud().setInt(IV::Currency, price - 1);
    send(ID::button_open_gatch_box, "use_koins");
    EXPECT_FALSE(claw->drawUnderway());
    EXPECT_EQ(koins(), price - 1);
    // a box left is spent before koins
    progress.changeMysteryBoxes(1);
    // The koins would be just enough for a draw. That they stay untouched while the box count
    // drops to 0 shows that the box is used first.
    ud().setInt(IV::Currency, price);
    send(ID::button_open_gatch_box, "use_koins");
    EXPECT_TRUE(claw->drawUnderway());
    EXPECT_EQ(progress.mysteryBoxes(), 0);
    EXPECT_EQ(koins(), price);
    // while the draw is under way nothing more is paid
    progress.changeMysteryBoxes(1);
    // There is now a box and the full price in koins, so both draws could be paid for; what
    // refuses them is the draw already running.
    send(ID::button_open_gatch_box, "use_gold");
    send(ID::button_open_gatch_box, "use_koins");
    EXPECT_EQ(progress.mysteryBoxes(), 1);
    EXPECT_EQ(koins(), price);
    // without ads and the developer switch an ad draw does nothing
    send(ID::button_open_gatch_box, "watch_ad");
    EXPECT_TRUE(h.standInCalls("ads", "showRewardedVideo").empty());
}

TEST(EconomyCommandsTest, AnItemIsEquippedAndUnequippedOnTheStageVehicleAndItsSave) {
    testsupport::Harness h(testsupport::menuSession());
    reachHome(h);
    RotatingObjectPlatform* stage = RotatingObjectPlatform::instance.get();
    ASSERT_TRUE(stage && ResLoad::instance);
    std::shared_ptr<CharacterData> vehicle;
    for (const auto& v : Main::instance->currentVehicles)
        if (v && v->isUnlocked() && v->inventory) vehicle = v;
    ASSERT_TRUE(vehicle);
    std::shared_ptr<ItemAsset> item;
    for (const auto& i : ResLoad::instance->itemAssets)
        if (i && !vehicle->inventory->HasItem(i->globalType)) item = i;
    ASSERT_TRUE(item);
    stage->selectedVehicle = vehicle;
    GUIPanels::showGUIPanel(Panel::MenuCanvas_item_selection);
    h.step(2);
    auto* panel = dynamic_cast<MenuCanvas_item_selection*>(GUIPanels::getInstance(Panel::MenuCanvas_item_selection));
    ASSERT_TRUE(panel);
    panel->selectedItem = item;
    // With no equipped item set on the panel, the command is a plain equip and not a replacement.
    panel->EquippedItemAsset.reset();
    // Looks in the vehicle's save record, which is kept apart from the live inventory: both have
    // to change together, or the item would differ after a reload. The record is looked up anew on
    // every call, so the same check serves after equipping and after unequipping.
    auto saved = [&] {
        const auto save = ud().findVehicleSave(vehicle->globalType);
        if (!save) return false;
        for (const auto& a : save->listAbilities)
            if (a.globalType == item->globalType) return true;
        return false;
    };
    send(ID::button_equip_item, "equip_item");
    EXPECT_TRUE(vehicle->inventory->HasItem(item->globalType));
    EXPECT_TRUE(saved());
    EXPECT_EQ(stage->itemRecentlyAdded, item->globalType);
    EXPECT_FALSE(GUIPanels::isPanelActive(Panel::MenuCanvas_item_selection));

    // Equipping closed the panel, so it is shown again. Its instance is fetched anew as well,
    // since the earlier pointer need not belong to the reopened panel.
    GUIPanels::showGUIPanel(Panel::MenuCanvas_item_selection);
    h.step(2);
    panel = dynamic_cast<MenuCanvas_item_selection*>(GUIPanels::getInstance(Panel::MenuCanvas_item_selection));
    ASSERT_TRUE(panel);
    panel->selectedItem = item;
    send(ID::button_equip_item, "unequip");
    EXPECT_FALSE(vehicle->inventory->HasItem(item->globalType));
    EXPECT_FALSE(saved());
}

TEST(EconomyCommandsTest, VehicleAndRiderSelection) {
    testsupport::Harness h(testsupport::menuSession());
    reachHome(h);
    RotatingObjectPlatform* stage = RotatingObjectPlatform::instance.get();
    ASSERT_TRUE(stage);
    std::shared_ptr<CharacterData> unlocked, locked;
    for (const auto& v : Main::instance->currentVehicles) {
        if (v && v->isUnlocked()) unlocked = v;
        // A locked vehicle with bonus runs left is passed over, so that the one tested has no
        // bonus run that could let it be chosen.
        if (v && !v->isUnlocked() && TaskHandler::instance->GetBonusRunStatus(v->globalType) != Gval::BONUSRUNSTATUS::BONUSRUNSLEFT)
            locked = v;
    }
    ASSERT_TRUE(unlocked && locked);
    stage->selectedVehicle = locked;
    const auto before = Main::instance->selectedVehicle;
    send(ID::button_select_vehicle, "");
    EXPECT_EQ(Main::instance->selectedVehicle, before) << "a locked vehicle is not chosen";
    stage->selectedVehicle = unlocked;
    send(ID::button_select_vehicle, "");
    EXPECT_EQ(Main::instance->selectedVehicle, unlocked);

    std::shared_ptr<CharacterData> rider;
    for (const auto& c : Main::instance->currentCharacters)
        if (c && c->isUnlocked()) rider = c;
    ASSERT_TRUE(rider);
    stage->selectedCharacter = rider;
    send(ID::button_select_character, "");
    EXPECT_EQ(Main::instance->selectedCharacter, rider);
    // The rider's choice is also written to the user data as its type number, beside the pointer
    // held by Main.
    EXPECT_EQ(ud().getInt(IV::SelectedCharacter), int(rider->globalType));
}

TEST(EconomyCommandsTest, ThemeSelection) {
    testsupport::Harness h(testsupport::menuSession());
    reachHome(h);
    const int selected = ud().getInt(IV::Selected_THEME);
    // Text that is not a theme number must leave the stored selection as it is.
    send(ID::button_select_theme, "not a theme");
    EXPECT_EQ(ud().getInt(IV::Selected_THEME), selected);
    // Picks a theme other than the current one: WOODS, or the value after it when WOODS is already
    // selected. Otherwise the first press would count as a second one.
    const int other = selected == int(Gval::THEME::WOODS) ? int(Gval::THEME::WOODS) + 1 : int(Gval::THEME::WOODS);
    send(ID::button_select_theme, std::to_string(other));
    EXPECT_EQ(ud().getInt(IV::Selected_THEME), other);
    EXPECT_FALSE(GUIPanels::isPanelActive(Panel::MenuCanvas_themeinfo));
    // The same command has two meanings: for another theme it selects and opens no page, for the
    // theme already selected it opens that theme's info page.
    send(ID::button_select_theme, std::to_string(other));
    h.step(2);
    EXPECT_TRUE(GUIPanels::isPanelActive(Panel::MenuCanvas_themeinfo)) << "the selected theme again: its page";
}

}  // namespace

// The weekly totem bonuses are claimed one by one on their open panel; the last claim closes it,
// and a claim with the panel closed takes nothing.
TEST(EconomyCommandsTest, TotemBonusesAreClaimedOneByOneOnTheirPanel) {
    testsupport::Harness h(testsupport::menuSession());
    reachHome(h);
    PlayStateValues* state = Main::instance->PlayStateValuesInfo.get();
    ASSERT_TRUE(state && ResLoad::instance && ResLoad::instance->bonusAssets.size() >= 2);
    // A refused claim is not silent: it logs one warning that asks for the open panel.
    send(ID::button_claim_reward, "bonus_totem");  // nothing waits and the panel is closed
    EXPECT_EQ(h.countLogs(engine::LogLevel::Warning, "open weekly bonuses panel"), 1);
    // The list holds the bonuses still waiting, without the one on show. Two are added; opening
    // the panel takes the first and leaves 1. The first claim brings up the second and leaves 0
    // with the panel still open, and the next claim finds nothing waiting and closes it.
    state->AddWeeklyTotemBonusToClaim(ResLoad::instance->bonusAssets[0]);
    state->AddWeeklyTotemBonusToClaim(ResLoad::instance->bonusAssets[1]);
    GUIPanels::showGUIPanel(Panel::MenuCanvas_weeklybonuses);  // as the reward claim panel hands over
    h.step(2);
    ASSERT_TRUE(GUIPanels::isPanelActive(Panel::MenuCanvas_weeklybonuses));
    EXPECT_EQ(state->WeeklyBonusRewardsList->size(), 1u);
    send(ID::button_claim_reward, "bonus_totem");  // the second one is shown
    h.step(2);
    EXPECT_TRUE(state->WeeklyBonusRewardsList->empty());
    EXPECT_TRUE(GUIPanels::isPanelActive(Panel::MenuCanvas_weeklybonuses));
    send(ID::button_claim_reward, "bonus_totem");  // the last one: the panel goes
    // More steps than before, to give the panel time to close.
    h.step(60);
    EXPECT_FALSE(GUIPanels::isPanelActive(Panel::MenuCanvas_weeklybonuses));
}
