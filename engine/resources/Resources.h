#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The game's shipped data, read by resource name from the root folder and, for
/// files the build makes from editable sources (the language sheet), from the
/// generated folder after it.
///
/// A resource name is a relative path with '/' separators, such as "UI/UIMain" or
/// "Config/GeneralConfig.json". A name without an extension that does not name a
/// file as it stands is looked up with ".json", ".bytes" and ".txt", in that order,
/// so data can be named the way the code asks for it ("Sheets/Language").
///
/// Names are never allowed to leave the root: absolute names, drive letters,
/// backslashes and ".." components are refused with a logged error naming them.
/// Missing files are not logged here; callers report them in their own terms.
class Resources {
public:
    /// The folder the program reads from; set once at start-up (the --resources option).
    static void SetRoot(std::filesystem::path root);
    /// The folder set by SetRoot, or DefaultRoot() when none was set.
    static std::filesystem::path Root();
    /// "resources" next to the running executable.
    static std::filesystem::path DefaultRoot();
    /// Where the build puts the data it compiles; "generated" next to the executable
    /// unless set. Names missing from the root are looked up here.
    static void SetGeneratedRoot(std::filesystem::path root);
    static std::filesystem::path GeneratedRoot();

    /// Whether `name` is a relative name that stays inside the root. Does not log.
    static bool IsSafeName(std::string_view name);
    /// The file `name` stands for; none when the name is refused or no file exists.
    static std::optional<std::filesystem::path> Resolve(std::string_view name);
    static bool Exists(std::string_view name);

    /// The file's text with a leading UTF-8 byte-order mark removed.
    static std::optional<std::string> ReadText(std::string_view name);
    /// The file's bytes exactly as stored.
    static std::optional<std::vector<std::uint8_t>> ReadBytes(std::string_view name);

    /// Resource names of the files below `folder` (empty: the whole root), recursively,
    /// sorted; only names ending in `extension` when one is given (e.g. ".json").
    static std::vector<std::string> List(std::string_view folder, std::string_view extension = {});
};

}  // namespace engine
