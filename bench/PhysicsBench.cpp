// One physics step of a busy stretch of road: 500 kinematic bodies moved with movePosition
// through 2,000 static boxes, a quarter of them triggers. The same scene runs in a plain Bullet
// world next to ours: the same shapes and filter rule (kinematic-static pairs get their narrow
// phase), one stepSimulation per step, the touching manifold points read back. The ratio of the
// two times is what our bookkeeping costs.

#include <benchmark/benchmark.h>

#include <btBulletDynamicsCommon.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/loop/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace {

constexpr int kStatics = 2000;
constexpr int kMovers = 500;
constexpr float kStep = 0.02f;

// Rows of 20 along x, 3 apart both ways: i = 45 is column 5 of row 2, so x = 5 * 3 - 30 = -15 and
// z = 6. The 2000 boxes fill 100 rows, up to z = 297.
engine::Vector3 staticPosition(int i) { return {float(i % 20) * 3.0f - 30.0f, 0, float(i / 20) * 3.0f}; }
// Rows of 25, 2.4 apart in x and 15 in z: i = 30 gives x = 5 * 2.4 - 30 = -18 and z = 15. Each
// mover row starts level with every fifth static row, and the tighter x spacing gives the columns
// different overlaps with the boxes.
engine::Vector3 moverPosition(int i) { return {float(i % 25) * 2.4f - 30.0f, 0, float(i / 25) * 15.0f}; }
// Back and forth along z, 0.1 a step, turning every 100 steps.
float stepMove(int frame) { return (frame / 100) % 2 == 0 ? 0.1f : -0.1f; }

// Hears the triggers it meets (the vehicle's pickup box does).
class Pickup : public engine::Behaviour {
public:
    int met = 0;
    void onTriggerEnter(engine::Collider*) override { ++met; }
};

// listeners: how many of the movers carry a Pickup behaviour.
void runEngineScene(benchmark::State& state, int listeners) {
    using namespace engine;
    Log::setMinimumLevel(LogLevel::Error);
    EngineConfig config;
    config.contentRoot = (std::filesystem::temp_directory_path() / "skidlark-bench-none").string();
    config.dataDir = (std::filesystem::temp_directory_path() / "skidlark-bench-data").string();
    config.headless = true;
    auto engine = std::make_unique<Engine>(config);
    PhysicsWorld& world = engine->ensureSystem<PhysicsWorld>();

    for (int i = 0; i < kStatics; ++i) {
        GameObject* go = GameObject::create("static");
        go->transform()->setPosition(staticPosition(i));
        auto* c = go->addComponent<BoxCollider>();
        c->setSize({2, 2, 2});
        // Rows hold 20 boxes and 20 divides by 4, so the triggers fill whole columns (0, 4, 8, 12
        // and 16) instead of being scattered. A mover keeps its x and therefore meets the same
        // columns all along its path.
        c->setIsTrigger(i % 4 == 0);
    }
    std::vector<Rigidbody*> movers;
    for (int i = 0; i < kMovers; ++i) {
        GameObject* go = GameObject::create("mover");
        go->transform()->setPosition(moverPosition(i));
        go->addComponent<BoxCollider>();
        auto* rb = go->addComponent<Rigidbody>();
        rb->setIsKinematic(true);
        // The first movers get the behaviour: 0 gives none of them one, kMovers gives it to all.
        if (i < listeners) go->addComponent<Pickup>();
        movers.push_back(rb);
    }
    // One step before timing, so the first step over the newly built scene is not in the figure.
    // The plain Bullet scene does the same.
    world.step(kStep);
    int frame = 0;
    for (auto _ : state) {
        float dz = stepMove(frame);
        // The target is built from the body's present position, so the moves add up: 100 steps of
        // 0.1 carry a mover about 10 units forward, past several static rows, and the next 100
        // bring it back.
        for (Rigidbody* rb : movers) rb->movePosition(rb->position() + Vector3(0, 0, dz));
        world.step(kStep);
        ++frame;
    }
    state.SetItemsProcessed(state.iterations());
    engine.reset();
}

void BM_PhysicsStep(benchmark::State& state) { runEngineScene(state, 0); }
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMillisecond);

// Every mover listens: the contact events are gathered and delivered.
void BM_PhysicsStepWithListeners(benchmark::State& state) { runEngineScene(state, kMovers); }
BENCHMARK(BM_PhysicsStepWithListeners)->Unit(benchmark::kMillisecond);

// Narrow phase for every pair the broadphase lets through, kinematic and static ones included.
class AllPairsDispatcher : public btCollisionDispatcher {
public:
    using btCollisionDispatcher::btCollisionDispatcher;
    // Both objects are asked because each may refuse the other on its own. Whether they are active
    // plays no part here, unlike in Bullet's stock rule.
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        return a->checkCollideWith(b) && b->checkCollideWith(a);
    }
};

// Static-static pairs never meet.
struct NoStaticPairs : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        // Group and mask must agree in both directions. Everything below is added with group 1 and
        // mask -1 (all bits set), so these two tests pass and the last line decides.
        if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask)) return false;
        if (!(p1->m_collisionFilterGroup & p0->m_collisionFilterMask)) return false;
        auto* a = static_cast<const btCollisionObject*>(p0->m_clientObject);
        auto* b = static_cast<const btCollisionObject*>(p1->m_clientObject);
        // The kinematic tests are needed because a mover has mass 0 and so carries the static flag
        // as well as the kinematic one. On the static flag alone, mover against box would be
        // dropped too.
        return !(a->isStaticObject() && b->isStaticObject() && !a->isKinematicObject() && !b->isKinematicObject());
    }
};

void BM_PlainBulletStep(benchmark::State& state) {
    btDefaultCollisionConfiguration config;
    AllPairsDispatcher dispatcher(&config);
    btDbvtBroadphase broadphase;
    NoStaticPairs filter;
    // Set before any object is added, so that every pair goes through the filter from the start.
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &config);
    // Bounding boxes are then refreshed for active objects only: the sleeping statics are skipped,
    // while the movers, which never deactivate, are updated each step.
    world.setForceUpdateAllAabbs(false);

    btBoxShape staticShape(btVector3(1, 1, 1));
    staticShape.setMargin(0.04f);
    // Bullet keeps a box's half extents without the margin: 0.96 + 0.04 = 1, which matches the
    // size of 2 given to the engine's static colliders.
    staticShape.setImplicitShapeDimensions(btVector3(0.96f, 0.96f, 0.96f));
    btBoxShape moverShape(btVector3(0.5f, 0.5f, 0.5f));
    moverShape.setMargin(0.04f);
    moverShape.setImplicitShapeDimensions(btVector3(0.46f, 0.46f, 0.46f));

    std::vector<std::unique_ptr<btCollisionObject>> statics;
    for (int i = 0; i < kStatics; ++i) {
        auto o = std::make_unique<btCollisionObject>();
        o->setCollisionShape(&staticShape);
        int flags = btCollisionObject::CF_STATIC_OBJECT;
        // Bullet's form of a trigger: contacts are still found but not resolved. The same test on
        // i picks the same quarter as in the engine scene.
        if (i % 4 == 0) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        o->setCollisionFlags(flags);
        engine::Vector3 p = staticPosition(i);
        o->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)));
        o->setActivationState(ISLAND_SLEEPING);
        world.addCollisionObject(o.get(), 1, -1);
        statics.push_back(std::move(o));
    }
    std::vector<std::unique_ptr<btRigidBody>> movers;
    for (int i = 0; i < kMovers; ++i) {
        // Without a motion state Bullet has nowhere else to fetch a kinematic body's pose from, so
        // the transform set on the body directly is the one that counts.
        btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, &moverShape);
        auto b = std::make_unique<btRigidBody>(info);
        b->setCollisionFlags(b->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        b->setActivationState(DISABLE_DEACTIVATION);
        engine::Vector3 p = moverPosition(i);
        btTransform t(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z));
        b->setWorldTransform(t);
        // Bullet derives a kinematic body's velocity from the change between this transform and
        // the world transform. Starting them equal avoids a false jump from the origin in the
        // first step.
        b->setInterpolationWorldTransform(t);
        world.addRigidBody(b.get(), 1, -1);
        movers.push_back(std::move(b));
    }
    // With 0 substeps allowed, Bullet advances by exactly the time passed in, in one step, with no
    // accumulating or splitting.
    world.stepSimulation(kStep, 0, kStep);
    int frame = 0;
    long touching = 0;
    for (auto _ : state) {
        float dz = stepMove(frame);
        for (auto& b : movers) {
            btTransform t = b->getWorldTransform();
            t.setOrigin(t.getOrigin() + btVector3(0, 0, dz));
            b->setWorldTransform(t);
        }
        world.stepSimulation(kStep, 0, kStep);
        // A manifold can exist for a pair that is merely close, so only points with a negative
        // distance, where the shapes overlap, are counted. The reading is inside the timed loop
        // and belongs to the cost.
        for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
            btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
            for (int k = 0; k < m->getNumContacts(); ++k)
                if (m->getContactPoint(k).getDistance() < 0) ++touching;
        }
        ++frame;
    }
    benchmark::DoNotOptimize(touching);
    state.SetItemsProcessed(state.iterations());
    // The world holds plain pointers to these objects, and the two vectors, declared after it, are
    // destroyed before it. Taking everything out first keeps the world from reaching freed objects
    // in its own destructor.
    for (auto& b : movers) world.removeRigidBody(b.get());
    for (auto& o : statics) world.removeCollisionObject(o.get());
}
BENCHMARK(BM_PlainBulletStep)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
