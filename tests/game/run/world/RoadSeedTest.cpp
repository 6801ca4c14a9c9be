// The road a run lays follows the shared random generator alone: one seed lays the same first
// chunks every time, other seeds lay others. (The game program seeds it from a random source
// unless --seed is given: see the skidlark_seed tests.)

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/game/run/world/RunFixture.h"

namespace {

class RoadSeedTest : public runtest::RunFixture {
protected:
    std::vector<std::string> firstChunks(uint32_t seed) {
        boot(1.0 / 60.0, seed);
        addMenuHub();
        startRun(Gval::THEME::WOODS);
        hideLoadingScreen();
        h->step(300);
        std::vector<std::string> names;
        for (ChunkScript* c : chunks()) names.push_back(c->gameObject()->name());
        TearDown();
        return names;
    }
};

TEST_F(RoadSeedTest, OneSeedLaysOneRoadAndOtherSeedsOthers) {
    const std::vector<std::string> first = firstChunks(7);
    ASSERT_GE(first.size(), 3u);
    EXPECT_EQ(firstChunks(7), first);
    int differing = 0;
    for (uint32_t seed : {8u, 9u, 1234567u})
        if (firstChunks(seed) != first) ++differing;
    EXPECT_GE(differing, 2);
}

}  // namespace
