#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

/// Where the program keeps its save: the user's data folder, or the folder the
/// command line names.
class DataDirectory {
public:
    static constexpr std::string_view kAppName = "tycoon";
    static constexpr std::string_view kSaveFileName = "save.db";

    /// $XDG_DATA_HOME/tycoon, or ~/.local/share/tycoon when XDG_DATA_HOME is unset,
    /// empty or relative (relative values are invalid by the XDG rules). Created if
    /// missing. Empty, with the reason logged, when no home is known or the folder
    /// cannot be created.
    static std::filesystem::path Default();

    /// Default() for a given environment; `home` empty means none is known.
    static std::filesystem::path ForEnvironment(std::string_view xdgDataHome, std::string_view home);

    /// The folder of this run: `saveDirOption` (the --save-dir value) when given,
    /// created if missing, else Default(). Empty, with the reason logged, on failure.
    static std::filesystem::path Choose(std::string_view saveDirOption);

    /// `dir`/save.db; empty when `dir` is empty, which KeyValueStore::Open answers with a
    /// store kept in memory.
    static std::filesystem::path SaveFile(const std::filesystem::path& dir);
};

}  // namespace engine
