// The gacha yard: placing a layout's boxes on the poses within the budget (byte positions apart
// from poses, the vehicle box, pose 0 never used), the stored yaw, the countdown's colour and the push, and
// on the game's own content: the hub's gacha button opening the yard laid out and saved, a drawn
// box gone after a restart with the vehicle box kept, a new day's yard (also at midnight with the
// panel open), every shipped layout laid out within the shipped poses, and the yard, the claw, the
// drawn box and the reveal where the menu's cameras see them.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/app/WallClock.h"
#include "engine/content/Resources.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/base/GeneralConfigsAsset.h"
#include "game/frame/Loading.h"
#include "game/frame/Main.h"
#include "game/base/ResLoad.h"
#include "game/services/ADHandler.h"
#include "game/services/Analytics.h"
#include "game/ui/framework/GUIPanels.h"
#include "game/ui/framework/Gatcha_Object.h"
#include "game/ui/framework/MenuController.h"
#include "game/ui/framework/MysteryBox.h"
#include "game/ui/framework/RigidbodyPositionSaver.h"
#include "game/ui/framework/RotatingObjectPlatform.h"
#include "game/ui/panels/MenuCanvas_gatcha.h"
#include "tests/support/Harness.h"

namespace {

using IV = UserData::IntValues;
using Panel = Gval::GUIPANEL;
using R = Gval::MYSTERYBOXTYPES;
using Slot = RigidbodyPositionSaver::Slot;
using Slots = RigidbodyPositionSaver::Slots;

// Describes a layout as `placeBoxes` takes it: one record per rarity with a count, in rising order
// of rarity. A rarity with no boxes keeps its record with count 0. The first list entry names
// `std::pair` so that the compiler can work out the type of the rest.
Slots groups(int common, int rare, int epic, int legendary) {
    Slots out;
    for (auto [r, n] : {std::pair{R::Mystery_Box_COMMON, common}, {R::Mystery_Box_RARE, rare},
                        {R::Mystery_Box_EPIC, epic}, {R::Mystery_Box_LEGENDARY, legendary}}) {
        auto s = std::make_shared<Slot>();
        s->mysteryBoxType = r;
        s->count = n;
        out.push_back(s);
    }
    return out;
}

// A placed box is a record whose rarity is not NONE. Boxes that found no place keep their records,
// so the size of the list alone would count them too.
int placedCount(const Slots& s) {
    return int(std::count_if(s.begin(), s.end(), [](const auto& x) { return x->mysteryBoxType != R::NONE; }));
}

// Checks rules that must hold for any random placement instead of one fixed result. Every layout
// is therefore run with twenty seeds.
TEST(GachaYardTest, PlacementGivesEachBoxItsBytePositionAFreePoseAndMarksTheLastVehicleRarityBox) {
    struct Case {
        const char* name;
        Slots layout;
        int poses;
        R vehicle;
        int expectPlaced;
    };
    // The expected number is the sum of the groups, such as 5 + 2 + 1 = 8, except where the budget
    // runs out: 400 / 2 allows at most 200 of the 300 boxes.
    const Case cases[] = {
        {"roomy yard", groups(5, 2, 1, 0), 21, R::Mystery_Box_RARE, 8},
        {"all rarities", groups(4, 2, 1, 1), 21, R::Mystery_Box_LEGENDARY, 8},
        {"no box of the vehicle rarity", groups(5, 2, 1, 0), 21, R::Mystery_Box_LEGENDARY, 8},
        {"thirteen boxes", groups(7, 3, 2, 1), 21, R::Mystery_Box_COMMON, 13},
        // the probe wraps at the box count, not the pose count: boxes past the last pose are placed
        // (they stand on a random pose when spawned)
        {"more boxes than poses", groups(6, 0, 0, 0), 4, R::Mystery_Box_COMMON, 6},
        // each placed box costs two of the budget of 400
        {"past the budget", groups(300, 0, 0, 0), 400, R::Mystery_Box_COMMON, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int seed = 1; seed <= 20; ++seed) {
            engine::Random::initState(seed);
            int total = 0;
            for (const auto& g : c.layout) total += g->count;
            // Starts at a value that no case expects, so the call must write the result itself,
            // including -1 when no box has the vehicle rarity.
            int32_t vehicle = 99;
            const Slots placed = RigidbodyPositionSaver::placeBoxes(c.layout, c.poses, c.vehicle, vehicle);
            ASSERT_EQ(int(placed.size()), total) << "one record per box of the layout";
            // When not every box can be placed, the test asks for an upper bound and at least one
            // box, not for an exact number.
            if (c.expectPlaced < total) {
                EXPECT_LE(placedCount(placed), c.expectPlaced);
                EXPECT_GT(placedCount(placed), 0);
            } else {
                EXPECT_EQ(placedCount(placed), c.expectPlaced);
            }
            std::set<int> poses;
            int lastOfVehicleRarity = -1;
            for (int i = 0; i < int(placed.size()); ++i) {
                const Slot& s = *placed[size_t(i)];
                // Placed boxes must come first and without gaps. At the first empty record, all
                // the later ones are checked to be empty too, and the loop ends.
                if (s.mysteryBoxType == R::NONE) {
                    for (int j = i; j < int(placed.size()); ++j) EXPECT_EQ(placed[size_t(j)]->mysteryBoxType, R::NONE);
                    break;
                }
                EXPECT_EQ(s.indexOnGatcha, i) << "the byte position is the slot's position";
                EXPECT_GT(s.poseOnGatcha, 0) << "pose 0 is never used";
                // The bound follows whichever is larger, the pose count or the box count plus one.
                // Six boxes on 4 poses give max(4, 7) = 7, so numbers 1 to 6 may appear. Eight
                // boxes on 21 poses must stay below 21.
                EXPECT_LT(s.poseOnGatcha, std::max(c.poses, total + 1));
                // The set refuses a number it already holds, so a repeated pose makes `second`
                // false.
                EXPECT_TRUE(poses.insert(s.poseOnGatcha).second) << "each pose holds one box";
                // Overwritten on each match, so it ends on the last box of that rarity, or stays
                // -1 if there is none. The call must report the same index.
                if (s.mysteryBoxType == c.vehicle) lastOfVehicleRarity = i;
            }
            EXPECT_EQ(vehicle, lastOfVehicleRarity);
        }
    }
}

// With no poses at all the call must still return normally, and it must replace the old vehicle
// index of 5 with -1.
TEST(GachaYardTest, PlacementWithoutPosesPlacesNothing) {
    int32_t vehicle = 5;
    const Slots placed = RigidbodyPositionSaver::placeBoxes(groups(2, 1, 0, 0), 0, R::Mystery_Box_COMMON, vehicle);
    EXPECT_EQ(placedCount(placed), 0);
    EXPECT_EQ(vehicle, -1);
}

// Checks two pure conversions of the panel, the yaw as it is saved and the colour of the reset
// countdown, without booting the game.
TEST(GachaYardTest, YawStorageAndCountdownColour) {
    struct Yaw {
        float degrees;
        int stored;
    };
    // The yaw is stored in thousandths of a degree after whole turns are taken off, and it keeps
    // its sign: 400 becomes 40 and then 40000, while -725 becomes -5 and then -5000. A result of 0
    // is stored as 1, because a stored rotation of 0 means that no yard is laid out.
    for (Yaw y : {Yaw{0, 1}, Yaw{0.0004f, 1}, Yaw{45.5f, 45500}, Yaw{359, 359000}, Yaw{-90, -90000}, Yaw{400, 40000},
                  Yaw{-725, -5000}})
        EXPECT_EQ(MenuCanvas_gatcha::storedYaw(y.degrees), y.stored) << y.degrees;
    struct Tint {
        int seconds;
        float e;
    };
    // Green and blue fall in a straight line over the last hour, from 255 to 120. At 1800 seconds
    // half of the 135 is gone, leaving 255 - 67.5 = 187.5. Above an hour the colour stays white,
    // and red is full throughout.
    for (Tint t : {Tint{7200, 1}, Tint{3600, 1}, Tint{1800, (255 - 67.5f) / 255}, Tint{0, 120.0f / 255}}) {
        const engine::Color c = MenuCanvas_gatcha::resetTimeColor(t.seconds);
        EXPECT_FLOAT_EQ(c.r, 1) << t.seconds;
        EXPECT_NEAR(c.g, t.e, 1e-5) << t.seconds;
        EXPECT_NEAR(c.b, t.e, 1e-5) << t.seconds;
    }
}

// ---- on the game's own content ----

testsupport::Harness::Options session(const std::string& dataDir) {
    // The data folder is a parameter so that two harnesses can share one, which is how a restart
    // is played below. The other tests pass an empty string.
    testsupport::Harness::Options o;
    o.boot = true;
    o.dataDir = dataDir;
    o.switches = {{"GDPRQueryDisabled", "true"}, {"DisableTutorial_GamePlay", "true"}};
    return o;
}

bool atHome() {
    return !Loading::instance && engine::SceneManager::activeScene()->name() == "MainMenu" &&
           GUIPanels::isPanelActive(Panel::MenuCanvas_game_targets);
}

RigidbodyPositionSaver* yard() { return RigidbodyPositionSaver::onStage(); }

// Gives an empty list when no yard is on stage, so callers can check the size without a null
// check.
std::vector<MysteryBox*> liveBoxes() { return yard() ? yard()->boxes() : std::vector<MysteryBox*>{}; }

// Rebuilds the saved yard as 13 values placed by `indexOnGatcha`. Positions without a record stay
// 0, so two snapshots can be compared as whole vectors. Each loaded index must lie between 0 and
// 12.
std::vector<int> savedBytes() {
    std::vector<std::shared_ptr<Slot>> slots;
    Main::instance->userData->loadMysteryBoxes(slots);
    std::vector<int> out(13, 0);
    for (const auto& s : slots) out[size_t(s->indexOnGatcha)] = int(s->mysteryBoxType);
    return out;
}

// Unlike a full setup helper, this neither waits for the home view nor touches the tutorial slots.
// Callers must have reached home first.
void openGacha(testsupport::Harness& h) {
    ASSERT_TRUE(h.pressButton("GUIPanels/MenuCanvas_nodestroy/Main_Buttons/Button_Gatcha"));
    ASSERT_TRUE(h.stepUntil([] { return GUIPanels::isPanelActive(Panel::MenuCanvas_gatcha); }, 60));
    h.step(2);
}

// Plays two sessions on the same data folder. The first opens a yard and draws a box, and the
// second must show the same yard without that box.
TEST(GachaYardTest, TheGachaButtonOpensASavedYardThatADrawAndARestartKeepInStep) {
    // Declared outside the inner block so that the folder outlives the first harness. That harness
    // is gone at the end of the block, before the second starts on the same data.
    testsupport::TempContent data;
    std::vector<int> bytesAfterDraw;
    int vehicleIndex = -1;
    {
        testsupport::Harness h(session(data.root()));
        ASSERT_TRUE(h.stepUntilRealTime(atHome));
        Main::instance->userData->setInt(IV::TutorialGeneralFlags, -1);
        Main::instance->userData->setInt(IV::RunCount, 2);
        Main::instance->userData->setInt(IV::TutorialSkipped, 0);
        openGacha(h);
        UserData& ud = *Main::instance->userData;
        EXPECT_NE(ud.getInt(IV::MysteryBoxYardRotation), 0) << "a yard is laid out";
        const auto& slots = Main::instance->PlayStateValuesInfo->mysteryBoxSlots;
        const std::vector<MysteryBox*> boxes = liveBoxes();
        // The yard must hold one live box for each record that is not NONE, so the objects on
        // stage and the slot records agree before anything is drawn.
        ASSERT_EQ(int(boxes.size()), placedCount(slots));
        ASSERT_GE(boxes.size(), 2u);
        std::vector<int> bytes = savedBytes();
        for (const auto& s : slots)
            if (s->mysteryBoxType != R::NONE) {
                EXPECT_EQ(bytes[size_t(s->indexOnGatcha)], int(s->mysteryBoxType));
            }
        vehicleIndex = ud.getInt(IV::MysteryBoxVehicle_Index);
        int withMarker = 0;
        // More than two children means the box carries the marker. Its slot index must then be the
        // saved vehicle index, and the count below makes sure that no second box has one.
        for (MysteryBox* b : boxes)
            if (b->transform()->childCount() > 2) {
                ++withMarker;
                EXPECT_EQ(b->mysteryBoxGatchaSlotInfo->indexOnGatcha, vehicleIndex);
            }
        EXPECT_EQ(withMarker, vehicleIndex >= 0 ? 1 : 0) << "only the vehicle box carries the marker";
        // a draw of a box that is not the vehicle box clears the byte its slot names
        MysteryBox* drawn = nullptr;
        // Takes the last box that is not the vehicle box. With at least two boxes and at most one
        // vehicle box, there is always one to find. Leaving the vehicle box in place lets the
        // second session check its marker.
        for (MysteryBox* b : boxes)
            if (b->mysteryBoxGatchaSlotInfo->indexOnGatcha != vehicleIndex) drawn = b;
        ASSERT_TRUE(drawn);
        const int drawnByte = drawn->mysteryBoxGatchaSlotInfo->indexOnGatcha;
        ASSERT_TRUE(Gatcha_Object::onStage());
        // Only the bookkeeping of a draw is needed, so the claw's play is skipped.
        Gatcha_Object::onStage()->saveGatchaReward(drawn);
        EXPECT_EQ(drawn->mysteryBoxGatchaSlotInfo->mysteryBoxType, R::NONE);
        bytesAfterDraw = savedBytes();
        EXPECT_EQ(bytesAfterDraw[size_t(drawnByte)], 0);
        // The save is written again from the live slots. The drawn slot is NONE by now, so its
        // byte must stay 0.
        RigidbodyPositionSaver::saveYard(ud, slots);
        EXPECT_EQ(savedBytes(), bytesAfterDraw) << "saving again brings no drawn box back";
    }
    testsupport::Harness h(session(data.root()));
    ASSERT_TRUE(h.stepUntilRealTime(atHome));
    openGacha(h);
    EXPECT_EQ(savedBytes(), bytesAfterDraw) << "the reloaded yard lacks the drawn box";
    int expected = 0;
    // Each comparison adds 1 for a byte that is not 0, which gives the number of boxes the
    // reopened yard must show.
    for (int b : bytesAfterDraw) expected += b != 0;
    EXPECT_EQ(int(liveBoxes().size()), expected);
    EXPECT_EQ(Main::instance->userData->getInt(IV::MysteryBoxVehicle_Index), vehicleIndex);
    if (vehicleIndex >= 0) {
        int withMarker = 0;
        for (MysteryBox* b : liveBoxes()) withMarker += b->transform()->childCount() > 2;
        EXPECT_EQ(withMarker, 1) << "the vehicle box keeps its marker";
    }
}

// Goes through three reasons for a new yard in one session: the reset slot found on opening,
// midnight while the panel is open, and the reset ad.
TEST(GachaYardTest, ANewDayLaysOutANewYardAlsoAtMidnightWithThePanelOpen) {
    testsupport::Harness h(session(""));
    ASSERT_TRUE(h.stepUntilRealTime(atHome));
    UserData& ud = *Main::instance->userData;
    ud.setInt(IV::TutorialGeneralFlags, -1);
    ud.setInt(IV::TutorialSkipped, 0);
    const int week = ud.getInt(IV::LoginCalendarWeekNumber);
    // Asks for a new yard before the panel opens. The slot must read 0 afterwards, which shows
    // that the request was used up.
    ud.setInt(IV::Reset_Gacha_Yard, 1);
    openGacha(h);
    EXPECT_EQ(ud.getInt(IV::Reset_Gacha_Yard), 0);
    // Remembered because it moves when a yard is laid out. A changed value shows a new layout even
    // if the number of boxes happens to stay the same.
    const int step = ud.getInt(IV(145));
    EXPECT_EQ(ud.getInt(IV::LoginCalendarWeekNumber), week) << "a yard reset leaves the calendar week alone";
    EXPECT_GT(liveBoxes().size(), 0u);
    // midnight with the panel open: the hub's daily reset sets the yard up at once
    ASSERT_TRUE(GUIPanels::isPanelActive(Panel::MenuCanvas_gatcha));
    // With the server clock dropped and the UTC offset at zero, midnight falls on a whole multiple
    // of 86400 seconds.
    Analytics::serverClock = nullptr;
    engine::WallClock::setUtcOffset(std::chrono::seconds(0));
    // Fixes the clock at half a second before a midnight: one second short of the day's boundary
    // plus 500 milliseconds.
    engine::WallClock::setFixed(std::chrono::system_clock::time_point(std::chrono::seconds(86400 * 20000 - 1)) +
                                std::chrono::milliseconds(500));
    // The destructor gives the clock back on every way out of the test, including an early return
    // from a failed ASSERT, so later tests do not run on the fixed time.
    struct ClockBack {
        ~ClockBack() { engine::WallClock::reset(); }
    } clockBack;
    // Five advances of 100 ms reach midnight, so ten rounds are enough for the hub to notice. The
    // loop stops as soon as the reset flag is set.
    for (int i = 0; i < 10 && !Main::instance->resetDailyEvents; ++i) {
        h.step();
        engine::WallClock::advance(std::chrono::milliseconds(100));
    }
    ASSERT_TRUE(Main::instance->resetDailyEvents) << "the hub saw midnight";
    EXPECT_EQ(ud.getInt(IV::Reset_Gacha_Yard), 0) << "and the open panel laid out the new yard";
    EXPECT_NE(ud.getInt(IV(145)), step) << "the vehicle box moved on to the next rarity";
    EXPECT_GT(liveBoxes().size(), 0u);
    // a yard-reset ad lays out a new yard even while boxes are left
    ASSERT_TRUE(h.scriptStandIns({{"ads", {{"available", true}, {"reward", true}}}}));
    ud.setInt(IV::UserAcceptedTargetedAdvertisements, 1);
    // Read again after the midnight layout, so the comparison below covers the ad's effect alone.
    const int beforeAd = ud.getInt(IV(145));
    ASSERT_TRUE(Main::instance->ADHandler);
    Main::instance->ADHandler->InitIronSource(7);
    h.step();
    Main::instance->ADHandler->watchAd(ADHandler::AD_TYPE::RESET_GACHA_YARD, "");
    h.step(3);
    EXPECT_NE(ud.getInt(IV(145)), beforeAd);
    EXPECT_GT(liveBoxes().size(), 0u);
}

// Checks the shipped content against what the code relies on: templates that load, layouts that
// fit the save and the poses, and generated files that are up to date.
TEST(GachaYardTest, EveryShippedLayoutFitsTheShippedPosesAndTheTemplatesLoad) {
    testsupport::Harness h(session(""));
    ASSERT_TRUE(h.stepUntilRealTime(atHome));
    auto configs = engine::Resources::load<GeneralConfigsAsset>("XFiles/Configs/GeneralConfigsAsset");
    ASSERT_TRUE(configs);
    for (const char* name : {"Mystery_Box_COMMON", "Mystery_Box_RARE", "Mystery_Box_EPIC", "Mystery_Box_LEGENDARY"}) {
        auto t = engine::Resources::load<engine::GameObject>(std::string("Prefabs/General/") + name);
        ASSERT_TRUE(t) << name;
        EXPECT_TRUE(t->getComponent<MysteryBox>()) << name;
        // A template must have exactly two children, because a third is what marks the vehicle
        // box. One extra child in the content would make every box of that rarity look like it.
        EXPECT_EQ(t->transform()->childCount(), 2) << name;
    }
    EXPECT_TRUE(engine::Resources::load<engine::GameObject>("Prefabs/General/MysteryBox_VEHICLE"));
    for (const char* rarity : {"COMMON", "RARE", "EPIC", "LEGENDARY"})
        for (const std::string& path : {std::string("Prefabs/Ragdolls/Mystery_Box_") + rarity + "_Ragdoll",
                                       std::string("Prefabs/Effects/Mystery_Box_") + rarity,
                                       std::string("Prefabs/Effects/Glow_Mystery_Box_Contents_") + rarity})
            EXPECT_TRUE(engine::Resources::load<engine::GameObject>(path)) << path;
    for (const char* path : {"Prefabs/Effects/Glow_Mystery_Box_Contents", "Prefabs/Effects/Effect_Gacha_Refresh",
                             "Prefabs/Effects/UI_MysteryBox_Reward", "Prefabs/General/Raccoon_Claw"})
        EXPECT_TRUE(engine::Resources::load<engine::GameObject>(path)) << path;
    EXPECT_TRUE(engine::Resources::load<engine::GameObject>("Prefabs/Menu/Menu_Panels/MenuCanvas_gatcha"));
    ASSERT_TRUE(yard());
    const int poses = int(yard()->objectsInfos.size());
    for (size_t i = 0; i < configs->mysteryBoxChances.size(); ++i) {
        const auto& l = configs->mysteryBoxChances[i];
        const int total = l.MysteryBoxChance_COMMON + l.MysteryBoxChance_RARE + l.MysteryBoxChance_EPIC +
                          l.MysteryBoxChance_LEGENDARY;
        EXPECT_LE(total, 13) << "layout " << i;
        // Strictly fewer boxes than poses, since pose 0 is not used: 21 poses offer places for 20
        // boxes. The limit of 13 above matches the number of saved positions.
        EXPECT_LT(total, poses) << "layout " << i;
        // Poses are picked at random, so each layout is placed with ten seeds, and every box must
        // find a place each time.
        for (int seed = 1; seed <= 10; ++seed) {
            engine::Random::initState(seed);
            int32_t vehicle = -1;
            const Slots placed = RigidbodyPositionSaver::placeBoxes(
                groups(l.MysteryBoxChance_COMMON, l.MysteryBoxChance_RARE, l.MysteryBoxChance_EPIC,
                       l.MysteryBoxChance_LEGENDARY),
                poses, R::Mystery_Box_COMMON, vehicle);
            EXPECT_EQ(placedCount(placed), total) << "layout " << i << " seed " << seed;
        }
    }
    // Runs the generator in check mode as a separate process, so `python3` must be available where
    // the tests run. An exit status other than 0 fails the test.
    const std::string cmd = "python3 " + testsupport::sourceDir() + "/tools/gen_gacha.py --check";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << "run tools/gen_gacha.py and commit its output";
}

}  // namespace

namespace {

// Puts two boxes at chosen distances from the target, one 2 units away and one at exactly the same
// place, and applies the push directly without a draw.
TEST(GachaYardTest, ThePushSendsNearBoxesAwayAndSkipsOneAtTheDrawnBoxsPlace) {
    testsupport::Harness h(session(""));
    ASSERT_TRUE(h.stepUntilRealTime(atHome));
    Main::instance->userData->setInt(IV::TutorialGeneralFlags, -1);
    openGacha(h);
    std::vector<MysteryBox*> boxes = liveBoxes();
    ASSERT_GE(boxes.size(), 3u);
    MysteryBox* target = boxes[0];
    MysteryBox* near = boxes[1];
    MysteryBox* same = boxes[2];
    const engine::Vector3 centre = target->transform()->position();
    near->transform()->setPosition(centre + engine::Vector3(2, 0, 0));
    // At distance zero there is no direction to push in. Dividing by that distance would give
    // values that are not finite, which the last check of this test looks for.
    same->transform()->setPosition(centre);
    h.step();
    yard()->giveForceToBoxesBasedOnDistance(target);
    auto* nearBody = near->gameObject()->getComponent<engine::Rigidbody>();
    auto* sameBody = same->gameObject()->getComponent<engine::Rigidbody>();
    ASSERT_TRUE(nearBody && sameBody);
    EXPECT_FALSE(nearBody->isKinematic()) << "a pushed box falls free";
    EXPECT_TRUE(sameBody->isKinematic()) << "a box at the drawn box's place is not pushed";
    // The push shows in the velocity once physics has run. The near box stands on the positive x
    // side, so its x velocity must be above zero.
    h.step(2);
    EXPECT_GT(nearBody->velocity().x, 0) << "pushed away from the drawn box";
    const engine::Vector3 p = same->transform()->position();
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
}

}  // namespace

namespace {

// Viewport coordinates run from 0 to 1 across the picture, and z is the distance in front of the
// camera. The test on z is needed because a point behind the camera can still give x and y within
// the range.
bool inView(engine::Camera* cam, engine::Vector3 world) {
    const engine::Vector3 p = cam->worldToViewportPoint(world);
    return p.z > cam->nearClipPlane && p.x >= 0 && p.x <= 1 && p.y >= 0 && p.y <= 1;
}

// The yard lies where the turned menu camera looks, whatever the yard's turn: every corner of a box on
// every pose and the claw are in view at the phone's shape; the darkened camera (whose ray a tap
// takes) looks along with it, and the drawn box's waiting spot and the reveal's spot are in view.
TEST(GachaYardTest, TheTurnedCameraSeesTheWholeYardTheClawTheDrawnBoxAndTheReveal) {
    testsupport::Harness h(session(""));
    ASSERT_TRUE(h.stepUntilRealTime(atHome));
    Main::instance->userData->setInt(IV::TutorialGeneralFlags, -1);
    openGacha(h);
    ASSERT_TRUE(Main::playerCamera && Main::darkenedCamera);
    engine::Camera* player = Main::playerCamera->getComponent<engine::Camera>();
    engine::Camera* darkened = Main::darkenedCamera->getComponent<engine::Camera>();
    ASSERT_TRUE(player && darkened);
    // Width over height, 0.5625. Both cameras get this shape so the result does not depend on the
    // window of the test run, and both are reset at the end.
    const float phone = 540.0f / 960.0f;
    player->setAspect(phone);
    darkened->setAspect(phone);
    EXPECT_NEAR(Main::playerCamera->transform()->rotation().eulerAngles().x, 65, 0.01f);

    RigidbodyPositionSaver* y = yard();
    ASSERT_TRUE(y);
    auto tmpl = engine::Resources::load<engine::GameObject>("Prefabs/General/Mystery_Box_COMMON");
    ASSERT_TRUE(tmpl);
    auto* collider = tmpl->getComponent<engine::BoxCollider>();
    ASSERT_TRUE(collider);
    // Half the collider's size gives the distance from a box's centre to each face, from which the
    // corners are built.
    const engine::Vector3 half = collider->size() * 0.5f;
    engine::Transform* root = y->transform();
    // The yard's own rotation is kept and put back after the loop, so the checks that follow see
    // the scene as it was opened.
    const engine::Quaternion turned = root->rotation();
    for (float yaw : {0.0f, 30.0f, 45.0f, 90.0f, 135.0f, 200.0f, 290.0f}) {
        root->setRotation(engine::Quaternion::Euler(0, yaw, 0));
        for (size_t i = 0; i < y->objectsInfos.size(); ++i) {
            const auto& pose = y->objectsInfos[i];
            const engine::Vector3 centre = root->transformPoint(pose.localPos);
            // The yard's turn is applied on the left of the pose's own rotation, so a corner is
            // first turned with its box and then with the yard.
            const engine::Quaternion r = root->rotation() * pose.localRot;
            // The three low bits of `c` choose the sign on x, y and z, so 0 to 7 gives all eight
            // corners. For example, 5 is +x, -y, +z.
            for (int c = 0; c < 8; ++c) {
                const engine::Vector3 corner(c & 1 ? half.x : -half.x, c & 2 ? half.y : -half.y, c & 4 ? half.z : -half.z);
                EXPECT_TRUE(inView(player, centre + r * corner)) << "pose " << i << " at yaw " << yaw;
            }
        }
    }
    root->setRotation(turned);

    Gatcha_Object* claw = Gatcha_Object::onStage();
    ASSERT_TRUE(claw && claw->Raccoon_Claw && claw->Pos_mysterybox);
    EXPECT_TRUE(inView(player, claw->Raccoon_Claw->transform()->position())) << "the claw";
    // the darkened camera turns with the menu camera: what it draws and where a tap's ray goes
    // are where the player looks
    EXPECT_LT(engine::Vector3::Distance(Main::darkenedCamera->transform()->forward(),
                                        Main::playerCamera->transform()->forward()), 1e-4f);
    EXPECT_LT(engine::Vector3::Distance(Main::darkenedCamera->transform()->position(),
                                        Main::playerCamera->transform()->position()), 1e-4f);
    engine::Transform* anchor = claw->Pos_mysterybox->transform();
    for (int c = 0; c < 8; ++c) {
        // the waiting box turns about its up axis: its corners stay within this box
        const engine::Vector3 corner(c & 1 ? 1.3f : -1.3f, c & 2 ? half.y : -half.y, c & 4 ? 1.3f : -1.3f);
        // The corners are local to the anchor, so `transformPoint` brings in its place and
        // rotation. They are tested against the darkened camera, because that is the one that
        // draws the waiting box.
        EXPECT_TRUE(inView(darkened, anchor->transformPoint(corner))) << "the drawn box waits in view";
    }
    RotatingObjectPlatform* stage = RotatingObjectPlatform::instance.get();
    ASSERT_TRUE(stage && stage->Vehicle_Position_Gatcha);
    engine::Transform* reveal = stage->Vehicle_Position_Gatcha->transform();
    EXPECT_TRUE(inView(darkened, reveal->position())) << "the reveal's spot";
    EXPECT_TRUE(inView(darkened, reveal->position() + reveal->up() * 2)) << "and the top of a vehicle on it";
    // The point lies 2 units below the reveal spot and 2.7 units against its forward direction,
    // both measured along the spot's own axes.
    EXPECT_TRUE(inView(darkened, reveal->position() - reveal->up() * 2 - reveal->forward() * 2.7f))
        << "and a rider, who stands lower and nearer";
    player->resetAspect();
    darkened->resetAspect();
}

}  // namespace
