/*
 * Damages a temporary copy of the shipped tables, one kind of damage per test, and checks that
 * ConfigManager::Validate reports it under the right file, record and field. A Damage row pairs
 * the edit with the problem expected from it; the parameterized test copies the tables, applies
 * the edit, validates that directory and searches the returned problems for a match. A separate
 * test loads one directory as the live configuration and validates a second one, to show that a
 * check changes neither the loaded table nor the log.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <ostream>
#include <string>

#include "game/config/ConfigManager.h"
#include "game/config/SpinConfig.h"
#include "game/config/TempResources.h"
#include "game/support/GameTest.h"

namespace game {
namespace {

// Every problem starts with its own line break, so the result can be appended directly after
// "reported:"; an empty list gives an empty string.
std::string Describe(const std::vector<engine::Problem>& problems) {
    std::string s;
    for (const auto& p : problems) s += "\n  " + p.ToString();
    return s;
}

// One edit and the problem it must cause. file and field are compared whole, while record and
// message only have to occur inside the reported text, so a row can quote just the stable part of
// a long message.
struct Damage {
    const char* what;
    std::function<void(const test::TempResources&)> apply;
    const char* file;
    const char* record;  // the record label contains this ("" for a problem of the file)
    const char* field;
    const char* message;  // the message contains this
};

// GoogleTest finds this overload by argument-dependent lookup and prints the parameter by its name
// instead of as raw bytes.
void PrintTo(const Damage& d, std::ostream* os) { *os << d.what; }

class ConfigValidatorTest : public test::GameTest, public ::testing::WithParamInterface<Damage> {};

// One matching problem is enough. Further problems do not fail the test, because a single edit may
// break more than one rule; all of them are listed when the expected one is absent.
TEST_P(ConfigValidatorTest, ADamagedCopyIsReportedWithItsFileRecordAndField) {
    const Damage& d = GetParam();
    test::TempResources resources;
    resources.CopyShipped();
    d.apply(resources);
    // A fatal assertion inside a helper returns only from that helper, so the test has to ask for
    // it and stop; validating tables that were not edited would add a second, misleading failure.
    if (::testing::Test::HasFatalFailure()) return;

    const std::vector<engine::Problem> problems = ConfigManager::Validate(resources.dir());
    bool found = false;
    for (const engine::Problem& p : problems) {
        // find("") succeeds on any string, so an empty record is handled apart: it demands an
        // empty place, and a problem tied to a row cannot pass for a problem of the whole file.
        const bool recordMatches = *d.record ? p.place.find(d.record) != std::string::npos : p.place.empty();
        if (p.file == d.file && recordMatches && p.field == d.field && p.message.find(d.message) != std::string::npos)
            found = true;
    }
    EXPECT_TRUE(found) << d.what << ": expected " << d.file << " / " << d.record << " / " << d.field << " / "
                       << d.message << "\nreported:" << Describe(problems);
}

// Includes the comma, line break and indentation after the record, so that cutting it out leaves
// valid JSON and the absent key is what gets reported. It has to match the layout of
// LanguageConfig.json exactly.
const char* kGoldNoEnough = "{\"key\": \"GoldNoEnough\", \"zh\": \"金币不足\", \"en\": \"Not enough gold\"},\n    ";

// Record labels count from zero and then give the key, so "records[4] ID=5" is the fifth row.
// Damage that consists of something being absent has no row to point at and expects an empty
// record.
INSTANTIATE_TEST_SUITE_P(
    Damages, ConfigValidatorTest,
    ::testing::Values(
        Damage{"broken JSON", [](auto& r) { r.Replace("SpinConfig.json", "\"ID\": 3,", "\"ID\": 3,,"); },
               "Config/SpinConfig.json", "line 6", "", "not valid JSON"},
        Damage{"missing field", [](auto& r) { r.Replace("WorldPrefabConfig.json", ", \"UnlockTime\": 900", ""); },
               "Config/WorldPrefabConfig.json", "records[1] ID=2", "UnlockTime", "missing required field"},
        Damage{"wrong type", [](auto& r) { r.Replace("StoreConfig.json", "\"Value\": 7200", "\"Value\": \"7200\""); },
               "Config/StoreConfig.json", "records[4] ID=5", "Value", "expected a whole number"},
        Damage{"unknown field",
               [](auto& r) {
                   // Adds "Type" beside the existing "type": field names are case-sensitive, so
                   // the new one counts as unknown.
                   r.Replace("AchievementConfig.json", "\"type\": \"ProduceTimes\"}",
                             "\"type\": \"ProduceTimes\", \"Type\": 1}");
               },
               "Config/AchievementConfig.json", "records[0] ID=1", "Type", "unknown field"},
        Damage{"duplicate record", [](auto& r) { r.Replace("SpinConfig.json", "\"ID\": 3,", "\"ID\": 2,"); },
               "Config/SpinConfig.json", "records[2] ID=2", "ID", "duplicate key 2: lookups keep records[1] ID=2"},
        Damage{"duplicate text key",
               [](auto& r) { r.Replace("LanguageConfig.json", "{\"key\": \"Free\",", "{\"key\": \"Max\","); },
               "Config/LanguageConfig.json", "key=Max", "key", "duplicate key Max"},
        Damage{"duplicate pool key",
               [](auto& r) {
                   // The pool key joins both numbers, so changing FactoryID from 2 to 1 turns key
                   // 1_2 into 1_1, which another row already has.
                   r.Replace("ItemPrefabConfig.json", "{\"ID\": 1, \"FactoryID\": 2,", "{\"ID\": 1, \"FactoryID\": 1,");
               },
               "Config/ItemPrefabConfig.json", "records[1] ID=1", "ID_FactoryID", "duplicate key 1_1"},
        Damage{"dangling sprite",
               [](auto& r) { r.Replace("FarmProduceConfig.json", "\"icon_Fishing\"", "\"icon_Fish\""); },
               "Config/FarmProduceConfig.json", "records[1] Index=2", "IconStr",
               "sprite \"icon_Fish\" is not in SpriteConfig"},
        Damage{"dangling text key", [](auto& r) { r.Replace("CEOConfig.json", "\"CEO_Name_300\"", "\"CEO_Name_30\""); },
               "Config/CEOConfig.json", "records[2] Index=300", "BuildingName",
               "text key \"CEO_Name_30\" is not in LanguageConfig"},
        Damage{"dangling skill",
               [](auto& r) {
                   // The edit is made in CEOSkillConfig, but the problem is expected at the
                   // CEOConfig row whose skill list still names FloorTime.
                   r.Replace("CEOSkillConfig.json", "\"CEOSkillType\": \"FloorTime\"",
                             "\"CEOSkillType\": \"FactorTime\"");
               },
               "Config/CEOConfig.json", "records[3] Index=400", "SkillTypeList[1]", "skill FloorTime has no record"},
        Damage{"dangling world",
               [](auto& r) {
                   // Takes the comma before the record as well, to keep the JSON valid. The items
                   // of world 3 stay behind and now point at a world that does not exist.
                   r.Replace("WorldPrefabConfig.json",
                             ",\n    {\"ID\": 3, \"Prefab\": \"Prefabs/World_3\", \"UnlockTime\": 1800}", "");
               },
               "Config/ItemPrefabConfig.json", "records[20] ID=3", "ID", "world 3 is not in WorldPrefabConfig"},
        Damage{"missing world", [](auto& r) { r.Replace("WorldPrefabConfig.json", "{\"ID\": 3,", "{\"ID\": 4,"); },
               "Config/WorldPrefabConfig.json", "", "ID", "world 3 has no record"},
        Damage{"missing item",
               [](auto& r) {
                   // Moves the portal item from factory 10 to factory 9, which leaves key 3_10
                   // without a row.
                   r.Replace("ItemPrefabConfig.json", "\"FactoryID\": 10, \"Prefab\": \"Items/Item_Portal\"",
                             "\"FactoryID\": 9, \"Prefab\": \"Items/Item_Portal\"");
               },
               "Config/ItemPrefabConfig.json", "", "ID_FactoryID", "no item for factory 10 of world 3"},
        Damage{"text the code uses", [](auto& r) { r.Replace("LanguageConfig.json", kGoldNoEnough, ""); },
               "Config/LanguageConfig.json", "", "key", "text key \"GoldNoEnough\" is missing"},
        Damage{"placeholders that differ",
               [](auto& r) { r.Replace("LanguageConfig.json", "\"en\": \"+{0} min\"", "\"en\": \"+ min\""); },
               "Config/LanguageConfig.json", "key=UpgradeTip_1", "en", "uses other placeholders than zh"},
        Damage{"rate list too short", [](auto& r) { r.Replace("UpgradeConfig.json", "[1.2, 1.2, 1.2]", "[1.2, 1.2]"); },
               "Config/UpgradeConfig.json", "records[1] ResearchType=AnimationSpeed", "RateList",
               "needs one rate per world (3), has 2"},
        Damage{"empty task chain",
               [](auto& r) {
                   // The same edit runs twice because one call changes one match, and the chain is
                   // empty only when both of its Order rows have another type.
                   r.Replace("TaskConfig.json", "\"TaskChainType\": \"Order\", \"TaskType\": \"UnlockWorld\"",
                             "\"TaskChainType\": \"Order\", \"TaskType\": \"UnlockFactory\"");
                   r.Replace("TaskConfig.json", "\"TaskChainType\": \"Order\", \"TaskType\": \"UnlockWorld\"",
                             "\"TaskChainType\": \"Order\", \"TaskType\": \"UnlockFactory\"");
               },
               "Config/TaskConfig.json", "", "TaskChainType", "the UnlockWorld chain has no Order rows"},
        Damage{
            "one no-ads offer",
            [](auto& r) { r.Replace("StoreConfig.json", "\"StoreType\": \"PassAD\"", "\"StoreType\": \"Diamond\""); },
            "Config/StoreConfig.json", "", "StoreType", "the no-ads window needs two PassAD offers"},
        Damage{"missing table", [](auto& r) { r.Remove("Sound.json"); }, "Config/Sound.json", "", "",
               "the table is missing"},
        Damage{"second file of a type", [](auto& r) { r.Write("Spin2.json", r.Read("SpinConfig.json")); },
               "Config/Spin2.json", "", "type", "must be stored as Config/SpinConfig.json"}),
    [](const ::testing::TestParamInfo<Damage>& info) {
        // GoogleTest accepts only letters, digits and underscores here and needs unique names:
        // "one no-ads offer" becomes "one_no_ads_offer". Two rows must therefore still differ
        // after the replacement.
        std::string name = info.param.what;
        // isalnum is undefined for negative values, which a plain char can hold, hence the cast.
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

using ConfigValidatorLiveTest = test::GameTest;

// Comparing the table's address before and after shows that Validate did not swap or reload what
// the manager holds.
TEST_F(ConfigValidatorLiveTest, CheckingLeavesTheLoadedTablesAndTheLogAlone) {
    test::TempResources live;
    live.CopyShipped();
    ConfigManager::Instance().SetResourcesDir(live.dir());
    ConfigManager::Instance().LoadConfig();
    const SpinConfig* spin = ConfigManager::GetConfig<SpinConfig>();
    ASSERT_NE(spin, nullptr);

    // The damage goes into a second directory, so the files behind the loaded tables stay intact.
    test::TempResources damaged;
    damaged.CopyShipped();
    damaged.Replace("SpinConfig.json", "\"ID\": 3,", "\"ID\": 3,,");
    // Drops whatever loading has logged, so that the check for an empty log covers Validate alone.
    log->Clear();
    // Proves that the damage was noticed; without it, a Validate that read nothing would also pass
    // the two checks below.
    EXPECT_FALSE(ConfigManager::Validate(damaged.dir()).empty());
    EXPECT_TRUE(log->lines().empty());
    EXPECT_EQ(ConfigManager::GetConfig<SpinConfig>(), spin);
}

}  // namespace
}  // namespace game
