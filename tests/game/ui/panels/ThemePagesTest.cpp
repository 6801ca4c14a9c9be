// The theme page and the achievements screen through the harness: a returning player's page with
// its treasure steps, waiting time and missions, the boss on the stage with its bubble, the totem's
// pieces, the opening button, and the achievements' rows, totems and centring on a theme's totem.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>

#include "engine/app/WallClock.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/ui/framework/MenuController.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Image.h"
#include <algorithm>
#include "engine/content/Resources.h"
#include "engine/input/KeyCode.h"
#include "engine/core/EnumNames.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "game/frame/Loading.h"
#include "game/frame/Main.h"
#include "game/base/ResLoad.h"
#include "game/net/NetworkPacketHandler.h"
#include "game/progression/AchievementsAsset.h"
#include "game/progression/ProgressAsset.h"
#include "game/progression/SliderDataFiller.h"
#include "game/progression/CharacterInfoAsset.h"
#include "game/ui/framework/EventHandler.h"
#include "game/ui/framework/GUIPanels.h"
#include "game/ui/framework/RotatingObjectPlatform.h"
#include "game/ui/panels/MenuCanvas_achievements.h"
#include "game/ui/panels/MenuCanvas_themeinfo.h"
#include "tests/game/ui/framework/CommandRecorder.h"
#include "tests/game/ui/panels/ReturningPlayer.h"
#include "tests/support/Harness.h"

namespace {

using IV = UserData::IntValues;
using Panel = Gval::GUIPANEL;
using T = Gval::THEME;

// The meter counts in sixths of the maximum. For 1000 of 4500 the fill is 0.2222, times six is
// 1.33, cut down to "1 / 6". For 4499 it is 5.9987 and still shows 5, so the count never reaches
// "6 / 6"; at the full value it disappears instead.
TEST(ThemePageFigures, FearTextAndFill) {
    struct Case {
        float fear;
        int max;
        float fill;
        bool count;
        const char* text;
    } cases[] = {
        {1000, 4500, 0.2222f, true, "1 / 6"},  // whole steps, truncated
        {0, 4500, 0, true, "0 / 6"},
        {4499, 4500, 0.9998f, true, "5 / 6"},
        {4500, 4500, 1, false, ""},            // a full meter has no count
        {300, 0, 0, false, ""},                // no maximum: an empty meter, no division
        {300, -5, 0, false, ""},
    };
    for (const Case& c : cases) {
        // The figures come from a static function, so the table runs without a session or an open
        // page.
        const auto v = MenuCanvas_themeinfo::fearView(c.fear, c.max);
        EXPECT_NEAR(v.fill, c.fill, 1e-3f) << c.fear << " of " << c.max;
        EXPECT_EQ(v.showCount, c.count) << c.fear << " of " << c.max;
        EXPECT_EQ(v.count, c.text) << c.fear << " of " << c.max;
    }
}

// The position is 1 - index / positions: index 1 of 5 gives 0.8 and index 4 gives 0.2. With zero
// or fewer positions there is nothing to divide by, and the result is 1, the same as for the first
// entry.
TEST(ThemePageFigures, CentringFraction) {
    struct Case {
        int index, positions;
        float at;
    } cases[] = {{0, 5, 1}, {1, 5, 0.8f}, {4, 5, 0.2f}, {2, 0, 1}, {3, -1, 1}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(MenuCanvas_achievements::centringPosition(c.index, c.positions), c.at) << c.index << "/" << c.positions;
}

// Looks at each child's own flag and not at its parents', so the pieces are counted correctly even
// while the object that holds them is hidden.
int activeChildren(engine::Transform* t) {
    int n = 0;
    for (int i = 0; i < t->childCount(); ++i) n += t->getChild(i)->gameObject()->activeSelf() ? 1 : 0;
    return n;
}

class ThemePagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The helper fills both data and h. If it fails fatally it only returns from itself; the
        // wrapper carries that on to SetUp, and the test body is then not run on a half-built
        // session.
        ASSERT_NO_FATAL_FAILURE(testsupport::startReturningPlayer(data, h));
        main = Main::instance.get();
        ud().setInt(IV::Selected_THEME, int(T::WOODS));
        // Steps count from zero, so 2 is the third step of the theme.
        ud().setInt(IV::Progress_THEME_WOODS, 2);
        // Read once and used as the base of the deadlines the tests write, all of them offsets
        // from this moment in seconds.
        now = NetworkPacketHandler::GetServerTimeInIntFormatMinusEpoch();
        // Ten seconds ago, so by default the treasure is available and its missions are open.
        // Tests that want the waiting page move this slot ahead.
        ud().setInt(IV::Next_TreasureAvailable_WOODS, now - 10);
    }
    void TearDown() override { engine::WallClock::reset(); }

    UserData& ud() { return *main->userData; }
    MenuCanvas_themeinfo* openPage() {
        // Sends the command for the missions view directly instead of pressing a button, so a test
        // can open the page from whichever view is showing. The two frames give the panel time to
        // come up before its instance is fetched.
        EventHandler::eventReceived(Loc::ID::button_missions_view, "");
        h->step(2);
        return dynamic_cast<MenuCanvas_themeinfo*>(GUIPanels::getInstance(Panel::MenuCanvas_themeinfo));
    }
    // Rebuilds the page while it stays open, so a test can change the user data and look again at
    // the same instance.
    void refresh(MenuCanvas_themeinfo* page) {
        page->updateUI("com_upd_call");
        h->step(1);
    }
    // the missions of the current step of the woods, all at their goal or none
    void setMissions(bool done) {
        // Not done leaves the slots at 1, 0, 0: the first mission is begun, but none is at its
        // goal. Done writes a million to each, more than the missions ask for, so the helper needs
        // no knowledge of the goals of the current step.
        int i = 0;
        for (IV slot : {IV::TaskProgress1WOODS, IV::TaskProgress2WOODS, IV::TaskProgress3WOODS})
            ud().setInt(slot, done ? 1000000 : (i++ == 0 ? 1 : 0));
    }
    engine::GameObject* bossAnchor() { return RotatingObjectPlatform::instance->Vehicle_Position_Boss.get(); }
    std::string descriptionText(MenuCanvas_themeinfo* page) {
        // The text component sits on the first child of the description object, while showing and
        // hiding work on the object itself.
        return page->Description->transform()->getChild(0)->gameObject()->getComponent<engine::Text>()->text();
    }

    // Members are destroyed in reverse order, so the harness goes first and its data folder is
    // still there while it shuts down. Swapping the two declarations would turn that round.
    testsupport::TempContent data;
    std::unique_ptr<testsupport::Harness> h;
    // Borrowed from the running session and valid only as long as h lives.
    Main* main = nullptr;
    int now = 0;
};

// One page is opened and then refreshed for each case, so every row also checks that nothing of
// the previous row's view is left behind.
TEST_F(ThemePagesTest, TreasureEntriesByStepAndDeadline) {
    setMissions(false);
    MenuCanvas_themeinfo* page = openPage();
    ASSERT_TRUE(page);
    // Taken from the string table, so the comparison does not depend on the language the session
    // runs in.
    const std::string waiting = Loc::getString(Loc::ID::text_newmissionsareavailabletomorrow);
    struct Case {
        int step;
        int deadline;  // from now
        int missions;  // rows listed
        bool entryShown;
        bool waits;
    } cases[] = {
        {2, -10, 3, false, false},    // open: the third step's missions, no entries
        {0, -10, 3, false, false},
        {2, 3600, 0, true, true},     // waiting: the one current entry and the text
        {5, 1, 0, true, true},
        {6, -10, 0, false, false},    // every step done
    };
    for (const Case& c : cases) {
        ud().setInt(IV::Progress_THEME_WOODS, c.step);
        ud().setInt(IV::Next_TreasureAvailable_WOODS, now + c.deadline);
        refresh(page);
        const std::string at = "step " + std::to_string(c.step) + ", deadline " + std::to_string(c.deadline);
        // Mission rows are listed only while the treasure is available and steps remain. With step
        // 2 and a deadline an hour ahead there are no rows but one treasure entry and the waiting
        // text; with step 6 there are neither rows nor entries.
        EXPECT_EQ(page->grid_selection->childCount(), c.missions) << at;
        EXPECT_EQ(page->gridlayout_Treasures->gameObject()->activeSelf(), c.entryShown) << at;
        // How many entries the layout holds matters only while it is visible; a hidden one is not
        // asked.
        if (c.entryShown) {
            EXPECT_EQ(page->gridlayout_Treasures->childCount(), 1) << at;
        }
        // While waiting, the page remembers which deadline slot it is watching; None means that
        // there is nothing to wait for.
        EXPECT_EQ(page->TreasureNotAvailableUserDataType, c.waits ? IV::Next_TreasureAvailable_WOODS : IV::None) << at;
        // The description is also visible once all six steps are done, but then with another
        // purpose, so only the waiting cases compare its text.
        EXPECT_EQ(page->Description->activeSelf(), c.waits || c.step == 6) << at;
        if (c.waits) {
            EXPECT_EQ(descriptionText(page), waiting) << at;
        }
        // No mission is at its goal in these cases, so the opening button stays hidden whatever
        // the step and deadline are.
        EXPECT_FALSE(page->Button_ExplodeForReward->activeSelf()) << at;
    }
}

TEST_F(ThemePagesTest, AWaitingTreasureRebuildsWhenTheClockPassesItsTime) {
    setMissions(false);
    // The deadline is only two seconds off. On a running clock a slow start could pass it before
    // the first check, so time is frozen and moved by hand.
    engine::WallClock::setFixed(engine::WallClock::now());
    // The value from SetUp was read from the running clock, so it is taken again to match the
    // frozen time exactly.
    now = NetworkPacketHandler::GetServerTimeInIntFormatMinusEpoch();
    ud().setInt(IV::Next_TreasureAvailable_WOODS, now + 2);
    MenuCanvas_themeinfo* page = openPage();
    ASSERT_TRUE(page);
    // Frames do not move the frozen wall clock: after thirty of them the treasure still has two
    // seconds to wait.
    h->step(30);
    EXPECT_EQ(page->TreasureNotAvailableUserDataType, IV::Next_TreasureAvailable_WOODS);
    EXPECT_EQ(page->grid_selection->childCount(), 0);
    engine::WallClock::advance(std::chrono::seconds(3));
    // There is no refresh here. Three seconds take the clock one second past the deadline, and the
    // page has to notice this in its own update and rebuild itself.
    h->step(2);
    EXPECT_EQ(page->TreasureNotAvailableUserDataType, IV::None);
    EXPECT_EQ(page->grid_selection->childCount(), 3);
    EXPECT_FALSE(page->Description->activeSelf());
}

TEST_F(ThemePagesTest, ThreeMissionsDoneOfferTheTreasure) {
    setMissions(false);
    MenuCanvas_themeinfo* page = openPage();
    ASSERT_TRUE(page);
    EXPECT_FALSE(page->Button_ExplodeForReward->activeSelf());
    EXPECT_TRUE(page->TotemHolder->activeSelf());

    setMissions(true);
    // Only the mission counts changed. Since the treasure is available, the refresh swaps the
    // mission list and the totem with its header for the opening button.
    refresh(page);
    EXPECT_TRUE(page->Button_ExplodeForReward->activeSelf());
    EXPECT_FALSE(page->grid_selection->gameObject()->activeSelf());
    EXPECT_FALSE(page->TotemHolder->activeSelf());
    EXPECT_FALSE(page->Text_header_powertotem->activeSelf());

    // the button asks for the theme's treasure chest
    testsupport::CommandRecorder commands(false);
    // The recorder is set up after the page is open, so opening it adds nothing to the list, and
    // the last entry is the command sent by this press.
    ASSERT_TRUE(h->pressButton("MenuCanvas_themeinfo(Clone)/Button_ExplodeForReward"));
    ASSERT_FALSE(commands.seen.empty());
    EXPECT_EQ(commands.seen.back().id, Loc::ID::button_claim_reward);
    EXPECT_EQ(commands.seen.back().arg, "thememissions");

    // opened: the page rebuilt in place waits for the next treasure and offers nothing
    ud().setInt(IV::Progress_THEME_WOODS, 3);
    ud().setInt(IV::Next_TreasureAvailable_WOODS, now + 3600);
    refresh(page);
    // The mission slots still hold a million each, yet nothing is offered: a deadline that lies
    // ahead outweighs completed missions.
    EXPECT_FALSE(page->Button_ExplodeForReward->activeSelf());
    EXPECT_EQ(RotatingObjectPlatform::instance->Vehicle_Position_Missions->transform()->childCount(), 0);
}

TEST_F(ThemePagesTest, TheBossLiesBrokenWhileRepairingAndStandsOnceBack) {
    auto boss = engine::Resources::load<CharacterInfoAsset>("XFiles/Bosses/Boss_WOODS");
    ASSERT_TRUE(boss);
    // The progress slots follow the order of the themes, so the distance from WOODS in one enum is
    // also the distance in the other. A bonus theme two places after WOODS, for instance, gives
    // the second slot after Progress_THEME_WOODS. Reordering either enum alone would make this
    // point to the wrong slot.
    const auto opens = IV(int(IV::Progress_THEME_WOODS) + int(boss->SpecialThemeBonus) - int(T::WOODS));
    ud().setInt(opens, 0);  // the boss's defeat opened its theme
    // The boss counts as being repaired until this time, so an hour ahead keeps it broken for the
    // whole first part of the test.
    ud().setInt(IV::Boss_NextAvailableTime_WOODS, now + 3600);
    MenuCanvas_themeinfo* page = openPage();
    ASSERT_TRUE(page);
    // The anchor holds a single model at a time, and its name tells which: the ragdoll while
    // broken, the plain boss once repaired.
    ASSERT_EQ(bossAnchor()->transform()->childCount(), 1);
    EXPECT_EQ(bossAnchor()->transform()->getChild(0)->gameObject()->name(), "Boss_WOODS_Ragdoll(Clone)");
    EXPECT_FALSE(page->Image_FearMeter->activeSelf());

    // the bubble follows two seconds after the model and stays four
    int frames = 0;
    // The limit of 600 frames, ten seconds, turns a bubble that never appears into a failed figure
    // instead of an endless loop.
    while (!page->Boss_Bubble->activeSelf() && frames < 600) {
        h->step(1);
        ++frames;
    }
    // Two seconds are 120 frames, and the tolerance of 0.1 allows six either way. That covers the
    // two frames openPage already stepped before the counting began.
    EXPECT_NEAR(frames / 60.0, 2.0, 0.1);
    frames = 0;
    while (page->Boss_Bubble->activeSelf() && frames < 600) {
        h->step(1);
        ++frames;
    }
    EXPECT_NEAR(frames / 60.0, 4.0, 0.1);

    // One second in the past ends the repair. The refresh must replace the ragdoll instead of
    // adding the whole boss beside it.
    ud().setInt(IV::Boss_NextAvailableTime_WOODS, now - 1);
    refresh(page);
    ASSERT_EQ(bossAnchor()->transform()->childCount(), 1);
    EXPECT_EQ(bossAnchor()->transform()->getChild(0)->gameObject()->name(), "Boss_WOODS(Clone)");
}

TEST_F(ThemePagesTest, TheTotemShowsThePiecesFound) {
    MenuCanvas_themeinfo* page = openPage();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->TotemType, Gval::GLOBALTYPE::PowerTotem_WOODS);
    // Covers a totem without pieces, a partly built one and a complete one, each refreshed on the
    // page that is already open.
    for (int pieces : {0, 2, 5}) {
        ud().setInt(IV::PowerTotem_WOODS, pieces);
        refresh(page);
        ASSERT_EQ(page->TotemHolder->transform()->childCount(), 1) << "one totem, rebuilt in place";
        engine::Transform* totem = page->TotemHolder->transform()->getChild(0);
        EXPECT_TRUE(totem->getChild(0)->gameObject()->activeSelf()) << "the pole stays";
        // The pole is an active child as well and is taken off: with 2 pieces found, 3 children
        // are active and 3 - 1 = 2.
        EXPECT_EQ(activeChildren(totem) - 1, pieces);
    }
}

TEST_F(ThemePagesTest, AchievementsFromTheThemePageCentreOnItsTotem) {
    // CITY is the second entry in the list of achievements, so a result at index 1 cannot be
    // mistaken for a default of 0.
    ud().setInt(IV::Selected_THEME, int(T::CITY));
    ud().setInt(IV::PowerTotem_WOODS, 0);
    ud().setInt(IV::PowerTotem_CITY, 3);
    ud().setInt(IV::PowerTotem_PARK, 9);  // more than the goal, as saved data may hold
    ASSERT_TRUE(openPage());
    // The argument "ti" makes the list centre on the selected theme's totem. The same command with
    // an empty argument, further down, leaves the list where it is.
    EventHandler::eventReceived(Loc::ID::button_achievements, "ti");
    h->step(1);
    auto* list = dynamic_cast<MenuCanvas_achievements*>(GUIPanels::getInstance(Panel::MenuCanvas_achievements));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->TotemIndex, 1);
    // The centring is put off for some frames after opening. By now the countdown has reached 0
    // and the position has been set.
    h->step(4);
    EXPECT_EQ(list->SetLayoutToTotemAfterFrames, 0);
    // Index 1 among five positions: 1 - 1 / 5 = 0.8.
    EXPECT_FLOAT_EQ(list->MyVerticalNormalizedPosition, 0.8f);

    const auto& infos = ResLoad::instance->achievementsAsset->AchievementInfos;
    ASSERT_EQ(list->grid_selection->childCount(), int(infos.size()));
    for (int i = 0; i < list->grid_selection->childCount(); ++i) {
        auto* row = list->grid_selection->getChild(i)->gameObject()->getComponent<SliderDataFiller>();
        ASSERT_TRUE(row && row->linkedTask);
        // The saved 9 pieces for PARK must not show up as more than the goal in any row; row 2 is
        // checked for the exact 5 below.
        EXPECT_LE(row->linkedTask->progress, row->linkedTask->completionMax) << "row " << i;
    }
    EXPECT_EQ(list->grid_selection->getChild(2)->gameObject()->getComponent<SliderDataFiller>()->linkedTask->progress, 5);

    // every totem its platform; models only for totems with pieces, showing those pieces
    engine::Transform* set = RotatingObjectPlatform::instance->Object_Positions_Achievement->transform()->getChild(0);
    // Each achievement has its own place on the stage in the same order as the rows, so WOODS is
    // place 0 and CITY place 1.
    ASSERT_EQ(set->childCount(), int(infos.size()));
    EXPECT_EQ(set->getChild(0)->childCount(), 1) << "no pieces: the platform alone";
    ASSERT_EQ(set->getChild(1)->childCount(), 2);
    // A place holds the platform as child 0 and the totem model as child 1; the pieces are the
    // children of the model's first child.
    engine::Transform* pieces = set->getChild(1)->getChild(1)->getChild(0);
    EXPECT_EQ(activeChildren(pieces), 3);

    // opened on its own, the list stays where it is
    GUIPanels::closePanel(Panel::MenuCanvas_achievements);
    h->step(5);
    EventHandler::eventReceived(Loc::ID::button_achievements, "");
    h->step(5);
    list = dynamic_cast<MenuCanvas_achievements*>(GUIPanels::getInstance(Panel::MenuCanvas_achievements));
    ASSERT_TRUE(list);
    // -1 means that no centring was asked for, unlike the 0 left by a countdown that has run out.
    EXPECT_EQ(list->SetLayoutToTotemAfterFrames, -1);
}

TEST_F(ThemePagesTest, MoreAchievementsThanPositionsListAllButBuildOnlyWhatFits) {
    // A reference into the shared asset, so the entries added below are seen by the panel and by
    // whatever else uses the asset. The copy taken next is what puts it back.
    auto& infos = ResLoad::instance->achievementsAsset->AchievementInfos;
    const auto saved = infos;
    // Counted before the two extra entries go in, because this is the number of places the stage
    // has.
    const int positions = int(infos.size());
    infos.push_back(infos.front());
    infos.push_back(infos.front());
    for (auto slot : {IV::PowerTotem_WOODS, IV::PowerTotem_CITY, IV::PowerTotem_PARK, IV::PowerTotem_FILMSET,
                      IV::PowerTotem_WASTELAND})
        ud().setInt(slot, 1);
    EventHandler::eventReceived(Loc::ID::button_achievements, "");
    h->step(2);
    auto* list = dynamic_cast<MenuCanvas_achievements*>(GUIPanels::getInstance(Panel::MenuCanvas_achievements));
    // A missing panel gives -1 instead of a fatal assertion. Returning early here would leave the
    // shared asset with its two extra entries.
    const int rows = list ? list->grid_selection->childCount() : -1;
    engine::Transform* set = RotatingObjectPlatform::instance->Object_Positions_Achievement->transform()->getChild(0);
    int models = 0;
    // Each place has its platform, so one is taken off its child count; what remains is 1 where a
    // totem was built and 0 where not.
    for (int i = 0; i < set->childCount(); ++i) models += set->getChild(i)->childCount() - 1;
    // Put back as soon as the figures are taken and before they are judged.
    infos = saved;
    // With five shipped achievements this means seven rows but only five models: the extra entries
    // are listed without having a place on the stage.
    EXPECT_EQ(rows, positions + 2);
    EXPECT_EQ(models, positions);
}

// What the views build on the stage shows on the screen, above the split view's lower part that
// the canvases draw over it: the treasure where its missions are listed and where it waits to be
// opened, the broken boss, and every totem with its platform.
TEST_F(ThemePagesTest, StageModelsShowAboveTheSplitView) {
    engine::Screen::setSize(540, 960);  // a phone held upright, as the menu is laid out
    // Restoring in a destructor also covers the assertions below that leave the test early, so the
    // upright size does not reach other tests.
    struct Restore {
        ~Restore() { engine::Screen::reset(); }
    } restore;
    // One frame lets the layout follow the new screen size before anything is measured.
    h->step(1);
    auto* camera = engine::GameObject::find("Main Camera_player")->getComponent<engine::Camera>();
    ASSERT_TRUE(camera);
    const float w = float(engine::Screen::width()), hgt = float(engine::Screen::height());
    // Takes the highest of the four corners, so their order does not matter, and measures anew on
    // each call because the split view may move between views. The result is compared with screen
    // pixels, which needs the canvas's world units to be pixels.
    const auto splitTop = [] {
        engine::Vector3 c[4];
        MenuController::instance->Image_background_splitview->rectTransform()->getWorldCorners(c);
        return std::max({c[0].y, c[1].y, c[2].y, c[3].y});
    };
    // Checks the object's origin, not its whole outline. The depth is tested as well, since a
    // point behind the camera can still be projected to coordinates that look as if they were on
    // the screen.
    const auto onStage = [&](engine::Transform* t, const std::string& what) {
        ASSERT_TRUE(t) << what;
        const engine::Vector3 p = camera->worldToScreenPoint(t->position());
        EXPECT_GT(p.z, camera->nearClipPlane) << what;
        EXPECT_GT(p.x, 0) << what;
        EXPECT_LT(p.x, w) << what;
        EXPECT_GT(p.y, splitTop()) << what;
        EXPECT_LT(p.y, hgt) << what;
    };
    // With open missions the treasure stands next to their list; once they are done it stands
    // there to be opened. Both models hang on the same anchor but are checked separately.
    setMissions(false);
    MenuCanvas_themeinfo* page = openPage();
    ASSERT_TRUE(page);
    auto* stage = RotatingObjectPlatform::instance.get();
    ASSERT_EQ(stage->Vehicle_Position_Missions->transform()->childCount(), 1);
    onStage(stage->Vehicle_Position_Missions->transform()->getChild(0), "the treasure");
    setMissions(true);
    refresh(page);
    onStage(stage->Vehicle_Position_Missions->transform()->getChild(0), "the treasure to open");

    auto boss = engine::Resources::load<CharacterInfoAsset>("XFiles/Bosses/Boss_WOODS");
    ASSERT_TRUE(boss);
    // The slot of the theme the boss opens, found by the same distance between the enums as in the
    // boss test above.
    ud().setInt(IV(int(IV::Progress_THEME_WOODS) + int(boss->SpecialThemeBonus) - int(T::WOODS)), 0);
    ud().setInt(IV::Boss_NextAvailableTime_WOODS, now + 3600);
    refresh(page);
    ASSERT_EQ(bossAnchor()->transform()->childCount(), 1);
    onStage(bossAnchor()->transform()->getChild(0), "the broken boss");

    EventHandler::eventReceived(Loc::ID::button_achievements, "");
    h->step(2);
    engine::Transform* set = stage->Object_Positions_Achievement->transform()->getChild(0);
    // Every place is checked, with or without a model on it: its own position stands for the
    // totem, and its first child is the platform.
    for (int i = 0; i < set->childCount(); ++i) {
        engine::Transform* place = set->getChild(i);
        ASSERT_GE(place->childCount(), 1);
        onStage(place, "totem " + std::to_string(i));
        // the platform's disc lies under the totem's foot, not over it
        engine::Transform* disc = place->getChild(0)->getChild(0);
        EXPECT_LT(disc->position().y, place->position().y) << "totem " << i;
    }
}

// The back key leaves the theme page and the achievements for the home view, as the home button
// does; only there does it ask whether to quit.
TEST_F(ThemePagesTest, TheBackKeyGoesBackToTheHomeViewBeforeAskingToQuit) {
    // The assertion inside leaves only this lambda. The view's number is added to each message to
    // tell which of the calls failed.
    const auto backFrom = [this](Loc::ID open, Panel view) {
        EventHandler::eventReceived(open, "");
        // Five frames on either side of the key give the views time to change over before they are
        // asked for.
        h->step(5);
        ASSERT_TRUE(GUIPanels::isPanelActive(view)) << int(view);
        h->pressKey(engine::KeyCode::Escape);
        h->step(5);
        EXPECT_FALSE(GUIPanels::isPanelActive(view)) << int(view);
        EXPECT_TRUE(GUIPanels::isPanelActive(Panel::MenuCanvas_game_targets)) << int(view);
        EXPECT_FALSE(GUIPanels::isPanelActive(Panel::MenuCanvas_confirm_quit)) << int(view);
    };
    backFrom(Loc::ID::button_achievements, Panel::MenuCanvas_achievements);
    backFrom(Loc::ID::button_missions_view, Panel::MenuCanvas_themeinfo);
    // from the totem on the theme page too
    EventHandler::eventReceived(Loc::ID::button_missions_view, "");
    h->step(5);
    // The achievements are opened over the theme page this time. A single press must still lead to
    // the home view and not back to the page underneath.
    backFrom(Loc::ID::button_achievements, Panel::MenuCanvas_achievements);
    // Either a hidden anchor or an empty one counts as cleared; only a visible anchor with
    // children left fails.
    EXPECT_FALSE(RotatingObjectPlatform::instance->Object_Positions_Achievement->activeSelf() &&
                 RotatingObjectPlatform::instance->Object_Positions_Achievement->transform()->childCount() > 0)
        << "the totems go with the view";

    // The home view is showing at this point, so the same key now brings up the question.
    h->pressKey(engine::KeyCode::Escape);
    h->step(2);
    EXPECT_TRUE(GUIPanels::isPanelActive(Panel::MenuCanvas_confirm_quit));
}

// Every template loads with its panel; each shipped achievement has a row to fill, a totem slot,
// an item, a position on the stage and a model with a piece for each step of its goal.
TEST(ThemePagesContentTest, ShippedTemplatesHoldEveryAchievement) {
    testsupport::Harness h;
    // Lambdas without captures convert to plain function pointers, so templates with different
    // components fit into one table and one loop.
    const std::pair<const char*, bool (*)(const engine::GameObject&)> panels[] = {
        {"Prefabs/Menu/Menu_Panels/MenuCanvas_themeinfo", [](const engine::GameObject& g) { return g.getComponent<MenuCanvas_themeinfo>() != nullptr; }},
        {"Prefabs/Menu/Menu_Panels/MenuCanvas_achievements", [](const engine::GameObject& g) { return g.getComponent<MenuCanvas_achievements>() != nullptr; }},
        {"Prefabs/Menu/Slider_completion", [](const engine::GameObject& g) { return g.getComponent<SliderDataFiller>() != nullptr; }},
        {"Prefabs/Menu/Slider_Achievements", [](const engine::GameObject& g) { return g.getComponent<SliderDataFiller>() != nullptr; }},
    };
    for (const auto& [path, has] : panels) {
        auto t = engine::Resources::load<engine::GameObject>(path);
        ASSERT_TRUE(t) << path;
        EXPECT_TRUE(has(*t)) << path;
    }
    auto achievements = engine::Resources::load<AchievementsAsset>("XFiles/Achievements/AchievementsAsset");
    ASSERT_TRUE(achievements);
    ASSERT_FALSE(achievements->AchievementInfos.empty());
    // Read as a template, without putting the panel on a scene: its references to the positions
    // and the platform must already be set in the prefab.
    auto list = engine::Resources::load<engine::GameObject>("Prefabs/Menu/Menu_Panels/MenuCanvas_achievements");
    const auto* panel = list->getComponent<MenuCanvas_achievements>();
    ASSERT_TRUE(panel->Totem_Positions_Achievement && panel->Totem_Platform);
    // More positions than achievements are fine. With fewer, the surplus would be listed without a
    // model, as the test with added entries shows.
    EXPECT_GE(panel->Totem_Positions_Achievement->transform()->childCount(), int(achievements->AchievementInfos.size()));
    for (const auto& info : achievements->AchievementInfos) {
        ASSERT_TRUE(info.achievement);
        // This one name links everything that belongs to an achievement: PowerTotem_CITY is at
        // once the target type, the saved slot and the name of the model's prefab, with "UI_" in
        // front for the flat one. Renaming one of them breaks the link.
        const std::string totem = engine::enumName(info.achievement->targetGType);
        EXPECT_EQ(info.achievement->userDataType, UserData::findIntSlot(totem)) << totem;
        EXPECT_TRUE(info.achievementAsset) << totem;
        auto model = engine::Resources::load<engine::GameObject>("Prefabs/General/" + totem);
        ASSERT_TRUE(model && model->transform()->childCount() > 0) << totem;
        // In the stage model the pieces lie one level down, under the first child, with nothing
        // else beside them, so their number equals the goal directly.
        EXPECT_EQ(model->transform()->getChild(0)->childCount(), info.achievement->completionMax) << totem;
        auto flat = engine::Resources::load<engine::GameObject>("Prefabs/General/UI_" + totem);
        ASSERT_TRUE(flat) << totem;
        // The flat model keeps the pole and the pieces side by side, so a goal of 5 needs 6
        // children.
        EXPECT_EQ(flat->transform()->childCount() - 1, info.achievement->completionMax) << totem;
    }
}

TEST(ThemePagesContentTest, TheTemplatesAreWhatTheirGeneratorWrites) {
    const std::string cmd = "python3 " + testsupport::sourceDir() + "/tools/gen_theme_pages.py --check";
    // Zero means that the generator, run in its check mode from the source folder, found the
    // shipped templates equal to its output. A hand edit to one of them would be reported here.
    EXPECT_EQ(std::system(cmd.c_str()), 0) << "run tools/gen_theme_pages.py and commit its output";
}

}  // namespace
