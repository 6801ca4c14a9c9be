/*
 * Drives Animator state machines loaded from JSON controllers and checks transitions, parameters,
 * events, state behaviours and error reporting. The fixture writes three controllers into
 * temporary content, and make builds an object that has both an event receiver and an animator
 * running one of them. Events and state callbacks append lines to one shared journal, so tests
 * compare order as well as number. Most tests call update with a chosen step, where a step of 0
 * applies pending triggers and requests without moving time. Frame-driven tests step the harness
 * instead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/content/Resources.h"
#include "engine/loop/Time.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/TypeRegistry.h"
#include "tests/support/Harness.h"

using namespace engine;
using testsupport::Harness;
using testsupport::TempContent;

namespace {

// One journal for every test in this file; SetUp clears it, and tests clear it again before
// checking a second animator.
std::vector<std::string>& journal() {
    static std::vector<std::string> j;
    return j;
}

// Receives animation events.
class EventSink : public Behaviour {
public:
    void end(int v) { journal().push_back("End:" + std::to_string(v)); }
    void mid(std::string s) { journal().push_back("Mid:" + s); }
    void tick() { journal().push_back("Tick"); }
    // An event without an object would arrive as null and is written as "none".
    void tag(Object* o) { journal().push_back("Tag:" + (o ? o->name() : std::string("none"))); }
};

// Records its callbacks; "?" marks a call whose state info names another state.
class RecordingBehaviour : public StateMachineBehaviour {
public:
    std::string label;
    int calls = 0;
    // The check works only while label equals the name of the state the behaviour is attached to,
    // as it does in kBehaviours.
    void note(const char* what, const AnimatorStateInfo& info) {
        ++calls;
        journal().push_back(label + ":" + what + (info.isName(label) ? "" : "?"));
    }
    void onStateEnter(Animator&, const AnimatorStateInfo& info, int) override { note("enter", info); }
    void onStateUpdate(Animator&, const AnimatorStateInfo& info, int) override { note("update", info); }
    void onStateExit(Animator&, const AnimatorStateInfo& info, int) override { note("exit", info); }
};

} // namespace

// These registered names, not the C++ ones, are what the "function" entries of the events in
// kEvents refer to. Their parameters cover an int, a string, nothing and an object.
ENGINE_REGISTER(EventSink) {
    t.base<Behaviour>();
    t.method("End", &EventSink::end);
    t.method("Mid", &EventSink::mid);
    t.method("Tick", &EventSink::tick);
    t.method("Tag", &EventSink::tag);
}

ENGINE_REGISTER(RecordingBehaviour) {
    t.base<StateMachineBehaviour>();
    // Registered so that content can set it; calls is plain runtime state and has no entry.
    t.field("label", &RecordingBehaviour::label);
}

namespace {

// The transitions out of Idle have one condition each and no duration, so they switch at once. Run
// has no condition and leaves by exit time alone, at 0.5 of its 2 s. Fast, Ground and Three give
// no length and run as 1 s states. The second layer tests weights and per-layer state lookup.
const char* kBasic = R"({"$type": "AnimatorController",
  "parameters": [{"name": "go", "type": "Trigger"}, {"name": "speed", "type": "Float"},
                 {"name": "grounded", "type": "Bool"}, {"name": "count", "type": "Int", "default": 1}],
  "layers": [
    {"name": "Base Layer", "defaultState": "Idle", "states": [
      {"name": "Idle", "length": 1, "loop": true, "transitions": [
        {"to": "Run", "conditions": [{"parameter": "go"}]},
        {"to": "Fast", "conditions": [{"parameter": "speed", "mode": "Greater", "threshold": 0.5}]},
        {"to": "Ground", "conditions": [{"parameter": "grounded", "mode": "If"}]},
        {"to": "Three", "conditions": [{"parameter": "count", "mode": "Equals", "threshold": 3}]}]},
      {"name": "Run", "length": 2, "transitions": [{"to": "Idle", "hasExitTime": true, "exitTime": 0.5}]},
      {"name": "Fast"}, {"name": "Ground"}, {"name": "Three"}]},
    {"name": "Upper", "weight": 0.25, "states": [{"name": "Still"}]}]})";

// No default state is named, so the first one, Once, is where it starts. Event times are fractions
// of the state's length: 0.25 in the 0.5 s Looping state is 0.125 s. End is listed before Mid
// although it comes later, which lets a test check that events fire by time. No receiver has a
// method called Nobody.
const char* kEvents = R"({"$type": "AnimatorController",
  "parameters": [{"name": "loop", "type": "Trigger"}],
  "layers": [{"name": "Base", "states": [
    {"name": "Once", "length": 1,
     "events": [{"time": 1, "function": "End", "int": 7}, {"time": 0.5, "function": "Mid", "string": "half"}],
     "transitions": [{"to": "Looping", "conditions": [{"parameter": "loop"}]}]},
    {"name": "Looping", "length": 0.5, "loop": true,
     "events": [{"time": 0.25, "function": "Tick"}, {"time": 0.75, "function": "Nobody"},
                {"time": 0.5, "function": "Tag", "object": {"$asset": "Clips/tagged"}}]}]}]})";

// The transition has a duration, so for a while A and B are both active and their callbacks
// interleave.
const char* kBehaviours = R"({"$type": "AnimatorController",
  "parameters": [{"name": "next", "type": "Trigger"}],
  "layers": [{"name": "Base", "states": [
    {"name": "A", "loop": true, "behaviours": [{"$type": "RecordingBehaviour", "label": "A"}],
     "transitions": [{"to": "B", "conditions": [{"parameter": "next"}], "duration": 0.5}]},
    {"name": "B", "behaviours": [{"$type": "RecordingBehaviour", "label": "B"}]}]}]})";

struct AnimatorTest : ::testing::Test {
    TempContent content;
    std::unique_ptr<Harness> h;

    // Content has to be on disk before the harness opens its root and before make loads a
    // controller.
    void SetUp() override {
        content.write("Anim/Basic.json", kBasic);
        content.write("Anim/Events.json", kEvents);
        content.write("Anim/Behaviours.json", kBehaviours);
        content.write("Clips/tagged.json", R"({"$type": "AnimationClip", "length": 2})");
        Harness::Options o;
        o.contentRoot = content.root();
        h = std::make_unique<Harness>(o);
        journal().clear();
    }
    // The time scale is global and would leak into the next test if one left it at 0.
    void TearDown() override { Time::setTimeScale(1); }

    // The receiver sits on the animator's own object, where events look for their functions. A
    // controller that fails to load is reported here by name instead of as odd results later in
    // the test.
    Animator* make(const char* controller, const char* name = "hero") {
        GameObject* go = GameObject::create(name);
        go->addComponent<EventSink>();
        auto* a = go->addComponent<Animator>();
        a->setController(Resources::load<AnimatorController>(controller));
        EXPECT_TRUE(a->hasController()) << controller;
        return a;
    }
    // Accepts the short state name or the full "Layer.State" path, since isName matches both.
    static bool in(const Animator* a, const char* state, int layer = 0) {
        return a->getCurrentAnimatorStateInfo(layer).isName(state);
    }
};

TEST_F(AnimatorTest, TriggerMovesAtOnceAndIsConsumed) {
    Animator* a = make("Anim/Basic");
    a->update(0);
    EXPECT_TRUE(in(a, "Idle"));
    a->setTrigger("go");
    // A pending trigger reads as true; the transition that uses it sets it back to false, so it
    // can't fire twice.
    EXPECT_TRUE(a->getBool("go"));
    a->update(0);
    EXPECT_TRUE(in(a, "Run"));
    EXPECT_EQ(a->getCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    EXPECT_FALSE(a->getBool("go"));
    // by hash too, and reset before it is used
    a->setTrigger(Animator::stringToHash("go"));
    a->resetTrigger("go");
    EXPECT_FALSE(a->getBool("go"));
}

TEST_F(AnimatorTest, ExitTimeTransitionHappensAtItsNormalisedTime) {
    Animator* a = make("Anim/Basic");
    a->setTrigger("go");
    a->update(0);
    ASSERT_TRUE(in(a, "Run"));
    // The steps are exact in binary, so the fourth one below lands on the exit time itself and
    // shows that reaching it is enough. Nothing is left over then, and Idle begins at 0.
    for (int i = 0; i < 3; ++i) a->update(0.25f);  // Run lasts 2 s: 0.375
    EXPECT_TRUE(in(a, "Run"));
    EXPECT_FLOAT_EQ(a->getCurrentAnimatorStateInfo(0).normalizedTime, 0.375f);
    a->update(0.25f);  // reaches 0.5 exactly
    EXPECT_TRUE(in(a, "Idle"));
    EXPECT_EQ(a->getCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);

    // a step past the exit time gives the rest of it to the next state
    a->setTrigger("go");
    a->update(0);
    a->update(1.5f);  // 1 s to the exit time, 0.5 s of Idle
    EXPECT_TRUE(in(a, "Idle"));
    EXPECT_FLOAT_EQ(a->getCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
}

// One way to set a parameter and the state it should lead to. The setter is a plain function
// pointer, so the lambdas in the table can't capture anything.
struct ConditionCase {
    const char* what;
    void (*set)(Animator&);
    const char* expected;
};

// Takes the content and harness setup from the fixture and adds the test parameter to it.
class AnimatorConditions : public AnimatorTest, public ::testing::WithParamInterface<ConditionCase> {};

TEST_P(AnimatorConditions, TakeTheTransitionWhoseConditionHolds) {
    Animator* a = make("Anim/Basic");
    a->update(0);
    GetParam().set(*a);
    a->update(0.1f);
    EXPECT_TRUE(in(a, GetParam().expected)) << GetParam().what;
}

// Greater is strict: 0.6 leaves Idle, while 0.5, equal to the threshold, does not. In the last
// case an integer setter is used on a float parameter; had the 9 been stored, the animator would
// have gone to Fast.
INSTANTIATE_TEST_SUITE_P(
    Params, AnimatorConditions,
    ::testing::Values(ConditionCase{"float above", [](Animator& a) { a.setFloat("speed", 0.6f); }, "Fast"},
                      ConditionCase{"float not above", [](Animator& a) { a.setFloat("speed", 0.5f); }, "Idle"},
                      ConditionCase{"bool", [](Animator& a) { a.setBool("grounded", true); }, "Ground"},
                      ConditionCase{"int equal", [](Animator& a) { a.setInteger("count", 3); }, "Three"},
                      ConditionCase{"int other", [](Animator& a) { a.setInteger("count", 2); }, "Idle"},
                      ConditionCase{"wrong setter type", [](Animator& a) { a.setInteger("speed", 9); }, "Idle"}));

TEST_F(AnimatorTest, UnknownParametersDoNothing) {
    Animator* a = make("Anim/Basic");
    a->update(0);
    a->setTrigger("nope");
    a->setFloat("nope", 1);
    a->setBool("nope", true);
    a->setInteger("nope", 3);
    a->resetTrigger("nope");
    // Reading an unknown parameter gives the zero value of its type, and neither reading nor
    // writing logs anything.
    EXPECT_EQ(a->getFloat("nope"), 0.0f);
    EXPECT_FALSE(a->getBool("nope"));
    EXPECT_EQ(a->getInteger("nope"), 0);
    EXPECT_EQ(a->getInteger("count"), 1);  // authored default
    a->update(0.1f);
    EXPECT_TRUE(in(a, "Idle"));
    EXPECT_EQ(h->countLogs(LogLevel::Error), 0);
    EXPECT_EQ(h->countLogs(LogLevel::Warning), 0);

    // an animator without a controller answers defaults too
    auto* bare = GameObject::create("bare")->addComponent<Animator>();
    // With no controller the calls are accepted, update does nothing visible, and the state info
    // is blank, with a hash of 0.
    bare->setTrigger("go");
    bare->update(1);
    EXPECT_FALSE(bare->hasController());
    EXPECT_EQ(bare->getCurrentAnimatorStateInfo(0).shortNameHash, 0);
    EXPECT_FALSE(bare->isInTransition(0));
}

TEST_F(AnimatorTest, StateInfoLayersAndPlay) {
    Animator* a = make("Anim/Basic");
    ASSERT_EQ(a->layerCount(), 2);
    EXPECT_EQ(a->getLayerWeight(1), 0.25f);
    a->setLayerWeight(1, 1);
    EXPECT_EQ(a->getLayerWeight(1), 1.0f);
    // A layer index out of range answers 0.
    EXPECT_EQ(a->getLayerWeight(7), 0.0f);
    // The default state can be read before any update has run.
    EXPECT_TRUE(in(a, "Still", 1));
    EXPECT_TRUE(a->hasState(0, "Run"));
    // A state is found by the hash of its full path as well as by its short name, but only in the
    // layer that owns it.
    EXPECT_TRUE(a->hasState(0, Animator::stringToHash("Base Layer.Run")));
    EXPECT_FALSE(a->hasState(1, "Run"));

    // The third argument is a normalised start time: 0.5 of Run's 2 s, so it begins 1 s in.
    a->play("Run", 0, 0.5f);
    EXPECT_TRUE(in(a, "Idle"));  // applied at the next advance
    a->update(0);
    AnimatorStateInfo info = a->getCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.isName("Run"));
    EXPECT_TRUE(info.isName("Base Layer.Run"));
    EXPECT_EQ(info.fullPathHash, Animator::stringToHash("Base Layer.Run"));
    EXPECT_EQ(info.shortNameHash, Animator::stringToHash("Run"));
    EXPECT_EQ(info.normalizedTime, 0.5f);
    EXPECT_EQ(info.length, 2.0f);
    EXPECT_FALSE(info.loop);

    // cross-fade: duration 0.5 of Run's 2 s
    a->crossFade("Fast", 0.5f);
    a->update(0);
    EXPECT_TRUE(a->isInTransition(0));
    EXPECT_TRUE(a->getNextAnimatorStateInfo(0).isName("Fast"));
    // The fade lasts 0.5 * 2 = 1 s, so this step is half of it. Run remains the current state
    // until the fade ends, and its own exit transition at 0.5 does not cut in.
    a->update(0.5f);
    EXPECT_TRUE(a->isInTransition(0));
    EXPECT_TRUE(in(a, "Run"));
    a->update(0.5f);
    EXPECT_FALSE(a->isInTransition(0));
    EXPECT_TRUE(in(a, "Fast"));
    // Fast has been running since the fade began: 1 s of its 1 s length. With the fade over there
    // is no next state, and its info is blank again.
    EXPECT_FLOAT_EQ(a->getCurrentAnimatorStateInfo(0).normalizedTime, 1.0f);
    EXPECT_EQ(a->getNextAnimatorStateInfo(0).shortNameHash, 0);
}

// Speed 0 has to stop both direct updates and the ones made by the frame loop. The state is held
// at 0.25, short of Mid at 0.5, so a leak of even one step would show in the time and in the
// journal.
TEST_F(AnimatorTest, SpeedZeroFreezes) {
    Animator* a = make("Anim/Events");
    a->update(0.25f);
    a->setSpeed(0);
    for (int i = 0; i < 10; ++i) a->update(0.25f);
    h->setFrameTime(0.25);
    h->step(4);
    EXPECT_EQ(a->getCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
    EXPECT_TRUE(journal().empty());
    a->setSpeed(1);
    // Time goes on from where it stood, and the event fires on the step that lands exactly on it.
    a->update(0.25f);
    EXPECT_EQ(a->getCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
    EXPECT_EQ(journal(), (std::vector<std::string>{"Mid:half"}));
}

TEST_F(AnimatorTest, EventAtTheEndOfAClipThatDoesNotLoopFiresOnce) {
    Animator* a = make("Anim/Events");
    a->update(0.25f);
    a->update(0.25f);
    EXPECT_EQ(journal(), (std::vector<std::string>{"Mid:half"}));
    // This step starts at 0.5, where Mid has already fired, and must not fire it again. An event
    // belongs to the step that reaches its time, not to the one that leaves from it.
    a->update(0.25f);
    EXPECT_EQ(journal().size(), 1u);
    a->update(0.25f);  // exactly 1
    EXPECT_EQ(journal(), (std::vector<std::string>{"Mid:half", "End:7"}));
    // Eight more steps add 2 to the normalised time of 1. The state passes 2 and 3 without firing
    // End again, because it does not loop.
    for (int i = 0; i < 8; ++i) a->update(0.25f);
    EXPECT_EQ(journal().size(), 2u);
    EXPECT_FLOAT_EQ(a->getCurrentAnimatorStateInfo(0).normalizedTime, 3.0f);  // keeps counting

    // one big step passes both, in time order
    journal().clear();
    Animator* b = make("Anim/Events", "other");
    b->update(5);
    EXPECT_EQ(journal(), (std::vector<std::string>{"Mid:half", "End:7"}));
}

TEST_F(AnimatorTest, LoopingEventFiresOncePerLoopAndMissingReceiverLogsOnce) {
    Animator* a = make("Anim/Events");
    a->setTrigger("loop");
    a->update(0);
    ASSERT_TRUE(in(a, "Looping"));
    // Adding 0.05 a hundred times is not exact, but the last lap ends well away from Tick at a
    // quarter of the lap, so rounding can't change the count.
    for (int i = 0; i < 100; ++i) a->update(0.05f);  // 5 s: 10 loops of 0.5 s
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "Tick"), 10);
    a->update(2);  // 4 more loops in one step
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "Tick"), 14);
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "Tag:tagged"), 14);  // an asset argument
    // The event without a receiver is passed 14 times and logs one error.
    EXPECT_EQ(h->countLogs(LogLevel::Error, "Nobody"), 1);
}

// Entering and leaving are journalled in the step where they happen. A state gets no update in the
// step that enters it, and A gets none in the step that leaves it. In the step between, A and B
// both update, the state being left first. No entry has a "?", so each callback was given the info
// of its own state.
TEST_F(AnimatorTest, StateBehavioursRunEnterUpdateExitInOrder) {
    Animator* a = make("Anim/Behaviours");
    a->update(0);
    a->update(0.1f);
    a->setTrigger("next");
    a->update(0.1f);  // the transition starts: B enters, A still updates
    EXPECT_TRUE(a->isInTransition(0));
    a->update(0.25f);
    a->update(0.25f);  // 0.6 s of 0.5: A is left
    EXPECT_FALSE(a->isInTransition(0));
    EXPECT_TRUE(in(a, "B"));
    EXPECT_EQ(journal(), (std::vector<std::string>{"A:enter", "A:update", "B:enter", "A:update", "A:update", "B:update",
                                                   "A:exit", "B:update"}));

    // each animator has its own instances, with the authored fields
    Animator* other = make("Anim/Behaviours", "other");
    journal().clear();
    other->update(0);
    EXPECT_EQ(journal(), (std::vector<std::string>{"A:enter"}));
}

TEST_F(AnimatorTest, AdvancesEachFrameOnScaledOrUnscaledTime) {
    Animator* a = make("Anim/Events");
    h->setFrameTime(0.25);
    h->step(1);
    // The later checks are relative to this reading, so they do not depend on how far the first
    // frame moved the state.
    float t0 = a->getCurrentAnimatorStateInfo(0).normalizedTime;
    h->step(1);
    EXPECT_FLOAT_EQ(a->getCurrentAnimatorStateInfo(0).normalizedTime, t0 + 0.25f);
    Time::setTimeScale(0);
    h->step(2);
    EXPECT_FLOAT_EQ(a->getCurrentAnimatorStateInfo(0).normalizedTime, t0 + 0.25f);
    // The time scale is still 0, so any movement in the next frame can come only from unscaled
    // time. The frame adds its full 0.25 s to the 1 s state.
    a->setUpdateMode(AnimatorUpdateMode::UnscaledTime);
    h->step(1);
    EXPECT_FLOAT_EQ(a->getCurrentAnimatorStateInfo(0).normalizedTime, t0 + 0.5f);
    Time::setTimeScale(1);

    // switched off: no advance, and the state starts afresh when switched on again
    a->setEnabled(false);
    h->step(2);
    // Disabling leaves the last state readable; it is enabling again that resets it.
    EXPECT_FLOAT_EQ(a->getCurrentAnimatorStateInfo(0).normalizedTime, t0 + 0.5f);
    a->setEnabled(true);
    EXPECT_EQ(a->getCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    // With this set, the state also survives its object being deactivated and activated: the 0.5
    // reached by the update is still there.
    a->setKeepStateOnDisable(true);
    a->update(0.5f);
    a->gameObject()->setActive(false);
    a->gameObject()->setActive(true);
    EXPECT_EQ(a->getCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
}

// Shows that the authored component fields survive both the load and the clone. The prefab is
// written after the harness has started, which works because it is loaded only on request.
TEST_F(AnimatorTest, AuthoredOnATemplateAndCloned) {
    content.write("Prefabs/Hero.json", R"({"name": "Hero", "components": [{"$type": "EventSink"},
        {"$type": "Animator", "controller": {"$asset": "Anim/Basic"}, "speed": 2, "updateMode": "UnscaledTime",
         "keepStateOnDisable": true}]})");
    auto prefab = Resources::load<GameObject>("Prefabs/Hero");
    ASSERT_TRUE(prefab);
    GameObject* hero = instantiate(prefab);
    auto* a = hero->getComponent<Animator>();
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->hasController());
    EXPECT_EQ(a->speed(), 2.0f);
    EXPECT_EQ(a->updateMode(), AnimatorUpdateMode::UnscaledTime);
    EXPECT_TRUE(a->keepStateOnDisable());
    // Speed 2 turns 0.25 s into 0.5 s of Idle's 1 s.
    a->update(0.25f);
    EXPECT_FLOAT_EQ(a->getCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
    // One clip for each state over both layers: five in Base Layer and one in Upper.
    EXPECT_EQ(a->controller()->animationClips().size(), 6u);
}

// A broken controller and the piece of text its error must contain, which is mostly the path to
// the faulty field.
struct BadCase {
    const char* file;
    const char* text;
    const char* mentions;  // in the error line
};

TEST_F(AnimatorTest, MalformedControllerLogsItsFileAndFieldAndLoadsAsNone) {
    // Each entry breaks one rule. A transition needs a target that exists and either a condition
    // or an exit time. The condition on f needs a mode, while the one on the trigger in kBasic
    // goes without. Event times are normalised, so 2 is out of range. A state behaviour must be a
    // StateMachineBehaviour, which EventSink is not. State names are unique within a layer, an Int
    // default must be whole, and an unknown field such as "lenght" is an error, not something to
    // skip.
    const BadCase cases[] = {
        {"NoState", R"({"$type": "AnimatorController", "layers": [{"name": "L", "states": [{"name": "A",
            "transitions": [{"to": "Nowhere", "hasExitTime": true}]}]}]})",
         "layers[0].states[0].transitions[0].to"},
        {"NoParam", R"({"$type": "AnimatorController", "layers": [{"name": "L", "states": [{"name": "A",
            "transitions": [{"to": "A", "conditions": [{"parameter": "ghost"}]}]}]}]})",
         "conditions[0].parameter"},
        {"Mode", R"({"$type": "AnimatorController", "parameters": [{"name": "f"}], "layers": [{"name": "L",
            "states": [{"name": "A"}], "anyStateTransitions": [{"to": "A", "conditions": [{"parameter": "f"}]}]}]})",
         "anyStateTransitions[0].conditions[0].mode"},
        {"NoCondition", R"({"$type": "AnimatorController", "layers": [{"name": "L", "states": [{"name": "A",
            "transitions": [{"to": "A"}]}]}]})",
         "transitions[0]"},
        {"NoLayers", R"({"$type": "AnimatorController"})", "layers"},
        {"EventTime", R"({"$type": "AnimatorController", "layers": [{"name": "L", "states": [{"name": "A",
            "events": [{"time": 2, "function": "F"}]}]}]})",
         "events[0].time"},
        {"Behaviour", R"({"$type": "AnimatorController", "layers": [{"name": "L", "states": [{"name": "A",
            "behaviours": [{"$type": "EventSink"}]}]}]})",
         "behaviours[0].$type"},
        {"Twice", R"({"$type": "AnimatorController", "layers": [{"name": "L", "states": [{"name": "A"}, {"name": "A"}]}]})",
         "states[1].name"},
        {"Default", R"({"$type": "AnimatorController", "parameters": [{"name": "n", "type": "Int", "default": 0.5}],
            "layers": [{"name": "L", "states": [{"name": "A"}]}]})",
         "parameters[0].default"},
        {"Field", R"({"$type": "AnimatorController", "layers": [{"name": "L", "states": [{"name": "A", "lenght": 2}]}]})",
         "states[0].lenght"},
        {"WrongType", R"({"$type": "AnimationCurve", "layers": []})", "$type"},
        {"NotJson", R"({"$type": "AnimatorController", )", "not valid JSON"},
    };
    for (const BadCase& c : cases) content.write(std::string("Bad/") + c.file + ".json", c.text);
    for (const BadCase& c : cases) {
        // Clearing per case makes the count below belong to this file alone.
        h->clearLogs();
        std::string path = std::string("Bad/") + c.file;
        EXPECT_EQ(Resources::load<AnimatorController>(path), nullptr) << c.file;
        // An ASSERT, because the next line takes the last log entry, which must exist.
        ASSERT_EQ(h->countLogs(LogLevel::Error), 1) << c.file;
        const std::string line = h->logs().back().text;
        // Content is requested without an extension, but the error names the real file.
        EXPECT_NE(line.find(path + ".json"), std::string::npos) << line;
        EXPECT_NE(line.find(c.mentions), std::string::npos) << line;
        // logged once; an animator given none stays inert
        EXPECT_EQ(Resources::load<AnimatorController>(path), nullptr);
        EXPECT_EQ(h->countLogs(LogLevel::Error), 1) << c.file;
    }
    // A controller that can't be loaded does not take the prefab down with it: the object and its
    // Animator are still built, and the update at the end has to get by without a controller.
    content.write("Prefabs/Broken.json", R"({"name": "Broken", "components": [
        {"$type": "Animator", "controller": {"$asset": "Bad/NoState"}}]})");
    auto prefab = Resources::load<GameObject>("Prefabs/Broken");
    ASSERT_TRUE(prefab);
    auto* a = instantiate(prefab)->getComponent<Animator>();
    ASSERT_TRUE(a);
    EXPECT_FALSE(a->hasController());
    a->update(1);
}

} // namespace
