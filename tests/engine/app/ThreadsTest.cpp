/*
 * Covers the threading helpers: an event that stays set, a worker that is asked to stop and never
 * forced, and a queue that carries jobs from other threads to the main thread. Short waits show
 * that something has not happened yet, while waits of five seconds only bound a failure and
 * normally end early.
 */
#include <gtest/gtest.h>

#include <pthread.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "engine/app/MainThreadQueue.h"
#include "engine/app/ManualResetEvent.h"
#include "engine/app/WorkerThread.h"
#include "tests/support/Harness.h"

using namespace engine;
using namespace std::chrono_literals;
using testsupport::Harness;

TEST(ThreadsTest, ManualResetEventWaitsWithTimeout) {
    ManualResetEvent e;
    auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(e.wait(30ms));
    EXPECT_GE(std::chrono::steady_clock::now() - start, 30ms);

    // Sets the event from another thread while the main thread is already waiting or about to
    // wait.
    std::thread setter([&] {
        std::this_thread::sleep_for(10ms);
        e.set();
    });
    EXPECT_TRUE(e.wait(5s));
    setter.join();
    EXPECT_TRUE(e.wait(0ms));  // stays set for every later waiter
    e.wait();
    e.reset();
    EXPECT_FALSE(e.isSet());
    EXPECT_FALSE(e.wait(1ms));
}

TEST(ThreadsTest, WorkerJoinHasATimeLimitAndNeverKills) {
    WorkerThread w;
    ManualResetEvent release;
    std::atomic<bool> sawStop{false};
    std::string name;
    ASSERT_TRUE(w.start("database-worker-thread", [&](const std::atomic<bool>& stop) {
        char buf[32] = {};
        pthread_getname_np(pthread_self(), buf, sizeof buf);
        name = buf;
        while (!stop.load()) std::this_thread::sleep_for(1ms);
        // Tells the test that the stop request was seen, while the thread itself stays busy in the
        // wait below.
        sawStop = true;
        release.wait();  // ignores further requests until released
    }));
    EXPECT_FALSE(w.start("again", [](const std::atomic<bool>&) {}));
    EXPECT_FALSE(w.join(20ms));
    EXPECT_TRUE(w.running());
    w.requestStop();
    // Up to 5000 sleeps of a millisecond, so a worker that misses the request fails the test
    // instead of hanging it.
    for (int i = 0; i < 5000 && !sawStop.load(); ++i) std::this_thread::sleep_for(1ms);
    ASSERT_TRUE(sawStop.load());
    EXPECT_FALSE(w.join(20ms));  // stopped polling but still busy: still alive
    EXPECT_FALSE(w.done());
    release.set();
    EXPECT_TRUE(w.join(5s));
    EXPECT_TRUE(w.done());
    // The worker wrote this string without a lock; it may be read here because the successful join
    // came first.
    EXPECT_EQ(name, "database-worker");  // the first 15 characters
    EXPECT_TRUE(w.join(0ms));
}

TEST(ThreadsTest, WorkerFailureIsLogged) {
    Harness h;
    WorkerThread w;
    w.start("failing", [](const std::atomic<bool>&) { throw std::runtime_error("disk on fire"); });
    EXPECT_TRUE(w.join(5s));
    EXPECT_EQ(h.countLogs(LogLevel::Error, "disk on fire"), 1);
}

TEST(ThreadsTest, MainThreadQueueDrainsOnTheNextFrame) {
    Harness h;
    MainThreadQueue::ensureRunning();
    const auto mainId = std::this_thread::get_id();
    std::vector<int> order;
    std::thread::id ranOn;
    std::thread worker([&] {
        MainThreadQueue::post([&] {
            ranOn = std::this_thread::get_id();
            order.push_back(1);
            MainThreadQueue::post([&] { order.push_back(3); });  // posted while draining: next frame
        });
        MainThreadQueue::post([] { throw std::runtime_error("bad job"); });
        MainThreadQueue::post([&] { order.push_back(2); });
    });
    // After the join all three posts are in the queue, and the frame can be stepped with no other
    // thread touching these locals.
    worker.join();
    EXPECT_TRUE(order.empty());
    EXPECT_EQ(MainThreadQueue::pending(), 3u);
    h.step();
    // The job that throws sits between these two and does not keep the second from running.
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(ranOn, mainId);
    EXPECT_EQ(h.countLogs(LogLevel::Error, "bad job"), 1);
    h.step();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}
