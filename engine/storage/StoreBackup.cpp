#include "engine/storage/StoreBackup.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <atomic>
#include <system_error>
#include <thread>

namespace engine {

namespace {

// Makes a file or a folder's entries durable; false when the system refuses.
bool Sync(const std::filesystem::path& path, bool folder) {
    int fd = open(path.c_str(), (folder ? O_RDONLY | O_DIRECTORY : O_RDWR) | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = fsync(fd) == 0;
    close(fd);
    return ok;
}

}  // namespace

struct StoreBackup::Handles {
    sqlite3* dest = nullptr;
    sqlite3_backup* backup = nullptr;
    // Creating and opening the copy's file waits for the disk, so it runs on a thread of
    // its own; the first Step after it has ended binds the copy to the store.
    std::thread opener;
    std::atomic<bool> opened{false};
    std::string openError;  // written by the opener before `opened`
    // The last stage (journal mode, close, syncs, rename) touches only the copy and
    // waits for the disk, so it runs on a thread of its own while frames go on.
    std::thread finisher;
    bool finishing = false;  // the finisher was started
    std::atomic<bool> finished{false};
    std::string finishError;  // written by the finisher before `finished`
    int pages = 0;
    ~Handles() { Release(); }
    void Release() {
        if (opener.joinable()) opener.join();
        if (finisher.joinable()) finisher.join();
        if (backup) sqlite3_backup_finish(backup);
        backup = nullptr;
        if (dest) sqlite3_close_v2(dest);
        dest = nullptr;
    }
};

std::filesystem::path StoreBackup::PartialName(const std::filesystem::path& target) {
    std::filesystem::path partial = target;
    partial += ".partial";
    return partial;
}

std::unique_ptr<StoreBackup> StoreBackup::Start(KeyValueStore& store, const std::filesystem::path& target,
                                                std::string& error) {
    sqlite3* source = store.database();
    if (!source) {
        error = "the save is not kept in a file";
        return nullptr;
    }
    std::unique_ptr<StoreBackup> b(new StoreBackup());
    b->target_ = target;
    b->source_ = source;
    b->handles_ = std::make_unique<Handles>();
    Handles& h = *b->handles_;
    h.opener = std::thread([&h, target] {
        std::error_code ec;
        if (!target.parent_path().empty()) std::filesystem::create_directories(target.parent_path(), ec);
        const std::filesystem::path partial = PartialName(target);
        std::filesystem::remove(partial, ec);  // left by a killed run
        int rc = sqlite3_open_v2(partial.c_str(), &h.dest,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
        if (rc == SQLITE_OK)
            // No syncs and a small cache while copying: pages go to the file step by step
            // and the disk is waited for once, off the frame, when the copy is complete.
            rc = sqlite3_exec(h.dest, "PRAGMA journal_mode=DELETE; PRAGMA synchronous=OFF; PRAGMA cache_size=16",
                              nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK)
            h.openError =
                "cannot write " + partial.string() + ": " + (h.dest ? sqlite3_errmsg(h.dest) : sqlite3_errstr(rc));
        h.opened = true;
    });
    (void)error;  // a copy that cannot be written fails at its first steps, with error()
    return b;
}

StoreBackup::~StoreBackup() {
    if (progress_ == Progress::Done) return;
    handles_->Release();
    std::error_code ec;
    std::filesystem::remove(PartialName(target_), ec);
}

StoreBackup::Progress StoreBackup::Fail(std::string why) {
    error_ = "cannot back up into " + target_.string() + ": " + why;
    handles_->Release();
    std::error_code ec;
    std::filesystem::remove(PartialName(target_), ec);
    return progress_ = Progress::Failed;
}

StoreBackup::Progress StoreBackup::Complete() {
    Handles& h = *handles_;
    sqlite3_backup_finish(h.backup);
    h.backup = nullptr;
    h.finishing = true;
    h.finisher = std::thread([&h, target = target_] {
        auto fail = [&h](std::string why) {
            h.finishError = std::move(why);
            h.finished = true;
        };
        // The copy keeps the source's WAL flag in its header; a backup stands alone.
        int rc = sqlite3_exec(h.dest, "PRAGMA synchronous=FULL; PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return fail(sqlite3_errmsg(h.dest));
        if (sqlite3_close(h.dest) != SQLITE_OK) return fail("cannot close the copy");
        h.dest = nullptr;
        const std::filesystem::path partial = PartialName(target);
        if (!Sync(partial, false)) return fail("cannot sync the copy");
        std::error_code ec;
        std::filesystem::rename(partial, target, ec);
        if (ec) return fail("cannot rename the copy: " + ec.message());
        Sync(target.parent_path().empty() ? "." : target.parent_path(), true);
        h.finished = true;
    });
    return progress_;
}

StoreBackup::Progress StoreBackup::Step(int pages) {
    if (progress_ != Progress::Working) return progress_;
    Handles& h = *handles_;
    if (h.finishing) {
        if (!h.finished) return progress_;
        if (h.finisher.joinable()) h.finisher.join();
        if (!h.finishError.empty()) return Fail(h.finishError);
        return progress_ = Progress::Done;
    }
    if (!h.backup) {
        if (!h.opened) return progress_;
        if (h.opener.joinable()) h.opener.join();
        if (!h.openError.empty()) return Fail(h.openError);
        h.backup = sqlite3_backup_init(h.dest, "main", source_, "main");
        if (!h.backup) return Fail(sqlite3_errmsg(h.dest));
    }
    int rc = sqlite3_backup_step(h.backup, pages);
    h.pages = sqlite3_backup_pagecount(h.backup);
    if (rc == SQLITE_DONE) return Complete();
    // The source is busy only while another program writes it; the next step tries again.
    if (rc == SQLITE_OK || rc == SQLITE_BUSY || rc == SQLITE_LOCKED) return progress_;
    return Fail(sqlite3_errstr(rc));
}

bool StoreBackup::Finish() {
    // Only another program writing the file keeps it busy; give it a few seconds.
    for (int tries = 0; tries < 300 && Step(-1) == Progress::Working; ++tries) {
        if (!handles_->backup && !handles_->finishing) {
            if (handles_->opener.joinable()) handles_->opener.join();
            --tries;  // waiting for the file to open is no busy source
        } else if (handles_->finishing) {
            if (handles_->finisher.joinable()) handles_->finisher.join();
            --tries;  // waiting for the disk is no busy source
        } else {
            sqlite3_sleep(10);
        }
    }
    if (progress_ == Progress::Working) Fail("the save stayed busy");
    return progress_ == Progress::Done;
}

int StoreBackup::remaining() const { return handles_->backup ? sqlite3_backup_remaining(handles_->backup) : 0; }
int StoreBackup::pageCount() const { return handles_->pages; }

}  // namespace engine
