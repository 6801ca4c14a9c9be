/*
 * Runs groups of automation steps frame by frame and checks their order, their timing and what
 * stops them. A run starts through SkillExecuter::ActivateItemAssetSkills or a group's
 * PerformTest; both hand back a routine handle, and the harness then moves the clock. The first
 * step starts inside the starting call, so its effects can be checked before any frame has passed.
 * Steps get a shared activation through which they report their end or ask the run to stop.
 * ProbeSkill writes what happens into the fixture's event list, while report steps are counted by
 * the error line they log. The last test goes the same way with an item loaded from content files.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/loop/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/automation/AutomationReportDone.h"
#include "game/automation/BaseSkill.h"
#include "game/automation/ItemAsset.h"
#include "game/automation/SkillActivation.h"
#include "game/automation/SkillExecuter.h"
#include "game/automation/SkillGroup.h"
#include "game/automation/WaitSkill.h"
#include "game/run/actors/ObjectGlobalInfo.h"
#include "tests/support/Harness.h"

using AutomationSkillExecuter::SkillExecuter;
using engine::LogLevel;
using testsupport::Harness;
using testsupport::TempContent;

namespace {

// AutomationReportDone logs this line when it runs, so counting it tells how many report steps
// have started.
const char* const kOff = "Error: Automation not enabled";

// A step that records when its routine starts and ends (in frames since the test began), runs
// for a number of frames and can ask the run to stop. With endsItself it marks its activation
// ended when its routine ends rather than when the wrapper does.
class ProbeSkill : public BaseSkill {
public:
    std::string label;
    int frames = 0;
    // Sets StopExecution on the activation as soon as the routine starts, before its first wait.
    bool stop = false;
    bool endsItself = false;
    // Must be set before the step runs, since DoExecution writes to it without a check; probe()
    // points it at the fixture's list.
    std::vector<std::string>* events = nullptr;
    int firstFrame = 0;
    // Optional, unlike events: when set, it receives the activation position of each start.
    std::vector<engine::Vector3>* positions = nullptr;

    engine::Routine DoExecution(Activation activation) override {
        // The fields are copied into locals because the coroutine outlives this call while holding
        // just a plain pointer to the step. After the first wait it touches the locals and the
        // activation, which it holds by value, and no longer the step itself.
        std::vector<std::string>* log = events;
        const std::string name = label;
        const int count = frames;
        const int base = firstFrame;
        const bool selfEnd = endsItself;
        log->push_back(std::to_string(engine::Time::frameCount() - base) + " start " + name);
        if (positions) positions->push_back(activation->ActivationPosition);
        if (stop) activation->StopExecution = true;
        // With a count of 0 there is no suspension, so start and end are written in one go within
        // the same frame.
        for (int i = 0; i < count; ++i) co_await engine::nextFrame();
        // The suffix tells that the activation was already marked as ended while the routine was
        // still at work, which is what happens to a non-blocking step that takes frames.
        log->push_back(std::to_string(engine::Time::frameCount() - base) + " end " + name +
                       (activation->ExecutionEnded ? " (marked)" : ""));
        if (selfEnd) activation->ExecutionEnded = true;
    }
    void SkillExecutionEnded(Activation activation) override {
        // The base version marks the activation as ended. Leaving it out for endsItself keeps the
        // mark off until the routine sets it as its last act.
        if (!endsItself) BaseSkill::SkillExecutionEnded(activation);
    }
};

class SkillRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        h.setFrameTime(0.125);  // sums of the frame time are exact
        // The source stands away from the origin, so a position taken from it cannot be confused
        // with a default one.
        source = engine::GameObject::create("source")->addComponent<ObjectGlobalInfo>();
        source->transform()->setPosition(engine::Vector3(1, 2, 3));
        // Taken last, so that the frame numbers in the events count from 0 in each test.
        firstFrame = engine::Time::frameCount();
    }
    // The time scale is global. The wait test finishes with a scale of 0, and without this the
    // next test would begin with a stopped clock.
    void TearDown() override { engine::Time::setTimeScale(1); }

    // The step gets the address of the fixture's event list, so steps made here write into one
    // common sequence and their order can be compared.
    std::shared_ptr<ProbeSkill> probe(std::string label, bool block, int frames) {
        auto s = std::make_shared<ProbeSkill>();
        s->label = std::move(label);
        s->_BlockExecution = block;
        s->frames = frames;
        s->events = &events;
        s->firstFrame = firstFrame;
        return s;
    }
    // The list is taken as it is: null entries and the same step listed twice are both allowed,
    // and tests below use both.
    static std::shared_ptr<SkillGroup> groupOf(std::vector<std::shared_ptr<BaseSkill>> steps) {
        auto g = std::make_shared<SkillGroup>();
        g->Skills = std::move(steps);
        return g;
    }
    int frame() const { return engine::Time::frameCount() - firstFrame; }
    int offLines() const { return h.countLogs(LogLevel::Error, kOff); }

    // Declared before the harness and so destroyed after it, which keeps the list valid for
    // routines that are still alive when the harness goes down.
    std::vector<std::string> events;
    Harness h;
    ObjectGlobalInfo* source = nullptr;
    int firstFrame = 0;
};

TEST_F(SkillRunTest, ReportStepsRunOneAfterAnotherThenTheRunEnds) {
    // One step object is listed three times. It runs as three separate activations, so a step
    // needs no copy to be used again.
    auto report = std::make_shared<AutomationReportDone>();
    auto group = groupOf({report, report, report});
    engine::RoutineHandle run = SkillExecuter::ActivateItemAssetSkills(source, group, nullptr, 0);
    // each step writes its line, waits a frame and ends; only then does the next one start
    for (int lines = 1; lines <= 3; ++lines) {
        EXPECT_EQ(offLines(), lines) << "frame " << frame();
        EXPECT_TRUE(run.running());
        h.step();
    }
    // The third line came after the second frame; the third frame just lets the last step finish,
    // and the run ends in that same frame.
    EXPECT_EQ(offLines(), 3);
    EXPECT_FALSE(run.running());
}

TEST_F(SkillRunTest, BlockingStepsHoldTheListAndOthersRunBesideIt) {
    // A takes two frames but does not block, so B starts beside it in frame 0. B holds the list
    // until frame 1, when C and then D start, and D ends in frame 2 together with A. The run thus
    // takes 2 frames where the steps one after another would take 2 + 1 + 0 + 1 = 4.
    auto a = probe("A", false, 2);
    auto b = probe("B", true, 1);
    // C does not block either, yet its end carries no mark: with 0 frames its routine is over
    // before the activation gets marked.
    auto c = probe("C", false, 0);
    auto d = probe("D", true, 1);
    engine::RoutineHandle run = SkillExecuter::ActivateItemAssetSkills(source, groupOf({a, b, c, d}), nullptr, 0);
    ASSERT_TRUE(h.stepUntil([&] { return !run.running(); }, 10));
    // A's activation counts as ended for the list while its routine still runs
    const std::vector<std::string> expected = {"0 start A", "0 start B",        "1 end B",
                                               "1 start C", "1 end C",          "1 start D",
                                               "2 end A (marked)", "2 end D"};
    EXPECT_EQ(events, expected);
    EXPECT_EQ(frame(), 2);
}

TEST_F(SkillRunTest, AStepThatAsksToStopEndsTheGroupRunButNotTheTestRun) {
    for (bool block : {true, false}) {
        SCOPED_TRACE(block ? "blocking" : "non-blocking");
        // Both runs of both rounds write to the same list, so it is emptied before each to make
        // the counts stand for one run.
        events.clear();
        auto stopper = probe("S", block, 1);
        stopper->stop = true;
        auto group = groupOf({stopper, probe("next", true, 0)});
        engine::RoutineHandle run = SkillExecuter::ActivateItemAssetSkills(source, group, nullptr, 0);
        ASSERT_TRUE(h.stepUntil([&] { return !run.running(); }, 5));
        // A non-blocking S can still have its frame to go when the run is over. These frames let
        // it write its end, and would also show a step that starts late.
        h.step(2);
        EXPECT_EQ(events.size(), 2u);  // S started and ended, "next" never ran
        events.clear();
        // The same group run as a test ignores the request to stop: S and "next" both start and
        // end, which makes 4 events.
        run = group->PerformTest();
        ASSERT_TRUE(h.stepUntil([&] { return !run.running(); }, 5));
        h.step(2);
        EXPECT_EQ(events.size(), 4u);
    }
}

TEST_F(SkillRunTest, ActivationsCarryTheSourceItsPositionAndTheLevel) {
    std::vector<std::shared_ptr<AutomationSkillActivation::SkillActivation>> seen;
    // A local class cannot use the variables of the function around it, so the list is reached
    // through a pointer. Storing the shared activation keeps it readable after the run.
    class Keep : public BaseSkill {
    public:
        std::vector<std::shared_ptr<AutomationSkillActivation::SkillActivation>>* out = nullptr;
        engine::Routine DoExecution(Activation activation) override {
            out->push_back(activation);
            co_await engine::nextFrame();
        }
    };
    auto keep = std::make_shared<Keep>();
    keep->out = &seen;
    // Blocking puts a frame between the two activations, which leaves room to move the source
    // before the second one is made.
    keep->_BlockExecution = true;
    auto item = std::make_shared<AutomationItemAsset::ItemAsset>();
    auto group = groupOf({keep, keep});
    engine::RoutineHandle run = SkillExecuter::ActivateItemAssetSkills(source, group, item, 7);
    source->transform()->setPosition(engine::Vector3(4, 5, 6));  // read again for the second step
    ASSERT_TRUE(h.stepUntil([&] { return !run.running(); }, 5));
    ASSERT_EQ(seen.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        const auto& act = *seen[size_t(i)];
        EXPECT_EQ(act.SourceGlobalInfo.get(), source);
        EXPECT_EQ(act.MyItemAsset, item);
        EXPECT_EQ(act.MySkillGroup, group);
        EXPECT_EQ(act.SkillIndex, i);
        EXPECT_EQ(act.Level, 7);
        // The mark is checked after the run, once both routines have ended and the executer has
        // marked their activations.
        EXPECT_TRUE(act.ExecutionEnded);
    }
    // The first step had started inside the call above, before the move, and its activation keeps
    // the old position. The target starts out at the source's position too.
    EXPECT_EQ(seen[0]->ActivationPosition, engine::Vector3(1, 2, 3));
    EXPECT_EQ(seen[0]->TargetPosition, engine::Vector3(1, 2, 3));
    EXPECT_EQ(seen[1]->ActivationPosition, engine::Vector3(4, 5, 6));
}

TEST_F(SkillRunTest, UnscaledWaitOfZeroTakesNoFrame) {
    auto wait = std::make_shared<WaitSkill>();
    wait->Unscaled = true;
    wait->Duration = 0;
    auto report = std::make_shared<AutomationReportDone>();
    // No frame is stepped in this test, so the line counted below can come just from this call.
    // The report step still has its own frame to wait, and its run is left unfinished.
    SkillExecuter::ActivateItemAssetSkills(source, groupOf({wait, report}), nullptr, 0);
    EXPECT_EQ(offLines(), 1);  // the step after the wait has already run, in the same call
}

TEST_F(SkillRunTest, WaitCountsScaledOrUnscaledTime) {
    struct Case {
        bool unscaled;
        float timeScale;
        int frames;  // frames until the step after the wait runs; -1: not within 12
    };
    // An unscaled wait needs 0.5 / 0.125 = 4 frames at any scale. At scale 0.5 a scaled wait gains
    // 0.0625 s a frame and needs 8.
    const Case cases[] = {
        {false, 1, 4},     // 0.5 s of 0.125 s frames
        {true, 1, 4},
        {false, 0.5f, 8},  // half speed: twice the frames
        {true, 0.5f, 4},
        {false, 0, -1},    // a stopped clock holds a scaled wait
        {true, 0, 4},
    };
    auto report = std::make_shared<AutomationReportDone>();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.unscaled ? "unscaled" : "scaled") + " at time scale " + std::to_string(c.timeScale));
        // offLines() counts the whole log, so the line of the previous case would end the loop
        // below before its first frame.
        h.clearLogs();
        engine::Time::setTimeScale(c.timeScale);
        auto wait = std::make_shared<WaitSkill>();
        wait->Duration = 0.5f;
        wait->Unscaled = c.unscaled;
        engine::RoutineHandle run = SkillExecuter::ActivateItemAssetSkills(source, groupOf({wait, report}), nullptr, 0);
        int frames = 0;
        // The limit of 12 lies above the longest finite case of 8 frames, so reaching it means
        // that the wait is held.
        while (offLines() == 0 && frames < 12) {
            h.step();
            ++frames;
        }
        EXPECT_EQ(offLines() ? frames : -1, c.frames);
        // A wait on a stopped clock does not end by itself, and in the other cases the report step
        // still has a frame to go. Stopping the shared runner's routines lets the next case begin
        // with none left over.
        SkillExecuter::runner()->stopAllRoutines();
        EXPECT_FALSE(run.running());
    }
}

TEST_F(SkillRunTest, TestRunActsFromTheTestObjectFoundOrMade) {
    std::vector<engine::Vector3> positions;
    auto step = probe("A", true, 0);
    step->positions = &positions;
    auto group = groupOf({step});

    // The first half needs a scene without the test object; otherwise it would check the finding
    // and not the making.
    ASSERT_EQ(engine::GameObject::find(SkillExecuter::testObjectName), nullptr);
    // The step takes 0 frames, so its position is already recorded when this call returns.
    group->PerformTest();
    engine::GameObject* made = engine::GameObject::find(SkillExecuter::testObjectName);
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made->getComponent<ObjectGlobalInfo>(), nullptr);
    ASSERT_EQ(positions.size(), 1u);
    EXPECT_EQ(positions[0], engine::Vector3(0, 0, 0));

    // an existing object is used as it is, and gets its identity component once
    made->transform()->setPosition(engine::Vector3(0, 0, 9));
    group->PerformTest();
    EXPECT_EQ(made->getComponents<ObjectGlobalInfo>().size(), 1u);
    ASSERT_EQ(positions.size(), 2u);
    EXPECT_EQ(positions[1], engine::Vector3(0, 0, 9));
    h.step();
    int named = 0;
    for (auto* info : engine::findObjectsOfType<ObjectGlobalInfo>())
        if (info->gameObject()->name() == SkillExecuter::testObjectName) ++named;
    // The loop counts components by the name of their object, so a second test object or a second
    // component on the first one would both give 2.
    EXPECT_EQ(named, 1);
}

TEST_F(SkillRunTest, TestRunWaitsUntilNonBlockingStepsHaveEnded) {
    // with the base ending, a non-blocking step counts as ended at once: the run ends a frame later
    auto quick = probe("Q", false, 3);
    engine::RoutineHandle run = groupOf({quick})->PerformTest();
    EXPECT_TRUE(run.running());
    h.step();
    EXPECT_FALSE(run.running());

    // a step that marks its own end keeps the run waiting until its routine is over
    events.clear();
    // S does not block and B does, so the list itself is through after one frame. What keeps the
    // run going for longer is the missing end mark on the activation of S.
    auto slow = probe("S", false, 3);
    slow->endsItself = true;
    run = groupOf({slow, probe("B", true, 1)})->PerformTest();
    for (int f = 0; f < 3; ++f) {
        EXPECT_TRUE(run.running()) << "frame " << f;
        h.step();
    }
    // S started in frame 1 and takes three, so the text is "4 end S"; substr(2) drops the number
    // and the space, which works for one-digit frames. No "(marked)" follows, since nothing ended
    // the activation before the routine did. Just the last event is compared, because Q from above
    // takes three frames too and can write its end after the clear.
    EXPECT_EQ(events.back().substr(2), "end S");  // its third frame
    EXPECT_TRUE(run.running());
    // The mark is noticed after the routine has set it, so the run may take a little longer than
    // S.
    EXPECT_TRUE(h.stepUntil([&] { return !run.running(); }, 3));
}

TEST_F(SkillRunTest, AMissingStepOrSourceStopsTheRun) {
    // A null in the middle ends the run with an error that names its index. It is not skipped: C,
    // which follows it, does not start.
    auto group = groupOf({probe("A", true, 1), nullptr, probe("C", true, 0)});
    engine::RoutineHandle run = SkillExecuter::ActivateItemAssetSkills(source, group, nullptr, 0);
    ASSERT_TRUE(h.stepUntil([&] { return !run.running(); }, 5));
    EXPECT_EQ(h.countLogs(LogLevel::Error, "step 1 is missing"), 1);
    EXPECT_EQ(events, (std::vector<std::string>{"0 start A", "1 end A"}));

    // the source is destroyed while the first step runs: the next step is not started
    events.clear();
    run = SkillExecuter::ActivateItemAssetSkills(source, groupOf({probe("A", true, 2), probe("B", true, 0)}), nullptr, 0);
    // A has already started in the call above. Its routine runs on the executer's object and not
    // on the source, so it still reaches its end.
    engine::destroy(source->gameObject());
    ASSERT_TRUE(h.stepUntil([&] { return !run.running(); }, 5));
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].substr(2), "end A");
    EXPECT_EQ(h.countLogs(LogLevel::Error, "the source of step 1 is gone"), 1);

    // no group runs no step
    run = SkillExecuter::ActivateItemAssetSkills(nullptr, nullptr, nullptr, 0);
    EXPECT_FALSE(run.running());
}

TEST_F(SkillRunTest, RunsGoOnWhileTheRunnerLivesAndEndWithIt) {
    auto wait = std::make_shared<WaitSkill>();
    // Ten seconds are 80 frames of 0.125 s, so within the two frames stepped here the run cannot
    // end by itself.
    wait->Duration = 10;
    engine::RoutineHandle run = SkillExecuter::ActivateItemAssetSkills(source, groupOf({wait}), nullptr, 0);
    SkillExecuter* runner = SkillExecuter::runner();
    EXPECT_EQ(runner->gameObject()->name(), "Skill Executer");
    h.step();
    EXPECT_TRUE(run.running());
    // The runner's routines belong to its object and end with it, without the steps being
    // finished. The next call of runner() makes a new object.
    engine::destroy(runner->gameObject());
    h.step();
    EXPECT_FALSE(run.running());
    EXPECT_NE(SkillExecuter::runner(), nullptr);  // a new one for later runs
}

// Steps and groups as authored content: the group's list names step assets by path.
TEST(SkillContentTest, AnAuthoredItemRunsItsGroups) {
    // Declared before the harness, so the folder is still there for as long as the harness can
    // load from it.
    TempContent content;
    content.write("Automation/Report.json", R"({"$type": "AutomationReportDone"})");
    content.write("Automation/Wait.json", R"({"$type": "WaitSkill", "Duration": 0.25, "Unscaled": true, "Enabled": false})");
    // Enum fields are written here both by name and, for SkillType, by number. The first group
    // leaves out GlobalTypeFlags to show its default.
    content.write("Automation/Item.json", R"({
        "$type": "AutomationItemAsset::ItemAsset",
        "globalType": "Character_Bear",
        "Stats": [{"StatType": "Damage", "SkillType": 1, "Value": {"Value": 10, "LevelingType": "Flat", "LevelingValue": 2}}],
        "SkillGroups": [
            {"Action": "OnAttack", "Skills": []},
            {"Action": "OnActivate", "GlobalTypeFlags": 6, "CreationSkillType": "WaitSkill",
             "Skills": [{"$asset": "Automation/Wait"}, {"$asset": "Automation/Report"}]}
        ]})");
    Harness::Options o;
    o.contentRoot = content.root();
    o.frameTime = 0.125;
    Harness h(o);
    auto item = engine::Resources::load<AutomationItemAsset::ItemAsset>("Automation/Item");
    ASSERT_NE(item, nullptr);
    // No error in the log means that the item, its groups and the two step files they name were
    // all read.
    EXPECT_EQ(h.countLogs(LogLevel::Error), 0);
    EXPECT_EQ(item->Stats.at(0).GetUIText(3), "Damage +16");
    const int index = item->GetSkillGroupIndex(Gval::ITEMACTION::OnActivate, 0);
    ASSERT_EQ(index, 1);
    const auto& group = item->SkillGroups[size_t(index)];
    EXPECT_EQ(item->SkillGroups[0]->GlobalTypeFlags, -1);
    EXPECT_EQ(group->GlobalTypeFlags, 6);
    ASSERT_NE(std::dynamic_pointer_cast<WaitSkill>(group->GetSkillAt(0)), nullptr);
    // The flag is read from the file but does not take the step out of the run: if it did, the
    // report line would be there before the first frame below.
    EXPECT_FALSE(group->GetSkillAt(0)->Enabled);

    auto* src = engine::GameObject::create("src")->addComponent<ObjectGlobalInfo>();
    engine::RoutineHandle run = SkillExecuter::ActivateItemAssetSkills(src, group, item, 1);
    // One frame is 0.125 s, half of the wait, so the report step has not started yet.
    h.step(1);
    EXPECT_EQ(h.countLogs(LogLevel::Error, kOff), 0);
    h.step(1);
    EXPECT_EQ(h.countLogs(LogLevel::Error, kOff), 1);  // after 0.25 s of frames
    EXPECT_TRUE(h.stepUntil([&] { return !run.running(); }, 3));
}

} // namespace
