/*
 * Checks a store of typed values that lives in memory and is written to one SQLite file. The usual
 * test sets values, ends the frame with CommitFrame, lets the store be destroyed and opens the
 * file again, so that what it reads comes from disk. The order matters: a file has one store at a
 * time, and a second Open is refused while the first lives. The later suites hand Open a damaged,
 * unusable, protected or locked path and read openReport to see which way it went, then check that
 * the bytes already on disk survived.
 */
#include "engine/storage/KeyValueStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "engine/storage/StorageTestSupport.h"
#include "engine/storage/WalCheckpointer.h"

using namespace engine;
using storage_test::HasBytes;
using storage_test::ReadBytes;
using storage_test::WriteBytes;

namespace {

namespace fs = std::filesystem;

class KeyValueStoreTest : public storage_test::TempDirTest {
protected:
    fs::path File() const { return dir / "save.db"; }
    // The store keeps the file locked until it is destroyed, so a test that opens twice must close
    // the first one by a scope or by reset.
    std::unique_ptr<KeyValueStore> OpenFile() { return KeyValueStore::Open(File()); }
};

// Runs SQL on a file through its own connection, as another program would.
void RawExec(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    // Copied before sqlite3_free, since the message belongs to SQLite's allocator.
    std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    // Checked last on purpose: a failed ASSERT returns at once and would skip freeing the message
    // and closing the connection, which could leave the file in use.
    ASSERT_EQ(rc, SQLITE_OK) << message;
}

// Compares bits because == calls 0.0 and -0.0 equal, and a lost sign of zero would go unnoticed.
bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// ---------------------------------------------------------------- round trips

TEST_F(KeyValueStoreTest, EveryKindRoundTripsAcrossAReopen) {
    const std::vector<std::pair<std::string, std::int32_t>> ints = {{"zero", 0},
                                                                    {"one", 1},
                                                                    {"minus", -1},
                                                                    {"min", std::numeric_limits<std::int32_t>::min()},
                                                                    {"max", std::numeric_limits<std::int32_t>::max()}};
    // These are the values a detour through decimal text or a careless conversion would spoil: the
    // sign of zero, the smallest denormal, the infinities. NaN is special as well, because SQLite
    // turns a NaN bound as a number into NULL, yet it has to come back as NaN.
    const std::vector<std::pair<std::string, float>> floats = {{"f.zero", 0.0f},
                                                               {"f.negzero", -0.0f},
                                                               {"f.tenth", 0.1f},
                                                               {"f.small", -3.25e-8f},
                                                               {"f.denormal", std::numeric_limits<float>::denorm_min()},
                                                               {"f.max", std::numeric_limits<float>::max()},
                                                               {"f.inf", std::numeric_limits<float>::infinity()},
                                                               {"f.neginf", -std::numeric_limits<float>::infinity()},
                                                               {"f.nan", std::numeric_limits<float>::quiet_NaN()}};
    // "s.text" looks like a number and must stay text, character for character. "s.nul" needs its
    // explicit length 3, as a plain literal would end at the NUL, and the last two entries put
    // multi-byte UTF-8 into the keys too.
    const std::vector<std::pair<std::string, std::string>> strings = {{"s.empty", ""},
                                                                      {"s.text", "1.23456789012346E+20"},
                                                                      {"s.controls", "line\nbreak\ttab\r"},
                                                                      {"s.nul", std::string("a\0b", 3)},
                                                                      {"s.long", std::string(100000, 'x')},
                                                                      {"金币_世界_1", "钻石 💎 Ünïcödé"},
                                                                      {"🔑", "ключ"}};

    {
        auto store = OpenFile();
        ASSERT_EQ(store->openReport().status, StoreOpenStatus::Opened);
        ASSERT_TRUE(store->isPersistent());
        for (const auto& [k, v] : ints) store->SetInt(k, v);
        for (const auto& [k, v] : floats) store->SetFloat(k, v);
        for (const auto& [k, v] : strings) store->SetString(k, v);
        ASSERT_TRUE(store->CommitFrame());
    }

    auto store = OpenFile();
    EXPECT_EQ(store->openReport().status, StoreOpenStatus::Opened);
    EXPECT_EQ(store->size(), ints.size() + floats.size() + strings.size());
    for (const auto& [k, v] : ints) {
        // The default 42 is not among the stored values, so a key that got lost cannot pass by
        // answering its default.
        EXPECT_EQ(store->GetInt(k, 42), v) << k;
        EXPECT_EQ(store->KindOf(k), KeyValueStore::Kind::Int) << k;
    }
    for (const auto& [k, v] : floats) {
        float got = store->GetFloat(k, 42.0f);
        // NaN is never equal to itself, and only being NaN is asked for, not one exact bit
        // pattern.
        if (std::isnan(v)) {
            EXPECT_TRUE(std::isnan(got)) << k;
        } else {
            EXPECT_TRUE(SameBits(got, v)) << k << ": " << got << " != " << v;
        }
        EXPECT_EQ(store->KindOf(k), KeyValueStore::Kind::Float) << k;
    }
    for (const auto& [k, v] : strings) {
        EXPECT_EQ(store->GetString(k, "default"), v) << k;
        EXPECT_EQ(store->KindOf(k), KeyValueStore::Kind::String) << k;
    }
}

TEST_F(KeyValueStoreTest, KeysAndValuesWithQuotesAndSqlAreStoredLiterally) {
    // Text that would do harm or change meaning if it were pasted into a statement: quotes,
    // comment marks, the wildcards of LIKE and SQLite's parameter forms such as ?1, :key, @k and
    // $k. The empty string is in the list because it is a key like any other.
    const std::vector<std::string> keys = {
        "it's", "\"quoted\"", "'); DROP TABLE kv; --", "x' OR '1'='1", "%", "_", "a%", "?1", ":key", "@k", "$k", "\\",
        "",     "kv",         "SELECT * FROM kv"};
    {
        auto store = OpenFile();
        for (const auto& k : keys) store->SetString(k, k + "|" + k);
        store->SetString("plain", "it's \"; DELETE FROM kv; --");
        ASSERT_TRUE(store->CommitFrame());
    }
    {
        auto store = OpenFile();
        // One more than the list because of "plain". The count also shows that no two of these
        // keys were merged into one row.
        ASSERT_EQ(store->size(), keys.size() + 1);
        for (const auto& k : keys) EXPECT_EQ(store->GetString(k), k + "|" + k) << k;
        EXPECT_EQ(store->GetString("plain"), "it's \"; DELETE FROM kv; --");
        // Wildcards are not patterns: deleting "%" takes that key alone.
        store->DeleteKey("%");
        ASSERT_TRUE(store->CommitFrame());
    }
    auto store = OpenFile();
    // Of the 16 entries only "%" is gone, which leaves the 15 of the list; treated as a pattern it
    // would have taken every key.
    EXPECT_EQ(store->size(), keys.size());
    EXPECT_FALSE(store->HasKey("%"));
    EXPECT_TRUE(store->HasKey("a%"));
    EXPECT_TRUE(store->HasKey("_"));
}

// ---------------------------------------------------------------- defaults and kinds

TEST_F(KeyValueStoreTest, MissingKeysAndKeysOfAnotherKindAnswerTheDefault) {
    {
        auto store = OpenFile();
        store->SetInt("int", 7);
        store->SetFloat("float", 2.5f);
        store->SetString("string", "text");
        store->SetString("digits", "123");
        store->CommitFrame();
    }
    auto store = OpenFile();  // the kinds come back from the file
    struct Case {
        const char* key;
        bool hasKey;
        std::int32_t asInt;
        float asFloat;
        const char* asString;
    };
    // Each row reads one key in all three kinds. A getter that meets another kind answers the
    // caller's default and converts nothing: the int 7 read as a float gives -1.0, not 7.0.
    const Case cases[] = {
        {"missing", false, -1, -1.0f, "def"}, {"int", true, 7, -1.0f, "def"},     {"float", true, -1, 2.5f, "def"},
        {"string", true, -1, -1.0f, "text"},  {"digits", true, -1, -1.0f, "123"},  // text is never parsed as a number
    };
    for (const Case& c : cases) {
        EXPECT_EQ(store->HasKey(c.key), c.hasKey) << c.key;
        EXPECT_EQ(store->GetInt(c.key, -1), c.asInt) << c.key;
        EXPECT_EQ(store->GetFloat(c.key, -1.0f), c.asFloat) << c.key;
        EXPECT_EQ(store->GetString(c.key, "def"), c.asString) << c.key;
    }
    EXPECT_EQ(store->KindOf("missing"), std::nullopt);
}

TEST_F(KeyValueStoreTest, SettingAnotherKindReplacesTheKind) {
    {
        auto store = OpenFile();
        store->SetString("key", "text");
        store->CommitFrame();
        // The text is already in the file through the commit before, so this replaces a stored row
        // and not just a pending change.
        store->SetInt("key", 3);
        store->CommitFrame();
    }
    auto store = OpenFile();
    EXPECT_EQ(store->KindOf("key"), KeyValueStore::Kind::Int);
    EXPECT_EQ(store->GetInt("key"), 3);
    EXPECT_EQ(store->GetString("key", "def"), "def");
    EXPECT_EQ(store->size(), 1u);
}

// ---------------------------------------------------------------- deleting

TEST_F(KeyValueStoreTest, DeleteAllEmptiesTheStoreAndTheFileTogetherWithLaterSets) {
    {
        auto store = OpenFile();
        for (int i = 0; i < 20; ++i) store->SetInt("k" + std::to_string(i), i);
        store->SetString("agreeUserAgreement", "1");
        ASSERT_TRUE(store->CommitFrame());

        store->DeleteAll();
        EXPECT_EQ(store->size(), 0u);
        EXPECT_FALSE(store->HasKey("k3"));
        EXPECT_EQ(store->GetInt("k3", -1), -1);
        store->SetInt("after", 1);  // lands in the same transaction as the clear
        // Clearing counts as one write however many keys it removes: 21 were held here, and the
        // clear plus "after" make 2.
        EXPECT_EQ(store->pendingWrites(), 2u);
        ASSERT_TRUE(store->CommitFrame());
        EXPECT_EQ(store->lastCommitWrites(), 2u);
    }
    auto store = OpenFile();
    EXPECT_EQ(store->size(), 1u);
    EXPECT_EQ(store->GetInt("after"), 1);
    // Rows from before the clear must not come back, so the clear has to run before the new set
    // within the transaction.
    EXPECT_FALSE(store->HasKey("agreeUserAgreement"));
}

TEST_F(KeyValueStoreTest, DeleteKeyPersistsAndAMissingKeyCostsNoWrite) {
    {
        auto store = OpenFile();
        store->SetInt("a", 1);
        store->SetInt("b", 2);
        store->CommitFrame();
        // A delete is a pending write of its own. Dropping the key from memory alone would bring
        // it back at the next open.
        store->DeleteKey("a");
        store->DeleteKey("never-set");
        EXPECT_FALSE(store->HasKey("a"));
        EXPECT_EQ(store->pendingWrites(), 1u);
        store->CommitFrame();
        EXPECT_EQ(store->lastCommitWrites(), 1u);
    }
    auto store = OpenFile();
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_EQ(store->GetInt("b"), 2);
}

// ---------------------------------------------------------------- frame commits

TEST_F(KeyValueStoreTest, AValueSetSeveralTimesInAFrameIsWrittenOnce) {
    {
        auto store = OpenFile();
        store->SetInt("gold", 1);
        store->SetInt("gold", 2);
        store->SetInt("gold", 3);
        store->SetString("name", "first");
        // Pending writes count changed keys, not calls: four sets on two keys make 2.
        EXPECT_EQ(store->pendingWrites(), 2u);
        ASSERT_TRUE(store->CommitFrame());
        EXPECT_EQ(store->lastCommitWrites(), 2u);
        EXPECT_EQ(store->pendingWrites(), 0u);

        // Nothing changed: nothing written.
        ASSERT_TRUE(store->CommitFrame());
        // An empty commit sets the number back to 0 and does not keep the 2 of the commit before.
        EXPECT_EQ(store->lastCommitWrites(), 0u);

        // Setting what is already held is no change.
        store->SetInt("gold", 3);
        store->SetString("name", "first");
        EXPECT_EQ(store->pendingWrites(), 0u);

        // There and back within a frame is still one write of the final value.
        store->SetInt("gold", 10);
        store->SetInt("gold", 3);
        // The delete and the set after it merge in the same way, so "gold" and "name" together
        // make two writes.
        store->DeleteKey("name");
        store->SetString("name", "second");
        ASSERT_TRUE(store->CommitFrame());
        EXPECT_EQ(store->lastCommitWrites(), 2u);
    }
    auto store = OpenFile();
    EXPECT_EQ(store->GetInt("gold"), 3);
    EXPECT_EQ(store->GetString("name"), "second");
}

// A frame's changed keys go out in statements of several rows: every count, with every
// kind mixed in one statement, comes back after a reopen.
class KeyValueStoreBatchTest : public KeyValueStoreTest, public ::testing::WithParamInterface<int> {};

TEST_P(KeyValueStoreBatchTest, EveryChangedKeyOfAFrameIsWritten) {
    const int n = GetParam();
    auto key = [](int i) { return "k" + std::to_string(i); };
    {
        auto store = OpenFile();
        store->SetInt("untouched", 5);
        // Its commit leaves k0 in the file as -1, so the batch below has to replace a row as well
        // as add new ones. A plain insert would fail on that key.
        store->SetInt(key(0), -1);  // in the file before: this frame replaces it
        ASSERT_TRUE(store->CommitFrame());
        for (int i = 0; i < n; ++i) {
            // The kinds alternate, so neighbouring rows differ: k0 is an int, k1 the float 1.5, k2
            // the text "v2", and k3 an int again.
            if (i % 3 == 0) store->SetInt(key(i), i);
            else if (i % 3 == 1) store->SetFloat(key(i), i + 0.5f);
            else store->SetString(key(i), "v" + std::to_string(i));
        }
        ASSERT_TRUE(store->CommitFrame());
        EXPECT_EQ(store->lastCommitWrites(), static_cast<std::size_t>(n));
    }
    auto store = OpenFile();
    // The extra one is "untouched"; k0 was there before and is replaced, so it does not count
    // twice.
    EXPECT_EQ(store->size(), static_cast<std::size_t>(n) + 1);
    EXPECT_EQ(store->GetInt("untouched"), 5);
    for (int i = 0; i < n; ++i) {
        // The default -7 cannot be mistaken for a stored value, as each i is 0 or more. The floats
        // can be compared exactly because i + 0.5 has no rounding at these sizes.
        if (i % 3 == 0) EXPECT_EQ(store->GetInt(key(i), -7), i) << i;
        else if (i % 3 == 1) EXPECT_EQ(store->GetFloat(key(i), -7), i + 0.5f) << i;
        else EXPECT_EQ(store->GetString(key(i)), "v" + std::to_string(i)) << i;
    }
}

// With 1 there is a single int and 3 is the first count with all three kinds. The neighbours 63,
// 64 and 65 would show a row lost or repeated where one statement ends and the next begins, and
// 130 and 1000 need long runs.
INSTANTIATE_TEST_SUITE_P(Counts, KeyValueStoreBatchTest, ::testing::Values(1, 2, 3, 7, 63, 64, 65, 130, 1000));

// The log is folded into the file beside the frames once it holds kFrames pages, long
// before the writer would checkpoint itself (kWriterFrames): it stops growing although
// no Save runs, and what was committed is all there after a reopen.
TEST_F(KeyValueStoreTest, TheLogIsFoldedInBesideTheFramesAndStopsGrowing) {
    // Counts the frames this test commits: 60 frames of some 40 pages give the 2,400 pages the log
    // would reach if it were not folded in.
    constexpr int kFrames = 60;
    const std::string big(3000, 'x');  // some 40 pages a frame
    std::uintmax_t longest = 0;
    {
        auto store = OpenFile();
        for (int frame = 0; frame < kFrames; ++frame) {
            // The frame number at the end makes each value new. Setting the same text again would
            // be no change and would add nothing to the log.
            for (int k = 0; k < 30; ++k) store->SetString("k" + std::to_string(k), big + std::to_string(frame));
            ASSERT_TRUE(store->CommitFrame());
            std::this_thread::sleep_for(std::chrono::milliseconds(30));  // the time between frames
            std::error_code ec;
            // The longest size seen is kept, since the log may be short again by the end of the
            // run. The overload with an error code does not throw; for a log that is not there it
            // gives the largest possible number, and the limit below would then fail.
            longest = std::max(longest, fs::file_size(dir / "save.db-wal", ec));
        }
    }
    // Unfolded, the log would hold every page written: some 2,400.
    static_assert(2000 < WalCheckpointer::kWriterFrames);
    // A log entry is a page of 4096 bytes behind a header of 24, together 4120, so the limit is
    // 2000 entries or 8,240,000 bytes. The assertion above keeps that limit below the writer's own
    // threshold: staying under it cannot be put down to the writer.
    EXPECT_LT(longest, 2000u * 4120) << longest / 4120 << " pages";
    auto store = OpenFile();
    // The value of the last frame, number 59, proves that folding while frames were being written
    // lost nothing.
    EXPECT_EQ(store->GetString("k29"), big + std::to_string(kFrames - 1));
}

// The periodic flush commits at once and folds the log into the main file beside the
// frame: a moment later the main file itself holds the value.
TEST_F(KeyValueStoreTest, FlushCommitsAndFoldsTheLogInBesideTheFrame) {
    auto store = OpenFile();
    store->SetString("marker", "a value only a flush puts in the main file");
    ASSERT_TRUE(store->CommitFrame());
    // In WAL mode a commit goes to the log first. This shows the text is not in the main file yet,
    // without which finding it later would prove nothing.
    EXPECT_EQ(ReadBytes(File()).find("only a flush puts"), std::string::npos) << "committed to the log alone";
    store->SetInt("gold", 12);
    ASSERT_TRUE(store->Flush());
    EXPECT_EQ(store->pendingWrites(), 0u);
    bool folded = false;
    // Polls because Flush does not wait for the folding to end. The loop leaves as soon as the
    // text shows up and gives up after 5000 waits of at least a millisecond each.
    for (int wait = 0; wait < 5000 && !folded; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        folded = ReadBytes(File()).find("only a flush puts") != std::string::npos;
    }
    EXPECT_TRUE(folded);
}

TEST_F(KeyValueStoreTest, DestroyingTheStoreWritesWhatIsPending) {
    {
        auto store = OpenFile();
        // There is no CommitFrame here, so the value can reach the file only through the store's
        // destructor.
        store->SetFloat("volume", 0.75f);
    }
    EXPECT_EQ(OpenFile()->GetFloat("volume"), 0.75f);
}

TEST_F(KeyValueStoreTest, FileIsInWalModeAndSaveLeavesNothingInTheWal) {
    auto store = OpenFile();
    for (int i = 0; i < 100; ++i) store->SetInt("k" + std::to_string(i), i);
    ASSERT_TRUE(store->CommitFrame());
    std::string header = ReadBytes(File()).substr(0, 20);
    ASSERT_EQ(header.size(), 20u);
    // SQLite's opening text is 16 bytes long and ends in a NUL, which is why the literal is given
    // its length. The two version bytes at offsets 18 and 19 follow after the page size.
    EXPECT_EQ(header.substr(0, 16), std::string("SQLite format 3\0", 16));
    EXPECT_EQ(header[18], 2) << "write version: WAL";
    EXPECT_EQ(header[19], 2) << "read version: WAL";
    // The log must hold something before Save, or finding it empty afterwards would say nothing.
    EXPECT_GT(fs::file_size(dir / "save.db-wal"), 0u);

    ASSERT_TRUE(store->Save());
    // The log is emptied but still there while the store is open: file_size would throw if it had
    // been removed.
    EXPECT_EQ(fs::file_size(dir / "save.db-wal"), 0u);  // everything is in the file itself
    EXPECT_TRUE(store->Save());                         // and saving again is harmless
}

TEST_F(KeyValueStoreTest, ACommitThatCannotWriteKeepsItsChangesForTheNextOne) {
    auto store = OpenFile();
    store->SetInt("before", 1);
    ASSERT_TRUE(store->CommitFrame());

    // Another connection holds the write lock.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(File().c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once. A plain BEGIN would take it only at the first
    // write, and the commits below would go through.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    store->SetInt("gold", 5);
    store->SetString("name", "x");
    EXPECT_FALSE(store->CommitFrame());
    // Failing twice shows that a failed commit neither drops the pending changes nor counts them
    // again, and gives the log a chance to repeat itself.
    EXPECT_FALSE(store->CommitFrame());
    EXPECT_EQ(store->lastCommitWrites(), 0u);
    EXPECT_EQ(store->pendingWrites(), 2u);
    EXPECT_EQ(store->GetInt("gold"), 5);  // memory keeps the change
    EXPECT_EQ(log->Count("cannot write " + File().string()), 1u) << "logged once, not every frame";

    ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    EXPECT_TRUE(store->CommitFrame());
    // Both changes held back go out with the first commit that succeeds, without being set again.
    EXPECT_EQ(store->lastCommitWrites(), 2u);
    EXPECT_TRUE(log->Contains(LogLevel::Info, "works again"));
    // Gives up the file before it is opened again, which would be refused otherwise.
    store.reset();

    auto reopened = OpenFile();
    EXPECT_EQ(reopened->GetInt("gold"), 5);
    EXPECT_EQ(reopened->GetString("name"), "x");
    EXPECT_EQ(reopened->GetInt("before"), 1);
}

// ---------------------------------------------------------------- a killed process

enum class Death { Kill, Exit };

class KeyValueStoreKillTest : public KeyValueStoreTest, public ::testing::WithParamInterface<Death> {};

// A forked child commits five frames, leaves a sixth pending and dies; the parent then opens what
// is left. Nothing of the sixth frame may show, neither its sets nor its delete.
TEST_P(KeyValueStoreKillTest, KeepsExactlyTheCommittedFrames) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // No test macros here: the child only writes and dies.
        auto store = KeyValueStore::Open(File());
        for (int frame = 1; frame <= 5; ++frame) {
            store->SetInt("frame", frame);
            store->SetString("s" + std::to_string(frame), std::string(1000, static_cast<char>('a' + frame)));
            store->SetFloat("time", frame * 0.5f);
            // A failed commit ends the child with code 3, which the parent's check of the status
            // turns into a test failure.
            if (!store->CommitFrame()) _exit(3);
        }
        store->SetInt("frame", 99);
        store->SetString("uncommitted", "lost");
        // This delete is never committed, so "s1" has to be there again for the parent.
        store->DeleteKey("s1");
        if (GetParam() == Death::Kill) raise(SIGKILL);
        // _exit runs no destructors. Leaving the block normally would destroy the store, which
        // writes what is pending, and would also let the child run on through the remaining tests.
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    if (GetParam() == Death::Kill) {
        // Makes sure the child died in the way intended, and not from an earlier crash that would
        // leave fewer frames to find.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
    } else {
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }

    auto store = OpenFile();
    EXPECT_EQ(store->openReport().status, StoreOpenStatus::Opened);
    EXPECT_EQ(store->GetInt("frame"), 5);
    EXPECT_EQ(store->GetFloat("time"), 2.5f);
    for (int frame = 1; frame <= 5; ++frame)
        EXPECT_EQ(store->GetString("s" + std::to_string(frame)), std::string(1000, static_cast<char>('a' + frame)));
    EXPECT_FALSE(store->HasKey("uncommitted"));
    // "frame", "time" and "s1" to "s5" make 7.
    EXPECT_EQ(store->size(), 7u);
}

INSTANTIATE_TEST_SUITE_P(KeyValueStore, KeyValueStoreKillTest, ::testing::Values(Death::Kill, Death::Exit),
                         [](const auto& info) { return info.param == Death::Kill ? "SIGKILL" : "ExitWithoutClosing"; });

// ---------------------------------------------------------------- damaged files

struct Damage {
    const char* name;
    // Leaves a damaged file at the given path and closes whatever it opened there, because the
    // test opens the same path right after.
    std::function<void(const fs::path&)> make;
    const char* reasonHas;  // part of the reason, from SQLite or from the checks
    // GoogleTest finds this by argument lookup and prints the case's name; without it a failure
    // would show the raw bytes of the struct.
    friend void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }
};

class KeyValueStoreDamageTest : public KeyValueStoreTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(KeyValueStoreDamageTest, FileIsMovedAsideWithItsBytesAndANewStoreWorks) {
    GetParam().make(File());
    // Read before the store sees the file, so that the moved file can be compared byte for byte.
    const std::string original = ReadBytes(File());
    ASSERT_FALSE(original.empty());

    auto store = OpenFile();
    // Held by value, since it is still needed at the end of the test, after the store has been
    // destroyed.
    const StoreOpenReport report = store->openReport();
    ASSERT_EQ(report.status, StoreOpenStatus::MovedAside) << report.reason;
    EXPECT_NE(report.reason.find(GetParam().reasonHas), std::string::npos) << report.reason;
    EXPECT_EQ(report.movedTo.parent_path(), dir);
    // The name carries the real time here, so only its shape is checked: eight digits, six digits
    // and perhaps a counter.
    EXPECT_TRUE(
        std::regex_match(report.movedTo.filename().string(), std::regex(R"(save\.db\.damaged-\d{8}-\d{6}(-\d+)?)")))
        << report.movedTo;
    EXPECT_TRUE(HasBytes(report.movedTo, original));
    EXPECT_TRUE(log->Contains(LogLevel::Error, File().string()));
    EXPECT_TRUE(log->Contains(LogLevel::Error, report.reason));
    EXPECT_TRUE(log->Contains(LogLevel::Error, report.movedTo.string()));

    EXPECT_TRUE(store->isPersistent());
    EXPECT_EQ(store->size(), 0u);
    store->SetInt("fresh", 1);
    ASSERT_TRUE(store->Save());
    store.reset();
    auto reopened = OpenFile();
    EXPECT_EQ(reopened->openReport().status, StoreOpenStatus::Opened);
    EXPECT_EQ(reopened->GetInt("fresh"), 1);
    // Compared once more after the new store has written, saved and been reopened: working at the
    // old path must not touch the file set aside.
    EXPECT_TRUE(HasBytes(report.movedTo, original));
}

void Garbage(const fs::path& file) {
    std::string bytes;
    // A fixed pattern that repeats every 251 bytes, so each run gets the same file. It starts with
    // 0 and then 7919 % 251 = 138, not with the text a SQLite file opens with.
    for (int i = 0; i < 5000; ++i) bytes += static_cast<char>((i * 7919) % 251);
    WriteBytes(file, bytes);
}

void CorruptPages(const fs::path& file) {
    {
        auto store = KeyValueStore::Open(file);
        for (int i = 0; i < 2000; ++i) store->SetString("key" + std::to_string(i), std::string(50, 'v'));
        // Save moves all rows out of the log into the main file, the one that gets damaged below.
        // The end of the block then closes the store before its bytes are read and rewritten.
        store->Save();
    }
    std::string bytes = ReadBytes(file);
    // The overwrite goes from byte 4104 up to byte 12287, so the file has to be longer than three
    // pages of 4096. With the first page intact SQLite still takes it for a database, and the
    // damage has to be found by a check of the contents.
    ASSERT_GT(bytes.size(), 3u * 4096);
    // Overwrite the second page (the table's root) and a leaf after it; the header stays valid.
    for (std::size_t i = 4096 + 8; i < 3 * 4096; ++i) bytes[i] = static_cast<char>(0xA5);
    WriteBytes(file, bytes);
}

// The four cases get further and further into the opening: not SQLite at all, SQLite with broken
// pages, a sound database with other tables, and a table named kv whose columns are not key, kind
// and value. Each has its own part of the reason, so a case caught by the wrong check fails.
INSTANTIATE_TEST_SUITE_P(
    KeyValueStore, KeyValueStoreDamageTest,
    ::testing::Values(Damage{"Garbage", Garbage, "file is not a database"},
                      Damage{"CorruptedPages", CorruptPages, "integrity check failed"},
                      Damage{"DatabaseOfAnotherProgram",
                             [](const fs::path& f) {
                                 RawExec(
                                     f,
                                     "CREATE TABLE users (id INTEGER, name TEXT); INSERT INTO users VALUES (1, 'a')");
                             },
                             "another kind"},
                      Damage{"KvTableOfWrongShape",
                             [](const fs::path& f) {
                                 RawExec(f, "CREATE TABLE kv (k TEXT, v TEXT); INSERT INTO kv VALUES ('a', 'b')");
                             },
                             "wrong shape"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeyValueStoreTest, CompanionFilesMoveWithTheDamagedFile) {
    // SQLite ties these companions to a database by name alone. Any left behind under the old name
    // would be taken as belonging to the new file.
    Garbage(File());
    WriteBytes(dir / "save.db-wal", "old wal bytes");
    WriteBytes(dir / "save.db-shm", "old shm bytes");
    WriteBytes(dir / "save.db-journal", "old journal bytes");

    auto store = OpenFile();
    ASSERT_EQ(store->openReport().status, StoreOpenStatus::MovedAside);
    fs::path moved = store->openReport().movedTo;
    EXPECT_TRUE(HasBytes(moved.string() + "-wal", "old wal bytes"));
    EXPECT_TRUE(HasBytes(moved.string() + "-shm", "old shm bytes"));
    // A rollback journal left beside the damaged file belongs to it, not to the new store.
    EXPECT_TRUE(HasBytes(moved.string() + "-journal", "old journal bytes"));
    EXPECT_FALSE(fs::exists(dir / "save.db-journal"));
    store->SetInt("fresh", 1);
    ASSERT_TRUE(store->CommitFrame());
    // The new store has a log of its own by now, under the same name, so its contents are compared
    // and not its existence.
    EXPECT_FALSE(HasBytes(dir / "save.db-wal", "old wal bytes"));
}

TEST_F(KeyValueStoreTest, AnEmptyFileIsANewStoreAndNothingIsMovedAside) {
    // What a crash between creating the file and its first write leaves.
    WriteBytes(File(), "");
    {
        auto store = OpenFile();
        // SQLite takes a file of zero bytes for a new database, so the store can go on with it as
        // it is.
        EXPECT_EQ(store->openReport().status, StoreOpenStatus::Opened) << store->openReport().reason;
        EXPECT_TRUE(store->openReport().movedTo.empty());
        EXPECT_TRUE(store->isPersistent());
        EXPECT_EQ(store->size(), 0u);
        store->SetInt("gold", 3);
        ASSERT_TRUE(store->Save());
    }
    // Looks through the folder itself and does not rely on the report alone.
    for (const auto& entry : fs::directory_iterator(dir))
        EXPECT_EQ(entry.path().filename().string().find(".damaged-"), std::string::npos) << entry.path();
    EXPECT_FALSE(log->Contains(LogLevel::Error, ""));
    EXPECT_EQ(OpenFile()->GetInt("gold"), 3);
}

TEST_F(KeyValueStoreTest, RowsThatDoNotFitTheirKindAreSkippedAndTheRestLoads) {
    // The value column has no type, so SQLite keeps what is inserted and each row can contradict
    // its kind: 1 stands for int, 2 for float, 3 for text. 5000000000 is beyond the int32 limit of
    // 2147483647, 1e300 is beyond the float limit of about 3.4e38, and 9 is no kind at all.
    RawExec(File(),
            "CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID;"
            "INSERT INTO kv VALUES ('good', 1, 5), ('big', 1, 5000000000), ('textAsInt', 1, 'x'),"
            "  ('numberAsString', 3, 12), ('unknownKind', 9, 'x'), ('hugeFloat', 2, 1e300), ('name', 3, 'ok')");
    {
        auto store = OpenFile();
        EXPECT_EQ(store->openReport().status, StoreOpenStatus::Opened);
        EXPECT_EQ(store->size(), 2u);
        EXPECT_EQ(store->GetInt("good"), 5);
        EXPECT_EQ(store->GetString("name"), "ok");
        for (const char* bad : {"big", "textAsInt", "numberAsString", "unknownKind", "hugeFloat"}) {
            EXPECT_FALSE(store->HasKey(bad)) << bad;
            // Each skipped row is named in a warning, so a value that vanished can be traced to
            // its key.
            EXPECT_TRUE(log->Contains(LogLevel::Warning, std::string("\"") + bad + "\"")) << bad;
        }
        // The key is unknown to the store while its row was in the file, so the write has to
        // replace; a plain insert would break the primary key.
        store->SetInt("big", 7);  // a new value replaces the bad row
    }
    EXPECT_EQ(OpenFile()->GetInt("big"), 7);
}

// ---------------------------------------------------------------- unusable paths

struct Unusable {
    const char* name;
    // Sets the scene inside the test's folder; the path returned need not exist.
    std::function<fs::path(const fs::path& dir)> make;  // answers the path to open
    const char* reasonHas;
    friend void PrintTo(const Unusable& u, std::ostream* os) { *os << u.name; }
};

class KeyValueStoreUnusableTest : public KeyValueStoreTest, public ::testing::WithParamInterface<Unusable> {};

TEST_P(KeyValueStoreUnusableTest, FallsBackToMemoryAndLeavesThePathAlone) {
    fs::path file = GetParam().make(dir);
    const bool existed = fs::exists(file);
    // Stays empty when the path is a folder or does not exist, and the comparison of bytes at the
    // end is then left out.
    const std::string before = fs::is_regular_file(file) ? ReadBytes(file) : "";

    auto store = KeyValueStore::Open(file);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->openReport().status, StoreOpenStatus::InMemory);
    EXPECT_NE(store->openReport().reason.find(GetParam().reasonHas), std::string::npos) << store->openReport().reason;
    EXPECT_FALSE(store->isPersistent());
    // The path asked for is still answered, though nothing will be written there.
    EXPECT_EQ(store->path(), file);
    EXPECT_TRUE(log->Contains(LogLevel::Error, file.string()));
    EXPECT_TRUE(log->Contains(LogLevel::Error, "in memory only"));

    store->SetInt("gold", 5);
    // Commits and saves succeed without a file, so callers can go on without treating this store
    // as a special case.
    EXPECT_TRUE(store->CommitFrame());
    EXPECT_TRUE(store->Save());
    EXPECT_EQ(store->GetInt("gold"), 5);
    store.reset();

    // Nothing may be created where nothing was, nor removed where something was. This comes after
    // reset, so that the destructor's work is covered too.
    EXPECT_EQ(fs::exists(file), existed);
    if (!before.empty()) {
        EXPECT_TRUE(HasBytes(file, before));
    }
}

INSTANTIATE_TEST_SUITE_P(
    KeyValueStore, KeyValueStoreUnusableTest,
    ::testing::Values(Unusable{"FolderWhereTheFileShouldBe",
                               [](const fs::path& d) {
                                   fs::create_directory(d / "save.db");
                                   WriteBytes(d / "save.db" / "inside", "kept");
                                   return d / "save.db";
                               },
                               "folder"},
                      Unusable{"ParentIsAFile",
                               [](const fs::path& d) {
                                   WriteBytes(d / "blocker", "a file");
                                   // "blocker" is a plain file, so no folder can be made at that
                                   // place.
                                   return d / "blocker" / "save.db";
                               },
                               "cannot create its folder"},
                      // The aside name would exceed the longest file name, so the damaged file cannot move.
                      Unusable{"DamagedAndCannotBeMoved",
                               [](const fs::path& d) {
                                   // The name has 243 characters and fits into the usual 255, but
                                   // the aside suffix of 24 would bring it to 267.
                                   fs::path f = d / (std::string(240, 'n') + ".db");
                                   Garbage(f);
                                   return f;
                               },
                               "could not be moved aside"},
                      Unusable{"NoFileNamed", [](const fs::path&) { return fs::path(); }, "no file"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- healthy files it may not use

// Names in `folder` that look like a file moved aside.
std::vector<std::string> AsideFiles(const fs::path& folder) {
    // Only names are gathered, so a test can simply ask whether the list is empty.
    std::vector<std::string> out;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().find(".damaged-") != std::string::npos)
            out.push_back(entry.path().filename().string());
    return out;
}

struct Protected {
    const char* name;
    bool folder;            // the folder is protected, else the file
    const char* reasonHas;  // part of the reason
    friend void PrintTo(const Protected& p, std::ostream* os) { *os << p.name; }
};

class KeyValueStoreProtectedTest : public KeyValueStoreTest, public ::testing::WithParamInterface<Protected> {};

// A file that is merely protected must not be treated as damaged: it is not moved, and the store
// works in memory until the protection is gone.
TEST_P(KeyValueStoreProtectedTest, AHealthyFileThatMayNotBeWrittenIsLeftWhereItIs) {
    const fs::path folder = dir / "saves";
    fs::create_directory(folder);
    const fs::path file = folder / "save.db";
    {
        auto store = KeyValueStore::Open(file);
        store->SetInt("gold", 9);
    }
    // With these gone the main file has to be usable on its own, and the read-only folder case
    // begins without files that could be reused.
    for (const char* c : {"save.db-wal", "save.db-shm"}) fs::remove(folder / c);
    const std::string before = ReadBytes(file);
    {
        storage_test::WriteProtection protection(GetParam().folder ? folder : file);
        // Root, for one, may write whatever the permission bits say. The protection would then
        // have no effect and the checks below would fail for no fault of the store.
        if (!protection.active()) GTEST_SKIP() << "neither permissions nor attributes bind this user here";

        auto store = KeyValueStore::Open(file);
        const StoreOpenReport& report = store->openReport();
        EXPECT_EQ(report.status, StoreOpenStatus::NoPermission) << report.reason;
        EXPECT_NE(report.reason.find(GetParam().reasonHas), std::string::npos) << report.reason;
        EXPECT_TRUE(report.movedTo.empty());
        EXPECT_FALSE(store->isPersistent());
        // The store starts empty: the 9 in the file is not shown, and changes made here are not
        // kept.
        EXPECT_EQ(store->size(), 0u);
        EXPECT_TRUE(log->Contains(LogLevel::Error, file.string()));
        EXPECT_TRUE(log->Contains(LogLevel::Error, "left as it is"));
        store->SetInt("gold", 10);
        EXPECT_TRUE(store->CommitFrame());
        // Destroyed before the file is compared, because the destructor writes pending changes and
        // must not reach this file either.
        store.reset();
        EXPECT_TRUE(HasBytes(file, before));
        EXPECT_TRUE(AsideFiles(folder).empty());
    }
    // Once the player lifts the protection the save is all there.
    auto store = KeyValueStore::Open(file);
    EXPECT_EQ(store->openReport().status, StoreOpenStatus::Opened) << store->openReport().reason;
    // The 9 from before the protection, not the 10 set while the store was in memory.
    EXPECT_EQ(store->GetInt("gold"), 9);
}

INSTANTIATE_TEST_SUITE_P(KeyValueStore, KeyValueStoreProtectedTest,
                         ::testing::Values(Protected{"ReadOnlyFileInAWritableFolder", false, "the file is read-only"},
                                           Protected{"ReadableFileInAReadOnlyFolder", true, "may not be written"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeyValueStoreTest, ASecondStoreOnTheSameFileIsRefusedAndTouchesNothing) {
    auto first = OpenFile();
    first->SetInt("gold", 3);
    // Save rather than CommitFrame, so that the value is in the main file, whose bytes are
    // compared below.
    ASSERT_TRUE(first->Save());
    const std::string before = ReadBytes(File());

    // Both stores are in one process here. POSIX record locks do not conflict within a process, so
    // a lock resting on those alone would let the second one in.
    auto second = OpenFile();
    EXPECT_EQ(second->openReport().status, StoreOpenStatus::Locked) << second->openReport().reason;
    EXPECT_NE(second->openReport().reason.find("another copy of the game"), std::string::npos);
    EXPECT_FALSE(second->isPersistent());
    EXPECT_FALSE(second->HasKey("gold"));
    // Set and then destroyed: neither the change nor the destructor's write may get to the file
    // the first store holds.
    second->SetInt("gold", 100);
    second.reset();
    EXPECT_TRUE(HasBytes(File(), before));
    EXPECT_TRUE(AsideFiles(dir).empty());

    // The first store goes on writing; once it is gone the file opens again.
    first->SetInt("gold", 4);
    EXPECT_TRUE(first->Save());
    first.reset();
    auto third = OpenFile();
    EXPECT_EQ(third->openReport().status, StoreOpenStatus::Opened);
    EXPECT_EQ(third->GetInt("gold"), 4);
}

TEST_F(KeyValueStoreTest, AnotherProcessHoldsTheLockUntilItIsKilled) {
    // The child reports through this pipe once it has the file open and a value committed. The
    // parent waits for that byte, so its own attempt cannot come too early.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(ready[0]);
        auto store = KeyValueStore::Open(File());
        store->SetInt("gold", 7);
        if (!store->CommitFrame()) _exit(3);
        // Sends what Open reported, so the parent can tell a child holding the file from one that
        // fell back to memory.
        char one = store->openReport().status == StoreOpenStatus::Opened ? '1' : '0';
        if (write(ready[1], &one, 1) != 1) _exit(4);
        for (;;) pause();  // killed by the parent
    }
    // The parent closes its copy of the writing end before it reads. If the child dies early, read
    // then sees the end of the pipe and returns 0, where it would otherwise wait forever.
    close(ready[1]);
    char got = 0;
    ASSERT_EQ(read(ready[0], &got, 1), 1);
    close(ready[0]);
    ASSERT_EQ(got, '1');

    {
        auto store = OpenFile();
        EXPECT_EQ(store->openReport().status, StoreOpenStatus::Locked) << store->openReport().reason;
        EXPECT_TRUE(log->Contains(LogLevel::Error, File().string()));
    }
    // SIGKILL cannot be caught, so the child has no chance to give the lock back itself.
    kill(child, SIGKILL);
    int status = 0;
    // Waits until the process is really gone; opening right after kill could still find the lock
    // held.
    ASSERT_EQ(waitpid(child, &status, 0), child);

    // The kernel took the lock with the process: no stale lock is left behind.
    auto store = OpenFile();
    EXPECT_EQ(store->openReport().status, StoreOpenStatus::Opened) << store->openReport().reason;
    EXPECT_EQ(store->GetInt("gold"), 7);
}

TEST_F(KeyValueStoreTest, InMemoryStoreBehavesLikeTheFileStore) {
    auto store = KeyValueStore::OpenInMemory();
    EXPECT_TRUE(store->path().empty());
    EXPECT_FALSE(store->isPersistent());
    // A store asked for in memory reports Opened. InMemory is kept for the case where a file was
    // wanted and could not be used.
    EXPECT_EQ(store->openReport().status, StoreOpenStatus::Opened);
    store->SetInt("a", 1);
    store->SetInt("a", 2);
    store->SetString("b", "x");
    ASSERT_TRUE(store->CommitFrame());
    EXPECT_EQ(store->lastCommitWrites(), 2u);
    EXPECT_EQ(store->GetInt("a"), 2);
    EXPECT_EQ(store->GetInt("b", -1), -1);
    store->DeleteAll();
    ASSERT_TRUE(store->Save());
    // The clear is one write here too, although two keys were held.
    EXPECT_EQ(store->lastCommitWrites(), 1u);
    EXPECT_EQ(store->size(), 0u);
    EXPECT_TRUE(log->lines().empty());
}

}  // namespace
