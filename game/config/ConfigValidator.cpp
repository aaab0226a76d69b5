/*
 * Reads every configuration file of a resources folder into a private set of assets and collects
 * all problems in one list instead of stopping at the first. Loading comes first and fills the map
 * of assets by type; the checks then go table by table, looking at field values, at references
 * into other tables and at the records the game needs. A check whose table did not load is
 * skipped, as is a reference into such a table, so one broken file does not bring a flood of
 * follow-on reports. The last step compares the tables with the names listed in ConfigUsage.
 */
#include "game/config/ConfigValidator.h"

#include <fmt/format.h>

#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <unordered_map>

#include "game/config/AchievementConfig.h"
#include "game/config/CEOConfig.h"
#include "game/config/CEOSkillConfig.h"
#include "game/config/ConfigFiles.h"
#include "game/config/ConfigLoader.h"
#include "game/config/ConfigTypes.h"
#include "game/config/ConfigUsage.h"
#include "game/config/FarmProduceConfig.h"
#include "game/config/General.h"
#include "game/config/ItemPrefabConfig.h"
#include "game/config/LanguageConfig.h"
#include "game/config/ResearchConfig.h"
#include "game/config/Sound.h"
#include "game/config/SpinConfig.h"
#include "game/config/SpriteConfig.h"
#include "game/config/StoreConfig.h"
#include "game/config/TaskConfig.h"
#include "game/config/UpgradeConfig.h"
#include "game/config/WorldPrefabConfig.h"

namespace game {
namespace {

/// The placeholder numbers of a composite format ("{0} of {1}" -> {0, 1}); false when its
/// braces do not pair up.
bool Placeholders(const std::string& text, std::set<int>& out) {
    // One pass from left to right; a placeholder is consumed whole, so the loop meets a '}' only
    // when it is doubled or stray. On false, out may already hold the numbers found before the
    // fault, so callers must not use it then.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '}') {
            // A doubled brace stands for a literal one and is skipped as a pair: "}}" here, "{{"
            // below.
            if (i + 1 < text.size() && text[i + 1] == '}') {
                ++i;
                continue;
            }
            return false;
        }
        if (text[i] != '{') continue;
        if (i + 1 < text.size() && text[i + 1] == '{') {
            ++i;
            continue;
        }
        // The nearest '}' ends the placeholder; text such as "{0" has none and fails.
        std::size_t close = text.find('}', i);
        if (close == std::string::npos) return false;
        std::size_t j = i + 1;
        int index = 0;
        bool digits = false;
        while (j < close && text[j] >= '0' && text[j] <= '9') {
            index = index * 10 + (text[j++] - '0');
            digits = true;
        }
        // At least one digit is needed, followed by the closing brace, a ':' or a ','. So "{0}",
        // "{0:N2}" and "{1,5}" pass while "{}", "{name}" and "{0 }" fail. What comes after the ':'
        // or ',' is not examined.
        if (!digits || (j < close && text[j] != ':' && text[j] != ',')) return false;
        // A set drops order and repetition: "{1} {0} {1}" gives {0, 1}.
        out.insert(index);
        // Resume at the closing brace, which the loop's ++i then steps over; otherwise it would be
        // taken for a stray '}'.
        i = close;
    }
    return true;
}

// Holds the state of a single validation: the loaded assets and the growing problem list. The
// checks only read the assets and append problems, so the list follows the order of the calls in
// Run.
class Checker {
public:
    explicit Checker(const std::filesystem::path& resourcesDir) : dir_(resourcesDir) {}

    std::vector<engine::Problem> Run() {
        // Must come first, since every later check reads the assets it stores. The checks do not
        // depend on each other; their order only sets the order of the report.
        LoadAll();
        CheckGeneral();
        CheckWorlds();
        CheckItems();
        CheckFarmAnimals();
        CheckBuildings();
        CheckSkills();
        CheckResearch();
        CheckUpgrades();
        CheckTasks();
        CheckAchievements();
        CheckSpin();
        CheckStore();
        CheckSprites();
        CheckSounds();
        CheckTexts();
        CheckUsedNames();
        // The list is a member, so without the move it would be copied. It is given away here,
        // which makes Run a one-time call per Checker.
        return std::move(problems_);
    }

private:
    // The file is kept beside the asset because it may differ from the standard path of the type,
    // and problems must point at the file that was really read.
    struct Loaded {
        std::string file;
        std::unique_ptr<ConfigAsset> asset;
    };

    void LoadAll() {
        // With the error code, a folder that cannot be queried counts as missing instead of
        // throwing.
        std::error_code ec;
        if (!std::filesystem::is_directory(dir_ / ConfigFiles::Folder, ec))
            Add(ConfigFiles::Folder, {}, {}, "the configuration folder is missing");
        // Kept apart from assets_: a file whose type was read but which gave no asset still counts
        // as seen, so its table is not reported as missing on top of its own problems.
        std::set<std::string> typesSeen;
        for (const std::string& file : ConfigFiles::List(dir_)) {
            ConfigLoadResult result = ConfigLoader::LoadFile(dir_, file);
            problems_.insert(problems_.end(), result.problems.begin(), result.problems.end());
            // Without a type name there is nothing to compare the path with or to count as a
            // duplicate, so only the loader's problems remain.
            if (!result.type.empty()) {
                if (file != ConfigFiles::PathOf(result.type))
                    Add(file, {}, "type",
                        fmt::format("a {} must be stored as {}, where a lookup by type finds it", result.type,
                                    ConfigFiles::PathOf(result.type)));
                // insert reports false when the type was already there, so the second and each
                // later file of a type is reported, and the first is not.
                if (!typesSeen.insert(result.type).second)
                    Add(file, {}, "type",
                        fmt::format("a second {}: only the first file of a type is used", result.type));
            }
            if (!result.asset) continue;
            // Has to run before the asset is moved into the map below. It covers every file that
            // loaded, including a second one of the same type.
            for (const engine::Problem& problem : ConfigValidator::DuplicateKeys(*result.asset, file))
                problems_.push_back(problem);
            // try_emplace leaves an existing entry alone, so the first asset loaded for a type is
            // the one checked; a later one is destroyed with the temporary Loaded.
            assets_.try_emplace(result.type, Loaded{file, std::move(result.asset)});
        }
        // Reports a type only when no file named it at all.
        for (const std::string& type : ConfigTypes::Names())
            if (!typesSeen.contains(type)) Add(ConfigFiles::PathOf(type), {}, {}, "the table is missing");
    }

    template <class T>
    const T* Get() const {
        // Gives null when the type was not loaded. Callers take that as nothing to check, not as a
        // new problem.
        auto it = assets_.find(ConfigTypeName<T>());
        return it != assets_.end() ? dynamic_cast<const T*>(it->second.asset.get()) : nullptr;
    }
    template <class T>
    std::string FileOf() const {
        // Falls back to the standard path when the type was not loaded, so a problem still names a
        // file.
        auto it = assets_.find(ConfigTypeName<T>());
        return it != assets_.end() ? it->second.file : ConfigFiles::PathOf(ConfigTypeName<T>());
    }

    void Add(std::string file, std::string record, std::string field, std::string message) {
        problems_.push_back({std::move(file), std::move(record), std::move(field), std::move(message)});
    }
    template <class Table>
    void AddAt(const Table& table, std::size_t index, std::string field, std::string message) {
        // The table's type selects the file and the row index gives the record label, so both come
        // from the same table.
        Add(FileOf<Table>(), table.RecordLabel(index), std::move(field), std::move(message));
    }

    // References. A reference into a table that failed to load is not reported again: that
    // table's own problems already are.
    template <class Table>
    void TextKey(const Table& table, std::size_t index, const std::string& field, const std::string& key) {
        if (const auto* texts = Get<LanguageConfig>(); texts && !texts->Find(key))
            AddAt(table, index, field, fmt::format("text key \"{}\" is not in LanguageConfig", key));
    }
    template <class Table>
    void SpriteName(const Table& table, std::size_t index, const std::string& field, const std::string& name) {
        if (const auto* sprites = Get<SpriteConfig>(); sprites && !sprites->Find(name))
            AddAt(table, index, field, fmt::format("sprite \"{}\" is not in SpriteConfig", name));
    }
    template <class Table>
    void Currency(const Table& table, std::size_t index, const std::string& field, PrizeType type) {
        if (type != PrizeType::Gold && type != PrizeType::Diamond)
            AddAt(table, index, field,
                  "a level can only be paid in Gold or Diamond; " + EnumName(type) + " can never be paid");
    }

    void CheckGeneral() {
        const General* general = Get<General>();
        if (!general) return;
        // Pairs each field's name with a pointer to its value, so one loop can test them all
        // without copying strings. A new resource field that must be filled in needs a row here.
        const std::pair<const char*, const std::string*> fields[] = {
            {"LbText", &general->LbText},
            {"Finger", &general->Finger},
            {"Worker", &general->Worker},
            {"Walker", &general->Walker},
            {"WorkerProgress", &general->WorkerProgress},
            {"ShowAnimation", &general->ShowAnimation},
            {"TouchMaterial", &general->TouchMaterial},
            {"CantTouchMaterial", &general->CantTouchMaterial},
            {"Material", &general->Material},
            {"FarmDecorationLockUI", &general->FarmDecorationLockUI},
            {"Farm", &general->Farm},
        };
        // The fields sit on the asset itself and not in rows, so the record is the fixed label
        // "data".
        for (const auto& [field, value] : fields)
            if (value->empty()) Add(FileOf<General>(), "data", field, "must name a resource");
    }

    void CheckWorlds() {
        const auto* worlds = Get<WorldPrefabConfig>();
        if (!worlds) return;
        for (std::size_t i = 0; i < worlds->tableList.size(); ++i) {
            const auto& w = worlds->tableList[i];
            // Worlds are checked in both directions: here each row must have an ID from 1 to
            // worldCount, and the loop below demands a row for each of those IDs. With rows 1, 3
            // and 4, row 4 is reported as out of range and world 2 as absent.
            if (w.ID < 1 || w.ID > ConfigUsage::worldCount)
                AddAt(*worlds, i, "ID", fmt::format("the game builds worlds 1 to {}", ConfigUsage::worldCount));
            if (w.Prefab.empty()) AddAt(*worlds, i, "Prefab", "must name the world's template");
        }
        for (int id = 1; id <= ConfigUsage::worldCount; ++id)
            if (!worlds->tableDict.contains(id))
                Add(FileOf<WorldPrefabConfig>(), {}, "ID", fmt::format("world {} has no record", id));
    }

    void CheckItems() {
        const auto* items = Get<ItemPrefabConfig>();
        if (!items) return;
        // May be null. Then only the world reference is skipped and the rest of each row is still
        // checked.
        const auto* worlds = Get<WorldPrefabConfig>();
        for (std::size_t i = 0; i < items->tableList.size(); ++i) {
            const auto& item = items->tableList[i];
            if (worlds && !worlds->tableDict.contains(item.ID))
                AddAt(*items, i, "ID", fmt::format("world {} is not in WorldPrefabConfig", item.ID));
            if (item.FactoryID < 1 || item.FactoryID > ConfigUsage::factoryCount)
                AddAt(*items, i, "FactoryID",
                      fmt::format("factory sort IDs run from 1 to {}", ConfigUsage::factoryCount));
            if (item.Prefab.empty()) AddAt(*items, i, "Prefab", "must name the item's template");
        }
        // Every pair of world and factory needs an item: 3 worlds with 10 factories make 30 keys,
        // from "1_1" to "3_10". The key is the world ID, an underscore and the factory ID, and
        // must keep the form under which tableInfoDict stores its rows.
        for (int w = 1; w <= ConfigUsage::worldCount; ++w)
            for (int s = 1; s <= ConfigUsage::factoryCount; ++s)
                if (!items->tableInfoDict.contains(fmt::format("{}_{}", w, s)))
                    Add(FileOf<ItemPrefabConfig>(), {}, "ID_FactoryID",
                        fmt::format("no item for factory {} of world {}: its porter would carry nothing", s, w));
    }

    void CheckFarmAnimals() {
        const auto* animals = Get<FarmProduceConfig>();
        if (!animals) return;
        // The farm and animal kinds met so far. Rows of kind None never enter it, so they are not
        // reported as duplicates as well.
        std::set<std::pair<int, FarmAnimalType>> seen;
        for (std::size_t i = 0; i < animals->tableList.size(); ++i) {
            const auto& a = animals->tableList[i];
            if (a.AnimalType == FarmAnimalType::None) AddAt(*animals, i, "AnimalType", "an animal needs a kind");
            else if (!seen.insert({a.FarmID, a.AnimalType}).second)
                AddAt(*animals, i, "AnimalType",
                      fmt::format("farm {} already has a {}; the farm ignores this one", a.FarmID,
                                  EnumName(a.AnimalType)));
            // Icon and text are checked for every row, even one whose kind was just reported.
            SpriteName(*animals, i, "IconStr", a.IconStr);
            TextKey(*animals, i, "Desc", a.Desc);
        }
        // Completeness is asked only of the farm the scene shows; other farms may lack a kind.
        for (FarmAnimalType type : {FarmAnimalType::Farming, FarmAnimalType::Fishing, FarmAnimalType::Chicken})
            if (!seen.contains({ConfigUsage::farmID, type}))
                Add(FileOf<FarmProduceConfig>(), {}, "AnimalType",
                    fmt::format("farm {} has no {}: its pen would stay empty", ConfigUsage::farmID, EnumName(type)));
    }

    void CheckBuildings() {
        const auto* buildings = Get<CEOConfig>();
        if (!buildings) return;
        // May be null; the skill references are then skipped, but a None entry is still reported.
        const auto* skills = Get<CEOSkillConfig>();
        for (std::size_t i = 0; i < buildings->tableList.size(); ++i) {
            const auto& b = buildings->tableList[i];
            for (std::size_t k = 0; k < b.SkillTypeList.size(); ++k) {
                // The index goes into the field name, so the third entry is reported as
                // SkillTypeList[2].
                const std::string field = fmt::format("SkillTypeList[{}]", k);
                if (b.SkillTypeList[k] == CEOSkillType::None) AddAt(*buildings, i, field, "None is not a skill");
                else if (skills && !skills->GetSkillInfo(b.SkillTypeList[k]))
                    AddAt(*buildings, i, field,
                          fmt::format("skill {} has no record in CEOSkillConfig", EnumName(b.SkillTypeList[k])));
            }
            SpriteName(*buildings, i, "Icon", b.Icon);
            // This sprite name is derived from the ID, shifted by one and padded to two digits:
            // BuildingID 0 needs iconBuiliding01 and BuildingID 9 needs iconBuiliding10. A problem
            // therefore names BuildingID, as no field holds the sprite name.
            SpriteName(*buildings, i, "BuildingID", fmt::format("iconBuiliding{:02}", b.BuildingID + 1));
            TextKey(*buildings, i, "Desc", b.Desc);
            TextKey(*buildings, i, "BuildingName", b.BuildingName);
        }
    }

    void CheckSkills() {
        const auto* skills = Get<CEOSkillConfig>();
        if (!skills) return;
        std::set<CEOSkillType> seen;
        for (std::size_t i = 0; i < skills->tableList.size(); ++i) {
            const auto& s = skills->tableList[i];
            // Each type may have one record; the first is accepted and later ones are reported.
            // None is tested first and never enters the set.
            if (s.CEOSkillType == CEOSkillType::None) AddAt(*skills, i, "CEOSkillType", "None is not a skill");
            else if (!seen.insert(s.CEOSkillType).second)
                AddAt(*skills, i, "CEOSkillType",
                      fmt::format("a second {} record is never used: buildings take the first",
                                  EnumName(s.CEOSkillType)));
            TextKey(*skills, i, "Desc", s.Desc);
        }
    }

    // Shared by ResearchConfig and UpgradeConfig, whose rows both derive their names from
    // ResearchType: the type's name plus _title and _desc must be text keys, and plus _image a
    // sprite. The data has no fields for these names, so all three report under ResearchType.
    template <class Table>
    void ResearchNames(const Table& table, std::size_t i, UpgradeType type) {
        if (type == UpgradeType::None) {
            AddAt(table, i, "ResearchType", "None is not a research type");
            // Stopping here spares the reader three more reports about names built from None. The
            // caller still goes on to check the other fields of the row.
            return;
        }
        const std::string name = EnumName(type);
        TextKey(table, i, "ResearchType", name + "_title");
        TextKey(table, i, "ResearchType", name + "_desc");
        SpriteName(table, i, "ResearchType", name + "_image");
    }

    void CheckResearch() {
        const auto* research = Get<ResearchConfig>();
        if (!research) return;
        for (std::size_t i = 0; i < research->tableList.size(); ++i) {
            const auto& r = research->tableList[i];
            ResearchNames(*research, i, r.ResearchType);
            Currency(*research, i, "PrizeCost", r.PrizeCost);
        }
    }

    void CheckUpgrades() {
        const auto* upgrades = Get<UpgradeConfig>();
        if (!upgrades) return;
        for (std::size_t i = 0; i < upgrades->tableList.size(); ++i) {
            const auto& u = upgrades->tableList[i];
            ResearchNames(*upgrades, i, u.ResearchType);
            // Fewer rates than worlds is a problem, more is accepted: with 3 worlds a list of 2 is
            // reported and one of 4 passes. The cast keeps the comparison between unsigned values.
            if (u.RateList.size() < static_cast<std::size_t>(ConfigUsage::worldCount))
                AddAt(*upgrades, i, "RateList",
                      fmt::format("needs one rate per world ({}), has {}", ConfigUsage::worldCount, u.RateList.size()));
            Currency(*upgrades, i, "PrizeCost", u.PrizeCost);
        }
    }

    void CheckTasks() {
        const auto* tasks = Get<TaskConfig>();
        if (!tasks) return;
        for (std::size_t i = 0; i < tasks->tableList.size(); ++i) {
            const auto& t = tasks->tableList[i];
            if (t.TaskType == TaskType::None) {
                AddAt(*tasks, i, "TaskType", "None is not a task");
                // None gives no usable text key and belongs to neither group below, so the
                // remaining tests would only repeat the complaint.
                continue;
            }
            TextKey(*tasks, i, "TaskType", "Task_" + EnumName(t.TaskType));
            // The two groups do not overlap. An Order row must be of a chained type and a Random
            // row of a counted one, so an EarnGold row passes as Random and is reported as Order.
            const bool chained = t.TaskType == TaskType::UnlockFactory || t.TaskType == TaskType::UnlockWorld;
            const bool counted = t.TaskType == TaskType::EarnGold || t.TaskType == TaskType::CostGold ||
                                 t.TaskType == TaskType::PlayerGame;
            if (t.TaskChainType == TaskChainType::Order && !chained)
                AddAt(*tasks, i, "TaskChainType", "only the UnlockFactory and UnlockWorld chains are played");
            if (t.TaskChainType == TaskChainType::Random && !counted)
                AddAt(*tasks, i, "TaskType",
                      "a random " + EnumName(t.TaskType) +
                          " task never advances: only EarnGold, CostGold and PlayerGame count");
        }
        // The rows may each be valid and still leave a chain or the random pool empty, so this
        // looks at the groups as a whole.
        for (TaskType chain : {TaskType::UnlockFactory, TaskType::UnlockWorld})
            if (!tasks->ChainTaskDict.contains(chain))
                Add(FileOf<TaskConfig>(), {}, "TaskChainType",
                    fmt::format("the {} chain has no Order rows", EnumName(chain)));
        if (tasks->RandomTaskList.empty())
            Add(FileOf<TaskConfig>(), {}, "TaskChainType", "the random task pool has no Random rows");
    }

    void CheckAchievements() {
        const auto* achievements = Get<AchievementConfig>();
        if (!achievements) return;
        for (std::size_t i = 0; i < achievements->tableList.size(); ++i) {
            const auto& a = achievements->tableList[i];
            if (a.type == AchievementType::None) AddAt(*achievements, i, "type", "None is never counted");
        }
    }

    void CheckSpin() {
        const auto* spin = Get<SpinConfig>();
        if (!spin) return;
        for (std::size_t i = 0; i < spin->tableList.size(); ++i) {
            const auto& s = spin->tableList[i];
            if (s.RewardEnum != PrizeType::Earnings && s.RewardEnum != PrizeType::Diamond)
                AddAt(*spin, i, "RewardEnum", "the wheel pays only Earnings or Diamond; this sector would pay nothing");
        }
        // The IDs must fill 1 to n without a gap, n being the number of rows. Three rows with IDs
        // 1, 2 and 4 make n = 3, and ID 3 is reported. Once 1 to n are all present, n rows leave
        // no space for a repeated or stray ID.
        const int n = static_cast<int>(spin->tableList.size());
        for (int id = 1; id <= n; ++id)
            if (!spin->tableDict.contains(id))
                Add(FileOf<SpinConfig>(), {}, "ID",
                    fmt::format("sector IDs must run from 1 to {} (the wheel draws them): {} is missing", n, id));
        // Needed on its own, since an empty table or a single row with ID 1 passes the loop above.
        if (n < 2) Add(FileOf<SpinConfig>(), {}, "ID", "the free first spin pays sector 2: at least two sectors");
    }

    void CheckStore() {
        const auto* store = Get<StoreConfig>();
        if (!store) return;
        // Maps a product id to the row that first used it, so a repeat can name that row.
        std::map<std::string, std::size_t> productIds;
        for (std::size_t i = 0; i < store->tableList.size(); ++i) {
            const auto& s = store->tableList[i];
            SpriteName(*store, i, "Img", s.Img);
            if (s.PrizeType != PrizeType::Diamond && s.PrizeType != PrizeType::RMB)
                AddAt(*store, i, "PrizeType", "offers are priced in Diamond or RMB");
            // Arg is examined only for RMB offers. An empty one is reported as absent and not
            // entered, so two empty ones do not count as duplicates.
            if (s.PrizeType == PrizeType::RMB) {
                if (s.Arg.empty()) AddAt(*store, i, "Arg", "a real-money offer needs its product id");
                else if (auto [it, fresh] = productIds.try_emplace(s.Arg, i); !fresh)
                    AddAt(
                        *store, i, "Arg",
                        fmt::format("product id \"{}\" is already used by {}", s.Arg, store->RecordLabel(it->second)));
            }
            // What an offer can grant depends on its currency: Diamond buys GoldEarn, Buff_Boost
            // and Buff_Speed, while the other branch allows PassAD and Diamond. A Diamond offer
            // priced in Diamond is thus reported. A row in some third currency also takes the
            // second branch, after its PrizeType was reported above.
            const bool grants = s.PrizeType == PrizeType::Diamond
                                    ? (s.StoreType == StoreType::GoldEarn || s.StoreType == StoreType::Buff_Boost ||
                                       s.StoreType == StoreType::Buff_Speed)
                                    : (s.StoreType == StoreType::PassAD || s.StoreType == StoreType::Diamond);
            if (!grants)
                AddAt(*store, i, "StoreType",
                      fmt::format("a {} offer priced in {} grants nothing", EnumName(s.StoreType),
                                  EnumName(s.PrizeType)));
            // The two kinds of offer are held to different fields: PassAD needs a known Content
            // text and may have any Value, the others need a Value of at least 1.
            if (s.StoreType == StoreType::PassAD) TextKey(*store, i, "Content", s.Content);
            if (s.StoreType != StoreType::PassAD && s.Value < 1)
                AddAt(*store, i, "Value", "the offer must grant something");
        }
        // Counts the PassAD offers over the whole table, so one that is itself reported above
        // still counts.
        if (store->GetStoreListByType(StoreType::PassAD).size() < 2)
            Add(FileOf<StoreConfig>(), {}, "StoreType", "the no-ads window needs two PassAD offers");
    }

    void CheckSprites() {
        const auto* sprites = Get<SpriteConfig>();
        if (!sprites) return;
        for (std::size_t i = 0; i < sprites->tableList.size(); ++i) {
            const auto& s = sprites->tableList[i];
            if (s.ImageName.empty()) AddAt(*sprites, i, "ImageName", "a sprite needs a name");
            if (s.ImageSprite.empty()) AddAt(*sprites, i, "ImageSprite", "must name the image");
        }
    }

    void CheckSounds() {
        const auto* sounds = Get<Sound>();
        if (!sounds) return;
        for (std::size_t i = 0; i < sounds->tableList.size(); ++i) {
            const auto& s = sounds->tableList[i];
            if (s.SoundName.empty()) AddAt(*sounds, i, "SoundName", "a sound needs a name");
            if (s.SoundAudioClip.empty()) AddAt(*sounds, i, "SoundAudioClip", "must name the clip");
        }
    }

    void CheckTexts() {
        const auto* texts = Get<LanguageConfig>();
        if (!texts) return;
        for (std::size_t i = 0; i < texts->tableList.size(); ++i) {
            const auto& t = texts->tableList[i];
            if (t.key.empty()) AddAt(*texts, i, "key", "a text needs a key");
            // Fresh sets for each row, as Placeholders only adds to what it is given.
            std::set<int> zh, en;
            const bool zhOk = Placeholders(t.zh, zh);
            const bool enOk = Placeholders(t.en, en);
            if (t.zh.empty()) AddAt(*texts, i, "zh", "the game shows the zh text: it cannot be empty");
            if (!zhOk) AddAt(*texts, i, "zh", "its braces do not form placeholders such as {0}");
            if (!enOk) AddAt(*texts, i, "en", "its braces do not form placeholders such as {0}");
            // Compared only when both texts parse, because a failed parse leaves a partial set.
            // "{0} of {1}" matches "{1}: {0}", as order does not count. An empty en has no
            // placeholders, so it is reported here when zh has some, and passes when zh has none.
            if (zhOk && enOk && zh != en) AddAt(*texts, i, "en", "uses other placeholders than zh");
        }
    }

    void CheckUsedNames() {
        // Here the code's own names are looked up, where the checks above start from the rows.
        // Each of the three tables is handled separately, so one that did not load does not hold
        // up the others.
        if (const auto* texts = Get<LanguageConfig>())
            for (const auto& [name, usedBy] : ConfigUsage::TextKeys()) {
                if (!texts->Find(name)) {
                    Add(FileOf<LanguageConfig>(), {}, "key",
                        fmt::format("text key \"{}\" is missing ({})", name, usedBy));
                    // An absent key has no record whose en text could be examined.
                    continue;
                }
                // Every zh text is checked above; the en text of a key the code shows must be there too.
                // The record checked is the one lookups find, the first of the key.
                for (std::size_t i = 0; i < texts->tableList.size(); ++i) {
                    // A plain scan over the rows, because the problem needs the row's index for
                    // its label.
                    if (texts->tableList[i].key != name) continue;
                    if (texts->tableList[i].en.empty())
                        AddAt(*texts, i, "en",
                              fmt::format("the game shows this text ({}): it cannot be empty", usedBy));
                    break;
                }
            }
        if (const auto* sprites = Get<SpriteConfig>())
            for (const auto& [name, usedBy] : ConfigUsage::SpriteNames())
                if (!sprites->Find(name))
                    Add(FileOf<SpriteConfig>(), {}, "ImageName",
                        fmt::format("sprite \"{}\" is missing ({})", name, usedBy));
        if (const auto* sounds = Get<Sound>())
            for (const auto& [name, usedBy] : ConfigUsage::SoundNames())
                if (!sounds->Find(name))
                    Add(FileOf<Sound>(), {}, "SoundName", fmt::format("sound \"{}\" is missing ({})", name, usedBy));
    }

    // The resources folder itself; the configuration folder is a subfolder of it.
    std::filesystem::path dir_;
    // Keyed by type name, one entry per type. It owns the assets, so the pointers from Get stay
    // valid for as long as the Checker lives.
    std::unordered_map<std::string, Loaded> assets_;
    std::vector<engine::Problem> problems_;
};

}  // namespace

// Each call reads the folder anew with its own Checker, so nothing carries over from one call to
// the next.
std::vector<engine::Problem> ConfigValidator::Validate(const std::filesystem::path& resourcesDir) {
    return Checker(resourcesDir).Run();
}

std::vector<engine::Problem> ConfigValidator::DuplicateKeys(const ConfigAsset& asset, const std::string& file) {
    std::vector<engine::Problem> problems;
    // Maps each key to the index of the first record that has it.
    std::unordered_map<std::string, std::size_t> first;
    for (std::size_t i = 0; i < asset.RecordCount(); ++i) {
        std::optional<ConfigAsset::Identity> id = asset.RecordIdentity(i);
        // A record without an identity cannot clash with another and is left out.
        if (!id) continue;
        // The first index stays in the map, so every repeat is compared with the same record: if
        // rows 0, 2 and 5 share a key, rows 2 and 5 are each reported, both pointing at row 0.
        auto [it, fresh] = first.try_emplace(id->key, i);
        if (!fresh)
            problems.push_back(
                {file, asset.RecordLabel(i), id->field,
                 fmt::format("duplicate key {}: lookups keep {}", id->key, asset.RecordLabel(it->second))});
    }
    return problems;
}

}  // namespace game
