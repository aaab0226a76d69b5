/*
 * Checks the UIEffect window and its gold and diamond bursts, from pooled icons taking off to
 * their return. The tests show the window, start a burst, step frames and watch icons move between
 * the pool's GetList (in flight) and PoolList (at rest). Two tests drive a CoinComponent directly
 * to check the legs and the random middle points without the window. The others cover a template
 * without icons and a close in mid-flight.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/UiTestSupport.h"
#include "game/ui/effect/CoinComponent.h"
#include "game/ui/effect/FlyEffect.h"
#include "game/ui/effect/UIEffect.h"
#include "game/util/BasePoolComponent.h"

namespace game::test {
namespace {

class UIEffectTest : public UiTest {
protected:
    // Steps one frame before returning, because the bursts convert screen points using rectangles
    // that are resolved during a frame.
    UIEffect* Show() {
        ui().ShowForm<UIEffect>();
        Frame();  // canvases resolve their rectangles
        return ui().GetForm<UIEffect>();
    }
    // Counts the GetList entries that still lead to a node, so an entry whose node is gone does
    // not count as flying.
    static int Flying(const FlyEffect& effect) {
        int n = 0;
        for (const auto& w : effect.Pool()->GetList)
            if (w.Get()) ++n;
        return n;
    }
};

TEST_F(UIEffectTest, BothBurstsAreBuiltFromTheTemplateIcons) {
    UIEffect* effect = Show();
    ASSERT_NE(effect, nullptr);
    ASSERT_NE(effect->goldEffect, nullptr);
    ASSERT_NE(effect->diamondEffect, nullptr);
    // All the icons of a burst are made ahead and rest in the pool until a flight takes them.
    EXPECT_EQ(effect->goldEffect->Pool()->PoolList.size(), static_cast<std::size_t>(FlyEffect::flyCount));
    EXPECT_FALSE(effect->Coin->activeSelf());  // the live template rests
}

TEST_F(UIEffectTest, AGoldFlightReachesTheCounterOverFramesAndEveryIconGoesHome) {
    UIEffect* effect = Show();
    const engine::Vector2 end{600, 1250};
    engine::Vector2 endLocal;
    // The end is given in screen coordinates but icons move in local ones, so the expected landing
    // place is converted the same way here.
    ASSERT_TRUE(engine::RectTransform::ScreenPointToLocalPoint(effect->node(), end, endLocal));
    effect->ShowGoldEffect({375, 667, 5}, end);
    ASSERT_EQ(Flying(*effect->goldEffect), FlyEffect::flyCount);
    // The nodes are noted while in flight, because GetList is empty once they have gone home.
    std::vector<engine::Node*> icons;
    for (const auto& w : effect->goldEffect->Pool()->GetList) icons.push_back(w.Get());
    Frames(6, 0.05f);  // 0.3 s: still in the first leg
    EXPECT_EQ(Flying(*effect->goldEffect), FlyEffect::flyCount);
    for (engine::Node* icon : icons) {
        EXPECT_TRUE(icon->activeSelf());
        // The start point has z 5, yet the icons fly at z 0.
        EXPECT_EQ(icon->localPosition().z, 0.0f);
    }
    Frames(14, 0.05f);  // well past 0.7 s: every icon has arrived
    EXPECT_EQ(Flying(*effect->goldEffect), 0);
    EXPECT_EQ(effect->goldEffect->Pool()->PoolList.size(), static_cast<std::size_t>(FlyEffect::flyCount));
    // Icons go home inactive but keep their last position, which is how the landing place can
    // still be checked.
    for (engine::Node* icon : icons) {
        EXPECT_FALSE(icon->activeSelf());
        EXPECT_NEAR(icon->localPosition().x, endLocal.x, 1e-3);
        EXPECT_NEAR(icon->localPosition().y, endLocal.y, 1e-3);
    }
}

TEST_F(UIEffectTest, AnIconTakesTheTwoLegsThroughItsMiddlePointAndCallsBack) {
    engine::Node* parent = engine::Node::Create(*engine, "parent");
    engine::Node* icon = engine::Node::Create(*engine, "icon", parent);
    auto* flight = icon->AddComponent<CoinComponent>();
    flight->SetFlyParam(1.0f);
    EXPECT_FLOAT_EQ(flight->t1, 0.7f);
    EXPECT_FLOAT_EQ(flight->t2, 0.3f);
    engine::Node* arrived = nullptr;
    // Ends at (100, 0) by way of (0, 200), so y alone moves in the first leg and its value shows
    // when the middle point is reached.
    flight->InitAnimation({100, 0, 0}, {0, 200, 0}, [&](engine::Node* n) { arrived = n; });
    Frames(7, 0.1f);  // 0.7 s: at the middle point
    EXPECT_NEAR(icon->localPosition().y, 200, 1e-3);
    EXPECT_EQ(arrived, nullptr);
    // Brings the total to 1.1 s, just past the 1 s flight.
    Frames(4, 0.1f);
    EXPECT_EQ(arrived, icon);
    EXPECT_NEAR(icon->localPosition().x, 100, 1e-3);
    EXPECT_NEAR(icon->localPosition().y, 0, 1e-3);
}

TEST_F(UIEffectTest, RandomMiddlePointsStayInsideTheirBox) {
    engine::Node* icon = engine::Node::Create(*engine, "icon");
    auto* flight = icon->AddComponent<CoinComponent>();
    // A long second leg keeps the icon next to its middle point for a while.
    flight->t1 = 0.5f;
    // Set directly because SetFlyParam would tie the second leg to the first by the 0.7 to 0.3
    // split.
    flight->t2 = 1000.0f;
    for (int i = 0; i < 50; ++i) {
        // Each round starts again from the origin, so the middle point equals the random offset
        // itself.
        icon->SetLocalPosition({0, 0, 0});
        flight->InitAnimation({0, 0, 0}, nullptr);
        // 0.7 s covers the 0.5 s first leg and about 0.2 s of the 1000 s second one. In-out sine
        // has then gone about one ten-millionth of the way, far less than kHair.
        Frames(7, 0.1f);
        const engine::Vector3 p = icon->localPosition();
        // The second leg has barely begun, so allow a hair of movement.
        constexpr float kHair = 1e-3f;
        EXPECT_GE(p.x, -200 - kHair);
        // The draw excludes 250, so 249 is the largest whole offset on either axis.
        EXPECT_LE(p.x, 249 + kHair);
        EXPECT_GE(p.y, 50 - kHair);
        EXPECT_LE(p.y, 249 + kHair);
        EXPECT_NEAR(p.x, std::round(p.x), 1e-3);  // whole-number offsets
    }
}

TEST_F(UIEffectTest, AWindowWithoutIconsWarnsAndDoesNothing) {
    // Replaces the game's own template in the temporary folder, so it must come before Show loads
    // the window.
    WriteWindow("UIEffect", R"("type": "UIEffect", "fields": { "layer": "TOP" })");
    UIEffect* effect = Show();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->goldEffect, nullptr);
    effect->ShowGoldEffect({0, 0, 0}, {10, 10});
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "goldEffect is not init"));
    effect->ShowDiamondEffect({0, 0, 0}, {10, 10});
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "diamondEffect is not init"));
}

TEST_F(UIEffectTest, ClosingStopsTheFlightsWhereTheyAre) {
    UIEffect* effect = Show();
    effect->ShowDiamondEffect({375, 667, 0}, {100, 1250});
    Frames(3, 0.05f);
    ui().CloseForm<UIEffect>();
    // No frame runs after the close, so this shows that closing itself neither returns nor
    // destroys the icons. The window and its pool must also outlive CloseForm for the count to be
    // read.
    EXPECT_EQ(Flying(*effect->diamondEffect), FlyEffect::flyCount);
}

}  // namespace
}  // namespace game::test
