#include "app/DataChecker.h"

#include <fstream>
#include <iterator>

#include "engine/resources/Resources.h"
#include "engine/runtime/Engine.h"
#include "engine/template/TemplateLoader.h"
#include "game/config/ConfigManager.h"
#include "game/startup/GameComponents.h"
#include "tools/sheetc/LanguageSheetCompiler.h"

namespace app {

namespace {

// Folders of the resources that hold templates; the others hold tables and sheets.
constexpr const char* kTemplateFolders[] = {"Scenes", "Prefabs", "UI", "Items"};
// Templates the start-up builds by name.
constexpr const char* kStartupTemplates[] = {"Scenes/Main"};

void CheckConfig(const std::filesystem::path& dir, std::vector<DataProblem>& out) {
    for (const auto& p : game::ConfigManager::Validate(dir)) {
        std::string where = p.record;
        if (!p.field.empty()) where += (where.empty() ? "" : ", ") + p.field;
        out.push_back({p.file, where, p.message});
    }
}

void CheckTemplates(const std::filesystem::path& dir, std::vector<DataProblem>& out) {
    // A private engine, so checking never touches a running game's scene.
    engine::Engine checker;
    game::RegisterGameComponents(checker.components());
    const auto previousRoot = engine::Resources::Root();
    engine::Resources::SetRoot(dir);
    for (const char* folder : kTemplateFolders)
        for (const auto& p : checker.templates().ValidateAll(folder)) out.push_back({p.file, p.where, p.message});
    for (const char* path : kStartupTemplates)
        if (!checker.templates().Exists(path))
            out.push_back({std::string(path) + ".json", "", "the start-up needs this template and it is missing"});
    engine::Resources::SetRoot(previousRoot);
}

void CheckLanguageSheet(const std::filesystem::path& dir, std::vector<DataProblem>& out) {
    const auto source = dir / "Sheets" / "Language.json";
    std::ifstream in(source, std::ios::binary);
    if (!in) {
        out.push_back({"Sheets/Language.json", "", "the language sheet's source is missing"});
        return;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto result = tools::LanguageSheetCompiler::Compile(text, "Sheets/Language.json");
    if (!result.ok) out.push_back({"Sheets/Language.json", "", result.error});
    for (const auto& w : result.warnings) out.push_back({"Sheets/Language.json", "", w});
}

}  // namespace

std::string DataProblem::ToString() const {
    std::string s = file;
    if (!where.empty()) s += ": " + where;
    return s + ": " + message;
}

std::vector<DataProblem> CheckData(const std::filesystem::path& resourcesDir) {
    std::vector<DataProblem> problems;
    CheckConfig(resourcesDir, problems);
    CheckTemplates(resourcesDir, problems);
    CheckLanguageSheet(resourcesDir, problems);
    return problems;
}

int RunCheckData(const std::filesystem::path& resourcesDir, std::ostream& out) {
    if (!std::filesystem::is_directory(resourcesDir)) {
        out << "check-data: " << resourcesDir.string() << " is not a folder\n";
        return 1;
    }
    const auto problems = CheckData(resourcesDir);
    for (const auto& p : problems) out << p.ToString() << "\n";
    if (problems.empty()) {
        out << "check-data: " << resourcesDir.string() << ": no problems\n";
        return 0;
    }
    out << "check-data: " << problems.size() << (problems.size() == 1 ? " problem" : " problems") << " in "
        << resourcesDir.string() << "\n";
    return 1;
}

}  // namespace app
