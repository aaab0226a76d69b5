/*
 * Checks how research rows become items with a save key and a currency, what their levels cost and
 * what bonus they give. Global items come from ResearchConfig and sit in ResearchManager; world
 * items come from UpgradeConfig, with a separate list in each world. A test with its own tables
 * writes the JSON first, then calls Restart and StartWorlds, in that order. The two kinds meet in
 * the price: the level of the global UpgradeCost item lowers the cost of world research.
 */
#include <cmath>
#include <limits>
#include <string>

#include "game/economy/WorldTest.h"

namespace game {
namespace {

class ResearchTest : public test::WorldTest {
protected:
    // Returns the first item of the type and throws if there is none, so a wrong type ends the
    // test with a message. With two rows of one type this is not the item GetAddition uses, which
    // is the last one.
    ResearchInfo& global(UpgradeType type) {
        for (const auto& r : ResearchManager::Instance().researchList)
            if (r->ResearchType == type) return *r;
        throw std::logic_error("no global research of that type");
    }
    // Goes through the world's own lookup, which returns the last of several items of a type. The
    // result is dereferenced unchecked, so the type must have a row in UpgradeConfig.
    ResearchWorldInfo& local(int worldID, UpgradeType type) {
        return *world(worldID).ResearchWorldManager->GetResearchInfo(type);
    }
};

TEST_F(ResearchTest, EveryRowMakesAnItemOnItsKeyWithTheTrailingUnderscore) {
    StartWorlds();
    ASSERT_EQ(ResearchManager::Instance().researchList.size(), 3u);
    EXPECT_EQ(global(UpgradeType::FreeGold).LevelInfo->levelData.saveKey(), "P84_ResearchInfo_FreeGold_");
    EXPECT_EQ(global(UpgradeType::SpeedTime).LevelInfo->MaxLevel, 10);
    EXPECT_EQ(global(UpgradeType::SpeedTime).GetCostType(), PrizeType::Diamond);
    EXPECT_EQ(global(UpgradeType::SpeedTime).Level(), 0);
    for (int w = 1; w <= 3; ++w) {
        SCOPED_TRACE(w);
        ASSERT_EQ(world(w).ResearchWorldManager->researchList.size(), 3u);
        // The world number is part of the key, so the same research is saved separately for each
        // world.
        EXPECT_EQ(local(w, UpgradeType::ProductPrize).LevelInfo->levelData.saveKey(),
                  "P84_ResearchInfo_ProductPrize_" + std::to_string(w) + "_");
        EXPECT_EQ(local(w, UpgradeType::ProductPrize).WorldID, w);
        EXPECT_EQ(local(w, UpgradeType::AnimationSpeed).LevelInfo->MaxLevel, 20);
        EXPECT_EQ(local(w, UpgradeType::AnimationSpeed).GetCostType(), PrizeType::Gold);
    }
}

TEST_F(ResearchTest, AGlobalItemCostsItsInitialPricePlusItsRatePerLevel) {
    StartWorlds();
    // The level is the one held before buying. The price starts at 100 and rises by 50 per level:
    // level 5 costs 100 + 5 x 50 = 350 and level 19 costs 100 + 19 x 50 = 1050.
    const struct {
        int level;
        double cost;
    } cases[] = {{0, 100}, {1, 150}, {5, 350}, {19, 1050}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_DOUBLE_EQ(global(UpgradeType::UpgradeCost).GetLevelUpCost(c.level), c.cost);
    }
    EXPECT_DOUBLE_EQ(global(UpgradeType::FreeGold).GetLevelUpCost(2), 20);
}

TEST_F(ResearchTest, AWorldItemRisesTenfoldPerDecadeOfLevelsAndByTenToTheTenPerWorld) {
    StartWorlds();
    // The rows of world 1 fit x = 0.86 x (level + 1) and a cost of 10 x 10^floor(x) x (1 + the
    // fraction of x) x 0.95. Level 2 gives x = 2.58, so 10 x 100 x 1.58 x 0.95 = 1501. Each
    // further world multiplies the result by 10^10.
    const struct {
        int worldID;
        int level;
        double cost;
    } cases[] = {
        {1, 0, 17.67},  // 10 x 10^0 x 1.86 x 0.95
        {1, 1, 163.4},  // x = 1.72: 10 x 10 x 1.72 x 0.95
        {1, 2, 1501},   // x = 2.58
        {2, 0, 17.67 * 1e10}, {2, 1, 163.4 * 1e10}, {3, 0, 17.67 * 1e20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.worldID) + "/" + std::to_string(c.level));
        // Compared as a ratio, because the costs run from 17.67 to more than 10^21 and no single
        // absolute tolerance would suit both ends.
        EXPECT_NEAR(local(c.worldID, UpgradeType::ProductPrize).GetLevelUpCost(c.level) / c.cost, 1.0, 1e-6);
    }
    // Without an argument the item's current level counts, here 0, so the price is that of the
    // first row above.
    EXPECT_NEAR(local(1, UpgradeType::ProductPrize).LevelInfo->GetLevelUpCost(), 17.67, 1e-4);
}

TEST_F(ResearchTest, TheGlobalUpgradeCostResearchDiscountsWorldResearch) {
    StartWorlds();
    global(UpgradeType::UpgradeCost).LevelInfo->SetLevel(5);  // 0.02 x 5
    EXPECT_NEAR(ResearchManager::Instance().GetAddition(UpgradeType::UpgradeCost), 0.1f, 1e-6);
    // The world item existed before the global level was set, so its cost must be worked out when
    // asked and not kept from the start: 17.67 x (1 - 0.1) = 15.903.
    EXPECT_NEAR(local(1, UpgradeType::ProductPrize).GetLevelUpCost(0), 17.67 * 0.9, 1e-4);
}

TEST_F(ResearchTest, TheAdditionIsProfitTimesLevelAndZeroWithoutAnItem) {
    StartWorlds();
    global(UpgradeType::FreeGold).LevelInfo->SetLevel(3);
    EXPECT_NEAR(ResearchManager::Instance().GetAddition(UpgradeType::FreeGold), 0.3f, 1e-6);
    EXPECT_EQ(ResearchManager::Instance().GetAddition(UpgradeType::AutoCollectTime), 0.0f);
    // ProductPrize is not among the three global items, so the global side answers 0 although the
    // worlds do have such an item.
    EXPECT_EQ(ResearchManager::Instance().GetAddition(UpgradeType::ProductPrize), 0.0f);
    local(2, UpgradeType::ProductPrize).LevelInfo->SetLevel(4);
    EXPECT_NEAR(world(2).GetResearchAddition(UpgradeType::ProductPrize), 0.2f, 1e-6);
    EXPECT_EQ(world(1).GetResearchAddition(UpgradeType::ProductPrize), 0.0f);  // every world its own
    EXPECT_EQ(world(2).GetResearchAddition(UpgradeType::SpeedTime), 0.0f);
}

TEST_F(ResearchTest, WithTwoItemsOfOneTypeTheLastOneInTableOrderGivesTheAddition) {
    // FreeGold and ProductPrize each appear twice with different profits, so the size of the bonus
    // tells which row was used. The items are levelled by list index below, because a search by
    // type reaches only one of the two.
    resources.Write("ResearchConfig.json", R"({"type": "ResearchConfig", "records": [
        {"ResearchType": "FreeGold", "MaxLevel": 20, "Rate": 5, "Profit": 0.1, "InitCost": 10, "PrizeCost": "Diamond"},
        {"ResearchType": "SpeedTime", "MaxLevel": 10, "Rate": 5, "Profit": 1, "InitCost": 10, "PrizeCost": "Diamond"},
        {"ResearchType": "FreeGold", "MaxLevel": 20, "Rate": 5, "Profit": 0.5, "InitCost": 10, "PrizeCost": "Diamond"}]})");
    resources.Write("UpgradeConfig.json", R"({"type": "UpgradeConfig", "records": [
        {"ResearchType": "ProductPrize", "MaxLevel": 30, "RateList": [1, 1, 1], "Profit": 0.05, "InitCost": 10, "PrizeCost": "Gold"},
        {"ResearchType": "ProductPrize", "MaxLevel": 30, "RateList": [1, 1, 1], "Profit": 0.2, "InitCost": 10, "PrizeCost": "Gold"},
        {"ResearchType": "AnimationSpeed", "MaxLevel": 20, "RateList": [1, 1, 1], "Profit": 0.05, "InitCost": 100, "PrizeCost": "Gold"}]})");
    Restart();
    StartWorlds();
    auto& globalList = ResearchManager::Instance().researchList;
    ASSERT_EQ(globalList.size(), 3u);
    globalList[0]->LevelInfo->SetLevel(3);  // 0.1 x 3 = 0.3, not asked
    globalList[2]->LevelInfo->SetLevel(1);  // 0.5 x 1
    // The bonus is neither the 0.3 of the first item nor the sum of 0.8: duplicates do not add up,
    // and levels on the earlier item have no effect.
    EXPECT_NEAR(ResearchManager::Instance().GetAddition(UpgradeType::FreeGold), 0.5f, 1e-6);

    auto& worldList = world(1).ResearchWorldManager->researchList;
    ASSERT_EQ(worldList.size(), 3u);
    worldList[0]->LevelInfo->SetLevel(3);  // 0.05 x 3 = 0.15, not asked
    worldList[1]->LevelInfo->SetLevel(1);  // 0.2 x 1
    EXPECT_EQ(world(1).ResearchWorldManager->GetResearchInfo(UpgradeType::ProductPrize), worldList[1].get());
    EXPECT_NEAR(world(1).GetResearchAddition(UpgradeType::ProductPrize), 0.2f, 1e-6);
    worldList[1]->LevelInfo->SetLevel(2);
    EXPECT_NEAR(world(1).GetResearchAddition(UpgradeType::ProductPrize), 0.4f, 1e-6);
}

TEST_F(ResearchTest, LevellingChargesTheRowsCurrency) {
    StartWorlds(1000, 25);
    // Passing false makes the purse pay for the level. The gold row takes 17.67 gold and leaves
    // the diamonds as they were.
    ASSERT_TRUE(local(1, UpgradeType::ProductPrize).LevelInfo->LevelUp(false));
    EXPECT_NEAR(purse().Gold(), 1000 - 17.67, 1e-4);
    EXPECT_EQ(purse().Diamond(), 25);
    ASSERT_TRUE(global(UpgradeType::SpeedTime).LevelInfo->LevelUp(false));  // 10 diamonds
    EXPECT_EQ(purse().Diamond(), 15);
    ASSERT_TRUE(global(UpgradeType::SpeedTime).LevelInfo->LevelUp(false));  // 15 diamonds
    EXPECT_EQ(purse().Diamond(), 0);
    // The 25 diamonds cover exactly two levels, 10 + 15. The third is refused and the level stays
    // at 2.
    EXPECT_FALSE(global(UpgradeType::SpeedTime).LevelInfo->LevelUp(false));
    EXPECT_EQ(global(UpgradeType::SpeedTime).Level(), 2);
}

TEST_F(ResearchTest, AWorldWithoutARateIsNamedAndItsResearchIsOutOfReach) {
    // The list holds one rate per world in order, so two entries serve worlds 1 and 2 and leave
    // world 3 without one.
    resources.Write("UpgradeConfig.json", R"({"type": "UpgradeConfig", "records": [
        {"ResearchType": "ProductPrize", "MaxLevel": 30, "RateList": [1, 1], "Profit": 0.05, "InitCost": 10, "PrizeCost": "Gold"}]})");
    Restart();
    StartWorlds(1e300);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "UpgradeConfig ProductPrize has no rate for world 3"));
    // The missing rate makes the cost infinite, which no balance reaches, not even the 1e300 gold
    // given above. The research is thus closed to buyers without stopping the start of the worlds.
    EXPECT_EQ(local(3, UpgradeType::ProductPrize).GetLevelUpCost(0), std::numeric_limits<double>::infinity());
    EXPECT_FALSE(local(3, UpgradeType::ProductPrize).LevelInfo->LevelUp(false));
    // The other worlds keep their prices. A tolerance of 1e5 is still less than a millionth of
    // 17.67e10.
    EXPECT_NEAR(local(2, UpgradeType::ProductPrize).GetLevelUpCost(0), 17.67e10, 1e5);
}

TEST_F(ResearchTest, TheDescriptionFillsInTheProfit) {
    // The en texts are left empty, so the expected descriptions can only come from the zh column.
    resources.Write("LanguageConfig.json", R"({"type": "LanguageConfig", "records": [
        {"key": "GoldNoEnough", "zh": "g", "en": "g"},
        {"key": "DiamondNoEnough", "zh": "d", "en": "d"},
        {"key": "ProductPrize_desc", "zh": "产值+{0}", "en": ""},
        {"key": "FreeGold_desc", "zh": "金币+{0}", "en": ""},
        {"key": "SpeedTime_desc", "zh": "加速{0}", "en": ""},
        {"key": "UpgradeTip_1", "zh": "{0}分钟", "en": ""}]})");
    Restart();
    StartWorlds();
    // The world item shows its profit of 0.05 as 5%, the global one its 0.1 with a decimal as
    // 10.0%. SpeedTime gives a time instead: its number goes into UpgradeTip_1, and the resulting
    // 1分钟 (1 minute) fills the {0} of its own text.
    EXPECT_EQ(local(1, UpgradeType::ProductPrize).GetDesc(), "产值+5%");
    EXPECT_EQ(global(UpgradeType::FreeGold).GetDesc(), "金币+10.0%");
    EXPECT_EQ(global(UpgradeType::SpeedTime).GetDesc(), "加速1分钟");
}

}  // namespace
}  // namespace game
