/*
 * Keeps tasks sorted by due time and runs them one at a time on a single thread, which sleeps
 * until the first is due or a post wakes it.
 */
#include "publisher/simulated/TaskThread.h"

namespace publisher::simulated {

// thread_ is declared last, so Run starts only after the other members are ready.
TaskThread::TaskThread(std::string name) : name_(std::move(name)), thread_([this] { Run(); }) {}

TaskThread::~TaskThread() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void TaskThread::Post(std::function<void()> task, double delaySeconds) {
    const auto due = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                        std::chrono::duration<double>(delaySeconds > 0 ? delaySeconds : 0));
    {
        std::lock_guard lock(mutex_);
        tasks_.emplace(std::pair{due, nextSerial_++}, std::move(task));
    }
    // Wakes the thread even from a timed wait, so a task due sooner than the one awaited runs
    // first.
    wake_.notify_all();
}

std::size_t TaskThread::Pending() const {
    std::lock_guard lock(mutex_);
    return tasks_.size() + (running_ ? 1 : 0);
}

void TaskThread::Run() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (tasks_.empty()) {
            wake_.wait(lock);
            continue;
        }
        const auto first = tasks_.begin();
        if (first->first.first > Clock::now()) {
            wake_.wait_until(lock, first->first.first);
            continue;
        }
        // Taken out and run unlocked, so a task can post others.
        std::function<void()> task = std::move(first->second);
        tasks_.erase(first);
        running_ = true;
        lock.unlock();
        task();
        lock.lock();
        running_ = false;
    }
}

}  // namespace publisher::simulated
