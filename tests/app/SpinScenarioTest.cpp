#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "app/support/WindowScenarioTest.h"
#include "engine/runtime/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/config/ConfigManager.h"
#include "game/config/SpinConfig.h"
#include "game/economy/BigNumber.h"
#include "game/guide/SpinGuideInfoManager.h"
#include "game/persistence/LocalSave.h"
#include "game/spin/SpinManager.h"
#include "game/spin/UISpin.h"
#include "game/ui/effect/UIEffect.h"
#include "game/ui/main/UIMain.h"

namespace app {
namespace {

using game::SpinGuideType;

constexpr std::int64_t kDayMs = 86400LL * 1000;

// The lucky wheel through the real start-up: the main screen's spin button, the free
// tutorial spin, video spins counted per calendar day, and a clock set back.
class SpinScenarioTest : public test::WindowScenarioTest {
protected:
    static game::SpinManager& Spins() { return game::SpinManager::Instance(); }
    static int SpinsLeft() { return Spins().AdPlayCountData().data(); }
    static const game::SpinInfo& Row(int id) {
        return *game::ConfigManager::GetConfig<game::SpinConfig>()->GetConfigInfoByKey(id);
    }
    game::UISpin* OpenSpin() {
        auto* main = ui().GetShowForm<game::UIMain>();
        if (!main || !PressIn(main->node(), "btnSpin")) return nullptr;
        game->Advance(0.5);
        return ui().GetShowForm<game::UISpin>();
    }
    static bool Shown(const engine::Button* button) { return button && button->node()->activeInHierarchy(); }
    engine::Node* SpinFinger() {
        auto* effect = ui().GetForm<game::UIEffect>();
        game::IGuideEffect* guide = effect ? effect->GuideEffectOf(game::SpinGuideInfoManager::kKey) : nullptr;
        return guide ? guide->Finger() : nullptr;
    }
    void MoveClock(std::int64_t ms) {
        engine::ManualClock* clock = game->manualClock();
        clock->SetUtcMilliseconds(clock->UtcMilliseconds() + ms);
    }
    void Restart() {
        ASSERT_TRUE(Line("restart")) << out.str();
        game->Advance(0.5);
    }
    // Gold a sector pays at the current production.
    static double EarningsOf(int id) {
        return std::floor(game::WorldManager::Instance().ProduceSpeedSec() * Row(id).RewardValue);
    }
};

TEST_F(SpinScenarioTest, TheFirstSpinIsFreeWithTheFingerOnItAndPaysTheSecondRow) {
    PlayToBattle();
    SetUpThroughModels([&] {
        SetGold(1e6);
        ASSERT_TRUE(Factory(1, 1)->UnlockFactory(false));
    });
    game::UISpin* spin = OpenSpin();
    ASSERT_NE(spin, nullptr);
    EXPECT_EQ(Spins().GuideManager().CurrentGuideType(), SpinGuideType::StartTurn);
    EXPECT_TRUE(Shown(spin->btnFree));
    EXPECT_FALSE(Shown(spin->btnHire));
    EXPECT_FALSE(spin->lb_adCount->node()->activeInHierarchy());
    // Each sector shows its row: the second is seconds of production.
    engine::Node* second = spin->actionTarget->GetChild(1);
    EXPECT_NEAR(second->localEulerAngles().z, 360.0f - 45.0f, 0.01f);
    EXPECT_EQ(second->Find("Text")->GetComponent<engine::Text>()->text(), game::BigNumber(EarningsOf(2)).ToString());

    // The finger shows over the free button.
    engine::Node* finger = SpinFinger();
    ASSERT_NE(finger, nullptr);
    ASSERT_TRUE(finger->activeInHierarchy());
    engine::Vector3 at;
    spin->GetStartPos(SpinGuideType::StartTurn, at);
    auto* effect = ui().GetForm<game::UIEffect>();
    const engine::Vector3 fingerAt = effect->uiCanvas->canvas->WorldToScreenPoint(finger->position());
    EXPECT_NEAR(fingerAt.x, at.x, 1.5f);
    EXPECT_NEAR(fingerAt.y, at.y, 1.5f);

    // Opened again, the wheel asks the effect window for the same guide: it is already
    // running there, so the window only says so and the one finger goes on.
    log->Clear();
    ui().CloseForm<game::UISpin>();
    game->Advance(0.5);
    spin = OpenSpin();
    ASSERT_NE(spin, nullptr);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "guide is beginning"));
    EXPECT_EQ(SpinFinger(), finger);
    EXPECT_TRUE(finger->activeInHierarchy());

    std::vector<double> paid;
    const auto record = game::MakeHandler(this, [&paid](double amount) { paid.push_back(amount); });
    game::EventManager::Instance().RegisterEvent(game::EventEnum::GetGold, record);
    const double pays = EarningsOf(2);
    ASSERT_GT(pays, 0);
    ASSERT_TRUE(PressIn(spin->node(), "btnFree"));
    EXPECT_EQ(spin->rollID, 2);
    EXPECT_EQ(Spins().GuideManager().CurrentGuideType(), SpinGuideType::End);
    EXPECT_FALSE(finger->activeInHierarchy());
    EXPECT_TRUE(Shown(spin->btnHire));
    EXPECT_FALSE(Shown(spin->btnFree));
    EXPECT_EQ(std::count(paid.begin(), paid.end(), pays), 0);  // paid when the wheel stops
    game->Advance(3.1);
    EXPECT_FALSE(spin->tweener.has_value());
    EXPECT_EQ(std::count(paid.begin(), paid.end(), pays), 1);
    EXPECT_TRUE(log->Contains("奖励为:" + game::BigNumber(pays).ToString() + "钱"));
    game::EventManager::Instance().UnRegisterEvent(game::EventEnum::GetGold, record);
    EXPECT_EQ(SpinsLeft(), game::SpinManager::maxCount);  // the free spin costs no video
    EXPECT_TRUE(spin->lb_adCount->node()->activeInHierarchy());
    EXPECT_NE(spin->lb_adCount->text().find("10/10"), std::string::npos) << spin->lb_adCount->text();

    // Once used, the free spin is gone for good.
    Restart();
    spin = OpenSpin();
    ASSERT_NE(spin, nullptr);
    EXPECT_FALSE(Shown(spin->btnFree));
    EXPECT_TRUE(Shown(spin->btnHire));
}

TEST_F(SpinScenarioTest, VideoSpinsCountPerCalendarDayAndAClockSetBackChangesNothing) {
    PlayToBattle();
    Spins().GuideManager().SetGuide(SpinGuideType::End);  // past the free spin
    game::UISpin* spin = OpenSpin();
    ASSERT_NE(spin, nullptr);
    ASSERT_TRUE(Shown(spin->btnHire));
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(PressIn(spin->node(), "btnHire"));  // the default adapter watches at once
        EXPECT_TRUE(spin->tweener.has_value());
        EXPECT_FALSE(spin->btnHire->interactable);
        game->Advance(3.1);
        EXPECT_FALSE(spin->tweener.has_value());
    }
    EXPECT_EQ(SpinsLeft(), 7);
    EXPECT_NE(spin->lb_adCount->text().find("7/10"), std::string::npos) << spin->lb_adCount->text();
    const std::int64_t refilled = Spins().SpinLastResetTickData().data();

    // The same day after a restart: nothing refills.
    Restart();
    EXPECT_EQ(SpinsLeft(), 7);
    // The clock set back a day: no refill, and the day of the last refill stays.
    MoveClock(-kDayMs);
    Restart();
    EXPECT_EQ(SpinsLeft(), 7);
    EXPECT_EQ(Spins().SpinLastResetTickData().data(), refilled);
    // Back to the real day: still the same day's count, not a second refill.
    MoveClock(kDayMs);
    Restart();
    EXPECT_EQ(SpinsLeft(), 7);
    // The next day refills to 10.
    MoveClock(kDayMs);
    Restart();
    EXPECT_EQ(SpinsLeft(), game::SpinManager::maxCount);
    EXPECT_GT(Spins().SpinLastResetTickData().data(), refilled);
}

TEST_F(SpinScenarioTest, WithNoSpinLeftTheVideoButtonIsUnclickableAndAVideoPaysNoSpin) {
    PlayToBattle();
    Spins().GuideManager().SetGuide(SpinGuideType::End);
    Spins().AdPlayCountData().SetValue(1);
    game::UISpin* spin = OpenSpin();
    ASSERT_NE(spin, nullptr);
    ASSERT_TRUE(PressIn(spin->node(), "btnHire"));
    game->Advance(3.1);
    EXPECT_EQ(SpinsLeft(), 0);
    EXPECT_FALSE(spin->btnHire->interactable);
    EXPECT_FALSE(PressIn(spin->node(), "btnHire"));
    // A late video reward with nothing left turns nothing.
    spin->StartVideoSpin();
    EXPECT_FALSE(spin->tweener.has_value());
    EXPECT_EQ(SpinsLeft(), 0);
}

TEST_F(SpinScenarioTest, ClosingMidSpinPaysTheChosenSectorAtOnce) {
    PlayToBattle();
    SetUpThroughModels([&] {
        SetGold(1e6);
        ASSERT_TRUE(Factory(1, 1)->UnlockFactory(false));
    });
    Spins().GuideManager().SetGuide(SpinGuideType::End);
    game::UISpin* spin = OpenSpin();
    ASSERT_NE(spin, nullptr);
    ASSERT_TRUE(PressIn(spin->node(), "btnHire"));
    ASSERT_TRUE(spin->tweener.has_value());
    const int id = spin->rollID;
    const double gold = purse().Gold();
    const int diamonds = purse().Diamond();
    game->Advance(1.0);
    ASSERT_TRUE(PressIn(spin->node(), "btnClose"));
    EXPECT_FALSE(spin->tweener.has_value());
    EXPECT_EQ(ui().GetShowForm<game::UISpin>(), nullptr);
    // The wheel stands on the chosen sector's angle.
    float z = std::fmod(spin->actionTarget->localEulerAngles().z - spin->endAngle, 360.0f);
    if (z < 0) z += 360.0f;
    EXPECT_TRUE(z < 0.05f || z > 359.95f) << z;
    if (Row(id).RewardEnum == game::PrizeType::Diamond) {
        EXPECT_EQ(purse().Diamond(), diamonds + Row(id).RewardValue);
    } else {
        EXPECT_GT(purse().Gold(), gold);
    }
}

TEST(SpinWheelTest, ARollLandsOnItsSectorLessTheOffsetWithinHalfASector) {
    // Eight rows: 45 degrees a sector; roll 3 stops at 90 less the offset, give or take 22.5.
    EXPECT_FLOAT_EQ(game::UISpin::EndAngleFor(3, 8, 10, 0), 80.0f);
    EXPECT_FLOAT_EQ(game::UISpin::EndAngleFor(3, 8, 10, 22.5f), 102.5f);
    EXPECT_FLOAT_EQ(game::UISpin::EndAngleFor(1, 8, 0, -22.5f), -22.5f);
    // Seven rows: a sector is 360 div 7 = 51 whole degrees.
    EXPECT_FLOAT_EQ(game::UISpin::EndAngleFor(2, 7, 0, 0), 51.0f);
    // Sixty seconds of 2.5 gold a second pay 150; of 0.999 a second, 59 (rounded down).
    EXPECT_EQ(game::UISpin::PrizeText(game::PrizeType::Earnings, 60, 2.5), game::BigNumber(150).ToString());
    EXPECT_EQ(game::UISpin::PrizeText(game::PrizeType::Earnings, 60, 0.999), game::BigNumber(59).ToString());
    EXPECT_EQ(game::UISpin::PrizeText(game::PrizeType::Diamond, 5, 1000), "5");
}

}  // namespace
}  // namespace app
