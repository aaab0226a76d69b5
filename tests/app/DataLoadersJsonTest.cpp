// Every loader of JSON data reads through the engine's one reader: the same input gives
// the same verdict and the same problem, naming the file and the place, whichever
// loader reads it.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/animation/AnimationAssets.h"
#include "engine/json/Problem.h"
#include "engine/log/Log.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Engine.h"
#include "engine/template/TemplateLoader.h"
#include "framework/i18n/I18NConfig.h"
#include "game/config/ConfigLoader.h"
#include "tools/sheetc/LanguageSheetCompiler.h"

namespace app {
namespace {

namespace fs = std::filesystem;

/// A loader under test: the file it reads, a document it accepts, and how to run it on a
/// text written to that file below `root`.
struct Loader {
    const char* name;
    // The name problems must carry, relative to the resource root and with its extension, even
    // where the loader is called without one, as in "UI/Probe".
    const char* file;
    // Must be a single line containing a non-empty object: the expected line numbers and the text
    // added by Inside depend on it.
    const char* good;
    std::function<std::vector<engine::Problem>(const fs::path& root, const std::string& text)> run;
};

// Creates missing folders first, since the test root starts out absent. Truncating lets each input
// replace the previous one in the same file.
void Write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// The loaders get their text in three ways. Template, animation and material are asked by name and
// rely on the resource root set by the fixture, the configuration table is handed the root
// directly, and the settings and the sheet compiler take the text itself, so no file is written
// for them.
std::vector<Loader> Loaders() {
    return {
        {"template", "UI/Probe.json", R"({"name": "Probe", "children": [{"name": "Child"}]})",
         [](const fs::path& root, const std::string& text) {
             Write(root / "UI/Probe.json", text);
             // A new Engine for each text means that nothing it holds from the previous input can
             // answer for this one.
             engine::Engine engine;
             return engine.templates().Validate("UI/Probe");
         }},
        {"animation", "Animations/Probe.json", R"({"type": "AnimationClip", "length": 1.0, "wrapMode": "Loop"})",
         [](const fs::path& root, const std::string& text) {
             Write(root / "Animations/Probe.json", text);
             return engine::AnimationAssets::Check("Animations/Probe.json");
         }},
        {"material", "Materials/Probe.json", R"({"color": "#FF8000"})",
         [](const fs::path& root, const std::string& text) {
             Write(root / "Materials/Probe.json", text);
             std::vector<engine::Problem> problems;
             engine::MaterialLibrary::Read("Materials/Probe", problems);
             return problems;
         }},
        {"configuration table", "Config/Sound.json", R"({"type": "Sound", "records": []})",
         [](const fs::path& root, const std::string& text) {
             Write(root / "Config/Sound.json", text);
             return game::ConfigLoader::LoadFile(root, "Config/Sound.json").problems;
         }},
        {"localisation settings", "I18NConfig.json", R"({"language": "CN", "useCustomFonts": false})",
         [](const fs::path&, const std::string& text) {
             std::vector<engine::Problem> problems;
             framework::I18NConfig::FromJson(text, "I18NConfig.json", problems);
             return problems;
         }},
        {"sheet compiler", "Sheets/Language.json", R"([{"Lang": "^a", "CN": "甲", "EN": "A"}])",
         [](const fs::path&, const std::string& text) {
             auto result = tools::LanguageSheetCompiler::Compile(text, "Sheets/Language.json");
             // The compiler also returns a flag, which must agree with its error list for good and
             // bad input alike.
             EXPECT_EQ(result.ok, result.errors.empty());
             return result.errors;
         }},
    };
}

/// An input made from a loader's good document, and the problem every loader must give
/// (no place: accepted).
struct Input {
    const char* what;
    std::function<std::string(const std::string& good)> make;
    // Only the start of the place, because the column of an inserted key differs with each
    // loader's document. Null means the input must be accepted.
    const char* place;
    const char* message;
};

/// `good` with `insert` after its first "{", so it lands inside an object of the document.
std::string Inside(const std::string& good, const std::string& insert) {
    // For the sheet, which starts with "[{", the brace is at 1 and the insert goes in at 2.
    // Inserts end in a comma, so the object needs a member after them.
    const std::size_t at = good.find('{') + 1;
    return good.substr(0, at) + insert + good.substr(at);
}

const Input kInputs[] = {
    {"a good file", [](const std::string& good) { return good; }, nullptr, nullptr},
    {"comments", [](const std::string& good) { return "// edited by hand\n" + good + " /* the end */\n"; }, nullptr,
     nullptr},
    {"a duplicate key", [](const std::string& good) { return "\n" + Inside(good, "\"twice\": 1, \"twice\": 2, "); },
     "line 2", "not valid JSON: Duplicate key: 'twice'"},
    {"trailing text", [](const std::string& good) { return good + "\n\nmore"; }, "line 3, column 1",
     "not valid JSON: Extra non-whitespace after JSON value."},
    {"100,000-deep nesting", [](const std::string&) { return std::string(100000, '[') + std::string(100000, ']'); },
     "line 1, column 201", "objects and arrays nest deeper than 200 levels"},
    {"invalid UTF-8", [](const std::string& good) { return "\n\n" + Inside(good, "\"bad\": \"\xC3\x28\", "); },
     "line 3", "not valid UTF-8"},
    {"an empty file", [](const std::string&) { return std::string(); }, "line 1, column 1", "the file is empty"},
};

class DataLoadersJsonTest : public ::testing::Test {
protected:
    // Members are initialized before the body runs, so the old root is saved before SetRoot
    // replaces it.
    DataLoadersJsonTest() : previousRoot(engine::Resources::Root()) {
        engine::Log::ClearSinks();
        fs::remove_all(root);
        engine::Resources::SetRoot(root);
    }
    // The root is static state shared by the whole process, so it is put back for tests that run
    // later.
    ~DataLoadersJsonTest() override {
        engine::Resources::SetRoot(previousRoot);
        fs::remove_all(root);
    }

    fs::path previousRoot;
    // The process id keeps test programs running at the same time out of each other's folder.
    fs::path root = fs::temp_directory_path() / ("tycoon-loaders-json-" + std::to_string(::getpid()));
};

TEST_F(DataLoadersJsonTest, EveryLoaderGivesTheSameVerdictAndProblemForEachInput) {
    for (const Loader& loader : Loaders()) {
        for (const Input& input : kInputs) {
            SCOPED_TRACE(std::string(loader.name) + ", " + input.what);
            const std::vector<engine::Problem> problems = loader.run(root, input.make(loader.good));
            // Accepted inputs end here, which also keeps the null place and message away from the
            // comparisons below.
            if (!input.place) {
                for (const auto& p : problems) ADD_FAILURE() << p.ToString();
                continue;
            }
            // Fatal, because front() on an empty list is undefined. It also refuses a loader that
            // adds follow-up problems to the first one.
            ASSERT_EQ(problems.size(), 1u);
            const engine::Problem& p = problems.front();
            EXPECT_EQ(p.file, loader.file);
            EXPECT_EQ(p.place.rfind(input.place, 0), 0u) << p.ToString();
            EXPECT_EQ(p.message, input.message) << p.ToString();
            EXPECT_EQ(p.ToString(), p.file + ": " + p.place + ": " + input.message);
        }
    }
}

}  // namespace
}  // namespace app
