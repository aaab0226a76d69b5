/*
 * Checks how the folder for saved data is chosen, created and turned into the path of the save
 * file. ForEnvironment takes the two environment values as plain arguments, so the tests need not
 * touch the real environment; Choose takes a folder given outright. Failure is an empty path plus
 * an Error in the log, and that empty path can be handed on through SaveFile to the store.
 */
#include "engine/storage/DataDirectory.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/storage/KeyValueStore.h"
#include "engine/storage/StorageTestSupport.h"

using namespace engine;

namespace {

namespace fs = std::filesystem;

class DataDirectoryTest : public storage_test::TempDirTest {};

TEST_F(DataDirectoryTest, FollowsXdgDataHomeThenTheHomeFolder) {
    const fs::path xdg = dir / "xdg";
    const fs::path home = dir / "home";
    struct Case {
        std::string xdgDataHome;
        fs::path expected;
    };
    const Case cases[] = {
        {xdg.string(), xdg / "tycoon"},
        {"", home / ".local" / "share" / "tycoon"},
        {"relative/data", home / ".local" / "share" / "tycoon"},  // only absolute values count
    };
    for (const Case& c : cases) {
        fs::path got = DataDirectory::ForEnvironment(c.xdgDataHome, home.string());
        EXPECT_EQ(got, c.expected) << "XDG_DATA_HOME=" << c.xdgDataHome;
        // Choosing also creates the folder with its missing parents: here not even "home" exists
        // beforehand.
        EXPECT_TRUE(fs::is_directory(c.expected)) << "created";
    }
}

TEST_F(DataDirectoryTest, NoHomeOrAnUncreatableFolderGivesNoFolderAndSaysWhy) {
    EXPECT_TRUE(DataDirectory::ForEnvironment("", "").empty());
    EXPECT_TRUE(log->Contains(LogLevel::Error, "XDG_DATA_HOME"));

    // A plain file stands where the parent folder should be, so "file/tycoon" cannot be created,
    // and the empty home offers nothing else.
    storage_test::WriteBytes(dir / "file", "in the way");
    EXPECT_TRUE(DataDirectory::ForEnvironment((dir / "file").string(), "").empty());
    EXPECT_TRUE(log->Contains(LogLevel::Error, (dir / "file" / "tycoon").string()));

    // The store then keeps the run in memory.
    auto store = KeyValueStore::Open(DataDirectory::SaveFile({}));
    EXPECT_EQ(store->openReport().status, StoreOpenStatus::InMemory);
}

TEST_F(DataDirectoryTest, SaveDirOptionIsUsedAsGivenAndCreated) {
    const fs::path chosen = dir / "saves" / "slot";
    // The given folder is used without a "tycoon" level added, unlike the ones from the
    // environment.
    EXPECT_EQ(DataDirectory::Choose(chosen.string()), chosen);
    EXPECT_TRUE(fs::is_directory(chosen));
    EXPECT_EQ(DataDirectory::SaveFile(chosen), chosen / "save.db");
}

}  // namespace
