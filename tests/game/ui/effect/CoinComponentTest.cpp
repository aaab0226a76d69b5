/*
 * Checks the two-leg flight of a CoinComponent: from its current position to a middle point, then
 * to the end, where a callback receives the node. The fixture makes one coin under a parent, and
 * the tests step the engine by fixed times so that positions can be compared with the easing
 * curve. The last two tests need no fixture and check the random middle offset, first by sampling
 * and then with a scripted random source.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/runtime/Random.h"
#include "engine/scene/Node.h"
#include "game/support/GameTest.h"
#include "game/ui/effect/CoinComponent.h"

namespace game {
namespace {

using engine::Node;
using engine::Vector3;

class CoinComponentTest : public test::GameTest {
protected:
    CoinComponentTest() {
        Node* parent = Node::Create("Fly");
        coin = Node::Create("coin", parent)->AddComponent<CoinComponent>();
    }
    CoinComponent* coin = nullptr;
    std::vector<Node*> arrived;
};

TEST_F(CoinComponentTest, TheFlightTimeSplitsSeventyThirtyAndTheDefaultsAreSixAndTwoTenths) {
    EXPECT_FLOAT_EQ(coin->t1, 0.6f);
    EXPECT_FLOAT_EQ(coin->t2, 0.2f);
    // The total is split 0.7 to 0.3: 0.7 s gives 0.7 * 0.7 = 0.49 and 0.7 * 0.3 = 0.21.
    coin->SetFlyParam(0.7f);
    EXPECT_FLOAT_EQ(coin->t1, 0.49f);
    EXPECT_FLOAT_EQ(coin->t2, 0.21f);
}

TEST_F(CoinComponentTest, AMiddlePointBeyondTheEndOvershootsAndComesBackToArriveOnce) {
    coin->SetFlyParam(0.7f);
    // The end point comes first and the middle point second, so x runs from 0 out to 300 and back
    // to 100.
    coin->InitAnimation({100, 0, 0}, {300, 100, 0}, [this](Node* node) { arrived.push_back(node); });
    float furthest = 0;
    int frames = 0;
    while (arrived.empty()) {
        engine->Step(0.01f);
        // Bounds the loop: 100 frames of 0.01 s are 1 s, well over the 0.7 s flight.
        ASSERT_LT(++frames, 100) << "the coin never arrived";
        furthest = std::max(furthest, coin->node()->localPosition().x);
        // At 0.6 s the first leg (0.49 s) is over but the second is still running.
        if (frames == 60) {
            EXPECT_TRUE(arrived.empty()) << "arrived before both legs ran";
        }
    }
    // 0.7 s at 0.01 s a frame is 70 frames. This also catches an arrival before frame 60, which
    // would end the loop before the check inside it.
    EXPECT_GE(frames, 70);
    EXPECT_NEAR(furthest, 300.0f, 1e-3f);
    EXPECT_EQ(coin->node()->localPosition(), (Vector3{100, 0, 0}));
    ASSERT_EQ(arrived.size(), 1u);
    EXPECT_EQ(arrived[0], coin->node());
    // Another 0.2 s after arrival must not call back a second time.
    for (int i = 0; i < 20; ++i) engine->Step(0.01f);
    EXPECT_EQ(arrived.size(), 1u);
    EXPECT_FALSE(log->Contains(engine::LogLevel::Error, ""));
}

TEST_F(CoinComponentTest, TheFirstLegEasesInAndOutToTheMiddlePoint) {
    coin->t1 = 1.0f;
    coin->t2 = 1.0f;
    coin->InitAnimation({0, 0, 0}, {100, 0, 0}, [this](Node* node) { arrived.push_back(node); });
    for (int i = 0; i < 10; ++i) engine->Step(0.05f);
    // In-out sine at half time is half the way.
    EXPECT_NEAR(coin->node()->localPosition().x, 50.0f, 0.5f);
    for (int i = 0; i < 10; ++i) engine->Step(0.05f);
    // The first leg ends at 1 s exactly on the middle point, and with the second leg still to run
    // the callback has not fired.
    EXPECT_NEAR(coin->node()->localPosition().x, 100.0f, 1e-3f);
    EXPECT_TRUE(arrived.empty());
}

TEST_F(CoinComponentTest, BothLegsFollowTheInOutSineCurve) {
    coin->t1 = 1.0f;
    coin->t2 = 1.0f;
    // The points are chosen so that each leg moves one axis: x goes 0 to 100 while y stays 0, then
    // y goes 0 to 200 while x stays 100.
    coin->InitAnimation({100, 200, 0}, {100, 0, 0}, [this](Node* node) { arrived.push_back(node); });
    // In-out sine is (1 - cos(x * pi)) / 2: slow at both ends, half way at half time.
    auto eased = [](float x) { return (1.0f - std::cos(x * std::numbers::pi_v<float>)) / 2.0f; };
    for (int tenth = 1; tenth <= 10; ++tenth) {
        engine->Step(0.1f);
        // For example, tenth 2 gives (1 - cos(0.2 pi)) / 2, about 0.095, so x is about 9.5, where
        // a linear move would give 20.
        EXPECT_NEAR(coin->node()->localPosition().x, 100.0f * eased(tenth / 10.0f), 0.05f) << "first leg, " << tenth;
        EXPECT_EQ(coin->node()->localPosition().y, 0.0f);
    }
    // Stops at nine tenths, because the tenth step would finish the flight and call back.
    for (int tenth = 1; tenth < 10; ++tenth) {
        engine->Step(0.1f);
        EXPECT_FLOAT_EQ(coin->node()->localPosition().x, 100.0f) << "second leg, " << tenth;
        EXPECT_NEAR(coin->node()->localPosition().y, 200.0f * eased(tenth / 10.0f), 0.1f) << "second leg, " << tenth;
    }
    EXPECT_TRUE(arrived.empty());
}

TEST(CoinComponentMiddle, TheRandomOffsetIsWholeAndInsideItsRanges) {
    engine::Random random;
    for (int i = 0; i < 500; ++i) {
        const Vector3 offset = CoinComponent::RandomMiddleOffset(random);
        EXPECT_GE(offset.x, -200.0f);
        EXPECT_LT(offset.x, 250.0f);
        EXPECT_GE(offset.y, 50.0f);
        EXPECT_LT(offset.y, 250.0f);
        EXPECT_EQ(offset.z, 0.0f);
        EXPECT_EQ(offset.x, std::floor(offset.x));
        EXPECT_EQ(offset.y, std::floor(offset.y));
    }
}

TEST(CoinComponentMiddle, TheExtremeDrawsGiveTheCornersOfTheRanges) {
    engine::Random random;
    std::vector<int> asked;
    // The source is asked for a number below n. Returning 0 gives the low corner and n - 1 the
    // high one: 449 - 200 = 249 for x and 199 + 50 = 249 for y.
    random.SetSource([&asked](int n) {
        asked.push_back(n);
        return 0;
    });
    EXPECT_EQ(CoinComponent::RandomMiddleOffset(random), (Vector3{-200, 50, 0}));
    random.SetSource([&asked](int n) {
        asked.push_back(n);
        return n - 1;
    });
    EXPECT_EQ(CoinComponent::RandomMiddleOffset(random), (Vector3{249, 249, 0}));
    // Both sources append to the same vector, so it holds the two draws of each call in turn.
    EXPECT_EQ(asked, (std::vector<int>{450, 200, 450, 200})) << "x is drawn first";
}

}  // namespace
}  // namespace game
