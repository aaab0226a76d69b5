#include "engine/storage/StoreBackup.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

namespace engine {

namespace {

// Pages one backup step copies at most, so an abandoned copy stops soon.
constexpr int kPagesPerChunk = 256;

// Makes a file or a folder's entries durable; false when the system refuses.
bool Sync(const std::filesystem::path& path, bool folder) {
    int fd = open(path.c_str(), (folder ? O_RDONLY | O_DIRECTORY : O_RDWR) | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = fsync(fd) == 0;
    close(fd);
    return ok;
}

}  // namespace

// The thread and what it shares with the frame.
struct StoreBackup::Copier {
    std::filesystem::path sourcePath;
    std::filesystem::path target;
    sqlite3* source = nullptr;  // the thread's

    std::mutex mutex;
    std::condition_variable wake;
    long budget = 0;         // pages the thread may still copy (guarded by mutex)
    bool unlimited = false;  // Finish: copy the rest (guarded by mutex)
    bool cancel = false;     // the copy is abandoned (guarded by mutex)

    std::atomic<int> remaining{0};
    std::atomic<int> pages{0};
    std::atomic<bool> ended{false};
    std::string error;  // written by the thread before `ended`; empty on success
    std::thread thread;

    ~Copier() { Cancel(); }

    void Cancel() {
        {
            std::lock_guard<std::mutex> lock(mutex);
            cancel = true;
        }
        wake.notify_one();
        if (thread.joinable()) thread.join();
    }

    void Grant(int more) {
        {
            std::lock_guard<std::mutex> lock(mutex);
            if (more < 0) unlimited = true;
            else budget += more;
        }
        wake.notify_one();
    }

    // Waits for pages to copy; 0 when the copy is abandoned.
    int Take() {
        std::unique_lock<std::mutex> lock(mutex);
        wake.wait(lock, [this] { return cancel || unlimited || budget > 0; });
        if (cancel) return 0;
        const int n = unlimited ? kPagesPerChunk : static_cast<int>(std::min<long>(budget, kPagesPerChunk));
        if (!unlimited) budget -= n;
        return n;
    }

    void Run() {
        error = Copy();
        sqlite3_close_v2(source);  // ends the snapshot
        source = nullptr;
        ended = true;
    }

    // The whole copy; the reason it failed, or empty.
    std::string Copy() {
        // A reader in WAL mode keeps the snapshot of its transaction while the store
        // goes on committing, and holds no lock that a commit waits for.
        int rc = sqlite3_open_v2(sourcePath.c_str(), &source,
                                 SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_EXRESCODE, nullptr);
        if (rc == SQLITE_OK)
            rc = sqlite3_exec(source, "BEGIN; SELECT 1 FROM sqlite_schema LIMIT 1", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK)
            return "cannot read " + sourcePath.string() + ": " + (source ? sqlite3_errmsg(source) : sqlite3_errstr(rc));
        std::error_code ec;
        if (!target.parent_path().empty()) std::filesystem::create_directories(target.parent_path(), ec);
        const std::filesystem::path partial = PartialName(target);
        std::filesystem::remove(partial, ec);  // left by a killed run
        sqlite3* dest = nullptr;
        rc = sqlite3_open_v2(partial.c_str(), &dest, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                             nullptr);
        if (rc == SQLITE_OK)
            // No syncs and a small cache while copying: pages go to the file chunk by
            // chunk and the disk is waited for once, when the copy is complete.
            rc = sqlite3_exec(dest, "PRAGMA journal_mode=DELETE; PRAGMA synchronous=OFF; PRAGMA cache_size=16", nullptr,
                              nullptr, nullptr);
        auto failed = [&](std::string why) {
            if (dest) sqlite3_close_v2(dest);
            return why;
        };
        if (rc != SQLITE_OK)
            return failed("cannot write " + partial.string() + ": " +
                          (dest ? sqlite3_errmsg(dest) : sqlite3_errstr(rc)));
        sqlite3_backup* backup = sqlite3_backup_init(dest, "main", source, "main");
        if (!backup) return failed(sqlite3_errmsg(dest));
        for (;;) {
            const int n = Take();
            if (n == 0) {
                sqlite3_backup_finish(backup);
                return failed("the copy was abandoned");
            }
            rc = sqlite3_backup_step(backup, n);
            remaining = sqlite3_backup_remaining(backup);
            pages = sqlite3_backup_pagecount(backup);
            if (rc == SQLITE_DONE) break;
            // The snapshot is held, so the source never changes under the copy.
            if (rc != SQLITE_OK) {
                sqlite3_backup_finish(backup);
                return failed(sqlite3_errstr(rc));
            }
        }
        rc = sqlite3_backup_finish(backup);
        if (rc != SQLITE_OK) return failed(sqlite3_errmsg(dest));
        // The copy keeps the source's WAL flag in its header; a backup stands alone.
        rc = sqlite3_exec(dest, "PRAGMA synchronous=FULL; PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return failed(sqlite3_errmsg(dest));
        if (sqlite3_close(dest) != SQLITE_OK) return failed("cannot close the copy");
        dest = nullptr;
        if (!Sync(partial, false)) return "cannot sync the copy";
        std::filesystem::rename(partial, target, ec);
        if (ec) return "cannot rename the copy: " + ec.message();
        Sync(target.parent_path().empty() ? "." : target.parent_path(), true);
        return {};
    }
};

std::filesystem::path StoreBackup::PartialName(const std::filesystem::path& target) {
    std::filesystem::path partial = target;
    partial += ".partial";
    return partial;
}

std::unique_ptr<StoreBackup> StoreBackup::Start(KeyValueStore& store, const std::filesystem::path& target,
                                                std::string& error) {
    if (!store.database() || !store.isPersistent()) {
        error = "the save is not kept in a file";
        return nullptr;
    }
    std::unique_ptr<StoreBackup> b(new StoreBackup());
    b->target_ = target;
    b->copier_ = std::make_unique<Copier>();
    Copier& c = *b->copier_;
    c.sourcePath = store.path();
    c.target = target;
    c.thread = std::thread([&c] { c.Run(); });
    return b;
}

StoreBackup::~StoreBackup() {
    if (progress_ == Progress::Done) return;
    copier_.reset();
    std::error_code ec;
    std::filesystem::remove(PartialName(target_), ec);
}

StoreBackup::Progress StoreBackup::Fail(std::string why) {
    error_ = "cannot back up into " + target_.string() + ": " + why;
    copier_->Cancel();
    std::error_code ec;
    std::filesystem::remove(PartialName(target_), ec);
    return progress_ = Progress::Failed;
}

StoreBackup::Progress StoreBackup::Step(int pages) {
    if (progress_ != Progress::Working) return progress_;
    Copier& c = *copier_;
    if (c.ended) {
        if (c.thread.joinable()) c.thread.join();
        if (!c.error.empty()) return Fail(c.error);
        return progress_ = Progress::Done;
    }
    c.Grant(pages);
    return progress_;
}

bool StoreBackup::Finish() {
    if (progress_ != Progress::Working) return progress_ == Progress::Done;
    copier_->Grant(-1);
    if (copier_->thread.joinable()) copier_->thread.join();
    return Step() == Progress::Done;
}

int StoreBackup::remaining() const { return copier_->remaining; }
int StoreBackup::pageCount() const { return copier_->pages; }

}  // namespace engine
