// The cloud client's thread registry: shutting down waits for every thread
// it started, and nothing starts afterwards.

#include "cloud/WorkerThreads.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <stdexcept>

namespace {

using orvel::cloud::WorkerThreads;

TEST(WorkerThreads, CloseWaitsForRunningThreadsAndRefusesNewOnes) {
    WorkerThreads threads;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<int> finished{0};
    std::promise<void> bothStarted;
    std::atomic<int> started{0};
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(threads.start([&, released] {
            if (++started == 2) {
                bothStarted.set_value();
            }
            released.wait();
            ++finished;
        }));
    }
    ASSERT_EQ(bothStarted.get_future().wait_for(std::chrono::seconds(30)), std::future_status::ready);
    EXPECT_EQ(threads.running(), 2u);

    // Closing from another thread must not return before both have ended.
    auto closing = std::async(std::launch::async, [&] { threads.closeAndJoin(); });
    while (!threads.closed()) {
        std::this_thread::yield();
    }
    EXPECT_EQ(closing.wait_for(std::chrono::milliseconds(0)), std::future_status::timeout);
    release.set_value();
    ASSERT_EQ(closing.wait_for(std::chrono::seconds(30)), std::future_status::ready);
    EXPECT_EQ(finished.load(), 2);
    EXPECT_EQ(threads.running(), 0u);

    bool ranAfterClose = false;
    EXPECT_FALSE(threads.start([&] { ranAfterClose = true; }));
    threads.closeAndJoin();  // a second close is harmless
    EXPECT_FALSE(ranAfterClose);
}

TEST(WorkerThreads, AnErrorEndsOnlyItsOwnThread) {
    WorkerThreads threads;
    std::promise<void> survivorRan;
    ASSERT_TRUE(threads.start([] { throw std::runtime_error("broken reply"); }));
    ASSERT_TRUE(threads.start([&] { survivorRan.set_value(); }));
    EXPECT_EQ(survivorRan.get_future().wait_for(std::chrono::seconds(30)), std::future_status::ready);
    threads.closeAndJoin();
    EXPECT_EQ(threads.running(), 0u);
}

// A worker that shuts the client down (the last step of some job) must not
// wait for itself.
TEST(WorkerThreads, AWorkerMayCloseItsOwnRegistry) {
    auto threads = std::make_shared<WorkerThreads>();
    std::promise<void> closed;
    ASSERT_TRUE(threads->start([threads, &closed] {
        threads->closeAndJoin();
        closed.set_value();
    }));
    EXPECT_EQ(closed.get_future().wait_for(std::chrono::seconds(30)), std::future_status::ready);
}

}  // namespace
