/*
 * Drives the menu hub, MenuController, together with the panels, badges, flying items and
 * currencies around it. Most tests use a fixture that copies the game's own hub canvas and home
 * view into a temporary folder, adds bare panels that record their refresh words, and boots a
 * harness on it. A test then sets user data or game state, calls the hub or shows a panel, steps
 * frames and reads back labels, active flags and saved values. One test plays a full session from
 * the menu through a run and back, and a few check sorting, the badge list and the canvas
 * generator without the fixture. The clock, the time scale and the badge list are global, so tests
 * that change them rely on a reset.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "engine/anim/Animator.h"
#include "engine/app/WallClock.h"
#include "engine/input/KeyCode.h"
#include "engine/loop/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/base/GeneralConfigsAsset.h"
#include "game/frame/Main.h"
#include "game/base/ResLoad.h"
#include "game/base/UpgradeAsset.h"
#include "game/progression/CharacterData.h"
#include "game/services/ADHandler.h"
#include "game/services/Analytics.h"
#include "game/ui/framework/GUIPanelBase.h"
#include "game/ui/framework/GUIPanels.h"
#include "game/ui/framework/MenuController.h"
#include "game/ui/framework/MouseDownMethodCall.h"
#include "game/ui/framework/NotificationEventDispatcher.h"
#include "game/ui/framework/NotificationIndicator.h"
#include "game/ui/framework/NotificationItem.h"
#include "game/ui/framework/TriggerEffectOnDestroyToUI.h"
#include "game/ui/framework/ValueCounter.h"
#include "engine/ui/Slider.h"
#include "tests/game/ui/framework/CommandRecorder.h"
#include "tests/support/Harness.h"
#include "tests/support/MenuSession.h"
#include "game/run/actors/MainCharacterController.h"
#include "game/run/world/LevelController.h"
#include "game/ui/framework/EventHandler.h"
#include "game/ui/framework/TutorialSettings.h"

using IV = UserData::IntValues;
using Panel = Gval::GUIPANEL;

// A panel that keeps the refresh words it is told, for the tests below.
class HubTestWordPanel : public GUIPanelBase {
public:
    // Words in the order they arrived, so a test can check both the last one and how many there
    // were.
    std::vector<std::string> words;
    // Does not call the base method: a refresh of this panel records the word and does nothing
    // else.
    void updateUI(const std::string& arg) override { words.push_back(arg); }
};
// Registers the type under the name that wordPanel writes as "$type", so the JSON templates below
// can create it.
ENGINE_REGISTER(HubTestWordPanel) { t.base<GUIPanelBase>(); }

namespace {

// Reads a file relative to the source folder in one go. A file that cannot be opened gives an
// empty string and no failure here, so a wrong path shows up later, where the content is used.
std::string readSource(const std::string& rel) {
    std::ifstream in(testsupport::sourceDir() + "/" + rel);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Builds a template whose object name and panelType are the same id. For "MenuCanvas_events" it
// gives an object of that name with one HubTestWordPanel, panelType "MenuCanvas_events" and
// dialogPanel false. The id is pasted in unescaped, so it must not contain quotes.
std::string wordPanel(const char* id, bool dialog = false) {
    return std::string(R"({"name": ")") + id + R"(", "components": [{"$type": "HubTestWordPanel", "panelType": ")" + id +
           R"(", "dialogPanel": )" + (dialog ? "true" : "false") + "}]}";
}

// The game's own menu canvas and home view under a panel holder, beside Main, in a small content
// folder with the panels the hub opens.
class MenuHubTest : public ::testing::Test {
protected:
    // Content first, then the harness, then one frame, then the pointers: booting needs the files,
    // and the hub's start has to have run before the tests look at its state. The hub canvas comes
    // in as a child of the GUIPanels object through "$template", not through showGUIPanel.
    void SetUp() override {
        content.write("Scenes/build.json", R"({"scenes": ["Start"]})");
        content.write("Scenes/Start.json", R"({"objects": [
            {"name": "Main", "components": [{"$type": "Main"}]},
            {"name": "GUIPanels", "components": [{"$type": "GUIPanels"}],
             "children": [{"$template": "Prefabs/Menu/MenuCanvas_nodestroy"}]}]})");
        // The canvas and the animators it may use. A name without a file in the game content is
        // skipped, so the list can name more than the content has.
        for (const char* f : {"MenuCanvas_nodestroy", "MenuHubAnimator", "MenuResourcesAnimator", "MenuPressButtonsAnimator",
                              "MenuCanvas_ProtoDevInfo_nodestroy", "MapIconAnimator", "SpeakBubbleAnimator",
                              "UnlockedThemeAnimator"}) {
            const std::string rel = std::string("Prefabs/Menu/") + f + ".json";
            if (std::filesystem::exists(testsupport::gameContent() + "/" + rel)) content.write(rel, readSource("content/" + rel));
        }
        const std::string home = "Prefabs/Menu/Menu_Panels/MenuCanvas_game_targets.json";
        // The real home view rather than a word panel, because tests below look at its start
        // button, its theme icons and the way its refresh opens queued panels.
        content.write(home, readSource("content/" + home));
        for (const char* id : {"MenuCanvas_end_score", "MenuCanvas_events", "MenuCanvas_weekly_missions",
                               "MenuCanvas_login_calendar"})
            content.write(std::string("Prefabs/Menu/Menu_Panels/") + id + ".json", wordPanel(id));
        // The only template here with dialogPanel set to true.
        content.write("Prefabs/Menu/Menu_Panels/MenuCanvas_confirm_quit.json", wordPanel("MenuCanvas_confirm_quit", true));
        for (const char* rel : {"Prefabs/Effects/UI_Item_Rewards_Holder.json", "Prefabs/Menu/Image_press_circle_holder.json"})
            content.write(rel, readSource(std::string("content/") + rel));
        // The burst templates hold nothing but a name, which is how the koin burst test tells the
        // sizes apart.
        for (const char* size : {"Small", "Medium", "Large"})
            content.write(std::string("Prefabs/Effects/Particle_CoinsGained_") + size + ".json",
                          std::string(R"({"name": ")") + size + "\"}");
        testsupport::Harness::Options o;
        o.contentRoot = content.root();
        o.boot = true;
        h = std::make_unique<testsupport::Harness>(o);
        h->step();  // the hub starts
        main = Main::instance.get();
        hub = MenuController::instance.get();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use both
        // pointers without checking them. The first log line is printed as a hint to why the boot
        // failed.
        ASSERT_TRUE(main && hub) << (h->logs().empty() ? "" : h->logs()[0].text);
    }
    // The harness goes first, while the content folder still exists. The clock and the time scale
    // outlive it, and tests here fix the one and change the other, so both are put back for
    // whichever test runs next.
    void TearDown() override {
        h.reset();
        engine::WallClock::reset();
        engine::Time::setTimeScale(1);
    }

    UserData& ud() { return *main->userData; }
    // Gives null when the panel is not a HubTestWordPanel, as with the home view, so callers
    // assert on the result.
    HubTestWordPanel* panel(Panel id) { return dynamic_cast<HubTestWordPanel*>(GUIPanels::getInstance(id)); }
    // Counts the panel holder's children whose name starts with the given one, so a copy with
    // something added to its name counts as well. Objects waiting to be destroyed are still
    // children and are left out.
    int copiesOf(const std::string& name) {
        int n = 0;
        for (engine::Transform* c : GUIPanels::instance->transform()->children())
            if (c->gameObject()->name().rfind(name, 0) == 0 && !c->gameObject()->destroyPending()) ++n;
        return n;
    }

    // Before the harness in declaration order, so the folder is removed after the game is gone.
    testsupport::TempContent content;
    std::unique_ptr<testsupport::Harness> h;
    // Plain pointers into the running game, filled by SetUp and valid only as long as the harness
    // lives.
    Main* main = nullptr;
    MenuController* hub = nullptr;
};

TEST_F(MenuHubTest, TheMenuCanvasLivesUnderThePanelHolderWithItsButtonsWired) {
    EXPECT_EQ(hub->transform()->parent(), GUIPanels::instance->transform());
    EXPECT_EQ(hub->gameObject()->name(), "MenuCanvas_nodestroy");
    // A bar button and the command its press component should carry in arg2.
    struct Row {
        engine::RectTransform* button;
        Loc::ID command;
    };
    for (const Row& r : {Row{hub->Button_Home.get(), Loc::ID::button_menu},
                         Row{hub->Button_Vehicles.get(), Loc::ID::button_vehicles_view},
                         Row{hub->Button_Gatcha.get(), Loc::ID::button_gacha_view},
                         Row{hub->Button_Buddy.get(), Loc::ID::button_character_view},
                         Row{hub->Button_Chest.get(), Loc::ID::button_shop_view}}) {
        ASSERT_TRUE(r.button);
        auto* press = r.button->gameObject()->getComponent<MouseDownMethodCall>();
        ASSERT_TRUE(press) << r.button->gameObject()->name();
        EXPECT_EQ(press->arg2, r.command) << r.button->gameObject()->name();
    }
    // References that the canvas template has to fill. A broken link in the template would leave
    // one of them null.
    for (auto* o : {hub->Koins_Holder.get(), hub->MenuCanvas_resources_nodestroy.get(), hub->press_buttons.get(),
                    hub->Canvas_Vehicles_camera_overlay.get(), hub->menuEffects.get(), hub->Button_select_Vehicle.get(),
                    hub->Buttons_Buddy_Upgrade.get()})
        EXPECT_TRUE(o);
    EXPECT_TRUE(hub->Text_koinValue_count && hub->Text_mystery_box_count && hub->anim_press_buttons && hub->anim);
    // the start selected the home button, with the highlight on it
    EXPECT_EQ(hub->currentActiveMainButton.get(), hub->Button_Home.get());
    // The highlight is compared by position, since it is moved over the selected button.
    EXPECT_EQ(hub->Image_highlight->position(), hub->Button_Home->position());
}

// Without a waiting run, a saved MINE gives way to the last used theme, or to CITY when that is
// MINE or NONE as well. PARK is kept even though WOODS was used last, and with a run waiting MINE
// itself is kept.
TEST_F(MenuHubTest, ShowMenuOpensTheEndScoreAfterARunAndOtherwiseTheHomeView) {
    const auto T = [](Gval::THEME t) { return int(t); };
    // The selected theme is an int, not a THEME, so that a row can hold a saved number that is no
    // theme at all.
    struct Case {
        bool runWaiting;
        int selected;
        Gval::THEME lastUsed;
        int expectedTheme;
        Panel opens;
    };
    const Case cases[] = {
        {false, T(Gval::THEME::MINE), Gval::THEME::WOODS, T(Gval::THEME::WOODS), Panel::MenuCanvas_game_targets},
        {false, T(Gval::THEME::MINE), Gval::THEME::MINE, T(Gval::THEME::CITY), Panel::MenuCanvas_game_targets},
        {false, T(Gval::THEME::MINE), Gval::THEME::NONE, T(Gval::THEME::CITY), Panel::MenuCanvas_game_targets},
        {false, T(Gval::THEME::PARK), Gval::THEME::WOODS, T(Gval::THEME::PARK), Panel::MenuCanvas_game_targets},
        {false, 99, Gval::THEME::WOODS, T(Gval::THEME::CITY), Panel::MenuCanvas_game_targets},  // a saved value out of range
        {true, T(Gval::THEME::MINE), Gval::THEME::WOODS, T(Gval::THEME::MINE), Panel::MenuCanvas_end_score},
    };
    // The run data may not exist yet at this point, and the loop writes runDataAvailable into it.
    if (!main->GamePlayValues) main->GamePlayValues = std::make_shared<Main::GamePlayData>();
    for (const Case& c : cases) {
        // Packs the row into one number for the failure message: the selected value times ten plus
        // the last used theme, and 1000 more when a run is waiting.
        SCOPED_TRACE(c.selected * 10 + int(c.lastUsed) + (c.runWaiting ? 1000 : 0));
        // Each row starts with no panels, in the Game state and with the menu hidden, so a pass
        // cannot come from what the row before left open. The frame in between lets closed panels
        // go.
        GUIPanels::closeAllPanels(Panel::None);
        h->step();
        main->setGameState(Gval::GAMESTATE::Game);
        hub->ShowMenu(false);
        main->GamePlayValues->runDataAvailable = c.runWaiting;
        ud().setInt(IV::Selected_THEME, c.selected);
        main->PlayStateValuesInfo->lastThemeUsed = c.lastUsed;
        // Slow motion is switched on by hand so that the checks at the end can see ShowMenu(true)
        // switch it off and bring the time scale back from 0.3 to 1.
        main->slowTime = true;
        engine::Time::setTimeScale(0.3f);
        hub->ShowMenu(true);
        EXPECT_EQ(ud().getInt(IV::Selected_THEME), c.expectedTheme);
        EXPECT_EQ(Main::gameState, Gval::GAMESTATE::MainMenu);
        EXPECT_TRUE(GUIPanels::isPanelActive(c.opens));
        EXPECT_FALSE(main->slowTime);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    }
}

// A negative value spends and a positive one adds. Spending exactly the balance is allowed: 4
// koins and -4 leave 0, while -5 is refused and leaves 4.
TEST_F(MenuHubTest, RefusedSpendsChangeNothingAndSayWhy) {
    struct Case {
        int koins, value;
        bool ok;
        int balance;
        bool tooltip;
    };
    // In the last row, the size of INT32_MIN is 2147483648, one more than an int can hold, so a
    // check that simply negates the value would go wrong.
    const Case cases[] = {
        {4, -5, false, 4, true}, {4, -4, true, 0, false}, {4, 3, true, 7, false}, {0, 0, true, 0, false},
        {5, INT32_MIN, false, 5, true},  // a spend whose size does not fit an int is still refused
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.koins) + " " + std::to_string(c.value));
        // A fresh recorder for each row, so a tooltip from an earlier refusal cannot count for
        // this one.
        testsupport::CommandRecorder tips(false);
        ud().setInt(IV::Currency, c.koins);
        EXPECT_EQ(hub->UpdateCurrency_info(c.value), c.ok);
        EXPECT_EQ(ud().getInt(IV::Currency), c.balance);
        // The label has to follow the balance after a refusal too: the last row starts with the
        // label at "0" and expects "5".
        EXPECT_EQ(hub->Text_koinValue_count->text(), std::to_string(c.balance));
        const bool sent = !tips.seen.empty() && tips.seen.back().id == Loc::ID::tuto_showtooltip &&
                          tips.seen.back().arg == "NOT ENOUGH KOINS!";
        EXPECT_EQ(sent, c.tooltip);
    }
}

TEST_F(MenuHubTest, MysteryBoxSpendsAreRefusedWithAHintOnlyWhenAdsCanHelp) {
    // The handler is made here and handed to Main, so that the test can switch the availability of
    // ads by hand.
    auto* ads = engine::GameObject::create("ads")->addComponent<ADHandler>();
    main->ADHandler = ads;
    engine::GameObject* adButton = hub->Press_Button_Gatcha_by_Ad.get();
    ASSERT_TRUE(adButton);
    adButton->setActive(true);
    auto* indicator = adButton->getComponent<NotificationIndicator>();
    ASSERT_TRUE(indicator);
    struct Case {
        int boxes, value;
        bool adsAvailable, ok;
        int left;
        bool hint;
    };
    // With no box, a spend is refused either way, but only the row with ads expects the hint. A
    // spend that succeeds gives no hint even when ads are available.
    const Case cases[] = {
        {0, -1, false, false, 0, false}, {0, -1, true, false, 0, true}, {1, -1, true, true, 0, false}, {2, 1, false, true, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.boxes) + (c.adsAvailable ? " ads" : " no ads"));
        testsupport::CommandRecorder tips(false);
        ads->adsCurrentlyAvailable = c.adsAvailable;
        // Sets the scale to 1 and has the indicator save it as the one to return to, so the checks
        // below can compare with exactly 1.
        adButton->transform()->setLocalScale(engine::Vector3(1, 1, 1));
        indicator->SaveOriginalLocalScales();
        ud().setInt(IV::Currency_Mystery_Box, c.boxes);
        EXPECT_EQ(hub->UpdateCurrencyMysteryBox_info(c.value, true), c.ok);
        EXPECT_EQ(ud().getInt(IV::Currency_Mystery_Box), c.left);
        EXPECT_EQ(tips.last() == Loc::ID::tuto_showtooltip, c.hint);
        // Three frames are enough to catch the bump under way. The 60 that follow let it finish
        // before the next row resets the scale.
        h->step(3);
        EXPECT_EQ(adButton->transform()->localScale().x > 1.0f, c.hint);  // the ad button bumps
        h->step(60);
        EXPECT_FLOAT_EQ(adButton->transform()->localScale().x, 1.0f);  // and settles back
    }
    // the counter and the gacha badge follow the boxes
    EXPECT_EQ(hub->Text_mystery_box_count->text(), "3");
    // The last row left 2 + 1 = 3 boxes, so the button's first child is on. Spending the 3 brings
    // the count to 0 and has to turn it off.
    EXPECT_TRUE(hub->Button_Gatcha->getChild(0)->gameObject()->activeSelf());
    hub->UpdateCurrencyMysteryBox_info(-3, true);
    EXPECT_FALSE(hub->Button_Gatcha->getChild(0)->gameObject()->activeSelf());
}

// The price is the missing parts from the upgrade table times the koins per part for the category.
TEST_F(MenuHubTest, UpgradesCostKoinsPerMissingPartOfTheirCategory) {
    auto* res = engine::GameObject::create("ResLoad")->addComponent<ResLoad>();
    res->generalConfigsAsset = std::make_shared<GeneralConfigsAsset>();
    // Indexed by category, so category 1 costs 10 a part and category 2 costs 20. Category 7 lies
    // past the end.
    res->generalConfigsAsset->KoinsForLevelUpNeededPerMissingUpgradePart = {0, 10, 20};
    struct Case {
        int category, level, koins;
        bool reduce, ok;
        int needed, left;
    };
    const Case cases[] = {
        {2, 0, 200, true, true, 100, 100},   // row 0: 5 parts at 20
        {2, 7, 200, true, true, 160, 40},    // a level past the table reads its last row: 8 parts
        {2, 7, 100, true, false, 160, 100},  // too few koins
        {1, 7, 100, false, true, 80, 100},   // enough, only asked
        {7, 0, 900, true, false, 0, 900},    // a category without a price is refused
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.category) + " " + std::to_string(c.level) + " " + std::to_string(c.koins));
        auto v = std::make_shared<CharacterData>();
        v->characterInfoAsset = std::make_shared<CharacterInfoAsset>();
        v->characterInfoAsset->category = Gval::MYSTERYBOXTYPES(c.category);
        v->characterInfoAsset->UpgradeValues = std::make_shared<UpgradeAsset>();
        // One row for each level, with the missing parts in the first column. Level 7 lies past
        // the two rows and uses the second: 8 parts at 20 are 160, so 200 koins leave 40.
        v->characterInfoAsset->UpgradeValues->Stats = {{5, 0, 0}, {8, 0, 0}};
        v->setCharacterLevel(c.level);
        ud().setInt(IV::Currency, c.koins);
        // Starts at a value no row expects, so a call that forgets to write the price is noticed.
        // A refused category still has to write 0.
        int needed = -1;
        EXPECT_EQ(hub->EnoughCurrencyForVehicleUpgrade(v, c.reduce, needed), c.ok);
        EXPECT_EQ(needed, c.needed);
        // Koins leave only when the call both succeeds and was told to reduce. The row that merely
        // asks finds its 80 koins covered and keeps all 100.
        EXPECT_EQ(ud().getInt(IV::Currency), c.left);
    }
}

TEST_F(MenuHubTest, KoinBurstsGrowWithTheAmount) {
    struct Case {
        int amount;
        const char* burst;
    };
    // Both sides of each limit: 300 is the first Medium and 600 the first Large. An amount of 0
    // still gets a burst.
    for (const Case& c : {Case{0, "Small"}, Case{299, "Small"}, Case{300, "Medium"}, Case{599, "Medium"},
                          Case{600, "Large"}, Case{100000, "Large"}}) {
        auto burst = hub->returnKoinBurstBasedOnAmount(c.amount);
        ASSERT_TRUE(burst) << c.amount;
        EXPECT_EQ(burst->name(), c.burst) << c.amount;
    }
}

// Walks the clock over midnight in tenths of a second and follows one reset through its stages:
// the waiting word, the new requests, then the update word. The 20 seconds after that must not
// start a second one.
TEST_F(MenuHubTest, TheDailyResetRunsOncePerMidnight) {
    // Counts the engagement requests recorded so far for one decision point. The tests compare
    // differences, since the boot may already have sent some.
    auto requests = [&](const char* point) {
        int n = 0;
        for (const auto& c : h->standInCalls("analytics", "requestEngagement"))
            if (c.args["decisionPoint"] == point) ++n;
        return n;
    };
    Analytics::serverClock = nullptr;
    // With no offset, local midnight falls on a whole multiple of 86400 seconds, which the time
    // set below is built from.
    engine::WallClock::setUtcOffset(std::chrono::seconds(0));
    // 23:59:59.5 local time
    engine::WallClock::setFixed(std::chrono::system_clock::time_point(std::chrono::seconds(86400 * 20000 - 1)) +
                                std::chrono::milliseconds(500));
    // Half a second is left and the result is 0, so the remaining time is counted in whole
    // seconds.
    EXPECT_EQ(Analytics::DailyEventRemainingTime(), 0);
    main->setGameState(Gval::GAMESTATE::MainMenu);
    GUIPanels::showGUIPanel(Panel::MenuCanvas_events);
    HubTestWordPanel* events = panel(Panel::MenuCanvas_events);
    ASSERT_TRUE(events);
    // Cleared so that the 1 expected after the reset can only come from the reset.
    ud().setInt(IV::Reset_Gacha_Yard, 0);
    const int weeklyBefore = requests("WeeklyMissions"), dailyBefore = requests("DailyEvent");
    // The frame time equals the 100 ms that stepSeconds adds to the clock, so game time and clock
    // time move together.
    h->setFrameTime(0.1);
    auto stepSeconds = [&](double seconds) {
        // The added 0.5 rounds to the nearest frame: 11.5 seconds give 115 steps. The clock
        // advances after the step, so the first frame still sees 23:59:59.5.
        for (int i = 0; i < int(seconds * 10 + 0.5); ++i) {
            h->step();
            engine::WallClock::advance(std::chrono::milliseconds(100));
        }
    };
    // A single frame, run before midnight by the clock, is already enough to start the reset.
    stepSeconds(0.1);
    EXPECT_TRUE(main->resetDailyEvents);
    EXPECT_EQ(ud().getInt(IV::Reset_Gacha_Yard), 1);
    ASSERT_EQ(events->words.size(), 1u);
    EXPECT_EQ(events->words[0], "updating_wait");
    stepSeconds(11.5);  // 11.6 s in: more than 3 s left
    EXPECT_EQ(requests("WeeklyMissions"), weeklyBefore);
    // Now 12.6 seconds in. The requests have to go out in this last second, and only once.
    stepSeconds(1.0);
    EXPECT_TRUE(main->DailyEventEngageRequestsSend);
    EXPECT_EQ(requests("WeeklyMissions"), weeklyBefore + 1);
    // At 15.6 seconds the countdown is over: the flag is down, the time rests at -1 and the panel
    // is told to update.
    stepSeconds(3.0);
    EXPECT_FALSE(main->resetDailyEvents);
    EXPECT_FLOAT_EQ(main->reset_daily_events_time, -1);
    EXPECT_EQ(events->words.back(), "update_events");
    // the rest of the day passes quietly: one reset, one round of requests
    stepSeconds(20);
    // Still the two words from before, although the clock now stands about 35 seconds past
    // midnight.
    EXPECT_EQ(events->words.size(), 2u);
    EXPECT_EQ(requests("WeeklyMissions"), weeklyBefore + 1);
    EXPECT_EQ(requests("DailyEvent"), dailyBefore + 1);
}

// The same key is pressed during a game first, where it must do nothing, and then in the main
// menu.
TEST_F(MenuHubTest, EscapeOpensTheQuitConfirmationOnlyInTheMenu) {
    main->setGameState(Gval::GAMESTATE::Game);
    h->pressKey(engine::KeyCode::Escape);
    EXPECT_FALSE(GUIPanels::isPanelActive(Panel::MenuCanvas_confirm_quit));
    main->setGameState(Gval::GAMESTATE::MainMenu);
    h->pressKey(engine::KeyCode::Escape);
    EXPECT_TRUE(GUIPanels::isPanelActive(Panel::MenuCanvas_confirm_quit));
    h->pressKey(engine::KeyCode::Escape);  // already open: still one
    EXPECT_EQ(copiesOf("MenuCanvas_confirm_quit"), 1);
}

// Thirty frames outside the menu add up to about half a second, and the tolerance allows roughly
// one frame more or less. The first frame in the menu has to bring the counter to zero again.
TEST_F(MenuHubTest, TimeOutsideTheMenuIsHandedOverOnTheFirstMenuFrame) {
    main->setGameState(Gval::GAMESTATE::Game);
    h->step(30);
    EXPECT_NEAR(hub->accumulatedTimeNonMenu, 0.5f, 0.02f);
    main->setGameState(Gval::GAMESTATE::MainMenu);
    h->step();
    EXPECT_FLOAT_EQ(hub->accumulatedTimeNonMenu, 0);
}

// The queue has two places. A third request takes the second place, so the weekly missions asked
// for in the middle are lost and the login calendar follows the events.
TEST_F(MenuHubTest, TheHomeViewOpensItsQueueInOrder) {
    hub->OpenThisGUIPanelNextTimePlayerGoesToHomeView(Panel::MenuCanvas_events);
    hub->OpenThisGUIPanelNextTimePlayerGoesToHomeView(Panel::MenuCanvas_weekly_missions);
    hub->OpenThisGUIPanelNextTimePlayerGoesToHomeView(Panel::MenuCanvas_login_calendar);
    EXPECT_EQ(hub->OpenThisGUIPanelIfHomeViewIsOpened, Panel::MenuCanvas_events);
    EXPECT_EQ(hub->SecondaryOpenThisGUIPanelIfHomeViewIsOpened, Panel::MenuCanvas_login_calendar);

    // showing the home view refreshes it, which opens the first queued panel
    GUIPanels::showGUIPanel(Panel::MenuCanvas_game_targets);
    EXPECT_TRUE(GUIPanels::isPanelActive(Panel::MenuCanvas_events));
    // Opening the first panel moves the second one up and leaves its place empty.
    EXPECT_EQ(hub->OpenThisGUIPanelIfHomeViewIsOpened, Panel::MenuCanvas_login_calendar);
    EXPECT_EQ(hub->SecondaryOpenThisGUIPanelIfHomeViewIsOpened, Panel::None);

    h->step(30);
    GUIPanels::showGUIPanel(Panel::MenuCanvas_game_targets);
    EXPECT_TRUE(GUIPanels::isPanelActive(Panel::MenuCanvas_login_calendar));
    // The second visit uses up what was left, so a later visit finds None and must stay on the
    // home view.
    EXPECT_EQ(hub->OpenThisGUIPanelIfHomeViewIsOpened, Panel::None);
    // an empty queue opens nothing, and other words leave it alone
    h->step(30);
    GUIPanels::showGUIPanel(Panel::MenuCanvas_game_targets);
    GUIPanels::getInstance(Panel::MenuCanvas_game_targets)->updateUI("com_upd_missions");
    EXPECT_TRUE(GUIPanels::isPanelActive(Panel::MenuCanvas_game_targets));
}

// The home template is the game's own, copied by SetUp, so this checks the real file and not a
// made-up one.
TEST_F(MenuHubTest, TheHomeViewCarriesTheStartButton) {
    GUIPanels::showGUIPanel(Panel::MenuCanvas_game_targets);
    GUIPanelBase* home = GUIPanels::getInstance(Panel::MenuCanvas_game_targets);
    ASSERT_TRUE(home);
    engine::Transform* start = home->transform()->find("Button_Start");
    ASSERT_TRUE(start);
    auto* press = start->gameObject()->getComponent<MouseDownMethodCall>();
    ASSERT_TRUE(press);
    EXPECT_EQ(press->arg2, Loc::ID::button_start);
    // the theme icons sit in its first child, one per theme from WOODS on
    EXPECT_EQ(home->transform()->getChild(0)->childCount(), 6);
}

// A trigger that is fired again while its state is already showing would stay pending and could
// play later at the wrong moment.
TEST_F(MenuHubTest, LayoutTriggersAreNotFiredTwice) {
    engine::Animator* a = hub->anim.get();
    ASSERT_TRUE(a);
    hub->ChangeButtonLayout(Panel::MenuCanvas_game_characters);
    EXPECT_TRUE(a->getBool("hide_menu_buttons"));
    // An update of zero seconds takes the trigger and enters the state without letting time pass.
    // That is why the same request finds the trigger unset afterwards.
    a->update(0);
    EXPECT_TRUE(a->getCurrentAnimatorStateInfo(0).isName("hide_menu_buttons"));
    hub->ChangeButtonLayout(Panel::MenuCanvas_game_characters);  // already hidden
    EXPECT_FALSE(a->getBool("hide_menu_buttons"));
    hub->ChangeButtonLayout(Panel::MenuCanvas_nodestroy);
    EXPECT_TRUE(a->getBool("show_menu_buttons"));

    // the press-button groups fire on their layer and settle at once
    engine::Animator* press = hub->anim_press_buttons.get();
    ASSERT_TRUE(press);
    hub->ChangeButtonLayoutPressButtons(Panel::MenuCanvas_vehicles, true);
    // There is no update call in between here: the state on layer 2 must already be reached when
    // the method returns.
    EXPECT_TRUE(press->getCurrentAnimatorStateInfo(2).isName("show_MenuCanvas_vehicles"));
    hub->Koins_Holder->setActive(true);
    // Showing the characters view turns the koins holder off, and hiding that view does not turn
    // it back on.
    hub->ChangeButtonLayoutPressButtons(Panel::MenuCanvas_characters, true);
    EXPECT_FALSE(hub->Koins_Holder->activeSelf());
    hub->ChangeButtonLayoutPressButtons(Panel::MenuCanvas_characters, false);  // hiding leaves the koins
    EXPECT_FALSE(hub->Koins_Holder->activeSelf());
    hub->ChangeButtonLayoutPressButtons(Panel::MenuCanvas_game_targets, false);
    EXPECT_FALSE(hub->Button_highscores->activeSelf());
}

// The garage's select button and the rider view's upgrade button live on the hub canvas: another
// view's buttons coming (the home view's too), or their own view's going, takes them off the screen.
TEST_F(MenuHubTest, TheHubsViewButtonsGoWhenAnotherViewCoversTheHub) {
    engine::GameObject* select = hub->Button_select_Vehicle.get();
    engine::GameObject* upgrade = hub->Buttons_Buddy_Upgrade.get();
    // One call of ChangeButtonLayoutPressButtons and which of the two buttons should still be on
    // after it.
    struct Row {
        Panel panel;
        bool show, selectStays, upgradeStays;
    };
    // Each button belongs to one view: select to the vehicles and upgrade to the characters.
    // Showing its own view keeps a button and hiding that view removes it. For any other view in
    // the table it is the reverse: showing removes the button and hiding leaves it as it was.
    for (const Row& r : {Row{Panel::MenuCanvas_vehicles, true, true, false},
                         Row{Panel::MenuCanvas_vehicles, false, false, true},
                         Row{Panel::MenuCanvas_game_targets, true, false, false},
                         Row{Panel::MenuCanvas_game_targets, false, true, true},
                         Row{Panel::MenuCanvas_characters, true, false, true},
                         Row{Panel::MenuCanvas_characters, false, true, false},
                         Row{Panel::MenuCanvas_gatcha, true, false, false},
                         Row{Panel::MenuCanvas_gatcha, false, true, true}}) {
        // back from a run both are reactivated, whatever view comes next
        select->setActive(true);
        upgrade->setActive(true);
        hub->ChangeButtonLayoutPressButtons(r.panel, r.show);
        EXPECT_EQ(select->activeSelf(), r.selectStays) << int(r.panel) << " " << r.show;
        EXPECT_EQ(upgrade->activeSelf(), r.upgradeStays) << int(r.panel) << " " << r.show;
    }
}

// The select button is the garage's: the menu taking touches again after a run, or HOME, shows it
// neither over the run's results nor on the home view, whose stand shows the vehicle already chosen.
TEST(MenuHubSessionTest, TheHomeViewShowsNoSelectButtonAfterARunOrHome) {
    // Runs a menu session of the harness in place of the fixture's small content folder, because
    // the test has to start a real run and come back from it.
    testsupport::Harness h(testsupport::menuSession());
    ASSERT_TRUE(h.stepUntilRealTime(testsupport::atHomeView));
    const std::string hub = "GUIPanels/MenuCanvas_nodestroy/";
    // Filled by buttonScreenPoint but not looked at; only the returned bool matters here.
    engine::Vector2 at;
    auto selectShown = [&] { return h.buttonScreenPoint(hub + "Button_select_Vehicle", at); };
    // Half a second of frames before each look, so that a button which appears a little late is
    // caught as well.
    h.step(30);
    EXPECT_FALSE(selectShown()) << "at start-up";

    ASSERT_TRUE(h.pressButton(hub + "Main_Buttons/Button_Home"));
    ASSERT_TRUE(h.stepUntil(testsupport::atHomeView, 60));
    h.step(30);
    EXPECT_FALSE(selectShown()) << "after HOME";

    TutorialSettings::instance->AllMenututorialsCompleted = true;  // no explanation over the results
    // Sends the start command straight to the handler, without pressing the button on the screen.
    EventHandler::eventReceived(Loc::ID::button_start, "");
    ASSERT_TRUE(h.stepUntilRealTime([] { return LevelController::instance && LevelController::instance->runStarted; }));
    MainCharacterController* vehicle = Gval::mainCharacterController.get();
    ASSERT_TRUE(vehicle);
    // The run is ended on purpose by an object placed 2 units from the vehicle along z and passed
    // in as what killed it.
    engine::GameObject* killer = engine::GameObject::create("Killer");
    killer->transform()->setPosition(vehicle->transform()->position() + engine::Vector3(0, 0, 2));
    vehicle->killCharacter(vehicle->transform()->position(), killer);
    ASSERT_TRUE(h.stepUntilRealTime([] {
        // Both conditions are needed: the menu scene has to be the active one again, and the end
        // score has to be open over it.
        return engine::SceneManager::activeScene()->name() == "MainMenu" &&
               GUIPanels::isPanelActive(Panel::MenuCanvas_end_score);
    }));
    h.step(30);
    EXPECT_FALSE(selectShown()) << "over the run's results";
    ASSERT_TRUE(h.pressButton(hub + "Main_Buttons/Button_Home"));
    ASSERT_TRUE(h.stepUntil(testsupport::atHomeView, 120));
    h.step(30);
    EXPECT_FALSE(selectShown()) << "home after a run";
}

TEST_F(MenuHubTest, TheBottomBarMarksTheViewShown) {
    // These templates are written after the boot, which works because nothing has asked for the
    // panels before the test shows them.
    for (const char* id : {"MenuCanvas_vehicles", "MenuCanvas_gatcha", "MenuCanvas_themeinfo"})
        content.write(std::string("Prefabs/Menu/Menu_Panels/") + id + ".json", wordPanel(id));
    GUIPanels::showGUIPanel(Panel::MenuCanvas_vehicles);
    EXPECT_EQ(hub->currentActiveMainButton.get(), hub->Button_Vehicles.get());
    GUIPanels::showGUIPanel(Panel::MenuCanvas_gatcha);
    EXPECT_EQ(hub->currentActiveMainButton.get(), hub->Button_Gatcha.get());
    EXPECT_EQ(hub->Image_highlight->position(), hub->Button_Gatcha->position());
    // a view of its own in the bar moves the mark; another one leaves it
    GUIPanels::showGUIPanel(Panel::MenuCanvas_themeinfo);
    // The theme info has no button in the bar, so the mark stays on the gacha button.
    EXPECT_EQ(hub->currentActiveMainButton.get(), hub->Button_Gatcha.get());
    GUIPanels::showGUIPanel(Panel::MenuCanvas_game_targets);
    EXPECT_EQ(hub->currentActiveMainButton.get(), hub->Button_Home.get());
}

// By category, b and d come first, then a and e, then f, with c (0) and g (9) at the end. By
// parts, d (3) goes before b (9) and e (4) before a (5). There f, with its 30 parts, is not placed
// either and joins c and g in list order.
TEST(MenuHubSortTest, RecordsThatCannotBePlacedStayAtTheEnd) {
    auto record = [](const char* tag, int category, int parts) {
        auto c = std::make_shared<CharacterData>();
        c->characterInfoAsset = std::make_shared<CharacterInfoAsset>();
        c->characterInfoAsset->category = Gval::MYSTERYBOXTYPES(category);
        c->characterInfoAsset->PartsRequiredToBuild = parts;
        // The tag's character is stored as the name id only so that order can read it back. It
        // does not stand for a real text.
        c->characterInfoAsset->charNameId = Loc::ID(tag[0]);
        return c;
    };
    auto order = [](const std::vector<std::shared_ptr<CharacterData>>& list) {
        std::string s;
        // A record that is null would show as a dash instead of crashing the test.
        for (const auto& c : list) s += c ? char(int(c->characterInfoAsset->charNameId)) : '-';
        return s;
    };
    struct Case {
        bool byParts;
        const char* expected;  // category 1 to 4 in list order (or by parts), then the others as they came
    };
    for (const Case& c : {Case{false, "bdaefcg"}, Case{true, "dbeacfg"}}) {
        std::vector<std::shared_ptr<CharacterData>> list = {
            record("a", 2, 5), record("b", 1, 9), record("c", 0, 1), record("d", 1, 3),
            record("e", 2, 4), record("f", 3, 30), record("g", 9, 2),
        };
        MenuController::sortObjectsCharDataList(list, c.byParts);
        // The compared string has one letter for each record, so a record lost or doubled by the
        // sort fails here too.
        EXPECT_EQ(order(list), c.expected) << c.byParts;
    }
}

TEST(MenuHubBadgeTest, ABadgeTypeWaitsOnceAndBadgeImagesFollowTheirText) {
    // The list is static and shared by the tests, so it is emptied before use and again before the
    // second half.
    NotificationEventDispatcher::NotificationEventsList.clear();
    NotificationEventDispatcher::AddEventToNotificationEventList(Loc::ID::button_menu, nullptr, "a");
    // The id is already waiting, so this entry is dropped, even with its last argument set. The
    // list keeps the first one with "a", and the size below is 2, not 3.
    NotificationEventDispatcher::AddEventToNotificationEventList(Loc::ID::button_menu, nullptr, "b", "", true);
    NotificationEventDispatcher::AddEventToNotificationEventList(Loc::ID::button_events_list, nullptr, "show");
    ASSERT_EQ(NotificationEventDispatcher::NotificationEventsList.size(), 2u);
    EXPECT_EQ(NotificationEventDispatcher::NotificationEventsList[0]->arg, "a");
    NotificationEventDispatcher::RemoveNotificationEventFromList(Loc::ID::button_menu);
    EXPECT_FALSE(NotificationEventDispatcher::isEventAlreadyOnList(Loc::ID::button_menu));
    EXPECT_TRUE(NotificationEventDispatcher::isEventAlreadyOnList(Loc::ID::button_events_list));
    NotificationEventDispatcher::NotificationEventsList.clear();

    testsupport::Harness h;
    engine::GameObject* badge = engine::GameObject::create("badge");
    auto* indicator = engine::GameObject::create("button")->addComponent<NotificationIndicator>();
    // The badge is the first object of the indicator, whose text switches it: "0" turns it off and
    // "1" turns it on.
    indicator->objects = {badge->transform()};
    using Kind = NotificationIndicator::NOTIFICATION_INDICATION_TYPE;
    indicator->TriggerIndicationEffect("0", "", Kind::UI_GENERAL_NOTIFICATION_IMAGE);
    EXPECT_FALSE(badge->activeSelf());
    indicator->TriggerIndicationEffect("1", "", Kind::UI_GENERAL_NOTIFICATION_IMAGE);
    EXPECT_TRUE(badge->activeSelf());
    // Sent with the text that would turn a badge off, so a badge that stays on shows the kind was
    // ignored.
    indicator->TriggerIndicationEffect("0", "", Kind::UNLOCK_BUFF);  // not a badge kind: nothing
    EXPECT_TRUE(badge->activeSelf());
}

// A pending badge event shows on the listener of the button it names; the button's press clears
// the badge and the event.
TEST_F(MenuHubTest, AHubButtonShowsItsBadgeEventUntilItIsPressed) {
    // The events are passed on by the dispatcher's instance, so the test makes sure that there is
    // one before it relies on the badge.
    ASSERT_TRUE(NotificationEventDispatcher::instance);
    engine::Transform* home = hub->Button_Home.get();
    engine::GameObject* badge = nullptr;
    for (engine::Transform* c : home->children())
        if (c->gameObject()->name() == "Badge") badge = c->gameObject();
    ASSERT_TRUE(badge);
    EXPECT_FALSE(badge->activeSelf());
    // The badge has to appear during this call; there is no frame between it and the check.
    NotificationEventDispatcher::AddEventToNotificationEventList(Loc::ID::button_menu, nullptr, "");
    EXPECT_TRUE(badge->activeSelf());
    h->step();
    // Calls the press handler directly. The badge and the event must both be gone when it returns.
    home->gameObject()->getComponent<MouseDownMethodCall>()->onPointerClick();
    EXPECT_FALSE(badge->activeSelf());
    EXPECT_FALSE(NotificationEventDispatcher::isEventAlreadyOnList(Loc::ID::button_menu));
}

// The koin slider fill counts the shown koins down by one gacha price per box, refills the
// slider each time and sends one box flying to the gacha button per box; the box count changes
// when they arrive.
TEST_F(MenuHubTest, TheKoinSliderFillSendsOneBoxPerBoxToTheGachaButton) {
    // Takes the price from the configuration when one is loaded and otherwise uses 500, so the
    // sums below hold in both cases.
    const int price = ResLoad::instance && ResLoad::instance->generalConfigsAsset
                          ? ResLoad::instance->generalConfigsAsset->Cost_TryGatcha_Value
                          : 500;
    // The state after three draws were paid: the saved values are already final and only the
    // display lags behind. With a price of 500 the counter starts at 1600 and has to run down to
    // 100.
    ud().setInt(IV::Currency, 100);
    ud().setInt(IV::Currency_Mystery_Box, 3);
    hub->setShownKoins(100 + 3 * price);  // the koins before the three draws were paid
    // Set apart from the 3 boxes really owned, so that the change on arrival can be seen.
    hub->Text_mystery_box_count->setText("0");
    engine::GameObject* fill = engine::GameObject::createWithRectTransform("Fill");
    fill->transform()->setParent(hub->transform());
    engine::GameObject* number = engine::GameObject::createWithRectTransform("Number");
    number->transform()->setParent(fill->transform());
    number->addComponent<ValueCounter>();
    engine::GameObject* bar = engine::GameObject::createWithRectTransform("Slider");
    bar->transform()->setParent(fill->transform());
    auto* slider = bar->addComponent<engine::Slider>();
    auto* indicator = fill->addComponent<NotificationIndicator>();
    indicator->myNotificationType = NotificationIndicator::NOTIFICATION_INDICATION_TYPE::UI_FILLSLIDERKOINS;
    // The order matters: the number comes first and the slider second.
    indicator->objects = {engine::Ref<engine::Transform>(number->transform()), engine::Ref<engine::Transform>(bar->transform())};
    // The fill is tested with the koins holder visible in the hierarchy, so this is settled before
    // the effect starts.
    ASSERT_TRUE(hub->Koins_Holder->activeInHierarchy());

    // The text carries the number of boxes to pay for.
    indicator->TriggerIndicationEffect("3", "");
    // Counts the boxes in the air: children of menuEffects that act as a received mystery box on
    // arrival. Those waiting to be destroyed have landed and are left out.
    auto flights = [&] {
        int n = 0;
        for (engine::Transform* c : hub->menuEffects->transform()->children())
            if (auto* item = c->gameObject()->getComponent<NotificationItem>();
                item && item->myNotificationWhenDestroy == NotificationItem::NOTIFICATIONITEMSHOWTYPE::MYSTERYBOXRECEIVED &&
                !c->gameObject()->destroyPending())
                ++n;
        return n;
    };
    int most = 0;
    ASSERT_TRUE(h->stepUntil([&] {
        // Sampled on each check, because a box may already have landed by the time the koins are
        // done.
        most = std::max(most, flights());
        return hub->shownKoins == 100;
    }, 120)) << hub->shownKoins;
    EXPECT_EQ(hub->Text_koinValue_count->text(), "100");
    // The slider ends at the share of the next box that the remaining koins cover: 100 of 500
    // gives 0.2. It is capped at 1 for prices below 100.
    EXPECT_FLOAT_EQ(slider->value(), std::min(1.0f, 100.0f / float(price)));
    EXPECT_GE(most, 1);
    EXPECT_EQ(hub->Text_mystery_box_count->text(), "0") << "the count waits for the boxes";
    // The limit is larger than for the countdown, since the last boxes are still on their way when
    // that ends.
    ASSERT_TRUE(h->stepUntil([&] { return flights() == 0; }, 600));
    EXPECT_EQ(hub->Text_mystery_box_count->text(), "3");
}

// An item whose target is gone is removed at once, and its arrival action still runs.
TEST_F(MenuHubTest, AFlightWhoseTargetIsGoneArrivesAtOnce) {
    using Show = NotificationItem::NOTIFICATIONITEMSHOWTYPE;
    // The arrival action and whether it should rewrite the box count.
    struct Row {
        Show action;
        bool boxCountRefreshed;
    };
    for (const Row& r : {Row{Show::MYSTERYBOXRECEIVED, true}, Row{Show::NONE, false}}) {
        // A text the game would not write, so an untouched label can be told from a refreshed one.
        hub->Text_mystery_box_count->setText("-");
        ud().setInt(IV::Currency_Mystery_Box, 4);
        engine::GameObject* target = engine::GameObject::createWithRectTransform("Target");
        target->transform()->setPosition(engine::Vector3(500, 500, 0));
        engine::GameObject* o = engine::GameObject::createWithRectTransform("Flying");
        o->transform()->setParent(hub->menuEffects->transform());
        auto* item = o->addComponent<NotificationItem>();
        item->myNotificationWhenDestroy = r.action;
        item->show(Show::MOVEITEM, target->transform(), 0.05f);
        // The reference turns false once the object is destroyed, where a plain pointer would be
        // left dangling.
        engine::Ref<engine::GameObject> ref(o);
        h->step();
        // The item must still be flying while its target exists. Otherwise the removal below would
        // prove nothing.
        EXPECT_TRUE(ref);
        // Removes only the target, the item itself is left to notice.
        engine::destroy(target);
        h->step(2);
        EXPECT_FALSE(ref);
        EXPECT_EQ(hub->Text_mystery_box_count->text(), r.boxCountRefreshed ? "4" : "-");
    }
}

// Koins that reach the koin counter bump it and show the player's koins.
TEST_F(MenuHubTest, KoinsArrivingAtTheCounterBumpItAndShowTheKoins) {
    using Show = NotificationItem::NOTIFICATIONITEMSHOWTYPE;
    ud().setInt(IV::Currency, 2345);
    // Starts the display at 0 so that 2345 can only come from the arrival.
    hub->setShownKoins(0);
    engine::GameObject* o = engine::GameObject::createWithRectTransform("Koins");
    o->transform()->setParent(hub->menuEffects->transform());
    // The koins are placed on their target from the start, so they arrive within a few frames.
    o->transform()->setPosition(hub->Text_koinValue_count->transform()->position());
    auto* item = o->addComponent<NotificationItem>();
    item->myNotificationWhenDestroy = Show::RESOURCEINCREASE_KOINS;
    item->show(Show::MOVEITEM, hub->Text_koinValue_count->transform(), 0.05f);
    // Taken before the frames run; the bump is measured against this scale.
    const engine::Vector3 rest = hub->Koins_Holder->transform()->localScale();
    h->step(3);
    EXPECT_EQ(hub->Text_koinValue_count->text(), "2345");
    EXPECT_EQ(hub->shownKoins, 2345);
    EXPECT_GT(hub->Koins_Holder->transform()->localScale().x, rest.x) << "the counter bumps";
}

// An element that goes leaves its effect where it stood in its first half second, unless the
// application is quitting.
TEST_F(MenuHubTest, AnElementThatGoesLeavesItsEffectUnlessTheGameQuits) {
    // Quitting comes first, so the run that does leave an effect cannot add a child to the other
    // one's count.
    for (bool quitting : {true, false}) {
        SCOPED_TRACE(quitting);
        GUIPanels::instance->ApplicationQuitting = quitting;
        // The children are counted before and after, since effects from an earlier pass may still
        // be there.
        const int before = hub->menuEffects->transform()->childCount();
        engine::GameObject* o = engine::GameObject::createWithRectTransform("Reward");
        auto* trigger = o->addComponent<TriggerEffectOnDestroyToUI>();
        trigger->TriggerEffect = ResLoad::EffectPrefabs::UI_Item_Rewards_Holder;
        o->transform()->setPosition(engine::Vector3(40, 50, 0));
        h->step();
        o->transform()->setPosition(engine::Vector3(400, 500, 0));
        // Forty frames are about 0.67 seconds, so the half second ends while the element stands at
        // (400, 500). The later move to (900, 900) must not change where the effect appears.
        h->step(40);  // past the first half second: the place is kept
        o->transform()->setPosition(engine::Vector3(900, 900, 0));
        h->step();
        // Destroyed immediately, so the effect has to be there before the next line, without
        // another frame.
        engine::destroyImmediate(o);
        const int after = hub->menuEffects->transform()->childCount();
        EXPECT_EQ(after - before, quitting ? 0 : 1);
        if (!quitting) {
            // The newest child is the last one, at index after - 1.
            EXPECT_EQ(hub->menuEffects->transform()->getChild(after - 1)->position(), engine::Vector3(400, 500, 0));
        }
    }
    GUIPanels::instance->ApplicationQuitting = false;
}

// Runs the generator in its check mode and looks only at the exit status. It needs python3 on the
// path; if that is missing, the status is not 0 and the test fails too.
TEST(MenuHubContentTest, TheGeneratorReproducesTheMenuCanvas) {
    const std::string cmd = "python3 " + testsupport::sourceDir() + "/tools/gen_menu_hub.py --check";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << "run tools/gen_menu_hub.py and commit its output";
}

}  // namespace
