/*
 * Checks how resource files are found, read and listed by names relative to a root folder. Most
 * tests fill a temporary folder that serves as the root for their duration. They cover text and
 * byte reads, the search for an extension, names that would lead out of the root, and folder
 * listings. A missing file gives an empty result, while a refused name also logs an error.
 */
#include <gtest/gtest.h>

#include "engine/resources/Resources.h"
#include "engine/template/TemplateTestSupport.h"

using namespace engine;
using tpltest::LogCapture;
using tpltest::TempResources;

namespace {

TEST(ResourcesTest, ReadsTextAndBytesByRelativeName) {
    TempResources res;
    res.Write("Config/GeneralConfig.json", "{\"a\": 1}");
    // The length is given because the data contains a zero byte, at which a plain C string would
    // end.
    res.Write("Sheets/Language.bytes", std::string("\x00\x01\xFF\n", 4));

    EXPECT_EQ(Resources::Root(), res.root());
    EXPECT_EQ(Resources::ReadText("Config/GeneralConfig.json"), "{\"a\": 1}");
    auto bytes = Resources::ReadBytes("Sheets/Language.bytes");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, (std::vector<std::uint8_t>{0x00, 0x01, 0xFF, '\n'}));
    EXPECT_TRUE(Resources::Exists("Config/GeneralConfig.json"));
    EXPECT_FALSE(Resources::Exists("Config/Missing.json"));
    EXPECT_FALSE(Resources::ReadText("Config/Missing.json"));
    EXPECT_FALSE(Resources::Exists("Config"));  // a folder is not a resource
}

TEST(ResourcesTest, AnEmptyFileAndALargeOneReadWhole) {
    TempResources res;
    res.Write("Config/Empty.json", "");
    std::string large;
    // Builds at least 3,000,000 characters of varied content, so a lost or repeated block would
    // change the comparison.
    for (int i = 0; large.size() < 3'000'000; ++i) large += std::to_string(i) + (i % 7 == 0 ? "\n" : ",");
    large += std::string("\0tail", 5);
    res.Write("Config/Large.json", large);
    // An empty file reads as empty text, which differs from the empty optional of a missing one.
    EXPECT_EQ(Resources::ReadText("Config/Empty.json"), "");
    EXPECT_EQ(Resources::ReadText("Config/Large.json"), large);
    auto bytes = Resources::ReadBytes("Config/Large.json");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->size(), large.size());
    // The last letter comes after an embedded zero byte, so reading must not stop there.
    EXPECT_EQ(bytes->back(), 'l');
}

TEST(ResourcesTest, NameWithoutExtensionFindsJsonThenBytesThenText) {
    TempResources res;
    res.Write("Sheets/Language.bytes", "bytes");
    res.Write("Config/Table.json", "json");
    res.Write("Config/Table.txt", "text");
    res.Write("Notes/Readme.txt", "text");

    EXPECT_EQ(Resources::ReadText("Sheets/Language"), "bytes");
    // Both a .json and a .txt file exist under this name, and the .json one wins.
    EXPECT_EQ(Resources::ReadText("Config/Table"), "json");
    EXPECT_EQ(Resources::ReadText("Notes/Readme"), "text");
    // An explicit extension is taken as it stands.
    EXPECT_FALSE(Resources::Exists("Sheets/Language.json"));
}

TEST(ResourcesTest, TextLosesItsByteOrderMarkAndBytesKeepIt) {
    TempResources res;
    res.Write("Config/Bom.json", "\xEF\xBB\xBF{}");
    EXPECT_EQ(Resources::ReadText("Config/Bom.json"), "{}");
    // Three bytes of mark plus the two braces.
    EXPECT_EQ(Resources::ReadBytes("Config/Bom.json")->size(), 5u);
}

TEST(ResourcesTest, NamesThatLeaveTheRootAreRefusedAndLogged) {
    TempResources res;
    // Written beside the root, so the file really exists and a refusal cannot be mistaken for a
    // missing file.
    res.Write("secret.txt", "outside", /*outside=*/true);
    res.Write("UI/Inside.json", "{}");
    const std::string absolute = (res.root().parent_path() / "secret.txt").string();

    // Covers steps upwards with either kind of slash, an absolute path and a drive letter. "UI/.."
    // would end at the root itself and is refused all the same.
    const std::vector<std::string> refused = {"../secret.txt", "UI/../../secret.txt",    "UI/..", absolute,
                                              "C:/secret.txt", "UI\\..\\..\\secret.txt", ".."};
    for (const std::string& name : refused) {
        SCOPED_TRACE(name);
        LogCapture log;
        EXPECT_FALSE(Resources::IsSafeName(name));
        EXPECT_FALSE(Resources::ReadText(name));
        EXPECT_FALSE(Resources::ReadBytes(name));
        EXPECT_FALSE(Resources::Exists(name));
        EXPECT_TRUE(log->Contains(LogLevel::Error, "refused resource name \"" + name + "\""));
    }
    LogCapture log;
    // An empty name is refused for reading, although List accepts it below as the root folder.
    EXPECT_FALSE(Resources::ReadText(""));
    EXPECT_TRUE(log->Contains(LogLevel::Error, "refused resource name"));
    // Dots inside names are fine.
    EXPECT_TRUE(Resources::IsSafeName("UI/..Inside.json"));
    EXPECT_TRUE(Resources::IsSafeName("UI/Inside.json"));
}

TEST(ResourcesTest, ListsFilesBelowAFolderSortedAndFiltered) {
    TempResources res;
    res.Write("UI/B.json", "{}");
    res.Write("UI/A.json", "{}");
    res.Write("UI/Cells/C.json", "{}");
    res.Write("UI/notes.txt", "");
    res.Write("Config/X.json", "{}");

    // Subfolders are included, and the names stay relative to the root, so they can be passed back
    // to the read functions.
    EXPECT_EQ(Resources::List("UI", ".json"), (std::vector<std::string>{"UI/A.json", "UI/B.json", "UI/Cells/C.json"}));
    EXPECT_EQ(Resources::List("UI").size(), 4u);
    // The three files under UI plus Config/X.json.
    EXPECT_EQ(Resources::List("", ".json").size(), 4u);
    EXPECT_TRUE(Resources::List("Missing").empty());
    LogCapture log;
    EXPECT_TRUE(Resources::List("../", ".json").empty());
    EXPECT_TRUE(log->Contains(LogLevel::Error, "refused resource name \"../\""));
}

TEST(ResourcesTest, DefaultRootIsResourcesNextToTheProgram) {
    // No temporary folder is set up here; the check is that the parent of the default root holds
    // the test program.
    auto root = Resources::DefaultRoot();
    EXPECT_EQ(root.filename(), "resources");
    EXPECT_TRUE(std::filesystem::exists(root.parent_path() / "tycoon_engine_tests"));
}

}  // namespace
