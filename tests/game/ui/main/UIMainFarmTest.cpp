/*
 * Drives the farm bar built from its shipped template in worlds that have no farm set up. Each
 * test starts the worlds, shows the form, then reads its badge or calls OnClick with a button
 * name.
 */
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/economy/windows/UIFarmerUpgrade.h"
#include "game/ui/main/MainInterfaceTestSupport.h"

namespace game::test {
namespace {

using UIMainFarmTest = MainInterfaceTest;

TEST_F(UIMainFarmTest, TheTemplateBindsTheBadgeAndItsText) {
    StartWorlds();
    ui().ShowForm<UIMainFarm>();
    UIMainFarm* bar = ui().GetForm<UIMainFarm>();
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->farmerTip, nullptr);
    ASSERT_NE(bar->txtFramerTip, nullptr);
    EXPECT_TRUE(bar->txtFramerTip->node()->IsChildOf(bar->farmerTip));
}

TEST_F(UIMainFarmTest, WithoutAFarmTheBadgeIsHiddenAndDiamondsDoNotBreakIt) {
    StartWorlds();
    ui().ShowForm<UIMainFarm>();
    UIMainFarm* bar = ui().GetForm<UIMainFarm>();
    EXPECT_FALSE(bar->farmerTip->activeSelf());
    purse().AddDiamond(50);  // DiamondChange reaches the bar
    EXPECT_FALSE(bar->farmerTip->activeSelf());
    EXPECT_EQ(bar->txtFramerTip->text(), "0");
}

TEST_F(UIMainFarmTest, ItsButtonsOpenTheFarmWorkersAndGoBackToTheFactories) {
    StartWorlds();
    // Starting from Farm makes the later check on Factory prove a real switch.
    worlds().ChangeCurrentBattleType(BattleType::Farm);
    ui().ShowForm<UIMainFarm>();
    UIMainFarm* bar = ui().GetForm<UIMainFarm>();
    bar->OnClick("btnFarmer");
    EXPECT_NE(ui().GetShowForm<UIFarmerUpgrade>(), nullptr);
    bar->OnClick("btnfactory");
    EXPECT_EQ(worlds().CurrentBattleType, BattleType::Factory);
    // A name the bar has no action for ends in the warning log with that name at its end, so the
    // check ties the warning to this very click.
    bar->OnClick("other");
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "有按钮被响应但是方法没有被重写:other"));
}

}  // namespace
}  // namespace game::test
