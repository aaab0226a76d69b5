/*
 * Runs the resource checker against the shipped data and against damaged copies of it. Each test
 * gets its own scratch copy of the resource folder, and small helpers rewrite one file in it
 * before the checker runs. The checker is exercised at three levels: the list of problems it
 * returns, the exit code and text of its command function, and the built program started through a
 * shell. Undamaged data must give 0 and damaged data 1, with the file named in the output.
 * Expected messages quote exact values from the shipped files, so an edit to that data can require
 * an edit here.
 */
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdio>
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

// A file that can't be opened gives an empty string and no error. Replace then fails on its search
// and names the path, so a mistyped file name still shows up there.
std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Creates the file or replaces its whole content, but doesn't create folders, so the parent must
// already exist in the copy. Binary mode writes the bytes as given.
void WriteFile(const fs::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << text;
}

// Changes the first match only, so `from` must be specific enough to hit the intended record. Text
// that isn't found is a test failure, which catches a case whose quoted data has since been
// edited.
void Replace(const fs::path& p, const std::string& from, const std::string& to) {
    std::string text = ReadFile(p);
    auto at = text.find(from);
    // A fatal assertion in a helper returns from the helper alone. The calling test carries on
    // with the file unchanged, so a case with stale text usually shows a second failure when its
    // problem isn't reported.
    ASSERT_NE(at, std::string::npos) << from << " not in " << p;
    text.replace(at, from.size(), to);
    WriteFile(p, text);
}

// Gives a test a private, writable copy of the resources, so damage never touches the shipped
// folder.
class DataCheckerTest : public ::testing::Test {
protected:
    // `copy` has a default initializer and so already holds its path here. The folder is removed
    // first because a recursive copy without an overwrite option throws on files left by an
    // interrupted run.
    DataCheckerTest() {
        engine::Log::ClearSinks();
        fs::remove_all(copy);
        fs::copy(TYCOON_RESOURCES_DIR, copy, fs::copy_options::recursive);
    }
    // GoogleTest destroys the fixture after a failed assertion too, so the copy is removed on both
    // outcomes.
    ~DataCheckerTest() override { fs::remove_all(copy); }

    // Whether some problem names `file` and says something containing `text`.
    static bool Reports(const std::vector<engine::Problem>& problems, const std::string& file,
                        const std::string& text) {
        // File and text must match in the same problem. The text is searched in the full ToString
        // form, so it can span place and message, as in "Index=100: Cost: must be at least 0,
        // found -5". An empty text is found in any string, which leaves only the file name to
        // decide.
        for (const auto& p : problems)
            if (p.file == file && p.ToString().find(text) != std::string::npos) return true;
        return false;
    }

    // The running test's name is part of the folder name, so different tests in separate processes
    // don't overwrite each other's copy. The fixture is built while its test is current, so
    // current_test_info() is not null here.
    fs::path copy = fs::temp_directory_path() /
                    ("tycoon-data-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
};

TEST_F(DataCheckerTest, TheShippedDataHasNoProblem) {
    // Reads the shipped folder itself, not the copy. Each problem becomes a failure of its own, so
    // one run lists them all.
    auto problems = CheckData(TYCOON_RESOURCES_DIR);
    for (const auto& p : problems) ADD_FAILURE() << p.ToString();
    std::ostringstream out;
    EXPECT_EQ(RunCheckData(TYCOON_RESOURCES_DIR, out), 0);
    EXPECT_NE(out.str().find("no problems"), std::string::npos);
}

TEST_F(DataCheckerTest, EachDamageIsNamedWithItsFileAndPlace) {
    struct Case {
        const char* name;
        // Receives the root of the fresh copy and edits or removes files below it.
        std::function<void(const fs::path&)> damage;
        // The file the problem must be filed under, which is not always the damaged one: a wrong
        // world number in Prefabs/World_2.json is reported against Config/WorldPrefabConfig.json,
        // the table whose row points to it.
        const char* file;
        // Text the problem must contain. It is left empty where the case pins down only the file,
        // as for JSON that is cut off.
        const char* mentions;
    };
    // Cases that edit a value keep the JSON well formed, so the checker gets past parsing and
    // reaches the rule being tested. That is why a removed field or row takes its neighbouring
    // comma along.
    const Case cases[] = {
        {"broken table JSON", [](const fs::path& d) { WriteFile(d / "Config/SpinConfig.json", "{ \"type\": "); },
         "Config/SpinConfig.json", ""},
        {"missing field",
         [](const fs::path& d) { Replace(d / "Config/WorldPrefabConfig.json", ", \"UnlockTime\": 900", ""); },
         "Config/WorldPrefabConfig.json", "UnlockTime"},
        {"duplicate record",
         [](const fs::path& d) { Replace(d / "Config/WorldPrefabConfig.json", "{\"ID\": 3,", "{\"ID\": 2,"); },
         "Config/WorldPrefabConfig.json", "ID=2"},
        {"broken template", [](const fs::path& d) { WriteFile(d / "Scenes/Main.json", "{ \"name\": "); },
         "Scenes/Main.json", ""},
        {"unknown component",
         [](const fs::path& d) { Replace(d / "Scenes/Main.json", "\"GameManager\" }", "\"GameMaster\" }"); },
         "Scenes/Main.json", "GameMaster"},
        {"missing start-up template", [](const fs::path& d) { fs::remove(d / "Scenes/Main.json"); }, "Scenes/Main.json",
         "missing"},
        {"label key without a sheet row",
         [](const fs::path& d) { Replace(d / "UI/UISetting.json", R"("key": "^Sound")", R"("key": "^SoundGone")"); },
         "UI/UISetting.json", "UISetting/panel/lb_soundTip: text key \"^SoundGone\" has no row in the language sheet"},
        {"sheet row of a label removed",
         [](const fs::path& d) {
             // The match starts at the comma and line break before the row, so the array still
             // parses once the row is gone. Spacing must agree with the sheet exactly.
             Replace(d / "Sheets/Language.json",
                     ",\n  { \"Lang\": \"^ClaimAll\", \"CN\": \"全部领取\", \"EN\": \"Claim All\" }", "");
         },
         "UI/UITask.json", "text key \"^ClaimAll\" has no row"},
        {"label key taken from its text",
         [](const fs::path& d) {
             // Takes the explicit key away from the label, leaving the component without fields.
             // The checker then has to fall back on the label's own text, which the next step
             // sets.
             Replace(d / "UI/UISetting.json", R"({ "type": "I18NText", "fields": { "key": "^Sound" } })",
                     R"({ "type": "I18NText" })");
             // Replace stops at the first font size of 40 in the template, so that one has to sit
             // on a label without an explicit key for the new text to be reported as its key.
             Replace(d / "UI/UISetting.json", R"("fontSize": 40,)", R"("text": "^NotInTheSheet", "fontSize": 40,)");
         },
         "UI/UISetting.json", "text key \"^NotInTheSheet\" has no row"},
        {"table label key without a record",
         [](const fs::path& d) {
             // Changes the component type along with the key, because a LanguageComponent looks
             // its key up in Config/LanguageConfig.json and not in the language sheet.
             Replace(d / "UI/UISetting.json", R"({ "type": "I18NText", "fields": { "key": "^Sound" } })",
                     R"({ "type": "LanguageComponent", "fields": { "key": "NoSuchRecord" } })");
         },
         "UI/UISetting.json", "LanguageComponent key \"NoSuchRecord\" has no record in Config/LanguageConfig.json"},
        {"sheet record without key",
         [](const fs::path& d) { WriteFile(d / "Sheets/Language.json", "[ { \"CN\": \"无\", \"EN\": \"none\" } ]"); },
         "Sheets/Language.json", "Lang"},
        {"bad material colour",
         [](const fs::path& d) { WriteFile(d / "Materials/TouchMaterial.json", "{\"color\": \"red\"}"); },
         "Materials/TouchMaterial.json", "color: expected"},
        {"animation state without a name",
         [](const fs::path& d) { Replace(d / "Animations/Worker.json", "\"name\": \"Idle\", ", ""); },
         "Animations/Worker.json", "states[0]: missing \"name\""},
        {"unknown language in the settings",
         [](const fs::path& d) { WriteFile(d / "I18NConfig.json", "{\"language\": \"Klingon\"}"); }, "I18NConfig.json",
         "language: unknown value"},
        {"empty window template", [](const fs::path& d) { WriteFile(d / "UI/UIStore.json", "{}"); }, "UI/UIStore.json",
         "root"},
        {"sound row whose clip has no file", [](const fs::path& d) { fs::remove(d / "Audio/Gold.score"); },
         "Config/Sound.json", "records[1] (Gold): SoundAudioClip: \"Audio/Gold\" resolves to no sound file"},
        {"background music without a file", [](const fs::path& d) { fs::remove(d / "Audio/Music.score"); },
         "Audio/Music.wav", "the background music resolves to no sound file"},
        {"window template without its class's component",
         [](const fs::path& d) {
             Replace(d / "UI/UIOffline2.json", R"("type": "UIOffline2")", R"("type": "UIOffline")");
         },
         "UI/UIOffline2.json", "the root must carry the window's component UIOffline2"},
        {"window template of a class missing", [](const fs::path& d) { fs::remove(d / "UI/UISupport.json"); },
         "UI/UISupport.json", "the window UISupport is built from this template and it is missing"},
        {"negative price",
         [](const fs::path& d) { Replace(d / "Config/CEOConfig.json", R"("Cost": 10,)", R"("Cost": -5,)"); },
         "Config/CEOConfig.json", "Index=100: Cost: must be at least 0, found -5"},
        {"rate of 0 in a divisor list",
         [](const fs::path& d) {
             // The zero is placed second, so the report must carry index 1, counted from 0. Zero
             // is refused here although a price only has to be at least 0.
             Replace(d / "Config/UpgradeConfig.json", R"("RateList": [1, 1, 1])", R"("RateList": [1, 0, 1])");
         },
         "Config/UpgradeConfig.json", "RateList[1]: must be above 0, found 0"},
        {"negative waiting time",
         [](const fs::path& d) {
             Replace(d / "Config/WorldPrefabConfig.json", R"("UnlockTime": 900)", R"("UnlockTime": -1)");
         },
         "Config/WorldPrefabConfig.json", "ID=2: UnlockTime: must be at least 0, found -1"},
        {"share above 1",
         [](const fs::path& d) { Replace(d / "Config/UpgradeConfig.json", R"("Profit": 0.05)", R"("Profit": 1.5)"); },
         "Config/UpgradeConfig.json", "Profit: must be between 0 and 1, found 1.5"},
        {"empty English text of a key the game shows",
         [](const fs::path& d) {
             Replace(d / "Config/LanguageConfig.json", R"("en": "Not enough gold")", R"("en": "")");
         },
         "Config/LanguageConfig.json", "key=GoldNoEnough: en: the game shows this text (purse shortage message)"},
        {"empty Chinese text",
         [](const fs::path& d) { Replace(d / "Config/LanguageConfig.json", R"("zh": "金币不足")", R"("zh": "")"); },
         "Config/LanguageConfig.json", "key=GoldNoEnough: zh: the game shows the zh text"},
        {"empty Chinese text of a sheet key a template shows",
         [](const fs::path& d) { Replace(d / "Sheets/Language.json", R"("CN": "全部领取")", R"("CN": "")"); },
         "Sheets/Language.json", "CN: text key \"^ClaimAll\" is shown by UI/"},
        {"empty English text of a sheet key a template shows",
         [](const fs::path& d) { Replace(d / "Sheets/Language.json", R"("EN": "Claim All")", R"("EN": "")"); },
         "Sheets/Language.json", "EN: text key \"^ClaimAll\" is shown by UI/"},
        {"button the window presses not listed",
         [](const fs::path& d) {
             // Drops the list's last entry and the comma before it. The list holds paths such as
             // "panel/btnAd", while the problem names the button alone, "btnAd".
             Replace(d / "UI/UIUnlock.json", "\"panel/btnOK\",\n          \"panel/btnAd\"", "\"panel/btnOK\"");
         },
         "UI/UIUnlock.json", "addBtnListenerList: UIUnlock presses the button \"btnAd\""},
        {"world template claiming a later world",
         [](const fs::path& d) {
             Replace(d / "Prefabs/World_2.json", R"("PrefabWorldID": 2)", R"("PrefabWorldID": 3)");
         },
         "Config/WorldPrefabConfig.json", "ID=2: Prefab: Prefabs/World_2 claims world 3"},
        {"world template claiming an earlier world",
         [](const fs::path& d) {
             Replace(d / "Prefabs/World_2.json", R"("PrefabWorldID": 2)", R"("PrefabWorldID": 1)");
         },
         "Config/WorldPrefabConfig.json", "ID=2: Prefab: Prefabs/World_2 claims world 1"},
        {"item row naming a template that is no item",
         [](const fs::path& d) {
             // The new target is a template from another folder that does exist, so the complaint
             // must be about its kind. The next case covers a target that is missing.
             Replace(d / "Config/ItemPrefabConfig.json", R"("Prefab": "Items/Item_Wood")",
                     R"("Prefab": "Prefabs/Finger")");
         },
         "Config/ItemPrefabConfig.json", "Prefabs/Finger is not an item"},
        {"item row naming a missing template",
         [](const fs::path& d) {
             Replace(d / "Config/ItemPrefabConfig.json", R"("Prefab": "Items/Item_Wood")",
                     R"("Prefab": "Items/Item_Gone")");
         },
         "Config/ItemPrefabConfig.json", "template Items/Item_Gone is missing"},
        {"wheel with a sector less than the spin table",
         [](const fs::path& d) { Replace(d / "UI/UISpin.json", R"("name": "Sector_7")", R"("name": "Rim")"); },
         "Config/SpinConfig.json", "8 rows, but the wheel UI/UISpin.json has 7 sectors"},
        {"sprite of a table record removed", [](const fs::path& d) { fs::remove(d / "Sprites/Gold.svg"); },
         "Config/SpriteConfig.json", "ImageName=Gold: ImageSprite: sprite file \"Sprites/Gold.png\" not found"},
        {"sprite of a template image removed", [](const fs::path& d) { fs::remove(d / "Sprites/UI_Close.svg"); },
         "UI/UIGift.json", "UIGift/panel/btnClose: Image.sprite: sprite file \"Sprites/UI_Close.png\" not found"},
        {"template image naming a path outside, even one that exists",
         [](const fs::path& d) {
             // The path climbs out of the copy and comes straight back in through the folder's own
             // name, so it leads to the same place as the original. It must still be refused,
             // which shows that the form of the path counts and not just whether a file is there.
             Replace(d / "UI/UIGift.json", R"("sprite": "Sprites/UI_Close.png")",
                     "\"sprite\": \"../" + d.filename().string() + "/Sprites/UI_Close.png\"");
         },
         "UI/UIGift.json", "UIGift/panel/btnClose: Image.sprite: sprite file \"../tycoon-data-"},
        {"factory sprite name not in the table",
         [](const fs::path& d) { Replace(d / "Prefabs/World_2.json", R"("produce_2_1")", R"("produce_9_1")"); },
         "Prefabs/World_2.json", "FactoryComponent.produceName: sprite \"produce_9_1\" is not in"},
        {"border of a sprite removed", [](const fs::path& d) { fs::remove(d / "Sprites/UI_Panel.svg"); },
         "Sprites/Slices.json", "Sprites/UI_Panel.png: sprite file \"Sprites/UI_Panel.png\" not found"},
        {"bad border", [](const fs::path& d) { Replace(d / "Sprites/Slices.json", "[36, 40, 36, 36]", "[36, -1]"); },
         "Sprites/Slices.json", "Sprites/UI_Panel.png: expected [left, bottom, right, top]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Damage would otherwise pile up from case to case, and an earlier problem could hide or
        // imitate the expected one.
        fs::remove_all(copy);
        fs::copy(TYCOON_RESOURCES_DIR, copy, fs::copy_options::recursive);
        c.damage(copy);
        auto problems = CheckData(copy);
        EXPECT_TRUE(Reports(problems, c.file, c.mentions));
        std::ostringstream out;
        // The same copy is checked again through the command function, which must turn the
        // problems into exit code 1 and print the file's name.
        EXPECT_EQ(RunCheckData(copy, out), 1);
        EXPECT_NE(out.str().find(c.file), std::string::npos) << out.str();
    }
}

// A file nested far too deep is one problem naming the file and the place, never a crash.
TEST_F(DataCheckerTest, AFileNested100000DeepIsNamedAndTheCheckFails) {
    // The brackets balance, so depth is the only thing wrong with the text. All 200,000 characters
    // are on one line, and with 200 levels allowed the bracket at column 201 is the first one too
    // deep.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // Covers tables, prefabs, scenes, materials, animations, settings and the language sheet, so
    // that a kind of file read without the depth limit would show up.
    const char* files[] = {"Config/SpinConfig.json",       "Prefabs/World_1.json",   "Scenes/Main.json",
                           "Materials/TouchMaterial.json", "Animations/Worker.json", "I18NConfig.json",
                           "Sheets/Language.json"};
    for (const char* file : files) {
        SCOPED_TRACE(file);
        fs::remove_all(copy);
        fs::copy(TYCOON_RESOURCES_DIR, copy, fs::copy_options::recursive);
        WriteFile(copy / file, deep);
        std::ostringstream out;
        EXPECT_EQ(RunCheckData(copy, out), 1);
        EXPECT_NE(out.str().find(std::string(file) + ": line 1, column 201: objects and arrays nest deeper"),
                  std::string::npos)
            << out.str();
    }
}

// The program itself, as a player or a build script runs it: it exits 1, never on a
// signal, and prints the file.
TEST_F(DataCheckerTest, TheProgramExitsOneOnADeepFile) {
    // Read as JSON, this text already goes wrong at column 2, where a key should follow the first
    // brace. Expecting the depth message at column 201 therefore requires nesting to be measured
    // before the grammar is judged.
    WriteFile(copy / "Config/SpinConfig.json", std::string(100000, '{'));
    // The quotes keep paths with spaces in one piece for the shell. popen captures standard output
    // only, so 2>&1 brings error messages into the same text.
    const std::string command =
        std::string("'") + TYCOON_BINARY_DIR + "/app/tycoon' check-data --resources '" + copy.string() + "' 2>&1";
    std::string output;
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
    // pclose waits for the command and returns a wait status, not the exit code itself, so it has
    // to be taken apart with the macros below.
    const int status = ::pclose(pipe);
    ASSERT_TRUE(WIFEXITED(status)) << output;
    // A shell that outlives a crashed child exits normally with 128 plus the signal number, for
    // example 139 for signal 11. Requiring exactly 1 catches a crash that WIFEXITED alone would
    // let through.
    EXPECT_EQ(WEXITSTATUS(status), 1) << output;
    EXPECT_NE(output.find("Config/SpinConfig.json: line 1, column 201: objects and arrays nest deeper"),
              std::string::npos)
        << output;
}

}  // namespace
}  // namespace app
