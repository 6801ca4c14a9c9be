/*
 * Checks when a destroyed object disappears and which callbacks it gets on the way. The tests
 * drive the engine frame by frame through a Harness and watch two witnesses: a Ref, which turns
 * false once its object is gone, and the journal shared by the Probe components. That journal
 * outlives a single test, so tests that read it clear it first.
 */
#include <gtest/gtest.h>

#include "engine/loop/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "tests/support/Harness.h"
#include "tests/support/Probe.h"

using namespace engine;
using testsupport::Harness;
using testsupport::Probe;

namespace {

// Destroys its target from update and checks it is still readable in the same frame.
class Destroyer : public Behaviour {
public:
    Ref<GameObject> target;
    bool readableAfter = false;
    void update() override {
        if (!target) return;
        // This only requests the destruction, so the victim can still be read through the Ref for
        // the rest of this update.
        destroy(target.get());
        readableAfter = target && target->name() == "victim";
        target.reset();
    }
};

} // namespace

TEST(DestroyTest, DeferredDestroyTakesEffectAtTheEndOfTheFrame) {
    Harness h;
    Probe::clearJournal();
    GameObject* victim = GameObject::create("victim");
    GameObject* child = GameObject::create("child");
    child->transform()->setParent(victim->transform());
    auto* p = child->addComponent<Probe>();
    Ref<GameObject> ref = victim;
    Ref<Probe> childRef = p;
    auto* d = GameObject::create("d")->addComponent<Destroyer>();
    d->target = victim;
    h.step();
    EXPECT_TRUE(d->readableAfter);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childRef);  // children and components go with the object
    // The Destroyer writes nothing to the journal, so the child's probe has the last entry.
    EXPECT_EQ(Probe::journal().back(), "child:onDestroy");
}

TEST(DestroyTest, DelayedDestroyFollowsScaledTime) {
    Harness h;
    GameObject* go = GameObject::create("later");
    Ref<GameObject> ref = go;
    destroy(go, 0.5f);
    h.step(29);  // 29/60 s
    EXPECT_TRUE(ref);
    Time::setTimeScale(0);
    h.step(100);
    EXPECT_TRUE(ref);  // frozen while the time scale is 0
    Time::setTimeScale(1);
    // The 100 frozen frames added nothing to the 29/60 s, so this one step reaches 30/60 = 0.5 s
    // and the delay runs out.
    h.step(1);
    EXPECT_FALSE(ref);
}

TEST(DestroyTest, ImmediateDestroyAndDestroyWithinCallbacks) {
    Harness h;
    Probe::clearJournal();
    GameObject* go = GameObject::create("now");
    go->addComponent<Probe>();
    Ref<GameObject> ref = go;
    destroyImmediate(go);
    EXPECT_FALSE(ref);
    EXPECT_EQ(Probe::journal(), (std::vector<std::string>{"now:awake", "now:onEnable", "now:onDisable", "now:onDestroy"}));
    // null and double destruction are harmless
    destroy(nullptr);
    GameObject* twice = GameObject::create("twice");
    destroy(twice);
    // The first request is still waiting for the end of the frame, so this one meets a live object
    // that is already due to go.
    destroy(twice);
    h.step();
    EXPECT_EQ(Object::fromInstanceId(0), nullptr);
}

TEST(DestroyTest, InactiveObjectWithNeverAwokenComponentsGetsNoOnDestroy) {
    Harness h;
    Probe::clearJournal();
    GameObject* go = GameObject::create("sleeper");
    // Deactivation has to come before the probe is added; on an active object addComponent would
    // run awake at once and onDestroy would then be owed.
    go->setActive(false);
    go->addComponent<Probe>();
    destroyImmediate(go);
    EXPECT_TRUE(Probe::journal().empty());
}
