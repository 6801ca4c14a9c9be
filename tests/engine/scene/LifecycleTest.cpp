/*
 * Pins down the order in which components receive their callbacks, through activation, enabling,
 * cloning, destruction and frame steps. Probe components write "label:callback" entries to a
 * shared journal, and the tests compare it with the exact sequence expected. Clearing the journal
 * between phases limits a comparison to what the last action caused. The object lookups, the ids
 * and the way clones remap their references are checked on the same small hierarchies.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/ObjectLifecycle.h"
#include "engine/scene/PreparedClone.h"
#include "engine/scene/Transform.h"
#include "tests/support/Harness.h"
#include "tests/support/Probe.h"

using namespace engine;
using testsupport::Harness;
using testsupport::Probe;

namespace {

using Journal = std::vector<std::string>;

// The harness is a member, so each test gets its own engine before SetUp runs. The journal is
// static and would otherwise carry entries over from an earlier test.
struct LifecycleTest : ::testing::Test {
    Harness h;
    void SetUp() override { Probe::clearJournal(); }
    const Journal& journal() { return Probe::journal(); }
};

// The label is set after addComponent returns. On an active object awake and onEnable have already
// run by then and are journalled under the object's name; on an inactive one they come later and
// carry the label.
Probe* addProbe(GameObject* go, const std::string& label, bool updates = false) {
    auto* p = go->addComponent<Probe>();
    p->label = label;
    p->recordUpdates = updates;
    return p;
}

} // namespace

TEST_F(LifecycleTest, AwakeAtOnceStartAtNextFrameThenUpdates) {
    GameObject* go = GameObject::create("a");
    auto* p = go->addComponent<Probe>();
    p->recordUpdates = true;
    EXPECT_EQ(journal(), (Journal{"a:awake", "a:onEnable"}));
    Probe::clearJournal();
    h.step();
    // 1/60 s: no fixed step yet in the first frame
    EXPECT_EQ(journal(), (Journal{"a:start", "a:update", "a:lateUpdate"}));
    Probe::clearJournal();
    h.step();
    // After two frames, 2/60 s have passed and one fixed step is due. It runs ahead of update in
    // the same frame.
    EXPECT_EQ(journal(), (Journal{"a:fixedUpdate", "a:update", "a:lateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectsGetNothingUntilActivated) {
    GameObject* parent = GameObject::create("parent");
    parent->setActive(false);
    GameObject* child = GameObject::create("child");
    // The child's own active flag stays on; the inactive parent alone is enough to hold back its
    // callbacks.
    child->transform()->setParent(parent->transform());
    addProbe(child, "c", true);
    h.step(3);
    EXPECT_TRUE(journal().empty());
    parent->setActive(true);
    // Activation runs awake and onEnable inside setActive, before any frame is stepped, while
    // start waits for the next frame.
    EXPECT_EQ(journal(), (Journal{"c:awake", "c:onEnable"}));
    h.step();
    EXPECT_EQ(journal()[2], "c:start");
    Probe::clearJournal();
    // each activation brings onEnable, each deactivation onDisable; awake and start only once
    parent->setActive(false);
    parent->setActive(true);
    h.step();
    // Both switches happen between two frames and still each leave their entry. No second awake or
    // start appears.
    EXPECT_EQ(journal(), (Journal{"c:onDisable", "c:onEnable", "c:fixedUpdate", "c:update", "c:lateUpdate"}));
}

TEST_F(LifecycleTest, DisabledBehaviourAwakesButDoesNotStartOrUpdate) {
    GameObject* go = GameObject::create("g");
    // The object is inactive while the probe is set up, because addComponent on an active object
    // would run onEnable before setEnabled(false) could prevent it.
    go->setActive(false);
    Probe* p = addProbe(go, "p", true);
    p->setEnabled(false);
    go->setActive(true);
    h.step(2);
    // Awake depends on the object being active, not on the component being enabled, so it is the
    // only entry after two frames.
    EXPECT_EQ(journal(), (Journal{"p:awake"}));
    p->setEnabled(true);
    h.step();
    // Start was held back while the component was disabled. It now runs once, ahead of the fixed
    // step and update of the same frame.
    EXPECT_EQ(journal(), (Journal{"p:awake", "p:onEnable", "p:start", "p:fixedUpdate", "p:update", "p:lateUpdate"}));
}

TEST_F(LifecycleTest, InstantiateAwakesInsideAndKeepsReferencesInTheClone) {
    GameObject* original = GameObject::create("orig");
    GameObject* child = GameObject::create("wheel");
    child->transform()->setParent(original->transform());
    child->transform()->setLocalPosition({1, 2, 3});
    Probe* p = addProbe(original, "o");
    // This reference points inside the hierarchy to be cloned, which is the case where the clone
    // must get its own wheel and not the original's.
    p->target = child->transform();
    p->number = 7;
    Probe::clearJournal();

    GameObject* clone = instantiate(original, Vector3(10, 0, 0), Quaternion::identity());
    // The clone wakes before instantiate returns. Its label was copied before that, so the entries
    // read "o" and not the clone's object name.
    EXPECT_EQ(journal(), (Journal{"o:awake", "o:onEnable"}));
    EXPECT_EQ(clone->name(), "orig(Clone)");
    auto* cp = clone->getComponent<Probe>();
    ASSERT_NE(cp, nullptr);
    EXPECT_EQ(cp->number, 7);
    ASSERT_TRUE(cp->target);
    EXPECT_EQ(cp->target->parent(), clone->transform());  // remapped into the clone
    // The clone stands at (10, 0, 0) and the wheel keeps its local offset (1, 2, 3), which gives
    // (11, 2, 3).
    EXPECT_EQ(cp->target->position(), Vector3(11, 2, 3));
    // a reference outside the cloned hierarchy stays as it is
    GameObject* outside = GameObject::create("outside");
    p->target = outside->transform();
    // Given a component, instantiate hands back the matching component of the new clone, so its
    // target can be read directly.
    EXPECT_EQ(instantiate(p)->target.get(), outside->transform());
}

TEST_F(LifecycleTest, ExecutionOrderThenCreationOrder) {
    GameObject* go = GameObject::create("x");
    addProbe(go, "first", true);
    addProbe(go, "second", true);
    // EarlyProbe is added last but has execution order -10 against 0 for Probe, so it must update
    // first. The two plain probes tie and fall back to the order they were added in.
    auto* early = go->addComponent<testsupport::EarlyProbe>();
    early->label = "early";
    early->recordUpdates = true;
    h.step();
    Journal updates;
    // The colon in the search text matters: ":update" matches neither ":fixedUpdate" nor
    // ":lateUpdate".
    for (auto& e : journal())
        if (e.find(":update") != std::string::npos) updates.push_back(e);
    EXPECT_EQ(updates, (Journal{"early:update", "first:update", "second:update"}));
}

TEST_F(LifecycleTest, ComponentsAddedAndRemovedAtRunTime) {
    GameObject* go = GameObject::create("p");
    Probe* p = go->addComponent<Probe>();
    EXPECT_EQ(go->getComponent<Probe>(), p);
    // Only the component is destroyed here. The game object lives on and can be asked for it
    // again.
    destroyImmediate(p);
    EXPECT_EQ(go->getComponent<Probe>(), nullptr);
    EXPECT_EQ(journal(), (Journal{"p:awake", "p:onEnable", "p:onDisable", "p:onDestroy"}));
}

TEST_F(LifecycleTest, FindByNameTagAndType) {
    GameObject* a = GameObject::create("Canvas");
    GameObject* b = GameObject::create("Panel");
    b->transform()->setParent(a->transform());
    GameObject* c = GameObject::create("Button");
    c->transform()->setParent(b->transform());
    c->setTag("Player");
    addProbe(c, "p");
    EXPECT_EQ(GameObject::find("Canvas/Panel/Button"), c);
    EXPECT_EQ(GameObject::find("/Canvas/Panel"), b);
    // A leading slash starts the path at a root object. Panel sits below Canvas, so it is not
    // found this way, while the bare name "Button" matches at any depth.
    EXPECT_EQ(GameObject::find("/Panel"), nullptr);
    EXPECT_EQ(GameObject::find("Button"), c);
    EXPECT_EQ(GameObject::findWithTag("Player"), c);
    EXPECT_EQ(findObjectsOfType<Probe>().size(), 1u);
    // Button itself stays active, but its parent no longer is, so the lookups skip it unless they
    // are told to include inactive objects by passing true.
    b->setActive(false);
    EXPECT_EQ(GameObject::find("Button"), nullptr);
    EXPECT_EQ(findObjectOfType<Probe>(), nullptr);
    EXPECT_EQ(findObjectsOfType<Probe>(true).size(), 1u);
    EXPECT_EQ(a->getComponentInChildren<Probe>(), nullptr);
    EXPECT_NE(a->getComponentInChildren<Probe>(true), nullptr);
}

TEST_F(LifecycleTest, InstanceIdsAreUnique) {
    GameObject* a = GameObject::create("a");
    GameObject* b = GameObject::create("b");
    EXPECT_NE(a->instanceId(), b->instanceId());
    EXPECT_EQ(Object::fromInstanceId(a->instanceId()), a);
}

TEST_F(LifecycleTest, APreparedCloneRunsNothingUntilPlacedThenTakesTheOrderOfThatMoment) {
    // the original sits on an inactive shelf, as a template would: it runs nothing itself
    GameObject* shelf = GameObject::create("shelf");
    shelf->setActive(false);
    GameObject* orig = GameObject::create("orig");
    orig->transform()->setParent(shelf->transform());
    orig->transform()->setLocalPosition({0, 0, 5});
    GameObject* wheel = GameObject::create("wheel");
    wheel->transform()->setParent(orig->transform());
    // The target lies inside the cloned hierarchy, so the prepared clone has a reference to remap
    // as well.
    addProbe(orig, "o", true)->target = wheel->transform();
    GameObject* parent = GameObject::create("parent");
    parent->transform()->setPosition({10, 0, 0});
    // Taken after the whole setup, so that a higher count can only come from the prepared clone.
    const size_t liveBefore = Object::liveCount();

    // The deleter is empty because the scene owns the original. A default one would delete it when
    // the last shared pointer goes.
    PreparedClone prepared(std::shared_ptr<GameObject>(orig, [](GameObject*) {}));
    EXPECT_TRUE(prepared);
    EXPECT_GT(Object::liveCount(), liveBefore);
    // made after the clone, placed before it
    GameObject* later = GameObject::create("later");
    Probe* laterProbe = addProbe(later, "later", true);
    h.step();
    // The clone's objects already exist during this frame, yet only the probe of "later" appears.
    // Object and label share the same name, so entries from before and after labelling look alike.
    EXPECT_EQ(journal(), (Journal{"later:awake", "later:onEnable", "later:start", "later:update", "later:lateUpdate"}));
    Probe::clearJournal();

    // Placing wakes the clone inside the call and empties the holder, so a prepared clone can be
    // placed once.
    GameObject* clone = prepared.place(parent->transform());
    ASSERT_NE(clone, nullptr);
    EXPECT_FALSE(prepared);
    EXPECT_EQ(journal(), (Journal{"o:awake", "o:onEnable"}));
    EXPECT_EQ(clone->name(), "orig(Clone)");
    EXPECT_EQ(clone->transform()->parent(), parent->transform());
    // The original's local position (0, 0, 5) is kept under the new parent at (10, 0, 0), giving
    // (10, 0, 5) in the world.
    EXPECT_EQ(clone->transform()->position(), Vector3(10, 0, 5));
    auto* cp = clone->getComponent<Probe>();
    ASSERT_TRUE(cp->target);
    EXPECT_EQ(cp->target->parent(), clone->transform());
    // its ids and its place in the update order are those of an object made now
    EXPECT_GT(clone->instanceId(), laterProbe->instanceId());
    EXPECT_GT(cp->instanceId(), clone->instanceId());
    EXPECT_EQ(Object::fromInstanceId(cp->instanceId()), cp);
    // The clone was prepared before "later" was made but placed after it. Its sequence number must
    // date from the placing, or "o" would update first in the frames below.
    EXPECT_GT(cp->creationSequence(), laterProbe->creationSequence());
    Probe::clearJournal();
    h.step(2);
    Journal updates;
    for (auto& e : journal())
        if (e.find(":update") != std::string::npos) updates.push_back(e);
    EXPECT_EQ(updates, (Journal{"later:update", "o:update", "later:update", "o:update"}));

    // a clone that is never placed goes without a trace
    const size_t live = Object::liveCount();
    {
        // Leaving the block destroys the holder with its clone still unplaced, and the live count
        // must return to its earlier value.
        PreparedClone dropped(std::shared_ptr<GameObject>(orig, [](GameObject*) {}));
    }
    EXPECT_EQ(Object::liveCount(), live);
}
