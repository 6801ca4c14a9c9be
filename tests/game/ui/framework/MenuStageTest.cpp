// The menu stage on the game's own content, booted through the start-up to the menu: the home
// view's vehicle with its seated rider, the garage's carousel filled around the selected vehicle,
// slid by a finger, snapped, selected, refilled and retinted, wrapping at either end; the scenery
// in one batch; the carousel's filling by list position and length; the garage's information
// area; what stripping a model removes; an item or ability removed by an ad; and the shipped stage.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/StaticBatch.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/base/GeneralConfigsAsset.h"
#include "game/frame/Loading.h"
#include "game/base/Loc.h"
#include "game/frame/Main.h"
#include "game/base/ResLoad.h"
#include "game/progression/ItemAsset.h"
#include "game/progression/ItemData.h"
#include "game/progression/PlayerTasks.h"
#include "game/progression/RewardClaimData.h"
#include "game/progression/TaskHandler.h"
#include "game/progression/CharacterData.h"
#include "game/run/actors/MainCharacterController.h"
#include "game/run/actors/ObjectGlobalInfo.h"
#include "game/run/actors/SecondaryCharacterController.h"
#include "game/run/actors/VehicleDestruction.h"
#include "game/services/ADHandler.h"
#include "game/run/world/props/RotateObject.h"
#include "game/ui/framework/GUIPanelActions.h"
#include "game/ui/framework/GUIPanels.h"
#include "game/ui/framework/MenuController.h"
#include "game/ui/framework/RotatingObjectPlatform.h"
#include "game/ui/framework/RuntimeStaticBatchingForChildren_Menu.h"
#include "game/ui/panels/MenuCanvas_vehicles.h"
#include "tests/support/Harness.h"

namespace {

using IV = UserData::IntValues;
using Panel = Gval::GUIPANEL;
using Kind = Gval::GLOBALTYPE;
using List = std::vector<std::shared_ptr<CharacterData>>;

// Finds what a holder shows by looking at its direct children only. Destruction is deferred to a
// later point of the frame, so a replaced model can still be listed as a child; skipping the
// pending ones keeps the old model from being taken for the new one. An empty holder gives
// Kind::None.
Kind typeOf(engine::Transform* holder) {
    for (engine::Transform* c : holder->children())
        if (!c->gameObject()->destroyPending())
            if (auto* info = c->gameObject()->getComponent<ObjectGlobalInfo>()) return info->globalType;
    return Kind::None;
}

// Gives the position of the first record of that kind, or -1 when the list has none. The tests do
// modular arithmetic with these positions, so a starting position is first checked to be at least
// 0.
int indexIn(const List& list, Kind k) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i]->globalType == k) return int(i);
    return -1;
}

// Compares by distance, not per axis, and the bound is strict: two points exactly d apart are not
// near.
bool near(engine::Vector3 a, engine::Vector3 b, float d = 0.05f) { return (a - b).magnitude() < d; }

// Boots the whole game for each test, so changes a test makes to the records, the user data or the
// stage live in that test's own harness. Tests reach the game through main and stage, which are
// set only once the menu has come up.
class MenuStageTest : public ::testing::Test {
protected:
    // The waits are ordered: the loading screen must be gone and the menu scene active before the
    // home panel can be awaited, and only then are the singletons read. A fatal failure here makes
    // gtest skip the test body, so the tests may use main and stage without checking them again.
    void SetUp() override {
        testsupport::Harness::Options o;
        o.boot = true;
        o.switches = {{"GDPRQueryDisabled", "true"}, {"DisableTutorial_GamePlay", "true"}};
        h = std::make_unique<testsupport::Harness>(o);
        // Both conditions are needed: the scene's name alone would let the test start while the
        // loading object still exists.
        ASSERT_TRUE(h->stepUntilRealTime(
            [] { return !Loading::instance && engine::SceneManager::activeScene()->name() == "MainMenu"; }));
        ASSERT_TRUE(h->stepUntil([] { return GUIPanels::isPanelActive(Panel::MenuCanvas_game_targets); }, 120));
        main = Main::instance.get();
        stage = RotatingObjectPlatform::instance.get();
        ASSERT_TRUE(main && stage);
        // -1 has every bit set, so whichever tutorial flag the menu looks up reads as already
        // done.
        main->userData->setInt(IV::TutorialGeneralFlags, -1);  // the menu's explanations were seen
        h->step();
    }
    void TearDown() override { h.reset(); }

    std::vector<engine::Transform*> holders() { return stage->holders(); }
    // The records the holders show (their models' kinds).
    std::vector<Kind> shown() {
        std::vector<Kind> out;
        for (engine::Transform* t : holders()) {
            // Every holder contributes an entry, empty ones as Kind::None, so the result lines up
            // with the holders' sibling order.
            out.push_back(typeOf(t));
            // The stage's own bookkeeping is compared with the model really hanging on the holder.
            // For an empty holder both sides have to say None.
            EXPECT_EQ(typeOf(t), stage->recordOn(t));
        }
        return out;
    }
    // Null while the panel has no instance, which openGarage uses as its signal: it steps until
    // the cast succeeds.
    MenuCanvas_vehicles* garage() { return dynamic_cast<MenuCanvas_vehicles*>(GUIPanels::getInstance(Panel::MenuCanvas_vehicles)); }
    void openGarage() {
        // Goes through the real button, not a direct call on the stage, so the panel's own opening
        // code fills the carousel. The extra step after the wait gives the new panel one more
        // frame before anything is read from it.
        ASSERT_TRUE(h->pressButton("GUIPanels/MenuCanvas_nodestroy/Main_Buttons/Button_Vehicles"));
        ASSERT_TRUE(h->stepUntil([this] { return garage() != nullptr; }, 60));
        h->step();
    }
    // Slides with the finger across the swipe area, then lets the carousel run out and snap.
    void drag(float fromX, float toX) {
        // A constant height keeps the swipe purely horizontal.
        const float y = float(engine::Screen::height()) * 0.55f;
        h->swipe(engine::Vector2(fromX, y), engine::Vector2(toX, y), 6);
        // Rest means two things at once: no rotation amount is left over and no object is still
        // being pulled to its snap target. Checking only the first could end the wait while the
        // snap is still moving the holders, and the positions read afterwards would be in between.
        ASSERT_TRUE(h->stepUntil([this] { return stage->overallrotationAmount == 0 && !stage->targetRotationStopObject; },
                                 900))
            << "the carousel came to rest";
    }
    // The holders stand 10 apart in sibling order and show consecutive records of the list.
    void expectConsecutive(const List& list) {
        std::vector<engine::Transform*> hs = holders();
        for (size_t i = 1; i < hs.size(); ++i) {
            // Position x falls as the sibling index rises: with the stage at rest the holders
            // stand at 20, 10, 0, -10 and -20, so holder 2 is the middle one. The difference is
            // taken as previous minus next and must therefore be +10.
            EXPECT_NEAR(hs[i - 1]->localPosition().x - hs[i]->localPosition().x, 10, 1e-3) << "holder " << i;
            const int a = indexIn(list, stage->recordOn(hs[i - 1])), b = indexIn(list, stage->recordOn(hs[i]));
            // The modulo covers the list's end: with 6 records, a holder showing position 5 must
            // be followed by one showing position 0.
            EXPECT_EQ(b, (a + 1) % int(list.size())) << "holder " << i;
        }
    }

    std::unique_ptr<testsupport::Harness> h;
    // Not owned. Both point into the running game and are meaningful only while h holds the
    // harness.
    Main* main = nullptr;
    RotatingObjectPlatform* stage = nullptr;
};

// One continuous session: each block starts from the state the one before it left. The vehicle
// chosen at the start is kept in a local, because the swipes change the stage's selection while
// Main's stays, and the return to the home view is checked against it.
TEST_F(MenuStageTest, ASessionThroughTheHomeViewAndTheGarageCarousel) {
    // the home view: the selected vehicle stands still with its rider seated at the home place
    ASSERT_TRUE(stage->Vehicle_Position_Home->activeInHierarchy());
    engine::Transform* home = stage->Vehicle_Position_Home->transform();
    // Exactly one child, so a model left over from an earlier fill would be noticed.
    ASSERT_EQ(home->childCount(), 1);
    engine::GameObject* vehicle = home->getChild(0)->gameObject();
    EXPECT_EQ(vehicle->getComponent<ObjectGlobalInfo>()->globalType, main->selectedVehicle->globalType);
    EXPECT_FALSE(vehicle->getComponent<RotateObject>()) << "the home vehicle stands still";
    EXPECT_FALSE(vehicle->getComponent<engine::Rigidbody>());
    engine::GameObject* rider = stage->CharacterModelOnHomeView.get();
    ASSERT_TRUE(rider);
    EXPECT_EQ(rider->getComponent<ObjectGlobalInfo>()->globalType, main->selectedCharacter->globalType);
    EXPECT_TRUE(rider->transform()->isChildOf(vehicle->transform())) << "seated on the vehicle";
    EXPECT_TRUE(near(rider->transform()->position(), engine::Vector3(-0.86f, -5.87f, 23.48f)));
    auto* controller = vehicle->getComponent<MainCharacterController>();
    // the vehicle's model moved as far as the rider did from the seat, so it stays under its rider
    engine::Transform* body = controller->extraTransforms[2]->transform();
    // Compares two displacements, not two places: the model's offset from its body transform
    // against the rider's offset from the seat transform. If only one of them had been moved, the
    // rider would float beside the vehicle although its own position was right.
    EXPECT_TRUE(near(body->getChild(0)->position() - body->position(),
                     rider->transform()->position() - controller->extraTransforms[6]->transform()->position()));
    // The controller component stays on the model, since its transforms are still read above, but
    // it must be switched off so that it does not drive a vehicle that is only on display.
    EXPECT_FALSE(controller->enabled());
    EXPECT_FALSE(stage->Vehicle_Positions->activeSelf());

    // the menu scenery is one batch holding every mesh below it
    engine::GameObject* scenery = engine::GameObject::find("Menu Scenery");
    ASSERT_TRUE(scenery);
    auto* batching = scenery->getComponent<RuntimeStaticBatchingForChildren_Menu>();
    ASSERT_TRUE(batching && batching->batch);
    EXPECT_EQ(batching->batch->root.get(), scenery->transform());
    // The batch may be split into several parts, so the members are summed over all of them.
    // Passing true counts the renderers on inactive objects too; a mesh left out of the batch
    // makes the two numbers differ.
    size_t members = 0;
    for (const auto& part : batching->batch->parts) members += part.members.size();
    EXPECT_EQ(members, scenery->getComponentsInChildren<engine::MeshRenderer>(true).size());

    // the garage fills the carousel with the selected vehicle in the middle
    const List& list = main->currentVehicles;
    const int n = int(list.size());
    // One record more than the five holders: every holder then shows a different record and at
    // least one waits outside to come in during the slide.
    ASSERT_GE(n, 6);
    openGarage();
    ASSERT_TRUE(stage->Vehicle_Positions->activeInHierarchy());
    EXPECT_FALSE(stage->Vehicle_Position_Home->activeInHierarchy());
    // This position is the origin for the offsets measured after the swipes, so it has to be a
    // real one.
    const int selected = indexIn(list, main->selectedVehicle->globalType);
    ASSERT_GE(selected, 0);
    EXPECT_EQ(typeOf(holders()[2]), main->selectedVehicle->globalType);
    expectConsecutive(list);
    ASSERT_TRUE(stage->selectionEffect);
    EXPECT_TRUE(stage->selectionEffect->transform()->isChildOf(holders()[2])) << "the glow marks the player's vehicle";
    // The name is compared through the same localisation lookup the game uses, so the test holds
    // in whichever language was booted.
    EXPECT_EQ(garage()->Text_name->text(), Loc::GetDescriptionBasedOnGlobaltype(main->selectedVehicle->globalType));

    // a finger moving left brings the next record into the middle; it becomes the stage's selection,
    // refills the information area, is stored in slot 2 and retints the background
    const Kind before = main->selectedVehicle->globalType;
    const float w = float(engine::Screen::width());
    // The finger travels 24 percent of the screen's width to the left.
    drag(w * 0.62f, w * 0.38f);
    engine::Transform* middle = nullptr;
    // Searches by position instead of taking holder 2, so the snap itself is tested. The holders
    // are 10 apart, so with a tolerance of 0.5 around 0 at most one of them can match.
    for (engine::Transform* t : holders())
        if (std::fabs(t->localPosition().x) < 0.5f) middle = t;
    ASSERT_TRUE(middle) << "a model was snapped to the middle";
    const Kind now = typeOf(middle);
    // Counts how far the list moved forward, across its end if need be: with 10 records, from
    // position 8 to position 1 is (1 - 8 + 10) % 10 = 3. A move backwards would give a number
    // above n / 2, so the two bounds below also prove the direction.
    const int moved = (indexIn(list, now) - selected + n) % n;
    EXPECT_GE(moved, 1) << "the next records came in";
    EXPECT_LE(moved, n / 2);
    // The stage's record, its selected object id and the panel's text are all set as a consequence
    // of the snap; they are checked separately because each is read by other code on its own.
    EXPECT_EQ(stage->selectedVehicle->globalType, now);
    EXPECT_EQ(stage->currentSelectedObjectId, now);
    EXPECT_EQ(garage()->Text_name->text(), Loc::GetDescriptionBasedOnGlobaltype(now));
    // Whether the record that comes to the middle is unlocked depends on the content and on how
    // far the swipe ran, so the expected value follows the record that arrived.
    const Kind stored = stage->selectedVehicle->isUnlocked() ? now : before;  // a locked one is not stored
    EXPECT_EQ(main->userData->getInt(IV::selectedVehicle), int(stored));
    EXPECT_EQ(main->selectedVehicle->globalType, before) << "only the select command changes Main's vehicle";
    // The background is compared only after 60 further steps and with a small tolerance. Its alpha
    // is a fixed 0.65 and does not come from the category's colour.
    h->step(60);
    const engine::Color tint = RotatingObjectPlatform::categoryColor(stage->selectedVehicle->characterInfoAsset->category);
    const engine::Color bg = MenuController::instance->Image_background->color();
    EXPECT_NEAR(bg.r, tint.r, 0.01);
    EXPECT_NEAR(bg.g, tint.g, 0.01);
    EXPECT_NEAR(bg.b, tint.b, 0.01);
    EXPECT_NEAR(bg.a, 0.65, 0.01);
    expectConsecutive(list);  // the holder past +30 came back at the other end with the next record

    // and a finger moving right brings the records before back, wrapping at the other end
    for (int i = 0; i < 3; ++i) drag(w * 0.3f, w * 0.7f);
    // The same forward count as before, now used to prove a backward move: going back 3 in a list
    // of 10 gives (-3 + 10) % 10 = 7, which is more than 5.
    const int back = (indexIn(list, stage->selectedVehicle->globalType) - indexIn(list, now) + n) % n;
    EXPECT_GT(back, n / 2) << "the carousel went back past where it was";
    expectConsecutive(list);
    // Holder 2 is the middle again after the wrap, because the holders are kept in sibling order
    // by position. Code that indexes the holders relies on that.
    EXPECT_EQ(typeOf(holders()[2]), stage->selectedVehicle->globalType);

    // home again: the carousel goes, the background is white, the chosen vehicle stands with its rider
    ASSERT_TRUE(h->pressButton("GUIPanels/MenuCanvas_nodestroy/Main_Buttons/Button_Home"));
    ASSERT_TRUE(h->stepUntil([] { return GUIPanels::isPanelActive(Panel::MenuCanvas_game_targets); }, 60));
    h->step(30);
    EXPECT_FALSE(stage->Vehicle_Positions->activeSelf());
    EXPECT_TRUE(stage->Vehicle_Position_Home->activeSelf());
    EXPECT_EQ(MenuController::instance->Image_background->color(), engine::Color::white());
    ASSERT_EQ(home->childCount(), 1);
    // The home view shows the vehicle from before the swipes, not the last one seen in the garage,
    // since sliding the carousel did not change Main's selection.
    EXPECT_EQ(home->getChild(0)->gameObject()->getComponent<ObjectGlobalInfo>()->globalType, before);
    ASSERT_TRUE(stage->CharacterModelOnHomeView);

    // the riders' carousel: the chosen rider in the middle
    ASSERT_TRUE(h->pressButton("GUIPanels/MenuCanvas_nodestroy/Main_Buttons/Button_Buddy"));
    ASSERT_TRUE(h->stepUntil([] { return GUIPanels::isPanelActive(Panel::MenuCanvas_characters); }, 60));
    h->step(5);
    EXPECT_TRUE(stage->Vehicle_Positions->activeInHierarchy());
    // The riders use the same five holders as the vehicles, so the models of the garage must have
    // been replaced by now.
    EXPECT_EQ(typeOf(holders()[2]), main->selectedCharacter->globalType);
    expectConsecutive(main->currentCharacters);
}

// Calls the filling directly with lists cut to length, so the wrapping is checked without any
// sliding. The rule behind the rows is that holder i shows list position (selectedAt + i - 2)
// modulo the length.
TEST_F(MenuStageTest, TheCarouselFillsAroundTheSelectedRecordByListPositionAndLength) {
    // A copy, not a reference: main's list is overwritten in every row, and the copy serves both
    // to work out the expected kinds and to put the list back at the end.
    const List all = main->currentVehicles;
    ASSERT_GE(all.size(), 5u);
    openGarage();
    struct Row {
        size_t length;
        int selectedAt;
        std::vector<int> expected;  // list positions on holders 0 to 4
    };
    // Traced for length 5 with position 0 selected: holder 0 gets 0 + 0 - 2 = -2, which wraps to
    // 3, holder 1 gets 4, and holder 2 gets the selected 0. For length 2 with position 1 selected,
    // holder 0 gets -1, which wraps to 1.
    const Row rows[] = {
        {5, 0, {3, 4, 0, 1, 2}},  // the last two records precede the first
        {5, 2, {0, 1, 2, 3, 4}},
        {5, 4, {2, 3, 4, 0, 1}},
        {2, 0, {0, 1, 0, 1, 0}},  // shorter than the holders: the records repeat
        {2, 1, {1, 0, 1, 0, 1}},
        {1, 0, {0, 0, 0, 0, 0}},  // one record on every holder
        {0, 0, {}},               // an empty list leaves the holders empty
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "length " << r.length << " selected at " << r.selectedAt);
        main->currentVehicles.assign(all.begin(), all.begin() + long(r.length));
        // An empty list has no record to select, so a record that is not in the list is passed
        // instead. The filling must cope with that without indexing into the empty list.
        const auto selected = r.length ? main->currentVehicles[size_t(r.selectedAt)] : all[0];
        stage->instantiateModels(selected, true, Panel::MenuCanvas_vehicles);
        h->step();
        std::vector<Kind> want;
        for (int i : r.expected) want.push_back(all[size_t(i)]->globalType);
        // Five empty holders are expected as five None entries, because shown reports every holder
        // and never a shorter list.
        if (r.expected.empty()) want.assign(5, Kind::None);
        EXPECT_EQ(shown(), want);
    }
    main->currentVehicles = all;
}

// Feeds records straight into SetVehicleInfo and reads back which parts of the panel are on. The
// panel has to be open first, as the last lines of the test show that the call changes nothing
// once it is closed.
TEST_F(MenuStageTest, TheGaragesInformationAreaForLockedBonusRunAndUnlockedVehicles) {
    openGarage();
    MenuCanvas_vehicles* g = garage();
    MenuController* hub = MenuController::instance.get();
    TaskHandler* tasks = TaskHandler::instance.get();
    ASSERT_TRUE(g && hub && tasks);
    std::shared_ptr<CharacterData> locked, unlocked;
    for (const auto& v : main->currentVehicles) {
        // Records without upgrade values are passed over, because the top level and the progress
        // text are both derived from them.
        if (!v->isUnlocked() && !locked && v->characterInfoAsset->UpgradeValues) locked = v;
        // Main's own vehicle is left out on purpose. Every row first resets the stored selection
        // to it, so only a different record can show that the call wrote something.
        if (v->isUnlocked() && !unlocked && v != main->selectedVehicle && v->characterInfoAsset->UpgradeValues) unlocked = v;
    }
    // With nothing but the selected vehicle unlocked, another one is unlocked here: the last of
    // the list, or the first if the last is the selected one.
    if (!unlocked) {
        unlocked = main->currentVehicles.back() == main->selectedVehicle ? main->currentVehicles.front()
                                                                         : main->currentVehicles.back();
        CharacterData::setUnlocked(unlocked);
    }
    ASSERT_TRUE(locked && unlocked);
    // The top level equals the number of stat entries, and the same number is the right-hand side
    // of the progress text.
    const int top = int(unlocked->characterInfoAsset->UpgradeValues->Stats.size());
    // the day's vehicle task for bonus runs
    auto bonus = std::make_shared<TaskBase::Task>(Gval::TaskType::BONUSVEHICLERUN, locked->globalType, 3, false, false);
    bonus->progress = 1;
    if (!tasks->dailyPlayerEventTasks) tasks->dailyPlayerEventTasks = std::make_shared<PlayerTasks>();
    // The list keeps the same shared object the test holds, so the rows can change the task's
    // target and progress through bonus without touching the list again. It goes in front of
    // whatever tasks the day already has.
    tasks->dailyPlayerEventTasks->tasks.insert(tasks->dailyPlayerEventTasks->tasks.begin(), bonus);

    // The booleans are the expected active states of the panel's parts, in the order in which they
    // are checked below.
    struct Row {
        const char* name;
        std::shared_ptr<CharacterData> record;
        // A progress of -1 stands for a task whose runs are done; other values count the runs
        // driven so far.
        int bonusProgress;  // -99: no bonus task for it
        int level, points;
        bool grid, tryLuck, selectButton, bonusText, upgradeButton, maxShine;
        std::string bonus;
    };
    const std::string runsLeft = Loc::getString(Loc::ID::text_bonusrunsleft);
    // The task asks for 3 runs, so a progress of 1 leaves 3 - 1 = 2, the digit expected in the
    // second row. The last row sits at the top level, where the upgrade button gives way to the
    // shine.
    const Row rows[] = {
        {"locked", locked, -99, 0, 0, false, true, false, false, false, false, ""},
        {"locked with runs left", locked, 1, 0, 0, false, true, false, true, false, false, "2"},
        {"locked with the runs done", locked, -1, 0, 0, false, true, false, true, false, false,
         Loc::getString(Loc::ID::text_bonusrunscompleted)},
        {"unlocked", unlocked, -99, 1, 0, true, false, true, false, true, false, ""},
        {"unlocked at the top level", unlocked, -99, top, 0, true, false, true, false, false, true, ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Pointing the task at None detaches it from the record while it stays in the list, which
        // is simpler than removing and reinserting it for each row.
        bonus->targetGType = r.bonusProgress == -99 ? Kind::None : r.record->globalType;
        bonus->progress = r.bonusProgress;
        // The level lives in two places, in the record and in its server data, and both are set so
        // that they agree whichever one is read. The server value is a single byte, so levels must
        // stay below 256.
        if (r.record->isUnlocked()) {
            r.record->characterLevel = r.level;
            r.record->serverData->value = uint8_t(r.level);
            r.record->serverData->value2 = uint8_t(r.points);
        }
        // Reset before every call; otherwise a value stored by an earlier row could pass for one
        // written by this row.
        main->userData->setInt(IV::selectedVehicle, int(main->selectedVehicle->globalType));
        GUIPanelActions::SetVehicleInfo(r.record, g, false);
        EXPECT_EQ(g->Text_name->text(), Loc::GetDescriptionBasedOnGlobaltype(r.record->globalType));
        EXPECT_EQ(g->Text_category->text(), Loc::getRarityName(r.record->characterInfoAsset->category));
        EXPECT_EQ(g->grid_selection_items->activeSelf(), r.grid);
        EXPECT_EQ(g->Text_try_your_luck->gameObject()->activeSelf(), r.tryLuck);
        EXPECT_EQ(hub->Button_select_Vehicle->activeSelf(), r.selectButton);
        EXPECT_EQ(g->Text_bonusruninfo->gameObject()->activeSelf(), r.bonusText);
        // A one-character expectation is the number of runs left and is only searched for inside
        // the localised sentence. The text for completed runs has to match as a whole.
        if (r.bonusText && r.bonus.size() == 1) {
            EXPECT_NE(g->Text_bonusruninfo->text().find(r.bonus), std::string::npos) << g->Text_bonusruninfo->text();
        } else if (r.bonusText) {
            EXPECT_EQ(g->Text_bonusruninfo->text(), r.bonus);
        }
        EXPECT_EQ(g->Button_Upgrade->activeSelf(), r.upgradeButton);
        EXPECT_EQ(g->Image_shine_maxlevel->activeSelf(), r.maxShine);
        // The progress line needs an unlocked vehicle that still has a level to reach, so it is
        // off both for locked records and at the top.
        EXPECT_EQ(g->Text_levelprogress->gameObject()->activeSelf(), r.record->isUnlocked() && !r.maxShine);
        // only an unlocked vehicle is stored as the saved selection
        EXPECT_EQ(main->userData->getInt(IV::selectedVehicle) == int(r.record->globalType), r.record->isUnlocked());
        if (r.record->isUnlocked()) {
            EXPECT_EQ(g->Text_level->text(), std::to_string(r.level));
            EXPECT_EQ(g->Text_levelprogress->text(), std::to_string(r.level) + "/" + std::to_string(top));
        }
    }
    // the buy face's price turns red when the koins do not suffice
    unlocked->characterLevel = 1;
    unlocked->serverData->value = 1;
    unlocked->serverData->value2 = 0;
    main->userData->setInt(IV::Currency, 0);
    GUIPanelActions::SetVehicleInfo(unlocked, g, false);
    // The faces of the button are found by child index: child 2 is the one with the price, and the
    // price text is in turn its child 2. Reordering the prefab's children breaks this lookup.
    engine::Transform* buy = g->Button_Upgrade->transform()->getChild(2);
    EXPECT_TRUE(buy->gameObject()->activeSelf());
    const engine::Color price = buy->getChild(2)->gameObject()->getComponent<engine::Text>()->color();
    // The green channel is enough to tell the warning colour apart: white text would have 1 here.
    EXPECT_FLOAT_EQ(price.g, 0.15f);
    // nothing is filled while the garage is closed
    GUIPanels::closePanel(Panel::MenuCanvas_vehicles);
    // Gives the closing panel time to go away before the call is tried again.
    h->step(30);
    const int stored = main->userData->getInt(IV::selectedVehicle);
    GUIPanelActions::SetVehicleInfo(unlocked, g, false);
    EXPECT_EQ(main->userData->getInt(IV::selectedVehicle), stored);
}

// Each row strips a fresh instance, since stripping destroys parts for good. The second half does
// the same for a rider standing in a carousel holder.
TEST_F(MenuStageTest, StrippingRemovesTheRunPartsAndKeepsTheModel) {
    const Kind kind = main->selectedVehicle->globalType;
    // The enum's name is the prefab's file name, so a kind and its template have to be named
    // alike.
    auto t = engine::Resources::load<engine::GameObject>("Prefabs/Vehicles/" + engine::enumName(kind));
    ASSERT_TRUE(t);
    struct Row {
        const char* layer;
        bool leaveExtraEffects;
    };
    // The first two rows differ only in the extra effects and the third only in the layer, so each
    // difference in the result can be traced to one argument.
    for (const Row& r : {Row{"", false}, Row{"", true}, Row{"UI", false}}) {
        SCOPED_TRACE(testing::Message() << "layer '" << r.layer << "' extra effects " << r.leaveExtraEffects);
        engine::GameObject* v = engine::instantiate(t);
        auto* c = v->getComponent<MainCharacterController>();
        // Not every vehicle has extra particle systems. Without one, another transform's object
        // takes the place, so the list holds exactly one live entry and index 0 can be checked for
        // any vehicle.
        engine::GameObject* extra = c->extraParticleSystems.empty() ? c->extraTransforms[1].get() : c->extraParticleSystems[0].get();
        c->extraParticleSystems = {extra};
        engine::GameObject* shadow = c->extraTransforms[4].get();
        engine::GameObject* model = c->extraTransforms[2]->transform()->getChild(0)->gameObject();
        // Collected before the stripping, which swaps the materials. The colours are matched by
        // traversal order afterwards, so the model's renderers must keep their order.
        std::vector<engine::Color> partColours;
        for (engine::Renderer* part : model->getComponentsInChildren<engine::Renderer>(true))
            partColours.push_back(part->sharedMaterial()->color());
        GUIPanelActions::StripScriptsAndComponents_Vehicle(v->transform(), r.layer, kind, r.leaveExtraEffects, false);
        // Destroyed components and objects are gone only after a step; the checks below would
        // still find them without it.
        h->step();
        // the unlocked vehicle shows in the display material, each part in its own colour
        const std::string displayShader = ResLoad::instance->generalConfigsAsset->Vehicle_Display_VertexLit->shaderName();
        size_t i = 0;
        for (engine::Renderer* part : model->getComponentsInChildren<engine::Renderer>(true)) {
            // Fatal, because the next lines index into the colours: a renderer added by the
            // stripping would otherwise read past the end.
            ASSERT_LT(i, partColours.size());
            EXPECT_EQ(part->sharedMaterial()->shaderName(), displayShader);
            EXPECT_EQ(part->sharedMaterial()->color(), partColours[i++]);
        }
        EXPECT_FALSE(v->getComponent<engine::BoxCollider>());
        EXPECT_FALSE(v->getComponent<engine::Rigidbody>());
        EXPECT_FALSE(c->extraTransforms[2]->getComponent<VehicleDestruction>());
        // The lists keep their entries, but each reference tests as false once its object has been
        // destroyed. Code that walks these lists after stripping must check every entry.
        for (const auto& trail : c->trailParticleSystems) EXPECT_FALSE(trail);
        for (const auto& wheel : c->leftSideWheels) EXPECT_FALSE(wheel);
        EXPECT_FALSE(c->enabled());
        // The turning component is what sets a carousel model apart from the home vehicle, which
        // must not have one.
        auto* spin = v->getComponent<RotateObject>();
        ASSERT_TRUE(spin);
        EXPECT_TRUE(spin->continuousRotation);
        EXPECT_FLOAT_EQ(spin->speed, 50);
        // The flag alone decides this: the object is there after the step exactly when the caller
        // asked to leave it.
        EXPECT_EQ(bool(c->extraParticleSystems[0]), r.leaveExtraEffects);
        EXPECT_EQ(bool(c->extraTransforms[4]), std::string(r.layer).empty()) << "the shadow goes with a layer";
        ASSERT_TRUE(model);  // the model itself stays
        EXPECT_GT(model->transform()->childCount(), 0);
        if (!std::string(r.layer).empty()) {
            // The layer is checked on the model's parts one by one, as a layer set on a parent is
            // not inherited by its children.
            for (engine::Transform* part : model->transform()->children())
                EXPECT_EQ(part->gameObject()->layer(), engine::LayerMask::nameToLayer("UI"));
        }
        (void)shadow;
        // Removes the instance so that the next row starts with its own copy.
        engine::destroy(v);
    }
    // a carousel rider: offset, turned and scaled, parented, its controller off; no displacement
    auto riderTemplate = engine::Resources::load<engine::GameObject>("Prefabs/Characters/" +
                                                                     engine::enumName(main->selectedCharacter->globalType));
    ASSERT_TRUE(riderTemplate);
    engine::GameObject* holder = engine::GameObject::create("Holder");
    engine::GameObject* rider = engine::instantiate(riderTemplate, holder->transform()->position(),
                                                    holder->transform()->rotation(), holder->transform());
    // The offset, the angle and the holder are given by the caller and the scale of 1.5 by the
    // function. The returned displacement is zero here.
    const engine::Vector3 d = GUIPanelActions::stripCharacterAndSetForMenu(
        rider->transform(), "", main->selectedCharacter->globalType, holder->transform(), engine::Vector3(0, 2, -1), -25);
    EXPECT_TRUE(near(d, engine::Vector3()));
    EXPECT_TRUE(near(rider->transform()->localPosition(), engine::Vector3(0, 2, -1)));
    EXPECT_TRUE(near(rider->transform()->localScale(), engine::Vector3(1.5f, 1.5f, 1.5f)));
    // Euler angles are reported from 0 to 360, so a turn of -25 degrees reads as 360 - 25 = 335.
    EXPECT_NEAR(rider->transform()->localEulerAngles().y, 335, 0.1);
    EXPECT_EQ(rider->transform()->parent(), holder->transform());
    EXPECT_FALSE(rider->getComponent<SecondaryCharacterController>()->enabled());
}

// First calls the removal directly for each purpose, then lets a watched ad lead to it. An item
// sits on the vehicle and an ability on the rider, and each purpose may touch only its own side.
TEST_F(MenuStageTest, AnItemOrAbilityRemovedByAnAd) {
    MenuController* hub = MenuController::instance.get();
    auto vehicle = stage->selectedVehicle;
    auto rider = stage->selectedCharacter;
    ASSERT_TRUE(vehicle && rider);
    // A bare asset with just its kind set; the inventories and the save entry are both asked by
    // kind.
    auto item = std::make_shared<ItemAsset>();
    item->globalType = Kind::Item_Permanent_Shield_01;
    struct Row {
        const char* name;
        ADHandler::AD_TYPE adType;
        bool onVehicle, onRider, equipped;
        bool vehicleKeeps, riderKeeps;
    };
    // The same asset is equipped on both sides in three of the rows, so a removal from the wrong
    // side shows up as a wrong keep value. The last row uses a purpose that has nothing to do with
    // removal and must leave both alone.
    const Row rows[] = {
        {"item by ad", ADHandler::AD_TYPE::REMOVE_ITEM_BY_AD, true, true, true, false, true},
        {"ability by ad", ADHandler::AD_TYPE::REMOVE_ABILITY_BY_AD, true, true, true, true, false},
        {"item not equipped", ADHandler::AD_TYPE::REMOVE_ITEM_BY_AD, false, false, false, false, false},
        {"another purpose", ADHandler::AD_TYPE::DOUBLE_KOINS, true, true, true, true, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        if (r.onVehicle) vehicle->inventory->equip(item);
        if (r.onRider) rider->inventory->equip(item);
        UserData& ud = *main->userData;
        auto entry = ud.findVehicleSave(vehicle->globalType);
        // The vehicle may have no save entry yet, and the item's level needs one to be written
        // into.
        if (!entry) entry = ud.addVehicleLevel(vehicle->globalType, 1);
        // Written in every row, also where nothing is equipped, so that row proves the save is
        // cleaned independently of the inventory.
        ud.updateVehicleItemLevel(entry, item->globalType, 1);
        hub->tempItemAssetHolder = engine::GameObject::create("Held");
        GUIPanelActions::RemoveItemOrAbility(item, r.adType, false);
        EXPECT_EQ(vehicle->inventory->HasItem(item->globalType), r.vehicleKeeps);
        EXPECT_EQ(rider->inventory->HasItem(item->globalType), r.riderKeeps);
        bool saved = false;
        for (const auto& sub : ud.findVehicleSave(vehicle->globalType)->listAbilities) saved |= sub.globalType == item->globalType;
        // Only the item purpose cleans the vehicle's save. Removing an ability belongs to the
        // rider and leaves the vehicle's entry as it was.
        EXPECT_EQ(saved, r.adType != ADHandler::AD_TYPE::REMOVE_ITEM_BY_AD) << "the save entry loses the item";
        EXPECT_FALSE(hub->tempItemAssetHolder) << "the held item is cleared";
        // Unequips until the call reports that nothing was removed, so whatever a row left behind,
        // even twice, cannot leak into the next one.
        while (vehicle->inventory->unequip(item->globalType)) {}
        while (rider->inventory->unequip(item->globalType)) {}
        ud.clearVehicleItem(ud.findVehicleSave(vehicle->globalType), item->globalType);
    }
    // no asset: nothing, the held item stays
    hub->tempItemAssetHolder = engine::GameObject::create("Held");
    // Without an asset the function must leave before it clears the held object, unlike the rows
    // above, where even an unrelated purpose clears it.
    GUIPanelActions::RemoveItemOrAbility(nullptr, ADHandler::AD_TYPE::REMOVE_ITEM_BY_AD, false);
    EXPECT_TRUE(hub->tempItemAssetHolder);

    // through a watched ad: the reward takes the held item off the vehicle, once
    ASSERT_TRUE(main->ADHandler);
    ASSERT_TRUE(h->scriptStandIns({{"ads", {{"available", true}, {"reward", true}}}}));
    main->userData->setInt(UserData::IntValues::UserAcceptedTargetedAdvertisements, 1);
    vehicle->inventory->equip(item);
    hub->tempItemAssetHolder = engine::GameObject::create("Held");
    // watchAd receives only the purpose, so the item to remove has to be found through the held
    // object and its ItemData.
    hub->tempItemAssetHolder->addComponent<ItemData>()->itemAsset = item;
    main->ADHandler->InitIronSource(7);
    h->step(3);  // the stand-in has a video ready
    main->ADHandler->watchAd(ADHandler::AD_TYPE::REMOVE_ITEM_BY_AD, "");
    // Checked right after the call and before any step: the ad is pending at this point, and the
    // reward arrives only in the steps that follow.
    ASSERT_TRUE(main->ADHandler->currentAdToWatch);
    h->step(3);
    EXPECT_FALSE(vehicle->inventory->HasItem(item->globalType));
    EXPECT_FALSE(hub->tempItemAssetHolder);
}

// Uses a kind that is in the enum but has no prefab. The loading must fail quietly towards the
// player, with nothing on the holder, and must not fill the log when it is tried again.
TEST_F(MenuStageTest, AMissingTemplateShowsNothingAndIsSaidOncePerPath) {
    // The record is copied because its kind is overwritten next; changing the original would alter
    // the player's selected vehicle.
    auto record = std::make_shared<CharacterData>(*main->selectedVehicle);
    record->globalType = Kind::Vehicle_COMMON;  // a rarity, no vehicle: it has no template
    engine::Transform* holder = holders()[0];
    h->clearLogs();
    // Tried three times with the same path, so that the count of one below shows the repeats are
    // silent.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(stage->instantiateModel(record, holder, true));
    h->step();
    EXPECT_EQ(holder->childCount(), 0);
    EXPECT_EQ(h->countLogs(engine::LogLevel::Warning, "Prefabs/Vehicles/Vehicle_COMMON"), 1);
    // A null object is accepted and gives no shine back, so callers can pass on a failed model
    // without testing it first.
    EXPECT_FALSE(GUIPanelActions::SetShineBehindObject(nullptr, engine::Vector3()));
}

TEST_F(MenuStageTest, RarityColoursComeFromTheConfigurationAndAnyOtherCategoryTakesGreyOnce) {
    // The colours are indexed from 0 while the categories count from 1, so category 4 needs an
    // array of at least four entries.
    const auto& colours = ResLoad::instance->generalConfigsAsset->categoryColors;
    ASSERT_GE(colours.size(), 4u);
    h->clearLogs();
    struct Row {
        int category;
        bool configured;
    };
    // Category 0 appears twice on purpose: both calls must give grey, but only the first may write
    // a warning. Category 5 then shows that the warning is kept per category and not once for all.
    for (const Row& r : {Row{1, true}, Row{2, true}, Row{3, true}, Row{4, true}, Row{0, false}, Row{5, false}, Row{0, false}}) {
        const engine::Color c = RotatingObjectPlatform::categoryColor(Gval::MYSTERYBOXTYPES(r.category));
        // Category 1 takes entry 0 and category 4 takes entry 3.
        if (r.configured) EXPECT_EQ(c, colours[size_t(r.category - 1)]) << r.category;
        else EXPECT_EQ(c, engine::Color(0.5f, 0.5f, 0.5f, 1)) << r.category;
    }
    EXPECT_EQ(h->countLogs(engine::LogLevel::Warning, "no rarity colour for category 0"), 1);
    EXPECT_EQ(h->countLogs(engine::LogLevel::Warning, "no rarity colour for category 5"), 1);
    // no shipped vehicle or rider has a category outside the colours
    for (const List* list : {&main->currentVehicles, &main->currentCharacters})
        for (const auto& record : *list) {
            // Checks the content and not the code: a record outside 1 to 4 would be shown in the
            // grey fallback.
            const int c = int(record->characterInfoAsset->category);
            EXPECT_TRUE(c >= 1 && c <= 4) << engine::enumName(record->globalType) << " has category " << c;
        }
}

// Guards what the other tests and the menu take for granted: anchors set in the scene, and
// templates found by a path in a string, which no compiler checks.
TEST_F(MenuStageTest, TheShippedStageHasEveryAnchorAndItsTemplatesLoad) {
    for (const auto* anchor :
         {&stage->Vehicle_Position_Home, &stage->Vehicle_Positions, &stage->Gatcha_Positions, &stage->Vehicle_Position_Gatcha,
          &stage->Vehicle_Position_Reward, &stage->Vehicle_Position_Missions, &stage->Vehicle_Position_Boss,
          &stage->Vehicle_Positions_ShopVehiclesPurchase, &stage->Object_Positions_Achievement, &stage->Reward_Claim_Position,
          &stage->light_beam, &stage->Character_Position_Current, &stage->Character_Position_Upgraded,
          &stage->Treasure_Position_Home})
        EXPECT_TRUE(*anchor);
    // The stage component sits on the menu camera's own object, so turning the stage turns the
    // view.
    EXPECT_EQ(stage->gameObject()->name(), "Main Camera_player");
    EXPECT_TRUE(Main::darkenedCamera);
    EXPECT_GE(stage->Gatcha_Positions->transform()->childCount(), 1) << "the yard";
    EXPECT_GE(stage->light_beam->transform()->childCount(), 1) << "the spotlight";
    // Five is the number of holders; holder 2 at 20 - 10 * 2 = 0 is the middle, on which the
    // filling and the selection are built.
    ASSERT_EQ(stage->defaultObjectPositions.size(), 5u);
    for (size_t i = 0; i < 5; ++i)
        EXPECT_FLOAT_EQ(stage->defaultObjectPositions[i].localPosition.x, 20.0f - 10.0f * float(i)) << "holder " << i;
    for (const char* path : {"Prefabs/Effects/Glow_Vehicle_Selected", "Prefabs/General/Reward_Mission_Shine",
                             "Prefabs/General/character_shadow", "Prefabs/General/RewardClaimData",
                             "Prefabs/Menu/Menu_Panels/MenuCanvas_vehicles", "Prefabs/Menu/Menu_Panels/MenuCanvas_characters"})
        EXPECT_TRUE(engine::Resources::load<engine::GameObject>(path)) << path;
    // The sprite's path is put together from the colour's name, so a renamed image would be missed
    // only when it is needed.
    for (const char* s : {"Orange", "Green", "Gray"})
        EXPECT_TRUE(engine::Resources::load<engine::Sprite>(std::string("GeneralImages/Stat_Bar_") + s)) << s;
    // a reward carrier carries what it is given
    auto reward = std::make_shared<RewardsAsset::Reward>();
    reward->KoinValue = 250;
    // The carrier must refer to the very reward it was given: comparing shared pointers compares
    // the objects' identity, so an equal copy would fail.
    engine::Transform* carrier = GUIPanelActions::GetRewardInstance(reward, "missions");
    ASSERT_TRUE(carrier);
    EXPECT_EQ(carrier->gameObject()->getComponent<RewardClaimData>()->currentReward, reward);
    EXPECT_EQ(carrier->gameObject()->getComponent<RewardClaimData>()->reward_arg, "missions");
}

// Drives ChangeModelsInMenu directly, without opening panels. Each row names the anchors that must
// be on, and every other one in the full list must be off.
TEST_F(MenuStageTest, EachViewSwitchesOnItsOwnAnchors) {
    using Anchor = engine::Ref<engine::GameObject> RotatingObjectPlatform::*;
    // Pointers to members, so the table names the anchors without an instance and they are looked
    // up on the stage when compared.
    const Anchor all[] = {&RotatingObjectPlatform::Vehicle_Positions, &RotatingObjectPlatform::Vehicle_Position_Home,
                          &RotatingObjectPlatform::Treasure_Position_Home, &RotatingObjectPlatform::light_beam,
                          &RotatingObjectPlatform::Gatcha_Positions, &RotatingObjectPlatform::Vehicle_Position_Missions,
                          &RotatingObjectPlatform::Vehicle_Position_Boss, &RotatingObjectPlatform::Reward_Claim_Position,
                          &RotatingObjectPlatform::Vehicle_Positions_ShopVehiclesPurchase,
                          &RotatingObjectPlatform::Object_Positions_Achievement};
    // A beamZ of 0 means that the spotlight's place is not looked at in that row.
    struct Row {
        Panel panel;
        std::vector<Anchor> on;
        float beamZ;  // the spotlight's local z, when the beam is on
        float cameraPitch;
    };
    // For the riders' view this call alone leaves Vehicle_Positions off, although it is on once
    // the panel has been opened through its button, as the session test shows.
    const Row rows[] = {
        {Panel::MenuCanvas_game_targets, {&RotatingObjectPlatform::Vehicle_Position_Home, &RotatingObjectPlatform::Treasure_Position_Home}, 0, 0},
        {Panel::MenuCanvas_vehicles, {&RotatingObjectPlatform::Vehicle_Positions, &RotatingObjectPlatform::light_beam}, 10, 0},
        {Panel::MenuCanvas_gatcha, {&RotatingObjectPlatform::Gatcha_Positions}, 0, 65},
        {Panel::MenuCanvas_characters, {&RotatingObjectPlatform::light_beam}, 21, 0},
        {Panel::MenuCanvas_themeinfo, {&RotatingObjectPlatform::Vehicle_Position_Missions, &RotatingObjectPlatform::Vehicle_Position_Boss}, 0, 0},
        {Panel::MenuCanvas_reward_claim, {&RotatingObjectPlatform::Reward_Claim_Position}, 0, 0},
        {Panel::MenuCanvas_shop_vehicle_purchase, {&RotatingObjectPlatform::Vehicle_Positions_ShopVehiclesPurchase}, 0, 0},
        {Panel::MenuCanvas_achievements, {&RotatingObjectPlatform::Object_Positions_Achievement}, 0, 0},
        {Panel::MenuCanvas_settings, {}, 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(engine::enumName(r.panel));
        // each view is entered straight from the gacha's turned camera; what an earlier view left on the missions
        // stage goes
        stage->ChangeModelsInMenu(Panel::MenuCanvas_gatcha);
        // A leftover child is planted before each view, so the check for an empty missions anchor
        // has something to find if the clearing fails.
        engine::GameObject::create("Left")->transform()->setParent(stage->Vehicle_Position_Missions->transform(), false);
        stage->ChangeModelsInMenu(r.panel);
        h->step();
        for (Anchor a : all) {
            // An anchor missing from the row is expected to be off, so a view that forgets to
            // switch off its predecessor's anchor fails here.
            const bool on = std::find(r.on.begin(), r.on.end(), a) != r.on.end();
            EXPECT_EQ((stage->*a)->activeSelf(), on) << (stage->*a)->name();
        }
        EXPECT_EQ(stage->Vehicle_Position_Missions->transform()->childCount(), 0);
        if (r.beamZ != 0) {
            EXPECT_FLOAT_EQ(stage->light_beam->transform()->getChild(0)->localPosition().z, r.beamZ);
        }
        EXPECT_NEAR(stage->transform()->eulerAngles().x, r.cameraPitch, 0.1)
            << "the stage sits on the menu camera; only the gacha looks down into its yard";
    }
}

// Follows one won item to the three places it must reach: the cell of the panel, the gacha's stage
// and the player's item count.
TEST_F(MenuStageTest, AWonItemShowsInItsCellAndOnTheGachaStageAndIsBooked) {
    auto item = ResLoad::instance->getItemAsset(Kind::Item_Permanent_Shield_01);
    ASSERT_TRUE(item);
    engine::GameObject* row = engine::GameObject::create("Row");
    // Each cell has the icon as child 0 and the amount as child 1; the order of the setParent
    // calls fixes this, and the function finds the parts by it.
    for (int i = 0; i < 2; ++i) {
        engine::GameObject* cell = engine::GameObject::createWithRectTransform("Cell");
        cell->transform()->setParent(row->transform(), false);
        engine::GameObject* icon = engine::GameObject::createWithRectTransform("Icon");
        icon->addComponent<engine::Image>();
        // Starts switched off, so an active icon afterwards can only come from the call.
        icon->setActive(false);
        icon->transform()->setParent(cell->transform(), false);
        engine::GameObject* label = engine::GameObject::createWithRectTransform("Amount");
        label->addComponent<engine::Text>();
        label->transform()->setParent(cell->transform(), false);
    }
    // The boot may already have given the player this item, so the booking is checked as a
    // difference.
    const int before = main->GetItemCount(item->globalType);
    // The amount is 2 and the cell index is 1, so the second cell is filled and the first must
    // stay as it was.
    GUIPanelActions::InstantiateItemRewardAndSetData(row->transform(), item, 2, engine::Vector3(1.5f, 0, 0), 1);
    engine::Transform* cell = row->transform()->getChild(1);
    EXPECT_TRUE(cell->getChild(0)->gameObject()->activeSelf());
    EXPECT_FALSE(row->transform()->getChild(0)->getChild(0)->gameObject()->activeSelf()) << "only the cell asked for";
    EXPECT_EQ(cell->getChild(1)->gameObject()->getComponent<engine::Text>()->text(), "+2");
    EXPECT_EQ(main->GetItemCount(item->globalType), before + 2);
    engine::Transform* yard = stage->Vehicle_Position_Gatcha->transform();
    ASSERT_EQ(yard->childCount(), 1);
    // rfind with position 0 can only match at the very start, so this tests for a prefix and lets
    // the instance's name carry a suffix.
    EXPECT_EQ(yard->getChild(0)->gameObject()->name().rfind(engine::enumName(item->globalType), 0), 0u);
}

// Uses no fixture, so the game is not booted. It needs python3 on the path; any result other than
// 0, a missing interpreter included, fails the test.
TEST(MenuStageContentTest, TheGeneratorReproducesTheMenuScene) {
    const std::string cmd = "python3 " + testsupport::sourceDir() + "/tools/gen_menu_stage.py --check";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << "run tools/gen_menu_stage.py and commit its output";
}

}  // namespace
