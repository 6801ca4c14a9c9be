// The shipped item assets: every file loads, is named after its kind, and every stocked kind has
// its stock slot.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/content/Resources.h"
#include "engine/core/EnumNames.h"
#include "game/playerdata/UserData.h"
#include "game/progression/ItemAsset.h"
#include "tests/support/Harness.h"

namespace {

TEST(ItemContentTest, EveryShippedItemLoads) {
    testsupport::Harness h;
    struct Folder {
        const char* name;
        Gval::ITEMTYPE type;
        bool stocked;
    };
    // The folder decides the expected type and whether a stock slot is required; totems and event
    // bonuses are not stocked, so a missing slot is no error for them.
    const Folder folders[] = {
        {"Items", Gval::ITEMTYPE::ABILITY, true},  // equipped on a vehicle, run when it starts
        {"Abilities", Gval::ITEMTYPE::ABILITY, true},
        {"PowerTotems", Gval::ITEMTYPE::EXTRASTAT, false},
        {"EventBonuses", Gval::ITEMTYPE::EXTRASTAT, false},
    };
    for (const Folder& f : folders) {
        std::string folder = std::string("XFiles/") + f.name;
        size_t files = 0;
        // Every entry of the folder is taken for an item, so a stray file fails the load below.
        // The stem drops the extension because load takes the path without it.
        for (const auto& e : std::filesystem::directory_iterator(testsupport::gameContent() + "/" + folder)) {
            std::string kind = e.path().stem().string();
            ++files;
            auto item = engine::Resources::load<ItemAsset>(folder + "/" + kind);
            ASSERT_TRUE(item) << folder << "/" << kind;
            EXPECT_EQ(engine::enumName(item->globalType), kind);
            EXPECT_EQ(item->itemType, f.type) << kind;
            ASSERT_FALSE(item->stats.empty()) << kind;
            EXPECT_GT(item->stats[0].getFlatValue(0), 0) << kind;
            if (f.stocked) {
                EXPECT_TRUE(UserData::findIntSlot(kind)) << kind << " has no stock slot";
            }
        }
        // Without this an empty folder would pass, as the loop would check nothing. The next line
        // then requires loadAll to find as many items as there are entries.
        EXPECT_GT(files, 0u) << folder;
        EXPECT_EQ(engine::Resources::loadAll<ItemAsset>(folder).size(), files) << folder;
    }
    EXPECT_EQ(h.countLogs(engine::LogLevel::Error), 0);
}

TEST(ItemContentTest, TheGeneratorReproducesTheCommittedItems) {
    // Any non-zero status fails the test, including the one from a machine where python3 cannot be
    // started.
    std::string cmd = "python3 " + testsupport::sourceDir() + "/tools/gen_items.py --check";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << "run tools/gen_items.py and commit its output";
}

} // namespace
