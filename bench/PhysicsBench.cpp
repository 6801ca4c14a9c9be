// One physics step of a busy stretch of road: 500 kinematic bodies moved with movePosition
// through 2,000 static boxes, a quarter of them triggers.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "engine/loop/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace {

void BM_PhysicsStep(benchmark::State& state) {
    using namespace engine;
    EngineConfig config;
    config.contentRoot = (std::filesystem::temp_directory_path() / "skidlark-bench-none").string();
    config.dataDir = (std::filesystem::temp_directory_path() / "skidlark-bench-data").string();
    config.headless = true;
    auto engine = std::make_unique<Engine>(config);
    PhysicsWorld& world = engine->ensureSystem<PhysicsWorld>();

    for (int i = 0; i < 2000; ++i) {
        GameObject* go = GameObject::create("static");
        go->transform()->setPosition({float(i % 20) * 3.0f - 30.0f, 0, float(i / 20) * 3.0f});
        auto* c = go->addComponent<BoxCollider>();
        c->setSize({2, 2, 2});
        c->setIsTrigger(i % 4 == 0);
    }
    std::vector<Rigidbody*> movers;
    for (int i = 0; i < 500; ++i) {
        GameObject* go = GameObject::create("mover");
        go->transform()->setPosition({float(i % 25) * 2.4f - 30.0f, 0, float(i / 25) * 15.0f});
        go->addComponent<BoxCollider>();
        auto* rb = go->addComponent<Rigidbody>();
        rb->setIsKinematic(true);
        movers.push_back(rb);
    }
    const float dt = 0.02f;
    world.step(dt);
    int frame = 0;
    for (auto _ : state) {
        float dz = (frame / 100) % 2 == 0 ? 0.1f : -0.1f;
        for (Rigidbody* rb : movers) rb->movePosition(rb->position() + Vector3(0, 0, dz));
        world.step(dt);
        ++frame;
    }
    state.SetItemsProcessed(state.iterations());
    engine.reset();
}

} // namespace

BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
