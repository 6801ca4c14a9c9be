#include <gtest/gtest.h>

#include "engine/loop/Time.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "tests/support/Harness.h"

using namespace engine;
using testsupport::Harness;

namespace {
class StepCounter : public Behaviour {
public:
    int fixed = 0;
    float fixedDt = 0;
    void fixedUpdate() override {
        ++fixed;
        fixedDt = Time::deltaTime();
    }
};
} // namespace

TEST(FrameTest, FixedStepsPerFrameFollowTheFixedStep) {
    Harness h;
    auto* c = GameObject::create("c")->addComponent<StepCounter>();
    h.step();  // start
    struct Case {
        float fixedStep;
        int frames;
        int expectedSteps;
    };
    // 1/60 s frames: 0.02 gives 5 steps per 6 frames, 0.001 about 16.7 per frame
    const Case cases[] = {{0.02f, 6, 5}, {0.001f, 6, 100}, {0.02f, 6, 5}, {0.01f, 3, 5}};
    for (const Case& k : cases) {
        Time::setFixedDeltaTime(k.fixedStep);
        // align the fixed clock with the frame clock so cases do not leak into each other
        Time::state().fixedTime = Time::state().time;
        c->fixed = 0;
        h.step(k.frames);
        EXPECT_NEAR(c->fixed, k.expectedSteps, 1) << "fixed step " << k.fixedStep;
        EXPECT_FLOAT_EQ(c->fixedDt, k.fixedStep);
    }
}

// A frame runs at most the bounded number of fixed steps; the time beyond is dropped, so a long
// frame at a 0.001 s step costs no more than the bound and the next frames do not pay it back.
TEST(FrameTest, FixedStepsPerFrameStayUnderTheBound) {
    Harness h;
    auto* c = GameObject::create("c")->addComponent<StepCounter>();
    h.step();  // start
    const int bound = Physics::maxFixedStepsPerFrame();
    ASSERT_GE(bound, 17);  // a 60 Hz frame at 0.001 s runs in full
    Time::setFixedDeltaTime(0.001f);
    Time::state().fixedTime = Time::state().time;
    struct Case {
        double frame;
        int minSteps, maxSteps;
    };
    const Case cases[] = {
        {1.0 / 60.0, 16, 17},   // within the bound: every step runs
        {1.0 / 3.0, bound, bound},
        {2.0, bound, bound},    // capped at 1/3 s first, then bounded
        {1.0 / 60.0, 16, 17},   // the dropped time does not come back
        {0.0, 0, 0},
    };
    for (const Case& k : cases) {
        c->fixed = 0;
        h.engine().frame(k.frame);
        EXPECT_GE(c->fixed, k.minSteps) << "frame " << k.frame;
        EXPECT_LE(c->fixed, k.maxSteps) << "frame " << k.frame;
        EXPECT_LE(Time::state().time - Time::state().fixedTime, 0.001 + 1e-6);
    }
    // the bound is a setting
    Physics::setMaxFixedStepsPerFrame(5);
    c->fixed = 0;
    h.engine().frame(1.0 / 60.0);
    EXPECT_EQ(c->fixed, 5);
    Physics::setMaxFixedStepsPerFrame(0);  // refused: a frame always runs its steps
    EXPECT_EQ(Physics::maxFixedStepsPerFrame(), 5);
}

TEST(FrameTest, ClocksAndCaps) {
    Harness h;
    h.step(60);
    EXPECT_EQ(Time::frameCount(), 60);
    EXPECT_NEAR(Time::time(), 1.0f, 1e-4f);
    Time::setTimeScale(0.5f);
    h.step();
    EXPECT_NEAR(Time::deltaTime(), 1.0f / 120.0f, 1e-6f);
    EXPECT_NEAR(Time::unscaledDeltaTime(), 1.0f / 60.0f, 1e-6f);
    // a long frame is capped before scaling
    h.engine().frame(2.0);
    EXPECT_NEAR(Time::deltaTime(), 0.5f / 3.0f, 1e-6f);
    EXPECT_NEAR(Time::unscaledDeltaTime(), 2.0f, 1e-6f);
}

TEST(FrameTest, PauseAndQuitReachActiveBehaviours) {
    struct Watcher : Behaviour {
        std::vector<std::string> seen;
        void onApplicationPause(bool p) override { seen.push_back(p ? "pause" : "resume"); }
        void onApplicationQuit() override { seen.push_back("quit"); }
    };
    Harness h;
    auto* w = GameObject::create("w")->addComponent<Watcher>();
    GameObject* off = GameObject::create("off");
    auto* w2 = off->addComponent<Watcher>();
    off->setActive(false);
    h.engine().pause(true);
    h.engine().pause(false);
    h.engine().quit();
    EXPECT_EQ(w->seen, (std::vector<std::string>{"pause", "resume", "quit"}));
    EXPECT_TRUE(w2->seen.empty());
}

TEST(FrameTest, AnInjectedClockDrivesFrameTimes) {
    Harness h;
    double now = 100.0;
    h.engine().setClock([&now] { return now; });
    h.step();  // the first frame takes the default frame time
    now += 0.05;
    h.step();
    EXPECT_NEAR(Time::unscaledDeltaTime(), 0.05f, 1e-6f);
    now += 0.0;  // a clock that does not move gives a zero frame
    h.step();
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.0f);
}
