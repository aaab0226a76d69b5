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
    /// missing. Empty, with the reason logged (and put in `error` when given), when no
    /// home is known or the folder cannot be created.
    static std::filesystem::path Default(std::string* error = nullptr);

    /// Default() for a given environment; `home` empty means none is known.
    static std::filesystem::path ForEnvironment(std::string_view xdgDataHome, std::string_view home,
                                                std::string* error = nullptr);

    /// The folder of this run: `saveDirOption` (the --save-dir value) when given,
    /// created if missing, else Default(). Empty on failure, with the reason, which
    /// names the folder, logged and put in `error` when given.
    static std::filesystem::path Choose(std::string_view saveDirOption, std::string* error = nullptr);

    /// `dir`/save.db; empty when `dir` is empty, which KeyValueStore::Open answers with a
    /// store kept in memory.
    static std::filesystem::path SaveFile(const std::filesystem::path& dir);
};

}  // namespace engine
