/*
 * Tests how SheetManager turns the bytes of a sheet into records. A test either puts its own byte
 * source in place or leaves the default one, which reads through the engine's resources.
 * GetSheetInfo decodes a sheet by name, while GetLanguage and GetLanguageList share one load, made
 * on first use and then kept. The fixture destroys the framework singletons around each test, so a
 * byte source has to be set anew in every test that wants one.
 */
#include "framework/sheets/SheetManager.h"

#include <filesystem>
#include <optional>
#include <string>

#include "engine/resources/Resources.h"
#include "framework/sheets/Language.pb.h"
#include "framework/support/FrameworkTest.h"
#include "framework/support/LanguageSheet.h"
#include "framework/support/TempDir.h"

namespace framework {
namespace {

using test::LanguageRecord;

class SheetManagerTest : public test::FrameworkTest {
protected:
    // Members are initialised after the base class constructor has destroyed the old singletons,
    // so this refers to the instance made for the current test.
    SheetManager& sheets = SheetManager::Instance();
    const std::vector<LanguageRecord> records = {
        {"^one", "一", "one"},
        {"^two", "二", "two"},
        {"^three", "三", ""},
    };
};

TEST_F(SheetManagerTest, DecodesASheetWrittenByTheMessageClasses) {
    std::string asked;
    const std::string bytes = test::LanguageSheetBytes(records);
    // The source is asked for a name with the "Sheets/" folder in front and no file extension. It
    // captures locals by reference, so it must not be called after the test body ends.
    sheets.SetByteSource([&](std::string_view name) -> std::optional<std::string> {
        asked = name;
        return bytes;
    });
    std::optional<sheets::LanguageList> sheet = sheets.GetSheetInfo<sheets::LanguageList>("Language");
    EXPECT_EQ(asked, "Sheets/Language");
    ASSERT_TRUE(sheet);
    ASSERT_EQ(sheet->items_size(), 3);
    EXPECT_EQ(sheet->items(1).lang(), "^two");
    EXPECT_EQ(sheet->items(1).cn(), "二");
    EXPECT_EQ(sheet->items(2).en(), "");
    // The empty text is part of every message, so this asks for no error of any kind.
    EXPECT_FALSE(log->Contains(engine::LogLevel::Error, ""));
}

TEST_F(SheetManagerTest, DamagedBytesFailCleanlyNamingTheFile) {
    const std::string good = test::LanguageSheetBytes(records);
    // One byte short, the last record claims more bytes than are left. Half the size plus one ends
    // inside the second record. Four 0xff bytes are a number without an end, since each of them
    // says that another byte follows.
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"cut short by one byte", good.substr(0, good.size() - 1)},
        {"cut in the middle of a record", good.substr(0, good.size() / 2 + 1)},
        {"not a sheet at all", std::string("\xff\xff\xff\xff", 4)},
    };
    for (const auto& c : cases) {
        // Without this, the messages of the previous case would satisfy the checks of the next
        // one.
        log->Clear();
        test::UseSheetBytes(c.bytes);
        EXPECT_FALSE(sheets.GetSheetInfo<sheets::LanguageList>("Language")) << c.what;
        EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "could not be decoded")) << c.what;
        EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Sheets/Language")) << c.what;
    }
}

TEST_F(SheetManagerTest, ATextThatIsNotUtf8IsNamedInTheError) {
    // Written by hand: the message classes refuse to serialize such a text.
    // Items (field 1, 8 bytes) = { Lang (field 1) "^b", CN (field 2) C3 28 }.
    test::UseSheetBytes(std::string("\x0a\x08\x0a\x02^b\x12\x02\xc3\x28", 10));
    // One bad text makes the whole sheet fail, so the lookup finds no record at all rather than
    // one with a damaged CN.
    EXPECT_EQ(sheets.GetLanguage("^b"), nullptr);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Sheets/Language"));
    // The error gives the message type and the field, which tells the column to look at in the
    // source.
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "sheets.Language.CN"));
}

TEST_F(SheetManagerTest, AMissingSheetIsLoggedOnceAndHasNoRecords) {
    int reads = 0;
    sheets.SetByteSource([&](std::string_view) -> std::optional<std::string> {
        ++reads;
        return std::nullopt;
    });
    EXPECT_EQ(sheets.GetLanguage("^one"), nullptr);
    EXPECT_EQ(sheets.GetLanguage("^two"), nullptr);
    EXPECT_TRUE(sheets.GetLanguageList().empty());
    // Three calls cause one read: a failed load is remembered like a successful one, so a missing
    // sheet does not cost a read and a log line per lookup.
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(log->Count("Sheet file not found: Sheets/Language"), 1u);
}

TEST_F(SheetManagerTest, LanguageIndexIsBuiltOnFirstUseAndALaterRecordWins) {
    int reads = 0;
    // "^a" appears twice. The lookup gives the later record, "second", while the list keeps all
    // three records in file order, with "first" still at index 0.
    const std::string bytes = test::LanguageSheetBytes({{"^a", "first", ""}, {"^b", "bee", ""}, {"^a", "second", ""}});
    sheets.SetByteSource([&](std::string_view) -> std::optional<std::string> {
        ++reads;
        return bytes;
    });
    // Setting the source reads nothing yet; the first GetLanguage below does.
    EXPECT_EQ(reads, 0);
    const sheets::Language* a = sheets.GetLanguage("^a");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->cn(), "second");
    EXPECT_EQ(sheets.GetLanguage("^b")->cn(), "bee");
    EXPECT_EQ(sheets.GetLanguage("^c"), nullptr);
    const auto& list = sheets.GetLanguageList();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].cn(), "first");
    EXPECT_EQ(list[2].cn(), "second");
    EXPECT_EQ(reads, 1);
}

TEST_F(SheetManagerTest, TheBuiltLanguageSheetLoadsFromTheResourceRoot) {
    // No byte source: the default reads the engine's resources, where the build put the
    // compiled sheet.
    engine::Resources::SetRoot(TYCOON_GENERATED_DIR);
    const auto& list = sheets.GetLanguageList();
    ASSERT_FALSE(list.empty());
    for (const sheets::Language& record : list) {
        EXPECT_FALSE(record.lang().empty());
        EXPECT_FALSE(record.cn().empty()) << record.lang();
    }
    EXPECT_NE(sheets.GetLanguage(list.front().lang()), nullptr);
}

TEST_F(SheetManagerTest, TheByteFileIsReadEvenWithItsSourceBesideIt) {
    test::TempDir resources;
    // The JSON source holds one record and the byte file three, so the count of 3 below shows
    // which of the two was read.
    resources.Write("Sheets/Language.json", R"([ { "Lang": "^one", "CN": "一", "EN": "one" } ])");
    test::TempDir generated;
    generated.Write("Sheets/Language.bytes", test::LanguageSheetBytes(records));
    const std::filesystem::path root = engine::Resources::Root();
    const std::filesystem::path generatedRoot = engine::Resources::GeneratedRoot();
    engine::Resources::SetRoot(resources.path());
    engine::Resources::SetGeneratedRoot(generated.path());
    std::optional<sheets::LanguageList> sheet = sheets.GetSheetInfo<sheets::LanguageList>("Language");
    // Both roots are put back right after the read, before a failing ASSERT can leave the
    // function. The fixture restores the resource root only, so a changed generated root would
    // reach later tests.
    engine::Resources::SetRoot(root);
    engine::Resources::SetGeneratedRoot(generatedRoot);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->items_size(), 3);
    EXPECT_FALSE(log->Contains(engine::LogLevel::Error, ""));
}

}  // namespace
}  // namespace framework
