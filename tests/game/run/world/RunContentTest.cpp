// The shipped road: the generator reproduces what is committed, every chunk can be driven through,
// and the content holds what a run needs for every theme.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/base/GeneralConfigsAsset.h"
#include "game/base/ResLoad.h"
#include "game/base/ThemeAssetObjects.h"
#include "game/run/world/road/ChunkScript.h"
#include "tests/support/Harness.h"

using Blocker = Gval::BLOCKERTYPE;
using Kind = Gval::CHUNKTYPE;

namespace {

const Gval::THEME kThemes[] = {Gval::THEME::WOODS, Gval::THEME::CITY,  Gval::THEME::PARK,
                               Gval::THEME::WASTELAND, Gval::THEME::MINE, Gval::THEME::FILMSET};
// The lane centres lie 10 apart, and the tolerance of 5 used for closed lanes is half of that.
const float kLanes[] = {-10, 0, 10};

class RunContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::Harness::Options o;
        o.boot = true;
        h = std::make_unique<testsupport::Harness>(o);
        ASSERT_TRUE(ResLoad::instance);
    }
    // Loads a level template and returns the chunk of each child. A missing template or a child
    // without a ChunkScript is recorded as a failure, but the caller still gets what was found,
    // perhaps an empty list.
    std::vector<ChunkScript*> templateChunks(const std::string& path) {
        auto t = engine::Resources::load<engine::GameObject>(path);
        EXPECT_TRUE(t) << path;
        std::vector<ChunkScript*> out;
        if (!t) return out;
        // The returned pointers lead into the template, so the fixture keeps it loaded until the
        // test ends.
        held.push_back(t);
        for (engine::Transform* c : t->transform()->children()) {
            ChunkScript* cs = c->gameObject()->getComponent<ChunkScript>();
            EXPECT_TRUE(cs) << path << ": " << c->gameObject()->name();
            EXPECT_FALSE(c->gameObject()->activeSelf()) << c->gameObject()->name() << " must be stored inactive";
            if (cs) out.push_back(cs);
        }
        return out;
    }
    std::unique_ptr<testsupport::Harness> h;
    // Declared after the harness and therefore destroyed before it, so the templates are released
    // while the harness still exists.
    std::vector<std::shared_ptr<engine::GameObject>> held;
};

TEST_F(RunContentTest, TheGeneratorReproducesTheCommittedRoad) {
    std::string cmd = "python3 " + testsupport::sourceDir() + "/tools/gen_run_content.py --check";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << "run tools/gen_run_content.py and commit its output";
}

// The lanes a slot closes, or none for slots a vehicle jumps or drives through.
std::vector<float> closedLanes(const ChunkScript::BlockersInfo& s) {
    // Three kinds of blocker close the lane whose centre is less than 5 away. A slot at x = -7 is
    // 3 from the left lane and closes it, while one at x = 5 is exactly 5 from two lanes and
    // closes neither.
    switch (s.generalBlockerType) {
    case Blocker::Blocker_general_small:
    case Blocker::Blocker_general_large:
    case Blocker::Blocker_moving_object_01:
        for (float lane : kLanes)
            if (std::fabs(s.localPosition.x - lane) < 5) return {lane};
        return {};
    default: return {};  // jump obstacles, ramps, lane dividers
    }
}

TEST_F(RunContentTest, EveryChunkLeavesAWayThrough) {
    for (const char* path : {"Prefabs/Level/Level_Blocks", "Prefabs/Level/Tutorial_Level"}) {
        for (ChunkScript* c : templateChunks(path)) {
            SCOPED_TRACE(std::string(path) + ": " + c->gameObject()->name());
            // rows: slots within 10 units of each other along the road
            std::map<int, std::set<float>> rows;
            // The row number is the floor of z / 10, so z 38 falls in row 3 and z 42 in row 4.
            // Floor also keeps -3 in row -1, apart from row 0.
            for (const auto& s : c->blockersInfoArray)
                for (float lane : closedLanes(s)) rows[int(std::floor(s.localPosition.z / 10))].insert(lane);
            for (const auto& [row, lanes] : rows) {
                // Blockers just across a row border still stand close together, so each row is
                // joined with the next. If z 38 closes lanes -10 and 0 and z 42 closes lane 10,
                // the set holds three lanes and the check fails. Slots up to nearly 20 apart are
                // thus judged together.
                std::set<float> near = lanes;
                if (rows.count(row + 1)) near.insert(rows.at(row + 1).begin(), rows.at(row + 1).end());
                EXPECT_LT(near.size(), 3u) << "a row near z " << row * 10 << " closes all three lanes";
            }
            // a gap is crossed from a take-off ramp in every lane
            if (c->myChunkType == Kind::GAP) {
                EXPECT_EQ(c->myTerrainType, Gval::TERRAINTYPE::Terrain_Chunk_River_200_01_);
                // The ramps are collected by their x position, so two ramps in one lane count once
                // and cannot stand in for a missing lane.
                std::set<float> ramps;
                for (const auto& s : c->blockersInfoArray)
                    if (s.generalBlockerType == Blocker::Blocker_general_takeofframp_60) ramps.insert(s.localPosition.x);
                EXPECT_EQ(ramps.size(), 3u);
            }
        }
    }
}

TEST_F(RunContentTest, TheShippedRoadCanDriveARunInEveryTheme) {
    const GeneralConfigsAsset& g = *ResLoad::instance->generalConfigsAsset;
    EXPECT_GE(g.ThemeLayoutChangeDistances.size(), 2u);
    EXPECT_TRUE(std::is_sorted(g.ThemeLayoutChangeDistances.begin(), g.ThemeLayoutChangeDistances.end()));
    ASSERT_FALSE(g.ChunkInstantiationCurves.empty());
    for (const auto& curve : g.ChunkInstantiationCurves) EXPECT_GE(curve.keys().size(), 2u);

    // every kind the chooser can ask for, at the lowest ceiling
    std::map<Kind, int> easy;
    // The chunks are counted only up to the lowest difficulty ceiling, so a run at its easiest
    // still finds each of the kinds below. Looking up a kind that was never counted yields 0 and
    // fails the check.
    auto chunks = templateChunks("Prefabs/Level/Level_Blocks");
    for (ChunkScript* c : chunks)
        if (c->ChunkDifficulty <= g.MinChunkDifficultyRampUpValue) ++easy[c->myChunkType];
    for (Kind k : {Kind::LOOT, Kind::STATIC, Kind::DYNAMIC, Kind::DYNAMICVEHICLES, Kind::GAP})
        EXPECT_GT(easy[k], 0) << engine::enumName(k);
    EXPECT_FALSE(templateChunks("Prefabs/Level/Tutorial_Level").empty());

    const auto& themes = ResLoad::instance->themeAssetObjects->themeObjectDefinitions;
    // The themes are used as indices into this list below, so a wrong size must end the test here.
    ASSERT_EQ(themes.size(), size_t(Gval::THEME::LAST));
    for (Gval::THEME theme : kThemes) {
        const std::string name = engine::enumName(theme);
        SCOPED_TRACE(name);
        EXPECT_EQ(themes[size_t(theme)].themeType, theme);
        EXPECT_TRUE(ResLoad::loadPrefab("Objects/" + name + "/Terrain_Chunk_200_01_" + name));
        if (theme != Gval::THEME::MINE) {
            EXPECT_TRUE(ResLoad::loadPrefab("Objects/" + name + "/Terrain_Chunk_River_200_01_" + name));
        }
        // every generic slot of every chunk finds its theme's object
        for (ChunkScript* c : chunks) {
            // The two lists are walked by address, so the comparison below can tell enemies from
            // blockers and choose the Characters or the Objects folder.
            for (const auto* list : {&c->blockersInfoArray, &c->enemiesInfoArray})
                for (const auto& s : *list) {
                    // A slot's generic type is itself the index into the theme's definitions. The
                    // bound is asserted first because the next line reads that entry.
                    ASSERT_LT(size_t(s.generalBlockerType), themes[size_t(theme)].objectDefinitions.size());
                    Gval::GLOBALTYPE kind = themes[size_t(theme)].objectDefinitions[size_t(s.generalBlockerType)].globalType;
                    const char* folder = list == &c->enemiesInfoArray ? "Characters/" : "Objects/";
                    EXPECT_TRUE(ResLoad::loadPrefab(folder + engine::enumName(kind)))
                        << c->gameObject()->name() << ": " << engine::enumName(s.generalBlockerType);
                }
        }
    }
    EXPECT_TRUE(ResLoad::loadPrefab("Objects/SPECIAL_CHUNKS/Terrain_Chunk_Underground"));
    // Checked last, so that an error logged by any of the loads above fails the test too.
    EXPECT_EQ(h->countLogs(engine::LogLevel::Error), 0) << (h->logs().empty() ? "" : h->logs()[0].text);
}

} // namespace
