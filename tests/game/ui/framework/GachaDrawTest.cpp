// The claw draw and the reveal: which box a draw takes, what it rolls for that box, the claw's whole
// play (descent, grab with the neighbours pushed, rise, flight, a tap opening the box, the glow),
// refused second draws, the forced first draw, ad draws, the reveal by reward kind with the
// extra-part ad, and the weekly draw step.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/frame/Loading.h"
#include "game/frame/Main.h"
#include "game/base/ResLoad.h"
#include "game/progression/ItemAsset.h"
#include "game/progression/PlayerProgress.h"
#include "game/progression/ProgressAsset.h"
#include "game/progression/RewardsAsset.h"
#include "game/progression/TaskBase.h"
#include "game/progression/CharacterData.h"
#include "game/services/ADHandler.h"
#include "game/ui/framework/GUIPanels.h"
#include "game/ui/framework/Gatcha_Object.h"
#include "game/ui/framework/MenuController.h"
#include "game/ui/framework/MouseDownMethodCall.h"
#include "game/ui/framework/MysteryBox.h"
#include "game/ui/framework/NotificationEventDispatcher.h"
#include "game/ui/framework/RigidbodyPositionSaver.h"
#include "game/ui/panels/MenuCanvas_gatcha.h"
#include "tests/support/Harness.h"

namespace {

using IV = UserData::IntValues;
using Panel = Gval::GUIPANEL;
using R = Gval::MYSTERYBOXTYPES;
using Slot = RigidbodyPositionSaver::Slot;

// ---- the target by mode ----

struct BoxSpec {
    R own;          // the box's own rarity
    R slot;         // its slot record's rarity
    bool vehicle;   // carries the vehicle marker (a third child)
};

// Builds a box with no rigidbody, claw or yard around it, which is all that `chooseTarget` gets in
// the table below. The box and its slot record are given their rarities separately.
MysteryBox* makeBox(const BoxSpec& b) {
    engine::GameObject* o = engine::GameObject::create("box");
    // A vehicle box gets children 0, 1 and 2, while another gets just 0 and 1. The parts carry
    // nothing, so the child count is the one thing that sets a vehicle box apart here.
    for (int i = 0; i < (b.vehicle ? 3 : 2); ++i) engine::GameObject::create("part")->transform()->setParent(o->transform());
    auto* box = o->addComponent<MysteryBox>();
    box->mysteryBoxType = b.own;
    box->mysteryBoxGatchaSlotInfo = std::make_shared<Slot>();
    box->mysteryBoxGatchaSlotInfo->mysteryBoxType = b.slot;
    return box;
}

// Checks the choice as a plain function of the box list, the two mode flags and a start index. The
// random index is passed in as `start`, so each row has one fixed answer and no seed is needed.
TEST(GachaDrawTest, TheTargetByMode) {
    testsupport::Harness h;
    const BoxSpec C{R::Mystery_Box_COMMON, R::Mystery_Box_COMMON, false};
    const BoxSpec CV{R::Mystery_Box_COMMON, R::Mystery_Box_COMMON, true};
    const BoxSpec RR{R::Mystery_Box_RARE, R::Mystery_Box_RARE, false};
    const BoxSpec RV{R::Mystery_Box_RARE, R::Mystery_Box_RARE, true};
    const BoxSpec E{R::Mystery_Box_EPIC, R::Mystery_Box_EPIC, false};
    struct Case {
        const char* name;
        std::vector<BoxSpec> yard;
        bool force, ad;
        int start, expect;
    };
    // The expected value is an index into the row's yard. In the first row index 1 is already
    // COMMON, but index 2 is COMMON and carries the marker, so 2 wins. In the first ad row the
    // search starts at 2, passes 3, wraps to 0 and stops at 1, the first box that is not COMMON.
    const Case cases[] = {
        {"forced: the COMMON vehicle box", {RR, C, CV, C}, true, false, 0, 2},
        {"forced, the vehicle box is not COMMON: the first COMMON box", {RV, E, C, C}, true, false, 0, 2},
        {"forced without a COMMON box: the first box", {RR, E}, true, false, 1, 0},
        {"forced wins over the ad", {E, CV}, true, true, 0, 1},
        {"plain: the random box", {C, E, C}, false, false, 2, 2},
        {"ad: on from the random box to the first that is not COMMON", {C, RR, C, C}, false, true, 2, 1},
        {"ad: the random box when it is not COMMON", {E, RR}, false, true, 1, 1},
        {"ad with only COMMON boxes: the random box", {C, C, C}, false, true, 1, 1},
        {"an empty yard", {}, false, true, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<MysteryBox*> boxes;
        // The boxes are made in yard order, so an index into `boxes` and one into `c.yard` mean
        // the same box. The empty yard leaves the list empty, and the choice must then be -1
        // rather than an index.
        for (const BoxSpec& b : c.yard) boxes.push_back(makeBox(b));
        EXPECT_EQ(Gatcha_Object::chooseTarget(boxes, c.force, c.ad, c.start), c.expect);
    }
}

// ---- the weekly draw step ----

TEST(GachaDrawTest, TheWeeklyDrawStep) {
    // `slot` is the stored counter before the call and `after` the counter it must leave behind. A
    // counter of -1 stands for a finished task.
    struct Case {
        int slot, goal;
        bool completes;
        int after;
    };
    // With goal 3, a counter of 2 steps to 3, which meets the goal, so the call returns true and
    // stores -1. A counter of 0 only becomes 1. Both -1 and a counter already at the goal stay as
    // they are and report no completion, so a task cannot complete twice. With goal 1 the first
    // draw is enough.
    for (const Case& c : {Case{-1, 3, false, -1}, Case{0, 3, false, 1}, Case{2, 3, true, -1}, Case{3, 3, false, 3},
                          Case{0, 1, true, -1}}) {
        // New user data for each row keeps one row's counter from leaking into the next.
        auto data = std::make_shared<UserData>();
        data->setInt(IV::WeeklyDrawGacha, c.slot);
        PlayerProgress p(data);
        EXPECT_EQ(p.stepWeeklyDrawTask(c.goal), c.completes) << c.slot << "/" << c.goal;
        EXPECT_EQ(data->getInt(IV::WeeklyDrawGacha), c.after) << c.slot << "/" << c.goal;
    }
}

// ---- on the game's own content ----

testsupport::Harness::Options session() {
    // The tests from here on run the booted game with these switches and reach the menu through
    // `atHome`. Each test makes its own harness from them.
    testsupport::Harness::Options o;
    o.boot = true;
    o.switches = {{"GDPRQueryDisabled", "true"}, {"DisableTutorial_GamePlay", "true"}};
    return o;
}

// The loading object is checked first, so the scene is looked at once loading is over. The scene
// name alone is not enough, because the home panel must be active too before a test may press the
// hub's buttons.
bool atHome() {
    return !Loading::instance && engine::SceneManager::activeScene()->name() == "MainMenu" &&
           GUIPanels::isPanelActive(Panel::MenuCanvas_game_targets);
}

// Gives null when the panel has no instance or is of another type. `openGacha` asserts on it, so
// the tests call this after that helper and use the result directly.
MenuCanvas_gatcha* gacha() {
    return dynamic_cast<MenuCanvas_gatcha*>(GUIPanels::getInstance(Panel::MenuCanvas_gatcha));
}

UserData& ud() { return *Main::instance->userData; }

// Home, past the tutorials, with the gacha open.
void openGacha(testsupport::Harness& h, bool newPlayer = false) {
    // The wait comes first because the writes below go through `Main::instance`, which `ud()`
    // dereferences without a check. The helper returns void because the ASSERT macros leave the
    // function with a plain return.
    ASSERT_TRUE(h.stepUntilRealTime(atHome));
    // For a new player the slots are left alone, so the caller must set up its own tutorial state
    // before calling. The values have to be in place before the button press, since the panel
    // picks its mode when it opens.
    if (!newPlayer) {
        ud().setInt(IV::TutorialGeneralFlags, -1);
        ud().setInt(IV::RunCount, 2);
        ud().setInt(IV::TutorialSkipped, 0);
    }
    ASSERT_TRUE(h.pressButton("GUIPanels/MenuCanvas_nodestroy/Main_Buttons/Button_Gatcha"));
    ASSERT_TRUE(h.stepUntil([] { return GUIPanels::isPanelActive(Panel::MenuCanvas_gatcha); }, 60));
    // The panel being active is not yet the end of opening. Two more steps run before the panel
    // object and the claw on stage are asserted.
    h.step(2);
    ASSERT_TRUE(gacha());
    ASSERT_TRUE(Gatcha_Object::onStage());
}

// Reads the saved yard back through the loader instead of looking at the live slot records, so a
// test can tell that a change reached the user data. An index with no record gives 0, the same
// answer as a cleared byte.
int savedByte(int index) {
    std::vector<std::shared_ptr<Slot>> slots;
    ud().loadMysteryBoxes(slots);
    for (const auto& s : slots)
        if (s->indexOnGatcha == index) return int(s->mysteryBoxType);
    return 0;
}

// For a locked vehicle the first match will do. An unlocked one must also be able to take upgrade
// parts, because the duplicate and daily cases add parts to it and look for a change in its
// points. Null means that no vehicle fits, and callers assert on that.
std::shared_ptr<CharacterData> firstVehicle(bool unlocked) {
    for (const auto& v : Main::instance->currentVehicles)
        if (v && v->isUnlocked() == unlocked && (!unlocked || PlayerProgress::canTakeUpgradeParts(*v))) return v;
    return nullptr;
}

// Plays one draw from start to finish by stepping until each stage's flag or parent shows up. The
// stages must come in this order: the boxes are pushed, the claw rises with the box, the box
// reaches its spot, the tap opens it. The step limits turn a stage that never comes into a failure
// instead of a hang.
TEST(GachaDrawTest, ADrawDescendsGrabsRisesFliesAndATapOpensTheBox) {
    testsupport::Harness h(session());
    openGacha(h);
    Gatcha_Object* claw = Gatcha_Object::onStage();
    MenuCanvas_gatcha* panel = gacha();
    ASSERT_TRUE(claw->Raccoon_Claw && claw->Raccoon_Claw->activeSelf()) << "the claw shows with the yard";
    // Kept to compare with the claw's place after the reveal, when it must be exactly back.
    const engine::Vector3 clawHome = claw->Raccoon_Claw->transform()->position();
    // One box is drawn, so at least two are needed for the later check that a neighbour was
    // pushed.
    const int boxesBefore = int(RigidbodyPositionSaver::onStage()->boxes().size());
    ASSERT_GE(boxesBefore, 2);

    // Starting the draw already settles its outcome. The target is chosen, the reward rolled and
    // the slot cleared in this call, before the claw has moved.
    ASSERT_TRUE(claw->PickUpGatchaBox());
    MysteryBox* box = claw->target ? claw->target->getComponent<MysteryBox>() : nullptr;
    ASSERT_TRUE(box);
    // Clearing the slot changes its rarity and not its index, so the index can still be read here
    // to find the saved byte.
    const int index = box->mysteryBoxGatchaSlotInfo->indexOnGatcha;
    EXPECT_EQ(box->mysteryBoxGatchaSlotInfo->mysteryBoxType, R::NONE) << "the slot leaves the yard at once";
    EXPECT_EQ(savedByte(index), 0) << "and so does its saved byte";
    // Holding the shared pointer lets the later checks compare against the very object rolled at
    // the draw. The refused second draw must leave the panel pointing at this same object.
    const auto reward = panel->currentReward;
    ASSERT_TRUE(reward);
    EXPECT_FALSE(claw->PickUpGatchaBox()) << "no second draw while one is under way";
    EXPECT_EQ(panel->currentReward, reward);

    ASSERT_TRUE(h.stepUntil([&] { return claw->boxesExploded; }, 600)) << "the claw reaches the box";
    // Counts the other boxes whose body is no longer kinematic. Adding the bool adds 1 for each
    // freed body, and a box without a body is skipped.
    int pushed = 0;
    for (MysteryBox* other : RigidbodyPositionSaver::onStage()->boxes())
        if (other != box)
            if (auto* body = other->gameObject()->getComponent<engine::Rigidbody>()) pushed += !body->isKinematic();
    EXPECT_GT(pushed, 0) << "the neighbours are pushed away";
    ASSERT_TRUE(h.stepUntil([&] { return claw->movingUp; }, 600));
    EXPECT_EQ(box->transform()->parent(), claw->Raccoon_Claw->transform()) << "the claw holds the box";
    // The body is looked up one step after the rise begins. By then the held box must have lost
    // it, so that it follows its parent, the claw, and is not moved by physics.
    h.step();
    EXPECT_FALSE(box->gameObject()->getComponent<engine::Rigidbody>());
    // Arrival is read from the parent: the box hangs on the claw during the rise and on
    // `Pos_mysterybox` once it has flown there.
    ASSERT_TRUE(h.stepUntil([&] { return box->transform()->parent() == claw->Pos_mysterybox->transform(); }, 900))
        << "the box flies to the screen spot";
    EXPECT_EQ(box->gameObject()->layer(), Gval::layer_UI);
    // the scene darkens behind the waiting box: the darkening canvas shows in the darkened camera's
    // pass, so the box that camera draws stays over it
    engine::GameObject* darkening = MenuController::instance->Canvas_Background_Darkening.get();
    ASSERT_TRUE(darkening);
    EXPECT_TRUE(darkening->activeInHierarchy());
    EXPECT_TRUE(Main::darkenedCamera->activeInHierarchy());
    auto* darkeningCanvas = darkening->getComponent<engine::Canvas>();
    ASSERT_TRUE(darkeningCanvas);
    EXPECT_TRUE(darkeningCanvas->cameraPass());
    EXPECT_EQ(darkeningCanvas->worldCamera(), Main::darkenedCamera->getComponent<engine::Camera>());
    ASSERT_TRUE(panel->Text_TapToContinue);
    EXPECT_TRUE(panel->Text_TapToContinue->gameObject()->activeInHierarchy());
    EXPECT_EQ(panel->Text_TapToContinue->text(), "TAP TO OPEN!");
    EXPECT_FALSE(claw->PickUpGatchaBox()) << "nor while the drawn box waits to be opened";

    // the tap on the box opens it
    const int opened = ud().getInt(IV::Stats_OpenedMysteryBoxes);
    // Taken before the tap, because the tap grants the reward. The entries run parallel to
    // `reward_Items`, so entry i is the old stock of item i.
    std::vector<int> stockBefore;
    for (const auto& item : reward->reward_Items) stockBefore.push_back(Main::instance->GetItemCount(item->globalType));
    const int pointsBefore = reward->reward_Vehicle ? reward->reward_Vehicle->getUpradePoints() : 0;
    // Has to be read before the tap too. Afterwards the vehicle is unlocked either way, and a new
    // vehicle could no longer be told from a duplicate.
    const bool vehicleWasOwned = reward->reward_Vehicle && reward->reward_Vehicle->isUnlocked();
    auto* cam = Main::darkenedCamera->getComponent<engine::Camera>();
    // The tap needs screen coordinates, so the box's position is projected through the darkened
    // camera, the one that draws the waiting box.
    const engine::Vector3 p = cam->worldToScreenPoint(box->transform()->position());
    // The reference turns false once the object is destroyed, which is how the burst is checked
    // below. The raw `box` pointer must not be used after the tap.
    engine::Ref<engine::GameObject> boxObject = box->gameObject();
    h.tap(p.x, p.y);
    h.step();
    EXPECT_FALSE(boxObject) << "the box bursts";
    EXPECT_EQ(ud().getInt(IV::Stats_OpenedMysteryBoxes), opened + 1);
    EXPECT_EQ(panel->Text_TapToContinue->text(), Loc::getString(Loc::ID::text_taptocontinue));
    EXPECT_TRUE(panel->Button_ClosePanel && panel->Button_ClosePanel->activeSelf());
    // the reveal grants what was rolled at the draw
    if (reward->reward_Character) {
        EXPECT_TRUE(reward->reward_Character->isUnlocked());
    } else if (!reward->reward_Items.empty()) {
        // Each item's stock must grow by its own count. With 4 in stock and a count of 2, the new
        // stock must be 6. The roll is not seeded here, so the test follows whichever kind of
        // reward came up.
        for (size_t i = 0; i < reward->reward_Items.size(); ++i)
            EXPECT_EQ(Main::instance->GetItemCount(reward->reward_Items[i]->globalType),
                      stockBefore[i] + reward->rewardItemsCount[i]);
    } else if (reward->reward_Vehicle) {
        EXPECT_TRUE(reward->reward_Vehicle->isUnlocked());
        // A vehicle that was already owned must have gained points. A new one is checked for its
        // unlocking alone.
        if (vehicleWasOwned) {
            EXPECT_GT(reward->reward_Vehicle->getUpradePoints(), pointsBefore);
        }
    }
    // The glow comes on the tenth frame of a reveal. One step has already run since the tap, so
    // twelve more leave a little room.
    ASSERT_TRUE(h.stepUntil([&] { return bool(panel->effectInstanceGlow); }, 12)) << "the glow shows";
    EXPECT_EQ(claw->Raccoon_Claw->transform()->position(), clawHome) << "the claw is back where it stood";
    EXPECT_FALSE(claw->drawUnderway());
    // the next draw is free to start
    EXPECT_TRUE(claw->PickUpGatchaBox());

    // leaving the gacha lifts the darkening: it fades out, then the canvas and the camera hide
    GUIPanels::closePanel(Panel::MenuCanvas_gatcha);
    // The fade takes several frames, so the canvas is polled instead of checked right after the
    // close. The camera must be off by the time the canvas is hidden.
    EXPECT_TRUE(h.stepUntil([&] { return !darkening->activeInHierarchy(); }, 120)) << "the darkening lifts";
    EXPECT_FALSE(Main::darkenedCamera->activeSelf());
}

// Calls `saveGatchaReward` directly, without the claw's play, so the roll can be compared with one
// made by the test from the same seed.
TEST(GachaDrawTest, TheRollByBoxAndAnEmptyYardLaidOutBeforeTheDraw) {
    testsupport::Harness h(session());
    openGacha(h);
    Gatcha_Object* claw = Gatcha_Object::onStage();
    MenuCanvas_gatcha* panel = gacha();
    const RewardsAsset* rewards = ResLoad::instance->rewardsAsset_Gatcha.get();
    ASSERT_TRUE(rewards);
    std::vector<MysteryBox*> boxes = RigidbodyPositionSaver::onStage()->boxes();
    ASSERT_GE(boxes.size(), 2u);
    // Vehicles, characters and items are compared as pointers, so both rolls must have picked the
    // same asset objects. Counts and koins are compared by value.
    auto same = [](const RewardsAsset::Reward& a, const RewardsAsset::Reward& b) {
        return a.reward_Vehicle == b.reward_Vehicle && a.reward_Character == b.reward_Character &&
               a.reward_Items == b.reward_Items && a.rewardItemsCount == b.rewardItemsCount && a.KoinValue == b.KoinValue;
    };
    struct Case {
        const char* name;
        bool vehicleBox, forced;
    };
    for (const Case& c : {Case{"the vehicle box: the locked-vehicle roll", true, false},
                          Case{"another box: the mystery-box roll", false, false},
                          Case{"the forced first draw: the bathtub", false, true}}) {
        SCOPED_TRACE(c.name);
        MysteryBox* box = c.vehicleBox ? boxes[0] : boxes[1];
        // Each roll empties the slot it used. The second and third cases share `boxes[1]`, so its
        // rarity is put back from the box before each roll.
        box->mysteryBoxGatchaSlotInfo->mysteryBoxType = box->mysteryBoxType;
        const int index = box->mysteryBoxGatchaSlotInfo->indexOnGatcha;
        // Whether a box counts as the vehicle box is decided here by the stored index: its own
        // index makes it one, and -1 means that no box is.
        ud().setInt(IV::MysteryBoxVehicle_Index, c.vehicleBox ? index : -1);
        panel->ForceFirstDrawVehicle = c.forced;
        // The generator is set to the same seed before the test's own roll and again before the
        // claw's. The two agree only if the claw makes the same roll for the same rarity and draws
        // no random number ahead of it.
        engine::Random::initState(77);
        const auto expected = c.vehicleBox || c.forced ? rewards->getRandomLockedVehicle(box->mysteryBoxType)
                                                       : rewards->getReward(box->mysteryBoxType);
        engine::Random::initState(77);
        claw->saveGatchaReward(box);
        ASSERT_TRUE(panel->currentReward);
        // The forced draw is checked by the vehicle's type and not against `expected`, since its
        // result is fixed whatever the seed. It must also hold no items and no character.
        if (c.forced) {
            ASSERT_TRUE(panel->currentReward->reward_Vehicle);
            EXPECT_EQ(panel->currentReward->reward_Vehicle->globalType, Gval::GLOBALTYPE::Vehicle_JunkBathtub);
            EXPECT_TRUE(panel->currentReward->reward_Items.empty());
            EXPECT_FALSE(panel->currentReward->reward_Character);
        } else {
            EXPECT_TRUE(same(*panel->currentReward, *expected));
        }
        EXPECT_EQ(box->mysteryBoxGatchaSlotInfo->mysteryBoxType, R::NONE);
    }
    // Switched off so that the draw below is an ordinary one.
    panel->ForceFirstDrawVehicle = false;

    // with no box left, the draw takes a box of a freshly laid-out yard
    for (auto& s : Main::instance->PlayStateValuesInfo->mysteryBoxSlots) s->mysteryBoxType = R::NONE;
    // Saving the emptied slots clears the stored bytes as well. Otherwise the old boxes could be
    // loaded again, and the test would not show a new layout.
    RigidbodyPositionSaver::saveYard(ud(), Main::instance->PlayStateValuesInfo->mysteryBoxSlots);
    RigidbodyPositionSaver::onStage()->clearGatchaYard();
    engine::Transform* root = RigidbodyPositionSaver::onStage()->transform();
    // Runs from the last child to the first because each immediate destroy shortens the child
    // list. Counting upwards would skip the child that moves into the freed index.
    for (int i = root->childCount() - 1; i >= 0; --i) engine::destroyImmediate(root->getChild(i)->gameObject());
    ASSERT_TRUE(RigidbodyPositionSaver::onStage()->boxes().empty());
    ASSERT_TRUE(claw->PickUpGatchaBox());
    ASSERT_TRUE(claw->target);
    // More than one box means that a whole yard was laid out, not just a single box for the claw
    // to take.
    EXPECT_GT(RigidbodyPositionSaver::onStage()->boxes().size(), 1u);
}

// The hub's two draw buttons come with the yard and go with a draw: the first pays with a prize
// token (koins without one), the second asks for the draw ad.
TEST(GachaDrawTest, TheHubsDrawButtonsShowWithTheYardAndStartADraw) {
    testsupport::Harness h(session());
    openGacha(h);
    MenuController* hub = MenuController::instance.get();
    ASSERT_TRUE(hub && hub->Press_Button_Gatcha_by_Koins && hub->Press_Button_Gatcha_by_Ad);
    EXPECT_TRUE(hub->Press_Button_Gatcha_by_Koins->activeInHierarchy());
    EXPECT_TRUE(hub->Press_Button_Gatcha_by_Ad->activeInHierarchy());
    // With one token in hand the press must take the token, 1 to 0, and leave the koins as they
    // were. The koins are read before the press for that comparison.
    ud().setInt(IV::Currency_Mystery_Box, 1);
    const int koins = ud().getInt(IV::Currency);
    ASSERT_TRUE(h.pressButton("GUIPanels/MenuCanvas_nodestroy/press_buttons/Press_Button_Gatcha_by_Koins"));
    Gatcha_Object* claw = Gatcha_Object::onStage();
    EXPECT_TRUE(claw->drawUnderway()) << "the press draws";
    EXPECT_EQ(ud().getInt(IV::Currency_Mystery_Box), 0) << "for the prize token";
    EXPECT_EQ(ud().getInt(IV::Currency), koins);
    EXPECT_FALSE(hub->Press_Button_Gatcha_by_Koins->activeInHierarchy()) << "the buttons go while it plays";
    EXPECT_FALSE(hub->Press_Button_Gatcha_by_Ad->activeInHierarchy());

    // the ad button asks for the draw ad (whose reward draws, as the ad draws below show)
    auto* adCommand = hub->Press_Button_Gatcha_by_Ad->getComponent<MouseDownMethodCall>();
    ASSERT_TRUE(adCommand);
    EXPECT_EQ(adCommand->arg2, Loc::ID::button_open_gatch_box);
    EXPECT_EQ(adCommand->arg1, "watch_ad");
}

// Runs two draws in one session, the forced one first and then one paid for by an ad. The first
// box is opened directly, so the test need not play the whole claw sequence before the second
// draw.
TEST(GachaDrawTest, ANewPlayersForcedFirstDrawAndAdDraws) {
    testsupport::Harness h(session());
    ASSERT_TRUE(h.stepUntilRealTime(atHome));
    ud().setInt(IV::TutorialGeneralFlags, -1);
    // The opposite of what `openGacha` writes for other players. Together with the locked bathtub
    // below, this is the state in which the panel must choose the forced draw by itself.
    ud().setInt(IV::TutorialSkipped, 1);
    auto bathtub = ResLoad::getVehicleData(Gval::GLOBALTYPE::Vehicle_JunkBathtub);
    ASSERT_TRUE(bathtub);
    // The bathtub must start locked, or the unlocking checked after the reveal would prove
    // nothing.
    if (bathtub->isUnlocked()) CharacterData::setLocked(bathtub);
    openGacha(h, true);
    MenuCanvas_gatcha* panel = gacha();
    Gatcha_Object* claw = Gatcha_Object::onStage();
    EXPECT_TRUE(panel->ForceFirstDrawVehicle);
    ASSERT_TRUE(claw->PickUpGatchaBox());
    MysteryBox* box = claw->target->getComponent<MysteryBox>();
    ASSERT_TRUE(box && panel->currentReward && panel->currentReward->reward_Vehicle);
    EXPECT_EQ(panel->currentReward->reward_Vehicle, bathtub);
    const R rarity = box->mysteryBoxType;
    // Opens the box without waiting for the claw or a tap. The reward was already rolled when the
    // draw began, so the reveal has what it needs.
    box->ExplodeBoxAndGiveReward();
    h.step();
    EXPECT_TRUE(bathtub->isUnlocked()) << "the first draw gives the bathtub";
    EXPECT_EQ(ud().getInt(IV::Gacha_Value1), -1);
    EXPECT_TRUE(panel->vehicleWasUnlocked);
    (void)rarity;

    // a paid ad draws a box that is not COMMON when one is left; a second payout draws nothing more
    panel->ForceFirstDrawVehicle = false;
    // The scripted ads are available and pay out, so `watchAd` leads to a reward without a real
    // ad. The script and the consent slot are set before the ad service is started.
    ASSERT_TRUE(h.scriptStandIns({{"ads", {{"available", true}, {"reward", true}}}}));
    ud().setInt(IV::UserAcceptedTargetedAdvertisements, 1);
    Main::instance->ADHandler->InitIronSource(7);
    h.step();
    // Must be read before the ad, while the yard still shows what the draw can choose from. If
    // nothing but COMMON boxes is left, a COMMON one is the right pick, and the rarity check is
    // skipped.
    bool rareLeft = false;
    for (MysteryBox* b : RigidbodyPositionSaver::onStage()->boxes())
        rareLeft = rareLeft || b->mysteryBoxType != R::Mystery_Box_COMMON;
    Main::instance->ADHandler->watchAd(ADHandler::AD_TYPE::OPEN_GACHA_BOX, "");
    ASSERT_TRUE(h.stepUntil([&] { return claw->drawUnderway(); }, 10)) << "the ad's reward starts a draw";
    MysteryBox* adBox = claw->target->getComponent<MysteryBox>();
    if (rareLeft) {
        EXPECT_NE(adBox->mysteryBoxType, R::Mystery_Box_COMMON);
    }
    const auto adReward = panel->currentReward;
    // Calls the payout by hand a second time while the ad's draw is still running. Neither the
    // target nor the rolled reward may change.
    Main::instance->ADHandler->userRewardedFromAd("");
    EXPECT_EQ(claw->target.get(), adBox->gameObject());
    EXPECT_EQ(panel->currentReward, adReward) << "one ad, one draw";
}

// Feeds hand-made rewards straight into the reveal, one kind after another in the same session.
// The order matters, because the unlocks and slot values of one block stay in place for the next.
TEST(GachaDrawTest, TheRevealByRewardKind) {
    testsupport::Harness h(session());
    openGacha(h);
    MenuCanvas_gatcha* panel = gacha();
    PlayerProgress* progress = PlayerProgress::current();
    ASSERT_TRUE(progress);
    const std::optional<IV> totem = UserData::findIntSlot("PowerTotem_WASTELAND");
    ASSERT_TRUE(totem);
    // A missing text object reads as an empty string, so the comparison fails plainly instead of
    // crashing.
    auto headline = [&] { return panel->Text_unlockedlocked ? panel->Text_unlockedlocked->text() : std::string(); };
    // The reward has to be in the panel before `showRewards` runs, since the call itself takes
    // just the box's rarity. No claw, slot or roll is involved.
    auto reveal = [&](std::shared_ptr<RewardsAsset::Reward> r) {
        panel->currentReward = std::move(r);
        panel->showRewards(R::Mystery_Box_RARE);
    };

    // a rider
    std::shared_ptr<CharacterData> rider;
    // There is no break, so the last locked rider in the list is used. A rider who is already
    // unlocked could not show the unlocking.
    for (const auto& c : Main::instance->currentCharacters)
        if (c && !c->isUnlocked()) rider = c;
    ASSERT_TRUE(rider) << "a new player has riders to unlock";
    {
        auto r = std::make_shared<RewardsAsset::Reward>();
        r->reward_Character = rider;
        reveal(r);
        EXPECT_TRUE(rider->isUnlocked());
        // Unlocking a rider also selects him, both in the saved slot and in the running game's
        // pointer.
        EXPECT_EQ(ud().getInt(IV::SelectedCharacter), int(rider->globalType));
        EXPECT_EQ(Main::instance->selectedCharacter, rider);
        EXPECT_EQ(headline(), Loc::getString(Loc::ID::text_unlocked));
    }

    // items: three go to stock with their counts
    {
        auto r = std::make_shared<RewardsAsset::Reward>();
        std::vector<int> before;
        // Takes the first two usable items, skipping null entries and those of type None, and
        // notes the stock of each at the same position.
        for (const auto& item : ResLoad::instance->itemAssets) {
            if (!item || r->reward_Items.size() == 2) continue;
            if (item->globalType == Gval::GLOBALTYPE::None) continue;
            r->reward_Items.push_back(item);
            before.push_back(Main::instance->GetItemCount(item->globalType));
        }
        ASSERT_EQ(r->reward_Items.size(), 2u);
        // The counts pair up with the items by position: three of the first and one of the second.
        // A stock of 5 and 0 must become 8 and 1.
        r->rewardItemsCount = {3, 1};
        reveal(r);
        EXPECT_EQ(Main::instance->GetItemCount(r->reward_Items[0]->globalType), before[0] + 3);
        EXPECT_EQ(Main::instance->GetItemCount(r->reward_Items[1]->globalType), before[1] + 1);
        EXPECT_EQ(headline(), Loc::getString(Loc::ID::ui_newitems));
        ASSERT_TRUE(panel->ItemInstanceObject);
        EXPECT_FALSE(panel->AdWatchedForExtraPart()) << "no extra part after items";
    }

    // a locked vehicle is unlocked
    auto locked = firstVehicle(false);
    ASSERT_TRUE(locked) << "a new player has vehicles to unlock";
    {
        auto r = std::make_shared<RewardsAsset::Reward>();
        r->reward_Vehicle = locked;
        reveal(r);
        EXPECT_TRUE(locked->isUnlocked());
        EXPECT_TRUE(panel->vehicleWasUnlocked);
        EXPECT_EQ(ud().getInt(IV::Gacha_Value1), -1);
        EXPECT_EQ(headline(), Loc::getString(Loc::ID::text_unlocked));
    }

    // an owned vehicle gives a part, two with the WASTELAND totem built
    struct Dup {
        int totemPieces, parts;
    };
    // The first pass has no totem pieces and gives one part. The second has 5 pieces, the number
    // from which the bonus shows, and gives two.
    for (Dup d : {Dup{0, 1}, Dup{5, 2}}) {
        auto owned = firstVehicle(true);
        ASSERT_TRUE(owned);
        ud().setInt(*totem, d.totemPieces);
        // Unlocking a vehicle sets this slot to -1, as the block above shows. Starting from 100
        // makes it visible that a duplicate does not reset it.
        ud().setInt(IV::Gacha_Value1, 100);
        const int points = owned->getUpradePoints();
        auto r = std::make_shared<RewardsAsset::Reward>();
        r->reward_Vehicle = owned;
        reveal(r);
        EXPECT_EQ(owned->getUpradePoints(), points + d.parts) << d.totemPieces;
        EXPECT_EQ(headline(), Loc::getString(Loc::ID::text_upgradepartfor));
        EXPECT_TRUE(panel->VehiclePartsHolder->activeSelf());
        EXPECT_EQ(panel->PowerTotemBonusHolder->activeSelf(), d.totemPieces >= 5);
        EXPECT_GE(ud().getInt(IV::Gacha_Value1), 100);
        ASSERT_TRUE(panel->extraPartOffered()) << "one or two parts are short of a level-up";
        // the extra-part ad adds one part, once
        ASSERT_TRUE(h.scriptStandIns({{"ads", {{"available", true}, {"reward", true}}}}));
        ud().setInt(IV::UserAcceptedTargetedAdvertisements, 1);
        Main::instance->ADHandler->InitIronSource(7);
        h.step();
        Main::instance->ADHandler->watchAd(ADHandler::AD_TYPE::EXTRAPART, "");
        h.step(3);
        // The ad's part comes on top of the reveal's: with 10 points before, the first pass ends
        // at 12 and the second at 13.
        EXPECT_EQ(owned->getUpradePoints(), points + d.parts + 1);
        engine::Transform* slot0 = panel->ItemInstanceObject->transform()->getChild(0);
        // The label reads "+2" in both passes, although the totem pass adds three parts in all.
        // Its text is therefore not the full total when the totem bonus is shown.
        EXPECT_EQ(slot0->getChild(1)->gameObject()->getComponent<engine::Text>()->text(), "+2");
        Main::instance->ADHandler->userRewardedFromAd("");
        EXPECT_EQ(owned->getUpradePoints(), points + d.parts + 1) << "a second payout adds nothing";
    }
    ud().setInt(*totem, 0);

    // the day's vehicle reward closes once the drawn vehicle can take no more parts
    {
        auto owned = firstVehicle(true);
        ASSERT_TRUE(owned);
        auto r = std::make_shared<RewardsAsset::Reward>();
        r->reward_Vehicle = owned;
        // The daily check looks at the panel's current reward, so setting it is enough and no
        // reveal is needed.
        panel->currentReward = r;
        ud().setInt(IV::DailyRewardVehicle, int(owned->globalType));
        panel->CheckDailyVehicleEventCompleted();
        EXPECT_EQ(ud().getInt(IV::DailyRewardVehicle), int(owned->globalType)) << "it can still take parts";
        // Adds enough points that the vehicle can take no more parts. The same check that left the
        // daily slot alone a moment ago must now set it to 0.
        owned->addVehicleUpgradePoints(255);
        panel->CheckDailyVehicleEventCompleted();
        EXPECT_EQ(ud().getInt(IV::DailyRewardVehicle), 0);
    }

    // an empty reward shows the common part only and still steps a weekly draw task: its last
    // draw sets the badge and queues the weekly panel for the home view
    int series = -1, step = -1, goal = 0;
    // Searches the shipped hunts for the first step whose first task is a draw task. Once `series`
    // is set, both loop conditions end the search. Finding it by type keeps the test independent
    // of the order of the content.
    for (size_t i = 0; i < ResLoad::instance->WeeklyHuntsProgress.size() && series < 0; ++i)
        if (const auto& hunt = ResLoad::instance->WeeklyHuntsProgress[i])
            for (size_t j = 0; j < hunt->progressTargets.size() && series < 0; ++j) {
                const auto& tasks = hunt->progressTargets[j].tasks;
                if (!tasks.empty() && tasks[0] && tasks[0]->taskType == Gval::TaskType::DRAWGACHA) {
                    series = int(i);
                    step = int(j);
                    goal = tasks[0]->completionMax;
                }
            }
    ASSERT_GE(series, 0) << "the shipped weekly hunts have a draw task";
    ud().setInt(IV::WeeklyHuntsProgressAssetIndex, series);
    ud().setInt(IV::WeeklyHuntsProgressIndex, step);
    // One short of the goal, so a single reveal finishes the task. With a goal of 3 the counter
    // starts at 2 and the reveal must leave -1.
    ud().setInt(IV::WeeklyDrawGacha, goal - 1);
    // The queued panel and the badge are cleared first, so finding them afterwards shows that this
    // reveal set them.
    MenuController::instance->OpenThisGUIPanelIfHomeViewIsOpened = Panel::None;
    NotificationEventDispatcher::RemoveNotificationEventFromList(Loc::ID::button_show_MenuCanvas_weekly_missions);
    reveal(std::make_shared<RewardsAsset::Reward>());
    EXPECT_TRUE(panel->Button_ClosePanel->activeSelf());
    EXPECT_FALSE(panel->VehiclePartsHolder->activeSelf());
    EXPECT_EQ(ud().getInt(IV::WeeklyDrawGacha), -1);
    EXPECT_EQ(MenuController::instance->OpenThisGUIPanelIfHomeViewIsOpened, Panel::MenuCanvas_weekly_missions);
    bool badge = false;
    for (const auto& e : NotificationEventDispatcher::NotificationEventsList)
        badge = badge || (e && e->Notification_Event_Type == Loc::ID::button_show_MenuCanvas_weekly_missions);
    EXPECT_TRUE(badge);
    reveal(std::make_shared<RewardsAsset::Reward>());
    EXPECT_EQ(ud().getInt(IV::WeeklyDrawGacha), -1) << "a finished task stays finished";
}

// Counts frames from `showRewards` itself, without a draw or a tap, so the tenth step is exactly
// the tenth frame of the reveal.
TEST(GachaDrawTest, TheGlowShowsOnTheTenthFrameOnce) {
    testsupport::Harness h(session());
    openGacha(h);
    MenuCanvas_gatcha* panel = gacha();
    auto r = std::make_shared<RewardsAsset::Reward>();
    ASSERT_FALSE(ResLoad::instance->itemAssets.empty());
    r->reward_Items = {ResLoad::instance->itemAssets[0]};
    r->rewardItemsCount = {1};
    panel->currentReward = r;
    panel->showRewards(R::Mystery_Box_EPIC);
    h.step(9);
    EXPECT_FALSE(panel->effectInstanceGlow);
    h.step();
    ASSERT_TRUE(panel->effectInstanceGlow);
    // Searching backwards from position 0 is a prefix test. The rarity's name must open the
    // instance's name, and whatever follows it is ignored.
    EXPECT_EQ(panel->effectInstanceGlow->name().rfind("Glow_Mystery_Box_Contents_EPIC", 0), 0u);
    // The address is kept to show that thirty more frames neither replace the glow nor remove it.
    engine::GameObject* glow = panel->effectInstanceGlow.get();
    h.step(30);
    EXPECT_EQ(panel->effectInstanceGlow.get(), glow) << "one glow per reveal";
}

}  // namespace
