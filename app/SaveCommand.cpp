/*
 * Runs the save subcommands against one save folder and turns each result into a message and an
 * exit code. Listing reads only the backup folder and returns before the store is opened. The
 * other actions first open the store, and its open report decides whether they may go on to the
 * transfer functions, which do the work and supply the final message.
 */
#include "app/SaveCommand.h"

#include <cstdio>
#include <memory>
#include <string>

#include "engine/storage/DataDirectory.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/SaveBackups.h"
#include "engine/storage/SaveTransfer.h"

namespace app {

namespace {

// An empty backup folder is a normal answer with exit code 0, not a failure.
int List(const std::filesystem::path& saveDir, std::ostream& out) {
    const auto folder = engine::SaveBackups::FolderOf(saveDir);
    const auto entries = engine::SaveBackups::List(folder);
    if (entries.empty()) {
        out << "no backups in " << folder.string() << "\n";
        return 0;
    }
    out << "backups in " << folder.string() << ", newest first:\n";
    for (const auto& e : entries) {
        std::tm tm{};
        // Times are shown in UTC, so a listing reads the same in any time zone.
        gmtime_r(&e.taken, &tm);
        char when[32];
        std::strftime(when, sizeof when, "%Y-%m-%d %H:%M:%S UTC", &tm);
        char size[32];
        // Sizes are in units of 1024 bytes: 1536 bytes print as 1.5 KiB.
        std::snprintf(size, sizeof size, "%.1f KiB", static_cast<double>(e.bytes) / 1024.0);
        out << "  " << e.name << "  " << when << "  " << size << "  "
            << (e.automatic ? "rolling" : "kept before a replacement") << "\n";
    }
    return 0;
}

}  // namespace

int RunSaveCommand(const GameOptions& options, std::ostream& out, std::ostream& err, std::time_t now) {
    std::string folderError;
    const std::filesystem::path saveDir = engine::DataDirectory::Choose(options.saveDir, &folderError);
    if (saveDir.empty()) {
        err << "tycoon: " << folderError << "\n";
        return 1;
    }
    if (options.saveAction == "list") return List(saveDir, out);

    auto store = engine::KeyValueStore::Open(engine::DataDirectory::SaveFile(saveDir));
    // The report is a reference obtained from the store, which stays open until the function
    // returns.
    const engine::StoreOpenReport& report = store->openReport();
    switch (report.status) {
        case engine::StoreOpenStatus::Opened: break;
        case engine::StoreOpenStatus::MovedAside:
            err << "tycoon: the save was damaged (" << report.reason << "); it was moved aside to "
                << report.movedTo.string() << "\n";
            // Export stops here because the save it should copy has just been moved aside. Import
            // and restore bring their own data, so they carry on.
            if (options.saveAction == "export") return 1;
            break;
        case engine::StoreOpenStatus::Locked:
            err << "tycoon: another copy of the game is using the save folder " << saveDir.string()
                << "; close it first (nothing was changed)\n";
            return 1;
        case engine::StoreOpenStatus::NoPermission:
        case engine::StoreOpenStatus::InMemory:
            err << "tycoon: cannot use the save " << store->path().string() << ": " << report.reason
                << " (nothing was changed)\n";
            return 1;
    }
    engine::SaveTransfer::Outcome outcome;
    // Whatever is neither export nor import ends up in Restore, so the action must already be
    // known to be one of the four when it gets here.
    if (options.saveAction == "export") outcome = engine::SaveTransfer::Export(*store, options.saveArgument);
    else if (options.saveAction == "import")
        outcome = engine::SaveTransfer::Import(*store, saveDir, options.saveArgument, now);
    else outcome = engine::SaveTransfer::Restore(*store, saveDir, options.saveArgument, now);
    (outcome.ok ? out : err) << (outcome.ok ? "" : "tycoon: ") << outcome.message << "\n";
    return outcome.ok ? 0 : 1;
}

}  // namespace app
