#pragma once
// Small scene builders and a contact recorder shared by the physics tests.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/Harness.h"

namespace physicstest {

// An engine on an empty content folder: no layer names, every layer collides.
struct PhysicsHarness {
    testsupport::TempContent content;
    testsupport::Harness h{options(content)};
    static testsupport::Harness::Options options(const testsupport::TempContent& c) {
        testsupport::Harness::Options o;
        o.contentRoot = c.root();
        return o;
    }
};

// Counts fixed steps: the first fixedUpdate is step 1.
inline int& stepCounter() {
    static int n = 0;
    return n;
}

// Counts fixed steps and moves its body by `stepMove` on each.
class Mover : public engine::Behaviour {
public:
    engine::Vector3 stepMove;
    void fixedUpdate() override {
        ++stepCounter();
        if (auto* rb = getComponent<engine::Rigidbody>()) rb->movePosition(rb->position() + stepMove);
    }
};

struct ContactEvent {
    std::string what;   // "TriggerEnter", "CollisionStay", ...
    std::string other;  // the other collider's object, "null" when it is gone
    int step = 0;
    engine::Collision collision;
};

// Records every contact callback with the step it came on.
class Recorder : public engine::Behaviour {
public:
    std::vector<ContactEvent> events;
    std::string destroyOnEnter;  // name of an object to destroy at once when it enters

    void onTriggerEnter(engine::Collider* o) override {
        add("TriggerEnter", o, {});
        if (o && o->gameObject()->name() == destroyOnEnter) engine::destroyImmediate(o->gameObject());
    }
    void onTriggerStay(engine::Collider* o) override { add("TriggerStay", o, {}); }
    void onTriggerExit(engine::Collider* o) override { add("TriggerExit", o, {}); }
    void onCollisionEnter(const engine::Collision& c) override {
        add("CollisionEnter", c.collider.get(), c);
        if (c.gameObject && c.gameObject->name() == destroyOnEnter) engine::destroyImmediate(c.gameObject.get());
    }
    void onCollisionStay(const engine::Collision& c) override { add("CollisionStay", c.collider.get(), c); }
    void onCollisionExit(const engine::Collision& c) override { add("CollisionExit", c.collider.get(), c); }

    int count(const std::string& what) const {
        int n = 0;
        for (auto& e : events) n += e.what == what;
        return n;
    }
    const ContactEvent* first(const std::string& what) const {
        for (auto& e : events)
            if (e.what == what) return &e;
        return nullptr;
    }

private:
    void add(const char* what, engine::Collider* o, const engine::Collision& c) {
        events.push_back({what, o ? o->gameObject()->name() : "null", stepCounter(), c});
    }
};

inline engine::GameObject* box(const std::string& name, engine::Vector3 pos, engine::Vector3 size = {1, 1, 1},
                               bool trigger = false, int layer = 0) {
    auto* go = engine::GameObject::create(name);
    go->setLayer(layer);
    go->transform()->setPosition(pos);
    auto* c = go->addComponent<engine::BoxCollider>();
    c->setSize(size);
    c->setIsTrigger(trigger);
    return go;
}

inline engine::Rigidbody* body(engine::GameObject* go, bool kinematic, bool gravity = false) {
    auto* rb = go->addComponent<engine::Rigidbody>();
    rb->setIsKinematic(kinematic);
    rb->setUseGravity(gravity);
    return rb;
}

// A physics test that counts fixed steps from 0 and runs frames until so many have happened.
struct SteppedPhysicsTest : ::testing::Test {
    PhysicsHarness ph;
    testsupport::Harness& h = ph.h;
    void SetUp() override { stepCounter() = 0; }
    void runSteps(int steps) {
        ASSERT_TRUE(h.stepUntil([&] { return stepCounter() >= steps; }, steps * 3 + 10));
    }
};

} // namespace physicstest
