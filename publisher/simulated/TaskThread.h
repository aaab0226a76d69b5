#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace publisher::simulated {

/// A thread of its own that runs queued tasks in due order, each after its delay:
/// the stand-in for a phone's SDK thread or interface thread. Destroying it drops
/// the tasks not yet run and joins the thread.
class TaskThread {
public:
    explicit TaskThread(std::string name);
    ~TaskThread();
    TaskThread(const TaskThread&) = delete;
    TaskThread& operator=(const TaskThread&) = delete;

    /// Runs `task` on this thread after `delaySeconds` (0: as soon as it is free).
    /// Tasks due at the same time run in the order they were posted.
    void Post(std::function<void()> task, double delaySeconds = 0);
    std::thread::id id() const { return thread_.get_id(); }
    const std::string& name() const { return name_; }
    /// Tasks queued and not yet finished.
    std::size_t Pending() const;

private:
    using Clock = std::chrono::steady_clock;
    void Run();

    std::string name_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    // Keyed by due time, then by posting order, so equal times keep their order.
    std::map<std::pair<Clock::time_point, std::uint64_t>, std::function<void()>> tasks_;
    std::uint64_t nextSerial_ = 0;
    bool running_ = false;  // a task is being run
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace publisher::simulated
