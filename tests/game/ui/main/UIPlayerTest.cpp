/*
 * Checks the top bar: its currency counters, the production label, the effect points and the store
 * button. Showing this bar also brings up the main bar or the farm bar to match the scene type.
 * Labels are read after a frame, since that is when they are written.
 */
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/economy/CurrencyComponent.h"
#include "game/platform/UIStore.h"
#include "game/ui/main/MainInterfaceTestSupport.h"

namespace game::test {
namespace {

using UIPlayerTest = MainInterfaceTest;

// Small values stay plain and larger ones are shortened with fewer decimals as they grow: 1234
// gives 1.23K, while 123456 gives 123.5K.
TEST_F(UIPlayerTest, TheProductionLabelIsTheBigNumberPerSecond) {
    const struct {
        double perSecond;
        const char* text;
    } cases[] = {{0, "0/s"}, {12.5, "12.5/s"}, {1234, "1.23K/s"}, {123456, "123.5K/s"}, {2.5e6, "2.5M/s"}};
    for (const auto& c : cases) EXPECT_EQ(UIPlayer::ProductValueText(c.perSecond), c.text) << c.perSecond;
}

TEST_F(UIPlayerTest, TheBarShowsThePurseAfterAFrame) {
    StartWorlds(1234.9, 7);
    ui().ShowForm<UIPlayer>();
    Frame();
    auto* currency = ui().GetForm<UIPlayer>()->node()->GetComponent<CurrencyComponent>();
    ASSERT_NE(currency, nullptr);
    ASSERT_NE(currency->lb_gold, nullptr);
    ASSERT_NE(currency->lb_diamond, nullptr);
    EXPECT_EQ(currency->lb_gold->text(), "1.23K");
    EXPECT_EQ(currency->lb_diamond->text(), "7");
    // Adds only what is missing, so the purse holds 2.5e6 in total.
    purse().AddGold(2.5e6 - purse().Gold());
    Frame();
    EXPECT_EQ(currency->lb_gold->text(), "2.5M");
}

TEST_F(UIPlayerTest, ItWritesTheGameProductionEveryFrame) {
    StartWorlds();
    ui().ShowForm<UIPlayer>();
    Frame();
    UIPlayer* bar = ui().GetForm<UIPlayer>();
    ASSERT_NE(bar->productValue, nullptr);
    // The expected text goes through the same formatter, so this checks which value is written,
    // not how it looks.
    EXPECT_EQ(bar->productValue->text(), UIPlayer::ProductValueText(worlds().ProduceSpeedSec()));
    EXPECT_NE(bar->productValue->text().find("/s"), std::string::npos);
}

TEST_F(UIPlayerTest, ItIsTheEffectTargetAndPointsAtItsCounters) {
    StartWorlds();
    ui().ShowForm<UIPlayer>();
    Frame();
    UIPlayer* bar = ui().GetForm<UIPlayer>();
    EXPECT_EQ(ui().EffectInterface(), bar);
    const engine::Vector2 gold = bar->GoldEffectScreenPoint();
    const engine::Vector2 diamond = bar->DiamondEffectScreenPoint();
    // The counters sit side by side in the top bar: gold left of diamonds, same row.
    EXPECT_LT(gold.x, diamond.x);
    EXPECT_NEAR(gold.y, diamond.y, 1.0f);
    // Half of a screen 1334 high; y grows upward, so the counters lie in the upper half.
    EXPECT_GT(gold.y, 1334.0f / 2);
}

TEST_F(UIPlayerTest, ShowingItShowsTheBarOfTheSceneTypeAndFollowsTheSwitch) {
    StartWorlds();
    ui().ShowForm<UIPlayer>();
    EXPECT_NE(ui().GetShowForm<UIMain>(), nullptr);
    EXPECT_EQ(ui().GetShowForm<UIMainFarm>(), nullptr);
    // The player bar is not shown again here; the switch alone has to swap the two lower bars.
    worlds().ChangeCurrentBattleType(BattleType::Farm);
    EXPECT_EQ(ui().GetShowForm<UIMain>(), nullptr);
    EXPECT_NE(ui().GetShowForm<UIMainFarm>(), nullptr);
    worlds().ChangeCurrentBattleType(BattleType::Factory);
    EXPECT_NE(ui().GetShowForm<UIMain>(), nullptr);
    EXPECT_EQ(ui().GetShowForm<UIMainFarm>(), nullptr);
}

TEST_F(UIPlayerTest, TheAddButtonOpensTheStoreAndOtherNamesAreIgnored) {
    StartWorlds();
    ui().ShowForm<UIPlayer>();
    UIPlayer* bar = ui().GetForm<UIPlayer>();
    ASSERT_EQ(ui().GetShowForm<UIStore>(), nullptr);
    bar->OnClick("BtnAdd");
    EXPECT_NE(ui().GetShowForm<UIStore>(), nullptr);
    // Clearing the log first limits the check to the next click: unlike the farm bar, this bar
    // gives no warning for an unknown name.
    log->Clear();
    bar->OnClick("somethingElse");
    EXPECT_FALSE(log->Contains(engine::LogLevel::Warning, "有按钮被响应但是方法没有被重写"));
}

}  // namespace
}  // namespace game::test
