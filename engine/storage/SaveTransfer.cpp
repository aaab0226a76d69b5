/*
 * Carries a whole save out to an archive file and back in from an archive or a backup. Import and
 * Restore first load the incoming values into a separate store, and only when that succeeds hand
 * them to Replace, which backs up the current save and then overwrites it. A refused file
 * therefore costs neither a change nor a needless backup. Each failure comes back as an Outcome
 * with a message.
 */
#include "engine/storage/SaveTransfer.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/storage/SaveArchive.h"
#include "engine/storage/SaveBackups.h"

namespace engine {

namespace {

// Keeps the current values, then puts `values` in their place.
SaveTransfer::Outcome Replace(KeyValueStore& store, const KeyValueStore& values, const std::filesystem::path& saveDir,
                              std::string_view prefix, std::time_t now, const std::string& from) {
    std::string error;
    // This must come before ReplaceWith, which overwrites the only other copy of the current
    // values. CopyNow also commits pending changes, so the backup includes them.
    auto kept = SaveBackups::CopyNow(store, SaveBackups::FolderOf(saveDir), prefix, now, error);
    if (!kept) return {false, "cannot keep the current save first (" + error + "); nothing was changed"};
    // From here on the backup exists, so both messages name it, giving the player a way back.
    if (!store.ReplaceWith(values))
        return {false,
                "cannot write the save " + store.path().string() + "; the previous save is kept in " + kept->string()};
    return {true, "the save now holds the " + std::to_string(values.size()) + " values of " + from +
                      "; the previous save is kept in " + kept->string()};
}

}  // namespace

SaveTransfer::Outcome SaveTransfer::Export(const KeyValueStore& store, const std::filesystem::path& file) {
    std::filesystem::path temporary = file;
    // Appended to the full name ("a.json" becomes "a.json.tmp"), which keeps it in the same
    // folder, so the rename needn't cross file systems.
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << SaveArchive::Write(store);
        // Flushing first brings a late write error, such as a full disk, into the stream's state.
        // The check below also covers a file that could not be opened. The block's end closes the
        // file before it is renamed.
        out.flush();
        if (!out) {
            std::error_code ec;
            std::filesystem::remove(temporary, ec);
            return {false, "cannot write " + file.string()};
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, file, ec);
    if (ec) {
        std::filesystem::remove(temporary, ec);
        return {false, "cannot write " + file.string() + ": " + ec.message()};
    }
    return {true, "exported " + std::to_string(store.size()) + " values to " + file.string()};
}

SaveTransfer::Outcome SaveTransfer::Import(KeyValueStore& store, const std::filesystem::path& saveDir,
                                           const std::filesystem::path& file, std::time_t now) {
    std::error_code ec;
    // A folder, or a path whose status cannot be read, is answered the same way as a missing file.
    if (!std::filesystem::is_regular_file(file, ec))
        return {false, "cannot import " + file.string() + ": no such file"};
    std::ifstream in(file, std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Catches a file that exists but cannot be opened, which would otherwise reach the archive
    // reader as empty text.
    if (!in.eof() && in.fail()) return {false, "cannot read " + file.string()};
    SaveArchive::ReadResult archive = SaveArchive::Read(text);
    if (!archive.values)
        return {false, "cannot import " + file.string() + ": " + archive.error + "; the save was not changed"};
    return Replace(store, *archive.values, saveDir, "before-import", now, file.string());
}

SaveTransfer::Outcome SaveTransfer::Restore(KeyValueStore& store, const std::filesystem::path& saveDir,
                                            std::string_view name, std::time_t now) {
    const std::filesystem::path folder = SaveBackups::FolderOf(saveDir);
    bool listed = false;
    // The name must equal a listed one exactly, so a path such as "../x.db" or an unfinished copy
    // is refused before it is joined to the folder.
    for (const auto& e : SaveBackups::List(folder)) listed = listed || e.name == name;
    if (!listed)
        return {false, "there is no backup named \"" + std::string(name) + "\" in " + folder.string() +
                           " (tycoon save list shows them)"};
    std::string error;
    auto values = KeyValueStore::ReadSnapshot(folder / std::string(name), error);
    if (!values) return {false, "cannot restore: " + error + "; the save was not changed"};
    return Replace(store, *values, saveDir, "before-restore", now, "the backup " + std::string(name));
}

}  // namespace engine
