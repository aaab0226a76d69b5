/*
 * Checks the computed timeline of the economy: a list of steps in time order, such as factories
 * and worlds being paid for, opened and reset, each with its cost and the production at that
 * moment. Most tests build it from the shipped data and use Find to pick single steps, then
 * compare them with the model's prices, waits and order. The rest cover a missing record, a
 * missing folder, a short horizon and the text made for a step.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/EconomyTimeline.h"
#include "game/config/TempResources.h"
#include "game/economy/WorldInfo.h"
#include "game/support/GameTest.h"

namespace app {
namespace {

using game::WorldInfo;

using Kind = EconomyTimeline::StepKind;
using Step = EconomyTimeline::Step;

class EconomyTimelineTest : public game::test::GameTest {
protected:
    // Gives the first match in list order, or null. A sortID of 0 matches any, which suits steps
    // that concern a whole world. The pointer leads into the vector passed in, so the result must
    // outlive it.
    static const Step* Find(const std::vector<Step>& steps, Kind kind, int worldID, int sortID = 0) {
        for (const Step& s : steps)
            if (s.kind == kind && s.worldID == worldID && (sortID == 0 || s.sortID == sortID)) return &s;
        return nullptr;
    }
};

TEST_F(EconomyTimelineTest, TheShippedDataReachesTheFirstResetOfEveryWorldInTimeOrder) {
    const EconomyTimeline::Result result = EconomyTimeline::Build(TYCOON_RESOURCES_DIR);
    ASSERT_TRUE(result.Ok()) << result.error;
    EXPECT_EQ(result.stopReason, "");
    ASSERT_FALSE(result.steps.empty());
    for (std::size_t i = 1; i < result.steps.size(); ++i) {
        SCOPED_TRACE(EconomyTimeline::StepText(result.steps[i]));
        // Equal times are allowed, because a world and its first factory open at the same moment.
        EXPECT_GE(result.steps[i].time, result.steps[i - 1].time);
        EXPECT_GT(result.steps[i].goldPerSecond, 0);
    }
    // It starts with the free first factory and reaches the first reset of world 1.
    EXPECT_EQ(result.steps.front().kind, Kind::FactoryUnlock);
    EXPECT_EQ(result.steps.front().prizeID, 1);
    EXPECT_EQ(result.steps.front().time, 0);
    EXPECT_EQ(result.steps.front().cost, 0);
    const Step* reset = Find(result.steps, Kind::WorldReset, 1);
    ASSERT_NE(reset, nullptr);
    // Compared as a ratio because a double near 1.82e34 can only step by about 2e18, which makes a
    // small absolute tolerance meaningless. Here 1e-12 allows a difference of about 1.8e22.
    EXPECT_NEAR(reset->cost / 1.82e34, 1.0, 1e-12);
    EXPECT_EQ(reset->resetLevel, 2);
    for (int w = 2; w <= 3; ++w) EXPECT_NE(Find(result.steps, Kind::WorldReset, w), nullptr) << w;
}

TEST_F(EconomyTimelineTest, EveryWorldsFactoriesOpenInOrderAtTheModelsPrices) {
    const EconomyTimeline::Result result = EconomyTimeline::Build(TYCOON_RESOURCES_DIR);
    ASSERT_TRUE(result.Ok()) << result.error;
    for (int w = 1; w <= 3; ++w) {
        SCOPED_TRACE(w);
        // Starts again for each world, so the order is checked within a world and not from one
        // world to the next.
        double last = -1;
        for (int s = 1; s <= WorldInfo::factoryCount; ++s) {
            const Step* open = Find(result.steps, Kind::FactoryUnlock, w, s);
            ASSERT_NE(open, nullptr) << s;
            EXPECT_GE(open->time, last);
            last = open->time;
            EXPECT_EQ(open->prizeID, WorldInfo::FactoryPrizeID(s, w, 1));
            // The sixth waits after its payment; the first of worlds 2 and 3 comes with the world.
            if (s == 6 || s == 1) {
                // The sixth factory's price sits on its earlier FactoryUnlockPaid step, so the
                // opening itself costs nothing; world 1's is checked below as 3.2e8, paid 300 s
                // before.
                EXPECT_EQ(open->cost, 0);
            } else {
                EXPECT_NEAR(open->cost / WorldInfo::GetAllUnlockCost(open->prizeID), 1.0, 1e-12);
            }
        }
        for (int l = 1; l <= 3; ++l) EXPECT_NE(Find(result.steps, Kind::LoungeUnlock, w, l), nullptr) << l;
    }
    const Step* paid = Find(result.steps, Kind::FactoryUnlockPaid, 1, 6);
    const Step* open = Find(result.steps, Kind::FactoryUnlock, 1, 6);
    ASSERT_NE(paid, nullptr);
    ASSERT_NE(open, nullptr);
    EXPECT_NEAR(open->time - paid->time, 300, 0.01);  // the sixth factory's wait in world 1
    EXPECT_NEAR(paid->cost, 3.2e8, 1);
}

TEST_F(EconomyTimelineTest, AWorldOpensAfterItsWaitTogetherWithItsFirstFactory) {
    const EconomyTimeline::Result result = EconomyTimeline::Build(TYCOON_RESOURCES_DIR);
    ASSERT_TRUE(result.Ok()) << result.error;
    const Step* paid = Find(result.steps, Kind::WorldUnlockPaid, 2);
    const Step* open = Find(result.steps, Kind::WorldUnlock, 2);
    const Step* first = Find(result.steps, Kind::FactoryUnlock, 2, 1);
    ASSERT_NE(paid, nullptr);
    ASSERT_NE(open, nullptr);
    ASSERT_NE(first, nullptr);
    EXPECT_NEAR(paid->cost / 6.2e13, 1.0, 1e-12);
    EXPECT_GT(open->time, paid->time);
    EXPECT_EQ(first->time, open->time);
    EXPECT_GT(first->goldPerSecond, paid->goldPerSecond);  // its first factory adds to production
    // World 2 is paid only once every factory of world 1 is open: it is dearer than all of them.
    EXPECT_GT(paid->time, Find(result.steps, Kind::FactoryUnlock, 1, 10)->time);
}

TEST_F(EconomyTimelineTest, ATableWithoutTheThirdWorldIsNamed) {
    game::test::TempResources resources;
    resources.CopyShipped();
    // The removed text begins with the comma after the previous record, so the table stays valid
    // JSON and lacks only world 3. It must match the shipped file exactly, line break and spaces
    // included.
    resources.Replace("WorldPrefabConfig.json", R"(,
    {"ID": 3, "Prefab": "Prefabs/World_3", "UnlockTime": 1800})",
                      "");
    const EconomyTimeline::Result result = EconomyTimeline::Build(resources.dir());
    EXPECT_FALSE(result.Ok());
    EXPECT_EQ(result.error, "WorldPrefabConfig has no record of world 3");
    EXPECT_TRUE(result.steps.empty());
}

TEST_F(EconomyTimelineTest, AFolderWithoutConfigurationIsNamed) {
    const EconomyTimeline::Result result = EconomyTimeline::Build("/nonexistent/resources");
    EXPECT_FALSE(result.Ok());
    EXPECT_EQ(result.error, "no configuration folder: /nonexistent/resources/Config");
}

TEST_F(EconomyTimelineTest, AShortHorizonStopsTheTimelineAndSaysSo) {
    // The horizon is in seconds: 3600 is the 1 hour named in the stop reason. Reaching it is not
    // an error, so the result stays Ok and keeps the steps up to that time, while world 1's reset
    // is not reached.
    const EconomyTimeline::Result result = EconomyTimeline::Build(TYCOON_RESOURCES_DIR, 3600);
    ASSERT_TRUE(result.Ok()) << result.error;
    EXPECT_EQ(result.stopReason, "stopped at the horizon of 1 hours");
    ASSERT_FALSE(result.steps.empty());
    EXPECT_LE(result.steps.back().time, 3600);
    EXPECT_EQ(Find(result.steps, Kind::WorldReset, 1), nullptr);
}

TEST_F(EconomyTimelineTest, TheStepTextsNameWhatHappened) {
    // One step is reused and changed in place, so fields from earlier cases stay set. The reset
    // and world texts must not show the leftover factory numbers.
    Step step;
    step.kind = Kind::FactoryUnlock;
    step.worldID = 1;
    step.sortID = 2;
    step.prizeID = 2;
    step.cost = 8000;
    EXPECT_EQ(EconomyTimeline::StepText(step), "world 1 factory 2 opens (running number 2) for 8K");
    // A cost of zero is worded as free, not as an amount.
    step.cost = 0;
    EXPECT_EQ(EconomyTimeline::StepText(step), "world 1 factory 2 opens (running number 2) free");
    step.kind = Kind::WorldReset;
    step.cost = 1.82e34;
    step.resetLevel = 2;
    // Amounts are shortened with a suffix: 1.82e34 is 18.2 times 1e33, written ag, and 6.2e13
    // below is 62 times 1e12, written T.
    EXPECT_EQ(EconomyTimeline::StepText(step), "world 1 first reset for 18.2ag, now at reset level 2");
    step.kind = Kind::WorldUnlockPaid;
    step.worldID = 2;
    step.cost = 6.2e13;
    EXPECT_EQ(EconomyTimeline::StepText(step), "world 2 paid for 62T, opens after its wait");
}

}  // namespace
}  // namespace app
