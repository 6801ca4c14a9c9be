/*
 * Tests the small building blocks under the game code: singletons, a worker thread job, growing
 * containers, integer packing, geometry and type lookup. The singleton tests share a fixture that
 * boots a harness with two empty scenes and clears the static instances, because those survive
 * from one test to the next. The job tests hold the worker at a gate, so they decide when the work
 * may end and need not rely on timing. The remaining tests call their helpers directly and compare
 * with values worked out by hand.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <memory>
#include <thread>

#include "engine/core/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/base/Array.h"
#include "game/base/EditorExtensions.h"
#include "game/base/Int16SmallDictionary.h"
#include "game/base/Int32SmallDictionary.h"
#include "game/base/IntPacker.h"
#include "game/base/Math2D.h"
#include "game/base/Math3D.h"
#include "game/base/PersistentSingleton.h"
#include "game/base/QuaternionData.h"
#include "game/base/SceneSingleton.h"
#include "game/base/ThreadedJob.h"
#include "tests/support/Harness.h"

using engine::GameObject;
using testsupport::Harness;
using testsupport::TempContent;

namespace {

// Passing the class itself as the template argument gives each singleton type its own static
// instance, so KeptThing and LocalThing never see each other.
class KeptThing : public PersistentSingleton<KeptThing> {};
class LocalThing : public SceneSingleton<LocalThing> {};

// The harness is declared after the content and so is destroyed before it. SetUp writes the scene
// files first, because booting the harness already needs the scene list.
struct SingletonTest : ::testing::Test {
    TempContent content;
    std::unique_ptr<Harness> h;
    void SetUp() override {
        content.write("Scenes/build.json", R"({"scenes": ["First", "Second"]})");
        content.write("Scenes/First.json", R"({"objects": []})");
        content.write("Scenes/Second.json", R"({"objects": []})");
        Harness::Options o;
        o.contentRoot = content.root();
        o.boot = true;
        h = std::make_unique<Harness>(o);
        // The instances are static, so whatever an earlier test registered is cleared here;
        // otherwise the first component of this test could be taken for a duplicate.
        KeptThing::instance.reset();
        LocalThing::instance.reset();
    }
    // A root object with a child that carries the component.
    template <class T>
    static T* makeUnderRoot(const char* rootName) {
        GameObject* root = GameObject::create(rootName);
        GameObject* child = GameObject::create(std::string(rootName) + "Child");
        child->transform()->setParent(root->transform());
        return child->addComponent<T>();
    }
};

}  // namespace

// The first component stays registered, and its root moves to the kept scene, which a scene load
// leaves alone. A later one never replaces it and loses its whole root: find("B") looks for the
// root, although the component sits on BChild.
TEST_F(SingletonTest, PersistentKeepsTheFirstAcrossSceneLoadsAndDestroysLaterRoots) {
    KeptThing* first = makeUnderRoot<KeptThing>("A");
    EXPECT_EQ(KeptThing::instance.get(), first);
    makeUnderRoot<KeptThing>("B");
    EXPECT_EQ(KeptThing::instance.get(), first);
    engine::SceneManager::loadScene("Second");
    // The load and the removal of the duplicate are checked only after the harness has stepped, as
    // neither is expected to be complete when its call returns.
    h->step(2);
    EXPECT_EQ(GameObject::find("B"), nullptr);
    ASSERT_NE(GameObject::find("A"), nullptr);
    EXPECT_EQ(GameObject::find("A")->scene(), engine::SceneManager::keptScene());
    EXPECT_EQ(KeptThing::instance.get(), first);

    // Once the registered one is gone, the next one takes its place.
    engine::destroyImmediate(GameObject::find("A"));
    EXPECT_FALSE(KeptThing::instance);
    KeptThing* next = makeUnderRoot<KeptThing>("C");
    EXPECT_EQ(KeptThing::instance.get(), next);
}

// The first component wins here as well, but its root stays in the scene it was made in. Loading
// Second removes A and leaves the instance empty, so a component created afterwards can register.
TEST_F(SingletonTest, SceneSingletonEndsWithItsScene) {
    LocalThing* first = makeUnderRoot<LocalThing>("A");
    makeUnderRoot<LocalThing>("B");
    // One step lets the destruction of the duplicate's root take effect.
    h->step(1);
    EXPECT_EQ(GameObject::find("B"), nullptr);
    // The rejected duplicate going away leaves the registered one.
    EXPECT_EQ(LocalThing::instance.get(), first);
    engine::SceneManager::loadScene("Second");
    h->step(2);
    EXPECT_EQ(GameObject::find("A"), nullptr);
    EXPECT_FALSE(LocalThing::instance);
    EXPECT_TRUE(LocalThing::instance.isNull());
    LocalThing* next = makeUnderRoot<LocalThing>("C");
    EXPECT_EQ(LocalThing::instance.get(), next);
}

namespace {

// A job whose work ends only when the test opens the gate or aborts it. The flags are atomic
// because both threads use them during the run. The plain result is written by the worker, and the
// tests read it only after the job is done.
class GatedJob : public ThreadedJob {
public:
    std::atomic<bool> release{false};
    std::atomic<bool> stoppedEarly{false};
    int result = 0;
    int finishedCalls = 0;
    // The abort belongs in this destructor, not just in a base one: the worker runs this class's
    // ThreadFunction on its members, which would already be gone by the time a base destructor
    // ran.
    ~GatedJob() override { Abort(); }
    void ThreadFunction() override {
        while (!release.load()) {
            // Aborting is cooperative. The worker asks once per round, so it notices a request
            // after about one sleep of 1 ms, and it leaves before result is set.
            if (abortRequested()) {
                stoppedEarly = true;
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        result = 42;
    }
    void OnFinished() override { ++finishedCalls; }
};

// Polls up to 5000 times with sleeps of at least 1 ms, so it gives up after five seconds or
// somewhat more. The condition is evaluated once more for the return value, so it must bear being
// called again after it has become true.
bool waitFor(const std::function<bool()>& cond) {
    for (int i = 0; i < 5000 && !cond(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return cond();
}

}  // namespace

TEST(ThreadedJobTest, UpdateReportsDoneOnlyAfterTheWorkAndEveryTimeAfter) {
    GatedJob job;
    // A job that was never started is not done.
    EXPECT_FALSE(job.Update());
    job.Start();
    // The repeated Start must change nothing: the job still waits at the gate and ends with the
    // same result.
    job.Start();
    EXPECT_FALSE(job.Update());
    EXPECT_EQ(job.finishedCalls, 0);
    // The gate opens only after the checks for an unfinished job, so these cannot race with the
    // worker.
    job.release = true;
    ASSERT_TRUE(waitFor([&] { return job.IsDone(); }));
    EXPECT_TRUE(job.Update());
    EXPECT_EQ(job.result, 42);
    // Update does not remember that it has reported: each call on a finished job returns true and
    // runs OnFinished again, which gives two calls here.
    EXPECT_TRUE(job.Update());
    EXPECT_EQ(job.finishedCalls, 2);
}

// The gate stays closed, so aborting is the only way out of the loop. Abort returns after the
// worker has ended, which is why the flag and the result are checked without waiting. The
// destructor then aborts a second time, so Abort must accept a job that has already stopped.
TEST(ThreadedJobTest, AbortStopsTheWorkAndWaitsForIt) {
    GatedJob job;
    job.Start();
    job.Abort();
    EXPECT_TRUE(job.stoppedEarly);
    EXPECT_TRUE(job.IsDone());
    EXPECT_EQ(job.result, 0);
}

// Setting index 20 doubles the capacity from 8 to 16 to 32, the first size that holds it. Reading
// past the end gives an empty value and does not grow the array, and setting a negative index is
// ignored.
TEST(ContainerTest, ArrayGrowsByDoublingAndReadsEmptyOutside) {
    auto value = std::make_shared<int>(5);
    Array<std::shared_ptr<int>> a(8);
    a.Set(20, value);
    EXPECT_EQ(a.Values.size(), 32u);
    EXPECT_EQ(a.Get(20), value);
    EXPECT_EQ(a.Get(19), nullptr);
    a.Set(-1, value);
    EXPECT_EQ(a.Values.size(), 32u);
    EXPECT_EQ(a.Get(32), nullptr);
    EXPECT_EQ(a.Get(-1), nullptr);
    a[3] = value;
    EXPECT_EQ(static_cast<std::shared_ptr<int>>(a[3]), value);
    // StartCapacity keeps the value given to the constructor and does not follow the growth.
    EXPECT_EQ(a.StartCapacity, 8);

    Array<int*> zero(0);  // a capacity below 1 still grows
    int x = 0;
    zero.Set(5, &x);
    EXPECT_EQ(zero.Get(5), &x);
}

// Positions are stable: removing an entry moves nothing, so an index a caller holds keeps its
// meaning. The fifth Add exceeds the capacity of 4 and doubles it to 8.
TEST(ContainerTest, SmallDictionaryKeepsPositionsAndReusesHoles) {
    int v[6] = {};
    Int16SmallDictionary<int*> d(4);
    for (int i = 0; i < 4; ++i) d.Add(static_cast<std::int16_t>(10 + i), &v[i]);
    EXPECT_EQ(d.Capacity(), 4);
    d.Add(14, &v[4]);
    EXPECT_EQ(d.Capacity(), 8);
    EXPECT_EQ(d.Count(), 5);
    EXPECT_EQ(d.Get(12), &v[2]);

    // Remove returns the position it cleared, here 2, and writes the second argument there as the
    // key. The hole still counts as a used position, so Count remains 5.
    EXPECT_EQ(d.Remove(12, -1), 2);
    EXPECT_EQ(d.Count(), 5);
    EXPECT_FALSE(d.Contains(12));
    EXPECT_EQ(d.Get(12), nullptr);
    EXPECT_EQ(d.GetKeyFromIndex(2), -1);
    EXPECT_EQ(d.GetFromIndex(2), nullptr);
    EXPECT_EQ(d.Remove(99, -1), -1);
    EXPECT_EQ(d.Remove(0, -1), -1);  // unused positions hold no key

    // The new key goes into the hole at position 2 instead of being appended, so Count does not
    // rise.
    d.AddOverride(50, &v[5]);
    EXPECT_EQ(d.Count(), 5);
    EXPECT_EQ(d.GetKeyFromIndex(2), 50);
    EXPECT_EQ(d.GetFromIndex(3), &v[3]);  // other positions did not move
    EXPECT_EQ(d.GetKeyFromIndex(5), 0);
    EXPECT_EQ(d.GetFromIndex(-1), nullptr);

    // An equal key is appended; lookups find the earlier one.
    Int32SmallDictionary<int*> e(2);
    e.Add(7, &v[0]);
    e.Add(7, &v[1]);
    EXPECT_EQ(e.Get(7), &v[0]);
    // The key of the first entry is overwritten with 0, so the search for 7 now reaches the second
    // one.
    e.Remove(7, 0);
    EXPECT_EQ(e.Get(7), &v[1]);
}

// The low 8 bits go into the byte and the signed rest into the 24 bit part. For -2, which is
// 0xFFFFFFFE, this gives 0xFE = 254 and -1, and putting them together as -1 * 256 + 254 gives -2
// again. Bytes are ordered lowest first throughout.
TEST(IntPackerTest, PacksAndUnpacks) {
    std::uint8_t int8 = 0;
    int int24 = 0;
    IntPacker::IntToInt8AndInt24(-2, int8, int24);
    EXPECT_EQ(int8, 254);
    EXPECT_EQ(int24, -1);
    EXPECT_EQ(IntPacker::Int8AndInt24ToInt(254, -1), -2);
    EXPECT_EQ(IntPacker::Int8AndInt24ToInt(1, IntPacker::Int24Max), 0x7FFFFF01);
    EXPECT_EQ(IntPacker::BytesToShort(0x34, 0x92), static_cast<std::int16_t>(0x9234));
    EXPECT_EQ(IntPacker::BytesToInt(1, 2, 3), 0x030201u);
    EXPECT_EQ(IntPacker::BytesToInt(1, 2, 3, 0xF0), 0xF0030201u);
    std::uint8_t b1, b2, b3, b4;
    // The low byte is returned and the high byte goes to the reference: -2 is 0xFFFE as a short.
    EXPECT_EQ(IntPacker::ShortToBytes(static_cast<std::int16_t>(-2), b2), 0xFE);
    EXPECT_EQ(b2, 0xFF);
    IntPacker::IntToBytes(0xA1B2C3D4u, b1, b2, b3, b4);
    EXPECT_EQ(IntPacker::BytesToInt(b1, b2, b3, b4), 0xA1B2C3D4u);
    // The form with three bytes drops the highest one, so 0xA1 is lost.
    IntPacker::IntToBytes(0xA1B2C3D4u, b1, b2, b3);
    EXPECT_EQ(IntPacker::BytesToInt(b1, b2, b3), 0xB2C3D4u);
}

TEST(GeometryTest, Math2D) {
    EXPECT_TRUE(Math2D::isBetween(1.0f, 1.0f, 2.0f));
    EXPECT_FALSE(Math2D::isBetween(2.0f, 1.5f, 1.0f));

    engine::Vector2 p(-9.0f, -9.0f);
    EXPECT_TRUE(Math2D::findIntersection_LineSegments(0, 0, 4, 0, 1, -1, 1, 3, p, 0.0f));
    EXPECT_FLOAT_EQ(p.x, 1.0f);
    EXPECT_FLOAT_EQ(p.y, 0.0f);
    engine::Vector2 q(-9.0f, -9.0f);
    // The last argument is a margin at the segment ends, measured as a fraction of the length. The
    // crossing at (1, 0) lies a quarter of the way along both segments, and 0.25 is inside a
    // margin of 0.3, so it is refused.
    EXPECT_FALSE(Math2D::findIntersection_LineSegments(0, 0, 4, 0, 1, -1, 1, 3, q, 0.3f));
    EXPECT_FALSE(Math2D::findIntersection_LineSegments(0, 0, 4, 0, 0, 1, 4, 1, q, 0.0f));  // parallel
    EXPECT_EQ(q.x, -9.0f);  // untouched when false

    // The angle is in degrees and is taken at the first point.
    EXPECT_NEAR(Math2D::angleBetweenPoints({0, 0}, {1, 0}, {0, 1}), 90.0f, 1e-4f);

    // Rotation takes radians and turns counterclockwise, so (1, 0) becomes (0, 1).
    const engine::Vector3 r = Math2D::rotatedf(1.0f, 0.0f, 3.14159265f / 2.0f);
    EXPECT_NEAR(r.x, 0.0f, 1e-6f);
    EXPECT_NEAR(r.y, 1.0f, 1e-6f);
    double x = 0.0, y = 2.0;
    Math2D::rotate(x, y, 3.141592653589793 / 2.0);
    EXPECT_NEAR(x, -2.0, 1e-12);
    EXPECT_NEAR(y, 0.0, 1e-12);

    const engine::Vector2 A(0, 0), B(4, 0), C(0, 4);
    EXPECT_TRUE(Math2D::PointInsideTriangle(A, B, C, {1, 1}, 0.0f));
    EXPECT_TRUE(Math2D::PointInsideTriangle(A, B, C, {2, 0}, 0.0f));   // an edge counts with 0
    EXPECT_FALSE(Math2D::PointInsideTriangle(A, B, C, {2, 0}, 0.1f));
    EXPECT_FALSE(Math2D::PointInsideTriangle(A, B, C, {3, 3}, 0.0f));

    EXPECT_FLOAT_EQ(Math2D::PointDistanceFromLine(3.0f, 4.0f, 1.0f, 2.0f), 1.0f);
    EXPECT_NEAR(Math2D::PointDistanceFromAngledLine(0.0f, 5.0f, 2.0f), 2.0f, 1e-6f);
}

TEST(GeometryTest, Math3DAndQuaternionData) {
    // The normal is the plain cross product, not scaled to unit length: sides of 2 and 3 give a z
    // of 6.
    const engine::Vector3 n = Math3D::calcNormal({0, 0, 0}, {2, 0, 0}, {0, 3, 0});
    EXPECT_EQ(n.z, 6.0f);
    EXPECT_EQ(Math3D::calcNormal(engine::Vector3(1, 0, 0), engine::Vector3(0, 1, 0)).z, 1.0f);
    // The arguments are a point on the line, a direction and the point to project. The direction
    // need not have unit length: from (1, 1, 0) to (4, 7, 2) is (3, 6, 2), its share along (5, 0,
    // 0) is 15 / 25 = 0.6, and 0.6 * 5 = 3 leads to x = 4.
    const engine::Vector3 c = Math3D::GetClosestPointOnLine({1, 1, 0}, {5, 0, 0}, {4, 7, 2});
    EXPECT_FLOAT_EQ(c.x, 4.0f);
    EXPECT_FLOAT_EQ(c.y, 1.0f);
    EXPECT_FLOAT_EQ(c.z, 0.0f);

    const QuaternionData d(engine::Quaternion(1.0f, 2.0f, 3.0f, 4.0f));  // not a unit rotation: kept as is
    const engine::Quaternion back = d.toQuaternion();
    EXPECT_EQ(back.x, 1.0f);
    EXPECT_EQ(back.w, 4.0f);
}

// The base type itself is left out of the result. A null base or assembly gives an empty list and
// a message of its own instead of a crash.
TEST(EditorExtensionsTest, FindsRegisteredDerivedTypes) {
    Harness h;
    const engine::TypeInfo* behaviour = engine::TypeRegistry::instance().of<engine::Behaviour>();
    ASSERT_NE(behaviour, nullptr);
    const auto found = EditorExtensions::FindDerivedTypes(behaviour, true);
    EXPECT_FALSE(found.empty());
    for (const engine::TypeInfo* t : found) {
        EXPECT_NE(t, behaviour);
        EXPECT_TRUE(t->isA(behaviour)) << t->name;
    }
    EXPECT_TRUE(EditorExtensions::FindDerivedTypes(nullptr, false).empty());
    EXPECT_TRUE(h.logged("Base type must be defined"));
    EXPECT_TRUE(EditorExtensions::FindDerivedTypesFromAssembly(nullptr, behaviour, false).empty());
    EXPECT_TRUE(h.logged("Assembly must be defined"));
}
