// Whole runs on the shipped road: every theme driven 5 km by the forward-moving vehicle, and the
// new player's first run through the tutorial level.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/SphereCollider.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/base/GeneralConfigsAsset.h"
#include "game/base/ResLoad.h"
#include "game/progression/TaskHandler.h"
#include "game/run/world/cameras/Camera_GameMode.h"
#include "game/run/actors/MainCharacterController.h"
#include "game/run/world/road/LevelTemplate.h"
#include "game/ui/framework/TutorialAsset.h"
#include "tests/game/run/world/RunFixture.h"
#include "tests/support/SceneObjects.h"

using Kind = Gval::CHUNKTYPE;
using Theme = Gval::THEME;

namespace {

struct Laid {
    int index;
    Kind kind;
    float z;
    Theme theme;
};

class RunRoadTest : public runtest::RunFixture {};

TEST_F(RunRoadTest, EveryThemeLaysFiveKilometresOfRoadByTheRules) {
    for (Theme theme : {Theme::WOODS, Theme::CITY, Theme::PARK, Theme::WASTELAND, Theme::MINE, Theme::FILMSET}) {
        SCOPED_TRACE(engine::enumName(theme));
        boot(1.0 / 30.0);
        startRun(theme);
        MainCharacterController* vehicle = Gval::mainCharacterController.get();
        ASSERT_TRUE(vehicle);
        carryVehicle();
        // no boost chests: the requests of their boosts would change the order of the chunk kinds
        run->BoostsAvailableList.clear();
        // no boss fight: its shots, hunters and koins are not the road's (the fights have their own test)
        run->CanSpawnBoss = false;

        std::vector<Laid> log;
        // the scene outside the chunks and the ground pool, at its quietest in a stretch of the run: the
        // chunks' own sizes differ from one template to the next, and a loot chunk sends out koins
        // that live for seconds
        size_t maxLive = 0, maxChunks = 0;
        size_t quietEarly = SIZE_MAX, quietLate = SIZE_MAX;
        int builtBlockers = 0, grounded = 0;
        const engine::GameObject* newest = nullptr;
        auto record = [&] {
            auto cs = chunks();
            maxChunks = std::max(maxChunks, cs.size());
            if (!cs.empty() && cs.back()->gameObject() != newest) {
                newest = cs.back()->gameObject();
                log.push_back({templateIndex(cs.back()), cs.back()->myChunkType, cs.back()->transform()->position().z,
                               cs.back()->myTheme});
            }
        };
        h->step();
        for (ChunkScript* c : chunks())
            log.push_back({templateIndex(c), c->myChunkType, c->transform()->position().z, c->myTheme});
        newest = chunks().back()->gameObject();
        ASSERT_EQ(log.size(), 3u);
        const size_t liveAtStart = engine::Object::liveCount();
        while (vehicle->transform()->position().z < 5000 && engine::Time::frameCount() < 20000) {
            h->step();
            record();
            const size_t live = engine::Object::liveCount();
            size_t outside = testsupport::sceneObjects();
            // the pooled grounds take their decorations the first time they are used, which may be late
            if (const engine::GameObject* grounds = run->TEMP_TerrainChunks.get())
                outside -= std::min(outside, testsupport::objectsUnder(grounds->transform()));
            maxLive = std::max(maxLive, live);
            for (ChunkScript* c : chunks()) {
                outside -= std::min(outside, testsupport::objectsUnder(c->transform()));
                if (c->blocker_static_batch) builtBlockers = std::max(builtBlockers, c->blocker_static_batch->transform()->childCount());
                if (c->groundInstance) ++grounded;
            }
            const float z = vehicle->transform()->position().z;
            if (z >= 1000 && z < 2500) quietEarly = std::min(quietEarly, outside);
            if (z >= 3500) quietLate = std::min(quietLate, outside);
        }
        // the chunks really built their content and stood on pooled grounds
        EXPECT_GT(builtBlockers, 0);
        EXPECT_GT(grounded, 0);
        ASSERT_GE(vehicle->transform()->position().z, 5000.0f);

        // end to end, 200 apart, all in the run's theme, every template of the list it came from
        const int inc = ResLoad::instance->generalConfigsAsset->ThemesChunkInstantiationInc[size_t(theme)].CHUNKTYPE_GAP_INC;
        int sinceGap = 0;
        for (size_t i = 0; i < log.size(); ++i) {
            SCOPED_TRACE("chunk " + std::to_string(i));
            EXPECT_GE(log[i].index, 0);
            EXPECT_FLOAT_EQ(log[i].z, 200.0f * float(i + 1));
            EXPECT_EQ(log[i].theme, theme);
            ++sinceGap;
            if (log[i].kind == Kind::GAP) {
                EXPECT_NE(theme, Theme::MINE);
                // the gap counter fills by the theme's increment on every chunk but the static one after a gap
                const int every = (18 + inc - 1) / inc;
                EXPECT_EQ(sinceGap, i + 1 == size_t(sinceGap) ? every : every + 1);
                sinceGap = 0;
                if (i + 1 < log.size()) {
                    EXPECT_EQ(log[i + 1].kind, Kind::STATIC);
                }
            }
        }
        if (inc > 0 && theme != Theme::MINE) {
            EXPECT_GT(log.size(), size_t(18 / inc + 1));
        }
        EXPECT_GE(log.size(), 25u);
        // chunks remove themselves 220 behind the vehicle
        EXPECT_LE(maxChunks, 5u);
        // no leak: what lives stays within the road ahead of the vehicle and the chunks behind it,
        // and the rest of the scene is no larger late in the run than it was early on
        EXPECT_LT(maxLive, liveAtStart * 3);
        EXPECT_LE(quietLate, quietEarly + quietEarly / 10);
        EXPECT_EQ(h->countLogs(engine::LogLevel::Error), 0) << (h->logs().empty() ? "" : h->logs()[0].text);
        h.reset();
    }
}

TEST_F(RunRoadTest, TheNewPlayersFirstRunLaysTheTutorialInOrder) {
    boot();
    main->selectedVehicle = std::make_shared<CharacterData>(Gval::GLOBALTYPE::Vehicle_FanBox);
    main->selectedCharacter = std::make_shared<CharacterData>(Gval::GLOBALTYPE::Character_Bear);
    // the frame sends a new player from the menu straight into the tutorial run
    engine::SceneManager::loadScene("MainMenu");
    h->step();
    ASSERT_TRUE(main->loadingLevel);
    ASSERT_TRUE(h->stepUntil([&] { return !main->loadingLevel; }, 600));
    run = LevelController::instance.get();
    ASSERT_TRUE(run);
    ASSERT_TRUE(EventHandler::currentTutorialAsset);
    EXPECT_FALSE(run->RandomLevelPeaces);
    EXPECT_FALSE(run->showRecord);
    EXPECT_FALSE(run->IncreaseFearFactorValue);
    EXPECT_FALSE(run->AddProgressToThemeMissions);
    EXPECT_EQ(main->userData->getInt(UserData::IntValues::RunCount), 0);
    ASSERT_EQ(run->levelBlocks->name(), "Tutorial_Level");

    // the tutorial countdown is one second
    EXPECT_TRUE(h->stepUntil([&] { return run->runStarted; }, 62));

    std::vector<int> order;
    auto collect = [&] {
        for (ChunkScript* c : chunks()) {
            int i = templateIndex(c);
            if (order.empty() || c->transform()->position().z > 200.0f * float(order.size())) order.push_back(i);
        }
    };
    // in order up to the last chunk's zone, which turns the run into a normal one
    const int n = run->levelBlocks->transform()->childCount();
    ASSERT_TRUE(h->stepUntil([&] { collect(); return int(order.size()) >= n - 1; }, 20000));
    for (size_t i = 0; i < order.size(); ++i) EXPECT_EQ(order[i], int((i + 1) % size_t(n))) << "chunk " << i;
    for (ChunkScript* c : chunks()) EXPECT_EQ(c->mirrorObjectsValue, 1);  // never mirrored in a tutorial
    EXPECT_EQ(h->countLogs(engine::LogLevel::Error), 0) << (h->logs().empty() ? "" : h->logs()[0].text);
}

} // namespace

namespace {

class DailyLetterTest : public runtest::RunFixture {};

// The first daily letter waits for the chunk laid once the vehicle passes SpecialItemSpawnDistance.
TEST_F(DailyLetterTest, AnOpenLetterTaskPlacesTheLetterAtTheSpecialItemDistance) {
    boot();
    TaskHandler* tasks = TaskHandler::instance.get();
    ASSERT_TRUE(tasks);
    TaskBase::Task letters;
    letters.taskType = Gval::TaskType::COLLECTLETTERS;
    letters.completionMax = 5;
    letters.progress = 2;
    tasks->dailyPlayerEventTasks->tasks = {std::make_shared<TaskBase::Task>(letters)};
    tasks->DailyWord = "KOINS";
    startRun(Gval::THEME::WOODS);
    ASSERT_EQ(run->Daily_COLLECTLETTERS_active_index, 0);
    ASSERT_TRUE(run->Collectable_Letter_Object);
    const float at = run->SpecialItemSpawnDistance;
    EXPECT_GE(at, 7 * 200);
    EXPECT_LE(at, 7 * 299);

    auto letterChunks = [&] {
        std::vector<ChunkScript*> out;
        for (ChunkScript* c : chunks())
            if (c->LetterInstance) out.push_back(c);
        return out;
    };
    // the vehicle is carried to the places (it does not drive before the countdown ends)
    Gval::mainCharacterController->setEnabled(false);
    engine::Transform* follow = Gval::transform_player->transform();
    follow->setPosition(engine::Vector3(0, 0, at - 20));
    h->step(12);
    EXPECT_TRUE(letterChunks().empty());  // not before the distance
    // the next chunk laid past the distance carries it
    follow->setPosition(engine::Vector3(0, 0, at + 400));
    ASSERT_TRUE(h->stepUntil([&] { return !letterChunks().empty(); }, 20));
    ASSERT_EQ(letterChunks().size(), 1u);
    engine::GameObject* letter = letterChunks()[0]->LetterInstance.get();
    EXPECT_EQ(letter->transform()->parent(), letterChunks()[0]->transform());
    EXPECT_EQ(letter->layer(), engine::LayerMask::nameToLayer("Collec"));
    EXPECT_TRUE(letter->getComponent<engine::SphereCollider>()->isTrigger());
    EXPECT_EQ(letter->transform()->getChild(1)->gameObject()->getComponent<engine::Text>()->text(), "I");
    EXPECT_GT(run->SpecialItemSpawnDistance, at + 400);  // the next one comes later
}

} // namespace
