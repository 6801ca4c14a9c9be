#pragma once
// A bare road for the run world's component tests: the harness on a fixed frame time, a
// switched-off player vehicle standing at the origin and, when asked, a bare run controller
// (switched off too: it holds the run's values, its own set-up is not wanted).

#include "engine/core/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/base/Gval.h"
#include "game/run/actors/MainCharacterController.h"
#include "game/run/world/LevelController.h"
#include "tests/support/Harness.h"

namespace runtest {

struct StandingRoad {
    testsupport::Harness h;
    LevelController* run = nullptr;
    MainCharacterController* vehicle = nullptr;
    engine::GameObject* player = nullptr;

    StandingRoad(double frameTime, bool withRun) {
        h.setFrameTime(frameTime);
        if (withRun) {
            engine::GameObject* r = engine::GameObject::create("run");
            r->setActive(false);
            run = r->addComponent<LevelController>();
            LevelController::instance = run;
        }
        player = engine::GameObject::create("vehicle");
        player->setActive(false);
        vehicle = player->addComponent<MainCharacterController>();
        Gval::transform_player = player;
        Gval::mainCharacterController = vehicle;
    }
    ~StandingRoad() {
        LevelController::instance = nullptr;
        Gval::transform_player = nullptr;
        Gval::mainCharacterController = nullptr;
    }
    StandingRoad(const StandingRoad&) = delete;
    StandingRoad& operator=(const StandingRoad&) = delete;

    static engine::GameObject* at(const char* name, engine::Vector3 p) {
        engine::GameObject* o = engine::GameObject::create(name);
        o->transform()->setPosition(p);
        return o;
    }
};

}  // namespace runtest
