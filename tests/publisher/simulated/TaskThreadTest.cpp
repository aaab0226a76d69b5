/*
 * Checks that TaskThread runs posted work on one thread of its own, by due time and then by order
 * of posting, and that destroying it drops what is not yet due. The tests use real time.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include "publisher/simulated/TaskThread.h"

namespace publisher::simulated {
namespace {

// Polls every 5 ms for at most 400 rounds, about two seconds, so a stuck thread fails the
// assertions that follow instead of hanging the test.
void WaitIdle(const TaskThread& thread) {
    for (int i = 0; i < 400 && thread.Pending() > 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

TEST(TaskThreadTest, RunsTasksOnItsOwnThreadInDueOrder) {
    TaskThread thread("test");
    std::mutex mutex;
    std::vector<int> order;
    std::vector<std::thread::id> threads;
    auto task = [&](int n) {
        // `n` is copied because it is a parameter of the outer lambda and is gone by the time the
        // task runs.
        return [&, n] {
            std::lock_guard lock(mutex);
            order.push_back(n);
            threads.push_back(std::this_thread::get_id());
        };
    };
    thread.Post(task(3), 0.06);
    thread.Post(task(1));
    thread.Post(task(2));
    thread.Post(task(4), 0.06);  // same delay as 3, posted later: after it
    WaitIdle(thread);
    std::lock_guard lock(mutex);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
    for (std::thread::id id : threads) {
        EXPECT_EQ(id, thread.id());
        EXPECT_NE(id, std::this_thread::get_id());
    }
}

TEST(TaskThreadTest, ATaskWaitsForItsDelay) {
    TaskThread thread("test");
    std::atomic<bool> ran{false};
    thread.Post([&ran] { ran = true; }, 0.3);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(ran) << "not due yet";
    WaitIdle(thread);
    EXPECT_TRUE(ran);
}

TEST(TaskThreadTest, DestroyingDropsTasksNotYetDue) {
    std::atomic<bool> ran{false};
    {
        TaskThread thread("test");
        // Due in ten seconds, far beyond the test; `ran` lives outside the block so it can still
        // be read after the thread is destroyed.
        thread.Post([&ran] { ran = true; }, 10);
        EXPECT_EQ(thread.Pending(), 1u);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace publisher::simulated
