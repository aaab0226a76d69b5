/*
 * Checks the game's script actions from both sides: the reply a line prints and the state it
 * leaves in the game's singletons. Tests first play to the battle state, then feed lines one at a
 * time, so later lines in a test build on what earlier ones changed. Tables cover refused
 * arguments and comparisons, while the longer walks cover the debug commands, the clock and a
 * restart.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/support/ScriptedScenarioTest.h"
#include "engine/runtime/Clock.h"
#include "game/economy/FactoryInfo.h"
#include "game/economy/PlayerManager.h"
#include "game/economy/WorldManager.h"
#include "game/flight/FlyGoldMgr.h"
#include "game/gift/GiftMgr.h"
#include "game/ui/UI.h"
#include "game/ui/windows/UISetting.h"

namespace app {
namespace {

class ScriptActionsScenarioTest : public test::ScriptedScenarioTest {
protected:
    // Looks the world up on each call instead of keeping a reference, and dereferences the result
    // unchecked, so world 1 must exist by then; the tests call PlayToBattle() first.
    game::WorldInfo& World1() { return *game::WorldManager::Instance().GetWorldInfo(1); }
};

TEST_F(ScriptActionsScenarioTest, BadArgumentsFailTheLineSayingWhy) {
    PlayToBattle();
    struct Case {
        const char* line;
        const char* says;
    };
    // The texts are matched as fragments, so a row may give just the start of a longer reply. Rows
    // for one action separate its stages: GM_LevelMax without a number gets the usage, with 0 it
    // gets the range. The limit of advance-clock is 30 * 86400 = 2592000 seconds, which 1e9
    // exceeds although it is a valid number.
    const Case cases[] = {
        {"gm", "-> failed: usage: gm gold N"},
        {"gm GM_Nothing", "-> failed: unknown gm operation 'GM_Nothing'"},
        {"gm gold", "-> failed: usage: gm gold N"},
        {"gm gold -5", "-> failed: usage: gm gold N"},
        {"gm gold lots", "-> failed: usage: gm gold N"},
        {"gm diamonds 1.5", "-> failed: usage: gm diamonds N"},
        {"gm diamonds 99999999999", "-> failed: usage: gm diamonds N"},
        {"gm unlock-factory 11", "-> failed: '11' is not a factory number 1..10"},
        {"gm unlock-factory", "-> failed: usage: gm unlock-factory N"},
        {"gm GM_LevelMax", "-> failed: usage: gm GM_LevelMax N"},
        {"gm GM_LevelMax 0", "-> failed: '0' is not a factory number 1..10"},
        {"gm GM_UnlockAllFactory 3", "-> failed: usage: gm GM_UnlockAllFactory"},
        {"gm fly", "-> failed: usage: gm fly Coin|Speed|Boost"},
        {"gm fly Test", "-> failed: usage: gm fly Coin|Speed|Boost"},
        {"gm gift box", "-> failed: usage: gm gift production|random"},
        {"advance-clock", "-> failed: usage: advance-clock SECONDS"},
        {"advance-clock -1", "-> failed: usage: advance-clock SECONDS"},
        {"advance-clock soon", "-> failed: usage: advance-clock SECONDS"},
        {"advance-clock 1e9", "-> failed: usage: advance-clock SECONDS (0 to 2592000, 30 days)"},
        {"advance-clock 1e308", "-> failed: usage: advance-clock SECONDS"},
        {"restart now", "-> failed: usage: restart"},
        {"expect-gold", "-> failed: usage: expect-gold OP VALUE"},
        {"expect-gold == 1 2", "-> failed: usage: expect-gold OP VALUE"},
        {"expect-gold ~ 5", "-> failed: '~' is not a comparison"},
        {"expect-gold == many", "-> failed: 'many' is not a number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_FALSE(Line(c.line));
        EXPECT_NE(out.str().find(c.says), std::string::npos) << out.str();
    }
    // The purse is still empty, so none of the refused gold lines was carried out in part.
    EXPECT_EQ(game::PlayerManager::Instance().Gold(), 0);
}

TEST_F(ScriptActionsScenarioTest, GmSetsThePurseAndRunsTheDebugCommands) {
    PlayToBattle();
    EXPECT_TRUE(Line("gm gold 1000")) << out.str();
    EXPECT_TRUE(Line("gm diamonds 50")) << out.str();
    EXPECT_EQ(game::PlayerManager::Instance().Gold(), 1000);
    EXPECT_EQ(game::PlayerManager::Instance().Diamond(), 50);
    // Zero is a valid amount, unlike the -5 refused in the table above, and it replaces the 1000
    // rather than adding to it.
    EXPECT_TRUE(Line("gm gold 0")) << out.str();
    EXPECT_EQ(game::PlayerManager::Instance().Gold(), 0);

    EXPECT_TRUE(Line("gm unlock-factory 2")) << out.str();
    EXPECT_TRUE(World1().GetFactory(2)->IsUnlock());
    // The neighbour stays locked: the number picks one factory, not all up to it.
    EXPECT_FALSE(World1().GetFactory(3)->IsUnlock());
    // Repeating an unlock counts as a failure, so a script that may meet an open factory has to
    // expect a failed line.
    EXPECT_FALSE(Line("gm unlock-factory 2"));
    EXPECT_NE(out.str().find("already unlocked"), std::string::npos) << out.str();

    // Uses factory 2 because the lines above have already opened it.
    EXPECT_TRUE(Line("gm GM_LevelMax 2")) << out.str();
    game::FactoryInfo* second = World1().GetFactory(2);
    EXPECT_EQ(second->ValueLevel(), second->MaxLevel);
    EXPECT_EQ(second->SpeedLevel(), second->MaxLevel);

    EXPECT_TRUE(Line("gm GM_UnlockAllFactory")) << out.str();
    for (int id = 1; id <= game::WorldInfo::factoryCount; ++id) EXPECT_TRUE(World1().GetFactory(id)->IsUnlock()) << id;
    EXPECT_TRUE(Line("gm GM_UnlockFactoryLevelMax")) << out.str();
    // Factory 7 was opened only by the unlock-all line, so its level shows that the command
    // reaches beyond the factory raised by hand.
    EXPECT_EQ(World1().GetFactory(7)->ValueLevel(), World1().GetFactory(7)->MaxLevel);
}

TEST_F(ScriptActionsScenarioTest, GmSendsAFlyerAndAddsGiftsUpToThePilesLimit) {
    PlayToBattle();
    EXPECT_TRUE(Line("gm fly Boost")) << out.str();
    EXPECT_TRUE(game::FlyGoldMgr::Instance().isFly);
    EXPECT_EQ(game::FlyGoldMgr::Instance().currentType, game::FlyRewardType::Boost);
    // One flyer at a time: the second is refused even though it is of another type.
    EXPECT_FALSE(Line("gm fly Coin"));
    EXPECT_NE(out.str().find("already out"), std::string::npos) << out.str();
    // Two limits work together. Four random gifts fill their share, and the fifth is refused
    // although the pile holds only 4 of 5. A production gift still fits and makes 5, and the next
    // one meets the limit of the whole pile.
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(Line("gm gift random")) << out.str();
    EXPECT_FALSE(Line("gm gift random")) << "four random gifts at most";
    EXPECT_TRUE(Line("gm gift production")) << out.str();
    EXPECT_FALSE(Line("gm gift production")) << "five gifts at most";
    EXPECT_EQ(game::GiftMgr::Instance().giftList.size(), 5u);
}

TEST_F(ScriptActionsScenarioTest, ExpectGoldComparesWithEachOperator) {
    PlayToBattle();
    ASSERT_TRUE(Line("gm gold 1000"));
    struct Case {
        const char* line;
        bool holds;
    };
    // Six operators, each with one row that holds and one that does not, mostly right at the
    // border of 1000. The 1000.5 row guards the fraction: cut to an integer, it would compare
    // equal.
    const Case cases[] = {
        {"expect-gold < 1001", true},  {"expect-gold < 1000", false},  {"expect-gold <= 1000", true},
        {"expect-gold <= 999", false}, {"expect-gold == 1000", true},  {"expect-gold == 1000.5", false},
        {"expect-gold >= 1000", true}, {"expect-gold >= 1001", false}, {"expect-gold > 999", true},
        {"expect-gold > 1000", false}, {"expect-gold != 999", true},   {"expect-gold != 1000", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Line(c.line), c.holds) << c.line << ": " << out.str();
        // The reply names the actual gold whether the comparison holds or not, so a failed script
        // can be understood from its output.
        EXPECT_NE(out.str().find("gold is 1000"), std::string::npos) << out.str();
    }
}

TEST_F(ScriptActionsScenarioTest, AdvanceClockMovesTheWallClockWithoutAFrame) {
    PlayToBattle();
    const auto frame = game->engine().time().frameCount;
    // Taken right before the line, so the difference is the line's own doing: 10800 seconds are
    // three hours, with one millisecond of tolerance.
    const std::int64_t before = game->manualClock()->LocalTicks();
    EXPECT_TRUE(Line("advance-clock 10800")) << out.str();
    EXPECT_EQ(game->engine().time().frameCount, frame);
    // The clock keeps milliseconds; the frames before left a fraction of one behind.
    EXPECT_NEAR(static_cast<double>(game->manualClock()->LocalTicks() - before), 10800.0 * engine::kTicksPerSecond,
                engine::kTicksPerSecond / 1000.0);
}

TEST_F(ScriptActionsScenarioTest, RestartSavesClosesAndStartsAgainOnTheSameSave) {
    PlayToBattle();
    // An amount unlike the starting 0, so finding it after the restart shows that it went through
    // the save.
    ASSERT_TRUE(Line("gm gold 1234"));
    // A window is left open on purpose: its absence below shows that open windows are not carried
    // into the new run.
    game::UI::Instance()->ShowForm<game::UISetting>();
    EXPECT_TRUE(Line("restart")) << out.str();
    // The line returns only after the new run has reached the battle state, so the next script
    // line can act at once.
    EXPECT_EQ(game::GameStateMgr::Instance().curState(), game::GameState::Battle);
    EXPECT_LT(game->engine().time().frameCount, 60) << "a new engine counts its frames from the start";
    EXPECT_TRUE(Line("expect-gold == 1234")) << out.str();
    EXPECT_TRUE(Line("expect-no-window UISetting")) << out.str();
    EXPECT_TRUE(Line("expect-window UIMain")) << out.str();
}

}  // namespace
}  // namespace app
