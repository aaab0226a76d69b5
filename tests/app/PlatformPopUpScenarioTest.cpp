/*
 * Takes the game to the battle, asks the platform layer for a pop-up and follows it through the
 * scene by node name. The tip only needs time to pass, while the box needs taps, sent through the
 * input queue as touches, until the test ad adapter counts a video.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/support/GameScenarioTest.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "publisher/platform/PlatformManager.h"
#include "publisher/platform/VideoBox.h"
#include "publisher/support/TestAdapter.h"

namespace app {
namespace {

using publisher::PlatformManager;

// The platform's own pop-ups in the running game, built from their templates.
class PlatformPopUpScenarioTest : public test::GameScenarioTest {
protected:
    // Touch down and touch up go in separate frames, so one tap costs two frames. The press point
    // is worked out anew on each call, and a node without one fails the check before any touch is
    // queued. That failure leaves only this helper, not the calling test.
    void TapAt(engine::Node* node) {
        const std::optional<engine::Vector2> p = engine::EventSystem::PressPointOf(node);
        ASSERT_TRUE(p.has_value()) << node->name() << " is not visible";
        engine::InputQueue& queue = game->engine().input().queue();
        queue.PushTouchDown(0, *p);
        Frames(1);
        queue.PushTouchUp(0, *p);
        Frames(1);
    }
};

TEST_F(PlatformPopUpScenarioTest, ATipShowsItsTextOverEverythingForThreeSeconds) {
    StartToBattle();
    PlatformManager::Instance()->showTip("广告加载中");
    Frames(1);
    engine::Node* tip = game->engine().FindNodeDeep("ADTip");
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->FindDeep("lb_tip")->GetComponent<engine::Text>()->text(), "广告加载中");
    // At 2.9 seconds the tip must still stand; 0.2 more takes it past three. It is looked up by
    // name each time because `tip` may point to a node that is gone.
    game->Advance(2.9);
    EXPECT_NE(game->engine().FindNodeDeep("ADTip"), nullptr);
    game->Advance(0.2);
    EXPECT_EQ(game->engine().FindNodeDeep("ADTip"), nullptr);
}

TEST_F(PlatformPopUpScenarioTest, ABoxStepShowsThePortraitBoxUntilTappedFullThenPlaysAVideo) {
    StartToBattle();
    PlatformManager* platform = PlatformManager::Instance();
    // Installed before showAd so that the video is played and counted by the test adapter.
    auto& network = publisher::test::InstallTestAdapter(*platform);
    bool ended = false;
    platform->showAd("test", {"box"}, [&ended] { ended = true; });
    Frames(1);
    engine::Node* box = game->engine().FindNodeDeep("PortraitBox");
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->activeInHierarchy());
    EXPECT_TRUE(log->Contains("当前屏幕方向是竖屏"));
    engine::Node* button = box->FindDeep("btnClick");
    // Quick taps, a few frames apart, fill the bar of 5 to 7: four taps of 0.8, then 0.5
    // each, so the fullest bar takes eleven.
    for (int i = 0; i < 16 && network.videos == 0; ++i) {
        // A round lasts four frames, two in TapAt and two after it. The loop ends with the first
        // video, and its limit of 16 keeps a bar that never fills from hanging the test.
        TapAt(button);
        Frames(2);
    }
    EXPECT_EQ(network.videos, 1);
    EXPECT_GT(box->FindDeep("bar")->GetComponent<engine::Slider>()->value(), 0.0f);
    // Half a second lets the end of the video arrive. The box is hidden rather than destroyed, so
    // the pointer is still read below.
    game->Advance(0.5);
    EXPECT_FALSE(box->activeInHierarchy()) << "the watched video hides the box";
    EXPECT_TRUE(ended);
    EXPECT_TRUE(log->Contains("宝箱结束"));
}

}  // namespace
}  // namespace app
