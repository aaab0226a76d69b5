#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/storage/KeyValueStore.h"

struct sqlite3;

namespace engine {

/// A copy of a store's file made through SQLite's online backup, a few pages at a time,
/// on the store's own connection: commits made between steps are copied into the backup
/// as they happen, so it never restarts and never blocks a commit.
///
/// The copy is written to "<target>.partial" and renamed to `target` only once it is
/// complete and synced, so a backup killed half way leaves no file under a backup's
/// name. The finished file is a stand-alone database (rollback journal, no WAL). Pages
/// are copied without syncs; the last stage, which waits for the disk (journal mode,
/// close, fsync, rename), runs on a thread of its own while Step answers Working.
class StoreBackup {
public:
    /// Pages copied per Step: 8 pages of 4 KiB take a few microseconds.
    static constexpr int kPagesPerStep = 8;

    enum class Progress { Working, Done, Failed };

    /// Starts copying `store`, which must have a database (null, with the reason in
    /// `error`, when it has none). The copy's file is created and opened off the frame;
    /// a target that cannot be written makes the first steps answer Failed, with error().
    static std::unique_ptr<StoreBackup> Start(KeyValueStore& store, const std::filesystem::path& target,
                                              std::string& error);

    /// Abandons an unfinished copy and removes its partial file.
    ~StoreBackup();
    StoreBackup(const StoreBackup&) = delete;
    StoreBackup& operator=(const StoreBackup&) = delete;

    /// Copies up to `pages` more pages; Done once the file is complete under its name.
    Progress Step(int pages = kPagesPerStep);
    /// Copies the rest at once; true when the file is complete.
    bool Finish();

    const std::filesystem::path& target() const { return target_; }
    /// Why the copy failed; empty while it works.
    const std::string& error() const { return error_; }
    /// Pages left to copy and the file's pages, as of the last Step.
    int remaining() const;
    int pageCount() const;

    /// `target` + ".partial".
    static std::filesystem::path PartialName(const std::filesystem::path& target);

private:
    StoreBackup() = default;
    Progress Fail(std::string why);
    Progress Complete();

    struct Handles;
    std::unique_ptr<Handles> handles_;
    std::filesystem::path target_;
    sqlite3* source_ = nullptr;
    std::string error_;
    Progress progress_ = Progress::Working;
};

}  // namespace engine
