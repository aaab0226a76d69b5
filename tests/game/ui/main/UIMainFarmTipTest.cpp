/*
 * Checks the farm bar's badge against a farm with real workers. The tests set worker levels and
 * diamonds, and the bar must follow through events alone, since no test refreshes it directly.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "game/economy/FarmTest.h"
#include "game/startup/GameComponents.h"
#include "game/ui/UI.h"
#include "game/ui/main/UIMainFarm.h"

namespace game::test {
namespace {

// The farm bar's badge over a real farm 1, built from the shipped template.
class UIMainFarmTipTest : public FarmTest {
protected:
    // The resource root and the components come before ShowForm, because the form is built from
    // the shipped template with them.
    UIMainFarmTipTest() : previous_(engine::Resources::Root()) {
        engine::Resources::SetRoot(TYCOON_RESOURCES_DIR);
        RegisterGameComponents(engine->components());
        UI::Instance()->ShowForm<UIMainFarm>();
        bar = UI::Instance()->GetForm<UIMainFarm>();
    }
    ~UIMainFarmTipTest() override {
        if (engine) engine->DestroyAll();
        engine::Resources::SetRoot(previous_);
    }

    UIMainFarm* bar = nullptr;

private:
    std::filesystem::path previous_;
};

TEST_F(UIMainFarmTipTest, TheBadgeFollowsTheDiamondsThroughTheirEvent) {
    ASSERT_NE(bar, nullptr);
    // With worker 0 at level 1 and the other two at 0, 1 diamond pays for no worker, 2 for one and
    // 99 for all three. The last case drops to 0 diamonds to see the badge hide again.
    for (int i = 1; i < 3; ++i) worker(i).Level.SetValue(0);
    worker(0).Level.SetValue(1);
    const struct {
        int diamonds;
        bool shown;
        const char* text;
    } cases[] = {{1, false, "0"}, {2, true, "1"}, {99, true, "3"}, {0, false, "0"}};
    for (const auto& c : cases) {
        SetDiamonds(c.diamonds);  // DiamondChange refreshes the badge
        EXPECT_EQ(bar->farmerTip->activeSelf(), c.shown) << c.diamonds;
        EXPECT_EQ(bar->txtFramerTip->text(), c.text) << c.diamonds;
    }
}

TEST_F(UIMainFarmTipTest, AnUpgradedWorkerRefreshesTheBadge) {
    ASSERT_NE(bar, nullptr);
    for (int i = 0; i < 3; ++i) worker(i).Level.SetValue(0);
    SetDiamonds(0);
    ASSERT_EQ(bar->txtFramerTip->text(), "1");  // the first worker is free
    worker(0).Upgrade();                        // FarmAIUpgrade refreshes the badge
    // The expected count comes from the farm itself, so this checks that the text is current, not
    // the count.
    EXPECT_EQ(bar->txtFramerTip->text(), std::to_string(farm().CanUpgradeCount()));
    EXPECT_FALSE(bar->farmerTip->activeSelf());
}

}  // namespace
}  // namespace game::test
