// Finishing a theme step on the game's own content: the three missions completed in a run, the chest
// panel opened as the claim will open it, blown up once after its delay, the totem piece landing on
// the reward panel, the theme moved on (also after a restart), and the next runs counting toward
// the new step only once the treasure's deadline has passed. Also every shipped chest and totem.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/app/WallClock.h"
#include "engine/content/Resources.h"
#include "engine/core/EnumNames.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/frame/Loading.h"
#include "game/frame/Main.h"
#include "game/base/ResLoad.h"
#include "game/net/NetworkPacketHandler.h"
#include "game/progression/ItemAsset.h"
#include "game/progression/PlayerAchievements.h"
#include "game/progression/TaskHandler.h"
#include "game/run/actors/MainCharacterController.h"
#include "game/run/world/LevelController.h"
#include "game/ui/framework/GUIPanels.h"
#include "game/ui/framework/MenuController.h"
#include "game/ui/framework/RotatingObjectPlatform.h"
#include "game/ui/framework/Treasure_Item.h"
#include "game/ui/panels/MenuCanvas_missions_completed.h"
#include "game/ui/panels/MenuCanvas_reward_claim.h"
#include "tests/support/Harness.h"
#include "tests/support/MenuSession.h"
#include "tests/support/PanelPath.h"

namespace {

using IV = UserData::IntValues;
using Panel = Gval::GUIPANEL;
using T = Gval::THEME;

using testsupport::menuSession;
// The name is passed uncalled as a wait condition and also called inside the wait after a run, so
// both share one idea of being home.
constexpr auto atHome = testsupport::atHomeView;

// Treasure deadlines are kept on this same clock in seconds, so serverNow() - 10 written to a
// deadline slot means a treasure that became available ten seconds ago.
int serverNow() { return NetworkPacketHandler::GetServerTimeInIntFormatMinusEpoch(); }

// Holds copies, not references: a state taken before an action keeps its numbers while the user
// data moves on, and it can outlive the harness it was read from.
struct ThemeState {
    int progress, totem, mission1, mission2, mission3, deadline;
};

// Looks up Main::instance on each call, so it reads whichever session is running and needs one
// that is up. The values fill the struct by position and are all ints, so swapping two of them
// would still compile and only mix up the figures.
ThemeState woods() {
    const UserData& ud = *Main::instance->userData;
    return {ud.getInt(IV::Progress_THEME_WOODS), Main::instance->GetThemeTotemProgress(T::WOODS),
            ud.getInt(IV::TaskProgress1WOODS), ud.getInt(IV::TaskProgress2WOODS), ud.getInt(IV::TaskProgress3WOODS),
            ud.getInt(IV::Next_TreasureAvailable_WOODS)};
}

// One run of the selected theme from the home view, in which every mission of the step gets its
// full count, as the run's pickups and hits would report it; back to the home view after it.
void runCompletingTheMissions(testsupport::Harness& h) {
    // A fatal assertion returns from this helper alone. The test is marked as failed, but the
    // caller still goes on with its next line.
    ASSERT_TRUE(h.pressButton(testsupport::inPanel(Panel::MenuCanvas_game_targets, "Button_Start")));
    // Waits are counted in frames. At sixty frames a second, 900 of them give the run fifteen
    // seconds of game time to start.
    ASSERT_TRUE(h.stepUntil([] { return LevelController::instance && LevelController::instance->runStarted; }, 900));
    h.step(30);
    TaskHandler* tasks = TaskHandler::instance.get();
    ASSERT_TRUE(tasks && tasks->ThemeBasedTasks);
    // Each mission is reported with its own type and target and with its whole goal as the amount,
    // so one call per mission is enough. While the treasure's deadline lies ahead the same calls
    // leave the counts alone, which the restart part of the first test relies on.
    for (const auto& task : tasks->ThemeBasedTasks->tasks)
        tasks->tryUpdateTaskProgress(task->taskType, task->targetGType, task->completionMax);
    MainCharacterController* vehicle = Gval::mainCharacterController.get();
    ASSERT_TRUE(vehicle);
    // The run may already be over by this point. Only a run that is still going needs the crash to
    // bring it to its end score.
    if (!LevelController::instance->gameEnded) {
        // killCharacter is given an object as the cause, so a bare one is placed two units ahead
        // of the vehicle along z. The test created it, so the test also removes it, before the
        // wait for the end score.
        engine::GameObject* killer = engine::GameObject::create("Killer");
        killer->transform()->setPosition(vehicle->transform()->position() + engine::Vector3(0, 0, 2));
        vehicle->killCharacter(vehicle->transform()->position(), killer);
        engine::destroy(killer);
    }
    ASSERT_TRUE(h.stepUntil([] { return GUIPanels::isPanelActive(Panel::MenuCanvas_end_score); }, 1200));
    ASSERT_TRUE(h.pressButton(testsupport::inPanel(Panel::MenuCanvas_end_score, "Panel/button_continue")));
    // with the step's missions done, the theme's page opens over the home view (its opening button
    // sends the claim that opens the chest)
    ASSERT_TRUE(h.stepUntil([] { return atHome() || GUIPanels::isPanelActive(Panel::MenuCanvas_themeinfo); }, 120));
    h.step(5);
}

// What the claim command "thememissions" will do: the hub's buttons go and the chest panel opens.
MenuCanvas_missions_completed* openChestAsTheClaimWill() {
    // Without a hub the buttons are skipped, but the panel is opened all the same.
    if (MenuController* hub = MenuController::instance.get()) {
        hub->showOrHideButton(Loc::ID::resource_buttons, false, 0);
        hub->showOrHideButton(Loc::ID::menu_buttons, false, 0);
    }
    GUIPanels::showGUIPanel(Panel::MenuCanvas_missions_completed);
    // The cast gives null when the instance is absent or of another type, so callers assert on the
    // result before they touch it.
    return dynamic_cast<MenuCanvas_missions_completed*>(GUIPanels::getInstance(Panel::MenuCanvas_missions_completed));
}

class ThemeChestSession : public ::testing::Test {
protected:
    // The wall clock is global and outlives a harness. Resetting it here also covers a test that
    // an assertion ended early; otherwise its frozen time would carry over into the tests that
    // follow.
    void TearDown() override { engine::WallClock::reset(); }
};

TEST_F(ThemeChestSession, AStepsMissionsDoneInARunBlowTheChestOnceAndMoveTheThemeOn) {
    // Declared outside the inner block so that the stored data outlasts the first harness. The
    // second harness is built on the same root and has to find there what the first one saved.
    testsupport::TempContent data;
    // Filled right after the blow-up and compared after the restart. Besides the data folder it is
    // the only thing carried from one session to the next.
    ThemeState after{};
    {
        testsupport::Harness h(menuSession(data.root()));
        ASSERT_TRUE(h.stepUntilRealTime(atHome));
        UserData& ud = *Main::instance->userData;
        // -1 has every bit set, so each tutorial flag reads as set.
        ud.setInt(IV::TutorialGeneralFlags, -1);
        ud.setInt(IV::RunCount, 3);
        ud.setInt(IV::Selected_THEME, int(T::WOODS));
        // A deadline in the past lets the coming run count toward the missions. The end of this
        // test shows the opposite case, where the deadline is still ahead.
        ud.setInt(IV::Next_TreasureAvailable_WOODS, serverNow() - 10);
        const ThemeState start = woods();
        // The figures expected after the blow-up are absolute, one step and one piece, so they
        // hold only from a start at zero.
        ASSERT_EQ(start.progress, 0);
        ASSERT_EQ(start.totem, 0);

        runCompletingTheMissions(h);
        const auto steps = Main::instance->GetThemeTasksFromAsset(0, T::WOODS);
        ASSERT_GE(steps.size(), 3u);
        // At least the goal, not exactly the goal: pickups and hits of the run itself may count
        // toward the same missions as the reported amounts.
        EXPECT_GE(ud.getInt(IV::TaskProgress1WOODS), steps[0]->completionMax);
        EXPECT_GE(ud.getInt(IV::TaskProgress2WOODS), steps[1]->completionMax);
        EXPECT_GE(ud.getInt(IV::TaskProgress3WOODS), steps[2]->completionMax);

        MenuCanvas_missions_completed* chestPanel = openChestAsTheClaimWill();
        ASSERT_TRUE(chestPanel);
        engine::Transform* chest = chestPanel->rewardInstance.get();
        ASSERT_TRUE(chest) << "the step's treasure stands on the stage";
        const std::string treasure = engine::enumName(Main::instance->getThemeProgressTreasureType(T::WOODS, false).treasureType);
        // rfind with position 0 can match only at the start, so this is a "begins with" check. It
        // leaves room for the "(Clone)" that instantiated objects carry after their template's
        // name.
        EXPECT_EQ(chest->gameObject()->name().rfind(treasure, 0), 0u) << chest->gameObject()->name();
        auto* holder = chest->gameObject()->getComponent<Treasure_Item>();
        ASSERT_TRUE(holder && holder->dynamitePositionHolder);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(holder->dynamitePositionHolder->getChild(i)->childCount(), 1) << "a dynamite on point " << i;
        EXPECT_TRUE(chestPanel->dynamiteSizzlingSound) << "the fuse burns";

        // too early: nothing
        const std::string button = testsupport::inPanel(Panel::MenuCanvas_missions_completed, "Button_Explode");
        // Pressed straight after opening, while the delay still runs. The press itself has to
        // succeed; it is the panel that must ignore it and keep chest, totem count and view as
        // they were.
        ASSERT_TRUE(h.pressButton(button));
        h.step(1);
        EXPECT_TRUE(GUIPanels::isPanelActive(Panel::MenuCanvas_missions_completed));
        EXPECT_EQ(woods().totem, 0);
        EXPECT_TRUE(chestPanel->rewardInstance);

        // Twenty more frames, a third of a second, take the panel past its delay, so the same
        // button now has its effect.
        h.step(20);
        ASSERT_TRUE(h.pressButton(button));
        h.step(1);
        EXPECT_FALSE(GUIPanels::isPanelActive(Panel::MenuCanvas_missions_completed)) << "the panel closes";
        ASSERT_TRUE(GUIPanels::isPanelActive(Panel::MenuCanvas_reward_claim)) << "the piece is presented";
        // Read one frame after the press, long before the landing has played: the piece, the step
        // and the cleared missions do not wait for the animation.
        after = woods();
        EXPECT_EQ(after.totem, 1);
        EXPECT_EQ(after.progress, 1);
        EXPECT_EQ(after.mission1, 0);
        EXPECT_EQ(after.mission2, 0);
        EXPECT_EQ(after.mission3, 0);
        EXPECT_GT(after.deadline, serverNow()) << "the next treasure waits for the next midnight";
        // The next midnight is at most a day away. At 18:00, for example, it lies 6 * 3600 = 21600
        // seconds ahead, within the 86400 allowed here.
        EXPECT_LE(after.deadline, serverNow() + 24 * 3600);

        // the panel hides for a while with its chest still there: another blow-up grants nothing
        ASSERT_TRUE(chestPanel->isClosing);
        // Called directly because the panel is no longer active and its button cannot be used to
        // reach the method.
        chestPanel->explodeBoxAndGiveReward();
        h.step(1);
        EXPECT_EQ(woods().totem, 1);
        EXPECT_EQ(woods().progress, 1);

        auto* claim = dynamic_cast<MenuCanvas_reward_claim*>(GUIPanels::getInstance(Panel::MenuCanvas_reward_claim));
        ASSERT_TRUE(claim && claim->currentReward);
        EXPECT_EQ(claim->currentReward->ItemCount, 1) << "the reward carries the new piece count";
        engine::Transform* rewardAnchor = RotatingObjectPlatform::instance->Vehicle_Position_Reward->transform();
        ASSERT_EQ(rewardAnchor->childCount(), 1);
        // The anchor holds the totem model. The model's first child carries the animator and its
        // second child holds the anchors for the pieces, an order that the content test below
        // checks for every theme.
        engine::Animator* totemAnimator = rewardAnchor->getChild(0)->getChild(0)->gameObject()->getComponent<engine::Animator>();
        ASSERT_TRUE(totemAnimator);
        ASSERT_TRUE(h.stepUntil([&] { return totemAnimator->getCurrentAnimatorStateInfo(0).isName("totem_piece_1_landing"); },
                                200))
            << "the piece's landing starts after its wait";
        ASSERT_TRUE(h.stepUntil([] { return engine::GameObject::find("Totem_Landing_Effect(Clone)") != nullptr; }, 200))
            << "the landing ends in its effect";
        const engine::Vector3 at = engine::GameObject::find("Totem_Landing_Effect(Clone)")->transform()->position();
        // Anchors are in piece order from zero, so getChild(0) belongs to piece 1, the one just
        // won; piece 3 would land on getChild(2).
        const engine::Vector3 anchor = rewardAnchor->getChild(0)->getChild(1)->getChild(0)->position();
        EXPECT_NEAR((at - anchor).magnitude(), 0, 1e-3) << "on the first piece's anchor";
        GUIPanels::closePanel(Panel::MenuCanvas_reward_claim);
        // A second's worth of frames after closing gives any late grant time to show. The count
        // must still be the one piece from the blow-up.
        h.step(60);
        EXPECT_EQ(woods().totem, 1);
    }

    // after a restart the theme stands where the blow-up left it
    testsupport::Harness h(menuSession(data.root()));
    ASSERT_TRUE(h.stepUntilRealTime(atHome));
    // The first harness and its objects are gone by now, so these values can only have come from
    // the stored data.
    const ThemeState reloaded = woods();
    EXPECT_EQ(reloaded.progress, after.progress);
    EXPECT_EQ(reloaded.totem, after.totem);
    EXPECT_EQ(reloaded.mission1, 0);
    EXPECT_EQ(reloaded.deadline, after.deadline);

    // before the deadline a run adds nothing to the new step; after it, the run counts
    runCompletingTheMissions(h);
    EXPECT_EQ(woods().mission1, 0) << "the treasure is not available yet";
    // The deadline was at most 24 hours after the blow-up, so 25 hours pass it whatever the time
    // of day. From here on the wall clock stands still while frames go on.
    engine::WallClock::setFixed(engine::WallClock::now() + std::chrono::hours(25));
    ASSERT_GT(serverNow(), after.deadline);
    runCompletingTheMissions(h);
    EXPECT_GT(woods().mission1, 0) << "the new step's missions count";
}

TEST_F(ThemeChestSession, TheBlowUpReportsItsTotemAchievementsAndClosingBeforeItGrantsNothing) {
    testsupport::Harness h(menuSession());
    ASSERT_TRUE(h.stepUntilRealTime(atHome));
    UserData& ud = *Main::instance->userData;
    ud.setInt(IV::TutorialGeneralFlags, -1);
    ud.setInt(IV::Selected_THEME, int(T::WOODS));
    TaskHandler& tasks = *TaskHandler::instance;
    const std::string one = ResLoad::instance->PlayerAchievements->GetSocialPlatformAchiId(Loc::ID::achi_buildonetotem);
    const std::string all = ResLoad::instance->PlayerAchievements->GetSocialPlatformAchiId(Loc::ID::achi_buildalltotems);
    // Emptied first so that the list holds just the two totem achievements, each built below with
    // the service id under which its report is looked up later.
    tasks.PlayerAchievementsList.clear();
    for (auto [id, serviceId] : {std::pair{Loc::ID::achi_buildonetotem, one}, {Loc::ID::achi_buildalltotems, all}}) {
        TaskHandler::Achievement a;
        a.id = serviceId;
        tasks.PlayerAchievementsList.push_back(std::make_shared<TaskHandler::PlayerAchievementInfo>(a, id));
    }

    // closed before the blow-up: the fuse goes and nothing is granted
    const ThemeState before = woods();
    MenuCanvas_missions_completed* chestPanel = openChestAsTheClaimWill();
    ASSERT_TRUE(chestPanel && chestPanel->dynamiteSizzlingSound);
    // The pointer is taken before the panel closes, since the panel may drop its own reference on
    // closing.
    engine::GameObject* fuse = chestPanel->dynamiteSizzlingSound.get();
    // Thirty frames are more than the delay needs; twenty were enough in the test above. That
    // nothing is granted is therefore due to the closing and not to a chest that was not ready
    // yet.
    h.step(30);
    GUIPanels::closePanel(Panel::MenuCanvas_missions_completed);
    // Asked before any further frame is stepped, while the object marked for destruction can still
    // be read.
    EXPECT_TRUE(fuse->destroyPending()) << "the fuse sound goes with the panel";
    h.step(60);
    EXPECT_EQ(woods().totem, before.totem);
    EXPECT_EQ(woods().progress, before.progress);
    EXPECT_FALSE(GUIPanels::isPanelActive(Panel::MenuCanvas_reward_claim));

    // two totems complete of the five, the third grows: one totem built, 40 of all of them
    ud.setInt(IV::PowerTotem_CITY, 5);
    ud.setInt(IV::PowerTotem_PARK, 5);
    ASSERT_EQ(ResLoad::instance->TotemAssets.size(), 5u);
    chestPanel = openChestAsTheClaimWill();
    ASSERT_TRUE(chestPanel);
    h.step(30);
    chestPanel->explodeBoxAndGiveReward();
    h.step(1);
    // Keyed by id, with later calls overwriting earlier ones, so the last percentage reported for
    // each achievement is the one compared.
    std::map<std::string, double> sent;
    for (const auto& call : h.standInCalls("gameServices", "reportAchievementProgress"))
        sent[call.args["id"].get<std::string>()] = call.args["percent"].get<double>();
    // Indexing the map creates a missing entry as 0, so a report that was never sent fails here as
    // 0 against 100.
    EXPECT_EQ(sent[one], 100);
    // Only whole totems count: 2 complete of 5 is 40 percent. Counting pieces instead would give
    // 11 of 25, or 44.
    EXPECT_EQ(sent[all], 40);
}

TEST(ThemeChestContentTest, EveryChestAndTotemLoadsWithItsPartsAndAsManyAnchorsAsPieces) {
    testsupport::Harness h;
    for (auto kind : engine::enumValues<Gval::Treasure_Types>()) {
        if (kind == Gval::Treasure_Types::None) continue;
        // The template's path is built from the enum value's name, so a new treasure type needs a
        // prefab of exactly that name to pass.
        const std::string path = "Prefabs/General/" + std::string(engine::enumName(kind));
        SCOPED_TRACE(path);
        auto chest = engine::Resources::load<engine::GameObject>(path);
        ASSERT_TRUE(chest);
        auto* holder = chest->getComponent<Treasure_Item>();
        ASSERT_TRUE(holder && holder->dynamitePositionHolder);
        // The chest panel puts one dynamite on each of the children 0 to 2, so all three points
        // have to exist.
        EXPECT_EQ(holder->dynamitePositionHolder->childCount(), 3);
        engine::Transform* root = chest->transform();
        int bodies = 0;
        // The last three children are left out of the count. In a chest of ten children, 0 to 6
        // are searched for bodies and 7 to 9 must have none, so the order of the children in the
        // prefab matters.
        for (int i = 0; i < root->childCount() - 3; ++i) bodies += root->getChild(i)->gameObject()->getComponent<engine::Rigidbody>() != nullptr;
        EXPECT_GE(bodies, 3) << "parts that fly apart";
        for (int i = root->childCount() - 3; i < root->childCount(); ++i)
            EXPECT_FALSE(root->getChild(i)->gameObject()->getComponent<engine::Rigidbody>()) << "the three last go whole";
    }
    const int pieces = 5;  // a totem is complete at five
    for (const char* theme : {"WOODS", "CITY", "PARK", "WASTELAND", "FILMSET"}) {
        const std::string path = std::string("Prefabs/General/PowerTotem_") + theme;
        SCOPED_TRACE(path);
        auto totem = engine::Resources::load<engine::GameObject>(path);
        ASSERT_TRUE(totem);
        // Both children are reached by index, the animated model as 0 and the anchors as 1, so an
        // extra child or a changed order would break the landing.
        ASSERT_EQ(totem->transform()->childCount(), 2);
        EXPECT_EQ(totem->transform()->getChild(1)->childCount(), pieces) << "one anchor per piece";
        auto* animator = totem->transform()->getChild(0)->gameObject()->getComponent<engine::Animator>();
        ASSERT_TRUE(animator && animator->controller());
        for (int n = 1; n <= pieces; ++n) {
            // The trigger is searched for by the piece's own name, p1 to p5, among the
            // controller's parameters. The second flag is set as soon as a state in some layer
            // carries the behaviour.
            bool trigger = false, done = false;
            for (const auto& p : animator->controller()->parameters) trigger |= p.name == "p" + std::to_string(n);
            for (const auto& layer : animator->controller()->layers)
                for (const auto& state : layer.states)
                    for (const auto& b : state.behaviours) done |= b.type && b.type->name == "TotemAnimationDone";
            EXPECT_TRUE(trigger && done) << "p" << n;
        }
    }
    // The line goes through the shell and needs python3 on the path. A script that reports a
    // difference and one that cannot be started both give a non-zero result and fail the check.
    const std::string cmd = "python3 " + testsupport::sourceDir() + "/tools/gen_theme_rewards.py --check";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << "run tools/gen_theme_rewards.py and commit its output";
}

}  // namespace
