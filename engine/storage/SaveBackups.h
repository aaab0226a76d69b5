#pragma once

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/KeyValueStore.h"
#include "engine/storage/StoreBackup.h"

namespace engine {

/// The copies of the save kept in "<save folder>/backups".
///
/// Rolling copies ("backup-YYYYMMDD-HHMMSS.db", UTC) are taken while the game runs, one
/// an hour; every one of the last day is kept, then the newest of each day for a week,
/// and the newest of all is never removed. Copies made before the save is replaced
/// ("before-import-…", "before-restore-…") are the player's and are never removed.
///
/// A running game calls Tick every frame: it starts a copy when one is due and steps it
/// a few pages per frame (StoreBackup), so no frame waits for the disk.
class SaveBackups {
public:
    static constexpr std::string_view kFolderName = "backups";
    static constexpr std::string_view kAutomaticPrefix = "backup";
    static constexpr std::time_t kInterval = 3600;           // a rolling copy an hour
    static constexpr std::time_t kHourlyFor = 24 * 3600;     // all of them for a day
    static constexpr std::time_t kDailyFor = 7 * 24 * 3600;  // then one a day for a week

    struct Entry {
        std::string name;       // the file's name in the folder
        std::time_t taken = 0;  // UTC seconds, from the name
        bool automatic = false;
        std::uintmax_t bytes = 0;
    };

    /// "<saveDir>/backups".
    static std::filesystem::path FolderOf(const std::filesystem::path& saveDir);
    /// "<prefix>-YYYYMMDD-HHMMSS.db" for UTC `taken`.
    static std::string NameFor(std::string_view prefix, std::time_t taken);
    /// The backups in `folder`, newest first; unfinished and foreign files are left out.
    static std::vector<Entry> List(const std::filesystem::path& folder);
    /// The names of the rolling copies in `entries` the rule no longer keeps at `now`.
    static std::vector<std::string> Expired(const std::vector<Entry>& entries, std::time_t now);
    /// Whether a rolling copy is due at `now`: none yet, or the newest an interval away.
    static bool Due(const std::vector<Entry>& entries, std::time_t now);
    /// Removes what Expired names and partial files left by killed runs.
    static void Prune(const std::filesystem::path& folder, std::time_t now);
    /// Commits `store`, then copies it at once into `folder` as "<prefix>-<now>.db" ("-2"… when
    /// taken); the file's path, or nothing with the reason in `error`.
    static std::optional<std::filesystem::path> CopyNow(KeyValueStore& store, const std::filesystem::path& folder,
                                                        std::string_view prefix, std::time_t now, std::string& error);

    /// A scheduler of rolling copies of `store` into `folder`.
    SaveBackups(KeyValueStore& store, std::filesystem::path folder);
    /// Abandons a copy under way (its partial file goes; earlier copies stay).
    ~SaveBackups();
    /// Starts a copy when due, or steps the one under way by `pages`.
    void Tick(std::time_t now, int pages = StoreBackup::kPagesPerStep);
    /// A copy is under way.
    bool busy() const { return running_ != nullptr; }
    /// Copies this scheduler finished.
    int completed() const { return completed_; }

private:
    KeyValueStore& store_;
    std::filesystem::path folder_;
    std::unique_ptr<StoreBackup> running_;
    std::optional<std::time_t> newest_;  // of the rolling copies, read from the folder once
    std::time_t nextTry_ = 0;            // after a failure, the copy waits an interval
    int completed_ = 0;
};

}  // namespace engine
