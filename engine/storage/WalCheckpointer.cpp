#include "engine/storage/WalCheckpointer.h"

#include <sqlite3.h>

#include <chrono>

namespace engine {

std::unique_ptr<WalCheckpointer> WalCheckpointer::Start(const std::filesystem::path& file) {
    std::unique_ptr<WalCheckpointer> c(new WalCheckpointer());
    int rc = sqlite3_open_v2(file.c_str(), &c->db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    // The copy's syncs follow the writer's level: WAL and file synced around every checkpoint.
    if (rc == SQLITE_OK) rc = sqlite3_exec(c->db_, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_close_v2(c->db_);
        return nullptr;
    }
    // Only the writer's last close folds the log in and removes it.
    sqlite3_db_config(c->db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    c->thread_ = std::thread([raw = c.get()] { raw->Run(); });
    return c;
}

WalCheckpointer::~WalCheckpointer() {
    {
        std::lock_guard<std::mutex> lock(wake_);
        stop_ = true;
    }
    wakeUp_.notify_one();
    if (thread_.joinable()) thread_.join();
    sqlite3_close_v2(db_);
}

void WalCheckpointer::Watch(sqlite3* writer) {
    sqlite3_wal_hook(
        writer,
        [](void* self, sqlite3* db, const char*, int frames) {
            if (frames >= kWriterFrames)
                // Passive, so it never waits: busy while the thread checkpoints, then tried at the next commit.
                sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
            else if (frames >= kFrames) static_cast<WalCheckpointer*>(self)->Request();
            return SQLITE_OK;
        },
        this);
}

void WalCheckpointer::Request() {
    if (requested_.exchange(true)) return;
    { std::lock_guard<std::mutex> lock(wake_); }
    wakeUp_.notify_one();
}

void WalCheckpointer::RequestDurable() {
    durable_ = true;
    if (requested_.exchange(true)) return;
    { std::lock_guard<std::mutex> lock(wake_); }
    wakeUp_.notify_one();
}

void WalCheckpointer::Run() {
    for (;;) {
        {
            std::unique_lock<std::mutex> lock(wake_);
            wakeUp_.wait(lock, [this] { return stop_ || requested_.load() || durable_.load(); });
            if (stop_) return;
        }
        int log = 0, copied = 0;
        {
            std::lock_guard<std::mutex> hold(checkpointing_);
            const bool durable = durable_.exchange(false);
            // Passive: copies what no reader still needs and never waits for the writer.
            sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, &log, &copied);
            // What is copied was synced in the log first; the rest is made durable there.
            sqlite3_file* wal = nullptr;
            if (durable && copied < log &&
                sqlite3_file_control(db_, "main", SQLITE_FCNTL_JOURNAL_POINTER, &wal) == SQLITE_OK && wal &&
                wal->pMethods)
                wal->pMethods->xSync(wal, SQLITE_SYNC_NORMAL);
        }
        ++completed_;
        if (copied < log) {
            // Commits came in meanwhile; each commit would ask again at once.
            std::unique_lock<std::mutex> lock(wake_);
            if (wakeUp_.wait_for(lock, std::chrono::milliseconds(kRetryMilliseconds), [this] { return stop_; })) return;
        }
        // The next commit asks again if the log is still long.
        requested_ = false;
    }
}

}  // namespace engine
