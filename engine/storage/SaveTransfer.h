#pragma once

#include <ctime>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/storage/KeyValueStore.h"

namespace engine {

/// Moving a whole save in and out of a store: export to an archive file, import from
/// one, restore from a backup. Whatever replaces the save first keeps the current one
/// as a backup ("before-import-…", "before-restore-…" in SaveBackups' folder), and
/// nothing is changed when the file is refused or that copy cannot be made.
class SaveTransfer {
public:
    struct Outcome {
        bool ok = false;
        std::string message;  // one line for the player: what was done, or what was wrong
    };

    /// Writes `store` as a SaveArchive into `file` (through a temporary file, so a
    /// failed write leaves an earlier export whole).
    static Outcome Export(const KeyValueStore& store, const std::filesystem::path& file);
    /// Replaces the values of `store` with those of archive `file`.
    static Outcome Import(KeyValueStore& store, const std::filesystem::path& saveDir, const std::filesystem::path& file,
                          std::time_t now);
    /// Replaces the values of `store` with those of the backup `name` (a file name in
    /// SaveBackups::FolderOf(saveDir)).
    static Outcome Restore(KeyValueStore& store, const std::filesystem::path& saveDir, std::string_view name,
                           std::time_t now);
};

}  // namespace engine
