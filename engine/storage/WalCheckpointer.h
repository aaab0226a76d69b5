#pragma once

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>

struct sqlite3;

namespace engine {

/// Folds a store's write-ahead log into its file on a thread and a connection of its
/// own, so that no commit waits for a checkpoint's copying and syncs. The checkpoints
/// are the ones SQLite would run inside a commit (passive, once the log holds
/// kFrames pages, WAL synced before the copy and the file after it), so what a power
/// cut may lose is the same; they merely run beside the frame instead of in it.
class WalCheckpointer {
public:
    /// Log pages that call for a checkpoint: SQLite's own automatic threshold.
    static constexpr int kFrames = 1000;
    /// Log pages at which the writer checkpoints inside its commit after all, as SQLite
    /// would: the thread has not caught up (the log restarts only once a checkpoint has
    /// copied all of it between two commits), and the log must not grow without end.
    static constexpr int kWriterFrames = 4 * kFrames;
    /// The pause after a checkpoint that commits overtook, before the next one: a few
    /// checkpoints a second, not one per commit.
    static constexpr int kRetryMilliseconds = 100;

    /// Opens a connection to `file` (a store in WAL mode) and starts the thread; null
    /// when the connection cannot be opened.
    static std::unique_ptr<WalCheckpointer> Start(const std::filesystem::path& file);
    /// Waits for a checkpoint under way and stops the thread.
    ~WalCheckpointer();
    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;

    /// Installs the commit hook on the writer's connection that asks for a checkpoint
    /// once the log is long enough (or runs one itself at kWriterFrames); replaces
    /// SQLite's automatic checkpoint there.
    void Watch(sqlite3* writer);
    /// Asks the thread for a checkpoint; cheap, and free when one is already asked for.
    void Request();
    /// Asks for a checkpoint that leaves every commit so far durable: the log is synced
    /// even where a reader keeps part of it from being copied.
    void RequestDurable();
    /// Keeps the thread from checkpointing while the holder checkpoints on its own
    /// connection (the writer's durable Save); waits for a checkpoint under way.
    std::unique_lock<std::mutex> Hold() { return std::unique_lock<std::mutex>(checkpointing_); }
    /// Checkpoints the thread has run.
    int completed() const { return completed_.load(); }

private:
    WalCheckpointer() = default;
    void Run();

    sqlite3* db_ = nullptr;  // used by the thread only, once started
    std::mutex checkpointing_;
    std::mutex wake_;
    std::condition_variable wakeUp_;
    std::atomic<bool> requested_{false};
    std::atomic<bool> durable_{false};
    bool stop_ = false;  // guarded by wake_
    std::atomic<int> completed_{0};
    std::thread thread_;
};

}  // namespace engine
