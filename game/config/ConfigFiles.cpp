/*
 * Finds the configuration files below the resources folder and reads them as text. List yields
 * paths relative to that folder, the form Read takes, and PathOf builds the same form from a bare
 * name.
 */
#include "game/config/ConfigFiles.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/resources/Resources.h"

namespace game {

namespace fs = std::filesystem;

std::vector<std::string> ConfigFiles::List(const fs::path& resourcesDir) {
    std::vector<std::string> names;
    std::error_code ec;
    const fs::path folder = resourcesDir / Folder;
    // With the error code a missing folder gives an empty list instead of an exception, and a
    // failed step ends the walk.
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().extension() == Extension && it->is_regular_file(ec))
            names.push_back(std::string(Folder) + "/" + it->path().lexically_relative(folder).generic_string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<std::string> ConfigFiles::Read(const fs::path& resourcesDir, const std::string& relativePath,
                                             std::string& error) {
    // Checked before the join, because operator/ drops resourcesDir when its right side is
    // absolute.
    if (!engine::Resources::IsSafeName(relativePath)) {
        error = "refused resource name " + relativePath;
        return std::nullopt;
    }
    const fs::path path = resourcesDir / relativePath;
    // Binary mode keeps line endings as stored.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + path.string();
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        error = "cannot read " + path.string();
        return std::nullopt;
    }
    return text.str();
}

std::string ConfigFiles::PathOf(const std::string& name) { return std::string(Folder) + "/" + name + Extension; }

}  // namespace game
