#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/loop/Scheduler.h"
#include "engine/loop/Time.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "tests/support/Harness.h"

using namespace engine;
using testsupport::Harness;

namespace {

class Runner : public Behaviour {
public:
    std::vector<std::string> log;
    int children = 0;

    void update() override { log.push_back("update"); }

    Routine frames(int n) {
        log.push_back("begin");
        for (int i = 0; i < n; ++i) {
            co_await nextFrame();
            log.push_back("frame" + std::to_string(i + 1));
        }
    }
    Routine scaled(float s) {
        co_await waitSeconds(s);
        log.push_back("scaled");
    }
    Routine realtime(float s) {
        co_await waitRealtime(s);
        log.push_back("realtime");
    }
    Routine child(std::string tag) {
        log.push_back(tag + ">");
        co_await nextFrame();
        log.push_back(tag + "<");
    }
    Routine parent() {
        log.push_back("parent>");
        co_await child("a");
        co_await child("b");
        log.push_back("parent<");
    }
    Routine endsAtOnce() {
        ++children;
        co_return;
    }
    Routine manyChildren(int n) {
        for (int i = 0; i < n; ++i) {
            Routine r = endsAtOnce();
            co_await r;
        }
        log.push_back("all done");
    }
    Routine chain(int depth) {
        if (depth > 0) {
            Routine r = chain(depth - 1);
            co_await r;
        } else {
            ++children;
        }
    }
    Routine thrower() {
        co_await nextFrame();
        throw std::runtime_error("boom");
    }
    Routine untilFlag(bool* flag) {
        co_await waitUntil([flag] { return *flag; });
        log.push_back("flag");
    }
};

Runner* makeRunner(const char* name = "runner") { return GameObject::create(name)->addComponent<Runner>(); }

// Starts a routine while it is being destroyed: the routine outlives its owner. What it logs goes
// to a list outside the behaviour, which is freed by then.
std::vector<std::string> g_lateLog;
RoutineHandle g_late;
class LateStarter : public Behaviour {
public:
    Routine late() {
        g_lateLog.push_back("late>");
        co_await nextFrame();
        g_lateLog.push_back("late<");
    }
    void onDestroy() override { g_late = startRoutine(late()); }
};

// A routine whose wait asks whether to stop the routines named in it.
class Stopper : public Behaviour {
public:
    std::vector<std::string> log;
    Routine stopsWhileAsked(std::string victim) {
        WaitAwaiter asked = waitUntil([this, victim] {
            stopRoutine(victim);
            return true;
        });
        co_await asked;
        log.push_back("woke");
    }
    Routine frames() {
        co_await nextFrame();
        log.push_back("frame");
    }
};

} // namespace

TEST(RoutineTest, RunsAtOnceToTheFirstSuspensionThenAfterUpdate) {
    Harness h;
    Runner* r = makeRunner();
    h.step();  // the runner starts
    r->log.clear();
    r->startRoutine(r->frames(2));
    EXPECT_EQ(r->log, (std::vector<std::string>{"begin"}));
    h.step();
    EXPECT_EQ(r->log, (std::vector<std::string>{"begin", "update", "frame1"}));
    h.step(2);
    EXPECT_EQ(r->log.back(), "update");
    EXPECT_EQ(r->log[r->log.size() - 2], "frame2");
}

TEST(RoutineTest, ScaledWaitsFreezeAtTimeScaleZeroRealtimeWaitsDoNot) {
    Harness h;
    Runner* r = makeRunner();
    r->startRoutine(r->scaled(0.1f));
    r->startRoutine(r->realtime(0.1f));
    Time::setTimeScale(0);
    h.step(30);
    auto has = [&](const std::string& s) { return std::find(r->log.begin(), r->log.end(), s) != r->log.end(); };
    EXPECT_TRUE(has("realtime"));
    EXPECT_FALSE(has("scaled"));
    Time::setTimeScale(1);
    h.step(7);  // 7/60 s > 0.1 s
    EXPECT_TRUE(has("scaled"));
}

TEST(RoutineTest, NestedRoutinesRunInOrder) {
    Harness h;
    Runner* r = makeRunner();
    h.step();
    r->log.clear();
    r->startRoutine(r->parent());
    EXPECT_EQ(r->log, (std::vector<std::string>{"parent>", "a>"}));
    h.step(2);
    std::vector<std::string> want = {"parent>", "a>", "update", "a<", "b>", "update", "b<", "parent<"};
    EXPECT_EQ(r->log, want);
}

TEST(RoutineTest, StopByNameStopAllAndEndWithTheOwner) {
    Harness h;
    Runner* r = makeRunner();
    bool flag = false;
    r->startRoutine("wait", r->untilFlag(&flag));
    RoutineHandle other = r->startRoutine(r->frames(100));
    EXPECT_TRUE(r->isRoutineRunning("wait"));
    r->stopRoutine("wait");
    EXPECT_FALSE(r->isRoutineRunning("wait"));
    flag = true;
    h.step(2);
    EXPECT_EQ(std::count(r->log.begin(), r->log.end(), "flag"), 0);
    EXPECT_TRUE(other.running());
    // deactivating the object ends its routines; disabling the behaviour alone does not
    r->setEnabled(false);
    EXPECT_TRUE(other.running());
    r->gameObject()->setActive(false);
    EXPECT_FALSE(other.running());

    Runner* r2 = makeRunner("r2");
    RoutineHandle rh = r2->startRoutine(r2->frames(100));
    destroyImmediate(r2->gameObject());
    EXPECT_FALSE(rh.running());
    h.step(2);
    Runner* r3 = makeRunner("r3");
    RoutineHandle a = r3->startRoutine(r3->frames(100));
    RoutineHandle b = r3->startRoutine(r3->frames(100));
    r3->stopAllRoutines();
    EXPECT_FALSE(a.running());
    EXPECT_FALSE(b.running());
}

TEST(RoutineTest, AwaitingManyRoutinesThatEndAtOnceDoesNotGrowTheStack) {
    Harness h;
    Runner* r = makeRunner();
    r->startRoutine(r->manyChildren(100000));
    EXPECT_EQ(r->children, 100000);
    EXPECT_EQ(r->log.back(), "all done");
    r->children = 0;
    r->startRoutine(r->chain(100000));
    EXPECT_EQ(r->children, 1);
    h.step();
    EXPECT_EQ(h.engine().scheduler().count(), 0u);
}

TEST(RoutineTest, AThrowingRoutineEndsAloneAndIsLoggedOnce) {
    Harness h;
    Runner* r = makeRunner("throwy");
    r->startRoutine("bad", r->thrower());
    RoutineHandle good = r->startRoutine(r->frames(5));
    h.step(3);
    EXPECT_EQ(h.countLogs(LogLevel::Error, "boom"), 1);
    EXPECT_TRUE(h.logged("routine 'bad' of 'throwy'"));
    EXPECT_TRUE(good.running());
    EXPECT_TRUE(r->gameObject()->activeSelf());
}

// Ending a routine takes the child it awaits with it; stopping every routine of the owner must not
// then touch the child's record a second time (it is recycled by then), also with other
// routines still to stop after it.
TEST(RoutineTest, StoppingEveryRoutineOfAnOwnerWhoseRoutineAwaitsAChild) {
    Harness h;
    for (int round = 0; round < 3; ++round) {
        Runner* r = makeRunner();
        r->startRoutine("parent", r->parent());
        RoutineHandle later = r->startRoutine(r->frames(100));
        r->startRoutine("parent", r->parent());
        r->stopAllRoutines();
        EXPECT_FALSE(r->isRoutineRunning("parent"));
        EXPECT_FALSE(later.running());
        r->startRoutine("parent", r->parent());
        destroyImmediate(r->gameObject());
        h.step();
    }
}

TEST(RoutineTest, ARoutineThatOutlivesItsOwnerEndsWithoutRunningOn) {
    Harness h;
    h.step();
    g_lateLog.clear();
    const size_t before = h.engine().scheduler().count();
    auto* b = GameObject::create("late")->addComponent<LateStarter>();
    RoutineHandle alive = makeRunner()->startRoutine(makeRunner()->frames(100));
    destroyImmediate(b->gameObject());
    ASSERT_EQ(g_lateLog, (std::vector<std::string>{"late>"}));
    h.step(2);
    EXPECT_EQ(g_lateLog, (std::vector<std::string>{"late>"}));
    EXPECT_FALSE(g_late.running());
    EXPECT_TRUE(alive.running());
    EXPECT_EQ(h.engine().scheduler().count(), before + 1);
}

// A wait's condition may stop its own routine or one after it in the same frame: neither resumes.
TEST(RoutineTest, AWaitConditionThatStopsRoutinesEndsThemBeforeTheyResume) {
    Harness h;
    auto* s = GameObject::create("stopper")->addComponent<Stopper>();
    h.step();
    RoutineHandle self = s->startRoutine("self", s->stopsWhileAsked("self"));
    RoutineHandle asker = s->startRoutine("asker", s->stopsWhileAsked("later"));
    RoutineHandle later = s->startRoutine("later", s->frames());
    RoutineHandle kept = s->startRoutine(s->frames());
    h.step(2);
    EXPECT_FALSE(self.running());
    EXPECT_FALSE(asker.running());
    EXPECT_FALSE(later.running());
    EXPECT_FALSE(kept.running());
    EXPECT_EQ(s->log, (std::vector<std::string>{"woke", "frame"}));
}
