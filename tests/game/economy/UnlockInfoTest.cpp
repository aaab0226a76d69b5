/*
 * Checks a lock that is opened once, for gold or without payment. UnlockInfo gets a save key and a
 * function that names the cost; Unlock charges the purse unless told to skip payment, then saves
 * the result, so a later object with the same key is open from the start.
 */
#include <string>
#include <vector>

#include "game/economy/EconomyTest.h"
#include "game/economy/UnlockInfo.h"

namespace game {
namespace {

using Strings = std::vector<std::string>;

class UnlockInfoTest : public test::EconomyTest {};

TEST_F(UnlockInfoTest, UnlockPaysInGoldWhenTheGoldSuffices) {
    struct Case {
        double cost;
        double gold;
        bool passCheckMoney;
        bool unlocked;
        double goldAfter;
    };
    // A balance equal to the cost is enough and leaves 0, while 15999.5 against 16000 is refused
    // and stays whole. The refusal sends no shortage message, as the check on messages shows.
    const Case cases[] = {
        {16000, 20000, false, true, 4000},
        {16000, 16000, false, true, 0},
        {16000, 15999.5, false, false, 15999.5},
        {0, 0, false, true, 0},     // the first factory is free
        {16000, 0, true, true, 0},  // passCheckMoney pays nothing
    };
    int n = 0;
    for (const auto& c : cases) {
        const std::string what = std::to_string(c.cost) + " with " + std::to_string(c.gold);
        InitPurse(c.gold);
        // Each case uses a new key, because an unlock saved under a shared one would leave the
        // next case open before it begins.
        UnlockInfo unlock("unlock_" + std::to_string(n++), [&] { return c.cost; });
        EXPECT_FALSE(unlock.IsUnlock());
        EXPECT_EQ(unlock.GetUnlockCost(), c.cost);
        EXPECT_EQ(unlock.Unlock(c.passCheckMoney), c.unlocked) << what;
        EXPECT_EQ(unlock.IsUnlock(), c.unlocked) << what;
        EXPECT_EQ(purse().Gold(), c.goldAfter) << what;
        EXPECT_TRUE(messages.empty()) << what;
    }
}

TEST_F(UnlockInfoTest, TheUnlockIsSavedAsOneUnderItsKey) {
    InitPurse(100);
    {
        UnlockInfo unlock("P84_1_Lounge1_LoungeInfo_Unlock", [] { return 40.0; });
        ASSERT_TRUE(unlock.Unlock(false));
        // The unlock is saved through LocalSave, whose update is run here before the store is
        // read.
        LocalSave::Instance().OnUpdate();
    }
    EXPECT_EQ(store().GetInt("P84_1_Lounge1_LoungeInfo_Unlock"), 1);
    UnlockInfo again("P84_1_Lounge1_LoungeInfo_Unlock", [] { return 40.0; });
    EXPECT_TRUE(again.IsUnlock());
    // The list holds a single payment, 100 down to 60, so the second object found the saved unlock
    // and charged nothing.
    EXPECT_EQ(events, (Strings{"GoldChange Player_Gold_World_0 100 60", "GetGold -40"}));
}

TEST_F(UnlockInfoTest, ASecondUnlockWarnsAndChargesNothing) {
    InitPurse(100);
    UnlockInfo unlock("lounge", [] { return 40.0; });
    ASSERT_TRUE(unlock.Unlock(false));
    events.clear();
    // Skipping payment makes no difference to an open lock. False here means that nothing was
    // done, not that the item is locked.
    for (bool pass : {false, true}) {
        EXPECT_FALSE(unlock.Unlock(pass)) << pass;
        EXPECT_TRUE(unlock.IsUnlock());
    }
    EXPECT_EQ(log->Count("[game::UnlockInfo],[lounge]:this is ready unlock"), 2u);
    EXPECT_EQ(purse().Gold(), 60);
    EXPECT_TRUE(events.empty());
}

TEST_F(UnlockInfoTest, AnUnlockWithoutACostFunctionOpensOnlyWithoutPayment) {
    // With this much gold the refusal can't come from a lack of money, only from the missing cost
    // function.
    InitPurse(1e300);
    UnlockInfo unlock("broken", UnlockInfo::CostFunction());
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "[game::UnlockInfo],[broken]:no cost function"));
    EXPECT_FALSE(unlock.Unlock(false));
    EXPECT_EQ(purse().Gold(), 1e300);
    EXPECT_TRUE(unlock.Unlock(true));
}

}  // namespace
}  // namespace game
