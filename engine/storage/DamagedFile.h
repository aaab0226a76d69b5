#pragma once

#include <ctime>
#include <filesystem>
#include <string>

namespace engine {

/// Moves a file the program cannot use out of the way without losing a byte of it.
///
/// The file becomes "<name>.damaged-YYYYMMDD-HHMMSS" (local time) in the same folder,
/// or "<name>.damaged-YYYYMMDD-HHMMSS-2", "-3"... when that name is taken. Its SQLite
/// companions ("-wal", "-shm", "-journal") move with it under the same new name plus
/// their suffix, so the moved file still opens with its journal. Nothing is ever
/// overwritten or deleted: when one rename fails, the ones already done are undone.
class DamagedFile {
public:
    struct MoveResult {
        bool moved = false;
        std::filesystem::path movedTo;  // the new name of the file itself
        std::string error;              // why it could not be moved
    };

    static MoveResult MoveAside(const std::filesystem::path& file, std::time_t now);

    /// The name `file` would get at `now`; `counter` 1 is the plain name, 2 adds "-2".
    static std::filesystem::path AsideName(const std::filesystem::path& file, std::time_t now, int counter);

    /// The companion suffixes SQLite may keep next to a database file.
    static constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};
};

}  // namespace engine
