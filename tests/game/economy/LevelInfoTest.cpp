/*
 * Checks one upgradable level line: its saved level, its cost function, the currency it charges
 * and its maximum. A line reads its starting level from the store under its key, and LevelUp takes
 * the cost from the shared purse, so the purse has to be set up before a line is bought. The flag
 * given to LevelUp skips both the affordability check and the payment, but not the maximum.
 */
#include <string>
#include <vector>

#include "game/economy/EconomyTest.h"
#include "game/economy/LevelInfo.h"

namespace game {
namespace {

using Strings = std::vector<std::string>;

class LevelInfoTest : public test::EconomyTest {};

TEST_F(LevelInfoTest, StartsAtTheDefaultLevelUnderItsKeyAndPaysInGoldUnlessTold) {
    // The value is stored before the line is built, because the constructor looks its key up: the
    // stored 7 wins over the default level of 1.
    store().SetInt("saved_line", 7);
    LevelInfo fresh(
        "fresh_line", 25, [](int) { return 60.0; }, 1);
    LevelInfo saved(
        "saved_line", 25, PrizeType::Diamond, [](int) { return 1.0; }, 1);
    EXPECT_EQ(fresh.Level(), 1);
    EXPECT_EQ(fresh.CostType, PrizeType::Gold);
    EXPECT_EQ(fresh.MaxLevel, 25);
    EXPECT_EQ(saved.Level(), 7);
    EXPECT_EQ(saved.CostType, PrizeType::Diamond);
}

TEST_F(LevelInfoTest, TheCostIsAskedForTheCurrentLevel) {
    std::vector<int> asked;
    LevelInfo line(
        "line", 25,
        [&](int level) {
            asked.push_back(level);
            return 60.0 * level;
        },
        1);
    InitPurse(1e6);
    EXPECT_EQ(line.GetLevelUpCost(), 60);
    ASSERT_TRUE(line.LevelUp(false));
    ASSERT_TRUE(line.LevelUp(false));
    EXPECT_EQ(line.GetLevelUpCost(), 180);
    // Each call asks for the cost exactly once and at the level before any change: 1 for the first
    // quote, 1 and 2 for the two purchases, 3 for the last quote.
    EXPECT_EQ(asked, (std::vector<int>{1, 1, 2, 3}));
    EXPECT_EQ(purse().Gold(), 1e6 - 60 - 120);
}

TEST_F(LevelInfoTest, LevelUpChecksAndChargesTheCostType) {
    struct Case {
        PrizeType costType;
        double cost;
        double gold;
        int diamonds;
        bool passCheckMoney;
        bool levelled;
        double goldAfter;
        int diamondsAfter;
    };
    const Case cases[] = {
        {PrizeType::Gold, 60, 100, 10, false, true, 40, 10},
        {PrizeType::Gold, 100, 100, 10, false, true, 0, 10},  // exactly enough
        {PrizeType::Gold, 100.5, 100, 10, false, false, 100, 10},
        {PrizeType::Gold, 1e9, 100, 10, true, true, 100, 10},  // passCheckMoney charges nothing
        {PrizeType::Diamond, 4, 100, 10, false, true, 100, 6},
        {PrizeType::Diamond, 2.9, 100, 10, false, true, 100, 8},  // whole diamonds: 2
        {PrizeType::Diamond, 11, 100, 10, false, false, 100, 10},
        {PrizeType::Diamond, 11, 100, 10, true, true, 100, 10},
        // The purse holds no other currency: such a line levels only without the check.
        {PrizeType::Earnings, 0, 100, 10, false, false, 100, 10},
        {PrizeType::RMB, 1, 100, 10, false, false, 100, 10},
        {PrizeType::None, 0, 100, 10, false, false, 100, 10},
        {PrizeType::Earnings, 5, 100, 10, true, true, 100, 10},
    };
    int n = 0;
    for (const auto& c : cases) {
        const std::string what =
            EnumName(c.costType) + " " + std::to_string(c.cost) + " pass " + std::to_string(c.passCheckMoney);
        InitPurse(c.gold, c.diamonds);
        // Every row gets its own key because the level is saved under it; with a shared key, the
        // row after a successful purchase would start at 2 instead of 1.
        LevelInfo line(
            "line_" + std::to_string(n++), 25, c.costType, [&](int) { return c.cost; }, 1);
        // A refusal must leave the level and both balances as they were. Earnings is refused even
        // at cost 0, so the currency alone decides there.
        EXPECT_EQ(line.LevelUp(c.passCheckMoney), c.levelled) << what;
        EXPECT_EQ(line.Level(), c.levelled ? 2 : 1) << what;
        EXPECT_EQ(purse().Gold(), c.goldAfter) << what;
        EXPECT_EQ(purse().Diamond(), c.diamondsAfter) << what;
        EXPECT_TRUE(messages.empty()) << what;  // a failed level-up never shows the shortage itself
    }
}

TEST_F(LevelInfoTest, PayingInGoldIsReportedAsANegativeGain) {
    InitPurse(500);
    LevelInfo line(
        "line", 25, [](int) { return 120.0; }, 1);
    ASSERT_TRUE(line.LevelUp(false));
    // The balance change comes first with the old and new amounts, 500 and 380, and the gain of
    // -120 follows; the comparison fixes this order.
    EXPECT_EQ(events, (Strings{"GoldChange Player_Gold_World_0 500 380", "GetGold -120"}));
}

TEST_F(LevelInfoTest, AtTheMaximumItRefusesEvenWithoutTheMoneyCheck) {
    InitPurse(1e9);
    LevelInfo line(
        "P84_1_FactoryInfo_StageLevelInfo", 1, [](int) { return 0.0; }, 0);
    EXPECT_FALSE(line.IsMaxLevel());
    ASSERT_TRUE(line.LevelUp(false));
    EXPECT_TRUE(line.IsMaxLevel());
    log->Clear();
    // The line went from 0 to its maximum of 1 above, so both calls must be refused, and each
    // refusal logs its own warning.
    for (bool pass : {false, true}) {
        EXPECT_FALSE(line.LevelUp(pass)) << pass;
        EXPECT_EQ(line.Level(), 1) << pass;
    }
    EXPECT_EQ(log->Count("level is Max"), 2u);
    EXPECT_TRUE(
        log->Contains(engine::LogLevel::Warning, "[game::LevelInfo],[P84_1_FactoryInfo_StageLevelInfo]:level is Max"));
    EXPECT_EQ(purse().Gold(), 1e9);
}

TEST_F(LevelInfoTest, SetLevelAndTheDebugMaximumStoreWithoutPaying) {
    InitPurse(0);
    LevelInfo line(
        "line", 25, [](int) { return 1e9; }, 1);
    line.SetLevel(10);
    EXPECT_EQ(line.Level(), 10);
    line.GM_LevelMax();
    EXPECT_EQ(line.Level(), 25);
    EXPECT_TRUE(line.IsMaxLevel());
    line.MaxLevel = 30;  // owners may raise the maximum
    EXPECT_FALSE(line.IsMaxLevel());
    line.SetLevel(40);  // no check at all
    EXPECT_EQ(line.Level(), 40);
    // The maximum counts as reached at or above MaxLevel, so 40 against 30 is still true.
    EXPECT_TRUE(line.IsMaxLevel());
    EXPECT_EQ(purse().Gold(), 0);
}

TEST_F(LevelInfoTest, TheLevelIsSavedUnderTheKeyAndComesBack) {
    UseStoreFile();
    {
        InitPurse(1000);
        LevelInfo line(
            "P84_1_FactoryInfo_ProduceValueLevelInfo", 25, [](int level) { return 60.0 * level; }, 1);
        ASSERT_TRUE(line.LevelUp(false));
        ASSERT_TRUE(line.LevelUp(false));
        LocalSave::Instance().OnUpdate();
    }
    Restart();
    // Init is called directly because InitPurse would set a balance of its own; here the gold must
    // come back from the save as 1000 - 60 - 120 = 820.
    PlayerManager::Instance().Init();
    LevelInfo line(
        "P84_1_FactoryInfo_ProduceValueLevelInfo", 25, [](int level) { return 60.0 * level; }, 1);
    EXPECT_EQ(line.Level(), 3);
    EXPECT_EQ(store().GetInt("P84_1_FactoryInfo_ProduceValueLevelInfo"), 3);
    EXPECT_EQ(PlayerManager::Instance().Gold(), 1000 - 60 - 120);
}

TEST_F(LevelInfoTest, ALineWithoutACostFunctionIsReportedAndCannotBeBought) {
    InitPurse(1e300);
    LevelInfo line("broken_line", 5, LevelInfo::CostFunction(), 0);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "[game::LevelInfo],[broken_line]:no cost function"));
    // Without a cost function even 1e300 gold does not buy a level, while passing the money check
    // still raises the line from 0 to 1 and charges nothing.
    EXPECT_FALSE(line.LevelUp(false));
    EXPECT_TRUE(line.LevelUp(true));
    EXPECT_EQ(line.Level(), 1);
    EXPECT_EQ(purse().Gold(), 1e300);
}

}  // namespace
}  // namespace game
