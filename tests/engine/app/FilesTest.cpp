/*
 * Exercises the Files helpers on a real temporary folder. One test follows files through writing,
 * reading, listing and deletion; the other provokes a failure in each call and looks at the
 * message. Results that carry data have a value and an error text and can be tested as a
 * condition.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "engine/app/Files.h"
#include "tests/support/Harness.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {
// Each test gets a new object and so a folder of its own, which is removed even when an assertion
// ends the test early.
class FilesTest : public ::testing::Test {
protected:
    std::string dir = testsupport::makeTempDir("skidlark-files");
    ~FilesTest() override {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};
}  // namespace

TEST_F(FilesTest, WriteReadListAndDelete) {
    const std::string text = dir + "/b.txt";
    const std::string bin = dir + "/a.bin";
    ASSERT_TRUE(Files::writeAllText(text, "hello"));
    ASSERT_TRUE(Files::writeAllText(text, "hello again"));  // replaces as a whole
    // Zero bytes at the start and the end would be lost by code that treats the content as a C
    // string.
    const std::vector<std::uint8_t> bytes = {0, 1, 2, 255, 0};
    ASSERT_TRUE(Files::writeAllBytes(bin, bytes));
    EXPECT_EQ(Files::readAllText(text).value, "hello again");
    EXPECT_EQ(Files::readAllBytes(bin).value, bytes);
    EXPECT_TRUE(Files::exists(text));
    EXPECT_FALSE(Files::isDirectory(text));

    ASSERT_TRUE(Files::createDirectory(dir + "/x/y/z"));
    ASSERT_TRUE(Files::createDirectory(dir + "/x/y/z"));  // already there: fine
    EXPECT_TRUE(Files::isDirectory(dir + "/x/y"));
    auto list = Files::listFiles(dir);
    ASSERT_TRUE(list);
    // a.bin comes first although it was written second, and the folder x is left out.
    EXPECT_EQ(list.value, (std::vector<std::string>{bin, text}));  // sorted, files only, no temporaries

    auto when = Files::lastWriteTime(text);
    ASSERT_TRUE(when);
    EXPECT_LT(std::chrono::abs(std::chrono::system_clock::now() - when.value), std::chrono::minutes(1));

    EXPECT_TRUE(Files::deleteFile(text));
    EXPECT_FALSE(Files::exists(text));
    EXPECT_TRUE(Files::deleteFile(text));  // gone already: fine
}

TEST_F(FilesTest, FailuresAreReportedWithThePath) {
    ASSERT_TRUE(Files::writeAllText(dir + "/file", "x"));
    ASSERT_TRUE(Files::createDirectory(dir + "/folder"));
    struct Case {
        const char* what;
        std::string error;
    };
    // All the calls run while the table is built, in the order of its rows, before any message is
    // checked.
    const Case cases[] = {
        {"read a missing file", Files::readAllText(dir + "/missing").error},
        {"read a folder", Files::readAllBytes(dir + "/folder").error},
        {"write into a missing folder", Files::writeAllText(dir + "/nope/file", "x").error},
        {"write over a folder", Files::writeAllBytes(dir + "/folder", {1}).error},
        {"folder where a file is", Files::createDirectory(dir + "/file/sub").error},
        {"delete a folder", Files::deleteFile(dir + "/folder").error},
        {"list a file", Files::listFiles(dir + "/file").error},
        {"write time of a missing file", Files::lastWriteTime(dir + "/missing").error},
    };
    for (const Case& c : cases) {
        EXPECT_NE(c.error.find(dir), std::string::npos) << c.what << ": " << c.error;
    }
    EXPECT_TRUE(Files::isDirectory(dir + "/folder"));  // nothing was lost
    // The refused calls, among them creating a folder below this file, left its content alone.
    EXPECT_EQ(Files::readAllText(dir + "/file").value, "x");
    EXPECT_FALSE(Files::exists(""));
}
