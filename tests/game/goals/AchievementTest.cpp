/*
 * Follows achievements from counting to collection: progress is capped at the target, the
 * achievement then waits for its reward, and collecting it ends it for good. Collected Earnings
 * rewards add up to a ratio kept for each world, which raises what that world's factories and
 * lounges give. The targets and rewards come from the small table in GoalsTest, so the amounts
 * below can be checked against its three rows.
 */
#include "game/goals/GoalsTest.h"

namespace game {
namespace {

class AchievementTest : public test::GoalsTest {};

TEST_F(AchievementTest, EveryWorldHasOneAchievementPerRowUnderItsOwnKeys) {
    StartGoals();
    for (int worldID = 1; worldID <= 3; ++worldID) {
        SCOPED_TRACE(worldID);
        AchievementManager& list = achievements(worldID);
        EXPECT_EQ(list.WorldID, worldID);
        ASSERT_EQ(list.AchievementIDList.size(), 3u);
        // The key carries the world and the row's ID, so the same row is saved apart for each
        // world; index 2 holds ID 3.
        EXPECT_EQ(list.AchievementIDList[2]->key, "P84_AchievementInfo_" + std::to_string(worldID) + "_3");
        EXPECT_EQ(list.AchievementIDList[0]->ProductValue(), 100);
        EXPECT_EQ(list.AchievementIDList[0]->AchievementProgress(), AchievementProgressType::Playing);
        EXPECT_EQ(list.GetAchievementRatio(), 0);
    }
}

TEST_F(AchievementTest, ProgressStopsAtTheTargetAndMakesItCollectable) {
    StartGoals();
    AchievementInfo& first = achievement(1, 1);
    EXPECT_TRUE(first.AddValue(99));
    EXPECT_EQ(first.AchievementProgress(), AchievementProgressType::Playing);
    EXPECT_TRUE(achievementEvents.empty());
    // 99 + 150 would be 249, but the value is cut to the target of 100. Only this change of state
    // sends an event; the 99 before it sent none.
    EXPECT_TRUE(first.AddValue(150));
    EXPECT_EQ(first.CurrentValue(), 100);
    EXPECT_EQ(first.AchievementProgress(), AchievementProgressType::WaitRewardGet);
    ASSERT_EQ(achievementEvents.size(), 1u);
    EXPECT_EQ(achievementEvents[0], &first);
    EXPECT_FALSE(first.AddValue(1));
    EXPECT_EQ(achievements(1).WaitRewardCount(), 1);
}

TEST_F(AchievementTest, ANegativeAmountNeverTakesProgressBelowZero) {
    StartGoals();
    AchievementInfo& first = achievement(1, 1);
    first.AddValue(5);
    // 5 - 20 is held at 0. The call still counts as accepted, because the achievement is playing.
    EXPECT_TRUE(first.AddValue(-20));
    EXPECT_EQ(first.CurrentValue(), 0);
    EXPECT_EQ(first.AchievementProgress(), AchievementProgressType::Playing);
}

TEST_F(AchievementTest, CollectedEarningsRaiseTheWorldsRatioAndItsFactoriesPay) {
    StartGoals();
    ASSERT_TRUE(factory(1, 1).UnlockFactory(false));
    EXPECT_DOUBLE_EQ(factory(1, 1).GetWorkOneValue(1), 10);
    // Read before anything is collected, as the base for the comparison after the ratio has risen.
    const double restGold = lounge(1, LoungeInfo::LoungeType::Lounge1).GetGold(1);
    // One call feeds every playing row of the type: 200 completes the first at its cap of 100 and
    // the second at exactly 200.
    achievements(1).AddAchievementInfo(AchievementType::ProduceTimes, 200);
    EXPECT_TRUE(achievement(1, 1).GetReward());
    EXPECT_FLOAT_EQ(achievements(1).GetAchievementRatio(), 0.5f);
    EXPECT_TRUE(achievement(1, 2).GetReward());
    // The ratios are summed: 0.5 + 1.
    EXPECT_FLOAT_EQ(achievements(1).GetAchievementRatio(), 1.5f);
    // The value bracket: stage 0 + 1 + ratio 1.5.
    EXPECT_DOUBLE_EQ(factory(1, 1).GetWorkOneValue(1), 10 * 2.5);
    // Level growth and the bracket multiply: 1 + 0.455 × 24 = 11.92, so level 25 pays 10 × 11.92 ×
    // 2.5 = 298.
    EXPECT_DOUBLE_EQ(factory(1, 1).GetWorkOneValue(25), 10 * (1 + 0.455 * 24) * 2.5);
    // The lounges' rest gold reads the same bracket.
    EXPECT_DOUBLE_EQ(lounge(1, LoungeInfo::LoungeType::Lounge1).GetGold(1), restGold * 2.5);
    // The other worlds keep their own.
    EXPECT_EQ(achievements(2).GetAchievementRatio(), 0);
    EXPECT_EQ(purse().Gold(), 0);  // nothing paid into the purse
}

TEST_F(AchievementTest, AGoldRewardEndsButPaysNothingAndAddsNothing) {
    StartGoals();
    AchievementInfo& gold = achievement(1, 3);
    ASSERT_TRUE(gold.AddValue(10));
    EXPECT_TRUE(gold.GetReward());
    EXPECT_EQ(gold.AchievementProgress(), AchievementProgressType::End);
    EXPECT_EQ(achievements(1).GetAchievementRatio(), 0);
    EXPECT_EQ(purse().Gold(), 0);
    // One event for reaching the target and one for the collection.
    EXPECT_EQ(achievementEvents.size(), 2u);
}

TEST_F(AchievementTest, OnlyAWaitingAchievementCanBeCollected) {
    StartGoals();
    AchievementInfo& first = achievement(1, 1);
    EXPECT_FALSE(first.GetReward());
    first.AddValue(100);
    EXPECT_TRUE(first.GetReward());
    EXPECT_FALSE(first.GetReward());
    // The refused second collection must not count again, which would make the ratio 1.0.
    EXPECT_FLOAT_EQ(achievements(1).GetAchievementRatio(), 0.5f);
    // An ended achievement takes no more progress, just like a waiting one.
    EXPECT_FALSE(first.AddValue(5));
    EXPECT_EQ(first.CurrentValue(), 100);
}

TEST_F(AchievementTest, CountingReachesOnlyThePlayingAchievementsOfTheCurrentWorld) {
    StartGoals();
    // Reaches its target of 10 first, so the count below has one row it must pass over.
    achievement(1, 3).AddValue(10);
    worlds().AddAchievementInfo(AchievementType::ProduceTimes, 4);
    EXPECT_EQ(achievement(1, 1).CurrentValue(), 4);
    EXPECT_EQ(achievement(1, 2).CurrentValue(), 4);
    EXPECT_EQ(achievement(1, 3).CurrentValue(), 10);  // waiting: not counted on
    // No row has the type None, so nothing moves.
    worlds().AddAchievementInfo(AchievementType::None, 4);
    EXPECT_EQ(achievement(1, 1).CurrentValue(), 4);
    worlds().ChangeCurrentWorldInfo(&world(2));
    worlds().AddAchievementInfo(AchievementType::ProduceTimes, 1);
    EXPECT_EQ(achievement(2, 1).CurrentValue(), 1);
    EXPECT_EQ(achievement(1, 1).CurrentValue(), 4);
}

TEST_F(AchievementTest, ProgressAndCollectionSurviveARestartAndTheAmountsFollowTheTable) {
    UseStoreFile();
    StartGoals();
    // The first row stops at 100 while the second keeps all 120 of its 200; the saved values below
    // show both.
    achievements(1).AddAchievementInfo(AchievementType::ProduceTimes, 120);
    ASSERT_TRUE(achievement(1, 1).GetReward());
    // The state is written as its name under the reward amount's key; the amount never is.
    LocalSave::Instance().OnUpdate();
    EXPECT_EQ(store().GetString("P84_AchievementInfo_1_1_rewardCountData", ""), "End");
    EXPECT_EQ(store().GetInt("P84_AchievementInfo_1_1_currentValueData", -1), 100);
    EXPECT_EQ(store().GetInt("P84_AchievementInfo_1_2_currentValueData", -1), 120);
    EXPECT_FALSE(store().HasKey("P84_AchievementInfo_1_1_productValueData"));

    // Only the first reward changes, from 0.5 to 0.75, so the next run tells whether an amount
    // comes from the table or from the save.
    resources.Write("AchievementConfig.json", R"({"type": "AchievementConfig", "records": [
        {"ID": 1, "ProductValue": 100, "RewardValue": 0.75, "RewardType": "Earnings", "type": "ProduceTimes"},
        {"ID": 2, "ProductValue": 200, "RewardValue": 1, "RewardType": "Earnings", "type": "ProduceTimes"},
        {"ID": 3, "ProductValue": 10, "RewardValue": 4, "RewardType": "Gold", "type": "ProduceTimes"}]})");
    RestartGoals();
    EXPECT_EQ(achievement(1, 1).AchievementProgress(), AchievementProgressType::End);
    EXPECT_EQ(achievement(1, 1).RewardCount(), 0.75f);
    EXPECT_EQ(achievement(1, 2).CurrentValue(), 120);
    EXPECT_EQ(achievement(1, 2).AchievementProgress(), AchievementProgressType::Playing);
    // The ratio is built again from the ended rows at their present table amounts: 0.75, not the
    // 0.5 it was collected at.
    EXPECT_FLOAT_EQ(achievements(1).GetAchievementRatio(), 0.75f);
}

}  // namespace
}  // namespace game
