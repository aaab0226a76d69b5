/*
 * Checks the shipped tables themselves: that they validate and load cleanly, and that their rows
 * hold the values the game's price formulas, store windows, wheel and tutorial depend on. The
 * fixture points ConfigManager at the shipped directory and loads everything, and the tests then
 * read tables through GetConfig. Editing a data file can therefore fail a test here without any
 * change to the code.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "game/config/AchievementConfig.h"
#include "game/config/CEOConfig.h"
#include "game/config/CEOSkillConfig.h"
#include "game/config/ConfigManager.h"
#include "game/config/ConfigTypes.h"
#include "game/config/FarmProduceConfig.h"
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
#include "game/support/GameTest.h"

namespace game {
namespace {

class ShippedDataTest : public test::GameTest {
protected:
    // GoogleTest builds a new fixture for each test, so the tables are loaded again every time.
    // The directory has to be set before LoadConfig reads from it.
    ShippedDataTest() {
        ConfigManager::Instance().SetResourcesDir(TYCOON_RESOURCES_DIR);
        ConfigManager::Instance().LoadConfig();
    }
};

TEST_F(ShippedDataTest, TheCheckFindsNoProblem) {
    const std::vector<engine::Problem> problems = ConfigManager::Validate(TYCOON_RESOURCES_DIR);
    // Each problem becomes a failure of its own, so one run lists them all.
    for (const engine::Problem& p : problems) ADD_FAILURE() << p.ToString();
}

TEST_F(ShippedDataTest, EveryTableLoadsWithoutAWarning) {
    EXPECT_TRUE(log->Contains(engine::LogLevel::Info,
                              "[game::ConfigManager]:加载到" + std::to_string(ConfigTypes::Names().size()) + "个配置"));
    EXPECT_FALSE(log->Contains(engine::LogLevel::Warning, ""));
    EXPECT_FALSE(log->Contains(engine::LogLevel::Error, ""));
    // Holds functions rather than pointers, so no table is asked for until the loop below, after
    // the log was checked. Returning const void* lets unrelated table types share one array.
    const std::function<const void*()> tables[] = {
        [] { return ConfigManager::general(); },
        [] { return ConfigManager::GetConfig<WorldPrefabConfig>(); },
        [] { return ConfigManager::GetConfig<ItemPrefabConfig>(); },
        [] { return ConfigManager::GetConfig<FarmProduceConfig>(); },
        [] { return ConfigManager::GetConfig<CEOConfig>(); },
        [] { return ConfigManager::GetConfig<CEOSkillConfig>(); },
        [] { return ConfigManager::GetConfig<ResearchConfig>(); },
        [] { return ConfigManager::GetConfig<UpgradeConfig>(); },
        [] { return ConfigManager::GetConfig<TaskConfig>(); },
        [] { return ConfigManager::GetConfig<AchievementConfig>(); },
        [] { return ConfigManager::GetConfig<SpinConfig>(); },
        [] { return ConfigManager::GetConfig<StoreConfig>(); },
        [] { return ConfigManager::GetConfig<SpriteConfig>(); },
        [] { return ConfigManager::GetConfig<Sound>(); },
        [] { return ConfigManager::GetConfig<LanguageConfig>(); },
    };
    // Fails when a config type is registered but not listed above, so a new table has to be added
    // here too.
    ASSERT_EQ(std::size(tables), ConfigTypes::Names().size());
    for (const auto& table : tables) EXPECT_NE(table(), nullptr);
    EXPECT_EQ(log->lines().size(), 1u) << "a table was loaded on demand";
}

// The examples the game's formulas are checked against, computed from the shipped rows.

TEST_F(ShippedDataTest, TheWorldResearchRowGivesThePricesOfTheExample) {
    const UpgradeConfigInfo* row =
        ConfigManager::GetConfig<UpgradeConfig>()->GetConfigInfoByKey(static_cast<int>(UpgradeType::ProductPrize));
    ASSERT_NE(row, nullptr);
    ASSERT_GE(row->RateList.size(), 2u);
    // x grows with the level; its whole part gives the power of ten and its fraction a linear rise
    // within it. From the expected prices, level 0 has x = 0.86 and the factor 1.86, level 1 has x
    // = 1.72 and the factor 10 * 1.72 = 17.2, and 163.4 / 17.67 is the same ratio. Worlds count
    // from 1, hence the index world - 1.
    auto price = [&](int level, int world) {
        const float x = 2.0f * static_cast<float>(level + 1) * 0.43f * row->RateList[world - 1];
        const double whole = std::floor(x);
        return std::pow(10.0, 10.0 * (world - 1)) * row->InitCost * std::pow(10.0, whole) * (1 + (x - whole)) *
               (1 - row->Profit);
    };
    EXPECT_NEAR(price(0, 1), 17.67, 1e-4);
    EXPECT_NEAR(price(1, 1), 163.4, 1e-3);
    // Each world multiplies the price by 10^10, and the ratio is exactly that only if both worlds
    // have the same rate. The tolerance is absolute: 1e4 on 1e10 is one part in a million.
    EXPECT_NEAR(price(0, 2) / price(0, 1), 1e10, 1e4);
}

TEST_F(ShippedDataTest, TheGlobalResearchRowGivesThePricesOfTheExample) {
    const ResearchConfigInfo* row =
        ConfigManager::GetConfig<ResearchConfig>()->GetConfigInfoByKey(static_cast<int>(UpgradeType::UpgradeCost));
    ASSERT_NE(row, nullptr);
    // The price is linear: InitCost is 100, and 350 after five steps means a Rate of 50.
    EXPECT_DOUBLE_EQ(row->InitCost + row->Rate * 0, 100);
    EXPECT_DOUBLE_EQ(row->InitCost + row->Rate * 5, 350);
}

TEST_F(ShippedDataTest, FarmRowsGiveTheDiamondPricesOfTheExamples) {
    // The row is found by its rate, not its key, so the rows may be reordered. 2.5 has an exact
    // float value, which makes the == comparison reliable.
    const FarmProduceConfigInfo* dairy = nullptr;
    for (const auto& row : ConfigManager::GetConfig<FarmProduceConfig>()->tableList)
        if (row.GrindRate == 2.5f) dairy = &row;
    ASSERT_NE(dairy, nullptr) << "an animal with GrindRate 2.5";
    // 2 * 2.5 + 0 = 5 and 2 * 2.5 + 3 = 8; both are whole, so the cast to int drops nothing.
    EXPECT_EQ(static_cast<int>(2 * dairy->GrindRate + 0), 5);
    EXPECT_EQ(static_cast<int>(2 * dairy->GrindRate + 3), 8);

    const CEOConfig* buildings = ConfigManager::GetConfig<CEOConfig>();
    std::vector<int> indexes;
    for (const auto& row : buildings->tableList) indexes.push_back(row.Index);
    // Compares whole lists, so an added, removed or reordered building fails as well.
    EXPECT_EQ(indexes, (std::vector<int>{100, 200, 300, 400}));
    const CEOConfigInfo* first = buildings->GetConfigInfoByKey(100);
    // Both lines need a Cost of 10: 10 + 2 - 2 = 10 and 10 + 8 - 2 = 16.
    EXPECT_DOUBLE_EQ(first->Cost + 2 * 1 - 2, 10);
    EXPECT_DOUBLE_EQ(first->Cost + 2 * 4 - 2, 16);
    EXPECT_EQ(first->BuildingID, 0);
}

TEST_F(ShippedDataTest, TheWheelHasEightSectorsAndTheFreeSpinPaysProduction) {
    const SpinConfig* spin = ConfigManager::GetConfig<SpinConfig>();
    ASSERT_EQ(spin->tableList.size(), 8u);
    // Integer division would hide a remainder, but the count is already fixed at 8 and 8 * 45 is
    // exactly 360.
    EXPECT_EQ(360 / static_cast<int>(spin->tableList.size()), 45);
    // The 2 is the row's ID, not its position in the table.
    const SpinInfo* free = spin->GetConfigInfoByKey(2);
    ASSERT_NE(free, nullptr);
    EXPECT_EQ(free->RewardEnum, PrizeType::Earnings);
}

TEST_F(ShippedDataTest, TheStoreHasTheOffersTheWindowsNeed) {
    const StoreConfig* store = ConfigManager::GetConfig<StoreConfig>();
    const auto noAds = store->GetStoreListByType(StoreType::PassAD);
    // Fatal, because the next lines index both entries. Their order matters: swapping the two rows
    // in the data breaks the test.
    ASSERT_EQ(noAds.size(), 2u);
    EXPECT_GT(noAds[0]->Value, 0) << "the first no-ads row is the timed offer";
    EXPECT_LE(noAds[1]->Value, 0) << "the second is the permanent one";
    for (const auto* row : store->GetRMBStoreList()) EXPECT_FALSE(row->Arg.empty());
    bool twoHourBoost = false;
    for (const auto* row : store->GetBuffStoreList()) {
        EXPECT_TRUE(row->StoreType == StoreType::Buff_Boost || row->StoreType == StoreType::Buff_Speed);
        // 7200 is two hours in seconds. The flag is collected over the whole list, so the row may
        // stand anywhere in it.
        twoHourBoost = twoHourBoost || (row->StoreType == StoreType::Buff_Boost && row->Value == 7200);
    }
    EXPECT_TRUE(twoHourBoost);
    EXPECT_FALSE(store->GetGoldStoreList().empty());
}

TEST_F(ShippedDataTest, EveryFactoryOfEveryWorldHasItsCarriedItem) {
    const ItemPrefabConfig* items = ConfigManager::GetConfig<ItemPrefabConfig>();
    EXPECT_EQ(items->tableList.size(), 30u);
    // Looks up the 30 keys from 1_1 to 3_10. As the table has exactly 30 rows, finding them all
    // also rules out duplicates and extra rows.
    for (int w = 1; w <= 3; ++w)
        for (int s = 1; s <= 10; ++s) EXPECT_NE(items->GetConfigInfoByKey(std::vector<int>{w, s}), nullptr);
    const WorldPrefabConfig* worlds = ConfigManager::GetConfig<WorldPrefabConfig>();
    EXPECT_EQ(worlds->GetConfigInfoByKey(1)->UnlockTime, 0.0f);
    EXPECT_GT(worlds->GetConfigInfoByKey(2)->UnlockTime, 0.0f);
    EXPECT_GT(worlds->GetConfigInfoByKey(3)->UnlockTime, 0.0f);
}

TEST_F(ShippedDataTest, TheTaskChainsStartWhereTheTutorialNeedsThem) {
    const TaskConfig* tasks = ConfigManager::GetConfig<TaskConfig>();
    // at() throws if the chain is missing, which GoogleTest reports as a failure of this test.
    const auto& factories = tasks->ChainTaskDict.at(TaskType::UnlockFactory);
    ASSERT_FALSE(factories.empty());
    // The tutorial collects the first step right after unlocking factory 1.
    EXPECT_EQ(factories[0]->ProductValue, 1.0f);
    EXPECT_FALSE(tasks->ChainTaskDict.at(TaskType::UnlockWorld).empty());
    ASSERT_FALSE(tasks->RandomTaskList.empty());
    // The first random task is set up at first start, when production is still 0.
    EXPECT_EQ(tasks->RandomTaskList[0]->TaskType, TaskType::PlayerGame);
}

TEST_F(ShippedDataTest, TheShortageMessagesHaveTheirTexts) {
    const LanguageConfig* texts = ConfigManager::GetConfig<LanguageConfig>();
    // Compared with the exact shipped wording, so rewording a text in the table means changing it
    // here too.
    EXPECT_EQ(texts->GetStringContent("GoldNoEnough"), "金币不足");
    EXPECT_EQ(texts->GetStringContent("DiamondNoEnough"), "钻石不足");
    EXPECT_EQ(texts->GetStringContent("SpinADCount", {"10", "10"}), "今日剩余次数:10/10");
}

}  // namespace
}  // namespace game
