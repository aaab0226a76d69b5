/*
 * Checks the view that shows how long the Boost and Speed buffs still run. A test adds buff time
 * in BuffManager, moves the clock and steps one engine frame; the view then shows or hides each
 * mark and rewrites its label. LeftTimeText, which turns ticks into text, is also checked on its
 * own.
 */
#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "game/economy/BuffManager.h"
#include "game/economy/EconomyTest.h"
#include "game/economy/ExtraClass.h"
#include "game/economy/TimeProgress.h"

namespace game {
namespace {

constexpr std::int64_t kSecond = engine::kTicksPerSecond;

class TimeProgressTest : public test::EconomyTest {
protected:
    TimeProgressTest() {
        BuffManager::Instance().Init(&ExtraClass::Instance(), {BuffType::NoAd, BuffType::Speed, BuffType::Boost});
        engine::Node* root = engine::Node::Create("TimeProgress");
        // The root stays inactive until the nodes and labels are assigned, so the component
        // becomes active with all its references in place.
        root->SetActive(false);
        view = root->AddComponent<TimeProgress>();
        view->Boost = engine::Node::Create("Boost", root);
        view->lb_BoostTime = engine::Node::Create("lb_BoostTime", view->Boost)->AddComponent<engine::Text>();
        view->Speed = engine::Node::Create("Speed", root);
        view->lb_SpeedTime = engine::Node::Create("lb_SpeedTime", view->Speed)->AddComponent<engine::Text>();
        root->SetActive(true);
    }

    TimeProgress* view = nullptr;
};

TEST_F(TimeProgressTest, TheTimeLeftShowsMinutesAndSecondsWithoutHours) {
    struct Case {
        std::int64_t leftTicks;
        const char* text;
    };
    // Whole hours are dropped, not turned into minutes: 75 minutes read 15m0s, and exactly one
    // hour reads the same as nothing left. Parts of a second are cut off, so 59.9 seconds read
    // 0m59s.
    const Case cases[] = {
        {75 * 60 * kSecond, "15m0s"},
        {90 * kSecond, "1m30s"},
        {59 * kSecond + kSecond * 9 / 10, "0m59s"},
        {(3 * 3600 + 5 * 60 + 7) * kSecond, "5m7s"},
        {60 * 60 * kSecond, "0m0s"},
        {0, "0m0s"},
    };
    for (const auto& c : cases) EXPECT_EQ(TimeProgress::LeftTimeText(c.leftTicks), c.text) << c.leftTicks;
}

TEST_F(TimeProgressTest, EachMarkIsShownOnlyWhileItsBuffRuns) {
    struct Case {
        double advance;  // seconds of the wall clock before the frame
        bool boostShown;
        const char* boostText;
        bool speedShown;
        const char* speedText;
    };
    BuffManager::Instance().AddBuffTime(BuffType::Boost, 75 * 60);
    BuffManager::Instance().AddBuffTime(BuffType::Speed, 90);
    // The advances add up. Speed has 90 seconds: 60 are left after the second row and none after
    // the third, which hides the mark. Boost has 4500: by the fourth row 30 + 60 + 4409 = 4499
    // have passed, so one second is left, and the last row ends it.
    const Case cases[] = {
        {0, true, "15m0s", true, "1m30s"},
        {30, true, "14m30s", true, "1m0s"},
        {60, true, "13m30s", false, "1m0s"},  // the speed label keeps its last text, hidden
        {74 * 60 - 90 + 59, true, "0m1s", false, "1m0s"},
        {1, false, "0m1s", false, "1m0s"},
    };
    for (const auto& c : cases) {
        clock->AdvanceSeconds(c.advance);
        // Marks and labels are read after a frame has run. The 0.02 seconds of the frame do not
        // shorten the buffs, which follow the clock: in the first row Speed still reads 1m30s.
        engine->Step(0.02f);
        EXPECT_EQ(view->Boost->activeSelf(), c.boostShown) << c.advance;
        EXPECT_EQ(view->lb_BoostTime->text(), c.boostText) << c.advance;
        EXPECT_EQ(view->Speed->activeSelf(), c.speedShown) << c.advance;
        EXPECT_EQ(view->lb_SpeedTime->text(), c.speedText) << c.advance;
    }
}

}  // namespace
}  // namespace game
