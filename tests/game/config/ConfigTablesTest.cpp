/*
 * Checks the lookups and derived lists that the individual table types offer once their records
 * are loaded. The fixture's Load wraps bare records into a complete file text, passes it through
 * ConfigLoader and hands the table to the test. The tables keep their rows in tableList, and
 * lookups return pointers into that list, so tests often compare addresses and not only values.
 * Where several rows share a key, the first one answers. A keyed lookup that misses returns null
 * and logs an error, so tests check for an error-free log before they provoke a miss.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/config/CEOSkillConfig.h"
#include "game/config/ConfigLoader.h"
#include "game/config/ItemPrefabConfig.h"
#include "game/config/LanguageConfig.h"
#include "game/config/ResearchConfig.h"
#include "game/config/Sound.h"
#include "game/config/SpinConfig.h"
#include "game/config/SpriteConfig.h"
#include "game/config/StoreConfig.h"
#include "game/config/TaskConfig.h"
#include "game/support/GameTest.h"

namespace game {
namespace {

// Holds only the loading helper; the log that the tests inspect comes from GameTest.
class ConfigTablesTest : public test::GameTest {
protected:
    /// A table read from its stored form, as LoadConfig reads it.
    template <class T>
    std::unique_ptr<T> Load(const std::string& records) {
        // The type name serves twice, as the "type" in the text and as the file name. For
        // SpinConfig this gives {"type": "SpinConfig", "records": [...]} and the path
        // Config/SpinConfig.json.
        const std::string text = R"({"type": ")" + ConfigTypeName<T>() + R"(", "records": [)" + records + "]}";
        ConfigLoadResult result = ConfigLoader::LoadText(text, "Config/" + ConfigTypeName<T>() + ".json");
        // Fatal ASSERT macros cannot be used in a function that returns a value, so problems are
        // added as ordinary failures. The caller then stops at its own check of the returned
        // pointer.
        for (const auto& p : result.problems) ADD_FAILURE() << p.ToString();
        return std::unique_ptr<T>(dynamic_cast<T*>(result.asset.release()));
    }
};

// Two rows share ID 2. Both stay in tableList, which has 3 entries, but a lookup of 2 gives the
// row with 60 and not the one with 99.
TEST_F(ConfigTablesTest, IntegerKeysFindRecordsAndADuplicateKeyKeepsTheFirst) {
    auto spin = Load<SpinConfig>(R"(
        {"ID": 1, "RewardEnum": "Diamond", "RewardValue": 5, "Angle": 0},
        {"ID": 2, "RewardEnum": "Earnings", "RewardValue": 60, "Angle": 45},
        {"ID": 2, "RewardEnum": "Diamond", "RewardValue": 99, "Angle": 90})");
    ASSERT_TRUE(spin);
    ASSERT_EQ(spin->tableList.size(), 3u);
    ASSERT_NE(spin->GetConfigInfoByKey(2), nullptr);
    EXPECT_EQ(spin->GetConfigInfoByKey(2)->RewardValue, 60);
    // The lookup hands out the address of the row inside the table, not a copy, so the pointer
    // must not outlive the table.
    EXPECT_EQ(spin->GetConfigInfoByKey(2), &spin->tableList[1]);
    EXPECT_EQ(spin->GetConfigInfoByKey(1)->RewardEnum, PrizeType::Diamond);
    // This has to be checked before the lookup of 9 below, which logs an error on purpose. It also
    // shows that a duplicate key alone raises no error.
    EXPECT_FALSE(log->Contains(engine::LogLevel::Error, ""));

    EXPECT_EQ(spin->GetConfigInfoByKey(9), nullptr);
    ASSERT_FALSE(log->lines().empty());
    EXPECT_EQ(log->lines().back().level, engine::LogLevel::Error);
    EXPECT_EQ(log->lines().back().message, "game::SpinConfig:没有找到此值:9");
}

// The table is keyed by an enumeration, but lookups take an int, so callers cast the enumerator.
// The record label shows the name UpgradeCost, while the error for the absent SpeedTime shows its
// number, 5.
TEST_F(ConfigTablesTest, EnumKeyedTablesAreFoundByTheEnumeratorsNumber) {
    auto research = Load<ResearchConfig>(R"(
        {"ResearchType": "FreeGold", "MaxLevel": 20, "Rate": 5, "Profit": 0.1, "InitCost": 10, "PrizeCost": "Diamond"},
        {"ResearchType": "UpgradeCost", "MaxLevel": 20, "Rate": 50, "Profit": 0.02, "InitCost": 100, "PrizeCost": "Diamond"})");
    ASSERT_TRUE(research);
    const ResearchConfigInfo* row = research->GetConfigInfoByKey(static_cast<int>(UpgradeType::UpgradeCost));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->InitCost, 100);
    EXPECT_EQ(research->RecordLabel(1), "records[1] ResearchType=UpgradeCost");
    EXPECT_EQ(research->GetConfigInfoByKey(static_cast<int>(UpgradeType::SpeedTime)), nullptr);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "game::ResearchConfig:没有找到此值:5"));
}

// The pool key is ID, underscore, FactoryID, so the third row has "2_3". Rows two and four both
// have "2_1", and the earlier one, Item_Steel, is kept.
TEST_F(ConfigTablesTest, PoolTablesFindRecordsByPoolKeyAndByAJoinedKeyList) {
    auto items = Load<ItemPrefabConfig>(R"(
        {"ID": 1, "FactoryID": 1, "Prefab": "Items/Item_Wood"},
        {"ID": 2, "FactoryID": 1, "Prefab": "Items/Item_Steel"},
        {"ID": 2, "FactoryID": 3, "Prefab": "Items/Item_Tire"},
        {"ID": 2, "FactoryID": 1, "Prefab": "Items/Item_Copy"})");
    ASSERT_TRUE(items);
    EXPECT_EQ(items->tableList[2].GetPoolKey(), "2_3");
    ASSERT_NE(items->GetConfigInfoByKey("2_1"), nullptr);
    EXPECT_EQ(items->GetConfigInfoByKey("2_1")->Prefab, "Items/Item_Steel");
    // A list is joined in the order given, {2, 1} to "2_1", so the ID must come before the
    // FactoryID. It then finds the same row as the text key.
    EXPECT_EQ(items->GetConfigInfoByKey(std::vector<int>{2, 1}), items->GetConfigInfoByKey("2_1"));
    EXPECT_EQ(items->GetConfigInfoByKey(std::vector<int>{2, 3})->GetPrefab(), "Items/Item_Tire");
    // The integer key is the world, shared by the world's items: the first one answers.
    EXPECT_EQ(items->GetConfigInfoByKey(2)->Prefab, "Items/Item_Steel");
    EXPECT_FALSE(log->Contains(engine::LogLevel::Error, ""));

    EXPECT_EQ(items->GetConfigInfoByKey(std::vector<int>{9, 9}), nullptr);
    EXPECT_EQ(log->lines().back().message, "game::ItemPrefabConfig:没有找到此值:9_9");
    // The separator stands only between two values: an empty list gives an empty key, and a single
    // 7 gives "7".
    EXPECT_EQ(ItemPrefabConfig::JoinPoolKey({}), "");
    EXPECT_EQ(ItemPrefabConfig::JoinPoolKey({7}), "7");
}

// Shared checks for tables keyed by text. The caller must supply exactly three rows with the keys
// a, b and a, and a log without errors. The table is passed by value, so it is destroyed when the
// checks end.
template <class Table>
void CheckStringTable(std::unique_ptr<Table> table, const engine::MemoryLogSink& log) {
    // A failed ASSERT leaves only this function and not the calling test, which goes on with its
    // next table.
    ASSERT_TRUE(table);
    SCOPED_TRACE(ConfigTypeName<Table>());
    ASSERT_EQ(table->tableList.size(), 3u);
    // Rows keyed by text are not entered in the integer index, and their integer key is 0.
    EXPECT_TRUE(table->tableDict.empty());
    EXPECT_EQ(table->tableList[0].GetKey(), 0);
    // Key a belongs to the first and third rows, and the first must answer. The lookup is tried
    // with a std::string here and with a literal below.
    EXPECT_EQ(table->GetConfigInfoByKey(std::string("a")), &table->tableList[0]);
    EXPECT_EQ(table->GetConfigInfoByKey("b"), &table->tableList[1]);
    // Find misses without logging, while GetConfigInfoByKey logs the miss. The check for an
    // error-free log therefore has to stand between the two calls.
    EXPECT_EQ(table->Find("missing"), nullptr);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, ""));
    EXPECT_EQ(table->GetConfigInfoByKey("missing"), nullptr);
    EXPECT_EQ(log.lines().back().message, table->FullTypeName() + ":没有找到此值:missing");
    // The integer index stays empty, so an integer lookup always misses.
    EXPECT_EQ(table->GetConfigInfoByKey(0), nullptr);
}

TEST_F(ConfigTablesTest, TextKeyedTablesKeepTheFirstRecordOfAKey) {
    CheckStringTable(Load<SpriteConfig>(R"(
        {"ImageName": "a", "ImageSprite": "Sprites/a.png", "Explain": "first"},
        {"ImageName": "b", "ImageSprite": "Sprites/b.png"},
        {"ImageName": "a", "ImageSprite": "Sprites/other.png", "Explain": "second"})"),
                     *log);
    // The checks end with deliberate misses that log errors, and the next table starts by
    // expecting none, so the log is cleared in between.
    log->Clear();
    CheckStringTable(Load<Sound>(R"(
        {"SoundName": "a", "SoundAudioClip": "Audio/a", "Explain": ""},
        {"SoundName": "b", "SoundAudioClip": "Audio/b", "Explain": ""},
        {"SoundName": "a", "SoundAudioClip": "Audio/other", "Explain": ""})"),
                     *log);
    log->Clear();
    CheckStringTable(Load<LanguageConfig>(R"(
        {"key": "a", "zh": "甲", "en": "A"},
        {"key": "b", "zh": "乙", "en": "B"},
        {"key": "a", "zh": "丙", "en": "C"})"),
                     *log);
}

// Rows of the kind Order are grouped by task type and keep their file order; rows of the kind
// Random go into one flat list. Here that gives one chain with rows 0 and 2, and a pool with row
// 1.
TEST_F(ConfigTablesTest, TaskRowsSplitIntoOrderedChainsAndTheRandomPool) {
    auto tasks = Load<TaskConfig>(R"(
        {"ProductValue": 2, "RewardValue": 5, "RewardType": "Diamond", "TaskChainType": "Order", "TaskType": "UnlockFactory"},
        {"ProductValue": 60, "RewardValue": 1, "RewardType": "Gold", "TaskChainType": "Random", "TaskType": "EarnGold"},
        {"ProductValue": 3, "RewardValue": 6, "RewardType": "Diamond", "TaskChainType": "Order", "TaskType": "UnlockFactory"})");
    ASSERT_TRUE(tasks);
    // One chain only: the EarnGold row is Random, so its task type gets no entry here.
    ASSERT_EQ(tasks->ChainTaskDict.size(), 1u);
    const auto& chain = tasks->ChainTaskDict.at(TaskType::UnlockFactory);
    ASSERT_EQ(chain.size(), 2u);
    // Chains hold pointers into tableList, so they are valid only as long as the rows stay where
    // they are.
    EXPECT_EQ(chain[0], &tasks->tableList[0]);
    EXPECT_EQ(chain[1], &tasks->tableList[2]);
    ASSERT_EQ(tasks->RandomTaskList.size(), 1u);
    EXPECT_EQ(tasks->RandomTaskList[0]->TaskType, TaskType::EarnGold);
    // Keyed by task type: a lookup yields the first row of the type.
    EXPECT_EQ(tasks->GetConfigInfoByKey(static_cast<int>(TaskType::UnlockFactory)), &tasks->tableList[0]);

    // Indexing again starts the split from scratch instead of appending.
    tasks->InitDict();
    // Appending would have given 4 chain entries and 2 random ones; the sizes stay at 2 and 1.
    EXPECT_EQ(tasks->ChainTaskDict.at(TaskType::UnlockFactory).size(), 2u);
    EXPECT_EQ(tasks->RandomTaskList.size(), 1u);
}

// The six offers are mixed so that each query has to skip rows. Rows 2, 4 and 5 have the three
// Buff_ store types. Rows 3 and 6 are the ones priced in RMB, whatever their store type. Row 1 is
// found by its store type GoldEarn, although its price is in diamonds.
TEST_F(ConfigTablesTest, StoreQueriesReturnTheirOffersInAuthoringOrder) {
    auto store = Load<StoreConfig>(R"(
        {"ID": 1, "Prize": 20, "PrizeType": "Diamond", "Value": 3600, "Img": "g", "StoreType": "GoldEarn", "Content": "", "Arg": ""},
        {"ID": 2, "Prize": 10, "PrizeType": "Diamond", "Value": 60, "Img": "b", "StoreType": "Buff_Boost", "Content": "", "Arg": ""},
        {"ID": 3, "Prize": 1.99, "PrizeType": "RMB", "Value": 0, "Img": "n", "StoreType": "PassAD", "Content": "c", "Arg": "noads"},
        {"ID": 4, "Prize": 10, "PrizeType": "Diamond", "Value": 60, "Img": "s", "StoreType": "Buff_Speed", "Content": "", "Arg": ""},
        {"ID": 5, "Prize": 10, "PrizeType": "Diamond", "Value": 60, "Img": "a", "StoreType": "Buff_Auto", "Content": "", "Arg": ""},
        {"ID": 6, "Prize": 0.99, "PrizeType": "RMB", "Value": 60, "Img": "d", "StoreType": "Diamond", "Content": "", "Arg": "d60"})");
    ASSERT_TRUE(store);
    // Reduces a list of row pointers to their IDs, so one comparison covers both which offers came
    // back and their order.
    auto ids = [](const StoreConfig::List& list) {
        std::vector<int> out;
        for (const auto* row : list) out.push_back(row->ID);
        return out;
    };
    EXPECT_EQ(ids(store->GetBuffStoreList()), (std::vector<int>{2, 4, 5}));
    EXPECT_EQ(ids(store->GetRMBStoreList()), (std::vector<int>{3, 6}));
    EXPECT_EQ(ids(store->GetGoldStoreList()), (std::vector<int>{1}));
    EXPECT_EQ(ids(store->GetStoreListByType(StoreType::PassAD)), (std::vector<int>{3}));
}

// The lookup goes by skill type and not by Index. Rows 1 and 3 are both Profits, and the
// description p1 shows that the earlier one is returned. A type without a row, here FloorTime,
// gives null.
TEST_F(ConfigTablesTest, ASkillIsTheFirstRecordOfItsType) {
    auto skills = Load<CEOSkillConfig>(R"(
        {"Index": 1, "CEOSkillType": "Profits", "Desc": "p1", "Add": 0.1},
        {"Index": 2, "CEOSkillType": "AwayTime", "Desc": "a", "Add": 12},
        {"Index": 3, "CEOSkillType": "Profits", "Desc": "p2", "Add": 0.05})");
    ASSERT_TRUE(skills);
    ASSERT_NE(skills->GetSkillInfo(CEOSkillType::Profits), nullptr);
    EXPECT_EQ(skills->GetSkillInfo(CEOSkillType::Profits)->Desc, "p1");
    EXPECT_EQ(skills->GetSkillInfo(CEOSkillType::FloorTime), nullptr);
}

}  // namespace
}  // namespace game
