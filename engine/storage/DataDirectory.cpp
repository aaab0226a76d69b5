/*
 * Finds the folder for the save and makes sure it exists. Choose takes the command line's folder
 * or falls back to Default, which reads the environment and leaves the decision to ForEnvironment.
 * Both routes end in Created, and failures pass through Failed, which logs the reason and returns
 * an empty path.
 */
#include "engine/storage/DataDirectory.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <system_error>
#include <vector>

#include "engine/log/Log.h"

namespace engine {

namespace {

std::filesystem::path Failed(const std::string& message, std::string* error) {
    Log::Error(message);
    if (error) *error = message;
    return {};
}

std::filesystem::path Created(const std::filesystem::path& dir, std::string* error) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // A clear error code here means the path exists but is no folder, hence the fixed message.
    if (ec || !std::filesystem::is_directory(dir, ec))
        return Failed("cannot create the data folder " + dir.string() + ": " +
                          (ec ? ec.message() : std::string("a file of that name is in the way")),
                      error);
    return dir;
}

std::string HomeFromPasswd() {
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf answers -1 when it has no limit to suggest, so 16384 bytes are used then.
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir) return {};
    // pw_dir points into the local buffer; the returned string copies it before the buffer goes.
    return found->pw_dir;
}

}  // namespace

std::filesystem::path DataDirectory::ForEnvironment(std::string_view xdgDataHome, std::string_view home,
                                                    std::string* error) {
    std::filesystem::path base;
    if (!xdgDataHome.empty() && std::filesystem::path(xdgDataHome).is_absolute()) {
        base = xdgDataHome;
    } else if (!home.empty()) {
        base = std::filesystem::path(home) / ".local" / "share";
    } else {
        return Failed("cannot find a data folder: neither XDG_DATA_HOME nor a home folder is known", error);
    }
    return Created(base / kAppName, error);
}

std::filesystem::path DataDirectory::Default(std::string* error) {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    std::string homeDir = home && *home ? std::string(home) : HomeFromPasswd();
    return ForEnvironment(xdg ? xdg : "", homeDir, error);
}

std::filesystem::path DataDirectory::Choose(std::string_view saveDirOption, std::string* error) {
    if (saveDirOption.empty()) return Default(error);
    // The named folder is used as given, without kAppName added.
    return Created(std::filesystem::path(saveDirOption), error);
}

std::filesystem::path DataDirectory::SaveFile(const std::filesystem::path& dir) {
    // Joining onto an empty path would give a relative "save.db" in the working directory.
    if (dir.empty()) return {};
    return dir / kSaveFileName;
}

}  // namespace engine
