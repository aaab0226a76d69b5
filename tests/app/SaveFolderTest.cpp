/*
 * Starts the game on save folders that are locked, write-protected or impossible to create, and
 * checks that it refuses or warns while leaving an existing save untouched. Each case is tried by
 * constructing a GameApp, whose saveProblem is inspected, and mostly by a headless run too, judged
 * by its exit code and printed text. The fixture's game holds the folder's lock from construction
 * until game.reset(), so the order of reset, preparation and start decides what a test exercises.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>

#include "app/GameApp.h"
#include "app/HeadlessRunner.h"
#include "app/support/GameScenarioTest.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/StorageTestSupport.h"

namespace app {
namespace {

namespace fs = std::filesystem;

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Looks only at the folder's direct entries, and throws if the folder does not exist.
bool AnythingMovedAside(const fs::path& folder) {
    for (const auto& entry : fs::directory_iterator(folder))
        if (Has(entry.path().filename().string(), ".damaged-")) return true;
    return false;
}

// A headless run on folders the player got wrong. The fixture's own game is built on
// `saveDir` and so holds its lock; tests that need the folder free let it go first.
class SaveFolderTest : public test::GameScenarioTest {
protected:
    SaveFolderTest() { options.seconds = 1; }
    ~SaveFolderTest() override {
        if (oldXdg) setenv("XDG_DATA_HOME", oldXdg->c_str(), 1);
        else unsetenv("XDG_DATA_HOME");
    }

    int Headless() {
        // Cleared first, so the checks see the text of this run alone. The exit code is 0 after a
        // completed run and 2 after a refused one.
        out.str("");
        return RunHeadless(options, out);
    }
    // A healthy save holding gold, closed, as a finished run leaves it.
    void WriteSave() {
        // Lets go of the folder's lock, without which the store could not be opened here.
        game.reset();
        auto store = engine::KeyValueStore::Open(saveDir / "save.db");
        ASSERT_EQ(store->openReport().status, engine::StoreOpenStatus::Opened);
        store->SetString("Player_Gold_World_0", "1234");
        store.reset();
        // Removed only after the store is closed, because SQLite's write-ahead log may hold
        // changes not yet in the main file. Afterwards save.db alone is the whole save, so
        // comparing its bytes is enough.
        for (const char* c : {"save.db-wal", "save.db-shm"}) fs::remove(saveDir / c);
    }
    void PointXdgDataHomeAt(const fs::path& path) {
        // The old value is copied into a string because setenv may invalidate the pointer from
        // getenv. Call this once per test: a second call would record the first override as the
        // old value.
        if (const char* old = std::getenv("XDG_DATA_HOME")) oldXdg = old;
        setenv("XDG_DATA_HOME", path.c_str(), 1);
    }

    std::ostringstream out;
    std::optional<std::string> oldXdg;
};

TEST_F(SaveFolderTest, ASecondCopyOnTheSameFolderRefusesToStartAndNamesTheFolder) {
    // The fixture's game is the first copy; it is not started, since each copy's end
    // takes the game's singletons with it.
    ASSERT_TRUE(game->saveProblem().message.empty()) << game->saveProblem().message;

    {
        // Scoped so that this copy has ended before the headless run builds its own.
        GameApp second(options);
        EXPECT_TRUE(second.saveProblem().fatal);
        EXPECT_TRUE(
            Has(second.saveProblem().message, "another copy of the game is using the save folder " + saveDir.string()))
            << second.saveProblem().message;
        EXPECT_FALSE(second.engine().store().isPersistent());
    }
    EXPECT_EQ(Headless(), 2);
    EXPECT_TRUE(Has(out.str(), saveDir.string())) << out.str();
    EXPECT_FALSE(Has(out.str(), "done after")) << "the second copy played";

    // The first copy still owns its save and writes it.
    game->engine().store().SetInt("still-mine", 1);
    EXPECT_TRUE(game->engine().store().Save());
    EXPECT_FALSE(AnythingMovedAside(saveDir));
}

TEST_F(SaveFolderTest, OnceTheOtherCopyHasEndedTheFolderPlaysAgain) {
    game.reset();
    EXPECT_EQ(Headless(), 0) << out.str();
    EXPECT_TRUE(Has(out.str(), "done after")) << out.str();
}

struct Protection {
    const char* name;
    bool folder;          // the folder is read-only, else the file
    const char* saysWhy;  // part of the message
    // Makes GoogleTest print the case's name instead of the raw bytes of the struct.
    friend void PrintTo(const Protection& p, std::ostream* os) { *os << p.name; }
};

class SaveFolderProtectedTest : public SaveFolderTest, public ::testing::WithParamInterface<Protection> {};

TEST_P(SaveFolderProtectedTest, AHealthySaveThatMayNotBeWrittenIsKeptAndTheRunRefused) {
    WriteSave();
    const std::string before = storage_test::ReadBytes(saveDir / "save.db");
    {
        // The protection lasts until the end of this block, so the save is compared and reopened
        // only once it is lifted.
        storage_test::WriteProtection protection(GetParam().folder ? saveDir : saveDir / "save.db");
        // An administrator, for example, may write despite the permissions, and then there is no
        // refusal to observe.
        if (!protection.active()) GTEST_SKIP() << "neither permissions nor attributes bind this user here";
        {
            GameApp refused(options);
            EXPECT_TRUE(refused.saveProblem().fatal) << "the window must not play on it either";
        }
        EXPECT_EQ(Headless(), 2);
        EXPECT_TRUE(Has(out.str(), (saveDir / "save.db").string())) << out.str();
        EXPECT_TRUE(Has(out.str(), GetParam().saysWhy)) << out.str();
        EXPECT_FALSE(Has(out.str(), "done after")) << "it played on a save it cannot keep";
    }
    EXPECT_TRUE(storage_test::HasBytes(saveDir / "save.db", before));
    EXPECT_FALSE(AnythingMovedAside(saveDir));
    auto store = engine::KeyValueStore::Open(saveDir / "save.db");
    EXPECT_EQ(store->GetString("Player_Gold_World_0"), "1234");
}

// Runs the test once for each case and ends its name with the case's own, which may therefore hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(SaveFolder, SaveFolderProtectedTest,
                         ::testing::Values(Protection{"ReadOnlyFile", false, "the file is read-only"},
                                           Protection{"ReadOnlyFolder", true, "may not be written"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveFolderTest, ASaveDirThatCannotBeCreatedIsNamedAndTheRunRefused) {
    game.reset();
    fs::create_directories(saveDir);
    // A regular file in the path's place makes creating a folder below it fail for every user,
    // whatever the permissions.
    storage_test::WriteBytes(saveDir / "blocker", "a file");
    options.saveDir = (saveDir / "blocker" / "saves").string();
    {
        GameApp refused(options);
        EXPECT_TRUE(refused.saveProblem().fatal);
        EXPECT_TRUE(Has(refused.saveProblem().message, options.saveDir)) << refused.saveProblem().message;
    }
    EXPECT_EQ(Headless(), 2);
    EXPECT_TRUE(Has(out.str(), "cannot create the data folder " + options.saveDir)) << out.str();
    EXPECT_FALSE(Has(out.str(), "done after"));
}

TEST_F(SaveFolderTest, ADefaultFolderThatCannotBeCreatedIsToldAndEndsAHeadlessRun) {
    game.reset();
    fs::create_directories(saveDir);
    storage_test::WriteBytes(saveDir / "blocker", "a file");
    PointXdgDataHomeAt(saveDir / "blocker");
    // With no folder given the game falls back to "tycoon" under XDG_DATA_HOME, here a path that
    // runs through the blocking file.
    options.saveDir.clear();
    const std::string folder = (saveDir / "blocker" / "tycoon").string();
    {
        // The window plays on, telling the player nothing is kept.
        GameApp inMemory(options);
        // Not fatal, unlike a folder the player named: the same problem only warns in the window
        // but ends the headless run with code 2.
        EXPECT_FALSE(inMemory.saveProblem().fatal);
        EXPECT_TRUE(Has(inMemory.saveProblem().message, folder)) << inMemory.saveProblem().message;
        EXPECT_TRUE(Has(inMemory.saveProblem().message, "will not be kept")) << inMemory.saveProblem().message;
    }
    EXPECT_EQ(Headless(), 2);
    EXPECT_TRUE(Has(out.str(), folder)) << out.str();
    EXPECT_FALSE(Has(out.str(), "done after"));
}

}  // namespace
}  // namespace app
