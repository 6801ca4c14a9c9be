#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/support/Harness.h"

namespace {

// The game layer's folders keep their distances: player values change in game/progression only (no
// view or run object writes them directly), at most 25 files outside game/frame include Main.h, and
// at most 12 pairs of folders include each other (the script's own limits).
TEST(IncludeMapTest, TheGameLayersFoldersKeepTheirDistances) {
    const std::string cmd = "python3 " + testsupport::sourceDir() +
                            "/tools/include_map.py --check --quiet";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << "see python3 tools/include_map.py";
}

}  // namespace
