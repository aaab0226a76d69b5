/*
 * Checks how backup copies of a store are named, listed, scheduled, pruned and made, and that the
 * store stays usable meanwhile. The rule tests pass hand-made entries and a fixed time to Due and
 * Expired, with no files involved. The others work on a real store in a temporary folder:
 * StoreBackup copies it in steps on a thread, while SaveBackups::Tick starts a copy when one is
 * due, moves it along and prunes afterwards. Time is passed in as an argument, so an hour or a
 * week goes by without waiting. One test kills a child process in the middle of a copy and then
 * checks what is left.
 */
#include "engine/storage/SaveBackups.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <fstream>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <string>
#include <thread>
#include <vector>

#include "engine/storage/StorageTestSupport.h"
#include "engine/storage/StoreBackup.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using storage_test::HasBytes;
using storage_test::ReadBytes;

constexpr std::time_t kHour = 3600;
constexpr std::time_t kDay = 24 * kHour;
// 2026-12-26 12:00:00 UTC.
constexpr std::time_t kNoon = 1798286400;

// The `true` marks a copy that counts for Due and that Expired may remove. Entries built with
// `false` further down do neither.
SaveBackups::Entry Rolling(std::time_t taken) { return {SaveBackups::NameFor("backup", taken), taken, true, 0}; }

std::vector<std::string> Names(const std::vector<SaveBackups::Entry>& entries) {
    std::vector<std::string> names;
    for (const auto& e : entries) names.push_back(e.name);
    return names;
}

bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

TEST(SaveBackupsRuleTest, NamesCarryTheirUtcTime) {
    EXPECT_EQ(SaveBackups::NameFor("backup", kNoon), "backup-20261226-120000.db");
    // 61 seconds after noon is 12:01:01, so minutes and seconds both have to carry.
    EXPECT_EQ(SaveBackups::NameFor("before-import", kNoon + 61), "before-import-20261226-120101.db");
}

TEST(SaveBackupsRuleTest, EveryCopyOfTheLastDayIsKept) {
    std::vector<SaveBackups::Entry> entries;
    for (int h = 0; h < 24; ++h) entries.push_back(Rolling(kNoon - h * kHour));
    // This copy is 86399 seconds old, one second short of a day, and so still inside the span
    // where nothing is thinned out.
    entries.push_back(Rolling(kNoon - kDay + 1));
    EXPECT_TRUE(SaveBackups::Expired(entries, kNoon).empty());
}

TEST(SaveBackupsRuleTest, AfterADayOnlyTheNewestOfEachDayIsKeptForAWeek) {
    // Yesterday 10:00, 11:00, 11:59 (a day and more ago), and the day before at 09:00 and 23:00.
    const std::time_t yesterday = kNoon - kDay;
    // With now at 12:00 on the 26th, entries 1 to 3 are from the 25th and entries 4 and 5 from the
    // 24th. Days are calendar days, not 24-hour spans counted back from now: entry 5 is 37 hours
    // old and would otherwise share a span with entry 3 and be dropped.
    std::vector<SaveBackups::Entry> entries = {
        Rolling(kNoon),          Rolling(yesterday - 2 * kHour),        Rolling(yesterday - kHour),
        Rolling(yesterday - 60), Rolling(yesterday - kDay - 3 * kHour), Rolling(yesterday - kDay + 11 * kHour)};
    const auto expired = SaveBackups::Expired(entries, kNoon);
    EXPECT_EQ(expired.size(), 3u);
    EXPECT_TRUE(Contains(expired, entries[1].name));
    EXPECT_TRUE(Contains(expired, entries[2].name));
    EXPECT_FALSE(Contains(expired, entries[3].name));  // the newest of yesterday
    EXPECT_TRUE(Contains(expired, entries[4].name));
    EXPECT_FALSE(Contains(expired, entries[5].name));  // the newest of the day before
}

TEST(SaveBackupsRuleTest, CopiesOlderThanAWeekGoButTheNewestOfAllStays) {
    // The ages are a week and one second, six days, and nine days. The first and last are past the
    // limit, and neither is the newest copy, so both go.
    std::vector<SaveBackups::Entry> entries = {Rolling(kNoon - 7 * kDay - 1), Rolling(kNoon - 6 * kDay),
                                               Rolling(kNoon - 9 * kDay)};
    auto expired = SaveBackups::Expired(entries, kNoon);
    EXPECT_EQ(expired, (std::vector<std::string>{entries[0].name, entries[2].name}));
    // A player back after a month still has the last copy.
    std::vector<SaveBackups::Entry> old = {Rolling(kNoon - 30 * kDay), Rolling(kNoon - 31 * kDay)};
    // Both copies are past a week, but the 30-day-old one is the newest there is and stays.
    EXPECT_EQ(SaveBackups::Expired(old, kNoon), (std::vector<std::string>{old[1].name}));
}

TEST(SaveBackupsRuleTest, CopiesKeptBeforeAReplacementAreNeverExpired) {
    // The fresh rolling copy is there so that the 60-day-old one is not spared merely for being
    // the newest.
    std::vector<SaveBackups::Entry> entries = {
        Rolling(kNoon), {SaveBackups::NameFor("before-import", kNoon - 60 * kDay), kNoon - 60 * kDay, false, 0}};
    EXPECT_TRUE(SaveBackups::Expired(entries, kNoon).empty());
}

TEST(SaveBackupsRuleTest, ACopyIsDueAnHourAfterTheNewest) {
    // With no copy at all, one is due at once. The limit itself counts as due: an age of 3599
    // seconds is too young and 3600 is enough.
    EXPECT_TRUE(SaveBackups::Due({}, kNoon));
    EXPECT_FALSE(SaveBackups::Due({Rolling(kNoon - kHour + 1)}, kNoon));
    EXPECT_TRUE(SaveBackups::Due({Rolling(kNoon - kHour)}, kNoon));
    EXPECT_FALSE(SaveBackups::Due({Rolling(kNoon - 10)}, kNoon));
    // The newest copy is dated two hours ahead, an age of -7200 seconds. A plain "age >= one hour"
    // test would hold copies back for three hours.
    EXPECT_TRUE(SaveBackups::Due({Rolling(kNoon + 2 * kHour)}, kNoon)) << "a clock put back must not stop them";
    // Copies kept before a replacement do not count.
    EXPECT_TRUE(SaveBackups::Due({{"before-import-20261226-115959.db", kNoon - 1, false, 0}}, kNoon));
}

class SaveBackupsTest : public storage_test::TempDirTest {
protected:
    // Only names the path and does not create it. Tests that put their own files there create the
    // folder first.
    fs::path Folder() const { return dir / "backups"; }
    // A store with `keys` values of about 100 bytes each: a few hundred pages.
    std::unique_ptr<KeyValueStore> Filled(int keys) {
        // The store ends up with keys + 1 entries, because "Gold" is added to the numbered keys.
        // EXPECT is used since a gtest ASSERT cannot be used in a function that returns a value.
        auto store = KeyValueStore::Open(dir / "save.db");
        for (int i = 0; i < keys; ++i) store->SetString("key" + std::to_string(i), std::string(100, 'a' + i % 26));
        store->SetInt("Gold", 100);
        EXPECT_TRUE(store->Save());
        return store;
    }
    // Reads each key both as a string and as an int whatever its kind, which covers the stores
    // compared here: they hold strings and one int.
    void ExpectSameValues(const KeyValueStore& a, const KeyValueStore& b) {
        ASSERT_EQ(a.Keys(), b.Keys());
        for (const auto& key : a.Keys()) {
            ASSERT_EQ(a.KindOf(key), b.KindOf(key)) << key;
            EXPECT_EQ(a.GetString(key), b.GetString(key)) << key;
            EXPECT_EQ(a.GetInt(key), b.GetInt(key)) << key;
        }
    }
};

TEST_F(SaveBackupsTest, ListFindsBackupsNewestFirstAndLeavesOutOthers) {
    fs::create_directories(Folder());
    for (const char* name :
         {"backup-20261226-100000.db", "before-restore-20261226-110000.db", "backup-20261226-120000.db.partial",
          "notes.txt", "backup-2026.db", "backup-20261226-100000-2.db"})
        storage_test::WriteBytes(Folder() / name, "x");
    // Three of the six names qualify. The unfinished ".partial" file, the notes and the name with
    // a cut-off time are left out. Of the two copies taken at 10:00:00, the one with the "-2"
    // suffix was made later and is listed first.
    EXPECT_EQ(Names(SaveBackups::List(Folder())),
              (std::vector<std::string>{"before-restore-20261226-110000.db", "backup-20261226-100000-2.db",
                                        "backup-20261226-100000.db"}));
    auto entries = SaveBackups::List(Folder());
    // Whether a copy is automatic is told from its prefix: "backup" is, "before-restore" is not.
    EXPECT_FALSE(entries[0].automatic);
    EXPECT_TRUE(entries[1].automatic);
    // The files were written just now, so a time of 11:00 can only come from the name.
    EXPECT_EQ(entries[0].taken, kNoon - kHour);
}

// The copy is the store as committed when its thread began to read (before it made the
// copy's file): commits made while it is copied (which never wait for it and never fail because
// of it) stay in the store and out of the copy.
TEST_F(SaveBackupsTest, AStepwiseCopyHoldsTheStoreAsItWasAtItsStart) {
    auto store = Filled(2000);
    std::string error;
    // A reference read before any change, against which the finished copy is compared at the end.
    auto atStart = KeyValueStore::ReadSnapshot(dir / "save.db", error);
    ASSERT_TRUE(atStart) << error;
    auto backup = StoreBackup::Start(*store, Folder() / "copy.db", error);
    ASSERT_TRUE(backup) << error;
    // The thread reads the store before it creates the copy's file.
    for (int wait = 0; wait < 5000 && !fs::exists(StoreBackup::PartialName(Folder() / "copy.db")); ++wait) {
        // Step(0) allows no pages, so the copy cannot get ahead while the test waits for its file
        // to appear.
        ASSERT_EQ(backup->Step(0), StoreBackup::Progress::Working);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    // The game keeps playing: commits go on while the copy is made.
    store->SetInt("Gold", 250);
    // Together with the new "Gold" this covers a changed int, a changed string and a deleted key.
    // The changes come after the partial file exists, because by then the copy's view of the store
    // is fixed.
    store->SetString("key5", "changed");
    store->DeleteKey("key6");
    ASSERT_TRUE(store->CommitFrame());
    int steps = 0;
    StoreBackup::Progress p;
    while ((p = backup->Step(4)) == StoreBackup::Progress::Working) {
        ++steps;
        // remaining() is also 0 before the thread has reported a page count, so the progress
        // checks apply only while it is above 0.
        if (backup->remaining() > 0) {
            EXPECT_FALSE(fs::exists(Folder() / "copy.db")) << "the name is taken only when the copy is whole";
            // After three steps, for example, at most 12 pages may be copied. Steps that found the
            // thread still busy count too, which can only raise the limit.
            EXPECT_LE(backup->pageCount() - backup->remaining(), 4 * steps) << "no more pages than the steps let";
        }
        std::this_thread::sleep_for(std::chrono::microseconds(100));  // the copy runs on a thread
    }
    ASSERT_EQ(p, StoreBackup::Progress::Done) << backup->error();
    EXPECT_GT(steps, 10) << "4 pages a step";
    EXPECT_FALSE(fs::exists(StoreBackup::PartialName(Folder() / "copy.db")));
    auto copy = KeyValueStore::ReadSnapshot(Folder() / "copy.db", error);
    ASSERT_TRUE(copy) << error;
    ExpectSameValues(*atStart, *copy);
    EXPECT_EQ(copy->GetInt("Gold"), 100);
    EXPECT_TRUE(copy->HasKey("key6"));
    EXPECT_EQ(store->GetInt("Gold"), 250);
    EXPECT_FALSE(fs::exists(Folder() / "copy.db-wal")) << "a backup stands alone";
    // Closes the store first, so that the values below come from the file and not from the open
    // store's memory.
    store.reset();
    auto reopened = KeyValueStore::Open(dir / "save.db");
    EXPECT_EQ(reopened->GetInt("Gold"), 250);
    EXPECT_EQ(reopened->GetString("key5"), "changed");
    EXPECT_FALSE(reopened->HasKey("key6"));
}

// While a copy holds its snapshot, Save cannot fold the whole log into the file; it
// still succeeds (the log is synced), and once the copy is done Save empties the log.
TEST_F(SaveBackupsTest, SavingWhileACopyRunsSucceedsAndTheLogIsFoldedInAfterwards) {
    auto store = Filled(2000);
    std::string error;
    auto backup = StoreBackup::Start(*store, Folder() / "copy.db", error);
    ASSERT_TRUE(backup) << error;
    // One page is allowed and no further step is made until Finish, so the copy stays unfinished
    // while the store is saved.
    ASSERT_EQ(backup->Step(1), StoreBackup::Progress::Working);
    // A count above 0 means the thread has begun to read and holds its snapshot. Saving earlier
    // could empty the log and make the size check below fail.
    for (int wait = 0; wait < 5000 && backup->remaining() == 0; ++wait)
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    ASSERT_GT(backup->remaining(), 0) << "the copy holds its snapshot";
    store->SetInt("Gold", 7);
    EXPECT_TRUE(store->Save());
    // SQLite cannot move pages newer than a reader's snapshot from the log into the database,
    // since that reader would then see them.
    EXPECT_GT(fs::file_size(dir / "save.db-wal"), 0u) << "the copy's snapshot keeps the newest pages in the log";
    EXPECT_EQ(log->Count("cannot checkpoint"), 0u);
    ASSERT_TRUE(backup->Finish()) << backup->error();
    EXPECT_TRUE(store->Save());
    // With the snapshot released by Finish, the second Save can fold in the whole log and cut it
    // to zero length.
    EXPECT_EQ(fs::file_size(dir / "save.db-wal"), 0u);
    EXPECT_EQ(KeyValueStore::ReadSnapshot(Folder() / "copy.db", error)->GetInt("Gold"), 100);
    EXPECT_EQ(KeyValueStore::ReadSnapshot(dir / "save.db", error)->GetInt("Gold"), 7);
}

// The copy's file is opened off the frame, so a target that cannot be written is told
// by the copy's first steps, not by Start, and nothing is left behind.
TEST_F(SaveBackupsTest, ACopyIntoAPlaceThatCannotBeWrittenFailsWithItsReason) {
    auto store = Filled(10);
    // A plain file used as a folder makes the target impossible to create even for a privileged
    // user, which permission bits would not.
    const fs::path notAFolder = Folder() / "plain-file";
    fs::create_directories(Folder());
    { std::ofstream(notAFolder) << "x"; }
    ASSERT_TRUE(fs::is_regular_file(notAFolder));
    std::string error;
    auto backup = StoreBackup::Start(*store, notAFolder / "copy.db", error);
    ASSERT_TRUE(backup) << error;
    EXPECT_FALSE(backup->Finish());
    EXPECT_NE(backup->error().find("cannot write"), std::string::npos) << backup->error();
    EXPECT_FALSE(fs::exists(notAFolder / "copy.db"));
}

TEST_F(SaveBackupsTest, AnAbandonedCopyLeavesNoFile) {
    auto store = Filled(2000);
    std::string error;
    auto backup = StoreBackup::Start(*store, Folder() / "copy.db", error);
    ASSERT_TRUE(backup);
    // Two pages out of a store this size leave the copy well short of done, so the reset below
    // drops it midway.
    ASSERT_EQ(backup->Step(2), StoreBackup::Progress::Working);
    backup.reset();
    // is_empty throws if the path does not exist, so this also requires the folder to be there,
    // with neither a copy nor a partial file in it.
    EXPECT_TRUE(fs::is_empty(Folder()));
    EXPECT_EQ(store->GetInt("Gold"), 100);
}

TEST_F(SaveBackupsTest, AStoreKeptInMemoryIsNotCopied) {
    auto memory = KeyValueStore::OpenInMemory();
    memory->SetInt("a", 1);
    memory->CommitFrame();
    SaveBackups backups(*memory, Folder());
    // There are no earlier copies, so by the hourly rule one would be due. A store without a file
    // must not start one, nor even create the folder.
    backups.Tick(kNoon);
    EXPECT_FALSE(backups.busy());
    EXPECT_FALSE(fs::exists(Folder()));
}

TEST_F(SaveBackupsTest, TheSchedulerCopiesHourlyAndPrunesByTheRule) {
    auto store = Filled(300);
    SaveBackups backups(*store, Folder());
    // Copies left from earlier days: the one of 8 days ago goes once a new copy is made.
    fs::create_directories(Folder());
    std::string error;
    // At noon the newer of these is two days old, so a copy is due. Afterwards the 8-day-old one
    // is past the week and goes, while the other is the newest of its day and stays.
    for (std::time_t t : {kNoon - 8 * kDay, kNoon - 2 * kDay})
        ASSERT_TRUE(SaveBackups::CopyNow(*store, Folder(), "backup", t, error)) << error;
    // An unfinished copy left by a run killed an hour ago.
    const fs::path stale = Folder() / (SaveBackups::NameFor("backup", kNoon - kHour) + ".partial");
    storage_test::WriteBytes(stale, "half a copy");
    // The first Tick starts a copy if one is due. If none is, busy() is false and the loop is
    // skipped. The limit of 10000 frames turns a copy that never ends into a failed check instead
    // of a hang.
    auto runUntilIdle = [&](std::time_t now) {
        backups.Tick(now);
        for (int frame = 0; frame < 10000 && backups.busy(); ++frame) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));  // the last stage runs on a thread
            backups.Tick(now);
        }
    };
    runUntilIdle(kNoon);
    EXPECT_EQ(backups.completed(), 1);
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_EQ(
        Names(SaveBackups::List(Folder())),
        (std::vector<std::string>{"backup-20261226-120000.db", SaveBackups::NameFor("backup", kNoon - 2 * kDay)}));
    // One second short of an hour after the last copy, so the count must stay at 1.
    runUntilIdle(kNoon + kHour - 1);
    EXPECT_EQ(backups.completed(), 1) << "not due within the hour";
    // Changed between the two copies, so each can be told by its "Gold": 100 in the first, 999 in
    // the second.
    store->SetInt("Gold", 999);
    store->CommitFrame();
    runUntilIdle(kNoon + kHour);
    EXPECT_EQ(backups.completed(), 2);
    auto newest = KeyValueStore::ReadSnapshot(Folder() / SaveBackups::NameFor("backup", kNoon + kHour), error);
    ASSERT_TRUE(newest) << error;
    EXPECT_EQ(newest->GetInt("Gold"), 999);
    auto older = KeyValueStore::ReadSnapshot(Folder() / "backup-20261226-120000.db", error);
    ASSERT_TRUE(older) << error;
    EXPECT_EQ(older->GetInt("Gold"), 100);
}

TEST_F(SaveBackupsTest, ANewSchedulerFindsTheCopiesOfEarlierRuns) {
    auto store = Filled(10);
    std::string error;
    ASSERT_TRUE(SaveBackups::CopyNow(*store, Folder(), "backup", kNoon - 10 * 60, error));
    // Declared after the store it refers to, and so destroyed before it. That matters here because
    // the test ends with a copy still under way.
    SaveBackups backups(*store, Folder());
    backups.Tick(kNoon);
    EXPECT_FALSE(backups.busy());
    // The earlier copy was taken 10 minutes before noon, so 50 minutes after noon it is exactly an
    // hour old and a new one is due.
    backups.Tick(kNoon + 50 * 60);
    EXPECT_TRUE(backups.busy());
}

TEST_F(SaveBackupsTest, CopyNowNeverOverwritesACopyOfTheSameSecond) {
    auto store = Filled(10);
    std::string error;
    auto first = SaveBackups::CopyNow(*store, Folder(), "before-import", kNoon, error);
    // The test does not commit this change itself, yet the second copy must hold it.
    store->SetInt("Gold", 5);
    auto second = SaveBackups::CopyNow(*store, Folder(), "before-import", kNoon, error);
    ASSERT_TRUE(first && second) << error;
    EXPECT_NE(*first, *second);
    EXPECT_EQ(KeyValueStore::ReadSnapshot(*first, error)->GetInt("Gold"), 100);
    EXPECT_EQ(KeyValueStore::ReadSnapshot(*second, error)->GetInt("Gold"), 5);
}

// A game killed while it copies: the store and every earlier copy are as they were, the
// unfinished copy has no backup's name, and the next run clears it away.
TEST_F(SaveBackupsTest, KillingTheProgramMidCopyLosesNothing) {
    {
        // The block closes the store before fork(), because an SQLite connection must not be
        // carried into a child process.
        auto store = Filled(3000);
        std::string error;
        // At noon the newest automatic copy is two hours old, so the child's first Tick starts
        // another. The "before-import" copy made an hour later does not count.
        ASSERT_TRUE(SaveBackups::CopyNow(*store, Folder(), "backup", kNoon - 2 * kHour, error)) << error;
        ASSERT_TRUE(SaveBackups::CopyNow(*store, Folder(), "before-import", kNoon - kHour, error)) << error;
    }
    const auto earlier = SaveBackups::List(Folder());
    ASSERT_EQ(earlier.size(), 2u);
    std::vector<std::string> earlierBytes;
    // The whole content is kept, so the check after the kill can compare byte for byte.
    for (const auto& e : earlier) earlierBytes.push_back(ReadBytes(Folder() / e.name));

    pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child opens its own store and must never return from this block, or it would go on
    // running the tests as a second process.
    if (child == 0) {
        auto store = KeyValueStore::Open(dir / "save.db");
        SaveBackups backups(*store, Folder());
        backups.Tick(kNoon);
        // Killed with the copy's file begun and far from done: no pages until the file
        // is there, then two pages a frame.
        const fs::path partial = Folder() / (SaveBackups::NameFor("backup", kNoon) + ".partial");
        for (int wait = 0; wait < 5000 && !fs::exists(partial); ++wait) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            backups.Tick(kNoon, 0);
        }
        // Five frames of two pages allow at most ten pages, so the copy is still unfinished at the
        // kill. "Gold" goes from 100 to 104, one commit each.
        for (int frame = 0; frame < 5; ++frame) {
            store->SetInt("Gold", 100 + frame);
            store->CommitFrame();
            backups.Tick(kNoon, 2);
        }
        // SIGKILL cannot be caught, so no destructor gets to close the store or remove the partial
        // file.
        raise(SIGKILL);
        // Reached only if the signal did not end the process. The parent then sees a normal exit
        // and fails its check.
        _exit(3);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    // Had the copy finished before the kill, the checks below would say nothing about an
    // interrupted one.
    ASSERT_TRUE(fs::exists(Folder() / (SaveBackups::NameFor("backup", kNoon) + ".partial")))
        << "the child was killed before its copy was done";
    EXPECT_EQ(Names(SaveBackups::List(Folder())), Names(earlier));
    for (std::size_t i = 0; i < earlier.size(); ++i) EXPECT_TRUE(HasBytes(Folder() / earlier[i].name, earlierBytes[i]));

    auto store = KeyValueStore::Open(dir / "save.db");
    EXPECT_EQ(store->openReport().status, StoreOpenStatus::Opened);
    // 104 is the value of the last committed frame, so no commit was lost. The size is the 3000
    // numbered keys plus "Gold".
    EXPECT_EQ(store->GetInt("Gold"), 104);
    EXPECT_EQ(store->size(), 3001u);
    SaveBackups backups(*store, Folder());
    // busy() is false until the first Tick has run, so frame 0 is let through without asking it.
    for (int frame = 0; frame < 10000 && (frame == 0 || backups.busy()); ++frame) {
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        backups.Tick(kNoon);
    }
    EXPECT_EQ(backups.completed(), 1);
    EXPECT_FALSE(fs::exists(Folder() / (SaveBackups::NameFor("backup", kNoon) + ".partial")));
    // The two earlier copies and the new one. The automatic copy from two hours before is under a
    // day old, so pruning leaves it.
    EXPECT_EQ(SaveBackups::List(Folder()).size(), 3u);
}

TEST_F(SaveBackupsTest, ReadingASnapshotOfADamagedFileSaysSoAndChangesNothing) {
    fs::create_directories(Folder());
    // The first 16 bytes are a genuine SQLite header, with its NUL added separately because a
    // literal would end there. The file passes for a database at first sight and fails on what
    // follows, unlike "hello" below.
    const std::string junk = "SQLite format 3" + std::string(1, '\0') + std::string(5000, '\x7f');
    storage_test::WriteBytes(Folder() / "bad.db", junk);
    storage_test::WriteBytes(Folder() / "text.db", "hello");
    std::string error;
    EXPECT_FALSE(KeyValueStore::ReadSnapshot(Folder() / "bad.db", error));
    EXPECT_NE(error.find("bad.db"), std::string::npos) << error;
    // Reading must leave even a broken file as it was, without trying to repair or replace it.
    EXPECT_TRUE(HasBytes(Folder() / "bad.db", junk));
    EXPECT_FALSE(KeyValueStore::ReadSnapshot(Folder() / "text.db", error));
    EXPECT_NE(error.find("not a database"), std::string::npos) << error;
    // A missing file has to be an error, not an empty store.
    EXPECT_FALSE(KeyValueStore::ReadSnapshot(Folder() / "missing.db", error));
}

}  // namespace
}  // namespace engine
