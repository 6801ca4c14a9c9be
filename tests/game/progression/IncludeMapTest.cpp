#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/support/Harness.h"

namespace {

// Player values change in game/progression only: no view or run object writes them directly. The
// other two counts are held at today's figures so that they only go down; the targets (25 includes
// of Main.h, 12 pairs) are the script's own limits.
TEST(IncludeMapTest, TheGameLayersFoldersKeepTheirDistances) {
    const std::string cmd = "python3 " + testsupport::sourceDir() +
                            "/tools/include_map.py --check --quiet --limit main_includes=41 --limit mutual_pairs=23";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << "see python3 tools/include_map.py";
}

}  // namespace
