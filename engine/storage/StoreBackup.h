#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/storage/KeyValueStore.h"

struct sqlite3;

namespace engine {

/// A copy of a store's file made through SQLite's online backup on a thread of its own,
/// from a read-only connection of its own: the copy is the store as committed when the
/// thread began to read, just after Start (a WAL snapshot, taken before the first page
/// is copied, so before remaining() first answers more than 0). It never blocks a commit
/// nor restarts when the game commits meanwhile. A frame's Step only lets the thread copy
/// a few more pages (so the copy goes at a steady pace beside the game) and looks whether
/// it ended; opening both files is the thread's too.
///
/// The copy is written to "<target>.partial" and renamed to `target` only once it is
/// complete and synced, so a backup killed half way leaves no file under a backup's
/// name, and the store is only ever read. The finished file is a stand-alone database
/// (rollback journal, no WAL).
class StoreBackup {
public:
    /// Pages the thread may copy per Step: 128 KiB a frame, a full save in a few frames.
    static constexpr int kPagesPerStep = 32;

    enum class Progress { Working, Done, Failed };

    /// Starts copying `store`, which must be kept in a file (null, with the reason in
    /// `error`, when it is not). The thread opens the store and the copy's file, so a
    /// file that cannot be read or written makes a later step answer Failed, with error().
    static std::unique_ptr<StoreBackup> Start(KeyValueStore& store, const std::filesystem::path& target,
                                              std::string& error);

    /// Abandons an unfinished copy and removes its partial file.
    ~StoreBackup();
    StoreBackup(const StoreBackup&) = delete;
    StoreBackup& operator=(const StoreBackup&) = delete;

    /// Lets the thread copy up to `pages` more pages (all of them when negative); Done
    /// once the file is complete under its name.
    Progress Step(int pages = kPagesPerStep);
    /// Copies the rest and waits for the thread; true when the file is complete.
    bool Finish();

    const std::filesystem::path& target() const { return target_; }
    /// Why the copy failed; empty while it works.
    const std::string& error() const { return error_; }
    /// Pages left to copy and the file's pages, as the thread last copied.
    int remaining() const;
    int pageCount() const;

    /// `target` + ".partial".
    static std::filesystem::path PartialName(const std::filesystem::path& target);

private:
    StoreBackup() = default;
    Progress Fail(std::string why);

    struct Copier;
    std::unique_ptr<Copier> copier_;
    std::filesystem::path target_;
    std::string error_;
    Progress progress_ = Progress::Working;
};

}  // namespace engine
