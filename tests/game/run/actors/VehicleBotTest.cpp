// The scripted driver on the shipped road gets through 2 km of every theme collecting koins, past
// every kind of moving, bursting, fading and randomly placed prop and through the camera zones,
// without an error line; a run without input crashes; both repeat exactly for a seed.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/run/world/cameras/Camera_GameMode.h"
#include "game/run/world/obstacles/Game_effect_hit.h"
#include "game/run/world/road/HideTerrainBasedOnPlayerDistance.h"
#include "game/run/world/props/MoveRigidBody.h"
#include "game/run/world/props/ObjectBurst.h"
#include "game/run/world/props/ObjectCustomPositionRandomizer.h"
#include "game/run/world/props/ObjectCustomRandomizer.h"
#include "game/run/world/props/RotateObjectRigidbody.h"
#include "game/run/world/props/SpriteAlphaIncreaseBasedOnPlayerDistance.h"
#include "game/run/world/props/partsysPlayer.h"
#include "tests/game/run/actors/RoadBot.h"

namespace {

using Mode = Gval::MovementMode;
using Theme = Gval::THEME;

class VehicleBotTest : public runtest::RoadBot {
protected:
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
        // no boss fight (its own test drives those): its approach would keep the gaps away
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
