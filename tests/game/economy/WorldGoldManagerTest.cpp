/*
 * Exercises the purse of one world, which holds gold as a double and diamonds as a 32-bit int,
 * each saved under a key that contains the world's number. A test changes or queries the purse and
 * then checks three records of the fixture: the events sent, the messages shown to the player and
 * the log. Purses are mostly filled by a helper that afterwards forgets the events and log lines
 * of the filling, so what is recorded later comes from the call under test. The cases also settle
 * the edges: fractions, NaN and infinity, overflow, and currencies the purse does not hold.
 */
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "game/config/PrizeType.h"
#include "game/economy/EconomyTest.h"
#include "game/economy/WorldGoldManager.h"

namespace game {
namespace {

using Strings = std::vector<std::string>;

class WorldGoldManagerTest : public test::EconomyTest {
protected:
    // A purse for world 0 holding the given amounts, with the events of filling it forgotten.
    WorldGoldManager& Purse(double gold, int diamonds) {
        // Replaces the purse of an earlier call, whose reference is then dangling. Loops over
        // cases rely on the new purse starting empty; they run no LocalSave update in between that
        // would save the old amounts.
        wallet = std::make_unique<WorldGoldManager>(0);
        wallet->AddGold(gold);
        wallet->AddDiamond(diamonds);
        events.clear();
        log->Clear();
        return *wallet;
    }
    std::unique_ptr<WorldGoldManager> wallet;
};

TEST_F(WorldGoldManagerTest, ConstructionLogsAndBindsTheKeysOfItsWorld) {
    {
        WorldGoldManager world0(0);
        EXPECT_TRUE(log->Contains(engine::LogLevel::Info, "[game::WorldGoldManager]:PlayerManager init"));
        world0.AddGold(12.5);
        world0.AddDiamond(3);
        WorldGoldManager world3(3);
        world3.AddGold(7);
        // Writes both purses to the store; the checks after the block and the purse built again
        // read from there.
        LocalSave::Instance().OnUpdate();
    }
    // Gold is saved as text, which keeps the fraction of 12.5, and diamonds as an integer.
    EXPECT_EQ(store().GetString("Player_Gold_World_0"), "12.5");
    EXPECT_EQ(store().GetInt("Player_Diamond_World_0"), 3);
    EXPECT_EQ(store().GetString("Player_Gold_World_3"), "7");
    EXPECT_FALSE(store().HasKey("Player_Diamond_World_3"));  // never changed, never written
    WorldGoldManager again(0);
    EXPECT_EQ(again.Gold(), 12.5);
    EXPECT_EQ(again.Diamond(), 3);
    EXPECT_EQ(again.WorldID(), 0);
}

TEST_F(WorldGoldManagerTest, AddGoldChangesTheGoldThenReportsTheAmountNegativeOnesToo) {
    WorldGoldManager& purse = Purse(100, 0);
    // The gold goes 100, 150.5, 120.5, 120.5. A call that changes it sends GoldChange with the old
    // and new value first and GetGold with the amount second, so a listener to GetGold already
    // sees the new total.
    purse.AddGold(50.5);
    purse.AddGold(-30, GoldChangeType::WorkLevel);
    purse.AddGold(0);
    EXPECT_EQ(purse.Gold(), 120.5);
    EXPECT_EQ(events, (Strings{"GoldChange Player_Gold_World_0 100 150.5", "GetGold 50.5",
                               "GoldChange Player_Gold_World_0 150.5 120.5", "GetGold -30",
                               // nothing changed, so no GoldChange; the amount is still reported
                               "GetGold 0"}));
}

TEST_F(WorldGoldManagerTest, AddDiamondReportsOnlyTheChange) {
    WorldGoldManager& purse = Purse(0, 10);
    purse.AddDiamond(5);
    // Takes exactly what is held, 10 + 5 - 15 = 0. Diamonds have no counterpart to GetGold, so one
    // event per change is expected.
    purse.AddDiamond(-15);
    EXPECT_EQ(purse.Diamond(), 0);
    EXPECT_EQ(events,
              (Strings{"DiamondChange Player_Diamond_World_0 10 15", "DiamondChange Player_Diamond_World_0 15 0"}));
}

TEST_F(WorldGoldManagerTest, AddPrizePaysGoldAsItIsAndEverythingElseAsWholeDiamonds) {
    struct Case {
        PrizeType type;
        double count;
        double gold;
        int diamonds;
    };
    // Gold is added with its fraction, 100 + 2.9 = 102.9. Any other type is cut towards zero and
    // added to the diamonds: 2.9 adds 2, -2.9 takes 2 (10 becomes 8, not 7), 3.99 adds 3 and 0.5
    // adds nothing.
    const Case cases[] = {
        {PrizeType::Gold, 2.9, 102.9, 10},    {PrizeType::Diamond, 2.9, 100, 12}, {PrizeType::Diamond, -2.9, 100, 8},
        {PrizeType::Earnings, 3.99, 100, 13}, {PrizeType::RMB, 1, 100, 11},       {PrizeType::None, 0.5, 100, 10},
        {PrizeType::Gold, -0.25, 99.75, 10},
    };
    for (const auto& c : cases) {
        WorldGoldManager& purse = Purse(100, 10);
        purse.AddPrize(c.type, c.count);
        EXPECT_EQ(purse.Gold(), c.gold) << EnumName(c.type) << " " << c.count;
        EXPECT_EQ(purse.Diamond(), c.diamonds) << EnumName(c.type) << " " << c.count;
        // Earnings, RMB and None are accepted here without a log line, while CheckEnoughCount and
        // ClearGold report an error for the same types.
        EXPECT_TRUE(log->lines().empty()) << EnumName(c.type);
    }
}

TEST_F(WorldGoldManagerTest, CheckEnoughCountComparesWithWhatIsHeld) {
    struct Case {
        PrizeType type;
        double count;
        bool enough;
    };
    // The purse holds 100 gold and 5 diamonds.
    const Case cases[] = {
        {PrizeType::Gold, 100, true},     {PrizeType::Gold, 100.5, false},
        {PrizeType::Gold, 0, true},       {PrizeType::Gold, -10, true},
        {PrizeType::Gold, 99.99, true},   {PrizeType::Diamond, 5, true},
        {PrizeType::Diamond, 5.5, false}, {PrizeType::Diamond, 6, false},
        {PrizeType::Diamond, 4.9, true},  {PrizeType::Gold, std::numeric_limits<double>::infinity(), false},
    };
    // An amount equal to what is held is enough, and so is zero or a negative one. Diamond amounts
    // are compared with their fraction, so 5 held do not cover 5.5, although a prize of 5.5 would
    // add just 5.
    WorldGoldManager& purse = Purse(100, 5);
    for (const auto& c : cases) {
        EXPECT_EQ(purse.CheckEnoughCount(c.type, c.count, false), c.enough) << EnumName(c.type) << " " << c.count;
        // Asking for the message must not change the answer.
        EXPECT_EQ(purse.CheckEnoughCount(c.type, c.count, true), c.enough) << EnumName(c.type) << " " << c.count;
    }
    EXPECT_EQ(purse.CheckEnoughCount(100, false), true);
    EXPECT_EQ(purse.CheckEnoughCount(100.5, false), false);
    EXPECT_TRUE(log->lines().empty());
}

TEST_F(WorldGoldManagerTest, AShortageIsShownWithTheLocalizedTextOnlyWhenAsked) {
    struct Case {
        PrizeType type;
        double count;
        bool show;
        Strings shown;
    };
    const Case cases[] = {
        {PrizeType::Gold, 100.5, false, {}},
        {PrizeType::Gold, 100.5, true, {kGoldShortText}},
        {PrizeType::Gold, 100, true, {}},  // enough: nothing to tell
        {PrizeType::Diamond, 6, false, {}},
        {PrizeType::Diamond, 6, true, {kDiamondShortText}},
        {PrizeType::Diamond, 5, true, {}},
        {PrizeType::Earnings, 1, true, {}},  // not a currency of the purse: logged, not shown
    };
    WorldGoldManager& purse = Purse(100, 5);
    for (const auto& c : cases) {
        // The whole list is compared, so messages of earlier cases have to go first.
        messages.clear();
        purse.CheckEnoughCount(c.type, c.count, c.show);
        EXPECT_EQ(messages, c.shown) << EnumName(c.type) << " " << c.count << " " << c.show;
    }
    messages.clear();
    // The overload without a type checks gold, so its shortage shows the gold text.
    purse.CheckEnoughCount(250, true);
    EXPECT_EQ(messages, Strings{kGoldShortText});
}

TEST_F(WorldGoldManagerTest, WithoutAnInstalledWindowTheShortageTextIsLogged) {
    WorldGoldManager& purse = Purse(1, 0);
    // With no action to show it, the text goes to the log; the check still answers false.
    PlayerMessages::Instance().SetShowAction(nullptr);
    EXPECT_FALSE(purse.CheckEnoughCount(PrizeType::Diamond, 1, true));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Info, std::string("[game::PlayerMessages]:") + kDiamondShortText));
}

TEST_F(WorldGoldManagerTest, CurrenciesThePurseDoesNotHoldAreLoggedByName) {
    struct Case {
        PrizeType type;
        const char* error;
    };
    // The value 9 has no name in the enum, so the error carries the number instead.
    const Case cases[] = {{PrizeType::None, "没有找到货币类型 prizeType:None"},
                          {PrizeType::Earnings, "没有找到货币类型 prizeType:Earnings"},
                          {PrizeType::RMB, "没有找到货币类型 prizeType:RMB"},
                          {static_cast<PrizeType>(9), "没有找到货币类型 prizeType:9"}};
    // With this much held and an amount of 0 there can be no shortage, so the false below comes
    // from the type alone.
    WorldGoldManager& purse = Purse(1e9, 1000);
    for (const auto& c : cases) {
        log->Clear();
        EXPECT_FALSE(purse.CheckEnoughCount(c.type, 0, true));
        EXPECT_TRUE(log->Contains(engine::LogLevel::Error, std::string("[game::WorldGoldManager]:") + c.error));
        log->Clear();
        purse.ClearGold(c.type);
        EXPECT_TRUE(log->Contains(engine::LogLevel::Error, c.error));
    }
    EXPECT_EQ(purse.Gold(), 1e9);
    EXPECT_EQ(purse.Diamond(), 1000);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(messages.empty());
}

TEST_F(WorldGoldManagerTest, ClearGoldEmptiesOneCurrencyAndReportsOnlyARealChange) {
    WorldGoldManager& purse = Purse(50, 7);
    purse.ClearGold(PrizeType::Gold);
    // The gold is already 0, so this call adds no event.
    purse.ClearGold(PrizeType::Gold);
    EXPECT_EQ(purse.Gold(), 0);
    EXPECT_EQ(purse.Diamond(), 7);
    purse.ClearGold(PrizeType::Diamond);
    EXPECT_EQ(purse.Diamond(), 0);
    EXPECT_EQ(events, (Strings{"GoldChange Player_Gold_World_0 50 0", "DiamondChange Player_Diamond_World_0 7 0"}));
}

TEST_F(WorldGoldManagerTest, AnAmountThatWouldMakeTheGoldNotANumberIsRefused) {
    const double inf = std::numeric_limits<double>::infinity();
    WorldGoldManager& purse = Purse(10, 0);
    // NaN would stick: once in the purse, each later sum would be NaN too and comparisons with it
    // would be false. The amount is refused and the 10 stay.
    purse.AddGold(std::nan(""));
    EXPECT_EQ(purse.Gold(), 10);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "is not a number; the gold is left as it is"));
    // Infinity is accepted, since 10 + inf is still a number in this sense; what is refused
    // further down is inf - inf, which yields NaN.
    purse.AddGold(inf);
    EXPECT_EQ(purse.Gold(), inf);
    log->Clear();
    purse.AddGold(-inf);  // inf - inf
    EXPECT_EQ(purse.Gold(), inf);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "is not a number"));
    // The two refused calls sent nothing, not even GetGold, so the list holds the one accepted
    // addition.
    EXPECT_EQ(events, (Strings{"GoldChange Player_Gold_World_0 10 Infinity", "GetGold Infinity"}));
}

TEST_F(WorldGoldManagerTest, DiamondsStayInsideTheThirtyTwoBitRange) {
    struct Case {
        int start;
        double prize;
        int diamonds;
    };
    const int max = std::numeric_limits<int>::max();
    const int min = std::numeric_limits<int>::min();
    // A result outside the int range stops at its end: max - 1 plus 5 gives max, and 1e20 or
    // -1e20, which no int can hold, give max and min. NaN counts as nothing and leaves the 3.
    const Case cases[] = {{max - 1, 5, max}, {0, 1e20, max}, {-5, -1e20, min}, {3, std::nan(""), 3}};
    for (const auto& c : cases) {
        WorldGoldManager& purse = Purse(0, c.start);
        purse.AddPrize(PrizeType::Diamond, c.prize);
        EXPECT_EQ(purse.Diamond(), c.diamonds) << c.start << " + " << c.prize;
        EXPECT_FALSE(log->lines().empty()) << c.start << " + " << c.prize;
        // A clamped or ignored amount is a warning, not an error.
        for (const auto& line : log->lines()) EXPECT_EQ(line.level, engine::LogLevel::Warning) << line.message;
    }
    WorldGoldManager& purse = Purse(0, max);
    purse.AddDiamond(max);
    EXPECT_EQ(purse.Diamond(), max);
    // What went over the limit was dropped and not remembered, so max - max is exactly 0.
    purse.AddDiamond(-max);
    EXPECT_EQ(purse.Diamond(), 0);
}

}  // namespace
}  // namespace game
