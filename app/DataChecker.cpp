/*
 * Checks a game's resources folder without running the game and gathers what is wrong as a list of
 * problems, which RunCheckData prints and turns into an exit code. CheckData calls the separate
 * checks in turn, and each appends to the same list. Template checks work in a private engine and
 * point the shared resources root at the folder, putting the old root back when done.
 * CheckTemplates also collects the text keys that labels ask for, and CheckLabelKeys later looks
 * them up in the language sheet and table, so it has to come after both. A check that cannot load
 * something another check reports skips it silently, which keeps one fault from being listed
 * twice.
 */
#include "app/DataChecker.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <tuple>

#include "engine/animation/AnimationAssets.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/Camera.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/SpriteBorders.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Engine.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/TemplateLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "framework/i18n/I18NConfig.h"
#include "framework/i18n/I18NLabel.h"
#include "game/camera_input/CameraFarmMoveComponent.h"
#include "game/config/CEOConfig.h"
#include "game/config/ConfigFiles.h"
#include "game/config/ConfigLoader.h"
#include "game/config/ConfigManager.h"
#include "game/config/FarmProduceConfig.h"
#include "game/config/General.h"
#include "game/config/ItemComponent.h"
#include "game/config/ItemPrefabConfig.h"
#include "game/config/LanguageComponent.h"
#include "game/config/LanguageConfig.h"
#include "game/config/Sound.h"
#include "game/config/SpinConfig.h"
#include "game/config/SpriteConfig.h"
#include "game/config/WorldPrefabConfig.h"
#include "game/economy/FarmAnimalUpgradeInfo.h"
#include "game/economy/FarmDecorationInfo.h"
#include "game/economy/FarmInfo.h"
#include "game/economy/FarmMgr.h"
#include "game/farm/FarmAICtrl.h"
#include "game/farm/FarmAnimalView.h"
#include "game/farm/FarmBuildingView.h"
#include "game/farm/FarmCharAIProxy.h"
#include "game/farm/FarmCompnent.h"
#include "game/farm/FarmDecorationLockUI.h"
#include "game/scene/FactoryComponent.h"
#include "game/scene/WorldComponent.h"
#include "game/startup/GameComponents.h"
#include "game/startup/GameManager.h"
#include "game/startup/WindowDeclarations.h"
#include "tools/sheetc/LanguageSheetCompiler.h"

namespace app {

namespace {

// Folders of the resources that hold templates; the others hold tables and sheets.
constexpr const char* kTemplateFolders[] = {"Scenes", "Prefabs", "UI", "Items", "Platform"};
// Templates the start-up builds by name.
constexpr const char* kStartupTemplates[] = {"Scenes/Main"};

// Runs before the other checks, which load single tables again and stay silent when a load fails:
// the message for a table that does not load has to come from here.
void CheckConfig(const std::filesystem::path& dir, std::vector<engine::Problem>& out) {
    for (auto& p : game::ConfigManager::Validate(dir)) out.push_back(std::move(p));
}

// A text key a template's label asks for: from the language sheet (the localized
// labels) or from the LanguageConfig table (LanguageComponent).
struct LabelKey {
    std::string file;
    std::string where;
    std::string key;
    // Chooses where CheckLabelKeys looks the key up: the LanguageConfig table when true, the
    // language sheet when false.
    bool fromTable = false;

    // The set uses this order to decide equality too, so all four fields must take part: leaving
    // out fromTable would merge the two label kinds when one node carries both with the same key.
    // Having file first also groups the later messages by template.
    bool operator<(const LabelKey& o) const {
        return std::tie(file, where, key, fromTable) < std::tie(o.file, o.where, o.key, o.fromTable);
    }
};

// The string a component of a compiled template gives `field`; empty when not written.
std::string StringField(const engine::TemplateComponent& c, std::string_view field) {
    // Only the first value counts. A field that is absent, has no values or holds something other
    // than a string gives the same empty result, so callers cannot tell these cases apart.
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
            // The fallbacks run only while the key is still empty: the written key wins, then the
            // Text, then the RichText. A label with no key on a node whose Text says "Buy" is
            // recorded under the key "Buy"; one that finds no text at all is not recorded.
            if (key.empty())
                if (const auto* text = tpl.FindComponent(index, typeid(engine::Text))) key = StringField(*text, "text");
            if (key.empty())
                if (const auto* rich = tpl.FindComponent(index, typeid(engine::RichText)))
                    key = StringField(*rich, "text");
            // The node's own file is stored, not the template being walked, so an included node is
            // charged to the file that holds it. Entries equal in all four fields collapse into
            // one in the set.
            if (!key.empty()) out.insert({node.file, node.where, key, false});
        }
        // There is no fallback to the label's text here, and an empty key is recorded as well, so
        // CheckLabelKeys looks it up like the others.
        if (const auto* table = tpl.FindComponent(index, typeid(game::LanguageComponent)))
            out.insert({node.file, node.where, StringField(*table, "key"), true});
    }
}

// The table of `T` as a resources folder holds it; null when it does not load (its own
// problems are the table check's).
template <class T>
std::unique_ptr<T> LoadTable(const std::filesystem::path& dir) {
    // The type is tested before release(), so after a failed load or a mismatch `result` still
    // owns the asset and frees it. Once the test has passed, the static_cast cannot meet a wrong
    // type, and ownership moves to the returned pointer.
    auto result = game::ConfigLoader::LoadFile(dir, game::ConfigFiles::PathOf(game::ConfigTypeName<T>()));
    if (!dynamic_cast<T*>(result.asset.get())) return nullptr;
    return std::unique_ptr<T>(static_cast<T*>(result.asset.release()));
}

// A template that exists and compiles; its problems are reported with the templates.
std::shared_ptr<const engine::Template> CompiledTemplate(engine::Engine& checker, const std::string& path) {
    // Validate is given the file name with its extension, while Exists takes the bare path. Null
    // stands for both a missing and a broken template, so a caller that wants to report a missing
    // one asks Exists itself first.
    if (!checker.templates().Exists(path) || !checker.templates().Validate(path + ".json").empty()) return nullptr;
    return checker.templates().Load(path);
}

// Every window template has a root node laid out as interface; a window class's template
// carries the class's component on its root, listing every button the class presses.
void CheckWindows(engine::Engine& checker, std::vector<engine::Problem>& out) {
    // This pass covers the window files that are in the folder, declared or not; the loop after it
    // starts from the declarations and so also finds templates that are absent.
    for (const std::string& file : engine::Resources::List("UI", ".json")) {
        if (!checker.templates().Validate(file).empty()) continue;
        auto tpl = checker.templates().Load(file);
        if (!tpl) continue;
        // Node 0 is the root, so the empty case must be ruled out before FindComponent(0) or
        // nodes()[0] is used.
        if (tpl->nodes().empty()) out.push_back({file, "", "", "a window template needs a root node"});
        else if (!tpl->FindComponent(0, typeid(engine::RectTransform)))
            out.push_back({file, tpl->nodes()[0].where, "", "the root of a window needs a RectTransform"});
    }
    for (const game::WindowDeclaration& window : game::WindowDeclarations()) {
        const std::string file = window.path + ".json";
        // Used for the wording only: a window type that the registry does not know is named by its
        // template path instead.
        const engine::ComponentType* type = checker.components().Find(window.type);
        const std::string className = type ? type->name() : window.path;
        // Asked before CompiledTemplate, whose null result would not tell a missing file, reported
        // here, from a broken one, which is already reported.
        if (!checker.templates().Exists(window.path)) {
            out.push_back({file, "", "", "the window " + className + " is built from this template and it is missing"});
            continue;
        }
        auto tpl = CompiledTemplate(checker, window.path);
        if (!tpl || tpl->nodes().empty()) continue;
        const engine::TemplateNode& root = tpl->nodes()[0];
        const engine::TemplateComponent* component = tpl->FindComponent(0, window.type);
        if (!component) {
            out.push_back({file, root.where, "", "the root must carry the window's component " + className});
            continue;
        }
        // The field refers to buttons by node index, while the declaration gives names, so the
        // indexes are turned into names first. Values with a negative index point at no node and
        // are left out. If the field is not written the set stays empty, and each button the class
        // declares is reported.
        std::set<std::string> listed;
        if (const engine::TemplateField* buttons = component->FindField("addBtnListenerList"))
            for (const engine::TemplateValue& v : buttons->values)
                if (v.node >= 0) listed.insert(tpl->nodes()[static_cast<std::size_t>(v.node)].name);
        for (const std::string& name : window.buttons)
            if (!listed.contains(name))
                out.push_back({file, root.where, "addBtnListenerList",
                               className + " presses the button \"" + name + "\": no button of that name is listed"});
    }
}

// Unlike StringField, this keeps "not written" apart from a real value: an absent field, one
// without values or one of another type gives nullopt, while a written 0 gives 0.
std::optional<std::int64_t> IntField(const engine::TemplateComponent& c, std::string_view field) {
    const engine::TemplateField* f = c.FindField(field);
    if (!f || f->values.empty()) return std::nullopt;
    const auto* value = std::get_if<std::int64_t>(&f->values.front().value);
    return value ? std::optional<std::int64_t>(*value) : std::nullopt;
}

// The templates a table row names are of the row's kind and claim the row's ID.
void CheckRowTemplates(engine::Engine& checker, const std::filesystem::path& dir, std::vector<engine::Problem>& out) {
    const std::string worldFile = game::ConfigFiles::PathOf(game::ConfigTypeName<game::WorldPrefabConfig>());
    if (auto worlds = LoadTable<game::WorldPrefabConfig>(dir)) {
        for (std::size_t i = 0; i < worlds->tableList.size(); ++i) {
            const auto& row = worlds->tableList[i];
            // A row without a prefab names no template, so there is nothing to compare.
            if (row.Prefab.empty()) continue;
            if (!checker.templates().Exists(row.Prefab)) {
                out.push_back({worldFile, worlds->RecordLabel(i), "Prefab", "template " + row.Prefab + " is missing"});
                continue;
            }
            auto tpl = CompiledTemplate(checker, row.Prefab);
            if (!tpl || tpl->nodes().empty()) continue;
            const auto* world = tpl->FindComponent(0, typeid(game::WorldComponent));
            if (!world) {
                out.push_back({worldFile, worlds->RecordLabel(i), "Prefab",
                               row.Prefab + " is not a world: its root has no WorldComponent"});
                continue;
            }
            // An unwritten PrefabWorldID counts as 0. A row with ID 3 whose template leaves the
            // field out is therefore reported as claiming world 0, while a row with ID 0 would
            // pass.
            const std::int64_t claimed = IntField(*world, "PrefabWorldID").value_or(0);
            if (claimed != row.ID)
                out.push_back({worldFile, worlds->RecordLabel(i), "Prefab",
                               fmt::format("{} claims world {} (its PrefabWorldID), the row is world {}", row.Prefab,
                                           claimed, row.ID)});
        }
    }
    // Item rows go through the same steps, but only the kind is compared: the root has to carry an
    // ItemComponent.
    const std::string itemFile = game::ConfigFiles::PathOf(game::ConfigTypeName<game::ItemPrefabConfig>());
    if (auto items = LoadTable<game::ItemPrefabConfig>(dir)) {
        for (std::size_t i = 0; i < items->tableList.size(); ++i) {
            const auto& row = items->tableList[i];
            if (row.Prefab.empty()) continue;
            if (!checker.templates().Exists(row.Prefab)) {
                out.push_back({itemFile, items->RecordLabel(i), "Prefab", "template " + row.Prefab + " is missing"});
                continue;
            }
            auto tpl = CompiledTemplate(checker, row.Prefab);
            if (tpl && !tpl->nodes().empty() && !tpl->FindComponent(0, typeid(game::ItemComponent)))
                out.push_back({itemFile, items->RecordLabel(i), "Prefab",
                               row.Prefab + " is not an item: its root has no ItemComponent"});
        }
    }
}

// Templates that show one part per table row: the spin wheel's sectors.
constexpr const char* kSpinWheel = "UI/UISpin";
// Matched against the start of the name of each node in the wheel template, at whatever depth. A
// helper node given a name with this prefix would be counted as a sector too.
constexpr std::string_view kSectorPrefix = "Sector_";

void CheckRowCounts(engine::Engine& checker, const std::filesystem::path& dir, std::vector<engine::Problem>& out) {
    // Both sides are needed for a comparison. If either does not load, the check says nothing and
    // leaves the message to the table or template checks.
    auto spin = LoadTable<game::SpinConfig>(dir);
    auto wheel = CompiledTemplate(checker, kSpinWheel);
    if (!spin || !wheel) return;
    std::size_t sectors = 0;
    for (const engine::TemplateNode& node : wheel->nodes())
        if (node.name.starts_with(kSectorPrefix)) ++sectors;
    // The counts must be equal, so with 8 sectors both 7 rows and 9 rows are reported.
    if (sectors != spin->tableList.size())
        out.push_back({game::ConfigFiles::PathOf(game::ConfigTypeName<game::SpinConfig>()), "", "records",
                       fmt::format("{} rows, but the wheel {}.json has {} sectors ({}0...): one row per sector",
                                   spin->tableList.size(), kSpinWheel, sectors, kSectorPrefix)});
}

// A clip resolves when the folder holds its file, or the score the build renders it from.
bool ClipResolves(const std::filesystem::path& dir, const std::string& clip) {
    // The name is tested before it is joined to the folder, so an empty name or one IsSafeName
    // refuses counts as unresolved without a look at the disk.
    if (clip.empty() || !engine::Resources::IsSafeName(clip)) return false;
    const std::filesystem::path file = dir / engine::AudioSource::ClipResourceName(clip);
    // The score is looked for beside the sound file under the same path with only the last
    // extension swapped: a path ending in "a.wav" is also tried as "a.score".
    std::filesystem::path score = file;
    score.replace_extension(".score");
    return std::filesystem::is_regular_file(file) || std::filesystem::is_regular_file(score);
}

// Every sound row and the background music name a clip that resolves.
void CheckSounds(const std::filesystem::path& dir, std::vector<engine::Problem>& out) {
    const std::string table = game::ConfigFiles::PathOf(game::ConfigTypeName<game::Sound>());
    if (auto sounds = LoadTable<game::Sound>(dir)) {
        // An empty clip name is reported as well, because ClipResolves refuses it; empty sprite
        // names, in contrast, are passed over in CheckSpritePaths.
        for (std::size_t i = 0; i < sounds->tableList.size(); ++i) {
            const game::SoundInfo& row = sounds->tableList[i];
            if (!ClipResolves(dir, row.SoundAudioClip))
                out.push_back(
                    {table, fmt::format("records[{}] ({})", i, row.SoundName), "SoundAudioClip",
                     fmt::format("\"{}\" resolves to no sound file (looked for {} or its .score)", row.SoundAudioClip,
                                 engine::AudioSource::ClipResourceName(row.SoundAudioClip))});
        }
    }
    // The music clip is named in code and not in a table row, so it gets its own test, and the
    // problem is filed under the clip's file.
    const std::string music = game::GameManager::kMusicClip;
    if (!ClipResolves(dir, music))
        out.push_back({engine::AudioSource::ClipResourceName(music), "", "",
                       "the background music resolves to no sound file (nor its .score)"});
}

// Counts the direct children of `parent` whose names contain `part`.
std::size_t ChildrenNamed(const engine::Node* parent, std::string_view part) {
    // A null parent counts as 0, so callers need not test it. The part may stand anywhere in the
    // name, so "farmRoad" also matches "farmRoad (1)"; grandchildren are not counted.
    std::size_t count = 0;
    if (parent)
        for (std::size_t i = 0; i < parent->childCount(); ++i)
            if (parent->GetChild(i)->name().find(part) != std::string::npos) ++count;
    return count;
}

// The farm the general configuration names, built in the checker's own engine: every
// part the farm binds by name is there, a pen per animal of farm 1 with room for the
// largest count, a view per farm building, the nine road pieces, workers with their
// wander points, and every badge and the pile inside the area the camera can show.
void CheckFarm(engine::Engine& checker, const std::filesystem::path& dir, std::vector<engine::Problem>& out) {
    // Returns early when the general table does not load, the farm template is missing or broken,
    // or its root has no FarmCompnent, since the later steps need a built farm. Past that point
    // each fault is added and the check goes on, so one run shows them all.
    auto general = LoadTable<game::General>(dir);
    if (!general) return;
    const std::string generalFile = game::ConfigFiles::PathOf(game::ConfigTypeName<game::General>());
    // True only for a template that exists and compiles. A missing one is reported here against
    // the configuration field that names it.
    auto needTemplate = [&](const std::string& path, const char* field) {
        if (path.empty() || !checker.templates().Exists(path)) {
            out.push_back({generalFile, "", field, "template '" + path + "' is missing"});
            return false;
        }
        return CompiledTemplate(checker, path) != nullptr;  // a broken one is reported with the templates
    };
    // A fault in the badge template does not stop the function: the farm itself is still checked
    // below.
    if (needTemplate(general->FarmDecorationLockUI, "FarmDecorationLockUI")) {
        auto tpl = CompiledTemplate(checker, general->FarmDecorationLockUI);
        if (tpl && !tpl->FindComponent(0, typeid(game::FarmDecorationLockUI)))
            out.push_back({general->FarmDecorationLockUI + ".json", "", "",
                           "the farm's price badge needs a FarmDecorationLockUI on its root"});
    }
    if (!needTemplate(general->Farm, "Farm")) return;
    const std::string file = general->Farm + ".json";
    // The farm is instantiated and not just read, because the checks below need its bound parts,
    // its child nodes and their positions. From here on `made` has to be destroyed on each way
    // out.
    engine::Node* made = checker.templates().Instantiate(general->Farm);
    auto* farm = made ? made->GetComponent<game::FarmCompnent>() : nullptr;
    if (!farm) {
        out.push_back({file, "", "", "the farm needs a FarmCompnent on its root"});
        if (made) engine::Node::Destroy(made);
        return;
    }
    // Both this and inArea read `made` by reference, so they may be called only while the farm
    // still exists.
    auto problem = [&](const std::string& field, const std::string& message) {
        out.push_back({file, made->name(), field, message});
    };
    const std::pair<engine::Node*, const char*> parts[] = {{farm->road, "road"},
                                                           {farm->farmHouse, "farmHouse"},
                                                           {farm->Item_01, "Item_01"},
                                                           {farm->Item_02, "Item_02"},
                                                           {farm->Item_03, "Item_03"},
                                                           {farm->farmSceneTr, "farmSceneTr"},
                                                           {farm->CashParent, "CashParent"},
                                                           {farm->DiamondParent, "DiamondParent"},
                                                           {farm->btnCollect, "btnCollect"},
                                                           {farm->BirthPos, "BirthPos"},
                                                           {farm->farmLight, "farmLight"}};
    for (const auto& [node, name] : parts)
        if (!node) problem(name, "the farm needs this part");
    // One message covers two cases: no camera bound, or a camera whose node lacks the move
    // component. The order of the test keeps a null camera from being followed.
    if (!farm->m_camera || !farm->m_camera->node()->GetComponent<game::CameraFarmMoveComponent>())
        problem("m_camera", "the farm needs its own camera carrying a CameraFarmMoveComponent");
    // A missing parent was already reported by the loop over the parts, so this and the next tests
    // look only at parts that are there.
    if (farm->CashParent && farm->CashParent->childCount() == 0) problem("CashParent", "the pile has no cash model");
    if (farm->DiamondParent && farm->DiamondParent->childCount() == 0)
        problem("DiamondParent", "the pile has no diamond model");
    if (farm->btnCollect && !farm->btnCollect->GetComponent<engine::Button>())
        problem("btnCollect", "the collect button has no Button");
    if (farm->road) {
        // Children of the road with other names are left out of this count, and the number must
        // match exactly: one piece too many is a problem as well as one too few.
        const std::size_t pieces = ChildrenNamed(farm->road, "farmRoad");
        if (pieces != game::FarmDecorationInfo::kRoadPieces)
            problem("road", fmt::format("{} road pieces (children named farmRoad), the road has {} levels", pieces,
                                        game::FarmDecorationInfo::kRoadPieces));
        for (std::size_t i = 0; i < farm->road->childCount(); ++i) {
            const engine::Node* piece = farm->road->GetChild(i);
            if (piece->name().find("farmRoad") != std::string::npos && ChildrenNamed(piece, "xiaolu") == 0)
                problem("road", piece->name() + " has no tile (children named xiaolu)");
        }
    }
    // Everything the player taps lies inside the area, so the camera can show it.
    auto inArea = [&](const engine::Node* node, const std::string& what) {
        if (!node) return;
        // Taking away the farm's own position and centerPos leaves the offset from the middle of
        // the area, so it does not matter where the farm stands. Each side may reach half the
        // size: with a Width of 40, an x offset of 20 passes and 21 is reported. Height is
        // measured along z, and y is ignored.
        const engine::Vector3 p = node->position() - made->position() - farm->centerPos;
        if (std::abs(p.x) > farm->Width / 2 || std::abs(p.z) > farm->Height / 2)
            problem(what, fmt::format("stands at ({}, {}), outside the area the camera shows ({} x {})", p.x, p.z,
                                      farm->Width, farm->Height));
    };
    inArea(farm->btnCollect, "btnCollect");
    // Here all children of the road must lie inside the area, not only those named farmRoad.
    if (farm->road)
        for (std::size_t i = 0; i < farm->road->childCount(); ++i) inArea(farm->road->GetChild(i), "road");
    // The name is an argument, so it is worked out before inArea can skip a null node; the
    // conditional is what keeps a missing ornament from being followed.
    for (engine::Node* ornament : {farm->farmHouse, farm->Item_01, farm->Item_02, farm->Item_03})
        inArea(ornament, ornament ? ornament->name() : "");

    const auto pens = made->GetComponentsInChildren<game::FarmAnimalView>(true);
    if (auto animals = LoadTable<game::FarmProduceConfig>(dir))
        for (const auto& row : animals->tableList) {
            // This template is the scene of one farm only, so animals of other farms need no pen
            // in it.
            if (row.FarmID != game::FarmMgr::kSceneFarmID) continue;
            // The first pen of the type is taken; a second one for the same animal would not be
            // looked at.
            const auto pen = std::find_if(pens.begin(), pens.end(), [&](auto* p) { return p->type == row.AnimalType; });
            const std::string type(game::EnumName(row.AnimalType));
            if (pen == pens.end()) {
                problem("FarmAnimalView", "no pen for the animal " + type);
                continue;
            }
            inArea((*pen)->btnUpgrade, type + " pen badge");
            // The children of animalParent are the animals the pen can show, and a pen without
            // that parent counts as 0. More than kMaxCount is fine; fewer would leave the highest
            // counts with too few models.
            const std::size_t shown = (*pen)->animalParent ? (*pen)->animalParent->childCount() : 0;
            if (shown < game::FarmAnimalUpgradeInfo::kMaxCount)
                problem("FarmAnimalView", fmt::format("the {} pen holds {} animals, its count rises to {}", type, shown,
                                                      game::FarmAnimalUpgradeInfo::kMaxCount));
            if (row.AnimalType == game::FarmAnimalType::Fishing && (*pen)->CollectPosList.empty())
                problem("FarmAnimalView", "the Fishing pen has no working spot (CollectPosList)");
        }
    const auto buildings = made->GetComponentsInChildren<game::FarmBuildingView>(true);
    // Only the number is compared, not which view belongs to which row, and extra views pass. When
    // the table does not load, the comparison is skipped.
    if (auto ceos = LoadTable<game::CEOConfig>(dir); ceos && buildings.size() < ceos->tableList.size())
        problem("FarmBuildingView",
                fmt::format("{} farm building views for {} farm buildings", buildings.size(), ceos->tableList.size()));
    // A view without an upgrade button passes here, since inArea skips null nodes.
    for (game::FarmBuildingView* building : buildings) inArea(building->btnUpgrade, building->node()->name());
    auto* ctrl = made->GetComponentInChildren<game::FarmAICtrl>(true);
    const auto characters = made->GetComponentsInChildren<game::FarmCharAIProxy>(true);
    // Wander points are counted among the direct children of the controller's node; points nested
    // deeper are not found.
    if (!ctrl) problem("FarmAICtrl", "the farm has no worker controller");
    else if (ChildrenNamed(ctrl->node(), "workPoint") == 0)
        problem("FarmAICtrl", "the workers have no wander point (children named workPoint)");
    if (characters.size() < 3)
        problem("FarmCharAIProxy", fmt::format("{} worker characters for the farm's 3 workers", characters.size()));
    // Each character found is examined, even when there are fewer or more than three. The agent
    // must sit on the character's own node, while the animator may be on a child.
    for (game::FarmCharAIProxy* c : characters)
        if (!c->node()->GetComponent<engine::NavMeshAgent>() ||
            !c->node()->GetComponentInChildren<engine::Animator>(true))
            problem("FarmCharAIProxy", c->node()->name() + " needs a NavMeshAgent and an Animator");
    // Has to stay last: the farm, pens, buildings and characters gathered above all point into
    // this tree and must not be used afterwards.
    engine::Node::Destroy(made);
}

void CheckTemplates(const std::filesystem::path& dir, std::vector<engine::Problem>& out, std::set<LabelKey>& labels) {
    // A private engine, so checking never touches a running game's scene.
    engine::Engine checker;
    // The game's component types go into the registry before the first template is read, so that
    // the templates and the lookup by type in CheckWindows find them.
    game::RegisterGameComponents(checker.components());
    // The root is one setting shared by the whole process. It is saved here and put back at the
    // end, and the checks called in between rely on it pointing at `dir`; a new early return would
    // have to restore it as well.
    const auto previousRoot = engine::Resources::Root();
    engine::Resources::SetRoot(dir);
    for (const char* folder : kTemplateFolders) {
        // ValidateAll supplies the messages. The Validate call per file further down serves only
        // as a filter and its result is dropped, so a broken template is not listed twice.
        for (auto& p : checker.templates().ValidateAll(folder)) out.push_back(std::move(p));
        // A broken template is reported above; its labels are read once it compiles.
        for (const std::string& file : engine::Resources::List(folder, ".json"))
            if (checker.templates().Validate(file).empty())
                if (auto tpl = checker.templates().Load(file)) CollectLabelKeys(*tpl, labels);
    }
    for (const char* path : kStartupTemplates)
        if (!checker.templates().Exists(path))
            out.push_back({std::string(path) + ".json", "", "", "the start-up needs this template and it is missing"});
    // These four must run before the root is restored, because they look templates up by path
    // under it.
    CheckWindows(checker, out);
    CheckRowTemplates(checker, dir, out);
    CheckRowCounts(checker, dir, out);
    CheckFarm(checker, dir, out);
    engine::Resources::SetRoot(previousRoot);
}

// A sprite resolves to its picture in the folder, or to the SVG source the build renders
// it from ("Sprites/Gold.png" from "Sprites/Gold.svg").
bool SpriteResolves(const std::filesystem::path& dir, const std::string& sprite) {
    // The picture itself is preferred, and the SVG fallback applies to .png names only: "a.jpg"
    // must exist as it is, while "a.png" may be covered by "a.svg". The extension is swapped on a
    // copy because `file` is const.
    if (!engine::Resources::IsSafeName(sprite)) return false;
    const std::filesystem::path file = dir / sprite;
    if (std::filesystem::is_regular_file(file)) return true;
    return file.extension() == ".png" &&
           std::filesystem::is_regular_file(std::filesystem::path(file).replace_extension(".svg"));
}

std::string MissingSprite(const std::string& sprite) {
    return fmt::format("sprite file \"{}\" not found (nor an SVG source of it)", sprite);
}

// Every sprite path of the sprite table, of the templates' images and of the border table
// names a file; every sprite name a factory's windows show is in the sprite table.
void CheckSpritePaths(const std::filesystem::path& dir, std::vector<engine::Problem>& out) {
    const auto table = LoadTable<game::SpriteConfig>(dir);
    // Prepares the lookup by name that Find uses for the factory fields further down, so it has to
    // come before the templates are walked.
    if (table) table->InitDict();
    const std::string tableFile = game::ConfigFiles::PathOf(game::ConfigTypeName<game::SpriteConfig>());
    if (table)
        for (std::size_t i = 0; i < table->tableList.size(); ++i) {
            const std::string& sprite = table->tableList[i].ImageSprite;
            if (!sprite.empty() && !SpriteResolves(dir, sprite))
                out.push_back({tableFile, table->RecordLabel(i), "ImageSprite", MissingSprite(sprite)});
        }

    // CheckTemplates keeps its engine to itself and has put the old root back by now, so this
    // check sets up its own engine and root to load the templates again.
    engine::Engine checker;
    game::RegisterGameComponents(checker.components());
    const auto previousRoot = engine::Resources::Root();
    engine::Resources::SetRoot(dir);
    for (const char* folder : kTemplateFolders)
        for (const std::string& file : engine::Resources::List(folder, ".json")) {
            if (!checker.templates().Validate(file).empty()) continue;  // reported with the templates
            const auto tpl = checker.templates().Load(file);
            if (!tpl) continue;
            // An included node carries the file it was written in. Checking it here too would
            // report one missing picture again for each template that includes it.
            for (std::size_t n = 0; n < tpl->nodes().size(); ++n) {
                const engine::TemplateNode& node = tpl->nodes()[n];
                // Included nodes are checked in their own file.
                if (node.file != tpl->file()) continue;
                const int index = static_cast<int>(n);
                if (const auto* image = tpl->FindComponent(index, typeid(engine::Image))) {
                    const std::string sprite = StringField(*image, "sprite");
                    if (!sprite.empty() && !SpriteResolves(dir, sprite))
                        out.push_back({node.file, node.where, "Image.sprite", MissingSprite(sprite)});
                }
                // These fields hold names of sprite table records, not file paths, so they go
                // through Find and not SpriteResolves. Without a loaded table the test is skipped,
                // as otherwise each name would be reported as unknown.
                if (const auto* factory = tpl->FindComponent(index, typeid(game::FactoryComponent)); factory && table)
                    for (const char* field : {"toolName", "produceName", "rawName"}) {
                        const std::string name = StringField(*factory, field);
                        if (!name.empty() && !table->Find(name))
                            out.push_back({node.file, node.where, std::string("FactoryComponent.") + field,
                                           fmt::format("sprite \"{}\" is not in {}", name, tableFile)});
                    }
            }
        }
    // The border table is read through the resources root, so this comes before the root is
    // restored. The steps after it use `dir` directly and no longer depend on the root.
    std::vector<engine::Problem> borderProblems;
    const engine::SpriteBorders borders = engine::SpriteBorders::Read(borderProblems);
    engine::Resources::SetRoot(previousRoot);
    out.insert(out.end(), borderProblems.begin(), borderProblems.end());
    std::vector<std::string> sliced;
    for (const auto& [sprite, border] : borders.entries()) sliced.push_back(sprite);
    // Sorting makes the messages come out in the same order on each run, whatever order entries()
    // has.
    std::sort(sliced.begin(), sliced.end());
    for (const std::string& sprite : sliced)
        if (!SpriteResolves(dir, sprite))
            out.push_back({engine::SpriteBorders::kFile, sprite, "", MissingSprite(sprite)});
}

// Materials and animations are read from the resources root, like the templates.
void CheckMaterialsAndAnimations(const std::filesystem::path& dir, std::vector<engine::Problem>& out) {
    const auto previousRoot = engine::Resources::Root();
    engine::Resources::SetRoot(dir);
    // Read takes the name without its extension, and 5 is the length of ".json":
    // "Materials/Gold.json" becomes "Materials/Gold". It is called for the problems it adds to
    // `out`; what it returns is not used.
    for (const std::string& file : engine::Resources::List("Materials", ".json"))
        engine::MaterialLibrary::Read(file.substr(0, file.size() - 5), out);
    for (const std::string& file : engine::Resources::List("Animations", ".json"))
        for (auto& p : engine::AnimationAssets::Check(file)) out.push_back(std::move(p));
    engine::Resources::SetRoot(previousRoot);
}

// Nothing means the file could not be opened, while an empty file gives an empty string, so
// callers can report a missing file separately. Binary mode keeps the bytes as they are, without
// line-end conversion.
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
    // Parsed only for the problems it adds; the settings themselves are not kept.
    framework::I18NConfig::FromJson(*text, "I18NConfig.json", out);
}

// The sheet's rows by key (the later of a key, as the game keeps); nothing when the sheet
// cannot be read (that is reported).
using SheetRows = std::map<std::string, tools::LanguageSheetCompiler::Result::Row>;
std::optional<SheetRows> CheckLanguageSheet(const std::filesystem::path& dir, std::vector<engine::Problem>& out) {
    const std::optional<std::string> text = ReadFile(dir / "Sheets" / "Language.json");
    if (!text) {
        out.push_back({"Sheets/Language.json", "", "", "the language sheet's source is missing"});
        return std::nullopt;
    }
    auto result = tools::LanguageSheetCompiler::Compile(*text, "Sheets/Language.json");
    // Warnings go into the list beside the errors, so a warning alone is enough to make
    // RunCheckData return 1. The rows are still used as long as the result is ok.
    out.insert(out.end(), result.errors.begin(), result.errors.end());
    out.insert(out.end(), result.warnings.begin(), result.warnings.end());
    // Nothing is returned and not an empty map: with an empty map CheckLabelKeys would report each
    // sheet key as missing, with nothing it skips them.
    if (!result.ok) return std::nullopt;
    SheetRows rows;
    // Keys and rows are parallel lists, matched by index. Assigning through the map overwrites, so
    // if a key stands at positions 3 and 9, the row at 9 remains.
    for (std::size_t i = 0; i < result.keys.size(); ++i) rows[result.keys[i]] = result.rows[i];
    return rows;
}

void CheckLabelKeys(const std::filesystem::path& dir, const std::set<LabelKey>& labels,
                    const std::optional<SheetRows>& sheet, std::vector<engine::Problem>& out) {
    // The table's own problems are CheckConfig's; here it only answers which keys exist.
    auto table = game::ConfigLoader::LoadFile(dir, "Config/LanguageConfig.json");
    // Null when the table did not load or is of another type, in which case labels that ask the
    // table are skipped. The pointer is only borrowed: `table` owns the asset and must outlive it.
    const auto* texts = dynamic_cast<const game::LanguageConfig*>(table.asset.get());
    // Each empty text once, naming the first template that shows it.
    std::set<std::tuple<std::string, std::string, std::string, std::string>> emptyTexts;
    // Each label takes one path: a table key needs a record, a sheet key needs a row, and a sheet
    // key with a row needs text in both CN and EN. Empty texts are only noted here and reported
    // after the loop, because several labels may share one.
    for (const LabelKey& label : labels) {
        if (label.fromTable) {
            if (texts && !texts->Find(label.key))
                out.push_back(
                    {label.file, label.where, "",
                     "LanguageComponent key \"" + label.key + "\" has no record in Config/LanguageConfig.json"});
        } else if (!sheet) {
            continue;
        } else if (auto row = sheet->find(label.key); row == sheet->end()) {
            out.push_back({label.file, label.where, "",
                           "text key \"" + label.key + "\" has no row in the language sheet (Sheets/Language.json)"});
        } else {
            for (const auto& [column, text] : {std::pair{"CN", &row->second.cn}, std::pair{"EN", &row->second.en}})
                if (text->empty()) emptyTexts.insert({row->second.place, column, label.key, label.file});
        }
    }
    // The tuples are sorted by place and column first, so uses of the same cell stand together and
    // only the first gets through. An empty EN cell shown under one key by UI/A.json and UI/B.json
    // gives one problem, naming UI/A.json.
    std::set<std::pair<std::string, std::string>> reported;
    for (const auto& [place, column, key, file] : emptyTexts)
        if (reported.insert({place, column}).second)
            out.push_back({"Sheets/Language.json", place, column,
                           "text key \"" + key + "\" is shown by " + file + ": its text cannot be empty"});
}

}  // namespace

// The order of the calls is the order of the printed problems. Two steps feed the last one and
// must stay ahead of it: CheckTemplates fills `labels`, and CheckLanguageSheet gives the rows they
// are looked up in.
std::vector<engine::Problem> CheckData(const std::filesystem::path& resourcesDir) {
    std::vector<engine::Problem> problems;
    CheckConfig(resourcesDir, problems);
    std::set<LabelKey> labels;
    CheckTemplates(resourcesDir, problems, labels);
    CheckMaterialsAndAnimations(resourcesDir, problems);
    CheckSounds(resourcesDir, problems);
    CheckSpritePaths(resourcesDir, problems);
    CheckLocalisationSettings(resourcesDir, problems);
    const auto sheet = CheckLanguageSheet(resourcesDir, problems);
    CheckLabelKeys(resourcesDir, labels, sheet, problems);
    return problems;
}

// Returns 0 only when the folder exists and has no problems; a path that is not a folder and a
// single problem both give 1. The folder is tested first, so a mistyped path gives one clear line
// and not a long list of missing files.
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
