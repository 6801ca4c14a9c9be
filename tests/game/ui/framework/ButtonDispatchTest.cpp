/*
 * Follows a command from the press of a button to the handler it ends in. A MouseDownMethodCall
 * finds its target's component and method by name and builds the arguments; by default it goes
 * through EventHandler, where a recorder notes what gets through. On the way a press can be
 * stopped by the one-press-per-frame flag, by the timed event block or by the running tutorial
 * step. These are shared static state, so the tests set them before they send and advance a frame
 * between presses. The last fixture instead presses a HUD button by its scene path and screen
 * position.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/loop/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "game/base/AudioLoading.h"
#include "game/base/AudioResLoad.h"
#include "game/base/GeneralConfigsAsset.h"
#include "game/run/actors/InputHandler.h"
#include "game/ui/framework/EventHandler.h"
#include "game/ui/framework/MouseDownMethodCall.h"
#include "game/ui/framework/NotificationEventListener.h"
#include "game/ui/framework/TutorialAsset.h"
#include "tests/game/run/actors/InputFixture.h"
#include "tests/game/ui/framework/Commands.h"
#include "tests/game/ui/framework/PanelFixture.h"

namespace {

// What a button's bound method received, as text.
class ArgProbe : public engine::Behaviour {
public:
    // One entry is added per call, led by a word for the method that ran, so a single text
    // comparison covers both the choice of method and the value it got.
    std::vector<std::string> got;
    void takeInt(int v) { got.push_back("int " + std::to_string(v)); }
    void takeFloat(float v) { got.push_back("float " + std::to_string(v)); }
    void takeString(const std::string& v) { got.push_back("string " + v); }
    void takeId(Loc::ID v) { got.push_back("id " + std::to_string(int(v))); }
    // A null transform is written as "none" instead of being dereferenced.
    void takeTransform(engine::Transform* v) { got.push_back("transform " + (v ? v->gameObject()->name() : "none")); }
    void takeBool(bool v) { got.push_back(std::string("bool ") + (v ? "1" : "0")); }
    void takeCommand(Loc::ID id, const std::string& arg, engine::Transform* sender) {
        got.push_back("cmd " + std::to_string(int(id)) + " " + arg + " " + (sender ? sender->gameObject()->name() : "none"));
    }
};

}  // namespace

// The button knows its target by text alone, so the type and its methods have to be registered
// under the names that the tests put into componentName and methodName.
ENGINE_REGISTER(ArgProbe) {
    t.base<engine::Behaviour>();
    t.method("takeInt", &ArgProbe::takeInt);
    t.method("takeFloat", &ArgProbe::takeFloat);
    t.method("takeString", &ArgProbe::takeString);
    t.method("takeId", &ArgProbe::takeId);
    t.method("takeTransform", &ArgProbe::takeTransform);
    t.method("takeBool", &ArgProbe::takeBool);
    t.method("takeCommand", &ArgProbe::takeCommand);
}

namespace {

using ID = Loc::ID;

class ButtonDispatchTest : public paneltest::PanelFixture {
protected:
    // The base has to be set up first, as it provides the harness and the recorder used here and
    // in the tests. The probe and the button are added once the boot is over.
    void SetUp() override {
        PanelFixture::SetUp();
        boot();
        probe = engine::GameObject::create("Probe")->addComponent<ArgProbe>();
        button = engine::GameObject::createWithRectTransform("Button")->addComponent<MouseDownMethodCall>();
        h->step();  // the button starts
    }
    // Reads as false when there is no input handler, so a false result alone doesn't prove that
    // one was there.
    bool inputUsed() const { return InputHandler::instance && InputHandler::instance->inputUsedForFrame; }
    // Starts a step of the current tutorial and lifts the block it sets.
    void startStep(ID id) {
        // The order matters: starting the step sets the block time, so clearing it first would
        // leave the block in force and the test's next command would be dropped.
        EventHandler::SetNewTutorialEvent(id, true);
        EventHandler::eventsBlockedTime = 0;
    }
    // Keeps the order of arrival, so that a comparison with a list checks the sequence as well as
    // the ids.
    std::vector<ID> seenIds() const {
        std::vector<ID> out;
        for (const auto& c : recorder->seen) out.push_back(c.id);
        return out;
    }

    ArgProbe* probe = nullptr;
    MouseDownMethodCall* button = nullptr;
};

TEST_F(ButtonDispatchTest, ArgumentsAreBuiltPerParameterType) {
    engine::GameObject* card = engine::GameObject::create("Card");
    struct Row {
        const char* method;
        const char* arg1;
        bool replace;
        std::string expected;
    };
    // Text that isn't a number, or is empty, arrives as 0. The float rows have six decimals
    // because std::to_string prints them so. In the takeId row arg1 is "9" but 47 arrives, the
    // value of the button_claim_reward held in arg2. The two takeTransform rows differ just in
    // replaceTarget: without it the button's own transform is passed, with it the card's.
    const Row rows[] = {
        {"takeInt", "12", false, "int 12"},
        {"takeInt", "abc", false, "int 0"},
        {"takeInt", "", false, "int 0"},
        {"takeFloat", "2.5", false, "float 2.500000"},
        {"takeFloat", "x", false, "float 0.000000"},
        {"takeString", "hello", false, "string hello"},
        {"takeId", "9", false, "id 47"},  // Loc::ID parameters get arg2
        {"takeTransform", "", false, "transform Button"},
        {"takeTransform", "", true, "transform Card"},
        {"takeBool", "1", false, "bool 0"},  // other types get nothing
        {"takeCommand", "use_gold", true, "cmd 47 use_gold Card"},
    };
    button->target = probe->gameObject();
    button->componentName = "ArgProbe";
    button->arg2 = ID::button_claim_reward;
    for (const Row& r : rows) {
        // Emptied for each row, so that a size of 1 means that this press made exactly one call.
        probe->got.clear();
        button->methodName = r.method;
        button->arg1 = r.arg1;
        button->replaceTarget = r.replace ? card : nullptr;
        button->onPointerClick();
        ASSERT_EQ(probe->got.size(), 1u) << r.method << " " << r.arg1;
        EXPECT_EQ(probe->got[0], r.expected);
        EXPECT_TRUE(inputUsed());
        // Without a new frame the next row's press would be ignored, since one press is taken per
        // frame.
        h->step();
    }
}

TEST_F(ButtonDispatchTest, TargetsThatCannotBeCalledDoNothing) {
    button->target = probe->gameObject();
    struct Row {
        const char* component;
        const char* method;
    };
    // In order: no component name, no method name, a component that the probe's object doesn't
    // carry, an unknown type and an unknown method.
    const Row rows[] = {{"", "takeInt"}, {"ArgProbe", ""}, {"EventHandler", "eventReceived"},
                        {"NoSuchType", "takeInt"}, {"ArgProbe", "noSuchMethod"}};
    for (const Row& r : rows) {
        button->componentName = r.component;
        button->methodName = r.method;
        button->onPointerClick();
        EXPECT_TRUE(probe->got.empty()) << r.component << "." << r.method;
        EXPECT_TRUE(recorder->seen.empty()) << r.component << "." << r.method;
        // The flag must stay clear as well, or a button that leads nowhere would use up the
        // frame's press. No frame passes between rows, so a row that set it would also fail the
        // rows after it.
        EXPECT_FALSE(inputUsed()) << r.component << "." << r.method;
    }
}

TEST_F(ButtonDispatchTest, TheDefaultBindingSendsItsCommandThroughTheDispatcher) {
    // an empty target becomes the dispatcher's object; the defaults call eventReceivedTarget
    button->arg2 = ID::button_start;
    button->arg1 = "x";
    engine::PointerEventData data;
    // This overload takes the pointer event and marks it as used, which is checked at the end
    // along with the command.
    button->onPointerClick(data);
    ASSERT_EQ(recorder->seen.size(), 1u);
    EXPECT_EQ(recorder->seen[0].id, ID::button_start);
    EXPECT_EQ(recorder->seen[0].arg, "x");
    EXPECT_EQ(recorder->seen[0].sender, button->transform());
    EXPECT_TRUE(data.used());

    // bound to eventReceived: no sender
    h->step();
    // Only the method name changes, the target and component keep what the first press gave them.
    // The frame before it is needed for this second press to count.
    button->methodName = "eventReceived";
    button->onPointerClick();
    ASSERT_EQ(recorder->seen.size(), 2u);
    EXPECT_EQ(recorder->seen[1].sender, nullptr);
}

TEST_F(ButtonDispatchTest, OnePressPerFrameAndTheBadgeGoesOnEveryPress) {
    auto* listener = button->gameObject()->addComponent<NotificationEventListener>();
    button->registerNotificationEventListener(listener);
    MouseDownMethodCall* second = engine::GameObject::createWithRectTransform("Second")->addComponent<MouseDownMethodCall>();
    // The two buttons send different ids, so the recorded list shows whose press got through.
    button->arg2 = ID::button_start;
    second->arg2 = ID::button_menu;

    button->onPointerClick();
    second->onPointerClick();  // same frame: ignored
    EXPECT_EQ(seenIds(), std::vector<ID>{ID::button_start});
    button->onPointerClick();
    // The count comes from this button's two presses, the accepted one and the ignored one; the
    // press of the other button in between doesn't touch its badge.
    EXPECT_EQ(listener->removedByPress, 2);  // removed even when the press is ignored
    h->step();
    second->onPointerClick();
    EXPECT_EQ(seenIds(), (std::vector<ID>{ID::button_start, ID::button_menu}));

    // commands sent by code are not held back by the flag
    EventHandler::eventReceived(ID::button_debug, "");
    // Both sends fall in the same frame as the press of the second button, yet both arrive and
    // take the count from 2 to 4.
    EventHandler::eventReceived(ID::button_debug, "");
    EXPECT_EQ(recorder->seen.size(), 4u);

    // while a block runs, a press reaches no handler, but its badge still goes and it still
    // marks the input
    h->step();
    EventHandler::eventsBlockedTime = 1;
    button->onPointerClick();
    EXPECT_EQ(recorder->seen.size(), 4u);
    EXPECT_EQ(listener->removedByPress, 3);
    EXPECT_TRUE(inputUsed());
}

TEST_F(ButtonDispatchTest, AStandardButtonClicksEvenWhenTheCommandIsBlocked) {
    // The sound singletons are cleared at the start and again at the end, so that nothing is
    // carried over between this test and others.
    AudioLoading::instance.reset();
    AudioResLoad::instance.reset();
    engine::GameObject* player = engine::GameObject::create("Sound");
    // The object stays inactive while it is wired, so that playOnAwake is already off and the
    // source list filled by the time it becomes active.
    player->setActive(false);
    auto* music1 = player->addComponent<engine::AudioSource>();
    auto* music2 = player->addComponent<engine::AudioSource>();
    music1->playOnAwake = music2->playOnAwake = false;
    auto* audio = player->addComponent<AudioLoading>();
    audio->myAudioSources = {music1, music2};
    player->setActive(true);
    auto* library = engine::GameObject::create("SceneAudio")->addComponent<AudioResLoad>();
    // 2205 samples at 22050 per second last 0.1 s, so the clip is still playing when it is looked
    // for in the frame of the press.
    auto click = engine::AudioClip::create("click", 2205, 1, 22050);
    library->soundEffectFiles[int(AudioResLoad::SOUNDEFFCLIPS::menu_button_click)] = click;
    engine::GameObject* menuSource = engine::GameObject::create("Menu Effects Source");
    menuSource->addComponent<engine::AudioSource>()->playOnAwake = false;
    audio->Source_effects = menuSource;
    // Searches every source in the scene, so it doesn't matter which one plays the click. The
    // volume is compared exactly, which holds as long as it is assigned as 0.1f and not
    // calculated.
    auto clicks = [&] {
        int n = 0;
        for (engine::AudioSource* s : engine::findObjectsOfType<engine::AudioSource>())
            if (s->clip == click && s->isPlaying() && s->volume == 0.1f && !s->loop) ++n;
        return n;
    };

    button->arg2 = ID::button_start;
    button->onPointerClick();  // no standard button on the element: silent
    EXPECT_EQ(clicks(), 0);
    EXPECT_EQ(recorder->seen.size(), 1u);
    h->step();
    button->gameObject()->addComponent<engine::Button>();
    EventHandler::eventsBlockedTime = 1;
    // The element now has a standard button and the block is on: the click is heard once, while
    // the recorder stays at the one command from the earlier press.
    button->onPointerClick();
    EXPECT_EQ(clicks(), 1);
    EXPECT_EQ(recorder->seen.size(), 1u);
    AudioLoading::instance.reset();
    AudioResLoad::instance.reset();
}

TEST_F(ButtonDispatchTest, TheEventBlockFallsWithUnscaledTime) {
    engine::Time::setTimeScale(0);  // the block ignores the time scale
    // At 60 frames a second the 5 frames below use up 0.083 s of the 0.1 s, so the block still
    // holds. After 2 more, 0.117 s have passed and the command gets through.
    EventHandler::eventsBlockedTime = 0.1f;
    testsupport::command(ID::button_debug);
    EXPECT_TRUE(recorder->seen.empty());
    EXPECT_FALSE(inputUsed());  // a dropped command leaves the input alone
    h->step(5);                 // 1/12 s
    testsupport::command(ID::button_debug);
    EXPECT_TRUE(recorder->seen.empty());
    h->step(2);
    testsupport::command(ID::button_debug);
    EXPECT_EQ(recorder->seen.size(), 1u);
    EXPECT_TRUE(inputUsed());
    // an id outside the table is ignored; an empty slot still marks the input
    h->step();
    testsupport::command(Loc::ID(900));
    EXPECT_FALSE(inputUsed());
    // The time scale is global and would otherwise stay at 0 for whatever runs next.
    engine::Time::setTimeScale(1);
}

TEST_F(ButtonDispatchTest, TheTutorialStepTest) {
    const ID first = ID::Tuto_NewItem, next = ID::Tuto_ExplainFearFactor;
    // One case of a running step: what it waits for, what it sets off when done, the command sent,
    // and then the commands expected at the handlers, in order, and the step expected to be
    // current.
    struct Row {
        const char* why;
        ID waitsFor;
        bool completeOnDone;
        ID chain;      // triggerEventOnDone
        ID followUp;   // trigger_plain_event_OnDone
        ID sent;
        std::vector<ID> handled;
        ID currentAfter;
    };
    // In the last row the step ends and starts the next one, whose block of 0.5 s is then in
    // force. The follow-up button_menu falls to that block, yet the button_start that ended the
    // step still arrives.
    const Row rows[] = {
        {"waiting for another command: dropped", ID::tuto_finger_left, false, ID::loc_none, ID::loc_none, ID::button_start, {}, first},
        {"the awaited command ends the step and passes", ID::tuto_finger_left, true, ID::loc_none, ID::loc_none,
         ID::tuto_finger_left, {ID::tuto_finger_left}, ID::loc_none},
        {"any command ends a step that waits for none; the follow-up comes first", ID::loc_none, false, ID::loc_none,
         ID::button_menu, ID::button_start, {ID::button_menu, ID::button_start}, ID::loc_none},
        {"a chained step's block drops the follow-up", ID::loc_none, false, next, ID::button_menu, ID::button_start,
         {ID::button_start}, next},
    };
    for (const Row& r : rows) {
        auto asset = std::make_shared<TutorialAsset>();
        asset->myTutorialEvents.resize(2);
        // The reference stays valid because the list already has its final size; growing it after
        // this line could leave the reference dangling.
        auto& a = asset->myTutorialEvents[0];
        a.tuto_id = first;
        a.blockingEventId = r.waitsFor;
        a.completeOnDone = r.completeOnDone;
        a.triggerEventOnDone = r.chain;
        a.trigger_plain_event_OnDone = r.followUp;
        asset->myTutorialEvents[1].tuto_id = next;
        asset->myTutorialEvents[1].block_event_time = 0.5f;
        EventHandler::currentTutorialAsset = asset;
        recorder->seen.clear();
        startStep(first);
        // A pace other than 1, so that the reset to normal speed at the end of a step can be told
        // from no change at all.
        engine::Time::setTimeScale(0.4f);

        EventHandler::eventReceived(r.sent, "");
        EXPECT_EQ(seenIds(), r.handled) << r.why;
        EXPECT_EQ(EventHandler::currentTutorialEvent.tuto_id, r.currentAfter) << r.why;
        // The step counts as ended when the current one is no longer the first, whether nothing or
        // the chained step has taken its place. Its completed mark needs completeOnDone besides.
        const bool done = r.currentAfter != first;
        EXPECT_EQ(asset->myTutorialEvents[0].completed, done && r.completeOnDone) << r.why;
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), done ? 1.0f : 0.4f) << r.why;
        // Holds for the third row alone, where the follow-up arrives and comes first. The
        // dispatcher sends it with the argument "skip_end".
        if (r.followUp == ID::button_menu && !r.handled.empty() && r.handled[0] == ID::button_menu) {
            EXPECT_EQ(recorder->seen[0].arg, "skip_end");
        }
        h->step();
    }
    engine::Time::setTimeScale(1);

    // no current tutorial (and the chained step's block over): everything passes
    EventHandler::currentTutorialAsset.reset();
    EventHandler::eventsBlockedTime = 0;
    recorder->seen.clear();
    EventHandler::eventReceived(ID::button_start, "");
    EXPECT_EQ(recorder->seen.size(), 1u);
}

TEST_F(ButtonDispatchTest, StartingAStepSetsItsBlockAndSerialNumber) {
    auto asset = std::make_shared<TutorialAsset>();
    asset->myTutorialEvents.resize(3);
    asset->myTutorialEvents[0].tuto_id = ID::Tuto_NewItem;
    asset->myTutorialEvents[1].tuto_id = ID::Tuto_ExplainFearFactor;
    asset->myTutorialEvents[1].block_event_time = 0.3f;
    asset->myTutorialEvents[2].tuto_id = ID::Tuto_GoToHome;
    asset->myTutorialEvents[2].completed = true;
    EventHandler::currentTutorialAsset = asset;
    // The counter hands out serial numbers: the first step started gets 5, the second gets 6, and
    // 7 is left for the next. The lookup then turns a serial number back into the position in the
    // list, or -1 when no step has it.
    EventHandler::tutorial_personal_id = 5;

    EventHandler::SetNewTutorialEvent(ID::Tuto_NewItem, true);
    EXPECT_FLOAT_EQ(EventHandler::eventsBlockedTime, GeneralConfigsAsset().event_block_time);  // 0: the configured time
    EXPECT_EQ(asset->myTutorialEvents[0].tutorial_personal_id, 5);
    EXPECT_EQ(EventHandler::getTutorialIndexOnAssetArray(5), 0);
    EventHandler::SetNewTutorialEvent(ID::Tuto_ExplainFearFactor, true);
    EXPECT_FLOAT_EQ(EventHandler::eventsBlockedTime, 0.3f);
    EXPECT_EQ(EventHandler::currentTutorialEvent.tutorial_personal_id, 6);
    EXPECT_EQ(EventHandler::tutorial_personal_id, 7);
    EXPECT_EQ(EventHandler::getTutorialIndexOnAssetArray(6), 1);
    EXPECT_EQ(EventHandler::getTutorialIndexOnAssetArray(42), -1);

    // a completed step or an unknown id starts nothing: the running step stays
    EventHandler::eventsBlockedTime = 0;
    EventHandler::SetNewTutorialEvent(ID::Tuto_GoToHome, true);
    EventHandler::SetNewTutorialEvent(ID::button_start, true);
    EXPECT_EQ(EventHandler::currentTutorialEvent.tuto_id, ID::Tuto_ExplainFearFactor);
    // A started step would have set a block time again, so the 0 shows that neither call began
    // one.
    EXPECT_EQ(EventHandler::eventsBlockedTime, 0.0f);
}

TEST_F(ButtonDispatchTest, AHeldButtonSinksAndComesBack) {
    // The cast is valid because the fixture made the button's object with a RectTransform.
    auto* rect = static_cast<engine::RectTransform*>(button->transform());
    rect->setSizeDelta(engine::Vector2(100, 30));
    rect->setAnchoredPosition(engine::Vector2(10, 40));
    button->isButton = true;
    engine::PointerEventData data;
    button->onPointerDown(data);
    EXPECT_TRUE(button->buttonPressed);
    EXPECT_EQ(button->pressedPosition, engine::Vector2(10, 38));  // 1/15 of its height lower
    // Half a second is enough for the motion to settle at the lower place. It runs along y alone,
    // so x keeps its value.
    h->step(30);
    EXPECT_NEAR(rect->anchoredPosition().y, 38.0f, 0.01f);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 10.0f);

    button->onPointerUp(data);
    button->onPointerDown(data);  // the motion still runs: no new press
    // Two flags are at work: buttonIsPressed is already false in the frame of the release, while
    // buttonPressed is checked two frames on, after the rect is back at rest.
    EXPECT_FALSE(button->buttonIsPressed);
    h->step();
    EXPECT_EQ(rect->anchoredPosition(), engine::Vector2(10, 40));  // back at rest at once
    h->step();
    EXPECT_FALSE(button->buttonPressed);

    // without isButton nothing moves
    button->isButton = false;
    button->onPointerDown(data);
    h->step(5);
    EXPECT_EQ(rect->anchoredPosition(), engine::Vector2(10, 40));
}

// Presses through the whole touch path, in a run with its HUD button.
class PressButtonTest : public inputtest::InputFixture {};

TEST_F(PressButtonTest, PressesAButtonByItsPath) {
    begin();
    MouseDownMethodCall* b = addHudButton();
    engine::Vector2 at;
    // The path is first resolved to a screen point, and the press below must reach the button at
    // that place and produce its command.
    ASSERT_TRUE(h->buttonScreenPoint("HUD/Button", at));
    EXPECT_FLOAT_EQ(at.x, 100);
    EXPECT_FLOAT_EQ(at.y, 50);
    EXPECT_TRUE(h->pressButton("HUD/Button"));
    EXPECT_EQ(commands, std::vector<std::string>{"hud"});

    EXPECT_FALSE(h->pressButton("HUD/NoSuchButton"));
    // off the screen
    static_cast<engine::RectTransform*>(b->transform())->setAnchoredPosition(engine::Vector2(-500, 0));
    EXPECT_FALSE(h->pressButton("HUD/Button"));
    // inactive
    static_cast<engine::RectTransform*>(b->transform())->setAnchoredPosition(engine::Vector2(0, 0));
    // The button was moved back onto the screen first, so being inactive is the one thing left
    // that can make the press fail.
    b->gameObject()->setActive(false);
    EXPECT_FALSE(h->pressButton("HUD/Button"));
    // The three failed presses have sent nothing: the single command is that of the successful
    // one.
    EXPECT_EQ(commands.size(), 1u);
}

}  // namespace
