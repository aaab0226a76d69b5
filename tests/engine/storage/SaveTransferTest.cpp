/*
 * Exercises moving a whole save to an archive file and back, and returning to an earlier copy. The
 * fixture saves two known values in a store on disk, so a test can tell its own save (gold 500,
 * Level 3) from the imported one (gold 9000, Speed 1.5). Where a replacement succeeds, both sides
 * are checked: the new values in the store and the old ones in the copy kept first. Where it is
 * refused, the old values must still be there. The time is passed in, which fixes the names of the
 * kept copies.
 */
#include "engine/storage/SaveTransfer.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/storage/SaveArchive.h"
#include "engine/storage/SaveBackups.h"
#include "engine/storage/StorageTestSupport.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using storage_test::HasBytes;
using storage_test::ReadBytes;
using storage_test::WriteBytes;

constexpr std::time_t kNoon = 1798286400;  // 2026-12-26 12:00:00 UTC

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class SaveTransferTest : public storage_test::TempDirTest {
protected:
    void SetUp() override {
        TempDirTest::SetUp();
        // The base SetUp has to run first, because it creates the folder that dir names.
        store = KeyValueStore::Open(dir / "save.db");
        store->SetString("Player_Gold_World_0", "500");
        store->SetInt("Level", 3);
        ASSERT_TRUE(store->Save());
    }
    // An archive of another save: different gold, a key of its own, no "Level".
    fs::path OtherArchive() {
        // Built in memory, so making the archive never touches save.db or the store under test.
        auto other = KeyValueStore::OpenInMemory();
        other->SetString("Player_Gold_World_0", "9000");
        other->SetFloat("Speed", 1.5f);
        const fs::path file = dir / "other.json";
        WriteBytes(file, SaveArchive::Write(*other));
        return file;
    }
    // Tests reset this to close save.db before they reopen it or compare its bytes.
    std::unique_ptr<KeyValueStore> store;
};

TEST_F(SaveTransferTest, ExportWritesAnArchiveOfTheWholeSave) {
    auto outcome = SaveTransfer::Export(*store, dir / "export.json");
    ASSERT_TRUE(outcome.ok) << outcome.message;
    EXPECT_TRUE(Has(outcome.message, "export.json"));
    auto back = SaveArchive::Read(ReadBytes(dir / "export.json"));
    ASSERT_TRUE(back.values) << back.error;
    EXPECT_EQ(back.values->GetString("Player_Gold_World_0"), "500");
    EXPECT_EQ(back.values->GetInt("Level"), 3);
    // No temporary file may stay beside a finished export.
    EXPECT_FALSE(fs::exists(dir / "export.json.tmp"));
}

TEST_F(SaveTransferTest, ImportReplacesTheSaveAfterKeepingIt) {
    auto outcome = SaveTransfer::Import(*store, dir, OtherArchive(), kNoon);
    ASSERT_TRUE(outcome.ok) << outcome.message;
    EXPECT_EQ(store->GetString("Player_Gold_World_0"), "9000");
    // An import replaces and does not merge: Level is absent from the archive, so it must be gone.
    EXPECT_FALSE(store->HasKey("Level"));
    EXPECT_EQ(store->GetFloat("Speed"), 1.5f);
    // The name carries the time handed to Import: kNoon gives 20261226-120000.
    const fs::path kept = SaveBackups::FolderOf(dir) / "before-import-20261226-120000.db";
    EXPECT_TRUE(Has(outcome.message, kept.string())) << outcome.message;
    std::string error;
    auto previous = KeyValueStore::ReadSnapshot(kept, error);
    ASSERT_TRUE(previous) << error;
    EXPECT_EQ(previous->GetString("Player_Gold_World_0"), "500");
    EXPECT_EQ(previous->GetInt("Level"), 3);
    // Durable: a new store on the file holds the imported values.
    store.reset();
    auto reopened = KeyValueStore::Open(dir / "save.db");
    EXPECT_EQ(reopened->GetString("Player_Gold_World_0"), "9000");
    // Two keys, the gold and Speed; a third would mean that Level survived on disk.
    EXPECT_EQ(reopened->size(), 2u);
}

TEST_F(SaveTransferTest, ARefusedImportChangesNothingAndKeepsNoCopy) {
    const std::string good = ReadBytes(OtherArchive());
    store.reset();
    // Read while no store has the file open, as in the comparison at the end, so both sides are
    // the bytes of a closed file.
    const std::string saveBytes = ReadBytes(dir / "save.db");
    store = KeyValueStore::Open(dir / "save.db");
    // Two kinds of damage: an archive cut to its first third, and one where a single digit of the
    // gold changed. The second keeps its length and shape, so only a check of the contents can
    // refuse it.
    for (const std::string& bad : {good.substr(0, good.size() / 3),
                                   good.substr(0, good.find("9000")) + "9001" + good.substr(good.find("9000") + 4)}) {
        WriteBytes(dir / "bad.json", bad);
        auto outcome = SaveTransfer::Import(*store, dir, dir / "bad.json", kNoon);
        EXPECT_FALSE(outcome.ok);
        EXPECT_TRUE(Has(outcome.message, "the save was not changed")) << outcome.message;
        EXPECT_EQ(store->GetString("Player_Gold_World_0"), "500");
        // Nothing may be queued either, or a later commit would write part of a refused import.
        EXPECT_EQ(store->pendingWrites(), 0u);
    }
    auto missing = SaveTransfer::Import(*store, dir, dir / "nowhere.json", kNoon);
    EXPECT_FALSE(missing.ok);
    EXPECT_TRUE(Has(missing.message, "no such file")) << missing.message;
    // Not even the backups folder exists, so a refusal comes before the step that keeps the
    // current save.
    EXPECT_FALSE(fs::exists(SaveBackups::FolderOf(dir)));
    store.reset();
    EXPECT_TRUE(HasBytes(dir / "save.db", saveBytes));
}

TEST_F(SaveTransferTest, WhenTheCurrentSaveCannotBeKeptNothingIsReplaced) {
    // A file where the backups folder should be: no copy can be made there.
    WriteBytes(SaveBackups::FolderOf(dir), "in the way");
    // The archive itself is good, so the failure can only come from keeping the copy.
    auto outcome = SaveTransfer::Import(*store, dir, OtherArchive(), kNoon);
    EXPECT_FALSE(outcome.ok);
    EXPECT_TRUE(Has(outcome.message, "cannot keep the current save first")) << outcome.message;
    EXPECT_EQ(store->GetString("Player_Gold_World_0"), "500");
    EXPECT_EQ(store->GetInt("Level"), 3);
}

TEST_F(SaveTransferTest, RestoreBringsBackACopyAndKeepsTheCurrentSave) {
    std::string error;
    // Dated two hours before kNoon, so at 10:00, apart from the copy that Restore makes at 12:00.
    auto copy = SaveBackups::CopyNow(*store, SaveBackups::FolderOf(dir), "backup", kNoon - 7200, error);
    ASSERT_TRUE(copy) << error;
    // Move the live save away from the copy: restoring must turn gold 1 back into 500 and drop the
    // key New.
    store->SetString("Player_Gold_World_0", "1");
    store->SetInt("New", 1);
    store->CommitFrame();
    // Restore takes a bare file name and looks it up in the backups folder, hence filename() and
    // not the full path.
    auto outcome = SaveTransfer::Restore(*store, dir, copy->filename().string(), kNoon);
    ASSERT_TRUE(outcome.ok) << outcome.message;
    EXPECT_EQ(store->GetString("Player_Gold_World_0"), "500");
    EXPECT_FALSE(store->HasKey("New"));
    auto kept = KeyValueStore::ReadSnapshot(SaveBackups::FolderOf(dir) / "before-restore-20261226-120000.db", error);
    ASSERT_TRUE(kept) << error;
    EXPECT_EQ(kept->GetString("Player_Gold_World_0"), "1");
}

TEST_F(SaveTransferTest, RestoreRefusesUnknownNamesPathsAndDamagedCopies) {
    // WriteBytes does not create folders, so this one must exist first.
    fs::create_directories(SaveBackups::FolderOf(dir));
    // Starts with the 16-byte SQLite header, whose last byte is a zero, and goes on with junk. The
    // zero is added as its own string because a literal would be cut off there.
    WriteBytes(SaveBackups::FolderOf(dir) / "backup-20261226-100000.db",
               "SQLite format 3" + std::string(1, '\0') + std::string(3000, 'z'));
    // In turn: a well-formed name with no file behind it, a path that climbs out of the folder,
    // and a file that exists but is damaged.
    for (const std::string name : {"backup-20261226-090000.db", "../save.db", "backup-20261226-100000.db"}) {
        auto outcome = SaveTransfer::Restore(*store, dir, name, kNoon);
        EXPECT_FALSE(outcome.ok) << name;
        EXPECT_EQ(store->GetString("Player_Gold_World_0"), "500");
    }
    auto damaged = SaveTransfer::Restore(*store, dir, "backup-20261226-100000.db", kNoon);
    EXPECT_TRUE(Has(damaged.message, "the save was not changed")) << damaged.message;
    EXPECT_TRUE(Has(SaveTransfer::Restore(*store, dir, "nothing", kNoon).message, "tycoon save list"));
    // The one entry is the damaged file planted above; a copy made before any of the refusals
    // would add to it.
    EXPECT_EQ(SaveBackups::List(SaveBackups::FolderOf(dir)).size(), 1u) << "no copy kept for a refused restore";
}

}  // namespace
}  // namespace engine
