// A scripted driver on the shipped road: it reads the road ahead through the run world's own
// queries (the obstacles' colliders and components) and steers through one entry, steer(mode),
// as a player's gestures would. It gets through 2 km of every theme collecting koins, past every
// kind of moving, bursting, fading and randomly placed prop and through the camera zones, without
// an error line; a run without input crashes; both repeat exactly for a seed.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <string>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/run/world/Blocker.h"
#include "game/run/world/Blocker_Child.h"
#include "game/run/actors/Camera_GameMode.h"
#include "game/run/world/Game_effect_hit.h"
#include "game/run/world/HideTerrainBasedOnPlayerDistance.h"
#include "game/run/world/MoveRigidBody.h"
#include "game/run/world/ObjectBurst.h"
#include "game/run/world/ObjectCustomPositionRandomizer.h"
#include "game/run/world/ObjectCustomRandomizer.h"
#include "game/run/world/Ramp.h"
#include "game/run/world/RotateObjectRigidbody.h"
#include "game/run/world/SpriteAlphaIncreaseBasedOnPlayerDistance.h"
#include "game/run/world/partsysPlayer.h"
#include "tests/game/run/actors/VehicleFixture.h"

namespace {

using Mode = Gval::MovementMode;
using Theme = Gval::THEME;

constexpr float kLanes[3] = {-10, 0, 10};

struct Obstacle {
    float front;   // z of its near face
    float back;    // z of its far face
    float top;     // height of its top
};

class VehicleBotTest : public runtest::VehicleFixture {
protected:
    // The one way the driver acts: a finger's swipe on the screen.
    void steer(Mode mode) {
        gesture(mode);
    }

    // The obstacles whose colliders lie in the strip of x around lane from z0 to z1: anything with
    // a Blocker (directly or through a part), a raised block unless it is driven onto from its
    // ramp in this lane, and terrain walls.
    std::optional<Obstacle> firstObstacle(float laneX, float z0, float z1, float halfWidth, bool ownLane) const {
        const engine::Vector3 centre(laneX, 2.5f, (z0 + z1) / 2);
        const engine::Vector3 half(halfWidth, 2.4f, (z1 - z0) / 2);
        std::optional<Obstacle> best;
        for (engine::Collider* c : engine::Physics::overlapBox(centre, half, engine::Quaternion::identity(), Gval::layer_Blocker,
                                                               engine::QueryTriggerInteraction::Ignore)) {
            engine::GameObject* go = c->gameObject();
            Blocker* b = go->getComponent<Blocker>();
            if (!b)
                if (auto* part = go->getComponent<Blocker_Child>()) b = part->parentBlockerScript.get();
            const bool raised = go->compareTag("terb");
            if (!b && !raised && !go->compareTag("ter")) continue;  // a take-off ramp: driven up
            if (b && b->destroyed) continue;
            const engine::Bounds box = c->bounds();
            if (raised && ownLane && (y() >= box.max().y - 0.3f || rampLeadsOnto(go))) continue;
            Obstacle o{box.min().z, box.max().z, box.max().y};
            if (!best || o.front < best->front) best = o;
        }
        return best;
    }

    static bool rampLeadsOnto(engine::GameObject* block) {
        engine::Transform* parent = block->transform()->parent();
        return parent && parent->childCount() >= 2 && parent->getChild(1)->gameObject()->getComponent<Ramp>();
    }

    static int nearestLane(float x) {
        int best = 0;
        for (int i = 1; i < 3; ++i)
            if (std::fabs(kLanes[i] - x) < std::fabs(kLanes[best] - x)) best = i;
        return best;
    }

    // One look at the road and at most one command.
    void decide() {
        if (vehicle->moveFlagCheck(Mode::Left | Mode::Right)) return;  // a change is under way
        const float speed = std::max(vehicle->currentCameraSpeed, 20.0f);
        const float look = speed * 0.55f + 12;
        const float here = z();
        const int lane = nearestLane(vehicle->targetOffset.x);
        auto ahead = firstObstacle(kLanes[lane], here - 2, here + look, 2.2f, true);
        if (!ahead) return;
        // dodge into a lane that is clear beside the vehicle and ahead, the near ones first
        for (int step : {-1, 1, -2, 2}) {
            const int to = lane + step;
            if (to < 0 || to > 2) continue;
            bool clear = true;
            for (int l = std::min(lane, to); l <= std::max(lane, to) && clear; ++l) {
                if (l == lane) continue;
                clear = !firstObstacle(kLanes[l], here - 6, here + look + 10, 4.2f, false);
            }
            // nothing between the lanes either (the dividers)
            if (clear) clear = !firstObstacle((kLanes[lane] + kLanes[to]) / 2, here - 6, here + 18, 3.0f, false);
            if (!clear) continue;
            steer(to < lane ? Mode::Left : Mode::Right);
            return;
        }
        // no way round: over it
        const float gap = ahead->front - here;
        if (!vehicle->moveFlagCheck(Mode::Jump) && gap < 11 && gap > 3 && ahead->top < 4.5f) steer(Mode::Jump);
    }

    // Whether a component's object stands within 100 of the vehicle along the road.
    bool nearVehicle(engine::Component* c) const { return std::fabs(c->transform()->position().z - z()) < 100; }

    // The props the vehicle has come by, by what showed they were at work.
    void lookAround() {
        auto seen = [&]<class T>(const char* kind, auto&& working) {
            for (T* c : engine::findObjectsOfType<T>())
                if (nearVehicle(c) && working(c)) met.insert(kind);
        };
        seen.operator()<RotateObjectRigidbody>("roller", [](RotateObjectRigidbody* r) { return r->speed > 0; });
        // the vent's animator has called its particle player: steam is out
        seen.operator()<partsysPlayer>("vent", [](partsysPlayer* p) {
            for (const auto& s : p->particleSystems)
                if (engine::ParticleSystem* ps = s.partSys.get(); ps && ps->particleCount() > 0) return true;
            return false;
        });
        seen.operator()<ObjectCustomRandomizer>("lamp", [](auto*) { return true; });
        seen.operator()<ObjectCustomPositionRandomizer>("crates", [](auto*) { return true; });
        seen.operator()<HideTerrainBasedOnPlayerDistance>("hills", [](auto*) { return true; });
        // the sign has faded in as the vehicle passed it
        seen.operator()<SpriteAlphaIncreaseBasedOnPlayerDistance>("fading sign", [](auto* s) {
            auto* sprite = s->SpriteRendererComponent.get();
            return sprite && sprite->color.a > 0.4f;
        });
        // the fireworks went off: their sparks are out
        seen.operator()<ObjectBurst>("fireworks", [](ObjectBurst* b) { return b->enabled() && b->CurvatureTime > 0; });
        seen.operator()<Game_effect_hit>("sparks", [](auto*) { return true; });
        if (Camera_GameMode* cam = run->Camera_GameModeScript.get())
            if (cam->currentCameraGameplaySetting == 1 || cam->currentCameraGameplaySetting == 2)
                met.insert("camera zone " + std::to_string(cam->currentCameraGameplaySetting));
    }

    // Drives until the distance, the crash or the frame limit; the distance reached.
    float driveTo(float distance, bool withDriver, int maxFrames = 12000) {
        for (int f = 0; f < maxFrames && !dead() && z() < distance; ++f) {
            if (withDriver) decide();
            h->step();
            if (f % 5 == 0) lookAround();
            // the gaps left behind
            for (ChunkScript* c : chunks()) {
                const bool behind = c->transform()->position().z + 100 < z();
                if (c->myChunkType == Gval::CHUNKTYPE::GAP && behind) gapsCrossed.insert(c->transform()->position().z);
                // the chunks whose cars it drove past
                if (behind && !c->getComponentsInChildren<MoveRigidBody>().empty())
                    carChunksPassed.insert(c->transform()->position().z);
            }
        }
        return z();
    }
    std::set<float> gapsCrossed;
    std::set<float> carChunksPassed;
    std::set<std::string> met;
};

TEST_F(VehicleBotTest, TheDriverGetsThroughTwoKilometresOfEveryTheme) {
    size_t carChunks = 0;
    std::set<std::string> metInAllThemes;
    for (Theme theme : {Theme::WOODS, Theme::CITY, Theme::PARK, Theme::WASTELAND, Theme::MINE, Theme::FILMSET}) {
        SCOPED_TRACE(engine::enumName(theme));
        drive(theme, 320 + uint32_t(theme));  // a road of its own for each theme
        // no boss fight (it comes with its own code): its approach would keep the gaps away
        run->CanSpawnBoss = false;
        run->SpawnBossTime = 60;
        h->clearLogs();
        const float reached = driveTo(2000, true);
        EXPECT_FALSE(dead()) << "crashed at z " << reached << (vehicle->DeathByFalling ? " by a fall" : " by a hit");
        EXPECT_GE(reached, 2000.0f);
        EXPECT_EQ(h->countLogs(engine::LogLevel::Error), 0);
        // every kind of prop stood on its way and was at work
        for (const char* kind : {"roller", "vent", "lamp", "crates", "hills", "fading sign", "fireworks", "sparks"})
            EXPECT_TRUE(met.count(kind)) << kind;
        // the cars' chunks drop the camera close behind, the gaps lift it (the mine has none)
        EXPECT_TRUE(met.count("camera zone 1") || met.count("camera zone 2"));
        metInAllThemes.insert(met.begin(), met.end());
        met.clear();
        // the road's gaps were jumped from their ramps (the mine has none)
        if (theme != Theme::MINE) {
            EXPECT_GE(gapsCrossed.size(), 1u);
        }
        EXPECT_GE(main->GamePlayValues->JumpedAmount, int(gapsCrossed.size()));
        // and it picked up koins on its way
        EXPECT_GT(main->GamePlayValues->currency_reward, 0);
        carChunks += carChunksPassed.size();
        gapsCrossed.clear();
        carChunksPassed.clear();
        h.reset();
    }
    // moving cars were on its road, and it got past them
    EXPECT_GE(carChunks, 1u);
    EXPECT_TRUE(metInAllThemes.count("camera zone 1"));
    EXPECT_TRUE(metInAllThemes.count("camera zone 2"));
}

TEST_F(VehicleBotTest, ARunRepeatsForItsSeedWithAndWithoutTheDriver) {
    struct Outcome {
        float z, x, health;
        bool dead;
    };
    auto once = [&](bool driver) {
        drive(Theme::CITY, 777);
        driveTo(1500, driver);
        Outcome o{z(), x(), vehicle->health, dead()};
        h.reset();
        return o;
    };
    // without input the vehicle crashes into the road's obstacles
    const Outcome idle1 = once(false), idle2 = once(false);
    EXPECT_TRUE(idle1.dead);
    EXPECT_LT(idle1.z, 1500.0f);
    EXPECT_EQ(idle1.z, idle2.z);
    EXPECT_EQ(idle1.x, idle2.x);
    const Outcome bot1 = once(true), bot2 = once(true);
    EXPECT_FALSE(bot1.dead);
    EXPECT_EQ(bot1.z, bot2.z);
    EXPECT_EQ(bot1.x, bot2.x);
    EXPECT_EQ(bot1.health, bot2.health);
}

} // namespace
