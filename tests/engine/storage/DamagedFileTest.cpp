/*
 * Checks how a damaged save file is moved out of the way together with the companions SQLite keeps
 * beside it. MoveAside takes the file and a time, picks a name through a counter until the whole
 * set of names is free, and answers with moved, movedTo and error. The tests write small marker
 * texts, move the set, then read the markers back under the new names, so a mixed-up or
 * overwritten file shows at once. Time is passed in and the zone is fixed, which makes each
 * expected name a plain literal.
 */
#include "engine/storage/DamagedFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "engine/storage/StorageTestSupport.h"
#include "support/TestNames.h"

using namespace engine;
using storage_test::HasBytes;
using storage_test::ReadBytes;
using storage_test::WriteBytes;

namespace {

namespace fs = std::filesystem;

// 2024-03-05 14:07:09 UTC
constexpr std::time_t kNow = 1709647629;

class DamagedFileTest : public storage_test::TempDirTest {
protected:
    // Names carry local time; pin the zone so they can be spelled out.
    void SetUp() override {
        TempDirTest::SetUp();
        // Copied into a string because setenv may invalidate the pointer from getenv. The optional
        // keeps "not set" apart from "set to nothing", so TearDown can restore either.
        if (const char* tz = std::getenv("TZ")) savedTz = tz;
        setenv("TZ", "UTC0", 1);
        // The C library reads TZ into its own state; tzset makes it take the new value now.
        tzset();
    }
    void TearDown() override {
        if (savedTz) setenv("TZ", savedTz->c_str(), 1);
        else unsetenv("TZ");
        // Runs after the variable is restored, or later tests in this process would go on in UTC.
        tzset();
        TempDirTest::TearDown();
    }
    fs::path File() const { return dir / "save.db"; }
    std::optional<std::string> savedTz;
};

TEST_F(DamagedFileTest, NameCarriesTheTimeAndACounterWhenNeeded) {
    EXPECT_EQ(DamagedFile::AsideName(File(), kNow, 1), dir / "save.db.damaged-20240305-140709");
    // Counter 1 adds nothing to the name; from 2 on it is appended, so the first damaged file of a
    // second has the plain name.
    EXPECT_EQ(DamagedFile::AsideName(File(), kNow, 2), dir / "save.db.damaged-20240305-140709-2");
}

TEST_F(DamagedFileTest, MovesTheFileAndItsCompanionsUnderOneName) {
    WriteBytes(File(), "main");
    WriteBytes(dir / "save.db-wal", "wal");
    WriteBytes(dir / "save.db-shm", "shm");

    auto result = DamagedFile::MoveAside(File(), kNow);
    ASSERT_TRUE(result.moved) << result.error;
    const fs::path target = dir / "save.db.damaged-20240305-140709";
    EXPECT_EQ(result.movedTo, target);
    EXPECT_TRUE(HasBytes(target, "main"));
    EXPECT_TRUE(HasBytes(target.string() + "-wal", "wal"));
    EXPECT_TRUE(HasBytes(target.string() + "-shm", "shm"));
    EXPECT_FALSE(fs::exists(File()));
    EXPECT_FALSE(fs::exists(dir / "save.db-wal"));
    EXPECT_FALSE(fs::exists(dir / "save.db-shm"));
    // No journal was there before, so none may appear under the new name.
    EXPECT_FALSE(fs::exists(target.string() + "-journal"));
}

TEST_F(DamagedFileTest, NeverOverwritesAnEarlierDamagedFile) {
    // Two failures within one second, and a stray companion name already taken.
    WriteBytes(File(), "first");
    ASSERT_TRUE(DamagedFile::MoveAside(File(), kNow).moved);
    WriteBytes(dir / "save.db.damaged-20240305-140709-2-wal", "stray");
    WriteBytes(File(), "second");

    // The plain name is held by "first". The name with -2 is free for the main file, but its -wal
    // is taken by "stray", so the whole set goes on to -3.
    auto result = DamagedFile::MoveAside(File(), kNow);
    ASSERT_TRUE(result.moved) << result.error;
    EXPECT_EQ(result.movedTo, dir / "save.db.damaged-20240305-140709-3");
    EXPECT_TRUE(HasBytes(dir / "save.db.damaged-20240305-140709", "first"));
    EXPECT_TRUE(HasBytes(dir / "save.db.damaged-20240305-140709-2-wal", "stray"));
    EXPECT_TRUE(HasBytes(result.movedTo, "second"));
}

TEST_F(DamagedFileTest, AFailedMoveLeavesEverythingWhereItWas) {
    // The companion moves first and succeeds; the main file's new name is too long.
    const fs::path file = dir / std::string(235, 'n');
    WriteBytes(file, "main");
    WriteBytes(file.string() + "-wal", "wal");

    auto result = DamagedFile::MoveAside(file, kNow);
    EXPECT_FALSE(result.moved);
    EXPECT_NE(result.error.find(file.string()), std::string::npos) << result.error;
    EXPECT_TRUE(HasBytes(file, "main"));
    EXPECT_TRUE(HasBytes(file.string() + "-wal", "wal"));
    // Exactly the two files written above may remain; a third entry would be a leftover of the
    // attempt.
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir)) ++entries;
    EXPECT_EQ(entries, 2u);
}

// Each companion SQLite may keep beside a database, on its own.
class DamagedFileCompanionTest : public DamagedFileTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(DamagedFileCompanionTest, MovesWithTheFileUnderTheSameNewName) {
    const std::string suffix = GetParam();
    WriteBytes(File(), "main");
    WriteBytes(File().string() + suffix, "companion");

    auto result = DamagedFile::MoveAside(File(), kNow);
    ASSERT_TRUE(result.moved) << result.error;
    const fs::path target = dir / "save.db.damaged-20240305-140709";
    EXPECT_EQ(result.movedTo, target);
    EXPECT_TRUE(HasBytes(target, "main"));
    EXPECT_TRUE(HasBytes(target.string() + suffix, "companion"));
    EXPECT_FALSE(fs::exists(File().string() + suffix));
    EXPECT_FALSE(fs::exists(File()));
}

TEST_P(DamagedFileCompanionTest, ATakenCompanionNameSkipsThatNameForTheWholeSet) {
    const std::string suffix = GetParam();
    const fs::path first = dir / "save.db.damaged-20240305-140709";
    // Only the companion's name is taken, with no main file beside it. Checking the main name
    // alone would pick this one and then clash with the stray file.
    WriteBytes(first.string() + suffix, "stray");
    WriteBytes(File(), "main");

    auto result = DamagedFile::MoveAside(File(), kNow);
    ASSERT_TRUE(result.moved) << result.error;
    EXPECT_EQ(result.movedTo, dir / "save.db.damaged-20240305-140709-2");
    EXPECT_FALSE(fs::exists(first));
    EXPECT_TRUE(HasBytes(first.string() + suffix, "stray"));
    EXPECT_TRUE(HasBytes(result.movedTo, "main"));
}

INSTANTIATE_TEST_SUITE_P(Companions, DamagedFileCompanionTest, ::testing::Values("-wal", "-shm", "-journal"),
                         [](const auto& info) { return test_names::Identifier(info.param + 1); });  // without the dash

TEST_F(DamagedFileTest, AMissingFileIsReported) {
    auto result = DamagedFile::MoveAside(File(), kNow);
    EXPECT_FALSE(result.moved);
    EXPECT_NE(result.error.find(File().string()), std::string::npos);
}

}  // namespace
