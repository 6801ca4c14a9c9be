/*
 * Checks how log calls become lines: which text the arguments make, which levels get through, and
 * where the result goes. The fixture puts in a sink that collects level and text in a vector, and
 * the tests read that vector. Sink and minimum level belong to Log and not to a test, so both are
 * put back after each one. Other tests cover stderr as the output without a sink, and calls from
 * several threads.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace engine {
namespace {

class LogTest : public testing::Test {
protected:
    void SetUp() override {
        // The sink keeps a pointer to this fixture, so it must be taken out before the fixture is
        // destroyed; TearDown does that.
        Log::setSink([this](LogLevel level, const std::string& text) { lines.emplace_back(level, text); });
    }
    void TearDown() override {
        Log::resetSink();
        Log::setMinimumLevel(LogLevel::Debug);
    }
    // Has no lock of its own. The thread test therefore needs Log to call the sink for one line at
    // a time.
    std::vector<std::pair<LogLevel, std::string>> lines;
};

TEST_F(LogTest, StreamsArgumentsInTheGamesNumberForms) {
    // A bool is written as True, a std::uint8_t as a number and not as a character, and floats in
    // their shortest form.
    Log::debug("score ", 1.5f, " of ", 10, " ", true, " ", std::uint8_t(7), " ", 0.1, " ", std::string_view("ok"));
    Log::warning("plain");
    Log::error(std::string("x=") + "1");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], std::make_pair(LogLevel::Debug, std::string("score 1.5 of 10 True 7 0.1 ok")));
    EXPECT_EQ(lines[1], std::make_pair(LogLevel::Warning, std::string("plain")));
    EXPECT_EQ(lines[2], std::make_pair(LogLevel::Error, std::string("x=1")));
}

TEST_F(LogTest, AOnceLineIsWrittenTheFirstTimeItsTextComes) {
    // Six calls with two different texts give two lines; the plain error with a text already used
    // makes the third.
    for (int i = 0; i < 3; ++i) {
        Log::once(LogLevel::Error, "LogTest: the template is missing");
        Log::once(LogLevel::Warning, "LogTest: the stat is missing");
    }
    Log::error("LogTest: the template is missing");  // plain lines are not counted
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], std::make_pair(LogLevel::Error, std::string("LogTest: the template is missing")));
    EXPECT_EQ(lines[1], std::make_pair(LogLevel::Warning, std::string("LogTest: the stat is missing")));
    // The plain line in between does not make Log forget the text, so nothing is added.
    Log::once(LogLevel::Error, "LogTest: the template is missing");
    EXPECT_EQ(lines.size(), 3u);
}

TEST_F(LogTest, MinimumLevelDropsLowerLevels) {
    // The minimum itself still passes; only levels below it are dropped.
    Log::setMinimumLevel(LogLevel::Warning);
    Log::debug("hidden");
    Log::info("hidden too");
    Log::warning("shown");
    Log::error("shown too");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].first, LogLevel::Warning);
    EXPECT_FALSE(Log::enabled(LogLevel::Debug));
    // the game program's default: info and above, debug lines only when asked for
    Log::setMinimumLevel(LogLevel::Info);
    Log::debug("hidden");
    Log::info("said");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2], std::make_pair(LogLevel::Info, std::string("said")));
}

TEST_F(LogTest, WritesPrefixedLinesToStderrWithoutASink) {
    // SetUp has already put in the collecting sink, which would keep these lines away from stderr.
    Log::resetSink();
    testing::internal::CaptureStderr();
    Log::debug("one");
    Log::info("and");
    Log::warning("two ", 2);
    Log::error("three");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[debug] one\n[info] and\n[warning] two 2\n[error] three\n");
}

TEST_F(LogTest, LinesFromManyThreadsArriveWhole) {
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        // t is captured by value, because the loop changes it while the threads run.
        threads.emplace_back([t] {
            for (int i = 0; i < 200; ++i) Log::debug("thread ", t, " line ", i);
        });
    }
    // All threads must be done before lines is read; 8 threads with 200 lines each give 1600.
    for (std::thread& thread : threads) thread.join();
    ASSERT_EQ(lines.size(), 1600u);
    // rfind from position 0 can match only at the start, so this tests the prefix. The order
    // between threads is left open.
    for (const auto& line : lines) EXPECT_EQ(line.second.rfind("thread ", 0), 0u);
}

}  // namespace
}  // namespace engine
