#include "engine/storage/DamagedFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>
#include <utility>
#include <vector>

namespace engine {

namespace {

constexpr int kMaxCounter = 1000;

std::filesystem::path WithSuffix(const std::filesystem::path& file, const char* suffix) {
    std::filesystem::path out = file;
    out += suffix;
    return out;
}

bool Taken(const std::filesystem::path& p) {
    std::error_code ec;
    // symlink_status: a dangling link still occupies the name.
    return std::filesystem::symlink_status(p, ec).type() != std::filesystem::file_type::not_found;
}

// rename() that fails instead of replacing an existing target. Returns 0 or an errno.
int RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    int err = errno;
    if (err != EINVAL && err != ENOSYS) return err;
    // The file system lacks RENAME_NOREPLACE: check, then rename (a race only with ourselves).
    if (Taken(to)) return EEXIST;
    return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

}  // namespace

std::filesystem::path DamagedFile::AsideName(const std::filesystem::path& file, std::time_t now, int counter) {
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::string suffix = std::string(".damaged-") + stamp;
    if (counter > 1) suffix += "-" + std::to_string(counter);
    return WithSuffix(file, suffix.c_str());
}

DamagedFile::MoveResult DamagedFile::MoveAside(const std::filesystem::path& file, std::time_t now) {
    MoveResult result;
    if (!Taken(file)) {
        result.error = "there is no file at " + file.string();
        return result;
    }

    // The main file moves last among those holding data, so a failure part-way never
    // leaves the database in place without the journal that completes it.
    std::vector<std::pair<std::filesystem::path, std::filesystem::path>> done;
    auto undo = [&] {
        for (auto it = done.rbegin(); it != done.rend(); ++it) RenameNoReplace(it->second, it->first);
    };

    for (int counter = 1; counter <= kMaxCounter; ++counter) {
        std::filesystem::path target = AsideName(file, now, counter);
        bool free = !Taken(target);
        for (const char* c : kCompanions) free = free && !Taken(WithSuffix(target, c));
        if (!free) continue;

        std::vector<std::pair<std::filesystem::path, std::filesystem::path>> moves;
        for (const char* c : {"-wal", "-journal"})
            if (Taken(WithSuffix(file, c))) moves.emplace_back(WithSuffix(file, c), WithSuffix(target, c));
        moves.emplace_back(file, target);
        if (Taken(WithSuffix(file, "-shm"))) moves.emplace_back(WithSuffix(file, "-shm"), WithSuffix(target, "-shm"));

        for (const auto& [from, to] : moves) {
            int err = RenameNoReplace(from, to);
            if (err == EEXIST) break;  // someone took the name meanwhile: next counter
            if (err != 0) {
                undo();
                result.error = "cannot rename " + from.string() + " to " + to.string() + ": " + std::strerror(err);
                return result;
            }
            done.emplace_back(from, to);
        }
        if (done.size() == moves.size()) {
            result.moved = true;
            result.movedTo = target;
            return result;
        }
        undo();
        done.clear();
    }
    result.error = "every name up to " + AsideName(file, now, kMaxCounter).string() + " is taken";
    return result;
}

}  // namespace engine
