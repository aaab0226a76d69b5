/*
 * Names, lists, takes and thins out the copies of a save. The file name is the only record of when
 * and why a copy was made: NameFor writes the stamp, ParseName reads it back, and List, Expired
 * and Tick all rely on that pair agreeing. Copies come about in two ways: CopyNow blocks until its
 * copy is finished, while Tick spreads one over many calls and prunes the folder after each
 * success. Tick remembers the newest stamp between calls, so the folder isn't listed every frame.
 */
#include "engine/storage/SaveBackups.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <system_error>

#include "engine/log/Log.h"

namespace engine {

namespace {

constexpr std::string_view kExtension = ".db";

// The UTC time in "<prefix>-YYYYMMDD-HHMMSS[-N].db", with the prefix.
std::optional<std::pair<std::string, std::time_t>> ParseName(const std::string& name) {
    if (name.size() < kExtension.size() || !name.ends_with(kExtension)) return std::nullopt;
    const std::string stem = name.substr(0, name.size() - kExtension.size());
    // The stamp is the first "-" followed by 8 digits, "-" and 6 digits.
    for (std::size_t at = stem.find('-'); at != std::string::npos; at = stem.find('-', at + 1)) {
        std::tm tm{};
        int used = 0;
        // %n stores how many characters were read. Only a full-width stamp gives 16 (1 + 8 + 1 +
        // 6), so shorter numbers are turned away. In "before-import-20240102-030405-2.db" the
        // first "-" fails here, the second matches, and the prefix becomes "before-import".
        if (std::sscanf(stem.c_str() + at, "-%4d%2d%2d-%2d%2d%2d%n", &tm.tm_year, &tm.tm_mon, &tm.tm_mday, &tm.tm_hour,
                        &tm.tm_min, &tm.tm_sec, &used) != 6 ||
            used != 16)
            continue;
        // What follows the stamp must be empty or "-" and digits, the suffix CopyNow adds. The
        // number is checked but not returned.
        const std::string rest = stem.substr(at + used);
        if (!rest.empty() &&
            (rest[0] != '-' || rest.size() < 2 || rest.find_first_not_of("0123456789", 1) != std::string::npos))
            continue;
        // std::tm counts years from 1900 and months from 0. timegm reads the fields as UTC,
        // matching gmtime_r in NameFor; local time here would shift each age by the zone's offset.
        tm.tm_year -= 1900;
        tm.tm_mon -= 1;
        return std::pair{stem.substr(0, at), timegm(&tm)};
    }
    return std::nullopt;
}

std::optional<std::time_t> NewestAutomatic(const std::vector<SaveBackups::Entry>& entries) {
    std::optional<std::time_t> newest;
    for (const auto& e : entries)
        if (e.automatic && (!newest || e.taken > *newest)) newest = e.taken;
    return newest;
}

// Works on the distance between the two times, whichever is later. With the newest copy stamped
// 10:00 and a clock now at 08:30, the gap is -5400, so a copy is due at once instead of at 11:00.
bool DueAfter(std::optional<std::time_t> newest, std::time_t now) {
    if (!newest) return true;
    const std::time_t gap = now - *newest;
    return gap >= SaveBackups::kInterval || gap <= -SaveBackups::kInterval;  // the clock may go back
}

}  // namespace

std::filesystem::path SaveBackups::FolderOf(const std::filesystem::path& saveDir) {
    return saveDir / std::string(kFolderName);
}

std::string SaveBackups::NameFor(std::string_view prefix, std::time_t taken) {
    std::tm tm{};
    gmtime_r(&taken, &tm);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
    return std::string(prefix) + "-" + stamp + std::string(kExtension);
}

std::vector<SaveBackups::Entry> SaveBackups::List(const std::filesystem::path& folder) {
    std::vector<Entry> entries;
    std::error_code ec;
    // With the error code, a folder that cannot be opened, such as one not created yet, gives an
    // empty list instead of an exception.
    for (const auto& item : std::filesystem::directory_iterator(folder, ec)) {
        if (!item.is_regular_file(ec)) continue;
        const std::string name = item.path().filename().string();
        auto parsed = ParseName(name);
        if (!parsed) continue;
        Entry e;
        e.name = name;
        e.taken = parsed->second;
        e.automatic = parsed->first == kAutomaticPrefix;
        e.bytes = item.file_size(ec);
        entries.push_back(std::move(e));
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        // Within one second a "-2" suffix came after the plain name, "-10" after "-9".
        if (a.taken != b.taken) return a.taken > b.taken;
        return a.name.size() != b.name.size() ? a.name.size() > b.name.size() : a.name > b.name;
    });
    return entries;
}

// Walks the rolling copies from newest to oldest, so the first one met for a UTC day is that day's
// newest. Copies with another prefix never enter the walk and so are never named.
std::vector<std::string> SaveBackups::Expired(const std::vector<Entry>& entries, std::time_t now) {
    std::vector<const Entry*> rolling;
    for (const auto& e : entries)
        if (e.automatic) rolling.push_back(&e);
    std::sort(rolling.begin(), rolling.end(), [](const Entry* a, const Entry* b) { return a->taken > b->taken; });
    std::vector<std::string> expired;
    std::set<std::time_t> daysKept;
    for (std::size_t i = 0; i < rolling.size(); ++i) {
        const Entry& e = *rolling[i];
        const std::time_t age = now - e.taken;
        bool keep = i == 0 || age < kHourlyFor;
        if (!keep && age < kDailyFor) keep = daysKept.insert(e.taken / 86400).second;  // the newest of its day
        // Copies kept by the hourly rule claim their day too. At noon, yesterday's 13:00 copy is
        // 23 hours old and stays; yesterday's 11:00 copy is 25 hours old, finds its day taken and
        // expires.
        if (keep) daysKept.insert(e.taken / 86400);
        else expired.push_back(e.name);
    }
    return expired;
}

bool SaveBackups::Due(const std::vector<Entry>& entries, std::time_t now) {
    return DueAfter(NewestAutomatic(entries), now);
}

void SaveBackups::Prune(const std::filesystem::path& folder, std::time_t now) {
    std::error_code ec;
    for (const std::string& name : Expired(List(folder), now)) std::filesystem::remove(folder / name, ec);
    for (const auto& item : std::filesystem::directory_iterator(folder, ec)) {
        const std::filesystem::path p = item.path();
        // This takes every partial file in the folder, so no copy may be in progress there. Tick
        // calls Prune only after Done, when its own file already has its final name.
        if (p.extension() == ".partial") std::filesystem::remove(p, ec);
    }
}

std::optional<std::filesystem::path> SaveBackups::CopyNow(KeyValueStore& store, const std::filesystem::path& folder,
                                                          std::string_view prefix, std::time_t now,
                                                          std::string& error) {
    // The copy is of the file: what is pending goes into it first.
    if (!store.CommitFrame()) {
        error = "cannot write the save " + store.path().string() + " before copying it";
        return std::nullopt;
    }
    std::filesystem::path target = folder / NameFor(prefix, now);
    std::error_code ec;
    // Two copies within one second would share a name. The number goes in before the extension, as
    // in "-030405-2.db", so ParseName still accepts it.
    for (int n = 2; std::filesystem::exists(target, ec); ++n) {
        std::string name = NameFor(prefix, now);
        name.insert(name.size() - kExtension.size(), "-" + std::to_string(n));
        target = folder / name;
    }
    auto backup = StoreBackup::Start(store, target, error);
    if (!backup) return std::nullopt;
    // Blocks until the copy thread has ended. On failure, destroying `backup` removes the partial
    // file.
    if (!backup->Finish()) {
        error = backup->error();
        return std::nullopt;
    }
    return target;
}

// Holds a reference, so `store` must outlive this object. The folder is first read in Tick.
SaveBackups::SaveBackups(KeyValueStore& store, std::filesystem::path folder)
    : store_(store), folder_(std::move(folder)) {}

SaveBackups::~SaveBackups() = default;

void SaveBackups::Tick(std::time_t now, int pages) {
    if (running_) {
        const StoreBackup::Progress p = running_->Step(pages);
        if (p == StoreBackup::Progress::Working) return;
        if (p == StoreBackup::Progress::Done) {
            ++completed_;
            // Taken from the file name, not from `now`: the name carries the time the copy was
            // started, which is also what List would read after a restart.
            newest_ = ParseName(running_->target().filename().string())->second;
            Log::Info("SaveBackups: kept a copy of the save as " + running_->target().string());
            Prune(folder_, now);
        } else {
            Log::Error("SaveBackups: " + running_->error() + "; trying again in an hour");
            // newest_ stays as it was, so the copy is still due when the wait is over.
            nextTry_ = now + kInterval;
        }
        running_.reset();
        return;
    }
    if (!store_.database() || !store_.isPersistent() || now < nextTry_) return;
    // 0 stands for "looked and found none". It keeps an empty folder from being listed again on
    // each call, and the next line treats it as due.
    if (!newest_) newest_ = NewestAutomatic(List(folder_)).value_or(0);
    if (*newest_ != 0 && !DueAfter(*newest_, now)) return;
    std::string error;
    std::error_code ec;
    std::filesystem::path target = folder_ / NameFor(kAutomaticPrefix, now);
    // Nothing is recorded here, so a later call, with a later second in the name, tries again.
    if (std::filesystem::exists(target, ec)) return;
    running_ = StoreBackup::Start(store_, target, error);
    if (!running_) {
        Log::Error("SaveBackups: " + error + "; trying again in an hour");
        nextTry_ = now + kInterval;
    }
}

}  // namespace engine
