#include "app/DataChecker.h"

#include <fstream>
#include <iterator>
#include <optional>

#include "engine/animation/AnimationAssets.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Engine.h"
#include "engine/template/TemplateLoader.h"
#include "framework/i18n/I18NConfig.h"
#include "game/config/ConfigManager.h"
#include "game/core/GameComponents.h"
#include "tools/sheetc/LanguageSheetCompiler.h"

namespace app {

namespace {

// Folders of the resources that hold templates; the others hold tables and sheets.
constexpr const char* kTemplateFolders[] = {"Scenes", "Prefabs", "UI", "Items"};
// Templates the start-up builds by name.
constexpr const char* kStartupTemplates[] = {"Scenes/Main"};

void CheckConfig(const std::filesystem::path& dir, std::vector<engine::Problem>& out) {
    for (auto& p : game::ConfigManager::Validate(dir)) out.push_back(std::move(p));
}

void CheckTemplates(const std::filesystem::path& dir, std::vector<engine::Problem>& out) {
    // A private engine, so checking never touches a running game's scene.
    engine::Engine checker;
    game::RegisterGameComponents(checker.components());
    const auto previousRoot = engine::Resources::Root();
    engine::Resources::SetRoot(dir);
    for (const char* folder : kTemplateFolders)
        for (auto& p : checker.templates().ValidateAll(folder)) out.push_back(std::move(p));
    for (const char* path : kStartupTemplates)
        if (!checker.templates().Exists(path))
            out.push_back({std::string(path) + ".json", "", "", "the start-up needs this template and it is missing"});
    engine::Resources::SetRoot(previousRoot);
}

// Materials and animations are read from the resources root, like the templates.
void CheckMaterialsAndAnimations(const std::filesystem::path& dir, std::vector<engine::Problem>& out) {
    const auto previousRoot = engine::Resources::Root();
    engine::Resources::SetRoot(dir);
    for (const std::string& file : engine::Resources::List("Materials", ".json"))
        engine::MaterialLibrary::Read(file.substr(0, file.size() - 5), out);
    for (const std::string& file : engine::Resources::List("Animations", ".json"))
        for (auto& p : engine::AnimationAssets::Check(file)) out.push_back(std::move(p));
    engine::Resources::SetRoot(previousRoot);
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void CheckLocalisationSettings(const std::filesystem::path& dir, std::vector<engine::Problem>& out) {
    const std::optional<std::string> text = ReadFile(dir / "I18NConfig.json");
    if (!text) {
        out.push_back({"I18NConfig.json", "", "", "the localisation settings are missing"});
        return;
    }
    framework::I18NConfig::FromJson(*text, "I18NConfig.json", out);
}

void CheckLanguageSheet(const std::filesystem::path& dir, std::vector<engine::Problem>& out) {
    const std::optional<std::string> text = ReadFile(dir / "Sheets" / "Language.json");
    if (!text) {
        out.push_back({"Sheets/Language.json", "", "", "the language sheet's source is missing"});
        return;
    }
    auto result = tools::LanguageSheetCompiler::Compile(*text, "Sheets/Language.json");
    out.insert(out.end(), result.errors.begin(), result.errors.end());
    out.insert(out.end(), result.warnings.begin(), result.warnings.end());
}

}  // namespace

std::vector<engine::Problem> CheckData(const std::filesystem::path& resourcesDir) {
    std::vector<engine::Problem> problems;
    CheckConfig(resourcesDir, problems);
    CheckTemplates(resourcesDir, problems);
    CheckMaterialsAndAnimations(resourcesDir, problems);
    CheckLocalisationSettings(resourcesDir, problems);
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
