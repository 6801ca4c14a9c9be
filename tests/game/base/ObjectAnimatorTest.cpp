/*
 * Steps an object animator frame by frame and checks what its actions write to their targets, in
 * which frame they end and where they go afterwards. The fixture supplies the animator and the
 * targets; a test adds an action, steps the harness and then reads the target, the action's flags
 * or the pools. An ending action passes through its completion callback and its clean-up, after
 * which it is pooled or, for a type without a pool, destroyed. The default clean-up destroys the
 * target, so end values are read in the completion callback, or a clean-up callback returning
 * false keeps the target.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/loop/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/base/ObjectAnimator.h"
#include "tests/support/Harness.h"

using engine::Vector3;

namespace {

// Frames of 1/8 s: sums of the frame time are exact, so ends fall on known frames.
class ObjectAnimatorTest : public ::testing::Test {
protected:
    // The harness is a member and so already exists when the animator's object is created here.
    // GoogleTest builds a new fixture for each test, which gives each one its own animator.
    void SetUp() override {
        h.setFrameTime(0.125);
        animator = engine::GameObject::create("animator")->addComponent<ObjectAnimator>();
    }

    // A target at the origin with unit scale and a renderer whose material is opaque white.
    engine::Transform* makeTarget(const std::string& name = "target") {
        engine::GameObject* go = engine::GameObject::create(name);
        auto* r = go->addComponent<engine::MeshRenderer>();
        // Each call makes a new material, so sharedMaterial refers to that of the latest target
        // only.
        sharedMaterial = std::make_shared<engine::Material>();
        sharedMaterial->setColor(engine::Color(1, 1, 1, 1));
        r->setSharedMaterial(sharedMaterial);
        return go->transform();
    }

    // Reads through material(), the renderer's own copy, because that is what a fade writes; the
    // shared material would still show 1. The target needs a renderer.
    static float alphaOf(engine::Transform* t) {
        return t->gameObject()->getComponent<engine::Renderer>()->material()->color().a;
    }

    // A sum of 1 shows that an action was pooled once, but not in which pool.
    size_t pooled() const {
        return animator->pool_moveToPosLinear.size() + animator->pool_moveToPosWobbleSideways.size() +
               animator->pool_moveToPosWobbleCircular.size() + animator->pool_fade.size() +
               animator->pool_scale.size();
    }

    // Members are destroyed in reverse order, so the harness outlives the fixture's reference to
    // the material.
    testsupport::Harness h;
    ObjectAnimator* animator = nullptr;
    std::shared_ptr<engine::Material> sharedMaterial;
};

// Returns plain floats so that positions, scales and a single alpha can all go through expectNear.
std::vector<float> positionOf(engine::Transform* t) {
    const Vector3 p = t->position();
    return {p.x, p.y, p.z};
}

std::vector<float> scaleOf(engine::Transform* t) {
    const Vector3 s = t->localScale();
    return {s.x, s.y, s.z};
}

// One row of the table. start may prepare the target before it adds the action, probe reads the
// value that the action changes, and both expected vectors need as many entries as probe returns.
// framesToEnd must be at least 2, because the test steps once, then framesToEnd - 2 times, then
// once more.
struct EndCase {
    std::string name;
    std::function<ActionBase*(ObjectAnimator&, engine::Transform*)> start;
    std::function<std::vector<float>(engine::Transform*)> probe;
    std::vector<float> afterFirstFrame;
    std::vector<float> atEnd;
    int framesToEnd;
};

// ASSERT_EQ returns from this helper only: on a size mismatch the loop cannot read past the
// shorter vector, but the calling test goes on.
void expectNear(const std::vector<float>& got, const std::vector<float>& want, const std::string& what) {
    ASSERT_EQ(got.size(), want.size()) << what;
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-5f) << what << " [" << i << "]";
}

} // namespace

// Each action moves, scales or fades its target as it goes, reaches its end value in the frame of
// its duration, runs completion and clean-up once, destroys the target and goes to its pool.
TEST_F(ObjectAnimatorTest, EachActionReachesItsEndAtItsDurationAndIsPooled) {
    // One cycle per second turns the phase by 0.125 * 360 = 45 degrees in a frame. With a swing of
    // 0.5 the offset is then 0.5 * 0.7071 = 0.3536.
    const float r45 = std::sin(45.0f * 3.14159265f / 180.0f);  // sin and cos of 45 degrees
    const float s45 = 0.5f * r45;                                  // the swing after one frame
    // A move's duration follows from distance and speed: 1 unit at 2 units per second takes 0.5 s,
    // or 4 frames, and the first frame covers 2 * 0.125 = 0.25. Fade and scale are given 0.5 s
    // directly, so one frame is a quarter of the way and the alpha falls from 1 to 0.75.
    const std::vector<EndCase> cases = {
        {"linear",
         [](ObjectAnimator& a, engine::Transform* t) { return a.add_moveToPosLinear(t, {1, 0, 0}, 2); },
         positionOf, {0.25f, 0, 0}, {1, 0, 0}, 4},
        // one cycle per second over 0.5 s: half a swing, back on the line at the end
        {"sideways wobble",
         [](ObjectAnimator& a, engine::Transform* t) {
             return a.add_moveToPosWobbleSideways(t, {1, 0, 0}, 2, 1, 0.5f);
         },
         positionOf, {0.25f, s45, 0}, {1, 0, 0}, 4},
        // the swing direction turns with the phase: 45 degrees after one frame
        {"circular wobble",
         [](ObjectAnimator& a, engine::Transform* t) {
             // The offset of 0.3536 is split by the 45 degree direction into 0.3536 * 0.7071 =
             // 0.25 on each axis, so x is 0.25 - 0.25 = 0 and y is 0.25.
             return a.add_moveToPosWobbleCircular(t, {1, 0, 0}, 2, 1, 0.5f);
         },
         positionOf, {0.25f - s45 * r45, s45 * r45, 0}, {1, 0, 0}, 4},
        {"fade", [](ObjectAnimator& a, engine::Transform* t) { return a.add_fade(t, 1, 0, 0.5f); },
         [](engine::Transform* t) { return std::vector<float>{alphaOf(t)}; }, {0.75f}, {0}, 4},
        {"scale",
         [](ObjectAnimator& a, engine::Transform* t) {
             // Set before add_scale, because the factors 1 to 3 apply to the scale the target has
             // at the start. After a quarter of the time the factor is 1.5, giving 2 * 1.5 = 3; at
             // the end it is 2 * 3 = 6.
             t->setLocalScale({2, 2, 2});
             return a.add_scale(t, 1, 3, 0.5f);
         },
         scaleOf, {3, 3, 3}, {6, 6, 6}, 4},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Transform* t = makeTarget(c.name);
        // The Ref turns false once the object is destroyed, whereas the raw pointer t gives no
        // sign of it.
        engine::Ref<engine::GameObject> go = t->gameObject();
        ActionBase* action = c.start(*animator, t);
        int doneCalls = 0, cleanCalls = 0;
        std::vector<float> atDone;
        // Completion runs before the clean-up of the same frame, so the target still exists here
        // and can be probed. After that frame t must not be used.
        action->customDone = [&](ActionBase*) {
            ++doneCalls;
            atDone = c.probe(t);
            return true;
        };
        // Returning true lets the default clean-up follow, which the check on go below depends on.
        action->customClean = [&](ActionBase*) {
            ++cleanCalls;
            return true;
        };
        EXPECT_EQ(animator->numActions, 1);

        h.step();
        expectNear(c.probe(t), c.afterFirstFrame, "after one frame");
        // One frame has run and one more is to come, so this stops just before the end: 4 - 2 = 2
        // frames here, 3 in all.
        h.step(c.framesToEnd - 2);
        EXPECT_FALSE(action->done);
        EXPECT_EQ(doneCalls, 0);
        ASSERT_TRUE(go);

        h.step();
        EXPECT_EQ(doneCalls, 1);
        EXPECT_EQ(cleanCalls, 1);
        // Had the completion callback not run, atDone would be empty and the size check would
        // fail.
        expectNear(atDone, c.atEnd, "at the end");
        EXPECT_FALSE(go) << "the default clean-up destroys the target";
        EXPECT_EQ(animator->numActions, 0);
        EXPECT_TRUE(animator->listActions.empty());
        EXPECT_EQ(pooled(), 1u);

        // A pooled action has left listActions, so further frames must not call its callbacks
        // again.
        h.step(3);
        EXPECT_EQ(doneCalls, 1);
        EXPECT_EQ(cleanCalls, 1);

        // empty the pools for the next case
        animator->pool_moveToPosLinear.clear();
        // Without the clearing, pooled() would give 2 in the second case instead of 1.
        animator->pool_moveToPosWobbleSideways.clear();
        animator->pool_moveToPosWobbleCircular.clear();
        animator->pool_fade.clear();
        animator->pool_scale.clear();
    }
}

// The fade writes the renderer's own copy of the material, not the shared one, and keeps the colour.
TEST_F(ObjectAnimatorTest, FadeChangesOnlyTheAlphaOfTheRenderersOwnMaterial) {
    engine::Transform* t = makeTarget();
    // Set before the fade is added, since the renderer's own copy, once made, no longer follows
    // the shared material.
    sharedMaterial->setColor(engine::Color(0.2f, 0.4f, 0.6f, 1));
    auto* renderer = t->gameObject()->getComponent<engine::Renderer>();
    ActionFade* fade = animator->add_fade(t, 1, 0, 0.5f);
    // Keeps this target when the fade ends, which happens in the last two frames of the test,
    // alongside bareFade.
    fade->customClean = [](ActionBase*) { return false; };
    EXPECT_EQ(fade->numMaterials, 1);
    // 2 frames are 0.25 s of the 0.5 s, so the alpha is halfway between 1 and 0.
    h.step(2);
    const engine::Color c = renderer->material()->color();
    EXPECT_FLOAT_EQ(c.a, 0.5f);
    EXPECT_FLOAT_EQ(c.r, 0.2f);
    EXPECT_FLOAT_EQ(c.b, 0.6f);
    EXPECT_FLOAT_EQ(sharedMaterial->color().a, 1.0f);

    // an object without a renderer fades nothing and still ends
    engine::Transform* bare = engine::GameObject::create("bare")->transform();
    ActionFade* bareFade = animator->add_fade(bare, 1, 0, 0.25f);
    EXPECT_EQ(bareFade->numMaterials, 0);
    engine::Ref<engine::GameObject> bareGo = bare->gameObject();
    h.step(2);
    EXPECT_FALSE(bareGo);
}

// Degenerate durations and moves that start at their end, and the frame in which each ends.
TEST_F(ObjectAnimatorTest, EndsInTheExpectedFrame) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float negInf = -std::numeric_limits<float>::infinity();
    // frames is the frame in which the action ends, counted from 1.
    struct Case {
        std::string name;
        std::function<ActionBase*(ObjectAnimator&, engine::Transform*)> start;
        int frames;
    };
    using A = ObjectAnimator&;
    using T = engine::Transform*;
    // A scale whose time is zero, negative or NaN falls back to 1 s, which is 8 frames of 0.125 s,
    // while a fade given 0 or NaN ends in the first frame.
    const std::vector<Case> cases = {
        {"fade of time 0 lasts 0.001 s", [](A a, T t) { return a.add_fade(t, 1, 0, 0); }, 1},
        {"fade of time NaN", [nan](A a, T t) { return a.add_fade(t, 1, 0, nan); }, 1},
        // 0.7 + (0.2 - 0.7) * 1 is not exactly 0.2 in float: the fade must end all the same
        {"fade whose interpolation misses its end", [](A a, T t) { return a.add_fade(t, 0.7f, 0.2f, 0.5f); }, 4},
        {"scale of time -2 lasts 1 s", [](A a, T t) { return a.add_scale(t, 1, 2, -2); }, 8},
        {"scale of time 0", [](A a, T t) { return a.add_scale(t, 1, 2, 0); }, 8},
        {"scale of time -inf", [negInf](A a, T t) { return a.add_scale(t, 1, 2, negInf); }, 8},
        {"scale of time NaN", [nan](A a, T t) { return a.add_scale(t, 1, 2, nan); }, 8},
        {"linear move already within 0.01", [](A a, T t) { return a.add_moveToPosLinear(t, {0.005f, 0, 0}, 0); }, 1},
        {"sideways wobble already there",
         [](A a, T t) { return a.add_moveToPosWobbleSideways(t, {0, 0.005f, 0}, 0, 1, 1); }, 1},
        {"circular wobble already there",
         [](A a, T t) { return a.add_moveToPosWobbleCircular(t, {0, 0, 0}, 0, 1, 1); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Transform* t = makeTarget(c.name);
        engine::Ref<engine::GameObject> go = t->gameObject();
        // The pools are not emptied between cases, so consecutive fades, for example, run on the
        // same pooled action. The check that done is false therefore also relies on the reset made
        // when an action is taken again.
        ActionBase* action = c.start(*animator, t);
        // For a case of 1 frame this steps 0 times, and the two checks that follow see the action
        // as it was added.
        h.step(c.frames - 1);
        EXPECT_FALSE(action->done);
        EXPECT_TRUE(go);
        h.step();
        // The action is in its pool by now. Its flags stay set until it is taken again, so they
        // can still be read.
        EXPECT_TRUE(action->onDoneCalled);
        EXPECT_TRUE(action->onCleanCalled);
        EXPECT_FALSE(go);
        EXPECT_EQ(animator->numActions, 0);
    }
}

// A false result skips the default clean-up, and with it the destruction of the target, but not
// the move to the pool. The 0.25 s are 2 frames.
TEST_F(ObjectAnimatorTest, CleanUpCallbackReturningFalseKeepsTheTargetAndStillPools) {
    engine::Transform* t = makeTarget();
    engine::Ref<engine::GameObject> go = t->gameObject();
    ActionScale* scale = animator->add_scale(t, 1, 2, 0.25f);
    scale->customClean = [](ActionBase*) { return false; };
    h.step(2);
    EXPECT_TRUE(go);
    ASSERT_EQ(animator->pool_scale.size(), 1u);
    // The pool holds the very object that add_scale returned, not a copy.
    EXPECT_EQ(animator->pool_scale.back().get(), scale);
    EXPECT_EQ(animator->numActions, 0);
    EXPECT_FLOAT_EQ(t->localScale().x, 2.0f);
}

// At speed 100 the default step would cover 12.5 units in one frame and arrive at once, so a
// position still at 0 after 20 frames shows that a false result skips that step.
TEST_F(ObjectAnimatorTest, StepCallbackReturningFalseFreezesUntilItEndsTheActionItself) {
    engine::Transform* t = makeTarget();
    engine::Ref<engine::GameObject> go = t->gameObject();
    bool finishNow = false;
    int steps = 0;
    ActionMoveToPosLinear* move = animator->add_moveToPosLinear(t, {1, 0, 0}, 100);
    move->customAction = [&](ActionBase* a) {
        ++steps;
        // With the default step skipped, the callback has to set the flags itself. The clean-up
        // then runs in the same frame.
        if (finishNow) a->done = a->canClean = true;
        return false;
    };
    h.step(20);
    EXPECT_EQ(steps, 20);
    EXPECT_EQ(t->position().x, 0.0f);
    EXPECT_FALSE(move->done);
    EXPECT_EQ(animator->numActions, 1);

    finishNow = true;
    h.step();
    EXPECT_FALSE(go) << "the default clean-up still runs";
    EXPECT_EQ(animator->pool_moveToPosLinear.size(), 1u);
    EXPECT_EQ(animator->numActions, 0);
}

// A pooled action is taken again with a new id and nothing of its previous use: no flags, no
// callbacks, no data, the new target's state. The pool empty, a new action is made.
TEST_F(ObjectAnimatorTest, ReusesPooledActionWithCleanState) {
    engine::Transform* first = makeTarget("first");
    ActionScale* old = animator->add_scale(first, 1, 2, 0.25f);
    // Copied now, because reuse writes a new id into the same object.
    const int32_t oldId = old->id;
    int oldDone = 0;
    old->customDone = [&](ActionBase*) {
        ++oldDone;
        return true;
    };
    // Keeps the first target alive and gives the reuse one more callback to clear.
    old->customClean = [](ActionBase*) { return false; };
    old->customAction = [](ActionBase*) { return true; };
    old->data.push_back(std::string("first use"));
    h.step(2);
    ASSERT_EQ(animator->pool_scale.size(), 1u);
    EXPECT_EQ(oldDone, 1);

    engine::Transform* second = makeTarget("second");
    second->setLocalScale({4, 4, 4});
    // The order of the two adds matters: the pool holds one action, so the first add takes it and
    // the second has to make a new one. Ids rise by one with each add, reused or new.
    ActionScale* reused = animator->add_scale(second, 1, 0.5f, 0.5f);
    ActionScale* fresh = animator->add_scale(makeTarget("third"), 1, 2, 0.5f);
    EXPECT_EQ(reused, old);
    EXPECT_NE(fresh, old);
    EXPECT_TRUE(animator->pool_scale.empty());
    EXPECT_GT(reused->id, oldId);
    EXPECT_EQ(fresh->id, reused->id + 1);
    EXPECT_FLOAT_EQ(reused->creationTime, engine::Time::time());
    EXPECT_FALSE(reused->done || reused->canClean || reused->onDoneCalled || reused->onCleanCalled);
    EXPECT_FALSE(reused->customAction || reused->customDone || reused->customClean);
    EXPECT_TRUE(reused->data.empty());
    EXPECT_EQ(reused->timePassed, 0.0f);
    EXPECT_EQ(reused->targetStartScale.x, 4.0f);
    EXPECT_EQ(animator->numActions, 2);

    engine::Ref<engine::GameObject> secondGo = second->gameObject();
    h.step(2);
    // 0.25 s of 0.5 s is halfway from 1 to 0.5, a factor of 0.75. It applies to the second
    // target's own scale of 4, giving 3.
    EXPECT_FLOAT_EQ(second->localScale().x, 4.0f * 0.75f);
    h.step(2);
    EXPECT_FALSE(secondGo) << "the default clean-up is back";
    // The same object has now ended twice, so a count still at 1 shows that the first use's
    // callback was dropped.
    EXPECT_EQ(oldDone, 1);
    EXPECT_EQ(animator->pool_scale.size(), 2u);
}

namespace {
// An action type for which the animator has no pool. It ends in its first step and counts its
// destruction in an int that must outlive it.
struct OtherAction : ActionBase {
    int* destroyed;
    explicit OtherAction(int* d) : destroyed(d) { resetBase(); }
    ~OtherAction() override { ++*destroyed; }
    void defaultAction() override { done = canClean = true; }
    void defaultDone() override {}
    void defaultClean() override {}
};
} // namespace

TEST_F(ObjectAnimatorTest, IsARegisteredComponent) {
    EXPECT_EQ(animator->gameObject()->getComponentByTypeName("ObjectAnimator"), animator);
}

TEST_F(ObjectAnimatorTest, ActionOfAnotherTypeIsDroppedAfterItsCleanUp) {
    int destroyed = 0;
    // Ownership passes to the animator, so the destruction counted below is the one it carries out
    // after the clean-up.
    animator->add(std::make_unique<OtherAction>(&destroyed));
    EXPECT_EQ(animator->numActions, 1);
    h.step();
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(pooled(), 0u);
    EXPECT_EQ(animator->numActions, 0);
}

// A target destroyed by someone else ends its action instead of leaving it running for ever.
TEST_F(ObjectAnimatorTest, ActionWhoseTargetIsGoneEndsAndIsPooled) {
    engine::Transform* t = makeTarget();
    // 10 units at 1 unit per second would take 80 frames, so an end in the second frame can only
    // come from the missing target.
    ActionMoveToPosWobbleSideways* move = animator->add_moveToPosWobbleSideways(t, {10, 0, 0}, 1, 1, 1);
    int doneCalls = 0;
    move->customDone = [&](ActionBase*) {
        ++doneCalls;
        return true;
    };
    h.step();
    // Destroyed at once, between two frames, so the next step already finds the target gone.
    // Completion still runs once.
    engine::destroyImmediate(t->gameObject());
    h.step();
    EXPECT_EQ(doneCalls, 1);
    EXPECT_EQ(animator->numActions, 0);
    EXPECT_EQ(animator->pool_moveToPosWobbleSideways.size(), 1u);
}

// Actions run on scaled time: a stopped clock stops them.
TEST_F(ObjectAnimatorTest, StoppedTimeStopsTheActions) {
    engine::Transform* t = makeTarget();
    animator->add_moveToPosLinear(t, {1, 0, 0}, 2);
    // On a running clock the 10 frames would last 1.25 s, more than the 0.5 s this move needs.
    engine::Time::setTimeScale(0);
    h.step(10);
    const float x = t->position().x;
    // The time scale is set through a static call and is not part of the animator, so it is put
    // back before the checks.
    engine::Time::setTimeScale(1);
    EXPECT_EQ(x, 0.0f);
    EXPECT_EQ(animator->numActions, 1);
}
