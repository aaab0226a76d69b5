/*
 * Turns resource names into files and reads them. A name is first checked as text, then looked up
 * below the resources root and after that below the generated root, so a file in the first hides
 * its namesake in the second. Reading goes through Resolve, while List walks the resources root
 * alone. Both root settings share one mutex and, while unset, fall back to folders beside the
 * executable. Nothing is cached: each call resolves again.
 */
#include "engine/resources/Resources.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <mutex>
#include <system_error>

#include "engine/log/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// A function-local static is made on first use, so the roots can be used even while other static
// objects are being initialised.
std::mutex& RootMutex() {
    static std::mutex m;
    return m;
}

// Hold RootMutex while touching the returned reference; the same goes for GeneratedRootSetting.
std::optional<fs::path>& RootSetting() {
    static std::optional<fs::path> root;
    return root;
}

void LogRefused(std::string_view name) {
    Log::Error("Resources: refused resource name \"" + std::string(name) +
               "\": names are relative paths inside the resources folder, without \"..\"");
}

// The error_code overload turns a failed lookup, such as a folder without access, into "not a
// file" instead of an exception.
bool IsRegularFile(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

std::optional<std::string> ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) {
        Log::Error("Resources: cannot open " + file.string());
        return std::nullopt;
    }
    // One read of the size the file has now; bytes it gains meanwhile are read after.
    std::string data;
    // The stream was opened at its end, so this position is the file's size, or -1 on failure. A
    // size of 0 or less skips the block read and leaves everything to the append below.
    const std::streamoff size = in.tellg();
    if (size > 0) {
        data.resize(static_cast<std::size_t>(size));
        in.seekg(0);
        in.read(data.data(), size);
        // Cuts off the unfilled tail if the file shrank after it was measured.
        data.resize(static_cast<std::size_t>(in.gcount()));
    }
    // A short read sets the eof and fail bits, which clear() removes. It would remove the bad bit
    // too, so that one is tested first and a real read error still reaches the check below.
    if (!in.bad()) {
        in.clear();
        data.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    if (in.bad()) {
        Log::Error("Resources: read error in " + file.string());
        return std::nullopt;
    }
    return data;
}

}  // namespace

void Resources::SetRoot(fs::path root) {
    std::lock_guard lock(RootMutex());
    RootSetting() = std::move(root);
}

fs::path Resources::Root() {
    {
        std::lock_guard lock(RootMutex());
        // Returns a copy made under the lock, so a later SetRoot cannot change a path that a
        // caller is using.
        if (RootSetting()) return *RootSetting();
    }
    return DefaultRoot();
}

namespace {
fs::path NextToExecutable(const char* name) {
    std::error_code ec;
    // This link to the running binary exists on Linux; where it cannot be read, the current
    // directory stands in for the executable's.
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) return fs::current_path(ec) / name;
    return exe.parent_path() / name;
}

std::optional<fs::path>& GeneratedRootSetting() {
    static std::optional<fs::path> root;
    return root;
}

// The file a name stands for below one root, with the extension fallback.
std::optional<fs::path> ResolveIn(const fs::path& root, std::string_view name) {
    fs::path file = root / fs::path(std::string(name));
    if (IsRegularFile(file)) return file;
    // "Data/shop" is tried as it is, then as "Data/shop.json", "Data/shop.bytes" and
    // "Data/shop.txt". A name like "v1.2" counts as having the extension ".2" and gets no
    // fallback.
    if (!fs::path(std::string(name)).has_extension()) {
        for (const char* ext : {".json", ".bytes", ".txt"}) {
            fs::path candidate = file;
            candidate += ext;
            if (IsRegularFile(candidate)) return candidate;
        }
    }
    return std::nullopt;
}
}  // namespace

fs::path Resources::DefaultRoot() { return NextToExecutable("resources"); }

void Resources::SetGeneratedRoot(fs::path root) {
    std::lock_guard lock(RootMutex());
    GeneratedRootSetting() = std::move(root);
}

fs::path Resources::GeneratedRoot() {
    {
        std::lock_guard lock(RootMutex());
        if (GeneratedRootSetting()) return *GeneratedRootSetting();
    }
    return NextToExecutable("generated");
}

// Judges the text alone, without touching the disk. The character set below is given its length,
// 3, because it contains a NUL that would otherwise end it early.
bool Resources::IsSafeName(std::string_view name) {
    if (name.empty() || name.front() == '/') return false;
    // Backslashes and colons would let a name mean something else on another
    // platform (a drive, a separator); no resource of ours uses them.
    if (name.find_first_of(std::string_view("\\:\0", 3)) != std::string_view::npos) return false;
    // Walks the parts between slashes and refuses one that is exactly "..": "a/../b" fails, "a..b"
    // passes. After a trailing slash `start` equals the size, which substr accepts and answers
    // with an empty part.
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t slash = name.find('/', start);
        std::string_view part = name.substr(start, slash == std::string_view::npos ? name.npos : slash - start);
        if (part == "..") return false;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return true;
}

std::optional<fs::path> Resources::Resolve(std::string_view name) {
    if (!IsSafeName(name)) {
        LogRefused(name);
        return std::nullopt;
    }
    // The extension fallback runs to its end in the first root before the second is tried, so
    // "shop.json" there wins over an exact "shop" among the generated files.
    if (auto file = ResolveIn(Root(), name)) return file;
    return ResolveIn(GeneratedRoot(), name);
}

bool Resources::Exists(std::string_view name) { return Resolve(name).has_value(); }

std::optional<std::string> Resources::ReadText(std::string_view name) {
    auto file = Resolve(name);
    if (!file) return std::nullopt;
    auto data = ReadFile(*file);
    // Drops a UTF-8 byte order mark so that parsers start at the real text; ReadBytes leaves it
    // in.
    if (data && data->size() >= 3 && data->compare(0, 3, "\xEF\xBB\xBF") == 0) data->erase(0, 3);
    return data;
}

std::optional<std::vector<std::uint8_t>> Resources::ReadBytes(std::string_view name) {
    auto file = Resolve(name);
    if (!file) return std::nullopt;
    auto data = ReadFile(*file);
    if (!data) return std::nullopt;
    return std::vector<std::uint8_t>(data->begin(), data->end());
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view extension) {
    std::vector<std::string> out;
    // An empty folder means the whole root, so it has to bypass IsSafeName, which refuses empty
    // names.
    if (!folder.empty() && !IsSafeName(folder)) {
        LogRefused(folder);
        return out;
    }
    const fs::path root = Root();
    const fs::path start = folder.empty() ? root : root / fs::path(std::string(folder));
    std::error_code ec;
    if (!fs::is_directory(start, ec)) return out;
    auto it = fs::recursive_directory_iterator(start, fs::directory_options::follow_directory_symlink, ec);
    // A failed step sets `ec` and ends the walk; the names found so far are still returned, after
    // the error is logged.
    for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        // Relative to the root and not to `folder`, so a result can be passed straight back to
        // ReadText or ReadBytes.
        std::string rel = it->path().lexically_relative(root).generic_string();
        // A plain suffix test, so the dot belongs in the argument: "json" would also match a file
        // called "notjson".
        if (!extension.empty() && (rel.size() < extension.size() ||
                                   rel.compare(rel.size() - extension.size(), extension.size(), extension) != 0))
            continue;
        out.push_back(std::move(rel));
    }
    if (ec) Log::Error("Resources: cannot list " + start.string() + ": " + ec.message());
    // Directory order is unspecified; sorting makes the result repeatable.
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace engine
