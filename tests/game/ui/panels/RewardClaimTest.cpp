// The reward claim panel on the game's own content, handed each kind of reward as the calendar and
// mission claims hand it over: what each kind grants, once; the items' places and the totem's
// landing anchor; which rewards glow and on which frame; the extra part a rewarded ad buys; and
// what flies out, and where the panel hands over, when it closes.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/base/GeneralConfigsAsset.h"
#include "game/frame/Loading.h"
#include "game/frame/Main.h"
#include "game/base/ResLoad.h"
#include "game/progression/ItemAsset.h"
#include "game/progression/PlayerAchievements.h"
#include "game/progression/PlayerProgress.h"
#include "game/progression/TaskHandler.h"
#include "game/progression/CharacterData.h"
#include "game/progression/CharacterInfoAsset.h"
#include "game/services/ADHandler.h"
#include "game/ui/framework/GUIPanelActions.h"
#include "game/ui/framework/GUIPanels.h"
#include "game/ui/framework/MenuController.h"
#include "game/ui/framework/NotificationItem.h"
#include "game/ui/framework/RotatingObjectPlatform.h"
#include "game/ui/panels/MenuCanvas_reward_claim.h"
#include "tests/support/Harness.h"
#include "tests/support/MenuSession.h"

namespace {

using IV = UserData::IntValues;
using Panel = Gval::GUIPANEL;
using R = Gval::MYSTERYBOXTYPES;
using Reward = RewardsAsset::Reward;
using Show = NotificationItem::NOTIFICATIONITEMSHOWTYPE;

// Both functions are static and work on plain numbers, so this test needs no game session; the
// fixture further down boots one for the rest.
TEST(RewardClaimTest, ItemPlacesAndTheLandingAnchorOfATotemPiece) {
    // Piece 0 stands raised in the middle, and 1 and 2 mirror each other at its sides. From 3 on
    // the places run off in a line, with x = i, y = i - 2 and z = i - 0.5, so piece 4 lands at (4,
    // 2, 3.5).
    const std::pair<int, engine::Vector3> offsets[] = {
        {0, {0, 1, 0}}, {1, {-2, 0, 1.5f}}, {2, {2, 0, 1.5f}}, {3, {3, 1, 2.5f}}, {4, {4, 2, 3.5f}}};
    for (auto [i, want] : offsets) {
        const engine::Vector3 got = MenuCanvas_reward_claim::itemOffset(i);
        EXPECT_NEAR(got.x, want.x, 1e-5) << i;
        EXPECT_NEAR(got.y, want.y, 1e-5) << i;
        EXPECT_NEAR(got.z, want.z, 1e-5) << i;
    }
    // The anchor is the count less one, held within 0 and the last anchor: 3 of 5 gives 2, 7 of 5
    // would give 6 and is held at 4, and 0 or -1 are held at 0. With no anchors at all there is no
    // valid index, and the answer is -1.
    struct Case {
        int itemCount, anchors, anchor;
    } anchors[] = {
        {3, 5, 2}, {1, 5, 0}, {5, 5, 4},
        {0, 5, 0},   // a count of 0 lands as piece 1
        {-1, 5, 0},  // a theme without a totem definition
        {7, 5, 4},   // past the totem's anchors
        {3, 0, -1},  // a totem without anchors
    };
    for (const Case& c : anchors)
        EXPECT_EQ(MenuCanvas_reward_claim::totemAnchorIndex(c.itemCount, c.anchors), c.anchor)
            << c.itemCount << " of " << c.anchors;
}

// ---- on the game's own content ----

class RewardClaimSession : public ::testing::Test {
protected:
    // The harness has to reach the home view before Main and its user data are read. If that wait
    // fails, googletest skips the test body, so no test runs with main and ud still null.
    void SetUp() override {
        h = std::make_unique<testsupport::Harness>(testsupport::menuSession());
        ASSERT_TRUE(h->stepUntilRealTime(testsupport::atHomeView));
        main = Main::instance.get();
        ud = main->userData.get();
        // -1 has every bit set, so each flag kept in this value reads as set.
        ud->setInt(IV::TutorialGeneralFlags, -1);  // the menu's explanations were seen
        ud->setInt(IV::RunCount, 3);
    }

    // Opens the panel as the calendar's claim does: a carrier with the reward.
    MenuCanvas_reward_claim* claim(const std::shared_ptr<Reward>& reward) {
        GUIPanels::showGUIPanel(Panel::MenuCanvas_reward_claim,
                                reward ? GUIPanelActions::GetRewardInstance(reward, "dailycalendarlogin") : nullptr);
        // The cast gives null when the panel is not there or has another class, which is why
        // callers assert the result before using it. No frame is stepped here, so a caller sees
        // the panel as it is straight after opening.
        return dynamic_cast<MenuCanvas_reward_claim*>(GUIPanels::getInstance(Panel::MenuCanvas_reward_claim));
    }
    // The 60 frames let the closing and its effects run out before the next case opens the same
    // panel. A test that looks at what happens at the moment of closing calls closePanel itself
    // instead.
    void closeClaim() {
        GUIPanels::closePanel(Panel::MenuCanvas_reward_claim);
        h->step(60);
    }

    // Entries without an info asset are passed over, so callers may read the category of what they
    // get. The state is read at the time of the call: once a claim has unlocked a character, the
    // same call with false returns a later one, or null when none is left.
    std::shared_ptr<CharacterData> firstOf(const Main::CharacterList& list, bool unlocked) const {
        for (const auto& c : list)
            if (c && c->characterInfoAsset && c->isUnlocked() == unlocked) return c;
        return nullptr;
    }
    // An item qualifies only if its count is not negative and its type name has an integer slot in
    // the user data, because the tests compare the stock before and after a grant. The result can
    // hold fewer than two.
    std::vector<std::shared_ptr<ItemAsset>> twoItems() const {
        std::vector<std::shared_ptr<ItemAsset>> out;
        for (const auto& item : ResLoad::instance->itemAssets)
            if (item && main->progress().GetItemCount(item->globalType) >= 0 &&
                UserData::findIntSlot(engine::enumName(item->globalType)) && out.size() < 2)
                out.push_back(item);
        return out;
    }
    // Items are told apart by what they notify when they are destroyed. Without a hub or its
    // effects root nothing can be flying, so the list is empty.
    std::vector<NotificationItem*> flying(Show kind) const {
        std::vector<NotificationItem*> out;
        MenuController* hub = MenuController::instance.get();
        if (!hub || !hub->menuEffects) return out;
        for (auto* item : hub->menuEffects->getComponentsInChildren<NotificationItem>(true))
            if (item->myNotificationWhenDestroy == kind) out.push_back(item);
        return out;
    }

    // The fixture is built anew for each test, so every test has its own session. The harness is
    // owned here; the two raw pointers below are only borrowed from the running game and must not
    // be deleted.
    std::unique_ptr<testsupport::Harness> h;
    Main* main = nullptr;
    UserData* ud = nullptr;
};

// All cases run in one session and their grants add up, so each one is judged by the difference
// between two snapshots and not by absolute balances.
TEST_F(RewardClaimSession, EachKindOfRewardIsGrantedOnceInTheOrderOfItsCases) {
    // Read from the game's configuration, so the expected koins follow when the content is
    // retuned.
    const int scrapped = ResLoad::instance->generalConfigsAsset->Scrapped_Get_Koins_Value;
    // The four characters are picked before anything is granted. The first case unlocks
    // lockedRider, so a later search would no longer find the same one.
    auto lockedRider = firstOf(main->currentCharacters, false);
    auto ownedRider = firstOf(main->currentCharacters, true);
    auto lockedVehicle = firstOf(main->currentVehicles, false);
    auto ownedVehicle = firstOf(main->currentVehicles, true);
    ASSERT_TRUE(lockedRider && ownedRider && lockedVehicle && ownedVehicle);
    const auto items = twoItems();
    ASSERT_EQ(items.size(), 2u);
    auto totem = ResLoad::instance->TotemAssets.empty() ? nullptr : ResLoad::instance->TotemAssets[0];
    ASSERT_TRUE(totem);

    // This holds the balances a grant may touch. The same struct serves as a reading of the
    // current state and, in the case table, as the expected change.
    struct Snapshot {
        int koins, boxes, item0, item1, vehiclePoints;
    };
    // Vehicle points are read from ownedVehicle alone, the vehicle that the owned-vehicle case
    // rewards.
    auto snap = [&] {
        return Snapshot{ud->getInt(IV::Currency), ud->getInt(IV::Currency_Mystery_Box),
                        main->progress().GetItemCount(items[0]->globalType),
                        main->progress().GetItemCount(items[1]->globalType), ownedVehicle->getUpradePoints()};
    };
    // fill sets only the fields that make up the reward, on an otherwise default Reward. check is
    // left null where the balances say everything, and the loop tests it before calling.
    struct Case {
        const char* what;
        std::function<void(Reward&)> fill;
        Snapshot change;  // what the grant adds
        std::function<void(MenuCanvas_reward_claim&)> check;
    };
    // The rows also fix which field wins. A locked rider with 900 koins changes no balance, so the
    // rider shuts out the koins; an owned rider without a koin value ends at the scrapping value,
    // just like the empty reward in the last row.
    const std::vector<Case> cases = {
        {"a locked rider, its koins not paid", [&](Reward& r) { r.reward_Character = lockedRider; r.KoinValue = 900; },
         {0, 0, 0, 0, 0},
         [&](MenuCanvas_reward_claim&) {
             // The new rider is also put on at once: the selection must be the same object, and
             // its type must be stored in the user data as well.
             EXPECT_TRUE(lockedRider->isUnlocked());
             EXPECT_EQ(main->selectedCharacter, lockedRider);
             EXPECT_EQ(ud->getInt(IV::SelectedCharacter), int(lockedRider->globalType));
         }},
        {"an unlocked rider falls through to koins", [&](Reward& r) { r.reward_Character = ownedRider; },
         {scrapped, 0, 0, 0, 0}, nullptr},
        {"a locked vehicle", [&](Reward& r) { r.reward_Vehicle = lockedVehicle; }, {0, 0, 0, 0, 0},
         [&](MenuCanvas_reward_claim& p) {
             EXPECT_TRUE(lockedVehicle->isUnlocked());
             EXPECT_EQ(main->selectedVehicle, lockedVehicle);
             EXPECT_TRUE(p.vehicleWasUnlocked);
             EXPECT_EQ(ud->getInt(IV::Gacha_Value1), -1);
         }},
        {"an owned vehicle gives one part", [&](Reward& r) { r.reward_Vehicle = ownedVehicle; }, {0, 0, 0, 0, 1},
         [&](MenuCanvas_reward_claim& p) { EXPECT_FALSE(p.vehicleWasUnlocked); }},
        {"items go to the stock",
         [&](Reward& r) {
             // The two lists run in parallel: 3 of the first item and 1 of the second, which are
             // the 3 and 1 in the expected change.
             r.reward_Items = items;
             r.rewardItemsCount = {3, 1};
         },
         {0, 0, 3, 1, 0}, [&](MenuCanvas_reward_claim& p) { EXPECT_TRUE(p.ItemInstanceObject); }},
        {"a totem piece arrives counted",
         [&](Reward& r) {
             // The piece count starts at one and the received index at zero, so an ItemCount of 3
             // must arrive as index 2.
             r.reward_Totem = totem;
             r.ItemCount = 3;
         },
         {0, 0, 0, 0, 0},
         [&](MenuCanvas_reward_claim&) {
             EXPECT_EQ(MenuController::instance->TotemPieceReceivedIndex, 2);
             EXPECT_EQ(MenuController::instance->OpenThisGUIPanelIfHomeViewIsOpened, Panel::MenuCanvas_themeinfo);
             // Exactly one child means the piece is on display and nothing from an earlier case is
             // left at the reward position.
             EXPECT_EQ(RotatingObjectPlatform::instance->Vehicle_Position_Reward->transform()->childCount(), 1);
         }},
        {"a mystery box is shown, not credited", [&](Reward& r) { r.mysteryBox = R::Mystery_Box_EPIC; },
         {0, 0, 0, 0, 0}, [&](MenuCanvas_reward_claim& p) { EXPECT_TRUE(p.sequenceReward); }},
        {"a box count", [&](Reward& r) { r.MysteryBoxCount = 4; }, {0, 4, 0, 0, 0},
         [&](MenuCanvas_reward_claim& p) {
             // the box display is the gacha's template; without it the boxes are credited all the same
             EXPECT_EQ(bool(p.MysteryBoxInstanceObject),
                       bool(ResLoad::loadEffectPrefab(ResLoad::EffectPrefabs::UI_MysteryBox_Reward)));
         }},
        {"koins", [&](Reward& r) { r.KoinValue = 750; }, {750, 0, 0, 0, 0},
         [&](MenuCanvas_reward_claim& p) { EXPECT_TRUE(p.KoinsInstanceObject); }},
        {"koins of 0 pay the scrapping value", [&](Reward&) {}, {scrapped, 0, 0, 0, 0}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto reward = std::make_shared<Reward>();
        c.fill(*reward);
        const Snapshot before = snap();
        MenuCanvas_reward_claim* panel = claim(reward);
        ASSERT_TRUE(panel);
        // The frames come before the second snapshot so that a grant made a little after the
        // opening is counted too.
        h->step(30);
        const Snapshot after = snap();
        EXPECT_EQ(after.koins - before.koins, c.change.koins);
        EXPECT_EQ(after.boxes - before.boxes, c.change.boxes);
        EXPECT_EQ(after.item0 - before.item0, c.change.item0);
        EXPECT_EQ(after.item1 - before.item1, c.change.item1);
        EXPECT_EQ(after.vehiclePoints - before.vehiclePoints, c.change.vehiclePoints);
        // This has to run before the panel closes, because the checks look at the panel's display
        // objects and flags.
        if (c.check) c.check(*panel);
        closeClaim();
        // The third snapshot comes after the closing and its 60 frames. Balances equal to those of
        // the open panel show that neither the closing nor the frames after it pay again.
        const Snapshot closed = snap();
        EXPECT_EQ(closed.koins, after.koins) << "granted once";
        EXPECT_EQ(closed.boxes, after.boxes);
        EXPECT_EQ(closed.item0, after.item0);
        EXPECT_EQ(closed.vehiclePoints, after.vehiclePoints);
    }

    // opened without a reward, the panel grants nothing
    const Snapshot before = snap();
    // A null reward makes claim pass a null carrier, which differs from an empty Reward: the empty
    // one pays the scrapping value, while this must leave koins and boxes as they were.
    ASSERT_TRUE(claim(nullptr));
    h->step(10);
    const Snapshot after = snap();
    EXPECT_EQ(after.koins, before.koins);
    EXPECT_EQ(after.boxes, before.boxes);
    closeClaim();
}

TEST_F(RewardClaimSession, ARiderGlowsOnTheTenthFrameWithItsRarityVehiclesAndItemsFromTheClaimDoNot) {
    auto lockedRider = firstOf(main->currentCharacters, false);
    auto lockedVehicle = firstOf(main->currentVehicles, false);
    ASSERT_TRUE(lockedRider && lockedVehicle);
    const auto items = twoItems();
    // shownWith picks the route. NONE hands the filled reward to the claim as it opens; another
    // rarity opens the panel first and then calls showRewards directly with the reward and that
    // rarity.
    struct Case {
        const char* what;
        std::function<void(Reward&)> fill;
        R shownWith;  // the rarity showRewards is called with (NONE: as the claim opens it)
        R glow;       // the pending glow's rarity, NONE for no glow
    } cases[] = {
        {"a rider, its own rarity", [&](Reward& r) { r.reward_Character = lockedRider; }, R::NONE,
         lockedRider->characterInfoAsset->category},
        {"a vehicle from the claim", [&](Reward& r) { r.reward_Vehicle = firstOf(main->currentVehicles, false); },
         R::NONE, R::NONE},
        {"items from the claim", [&](Reward& r) { r.reward_Items = items; r.rewardItemsCount = {1, 1}; }, R::NONE,
         R::NONE},
        {"a vehicle shown with a rarity", [&](Reward& r) { r.reward_Vehicle = firstOf(main->currentVehicles, false); },
         R::Mystery_Box_RARE, R::Mystery_Box_RARE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto reward = std::make_shared<Reward>();
        // Filling happens here and not when the table is built. The vehicle rows look for a locked
        // vehicle at this point, so the last row gets one that is still locked after the second
        // row's claim has unlocked its own.
        c.fill(*reward);
        // For the direct route the panel opens with an empty reward, so the vehicle reaches it
        // only through showRewards below.
        MenuCanvas_reward_claim* panel = claim(c.shownWith == R::NONE ? reward : std::make_shared<Reward>());
        ASSERT_TRUE(panel);
        if (c.shownWith != R::NONE) panel->showRewards(c.shownWith, reward);
        // Read before any frame runs, while the glow is still waiting; later the pending state is
        // what tells whether it has been made.
        EXPECT_EQ(panel->glow.effectTypeGlow, c.glow);
        if (c.glow != R::NONE) {
            // No frame has passed since the opening, so the count starts there. With a wait of 10
            // frames, 9 steps must leave the glow pending and one more must use it up.
            h->step(RewardGlow::kFramesBeforeGlow - 1);
            EXPECT_TRUE(panel->glow.pending()) << "not yet on the ninth frame";
            h->step(1);
            EXPECT_FALSE(panel->glow.pending()) << "made on the tenth";
        }
        closeClaim();
    }
}

TEST_F(RewardClaimSession, TheExtraPartAdGrantsOnceWhileItsOfferIsShownForAVehicle) {
    ADHandler* ads = ADHandler::current();
    ASSERT_TRUE(ads);
    // Stands in for a watched ad: the ad type is set as the one being watched, then the reward is
    // reported. The type is set anew on each call, so a second payout arrives just as complete as
    // the first.
    auto payOut = [&] {
        ads->currentAdToWatch.emplace(ADHandler::AD_TYPE::EXTRAPART, "", 0);
        ads->userRewardedFromAd("");
    };
    // One owned vehicle serves all rows and keeps its points between them. The row that adds 200
    // therefore has to come after the two that need the vehicle to be short of its level-up.
    auto vehicle = firstOf(main->currentVehicles, true);
    ASSERT_TRUE(vehicle);
    const auto items = twoItems();
    // partsFromAds says two things: how many points the ads may add, and, when above zero, that
    // the offer must be showing before the first ad.
    struct Case {
        const char* what;
        int pointsBefore;  // added before the claim
        bool vehicleReward;
        int ads;
        int partsFromAds;
    } cases[] = {
        {"a part short of its level-up, one ad", 0, true, 1, 1},
        {"the ad pays out twice", 0, true, 2, 1},
        {"the first part already allows the level-up: no offer", 200, true, 1, 0},
        {"an item reward has no offer", 0, false, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The amount is passed as an unsigned byte, so a row's pointsBefore must not go over 255;
        // 200 fits.
        if (c.pointsBefore) vehicle->addVehicleUpgradePoints(uint8_t(c.pointsBefore));
        auto reward = std::make_shared<Reward>();
        if (c.vehicleReward) reward->reward_Vehicle = vehicle;
        else {
            reward->reward_Items = items;
            reward->rewardItemsCount = {1, 1};
        }
        MenuCanvas_reward_claim* panel = claim(reward);
        ASSERT_TRUE(panel);
        h->step(2);
        // Taken after the claim has granted its own part, so the difference below counts only what
        // the ads add.
        const int points = vehicle->getUpradePoints();
        EXPECT_EQ(panel->extraPart.shown(), c.partsFromAds > 0);
        // No frame runs between payouts. In the row with two ads the second comes right behind the
        // first and must still add nothing, because the first has taken the offer.
        for (int i = 0; i < c.ads; ++i) payOut();
        EXPECT_EQ(vehicle->getUpradePoints() - points, c.partsFromAds);
        if (c.partsFromAds) {
            EXPECT_FALSE(panel->extraPart.shown()) << "the offer is taken";
        }
        closeClaim();
    }
}

TEST_F(RewardClaimSession, OnlyTheLastLockedVehicleReportsAllVehiclesUnlocked) {
    TaskHandler& tasks = *TaskHandler::instance;
    // Reports carry the platform's id and not the Loc id, so both the list entries and the
    // recorded calls are matched through this lookup.
    auto platformId = [](Loc::ID id) { return ResLoad::instance->PlayerAchievements->GetSocialPlatformAchiId(id); };
    // The list is rebuilt with just the four rarity achievements and the one for all vehicles, so
    // the counts do not depend on what the session loaded.
    tasks.PlayerAchievementsList.clear();
    for (Loc::ID id : {Loc::ID::achi_unlockcommonvehicle, Loc::ID::achi_unlockrarevehicle, Loc::ID::achi_unlockepicvehicle,
                       Loc::ID::achi_unlocklegendaryvehicle, Loc::ID::achi_unlockallvehicles}) {
        TaskHandler::Achievement a;
        a.id = platformId(id);
        tasks.PlayerAchievementsList.push_back(std::make_shared<TaskHandler::PlayerAchievementInfo>(a, id));
    }
    // Counts the recorded calls for this achievement that report a full 100 percent; partial
    // progress adds nothing. The record keeps growing over the test, so callers compare with an
    // earlier count.
    auto reported = [&](Loc::ID id) {
        int n = 0;
        for (const auto& call : h->standInCalls("gameServices", "reportAchievementProgress"))
            n += call.args["id"] == platformId(id) && call.args["percent"] == 100.0;
        return n;
    };
    // Collected before the first claim, since each claim removes a vehicle from the locked ones
    // and the loop must know in advance which is the last.
    std::vector<std::shared_ptr<CharacterData>> locked;
    for (const auto& v : main->currentVehicles)
        if (v && v->characterInfoAsset && !v->isUnlocked()) locked.push_back(v);
    ASSERT_GE(locked.size(), 2u);
    for (size_t i = 0; i < locked.size(); ++i) {
        const bool last = i + 1 == locked.size();
        SCOPED_TRACE(last ? "the last locked vehicle" : "one of several locked");
        // one achievement of each kind can be sent once: keep them open for this claim
        for (const auto& info : tasks.PlayerAchievementsList) info->Achi = TaskHandler::Achievement{info->Achi.id, 0, false, 0};
        // The achievement for a single vehicle depends on its rarity, so the expected id is worked
        // out from each vehicle's category.
        const Loc::ID rarity = PlayerProgress::ConvertMysteryBoxTypeToPlayerAchievementId(locked[i]->characterInfoAsset->category);
        const int rarityBefore = reported(rarity), allBefore = reported(Loc::ID::achi_unlockallvehicles);
        auto reward = std::make_shared<Reward>();
        reward->reward_Vehicle = locked[i];
        ASSERT_TRUE(claim(reward));
        // Both reports are checked without stepping a frame, so they have to be sent while the
        // panel is being opened.
        EXPECT_EQ(reported(rarity), rarityBefore + 1);
        EXPECT_EQ(reported(Loc::ID::achi_unlockallvehicles), allBefore + (last ? 1 : 0));
        closeClaim();
        if (i + 2 < locked.size()) {
            // the ones between go without a claim, so the last comes soon
            for (size_t j = i + 1; j + 1 < locked.size(); ++j) CharacterData::setUnlocked(locked[j]);
            // Only the first and the last vehicle are claimed. With five locked, the first pass
            // unlocks indexes 1 to 3 directly and sets i to 3, and the loop's increment makes it
            // 4, the last. With two locked this block is skipped and the loop simply goes on.
            i = locked.size() - 2;
        }
    }
}

TEST_F(RewardClaimSession, ClosingFliesTheRewardsOutAndHandsOverToTheWeeklyBonuses) {
    const auto items = twoItems();
    // weeklyBonusesPending decides whether the closing hands over to the weekly bonuses panel. The
    // two koin rows differ in nothing else, so they show that waiting bonuses hold the flight
    // back.
    struct Case {
        const char* what;
        std::function<void(Reward&)> fill;
        bool weeklyBonusesPending;
        Show flies;  // NONE: nothing flies
    } cases[] = {
        {"koins fly to the counter", [](Reward& r) { r.KoinValue = 300; }, false, Show::RESOURCEINCREASE_KOINS},
        {"koins wait for the weekly bonuses", [](Reward& r) { r.KoinValue = 300; }, true, Show::NONE},
        {"boxes fly to the gacha button", [](Reward& r) { r.MysteryBoxCount = 2; }, false, Show::MYSTERYBOXRECEIVED},
        {"items fly to the vehicles button", [&](Reward& r) { r.reward_Items = items; r.rewardItemsCount = {1, 1}; },
         false, Show::ITEMRECEIVED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Whatever the previous row sent flying is removed first, with a frame for it to go, so
        // that the counts below belong to this row alone.
        MenuController::instance->clearMenuEffects();
        h->step(1);
        // A reference to the game's own pointer, so the assignment below swaps the list the game
        // reads and the clean-up at the end of the row empties that same list.
        auto& bonuses = main->PlayStateValuesInfo->WeeklyBonusRewardsList;
        bonuses = std::make_shared<std::vector<std::shared_ptr<ItemAsset>>>();
        if (c.weeklyBonusesPending) bonuses->push_back(ResLoad::instance->TotemAssets.at(0));
        // Put back to false, so that finding it true after the closing shows that this closing set
        // it.
        main->PlayStateValuesInfo->PendinKoinStreakUpdate = false;
        const int koins = ud->getInt(IV::Currency);
        auto reward = std::make_shared<Reward>();
        c.fill(*reward);
        MenuCanvas_reward_claim* panel = claim(reward);
        ASSERT_TRUE(panel);
        h->step(5);
        // The log is searched for the panel request further down; clearing it here leaves only
        // lines written from the closing on.
        h->clearLogs();
        // Closed directly and not through closeClaim, whose 60 frames would pass before the flying
        // items could be counted.
        GUIPanels::closePanel(Panel::MenuCanvas_reward_claim);
        Show flies = c.flies;
        // the box display is the gacha's template: without it there is nothing to fly
        if (flies == Show::MYSTERYBOXRECEIVED && !ResLoad::loadEffectPrefab(ResLoad::EffectPrefabs::UI_MysteryBox_Reward))
            flies = Show::NONE;
        // Every kind is counted in each row: the expected one must fly exactly once and the others
        // not at all. With NONE all three must be zero.
        for (Show kind : {Show::RESOURCEINCREASE_KOINS, Show::MYSTERYBOXRECEIVED, Show::ITEMRECEIVED})
            EXPECT_EQ(flying(kind).size(), kind == flies ? 1u : 0u) << int(kind);
        if (c.weeklyBonusesPending) {
            // The 300 koins must reach the balance even though nothing flies: the flight is only
            // the show, and the credit does not depend on it.
            EXPECT_EQ(ud->getInt(IV::Currency), koins + 300) << "credited all the same";
            EXPECT_TRUE(main->PlayStateValuesInfo->PendinKoinStreakUpdate);
        }
        // the weekly bonuses panel is asked for only while bonuses wait
        const bool asked = h->logged("panel 44") || GUIPanels::isPanelActive(Panel::MenuCanvas_weeklybonuses);
        // Either sign will do, the request in the log or the panel already active, and without
        // waiting bonuses neither may appear.
        EXPECT_EQ(asked, c.weeklyBonusesPending);
        h->step(60);
        // Emptied and closed here so that neither the bonuses nor their panel carry over into the
        // next row.
        bonuses->clear();
        GUIPanels::closePanel(Panel::MenuCanvas_weeklybonuses);
    }
}

TEST_F(RewardClaimSession, TheClaimDarkensTheMenuWithTheColourBackgroundAndShineUntilItCloses) {
    MenuController* hub = MenuController::instance.get();
    engine::GameObject* darkening = hub->Canvas_Background_Darkening.get();
    ASSERT_TRUE(darkening && Main::darkenedCamera);
    // The darkening has to be off to begin with, or finding it on after the claim would prove
    // nothing.
    EXPECT_FALSE(darkening->activeInHierarchy());
    auto reward = std::make_shared<Reward>();
    reward->KoinValue = 300;
    ASSERT_TRUE(claim(reward));
    h->step(2);
    EXPECT_TRUE(darkening->activeInHierarchy()) << "the darkening shows";
    EXPECT_TRUE(Main::darkenedCamera->activeInHierarchy()) << "with the camera whose pass draws it";
    auto* canvas = darkening->getComponent<engine::Canvas>();
    ASSERT_TRUE(canvas);
    // A canvas is drawn by the camera it is assigned to. If it pointed to another camera, both
    // objects could be active and the darkening would still be missing from this camera's pass.
    EXPECT_EQ(canvas->worldCamera(), Main::darkenedCamera->getComponent<engine::Camera>());
    auto* picture = darkening->transform()->find("Image_background_rewards");
    ASSERT_TRUE(picture);
    auto* image = picture->gameObject()->getComponent<engine::Image>();
    ASSERT_TRUE(image && image->sprite());
    EXPECT_EQ(image->sprite()->name(), "UI_Color_Background");
    auto* shine = darkening->transform()->find("Image_background_shine");
    ASSERT_TRUE(shine);
    // The shine's own flag is enough here, because its parent was already found active in the
    // hierarchy.
    EXPECT_TRUE(shine->gameObject()->activeSelf()) << "with the shine";
    closeClaim();
    EXPECT_FALSE(darkening->activeInHierarchy()) << "closing lifts it";
    EXPECT_FALSE(Main::darkenedCamera->activeSelf());
}

}  // namespace
