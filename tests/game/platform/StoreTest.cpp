/*
 * Checks the store's rules through static functions, without a scene or game fixture: how
 * durations read, which config rows become purchasable products, how a purchase is announced, how
 * rows are grouped into sections and what diamonds can buy. Row builds the config rows that the
 * cases feed in. The product list and the purchase handler are static state of
 * InitializeGamingServices: InitData rebuilds the list that GetIAPList and GetIAPData read, and
 * Purchase calls whatever handler is set at that moment.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "game/config/StoreConfig.h"
#include "game/platform/InitializeGamingServices.h"
#include "game/platform/StoreTexts.h"
#include "game/platform/UIStore.h"
#include "game/platform/UIStore_Child.h"

namespace game {
namespace {

// The remainder is dropped, not rounded: 3599 s is 59 min 59 s and reads "59m", 86399 s reads
// "23h". Under 60 s no unit fits and there is no text at all, rather than "0m". Days are the
// largest unit, so a week is "7d".
TEST(StoreTextsTest, ABoostShowsItsDurationInItsLargestWholeUnit) {
    const struct {
        std::int64_t seconds;
        std::optional<std::string> text;
    } cases[] = {{7200, "2h"},   {59, std::nullopt}, {60, "1m"},     {3599, "59m"},    {3600, "1h"},
                 {86399, "23h"}, {86400, "1d"},      {604800, "7d"}, {0, std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(StoreTexts::DurationText(c.seconds), c.text) << c.seconds;
}

TEST(StoreTextsTest, TheTimeLeftReadsDaysHoursMinutesSeconds) {
    // 90061 = 86400 + 3600 + 60 + 1, one of each unit. Hours, minutes and seconds are padded to
    // two digits and days are not; a negative time reads as zero.
    EXPECT_EQ(StoreTexts::LeftTimeText(90061), "1d01h01m01s");
    EXPECT_EQ(StoreTexts::LeftTimeText(59), "0d00h00m59s");
    EXPECT_EQ(StoreTexts::LeftTimeText(604800), "7d00h00m00s");
    EXPECT_EQ(StoreTexts::LeftTimeText(-5), "0d00h00m00s");
    // The end comes first, then the current time, in units of ten million to the second:
    // 70,000,000 left gives 7. An end already passed gives 0, not a negative number.
    EXPECT_EQ(StoreTexts::BuffSecondsLeft(100'000'000, 30'000'000), 7);
    EXPECT_EQ(StoreTexts::BuffSecondsLeft(10, 20), 0);
}

StoreConfigInfo Row(int id, double prize, PrizeType prizeType, int value, StoreType type, std::string arg = "") {
    StoreConfigInfo row;
    row.ID = id;
    row.Prize = prize;
    row.PrizeType = prizeType;
    row.Value = value;
    row.StoreType = type;
    row.Arg = std::move(arg);
    return row;
}

TEST(InitializeGamingServicesTest, TheProductsAreTheRealMoneyDiamondAndNoAdsRowsInTableOrder) {
    StoreConfig table;
    // Row 1 drops out because it is priced in diamonds, and row 5 because a boost is no product
    // even at a real-money price. Rows 2, 3 and 4 remain, in that order.
    table.tableList = {Row(1, 20, PrizeType::Diamond, 3600, StoreType::GoldEarn),
                       Row(2, 1.99, PrizeType::RMB, 604800, StoreType::PassAD, "week"),
                       Row(3, 0.99, PrizeType::RMB, 60, StoreType::Diamond, "gems"),
                       Row(4, 6.99, PrizeType::RMB, 0, StoreType::PassAD, "forever"),
                       Row(5, 2.5, PrizeType::RMB, 100, StoreType::Buff_Boost, "boost")};
    InitializeGamingServices::InitData(&table);
    const auto& list = InitializeGamingServices::GetIAPList();
    ASSERT_EQ(list.size(), 3u);
    // The product id comes from the row's Arg, the reward amount from Value and the price text
    // from Prize. The two PassAD rows differ: the week is consumable and can be bought again,
    // while the forever one is not.
    EXPECT_EQ(list[0].id, "week");
    EXPECT_EQ(list[0].productType, ProductType::Consumable);
    EXPECT_EQ(list[0].rewardType, "NoAds7Days");
    EXPECT_EQ(list[0].rewardNum, 604800);
    EXPECT_EQ(list[0].desc, "$1.99");
    EXPECT_EQ(list[1].id, "gems");
    EXPECT_EQ(list[1].rewardType, "Diamond");
    EXPECT_EQ(list[1].rewardNum, 60);
    EXPECT_EQ(list[1].iconStr, "");
    EXPECT_EQ(list[2].id, "forever");
    EXPECT_EQ(list[2].productType, ProductType::NonConsumable);
    EXPECT_EQ(list[2].rewardType, "NoAds");
    EXPECT_FLOAT_EQ(list[2].defaultPrice, 6.99f);
    ASSERT_NE(InitializeGamingServices::GetIAPData("gems"), nullptr);
    EXPECT_EQ(InitializeGamingServices::GetIAPData("gems")->defaultPrice, 0.99f);
    // A row that was filtered out cannot be found by its id either; the lookup answers null, which
    // callers must expect.
    EXPECT_EQ(InitializeGamingServices::GetIAPData("boost"), nullptr);

    InitializeGamingServices::InitData(&table);
    EXPECT_EQ(InitializeGamingServices::GetIAPList().size(), 3u) << "built afresh, not appended";
}

TEST(InitializeGamingServicesTest, APurchaseRunsTheSuccessHandlerWithTheProductId) {
    std::string bought;
    InitializeGamingServices::PurchaseSuccessEvent = [&bought](const std::string& id) { bought = id; };
    InitializeGamingServices::Purchase("week");
    EXPECT_EQ(bought, "week");
    // The handler is static but captures a local string by reference, so it must be cleared before
    // this case ends or a later purchase would write to a dead object.
    InitializeGamingServices::PurchaseSuccessEvent = nullptr;
    InitializeGamingServices::Purchase("gems");  // no handler: nothing happens
    EXPECT_EQ(bought, "week");
}

TEST(UIStoreTest, ASectionHoldsOneCellPerRowInRowOrder) {
    const StoreConfigInfo a = Row(1, 1, PrizeType::Diamond, 1, StoreType::GoldEarn);
    const StoreConfigInfo b = Row(2, 1, PrizeType::Diamond, 1, StoreType::Buff_Boost);
    std::vector<StoreTypeModel> list;
    // The rows go in as b, a although their IDs are 2, 1: the given order is kept, with no
    // sorting. The models hold pointers to the rows, so the rows must outlive the list.
    UIStore::GetList(list, {&b, &a}, "Boosts");
    // A section without rows is still added, with an empty cell list.
    UIStore::GetList(list, {}, "Empty");
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].name, "Boosts");
    ASSERT_EQ(list[0].storeInfoModels.size(), 2u);
    EXPECT_EQ(list[0].storeInfoModels[0].storeConfigInfo, &b);
    EXPECT_EQ(list[0].storeInfoModels[1].storeConfigInfo, &a);
    EXPECT_TRUE(list[1].storeInfoModels.empty());
}

TEST(UIStoreTest, OnlyGoldAndTimedBoostRowsGiveSomethingForDiamonds) {
    EXPECT_TRUE(UIStore_Child::GrantsForDiamonds(StoreType::GoldEarn));
    EXPECT_TRUE(UIStore_Child::GrantsForDiamonds(StoreType::Buff_Boost));
    EXPECT_TRUE(UIStore_Child::GrantsForDiamonds(StoreType::Buff_Speed));
    // Being a buff is not enough: Buff_Auto is refused while Buff_Boost and Buff_Speed are
    // accepted.
    EXPECT_FALSE(UIStore_Child::GrantsForDiamonds(StoreType::Buff_Auto));
    EXPECT_FALSE(UIStore_Child::GrantsForDiamonds(StoreType::PassAD));
    EXPECT_FALSE(UIStore_Child::GrantsForDiamonds(StoreType::Diamond));
}

}  // namespace
}  // namespace game
