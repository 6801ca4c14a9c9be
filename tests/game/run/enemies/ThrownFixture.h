#pragma once
// A run on an empty road with a way to throw a hunter as the buddy does: the hunter's ragdoll
// template, a body without gravity, a sphere of radius 2 centred 2 up that ignores the vehicle,
// the curve flight, and bones that ride along kinematic. Obstacles and markers are small boxes.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/LayerMask.h"
#include "game/progression/PlayerTasks.h"
#include "game/progression/TaskBase.h"
#include "game/progression/TaskHandler.h"
#include "game/run/actors/RagdollController.h"
#include "game/run/enemies/FlyingAnimationCurveRagdoll.h"
#include "game/run/world/obstacles/Blocker.h"
#include "game/run/world/obstacles/Blocker_Child.h"
#include "tests/game/run/actors/VehicleFixture.h"

namespace runtest {

class ThrownFixture : public VehicleFixture {
protected:
    // Driving on an empty road, with a theme mission that counts obstacles smashed by thrown
    // hunters.
    void ready() {
        drive(Gval::THEME::WOODS, 12345, true);
        ASSERT_FALSE(HasFatalFailure());
        TaskHandler* tasks = TaskHandler::instance.get();
        ASSERT_TRUE(tasks);
        thrownTask = std::make_shared<TaskBase::Task>(Gval::TaskType::DESTROYOBJECTWITHTHROWNHUNTER,
                                                      Gval::GLOBALTYPE::None, 1000, false, false);
        if (!tasks->ThemeBasedTasks) tasks->ThemeBasedTasks = std::make_shared<PlayerTasks>();
        tasks->ThemeBasedTasks->tasks = {thrownTask};
        tasks->GamePlay_ThemeBasedTasksEnabled = true;
        run->AddProgressToThemeMissions = true;
        vehicle->health = 100;  // the vehicle may graze what the tests lay out
    }

    void TearDown() override {
        if (main && main->PlayStateValuesInfo) main->PlayStateValuesInfo->GamePlayType = Gval::GAMEPLAYTYPE::NORMAL;
        VehicleFixture::TearDown();
    }

    // A hunter's ragdoll thrown from `at` the way the buddy throws it.
    FlyingAnimationCurveRagdoll* thrown(engine::Vector3 at, bool blowUp = false) {
        auto t = ResLoad::loadPrefab("Ragdolls/Enemy_Hunter_ragdoll");
        EXPECT_TRUE(t);
        if (!t) return nullptr;
        engine::GameObject* go = engine::instantiate(t, at, engine::Quaternion::Euler(45, 0, 0));
        go->getComponent<ObjectGlobalInfo>()->globalType = Gval::GLOBALTYPE::None;
        auto* body = go->addComponent<engine::Rigidbody>();
        body->setUseGravity(false);
        body->setCollisionDetectionMode(engine::CollisionDetectionMode::Continuous);
        auto* sphere = go->addComponent<engine::SphereCollider>();
        sphere->setRadius(2);
        sphere->setCenter(engine::Vector3(0, 2, 0));
        auto* flight = go->addComponent<FlyingAnimationCurveRagdoll>();
        if (vehicle->MyBoxCollider) engine::Physics::ignoreCollision(sphere, vehicle->MyBoxCollider.get());
        for (auto& bone : go->getComponent<RagdollController>()->rigidBodies)
            if (engine::Rigidbody* b = bone.get()) {
                b->setIsKinematic(true);
                b->setUseGravity(false);
            }
        flight->DestroyEverything = blowUp;
        flight->BlownUpEnemy = blowUp;
        return flight;
    }

    // A box collider on the layer, standing on the road at `at` (its base there).
    engine::GameObject* box(const char* layer, engine::Vector3 at, engine::Vector3 size, bool trigger = false) {
        engine::GameObject* go = engine::GameObject::create(layer);
        go->setLayer(engine::LayerMask::nameToLayer(layer));
        go->transform()->setPosition(at);
        auto* c = go->addComponent<engine::BoxCollider>();
        c->setCenter(engine::Vector3(0, size.y / 2, 0));
        c->setSize(size);
        c->setIsTrigger(trigger);
        engine::Physics::syncTransforms();
        return go;
    }

    // An obstacle as tall as any flight over the road, so that a curve cannot pass over it.
    Blocker* obstacle(engine::Vector3 at) {
        engine::GameObject* go = box("Blocker", at, engine::Vector3(3, 40, 2));
        go->addComponent<ObjectGlobalInfo>()->globalType = Gval::GLOBALTYPE::Object_Rock_Small_FOREST;
        return go->addComponent<Blocker>();
    }

    // Copies of the effect made so far (their names start with the effect's).
    static int effects(const std::string& name) {
        int n = 0;
        for (auto* p : engine::findObjectsOfType<engine::ParticleSystem>())
            if (p->gameObject()->name().rfind(name, 0) == 0 && !p->gameObject()->destroyPending()) ++n;
        return n;
    }

    // Steps until the flight is over (its object gone or on its way out).
    bool flyOut(engine::Ref<FlyingAnimationCurveRagdoll> flight, int maxFrames = 600) {
        return h->stepUntil([&] { return !flight || flight->flightEnded(); }, maxFrames);
    }

    std::shared_ptr<TaskBase::Task> thrownTask;
};

} // namespace runtest
