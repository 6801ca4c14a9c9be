#pragma once
// A run on the shipped road with the vehicle driving itself: jumps allowed, the lane-change rate
// set, the countdown over.

#include <gtest/gtest.h>

#include "engine/content/Resources.h"
#include "engine/core/Vector2.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Object.h"
#include "game/base/GeneralConfigsAsset.h"
#include "game/base/ResLoad.h"
#include "game/progression/TaskHandler.h"
#include "game/progression/CharacterInfoAsset.h"
#include "game/run/actors/MainCharacterController.h"
#include "game/run/actors/ObjectGlobalInfo.h"
#include "game/run/actors/VehicleDestruction.h"
#include "engine/render/Screen.h"
#include "tests/game/run/world/RunFixture.h"

namespace runtest {

// Empties the chunks as they are laid: no obstacles, hunters or raised blocks, so that a test's
// own objects are the only ones the vehicle meets.
class EmptyRoad : public engine::Behaviour {
public:
    void update() override {
        LevelController* run = LevelController::instance.get();
        if (!run || !run->TEMP_LevelPeaces) return;
        for (engine::Transform* t : run->TEMP_LevelPeaces->transform()->children()) {
            auto* c = t->gameObject()->getComponent<ChunkScript>();
            if (!c) continue;
            c->blockersInfoArray.clear();
            c->enemiesInfoArray.clear();
            if (engine::Transform* raised = t->find("Raised")) engine::destroyImmediate(raised->gameObject());
        }
    }
};

class VehicleFixture : public RunFixture {
protected:
    // The lane-change rate the tests drive with: a change of one lane takes about a fifth of a
    // second at the start speed.
    static constexpr float kTurnSpeed = 100;

    void drive(Gval::THEME theme = Gval::THEME::WOODS, uint32_t seed = 12345, bool empty = false) {
        load(theme, seed);
        if (HasFatalFailure()) return;
        if (empty) emptyRoad();
        startDriving();
    }

    // The run scene is set up; its road is not laid yet.
    void load(Gval::THEME theme, uint32_t seed) {
        boot(1.0 / 50.0, seed);  // one physics step a frame
        addMenuHub();            // with the HUD
        main->userData->setInt(UserData::IntValues::Selected_THEME, int(theme));
        main->userData->setInt(UserData::IntValues::RunCount, 3);
        // the fan box with its kind's record, as the start-up loading gives it
        main->selectedVehicle = std::make_shared<CharacterData>(Gval::GLOBALTYPE::Vehicle_FanBox);
        main->selectedVehicle->characterInfoAsset =
            engine::Resources::load<CharacterInfoAsset>("XFiles/Vehicles/Vehicle_FanBox");
        ASSERT_TRUE(main->selectedVehicle->characterInfoAsset);
        main->currentVehicles = {main->selectedVehicle};  // the records list the vehicle binds to
        main->selectedCharacter = std::make_shared<CharacterData>(Gval::GLOBALTYPE::Character_Bear);
        engine::SceneManager::loadScene("Level");
        h->step();
        run = LevelController::instance.get();
        ASSERT_TRUE(run);
        // the theme's missions take no progress: a completed one adds to the fear meter, and a full
        // meter changes a run that is not about it
        if (TaskHandler::instance) TaskHandler::instance->GamePlay_ThemeBasedTasksEnabled = false;
        vehicle = Gval::mainCharacterController.get();
        ASSERT_TRUE(vehicle);
        main->jumpByInput = true;
        main->setGameState(Gval::GAMESTATE::Game);  // the touch input steers in a run
        vehicle->myData->characterInfoAsset->characterLevelValues.turnSpeed = kTurnSpeed;
    }

    // Through the countdown and the slow start.
    void startDriving() {
        ASSERT_TRUE(h->stepUntil([&] { return run->runStarted; }, 600));
        h->step(25);
        ASSERT_GT(vehicle->currentCameraSpeed, 10);
    }

    // A road without obstacles or gaps, and no boss.
    void emptyRoad() {
        run->gameObject()->addComponent<EmptyRoad>();
        run->BlockChunkTypeSpawn = Gval::CHUNKTYPE::GAP;
        run->CanSpawnBoss = false;
    }

    // The body root (entry 2) with its VehicleDestruction and model, for a template without one.
    VehicleDestruction* bodyRoot() {
        if (vehicle->extraTransforms.size() < 3) vehicle->extraTransforms.resize(3);
        if (!vehicle->extraTransforms[2]) {
            engine::GameObject* body = engine::GameObject::create("Body");
            body->transform()->setParent(vehicle->transform(), false);
            vehicle->extraTransforms[2] = body;
        }
        engine::GameObject* body = vehicle->extraTransforms[2].get();
        auto* d = body->getComponent<VehicleDestruction>();
        if (!d) d = body->addComponent<VehicleDestruction>();
        if (!d->model) {
            engine::GameObject* model = engine::GameObject::create("Model");
            model->transform()->setParent(body->transform(), false);
            d->model = model;
        }
        return d;
    }

    // A finger's swipe through the harness, as a player makes it: up jumps, down ducks, left and
    // right change lane. It begins in the middle of the screen and moves 120 pixels in one report,
    // well past every threshold; the gesture fires on that report, a frame after the touch began.
    void gesture(Gval::MovementMode mode) {
        const engine::Vector2 from(float(engine::Screen::width()) / 2, float(engine::Screen::height()) / 2);
        engine::Vector2 by;
        if (mode == Gval::MovementMode::Jump) by = engine::Vector2(0, 120);
        else if (mode == Gval::MovementMode::HeadDown) by = engine::Vector2(0, -120);
        else if (mode == Gval::MovementMode::Left) by = engine::Vector2(-120, 0);
        else if (mode == Gval::MovementMode::Right) by = engine::Vector2(120, 0);
        h->touch(0, engine::TouchPhase::Began, from.x, from.y);
        h->step();
        h->touch(0, engine::TouchPhase::Moved, from.x + by.x, from.y + by.y);
        h->step();
        h->touch(0, engine::TouchPhase::Ended, from.x + by.x, from.y + by.y);
    }

    bool dead() const { return vehicle->myObjectGlobalInfo && vehicle->myObjectGlobalInfo->killed; }
    float z() const { return vehicle->transform()->position().z; }
    float x() const { return vehicle->transform()->position().x; }
    float y() const { return vehicle->transform()->position().y; }

    MainCharacterController* vehicle = nullptr;
};

} // namespace runtest
