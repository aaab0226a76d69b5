#include "app/DataChecker.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <tuple>

#include "engine/animation/AnimationAssets.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Engine.h"
#include "engine/template/TemplateLoader.h"
#include "framework/i18n/I18NConfig.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "framework/i18n/I18NLabel.h"
#include "game/config/ConfigLoader.h"
#include "game/config/ConfigManager.h"
#include "game/config/LanguageComponent.h"
#include "game/config/LanguageConfig.h"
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

// A text key a template's label asks for: from the language sheet (the localized
// labels) or from the LanguageConfig table (LanguageComponent).
struct LabelKey {
    std::string file;
    std::string where;
    std::string key;
    bool fromTable = false;

    bool operator<(const LabelKey& o) const {
        return std::tie(file, where, key, fromTable) < std::tie(o.file, o.where, o.key, o.fromTable);
    }
};

// The string a component of a compiled template gives `field`; empty when not written.
std::string StringField(const engine::TemplateComponent& c, std::string_view field) {
    const engine::TemplateField* f = c.FindField(field);
    if (!f || f->values.empty()) return {};
    const auto* text = std::get_if<std::string>(&f->values.front().value);
    return text ? *text : std::string();
}

// The keys of the template's text labels. A localized label without a key takes its
// label's own text as key, as it does when it runs.
void CollectLabelKeys(const engine::Template& tpl, std::set<LabelKey>& out) {
    for (std::size_t n = 0; n < tpl.nodes().size(); ++n) {
        const engine::TemplateNode& node = tpl.nodes()[n];
        const int index = static_cast<int>(n);
        if (const auto* label = tpl.FindComponent(index, typeid(framework::I18NLabel))) {
            std::string key = StringField(*label, "key");
            if (key.empty())
                if (const auto* text = tpl.FindComponent(index, typeid(engine::Text))) key = StringField(*text, "text");
            if (key.empty())
                if (const auto* rich = tpl.FindComponent(index, typeid(engine::RichText)))
                    key = StringField(*rich, "text");
            if (!key.empty()) out.insert({node.file, node.where, key, false});
        }
        if (const auto* table = tpl.FindComponent(index, typeid(game::LanguageComponent)))
            out.insert({node.file, node.where, StringField(*table, "key"), true});
    }
}

void CheckTemplates(const std::filesystem::path& dir, std::vector<engine::Problem>& out, std::set<LabelKey>& labels) {
    // A private engine, so checking never touches a running game's scene.
    engine::Engine checker;
    game::RegisterGameComponents(checker.components());
    const auto previousRoot = engine::Resources::Root();
    engine::Resources::SetRoot(dir);
    for (const char* folder : kTemplateFolders) {
        for (auto& p : checker.templates().ValidateAll(folder)) out.push_back(std::move(p));
        // A broken template is reported above; its labels are read once it compiles.
        for (const std::string& file : engine::Resources::List(folder, ".json"))
            if (checker.templates().Validate(file).empty())
                if (auto tpl = checker.templates().Load(file)) CollectLabelKeys(*tpl, labels);
    }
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

// The sheet's keys; nothing when the sheet cannot be read (that is reported).
std::optional<std::set<std::string>> CheckLanguageSheet(const std::filesystem::path& dir,
                                                        std::vector<engine::Problem>& out) {
    const std::optional<std::string> text = ReadFile(dir / "Sheets" / "Language.json");
    if (!text) {
        out.push_back({"Sheets/Language.json", "", "", "the language sheet's source is missing"});
        return std::nullopt;
    }
    auto result = tools::LanguageSheetCompiler::Compile(*text, "Sheets/Language.json");
    out.insert(out.end(), result.errors.begin(), result.errors.end());
    out.insert(out.end(), result.warnings.begin(), result.warnings.end());
    if (!result.ok) return std::nullopt;
    return std::set<std::string>(result.keys.begin(), result.keys.end());
}

void CheckLabelKeys(const std::filesystem::path& dir, const std::set<LabelKey>& labels,
                    const std::optional<std::set<std::string>>& sheetKeys, std::vector<engine::Problem>& out) {
    // The table's own problems are CheckConfig's; here it only answers which keys exist.
    auto table = game::ConfigLoader::LoadFile(dir, "Config/LanguageConfig.json");
    const auto* texts = dynamic_cast<const game::LanguageConfig*>(table.asset.get());
    for (const LabelKey& label : labels) {
        if (label.fromTable) {
            if (texts && !texts->Find(label.key))
                out.push_back({label.file, label.where, "",
                               "LanguageComponent key \"" + label.key +
                                   "\" has no record in Config/LanguageConfig.json"});
        } else if (sheetKeys && !sheetKeys->contains(label.key)) {
            out.push_back({label.file, label.where, "",
                           "text key \"" + label.key + "\" has no row in the language sheet (Sheets/Language.json)"});
        }
    }
}

}  // namespace

std::vector<engine::Problem> CheckData(const std::filesystem::path& resourcesDir) {
    std::vector<engine::Problem> problems;
    CheckConfig(resourcesDir, problems);
    std::set<LabelKey> labels;
    CheckTemplates(resourcesDir, problems, labels);
    CheckMaterialsAndAnimations(resourcesDir, problems);
    CheckLocalisationSettings(resourcesDir, problems);
    const auto sheetKeys = CheckLanguageSheet(resourcesDir, problems);
    CheckLabelKeys(resourcesDir, labels, sheetKeys, problems);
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
