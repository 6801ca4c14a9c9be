// The tutorial's step engine and its panels on a small menu: the done bits by list position, the
// pace table, what a step start shows and sets, the step countdown while the run is paused, the
// menu tutorial panel (shown once, its hole, the forced press, the chaining when it goes), the
// skip question's pause and the feature hider's decisions.

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/loop/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/base/GeneralConfigsAsset.h"
#include "game/frame/Main.h"
#include "game/run/actors/ObjectGlobalInfo.h"
#include "game/ui/framework/MenuCanvas_tutorial.h"
#include "game/ui/framework/MouseDownMethodCall.h"
#include "game/ui/framework/TutorialAsset.h"
#include "game/ui/framework/TutorialSettings.h"
#include "game/ui/panels/HideFeature.h"
#include "game/ui/panels/MenuCanvas_skip_tutorial.h"
#include "game/ui/panels/MenuCanvas_tutorial_menu.h"
#include "game/ui/panels/TutorialBaseClass.h"
#include "game/run/actors/Tutorial_Character_Specials.h"
#include "tests/game/ui/framework/PanelFixture.h"

namespace {

using ID = Loc::ID;
using IV = UserData::IntValues;
using Pace = TutorialSettings::TimeScaleSlowDown;
using Panel = Gval::GUIPANEL;

// The finger and presshere objects start inactive, so a test can tell whether a step turned one
// on. The background carries both the Image whose raycastTarget a step changes and the
// MouseDownMethodCall that the panel's field refers to.
const char* kInRunPanel = R"({"name": "MenuCanvas_tutorial", "components": [
  {"$type": "RectTransform"}, {"$type": "Canvas"}, {"$type": "GraphicRaycaster"},
  {"$type": "MenuCanvas_tutorial", "panelType": "MenuCanvas_tutorial", "dialogPanel": true,
   "Text_desc": {"$ref": "Text_desc", "component": "Text"},
   "Image_finger_Indicator": {"$ref": "finger"}, "Image_presshere": {"$ref": "presshere"},
   "background": {"$ref": "background", "component": "MouseDownMethodCall"}}],
  "children": [
    {"name": "background", "components": [{"$type": "RectTransform"}, {"$type": "Image"}, {"$type": "MouseDownMethodCall"}]},
    {"name": "Text_desc", "components": [{"$type": "RectTransform"}, {"$type": "Text"}]},
    {"name": "finger", "active": false, "components": [{"$type": "RectTransform"}]},
    {"name": "presshere", "active": false, "components": [{"$type": "RectTransform"}]}]})";

// Three explanation elements, child N for the id at position N.
const char* kMenuPanel = R"({"name": "MenuCanvas_tutorial_menu", "components": [
  {"$type": "RectTransform"}, {"$type": "Canvas"}, {"$type": "GraphicRaycaster"},
  {"$type": "MenuCanvas_tutorial_menu", "panelType": "MenuCanvas_tutorial_menu", "dialogPanel": true,
   "TutorialUIElements_KEEPORDER": {"$ref": "elements", "component": "RectTransform"},
   "BackGroundTutorial": {"$ref": "background", "component": "Image"}, "Image_Seethrough": {"$ref": "hole"}}],
  "children": [
    {"name": "background", "components": [{"$type": "RectTransform"}, {"$type": "Image", "color": [0, 0, 0, 0.7]},
      {"$type": "ImageColorLerp", "StartColor": [0, 0, 0, 0.7], "EndColor": [0, 0, 0, 0.7]}]},
    {"name": "hole", "active": false, "components": [{"$type": "RectTransform"}]},
    {"name": "elements", "components": [{"$type": "RectTransform"}], "children": [
      {"name": "e0", "active": false, "components": [{"$type": "RectTransform"},
        {"$type": "Tuto_Explain", "TextExplain": {"$ref": "elements/e0/text", "component": "Text"}}],
       "children": [{"name": "text", "components": [{"$type": "RectTransform"}, {"$type": "Text"}]}]},
      {"name": "e1", "active": false, "components": [{"$type": "RectTransform"}]},
      {"name": "e2", "active": false, "components": [{"$type": "RectTransform"}]}]}]})";

// No child objects are needed here, because the test of the skip question looks only at the time
// scale.
const char* kSkipPanel = R"({"name": "MenuCanvas_skip_tutorial", "components": [
  {"$type": "RectTransform"}, {"$type": "Canvas"}, {"$type": "GraphicRaycaster"},
  {"$type": "MenuCanvas_skip_tutorial", "panelType": "MenuCanvas_skip_tutorial", "dialogPanel": true}]})";

// Adds two empty tutorial assets, one for the menu and one for the first run, to the booted panel
// fixture. Each test fills them with the steps it needs and then drives the static calls of
// TutorialSettings and EventHandler, which work on these same assets.
class TutorialEngineTest : public paneltest::PanelFixture {
protected:
    // The base fixture is set up first, the templates are written next, and only then does boot()
    // run, so that the content is complete when the game starts.
    void SetUp() override {
        PanelFixture::SetUp();
        content.write("Prefabs/Menu/Menu_Panels/MenuCanvas_tutorial.json", kInRunPanel);
        content.write("Prefabs/Menu/Menu_Panels/MenuCanvas_tutorial_menu.json", kMenuPanel);
        content.write("Prefabs/Menu/Menu_Panels/MenuCanvas_skip_tutorial.json", kSkipPanel);
        // The position differs from the origin, so the step test can tell that an indicator keeps
        // its template's place.
        content.write("Prefabs/General/Tutorial/Hint.json", R"({"name": "Hint", "position": [1, 2, 3]})");
        boot();
        settings = engine::GameObject::create("Tutorials")->addComponent<TutorialSettings>();
        menu = std::make_shared<TutorialAsset>();
        menu->tutorialType = Gval::TUTORIALTYPE::TUTORIAL_MENU;
        run = std::make_shared<TutorialAsset>();
        run->tutorialType = Gval::TUTORIALTYPE::TUTORIAL_FIRST_GAMEPLAY;
        // The settings share these two assets instead of holding copies, so steps that a test
        // appends later through menu or run are seen by the engine.
        settings->tutorialAssets = {menu, run};
    }
    // Time scale, fixed step and game state are static. Without the reset, a test that ends paused
    // would hand its successor a clock that stands still.
    void TearDown() override {
        engine::Time::setTimeScale(1);
        engine::Time::setFixedDeltaTime(0.02f);
        Main::gameState = Gval::GAMESTATE::DatabaseLoad;
        PanelFixture::TearDown();
    }
    UserData& ud() { return *Main::instance->userData; }
    // The order of the calls matters, since an entry's place in the list decides its done bit. The
    // returned reference points into the list and may not survive the next call, so the tests set
    // an entry's fields before they add another.
    TutorialAsset::TutorialEvent& addMenu(ID id) {
        menu->myTutorialEvents.emplace_back().tuto_id = id;
        return menu->myTutorialEvents.back();
    }
    // The cast yields null if the panel's component is of another class, so a template with the
    // wrong type shows up as a failed assertion and not as a bad pointer.
    MenuCanvas_tutorial_menu* menuPanel() {
        return dynamic_cast<MenuCanvas_tutorial_menu*>(GUIPanels::getInstance(Panel::MenuCanvas_tutorial_menu));
    }
    MenuCanvas_tutorial* inRunPanel() {
        return dynamic_cast<MenuCanvas_tutorial*>(GUIPanels::getInstance(Panel::MenuCanvas_tutorial));
    }
    // Counts over everything the recorder has seen so far, with each comparison adding 0 or 1. The
    // number never goes back within a test, so a later check has to include the earlier hits.
    int countSeen(ID id) const {
        int n = 0;
        for (const auto& c : recorder->seen) n += c.id == id;
        return n;
    }
    // Steps frames until the menu tutorial panel has gone.
    void waitMenuPanelGone() {
        // An ASSERT inside a helper ends only the helper. If the panel stays, the failure is
        // recorded and the calling test goes on.
        ASSERT_TRUE(h->stepUntil([&] { return !GUIPanels::isPanelActive(Panel::MenuCanvas_tutorial_menu); }, 5));
        h->step(2);
    }

    // The scene owns the settings component; the assets are shared between the fixture and the
    // settings.
    TutorialSettings* settings = nullptr;
    std::shared_ptr<TutorialAsset> menu, run;
};

// Position p in the menu list owns the bit 1 << p of one saved int, so the id at position 3 has
// the bit 8. The list order is thus part of the saved data: moving an entry would give it another
// entry's done state.
TEST_F(TutorialEngineTest, DoneBitsFollowTheListPositionUpToTheLastOfThirtyTwo) {
    // Made-up ids from 400 to 431 fill all 32 positions, so the bits can be checked without
    // relying on the order of the named ids.
    for (int i = 0; i < 32; ++i) addMenu(ID(400 + i));
    struct Row {
        ID id;
        int bit;       // ReturnTutorialEventSaveDataId
        int position;  // ReturnTutorialAssetArrayIndex
    };
    const Row rows[] = {
        {ID(400), 1, 0}, {ID(403), 8, 3}, {ID(430), 1 << 30, 30},
        {ID(431), INT_MIN, 31},              // the top bit, kept in the int slot
        {ID::Tuto_NewItem, 0, 0},            // not in the list: no bit, position 0
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(int(r.id));
        // Each row starts with no bit set, so the value read after SetTutorialCompleted is that
        // row's bit alone.
        ud().setInt(IV::TutorialGeneralFlags, 0);
        EXPECT_EQ(TutorialSettings::ReturnTutorialEventSaveDataId(r.id), r.bit);
        EXPECT_EQ(TutorialSettings::ReturnTutorialAssetArrayIndex(r.id), r.position);
        // An unknown id gets the first entry, the same as position 0 would. The returned entry
        // therefore does not tell a caller that the id is missing; the bit of 0 does.
        EXPECT_EQ(TutorialSettings::ReturnTutorialAsset(r.id).tuto_id, r.bit ? r.id : ID(400));
        // an id without a bit counts as done, so it never shows
        EXPECT_EQ(TutorialSettings::IsTutorialCompleted(r.id), r.bit == 0);
        TutorialSettings::SetTutorialCompleted(r.id);
        // For the id outside the list the bit is 0, so marking it done leaves the saved flags at
        // 0.
        EXPECT_EQ(ud().getInt(IV::TutorialGeneralFlags), r.bit);
        EXPECT_TRUE(TutorialSettings::IsTutorialCompleted(r.id));
        TutorialSettings::SetTutorialToNotCompleted(r.id);
        // Clearing brings back the answer from before: a listed id is open again, while the
        // unlisted one still counts as done.
        EXPECT_EQ(TutorialSettings::IsTutorialCompleted(r.id), r.bit == 0);
    }
    // the other bits are left alone
    ud().setInt(IV::TutorialGeneralFlags, -1);
    // A value of -1 has all 32 bits set. Taking out only the top one leaves the lower 31, which is
    // INT_MAX.
    TutorialSettings::SetTutorialToNotCompleted(ID(431));
    EXPECT_EQ(ud().getInt(IV::TutorialGeneralFlags), INT_MAX);
    EXPECT_FALSE(TutorialSettings::IsTutorialCompleted(ID(431)));
    // The bit of 431 has just been cleared, so only the general switch can make it count as done
    // here.
    settings->AllMenututorialsCompleted = true;
    EXPECT_TRUE(TutorialSettings::IsTutorialCompleted(ID(431)));
}

TEST_F(TutorialEngineTest, EachPaceSetsItsTimeScaleAndFixedStep) {
    struct Row {
        Pace pace;
        float scale, step;
    };
    // The fixed step follows the scale, 0.02 times 0.4 being 0.008 and 0.02 times 0.1 being 0.002.
    // PAUSED is the exception: the product would be a step of 0, and 0.001 is used instead. A
    // value outside the enum, such as 9, behaves like NORMAL.
    const Row rows[] = {{Pace::SLOWEDDOWN, 0.4f, 0.008f}, {Pace::PAUSED, 0, 0.001f},
                        {Pace::SLOWEDDOWNMORE, 0.1f, 0.002f}, {Pace::NORMAL, 1, 0.02f}, {Pace(9), 1, 0.02f}};
    for (const Row& r : rows) {
        EventHandler::TutorialTimeScaleChange(r.pace);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), r.scale) << int(r.pace);
        EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), r.step) << int(r.pace);
    }
}

TEST_F(TutorialEngineTest, AStepStartShowsItsTextPointerPaceAndIndicator) {
    // the vehicle a step points at
    engine::GameObject* vehicle = engine::GameObject::create("Vehicle");
    // A step names a kind of object and not an object. The globalType on this component is what
    // lets the step start find the vehicle to point at.
    vehicle->addComponent<ObjectGlobalInfo>()->globalType = Gval::GLOBALTYPE::Vehicle_FanBox;
    struct Row {
        ID step;
        Gval::GLOBALTYPE target;
        Pace pace;
        bool raycastOff;
        std::string indicator;
        bool fingerOn;
        const char* pointer;  // the object the pointer is, or none
        float scale;
    };
    // With the same target the step's id decides the pointer: the finger, the press-here mark or
    // none. The target None leaves even tuto_finger_left without one. For Tuto_ExplainJetPack the
    // finger is already the pointer but not yet visible, hence "finger" next to a fingerOn of
    // false.
    const Row rows[] = {
        {ID::tuto_finger_left, Gval::GLOBALTYPE::Vehicle_FanBox, Pace::SLOWEDDOWN, true, "Hint", true, "finger", 0.4f},
        {ID::tuto_finger_left, Gval::GLOBALTYPE::None, Pace::SLOWEDDOWN, true, "", false, nullptr, 0.4f},
        {ID::tuto_txt_welcome, Gval::GLOBALTYPE::Vehicle_FanBox, Pace::PAUSED, false, "", false, "presshere", 0},
        {ID::Tuto_ExplainJetPack, Gval::GLOBALTYPE::Vehicle_FanBox, Pace::NORMAL, false, "", false, "finger", 0.25f},
        {ID::tuto_run_them_over, Gval::GLOBALTYPE::Vehicle_FanBox, Pace::NORMAL, false, "", false, nullptr, 0.25f},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(int(r.step));
        // Only the row's own step is in the list, so nothing of an earlier row can be picked up.
        run->myTutorialEvents.clear();
        auto& e = run->myTutorialEvents.emplace_back();
        e.tuto_id = r.step;
        e.desc_ids = {r.step};
        e.gloTyp_highlight = r.target;
        e.timeScaleSetting = r.pace;
        e.noGraphicsRaycast = r.raycastOff;
        e.tutorial_indicator = r.indicator;
        e.ShowTutorialCharacter = true;
        // Has to be set before the start, because SetNewTutorialEvent is given only an id and
        // takes the step's settings from the current asset.
        EventHandler::currentTutorialAsset = run;
        // No pace has a scale of 0.25, so finding it afterwards proves the start did not touch the
        // scale. That differs from calling TutorialTimeScaleChange with NORMAL, which sets 1.
        engine::Time::setTimeScale(0.25f);  // NORMAL leaves the scale alone

        EventHandler::SetNewTutorialEvent(r.step, false);
        MenuCanvas_tutorial* panel = inRunPanel();
        ASSERT_TRUE(panel);
        EXPECT_EQ(EventHandler::currentTutorialEvent.tuto_id, r.step);
        EXPECT_EQ(panel->Text_desc->text(), Loc::getString(r.step));
        EXPECT_EQ(panel->Image_finger_Indicator->activeSelf(), r.fingerOn);
        // The target is followed whenever the step has one, even for tuto_run_them_over, which
        // shows no pointer.
        EXPECT_EQ(panel->fingerFollowTarget.get(), r.target == Gval::GLOBALTYPE::None ? nullptr : vehicle->transform());
        if (r.pointer) {
            ASSERT_TRUE(panel->fingerIndicator);
            EXPECT_EQ(panel->fingerIndicator->gameObject()->name(), r.pointer);
        } else {
            EXPECT_FALSE(panel->fingerIndicator);
        }
        // The two flags have opposite senses: noGraphicsRaycast on the step turns raycastTarget
        // off on the background.
        EXPECT_EQ(panel->background->gameObject()->getComponent<engine::Image>()->raycastTarget(), !r.raycastOff);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), r.scale);
        // Of these steps only Tuto_ExplainJetPack gets a time from which its panel can be closed;
        // for the others the field is not above 0.
        EXPECT_EQ(panel->canCloseTutorialTime > 0, r.step == ID::Tuto_ExplainJetPack);
        EventHandler* dispatcher = EventHandler::instance.get();
        ASSERT_EQ(dispatcher->tutorialIndicators.size(), r.indicator.empty() ? 0u : 1u);
        if (!r.indicator.empty()) {
            engine::GameObject* hint = dispatcher->tutorialIndicators[0].get();
            ASSERT_TRUE(hint);
            EXPECT_EQ(hint->transform()->position(), engine::Vector3(1, 2, 3)) << "at the template's own place";
            EXPECT_FALSE(hint->transform()->parent());
            // The second row expects an empty list straight after the row that made a hint, so the
            // indicators are cleared before the next step starts.
            dispatcher->clearTutorialIndicators(true);
        }
        GUIPanels::closePanel(Panel::MenuCanvas_tutorial);
        // Two frames let the closed panel go, so that the next row does not look at this row's
        // finger or text.
        h->step(2);
    }
}

// The end of a step is measured in real seconds. With a paused pace the game's own clock stands
// still, and a countdown on scaled time would never finish.
TEST_F(TutorialEngineTest, AStepCountdownEndsTheStepWhileTimeIsPaused) {
    auto& e = run->myTutorialEvents.emplace_back();
    e.tuto_id = ID::tuto_txt_welcome;
    e.timeScaleSetting = Pace::PAUSED;
    e.endAutomaticallyTime = 3;
    // This is what makes the ending set the step's completed flag, which is checked further down.
    e.completeOnDone = true;
    EventHandler::currentTutorialAsset = run;
    EventHandler::SetNewTutorialEvent(ID::tuto_txt_welcome, false);
    ASSERT_FLOAT_EQ(engine::Time::timeScale(), 0);
    // At 60 frames a second this is 2.8 seconds, just short of the 3 the step is given.
    h->step(int(2.8 * 60));
    EXPECT_EQ(EventHandler::currentTutorialEvent.tuto_id, ID::tuto_txt_welcome) << "not before its time";
    EXPECT_EQ(countSeen(ID::tuto_complete_any_press), 0);
    ASSERT_TRUE(h->stepUntil([] { return EventHandler::currentTutorialEvent.tuto_id == ID::loc_none; }, 30));
    // The countdown ends the step by sending this command, and it does so once.
    EXPECT_EQ(countSeen(ID::tuto_complete_any_press), 1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1) << "the pace is back";
    EXPECT_TRUE(run->myTutorialEvents[0].completed);
    h->step(2);
    EXPECT_FALSE(GUIPanels::isPanelActive(Panel::MenuCanvas_tutorial));

    // a step that starts cancels the countdown of the one before
    run->myTutorialEvents[0].completed = false;
    run->myTutorialEvents.emplace_back().tuto_id = ID::tuto_run_them_over;
    // The second start follows in the same frame, while the first step's three seconds have barely
    // begun.
    EventHandler::SetNewTutorialEvent(ID::tuto_txt_welcome, false);
    EventHandler::SetNewTutorialEvent(ID::tuto_run_them_over, true);
    // Four seconds are well past the first step's three. The count stays at the 1 from the first
    // half, and the second step, which has no countdown, is still the current one.
    h->step(4 * 60);
    EXPECT_EQ(countSeen(ID::tuto_complete_any_press), 1);
    EXPECT_EQ(EventHandler::currentTutorialEvent.tuto_id, ID::tuto_run_them_over);
}

TEST_F(TutorialEngineTest, SettingANewTutorialClearsItsCompletedSteps) {
    run->myTutorialEvents.resize(2);
    run->myTutorialEvents[0].completed = true;
    // The asset is looked up by its tutorialType, made the current one, and its steps are set back
    // to not completed so that the tutorial can be played again.
    TutorialSettings::SetNewTutorial(Gval::TUTORIALTYPE::TUTORIAL_FIRST_GAMEPLAY);
    EXPECT_EQ(EventHandler::currentTutorialAsset, run);
    EXPECT_FALSE(run->myTutorialEvents[0].completed);
    TutorialSettings::SetNewTutorial(Gval::TUTORIALTYPE::TUTORIAL_MENU);
    EXPECT_EQ(EventHandler::currentTutorialAsset, menu);
    TutorialSettings::SetNewTutorial(Gval::TUTORIALTYPE::NONE);  // no such entry: unchanged
    EXPECT_EQ(EventHandler::currentTutorialAsset, menu);
}

TEST_F(TutorialEngineTest, AMenuTutorialShowsOnceAndIsDoneAsItOpens) {
    auto& first = addMenu(ID::Tuto_ExplainGacha);
    first.darken_screen = true;
    // Keeps the panel from being closed for two seconds, and also sets when the hole opens, at
    // 0.85 of that time.
    first.block_event_time = 2;
    addMenu(ID::Tuto_ExplainItems);

    // The second argument turns the question into a request: an id that is not done is answered
    // with false and its panel opens. Without it, as a few lines down, the call only reads the
    // state.
    EXPECT_FALSE(TutorialSettings::IsTutorialCompleted(ID::Tuto_ExplainGacha, true)) << "shown by the ask";
    MenuCanvas_tutorial_menu* panel = menuPanel();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->TutorialID, ID::Tuto_ExplainGacha);
    EXPECT_TRUE(TutorialSettings::IsTutorialCompleted(ID::Tuto_ExplainGacha)) << "done as it opens";
    engine::Transform* elements = panel->TutorialUIElements_KEEPORDER.get();
    // The element is chosen by the id's position in the list. Tuto_ExplainGacha is entry 0, so
    // child 0 is shown and child 1 stays hidden.
    EXPECT_TRUE(elements->getChild(0)->gameObject()->activeSelf());
    EXPECT_FALSE(elements->getChild(1)->gameObject()->activeSelf());
    EXPECT_EQ(elements->getChild(0)->getChild(0)->gameObject()->getComponent<engine::Text>()->text(),
              Loc::getString(ID::Tuto_ExplainGacha));

    // the hole opens after 0.85 of the block; presses on the background wait for the block
    EXPECT_FALSE(panel->Image_Seethrough->activeSelf());
    // The hole is due at 0.85 times 2, which is 1.7 seconds. The checks fall at 1.6 seconds,
    // before it; at 1.8, after it; and at 2.1, when the two-second block is over and a press
    // closes the panel.
    h->step(int(1.6 * 60));
    EXPECT_FALSE(panel->Image_Seethrough->activeSelf());
    panel->BackGroundCallToClosePanel();
    EXPECT_TRUE(GUIPanels::isPanelActive(Panel::MenuCanvas_tutorial_menu));
    h->step(int(0.2 * 60));
    EXPECT_TRUE(panel->Image_Seethrough->activeSelf());
    h->step(int(0.3 * 60));
    panel->BackGroundCallToClosePanel();
    waitMenuPanelGone();

    // done: asked again, nothing opens
    EXPECT_TRUE(TutorialSettings::IsTutorialCompleted(ID::Tuto_ExplainGacha, true));
    EXPECT_FALSE(GUIPanels::isPanelActive(Panel::MenuCanvas_tutorial_menu));

    // without darkening the background turns clear and stops fading; another text may be forced
    TutorialSettings::ShowMenuTutorial(ID::Tuto_ExplainItems, ID::Tuto_ExplainFearFactor);
    // The pointer is fetched again because the first panel is gone and this is a new one.
    panel = menuPanel();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->BackGroundTutorial->color().a, 0);
    // The template's ImageColorLerp would bring the alpha back to 0.7. That it is still 0 after 30
    // frames shows that the fade was stopped and not merely overwritten once.
    h->step(30);
    EXPECT_EQ(panel->BackGroundTutorial->color().a, 0);
    EXPECT_FALSE(panel->Image_Seethrough->activeSelf());

    // with the panel open, or switched off, or all done, nothing more opens
    addMenu(ID::Tuto_ExplainVehicle);
    TutorialSettings::ShowMenuTutorial(ID::Tuto_ExplainVehicle);
    // A request made while a panel is open is dropped without setting the bit, so this tutorial
    // can still be shown another time.
    EXPECT_FALSE(TutorialSettings::IsTutorialCompleted(ID::Tuto_ExplainVehicle)) << "the panel was open";
    panel->ClosePanel();
    waitMenuPanelGone();
    settings->AllMenututorialsCompleted = true;
    TutorialSettings::ShowMenuTutorial(ID::Tuto_ExplainVehicle);
    EXPECT_FALSE(GUIPanels::isPanelActive(Panel::MenuCanvas_tutorial_menu));
}

// Presses beside the forced button are counted. Those before the limit only bump the button, the
// one that reaches it sends the button's command, and the one after that closes the panel.
TEST_F(TutorialEngineTest, MissPressesBumpTheForcedButtonThenPressItForThePlayer) {
    addMenu(ID::Tuto_GoToVehicles);
    TutorialSettings::ShowMenuTutorial(ID::Tuto_GoToVehicles);
    MenuCanvas_tutorial_menu* panel = menuPanel();
    ASSERT_TRUE(panel);
    auto* buttonObject = engine::GameObject::createWithRectTransform("Button_Vehicles");
    auto* button = static_cast<engine::RectTransform*>(buttonObject->transform());
    // A place away from the origin, so that the hole can be seen to have moved onto the button.
    button->setPosition(engine::Vector3(120, 340, 0));
    auto* press = buttonObject->addComponent<MouseDownMethodCall>();
    // The command this button sends; the recorder counts it to tell when the button has been
    // pressed for the player.
    press->arg2 = ID::button_vehicles_view;
    h->step();

    panel->TutorialPressHere(nullptr, true);  // no button: ignored
    EXPECT_FALSE(panel->ButtonToPress);
    // an explanation element marks its button as it starts, forced when the button takes presses
    buttonObject->addComponent<engine::Image>();
    auto* element = engine::GameObject::createWithRectTransform("Explain")->addComponent<Tuto_GoToVehicles>();
    // Set after the component is added but before the next frame, because the element hands its
    // button to the open panel when it starts.
    element->ButtonToPress = button;
    h->step();
    EXPECT_EQ(panel->ButtonToPress.get(), button);
    EXPECT_TRUE(panel->forceButtonPress);
    EXPECT_EQ(panel->Image_Seethrough->transform()->position(), button->position()) << "the hole over the button";

    // Read from a default-made config, so the test keeps up when the default number of misses
    // changes.
    const int force = GeneralConfigsAsset().MissClicksCountsToForceTutorial;
    // Starting at 1 gives one press fewer than the limit, so the command must not have been sent
    // yet.
    for (int i = 1; i < force; ++i) panel->BackGroundCallToClosePanel();
    EXPECT_EQ(countSeen(ID::button_vehicles_view), 0);
    EXPECT_GT(button->localScale().x, 1.0f) << "the bump runs on the button";
    EXPECT_TRUE(GUIPanels::isPanelActive(Panel::MenuCanvas_tutorial_menu));
    panel->BackGroundCallToClosePanel();
    EXPECT_EQ(countSeen(ID::button_vehicles_view), 1) << "pressed for the player";
    // This mark is what makes the next press close the panel instead of sending the command a
    // second time.
    EXPECT_TRUE(panel->missClickHandled);
    EXPECT_TRUE(GUIPanels::isPanelActive(Panel::MenuCanvas_tutorial_menu));
    panel->BackGroundCallToClosePanel();
    EXPECT_FALSE(GUIPanels::isPanelActive(Panel::MenuCanvas_tutorial_menu)) << "the next press closes";
    // The button belongs to the menu and outlives the panel, so a bump cut short by the closing
    // must not leave it enlarged.
    h->step(60);
    EXPECT_NEAR(button->localScale().x, 1.0f, 0.011f) << "the panel gives the bumped button its scale back as it goes";
}

TEST_F(TutorialEngineTest, AClosedMenuTutorialChainsOrClearsTheFlagsItNames) {
    struct Row {
        const char* why;
        bool resets;
        bool nextDone;
        bool nextOpens;
        bool flagsCleared;
    };
    const Row rows[] = {
        {"chains to the next", false, false, true, false},
        {"the next one is done already", false, true, false, false},
        {"a reset clears both flags instead", true, true, false, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        menu->myTutorialEvents.clear();
        auto& first = addMenu(ID::Tuto_NewVehicle);
        // The first id is the tutorial that follows. The second normally names a follow-up, but
        // with TriggersResetData set both are taken as tutorials whose done bits are to be
        // cleared, and neither opens.
        first.triggerEventOnDone = ID::Tuto_ExplainVehicle;
        first.trigger_plain_event_OnDone = ID::Tuto_ExplainItems;
        first.TriggersResetData = r.resets;
        addMenu(ID::Tuto_ExplainVehicle);
        addMenu(ID::Tuto_ExplainItems);
        // The three entries have the bits 1, 2 and 4, so 6 marks the second and third as done
        // while the first can still open.
        ud().setInt(IV::TutorialGeneralFlags, r.nextDone ? 6 : 0);
        TutorialSettings::ShowMenuTutorial(ID::Tuto_NewVehicle);
        ASSERT_TRUE(menuPanel());
        menuPanel()->ClosePanel();
        // The chaining happens as the closed panel goes, so the wait ends in one of two ways: no
        // panel is left, or the next one has opened.
        ASSERT_TRUE(h->stepUntil([] { return GUIPanels::instance->transform()->childCount() == 0 ||
                                             GUIPanels::isPanelActive(Panel::MenuCanvas_tutorial_menu); }, 5));
        h->step(2);
        EXPECT_EQ(GUIPanels::isPanelActive(Panel::MenuCanvas_tutorial_menu), r.nextOpens);
        if (r.nextOpens) {
            EXPECT_EQ(menuPanel()->TutorialID, ID::Tuto_ExplainVehicle);
            menuPanel()->ClosePanel();
            waitMenuPanelGone();
        }
        // Opening the first tutorial always adds 1. The chain adds 2 for the second, making 3;
        // with 6 already set and nothing opened the sum is 7; the reset takes 2 and 4 out of 7 and
        // leaves 1.
        EXPECT_EQ(ud().getInt(IV::TutorialGeneralFlags), r.flagsCleared ? 1 : r.nextOpens ? 3 : 7);
    }
}

TEST_F(TutorialEngineTest, TheSkipQuestionFreezesARunAndGivesItsPaceBack) {
    Main::gameState = Gval::GAMESTATE::Game;
    // A scale other than 1 shows that closing gives back the value found at opening and does not
    // simply return to normal speed.
    engine::Time::setTimeScale(0.4f);
    GUIPanels::showGUIPanel(Panel::MenuCanvas_skip_tutorial);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
    GUIPanels::closePanel(Panel::MenuCanvas_skip_tutorial);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.4f);
    h->step(2);
    // in the menu the question leaves the time alone
    Main::gameState = Gval::GAMESTATE::MainMenu;
    // The scale is still the 0.4 from the first half, and outside a run the question must not
    // touch it.
    GUIPanels::showGUIPanel(Panel::MenuCanvas_skip_tutorial);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.4f);
}

TEST_F(TutorialEngineTest, AHiddenFeatureOpensWithItsTutorialAndSlot) {
    // The only entry of the menu list, so its done bit is 1, the value the rows write into the
    // flags.
    addMenu(ID::Tuto_ExplainDailyChallenges);
    struct Row {
        const char* why;
        bool tutorialDone;
        IV slot;
        int slotValue;
        bool open;
    };
    // Both conditions have to hold. The slot IV::None drops the second one, and any other slot
    // must hold exactly 1: a value of 2 keeps the feature closed.
    const Row rows[] = {
        {"tutorial not done", false, IV::None, 0, false},
        {"tutorial done, no slot", true, IV::None, 0, true},
        {"tutorial done, slot 1", true, IV::Tuto_Boss_Throw_Enemies, 1, true},
        {"tutorial done, slot not 1", true, IV::Tuto_Boss_Throw_Enemies, 2, false},
        {"slot 1 but tutorial not done", false, IV::Tuto_Boss_Throw_Enemies, 1, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        ud().setInt(IV::TutorialGeneralFlags, r.tutorialDone ? 1 : 0);
        ud().setInt(IV::Tuto_Boss_Throw_Enemies, r.slotValue);
        engine::GameObject* holder = engine::GameObject::create("Feature");
        engine::GameObject* hidden = engine::GameObject::create("Hidden");
        engine::GameObject* dimmed = engine::GameObject::createWithRectTransform("Dimmed");
        auto* dimmedImage = dimmed->addComponent<engine::Image>();
        engine::GameObject* child = engine::GameObject::createWithRectTransform("DimmedChild");
        // The child is there to show that dimming reaches the images below the listed object as
        // well.
        child->transform()->setParent(dimmed->transform(), false);
        auto* childImage = child->addComponent<engine::Image>();
        engine::GameObject* shown = engine::GameObject::create("Lock");
        // The lock starts inactive, so a closed feature has to switch it on itself for the check
        // below to hold.
        shown->setActive(false);
        auto* feature = holder->addComponent<HideFeature>();
        feature->RequiredTutorialStepToOpenFeature = ID::Tuto_ExplainDailyChallenges;
        feature->RequiredUserDatavalueToOpenFeature = r.slot;
        feature->HideElements = {hidden};
        feature->DimmedUIElements = {dimmed};
        feature->ShowElements = {shown};
        EXPECT_EQ(feature->featureOpen(), r.open);
        // an open feature takes its lock and itself away at its start
        const engine::Ref<HideFeature> featureLeft(feature);
        const engine::Ref<engine::GameObject> lockLeft(shown);
        h->step();
        EXPECT_EQ(!featureLeft, r.open);
        if (r.open) {
            EXPECT_FALSE(lockLeft) << "the lock goes";
            EXPECT_TRUE(hidden->activeSelf());
            EXPECT_EQ(dimmedImage->color().a, 1);
        } else {
            EXPECT_FALSE(hidden->activeSelf());
            EXPECT_TRUE(shown->activeSelf());
            EXPECT_FLOAT_EQ(dimmedImage->color().a, 0.5f);
            hidden->setActive(true);  // something else shows it again: it is hidden at the frame's end
            h->step();
            EXPECT_FALSE(hidden->activeSelf());
            // After a second frame the child's alpha is still 0.5 and not 0.25, so the dimming is
            // not multiplied in again with each frame.
            EXPECT_FLOAT_EQ(childImage->color().a, 0.5f);
        }
        engine::destroy(holder);
        engine::destroy(hidden);
        engine::destroy(dimmed);
        h->step();
    }
}

}  // namespace

namespace {

// The guide's timer counts down in unscaled seconds and draws a new whole number from 3 to 8 when
// it runs out. Several draws are checked because each one can differ.
TEST_F(TutorialEngineTest, TheGuidesFlourishComesEveryFewWholeSeconds) {
    auto* guide = engine::GameObject::create("Guide")->addComponent<Tutorial_Character_Specials>();
    engine::Time::setTimeScale(0);  // unscaled time
    h->step(60);
    // One second at 60 frames has passed with the time scale at 0. A remainder of about 0.5 shows
    // that the timer runs regardless and that it began near 1.5.
    EXPECT_NEAR(guide->timer, 0.5f, 0.05f);
    for (int i = 0; i < 6; ++i) {
        // The smallest draw is 3 and the remainder at this point is well under a second, so a
        // value above 2.5 can only be a fresh draw.
        ASSERT_TRUE(h->stepUntil([&] { return guide->timer > 2.5f; }, 60 * 9));
        const float next = guide->timer;  // just drawn
        // The tolerance is a little more than one frame, which lasts about 0.017 seconds.
        EXPECT_GE(next, 3.0f - 0.02f);
        EXPECT_LE(next, 8.0f + 0.02f);
        EXPECT_NEAR(next, std::round(next), 0.02f) << "a whole number of seconds";
        // Stops ten frames before the timer runs out: a draw of 5 steps 300 - 10 = 290 frames. The
        // next wait then starts from a low value and cannot mistake the old draw for a new one.
        h->step(int(next * 60) - 10);
    }
}

}  // namespace
