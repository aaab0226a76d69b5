#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "app/DataChecker.h"
#include "engine/log/Log.h"

namespace app {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteFile(const fs::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << text;
}

void Replace(const fs::path& p, const std::string& from, const std::string& to) {
    std::string text = ReadFile(p);
    auto at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from << " not in " << p;
    text.replace(at, from.size(), to);
    WriteFile(p, text);
}

class DataCheckerTest : public ::testing::Test {
protected:
    DataCheckerTest() {
        engine::Log::ClearSinks();
        fs::remove_all(copy);
        fs::copy(TYCOON_RESOURCES_DIR, copy, fs::copy_options::recursive);
    }
    ~DataCheckerTest() override { fs::remove_all(copy); }

    // Whether some problem names `file` and says something containing `text`.
    static bool Reports(const std::vector<DataProblem>& problems, const std::string& file, const std::string& text) {
        for (const auto& p : problems)
            if (p.file == file && p.ToString().find(text) != std::string::npos) return true;
        return false;
    }

    fs::path copy = fs::temp_directory_path() /
                    ("tycoon-data-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
};

TEST_F(DataCheckerTest, TheShippedDataHasNoProblem) {
    auto problems = CheckData(TYCOON_RESOURCES_DIR);
    for (const auto& p : problems) ADD_FAILURE() << p.ToString();
    std::ostringstream out;
    EXPECT_EQ(RunCheckData(TYCOON_RESOURCES_DIR, out), 0);
    EXPECT_NE(out.str().find("no problems"), std::string::npos);
}

TEST_F(DataCheckerTest, EachDamageIsNamedWithItsFileAndPlace) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> damage;
        const char* file;
        const char* mentions;
    };
    const Case cases[] = {
        {"broken table JSON", [](const fs::path& d) { WriteFile(d / "Config/SpinConfig.json", "{ \"type\": "); },
         "Config/SpinConfig.json", ""},
        {"missing field",
         [](const fs::path& d) {
             Replace(d / "Config/WorldPrefabConfig.json", ", \"UnlockTime\": 900", "");
         },
         "Config/WorldPrefabConfig.json", "UnlockTime"},
        {"duplicate record",
         [](const fs::path& d) {
             Replace(d / "Config/WorldPrefabConfig.json", "{\"ID\": 3,", "{\"ID\": 2,");
         },
         "Config/WorldPrefabConfig.json", "ID=2"},
        {"broken template", [](const fs::path& d) { WriteFile(d / "Scenes/Main.json", "{ \"name\": "); },
         "Scenes/Main.json", ""},
        {"unknown component",
         [](const fs::path& d) { Replace(d / "Scenes/Main.json", "\"GameManager\" }", "\"GameMaster\" }"); },
         "Scenes/Main.json", "GameMaster"},
        {"missing start-up template", [](const fs::path& d) { fs::remove(d / "Scenes/Main.json"); },
         "Scenes/Main.json", "missing"},
        {"label key without a sheet row",
         [](const fs::path& d) {
             Replace(d / "UI/UISetting.json", R"("key": "^Sound")", R"("key": "^SoundGone")");
         },
         "UI/UISetting.json", "UISetting/panel/lb_soundTip: text key \"^SoundGone\" has no row in the language sheet"},
        {"sheet row of a label removed",
         [](const fs::path& d) {
             Replace(d / "Sheets/Language.json",
                     ",\n  { \"Lang\": \"^ClaimAll\", \"CN\": \"全部领取\", \"EN\": \"Claim All\" }", "");
         },
         "UI/UITask.json", "text key \"^ClaimAll\" has no row"},
        {"label key taken from its text",
         [](const fs::path& d) {
             Replace(d / "UI/UISetting.json", R"({ "type": "I18NText", "fields": { "key": "^Sound" } })",
                     R"({ "type": "I18NText" })");
             Replace(d / "UI/UISetting.json", R"("fontSize": 40,)", R"("text": "^NotInTheSheet", "fontSize": 40,)");
         },
         "UI/UISetting.json", "text key \"^NotInTheSheet\" has no row"},
        {"table label key without a record",
         [](const fs::path& d) {
             Replace(d / "UI/UISetting.json", R"({ "type": "I18NText", "fields": { "key": "^Sound" } })",
                     R"({ "type": "LanguageComponent", "fields": { "key": "NoSuchRecord" } })");
         },
         "UI/UISetting.json", "LanguageComponent key \"NoSuchRecord\" has no record in Config/LanguageConfig.json"},
        {"sheet record without key",
         [](const fs::path& d) { WriteFile(d / "Sheets/Language.json", "[ { \"CN\": \"无\", \"EN\": \"none\" } ]"); },
         "Sheets/Language.json", "Lang"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(copy);
        fs::copy(TYCOON_RESOURCES_DIR, copy, fs::copy_options::recursive);
        c.damage(copy);
        auto problems = CheckData(copy);
        EXPECT_TRUE(Reports(problems, c.file, c.mentions));
        std::ostringstream out;
        EXPECT_EQ(RunCheckData(copy, out), 1);
        EXPECT_NE(out.str().find(c.file), std::string::npos) << out.str();
    }
}

}  // namespace
}  // namespace app
