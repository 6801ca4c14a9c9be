/*
 * Steps particle systems and trails through simulated time and counts what is alive afterwards.
 * The fixture pairs 0.1 s frames with a 1 s lifetime and a rate of 10 per second, so one step adds
 * one particle and the expected counts follow from the step numbers. Calls such as emit, clear and
 * pause take effect at once, while emission and ageing need h->step(). Standalone tests cover an
 * authored prefab and a trail.
 */
#include <gtest/gtest.h>

#include "engine/content/Resources.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "tests/support/Harness.h"

using namespace engine;
using testsupport::Harness;
using testsupport::TempContent;

namespace {

struct ParticleTest : ::testing::Test {
    std::unique_ptr<Harness> h;
    ParticleSystem* ps = nullptr;
    void SetUp() override {
        Harness::Options o;
        o.frameTime = 0.1;
        h = std::make_unique<Harness>(o);
        ps = GameObject::create("fx")->addComponent<ParticleSystem>();
        // A system can start playing by itself, so it is stopped before its settings change and
        // each test begins from the stopped state.
        ps->stop();
        ps->main().startLifetime = 1.0f;
        ps->main().duration = 2.0f;
        ps->emission().rateOverTime = 10.0f;
    }
    void expectState(bool playing, bool emitting, bool paused, const char* when) {
        EXPECT_EQ(ps->isPlaying(), playing) << when;
        EXPECT_EQ(ps->isEmitting(), emitting) << when;
        EXPECT_EQ(ps->isPaused(), paused) << when;
    }
};

} // namespace

TEST_F(ParticleTest, PlayPauseStopAndClearStates) {
    expectState(false, false, false, "stopped");
    ps->play();
    expectState(true, true, false, "playing");
    h->step(5);  // 0.5 s at 10 per second
    EXPECT_EQ(ps->particleCount(), 5);

    ps->pause();
    expectState(false, false, true, "paused");
    h->step(20);
    EXPECT_EQ(ps->particleCount(), 5);  // frozen, nothing dies
    ps->play();
    expectState(true, true, false, "resumed");
    h->step(5);
    EXPECT_EQ(ps->particleCount(), 10);  // lifetime 1 s: the first ones are gone, ten live

    ps->clear();
    EXPECT_EQ(ps->particleCount(), 0);
    // clear() removes the particles but leaves the system playing.
    EXPECT_TRUE(ps->isPlaying());

    h->step(5);
    ps->stop();  // stop emitting: the live particles run out
    expectState(false, false, false, "stopping");
    EXPECT_GT(ps->particleCount(), 0);
    // isPlaying() turns false as soon as stop() is called, but isStopped() waits for the last
    // particle, so for a while both are false.
    EXPECT_FALSE(ps->isStopped());
    // 1.1 s is one frame more than the lifetime, so even the newest particle has run out.
    h->step(11);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isStopped());

    ps->play();
    h->step(3);
    ps->stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isStopped());
}

TEST_F(ParticleTest, ANonLoopingSystemPlaysUntilItsLastParticleDies) {
    ps->main().loop = false;
    // With the 2 s duration, emission runs from 0.5 s to 2.5 s and the last particle is gone by
    // 3.5 s. The steps below stop at 0.4, 0.6, 2.6 and 3.7 s, so each check falls clear of a
    // boundary.
    ps->main().startDelay = 0.5f;
    ps->emission().bursts = {{0.0f, 7}, {1.5f, 3}};
    ps->play();
    h->step(4);  // 0.4 s: still in the delay
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isPlaying());
    h->step(2);  // the first burst plus the rate
    EXPECT_GE(ps->particleCount(), 7);
    h->step(20);  // past the duration: emission ends, the last particles live one second
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying());
    h->step(11);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
}

TEST_F(ParticleTest, EmitAddsAtOnceUpToTheMaximumAndSimulationSpeedScalesTime) {
    ps->main().maxParticles = 12;
    ps->emit(5);
    EXPECT_EQ(ps->particleCount(), 5);
    EXPECT_FALSE(ps->isPlaying());
    // The limit applies to the live total: with 5 alive, only 7 of these 50 are added.
    ps->emit(50);
    EXPECT_EQ(ps->particleCount(), 12);
    h->step(11);  // stopped systems still age their particles
    EXPECT_EQ(ps->particleCount(), 0);

    ps->main().simulationSpeed = 2.0f;
    ps->play();
    h->step(3);  // 0.6 s of system time at 10 per second
    EXPECT_EQ(ps->particleCount(), 6);
}

TEST_F(ParticleTest, WithChildrenReachesTheWholeHierarchy) {
    GameObject* child = GameObject::create("spark");
    child->transform()->setParent(ps->transform());
    auto* c = child->addComponent<ParticleSystem>();
    // Stopped by hand, so that if it plays below, the parent's call must have started it.
    c->stop();
    ps->play();
    EXPECT_TRUE(c->isPlaying());
    ps->pause();
    EXPECT_TRUE(c->isPaused());
    // Passing false keeps the call to this one system: the child stays paused here and does not
    // resume at the next play(false).
    ps->stop(false);
    EXPECT_TRUE(c->isPaused());
    ps->play(false);
    EXPECT_FALSE(c->isPlaying());
    ps->stop();
    EXPECT_FALSE(c->isPaused());
    EXPECT_FALSE(c->isPlaying());
}

TEST(ParticleContent, AuthoredValuesAndPlayOnAwake) {
    TempContent content;
    content.write("Prefabs/Effects/Boom.json", R"({"name": "Boom", "components": [{"$type": "ParticleSystem",
        "duration": 1, "loop": false, "startLifetime": 0.5, "startSize": 3, "maxParticles": 40,
        "rateOverTime": 0, "bursts": [{"time": 0, "count": 25}]}]})");
    Harness::Options o;
    o.contentRoot = content.root();
    Harness h(o);
    GameObject* go = instantiate(Resources::load<GameObject>("Prefabs/Effects/Boom"));
    auto* ps = go->getComponent<ParticleSystem>();
    ASSERT_TRUE(ps);
    EXPECT_EQ(ps->main().startSize, 3.0f);
    EXPECT_EQ(ps->main().maxParticles, 40);
    EXPECT_TRUE(ps->isPlaying());
    h.step(1);
    // The rate is 0, so all 25 come from the burst at time 0.
    EXPECT_EQ(ps->particleCount(), 25);
    // No frameTime is set, so the Harness default must carry these steps past the 1 s duration.
    h.step(60);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_EQ(h.countLogs(LogLevel::Error), 0);
}

TEST(Trails, PointsFollowTheObjectAndExpire) {
    Harness::Options o;
    o.frameTime = 0.1;
    Harness h(o);
    GameObject* go = GameObject::create("bike");
    auto* trail = go->addComponent<TrailRenderer>();
    // Falls between two frame times, so no point reaches its limit exactly on a frame. After the
    // loop the points are 0.3, 0.2, 0.1 and 0 s old; three steps later they are 0.6, 0.5, 0.4 and
    // 0.3 s old and two remain.
    trail->time = 0.45f;
    for (int i = 0; i < 4; ++i) {
        go->transform()->translate({0, 0, 1});
        h.step(1);
    }
    EXPECT_EQ(trail->positionCount(), 4);
    EXPECT_EQ(trail->getPosition(3), Vector3(0, 0, 4));
    h.step(3);  // standing still adds nothing; the oldest points expire
    EXPECT_EQ(trail->positionCount(), 2);
    // Index 0 is the oldest point left, so indexes shift down as points expire.
    EXPECT_EQ(trail->getPosition(0), Vector3(0, 0, 3));
    h.step(5);  // all expired, then a fresh point where it stands
    EXPECT_EQ(trail->positionCount(), 1);
    trail->emitting = false;
    // With emitting off, the last point expires and none replaces it.
    h.step(6);
    EXPECT_EQ(trail->positionCount(), 0);
    trail->emitting = true;
    h.step(1);
    trail->clear();
    EXPECT_EQ(trail->positionCount(), 0);
}
