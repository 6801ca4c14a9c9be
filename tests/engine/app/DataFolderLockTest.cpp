/*
 * Checks that a data folder has one holder at a time, with several lock objects in one process
 * standing for several games, and that release, destruction and a missing folder each give the
 * expected result and message.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/app/DataFolderLock.h"
#include "tests/support/Harness.h"

namespace {

using engine::DataFolderLock;
using Result = DataFolderLock::Result;

TEST(DataFolderLockTest, OneHolderPerFolderUntilItReleases) {
    const std::string dir = testsupport::makeTempDir("skidlark-lock");
    std::string why;
    {
        DataFolderLock first, second;
        ASSERT_EQ(first.acquire(dir, &why), Result::Held) << why;
        EXPECT_TRUE(first.held());
        // another open of the lock file, as a second process would make, is refused
        EXPECT_EQ(second.acquire(dir, &why), Result::HeldByAnother);
        EXPECT_NE(why.find("another game is running on the data folder '" + dir + "'"), std::string::npos) << why;
        EXPECT_FALSE(second.held());
        first.release();
        EXPECT_EQ(second.acquire(dir, &why), Result::Held) << why;
    }
    // the holder's end releases it
    DataFolderLock again;
    EXPECT_EQ(again.acquire(dir, &why), Result::Held) << why;
    DataFolderLock missing;
    // A lock file that cannot be opened is Failed, not HeldByAnother, so a caller can tell the two
    // apart.
    EXPECT_EQ(missing.acquire(dir + "/no/such/folder", &why), Result::Failed);
    EXPECT_NE(why.find("/no/such/folder/skidlark.lock"), std::string::npos) << why;
    // Let go before the folder with the lock file is removed.
    again.release();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

}  // namespace
