/*
 * Holds the no-drawing message and checks a screenshot path before anything is written.
 */
#include "app/Drawing.h"

#include <filesystem>
#include <system_error>

namespace app {

const char* const kDrawingNotBuiltIn =
    "drawing is not built in (SDL2, SDL2_ttf or SDL2_image was missing at build time)";

std::string ScreenshotPathProblem(const std::string& path) {
    namespace fs = std::filesystem;
    if (path.empty()) return "no file named";
    const fs::path file(path);
    // With an error code the file queries return false on failure instead of throwing.
    std::error_code ec;
    if (fs::is_directory(file, ec)) return "'" + path + "' is a folder, not a file";
    const fs::path folder = file.parent_path();
    // A bare name such as shot.png has an empty parent, which exists() would report as missing.
    if (folder.empty()) return "";  // the current folder
    if (!fs::exists(folder, ec)) return "folder '" + folder.string() + "' does not exist";
    if (!fs::is_directory(folder, ec)) return "'" + folder.string() + "' is not a folder";
    return "";
}

}  // namespace app
