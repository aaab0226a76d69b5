/*
 * Keeps log lines in memory behind one mutex, so that threads can write while a test searches.
 * Writes append, and the searches match a substring of the message, optionally at one level.
 */
#pragma once

#include <algorithm>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log/Log.h"

namespace publisher::test {

/// A log sink the simulated network's threads may write while the test reads it.
class ConcurrentLogSink final : public engine::LogSink {
public:
    void Write(engine::LogLevel level, std::string_view message) override {
        std::lock_guard lock(mutex_);
        // The view is copied into a string because the line must outlive the caller's buffer.
        lines_.push_back({level, std::string(message)});
    }
    // Takes no lock here: Count locks the mutex itself, and std::mutex cannot be locked twice by
    // one thread.
    bool Contains(std::string_view text) const { return Count(text) > 0; }
    bool Contains(engine::LogLevel level, std::string_view text) const {
        std::lock_guard lock(mutex_);
        return std::any_of(lines_.begin(), lines_.end(), [&](const engine::MemoryLogSink::Line& line) {
            return line.level == level && line.message.find(text) != std::string::npos;
        });
    }
    std::size_t Count(std::string_view text) const {
        std::lock_guard lock(mutex_);
        return static_cast<std::size_t>(std::count_if(lines_.begin(), lines_.end(), [&](const auto& line) {
            return line.message.find(text) != std::string::npos;
        }));
    }

private:
    mutable std::mutex mutex_;
    std::vector<engine::MemoryLogSink::Line> lines_;
};

}  // namespace publisher::test
