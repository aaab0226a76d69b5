/*
 * Drives a VideoBox through taps and frames and checks what the player and the ad network see of
 * it. The fixture builds the box by hand on an engine and puts a TestAdapter behind the shared
 * PlatformManager, so a full box becomes a counted video request whose answer hides the box and
 * fires the done-callback. Begin starts a box, TapEvery presses its button with frames in between,
 * and the assertions read the box, the adapter's counters and the log. The last test enters
 * through showAd instead and lets the platform open the box.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "publisher/platform/PlatformManager.h"
#include "publisher/platform/VideoBox.h"
#include "publisher/support/TestAdapter.h"

namespace publisher {
namespace {

constexpr float kFrame = 1 / 60.0f;

// A box built by hand: two models, a bar of 0..10 and the tap button.
class VideoBoxTest : public ::testing::Test {
protected:
    VideoBoxTest() {
        engine::Log::ClearSinks();
        engine::Log::AddSink(log);
        platform = PlatformManager::Instance();
        network = &test::InstallTestAdapter(*platform);
        root = engine::Node::Create(engine, "Box");
        // The root stays inactive while components and fields are added, so the box already has
        // its models, bar and button when BeginBox shows it.
        root->SetActive(false);
        root->AddComponent<engine::RectTransform>();
        for (int i = 0; i < 2; ++i) {
            models.push_back(engine::Node::Create(engine, "model_" + std::to_string(i), root));
            models.back()->AddComponent<engine::RectTransform>();
        }
        engine::Node* bar = engine::Node::Create(engine, "bar", root);
        bar->AddComponent<engine::RectTransform>();
        slider = bar->AddComponent<engine::Slider>();
        slider->SetMaxValue(10);
        engine::Node* tap = engine::Node::Create(engine, "btnClick", root);
        tap->AddComponent<engine::RectTransform>();
        button = tap->AddComponent<engine::Button>();
        box = root->AddComponent<VideoBox>();
        box->modelList = models;
        box->scrollbar = slider;
        box->click = button;
    }
    ~VideoBoxTest() override {
        // Runs while the log and `done` still exist; `engine` is the first member declared, so
        // left to itself it would be destroyed after them.
        engine.DestroyAll();
        engine::Log::ClearSinks();
    }

    // Begins a box that fills at `full`, with a done-callback counting its calls.
    void Begin(int index, float full) {
        box->BeginBox(index, [this] { ++done; });
        // Comes after BeginBox, which leaves a figure of its own between 5 and 7 in videoTimes.
        box->videoTimes = full;
    }
    // Taps every `interval` seconds, `taps` times, stepping frames between.
    void TapEvery(double interval, int taps) {
        for (int i = 0; i < taps; ++i) {
            button->Press();
            // An interval of 0.1 s makes six frames and 0.25 s makes fifteen; the 1e-6 of slack
            // keeps a rounded sum just short of the interval from adding another.
            for (double t = 0; t < interval - 1e-6; t += kFrame) engine.Step(kFrame);
        }
    }

    engine::Engine engine;
    std::shared_ptr<engine::MemoryLogSink> log = std::make_shared<engine::MemoryLogSink>();
    PlatformManager* platform = nullptr;
    test::TestAdapter* network = nullptr;
    engine::Node* root = nullptr;
    std::vector<engine::Node*> models;
    engine::Slider* slider = nullptr;
    engine::Button* button = nullptr;
    VideoBox* box = nullptr;
    int done = 0;
};

TEST_F(VideoBoxTest, BeginningShowsTheBoxWithOnlyItsModel) {
    box->BeginBox(1, nullptr);
    EXPECT_TRUE(root->activeSelf());
    EXPECT_FALSE(models[0]->activeSelf());
    EXPECT_TRUE(models[1]->activeSelf());
    EXPECT_GE(box->videoTimes, 5);
    EXPECT_LE(box->videoTimes, 7);
    EXPECT_EQ(box->value, 0);
}

TEST_F(VideoBoxTest, TapsEveryQuarterSecondNeverFillIt) {
    Begin(0, 5);
    // Forty taps span ten seconds, yet the value ends below 1: at this pace it sinks between taps
    // as fast as they raise it.
    TapEvery(0.25, 40);
    EXPECT_EQ(network->videos, 0);
    EXPECT_LT(box->value, 1.0f);
}

TEST_F(VideoBoxTest, TapsEveryTenthOfASecondFillABoxOfFiveOnTheEighthTap) {
    Begin(0, 5);
    TapEvery(0.1, 7);
    EXPECT_EQ(network->videos, 0);
    // Read after the six frames that follow the seventh tap; 4.7 is still short of 5, and the next
    // tap crosses it.
    EXPECT_NEAR(box->value, 4.7f, 1e-4);
    TapEvery(0.1, 1);
    EXPECT_EQ(network->videos, 1) << "a full box plays a rewarded video";
    for (int i = 0; i < 8; ++i) engine.Step(kFrame);  // the video's strategy ends after its short wait
    EXPECT_FALSE(root->activeSelf()) << "the watched video hides the box";
    EXPECT_EQ(done, 1);
}

TEST_F(VideoBoxTest, AFailedVideoAlsoHidesTheBoxAndTheStrategyHearsTheEndOnce) {
    network->answerLater = true;
    Begin(0, 5);
    TapEvery(0.1, 8);
    TapEvery(0.1, 1);  // full: a second tap asks again before the first video answers
    EXPECT_EQ(network->videos, 2);
    // Answers the older of the two waiting requests. The failure alone ends the box, so the later
    // kAdDone for the second request must not raise `done` to 2.
    network->AnswerVideo(kAdLoadFailed);
    engine.Step(kFrame);
    EXPECT_FALSE(root->activeSelf());
    network->AnswerVideo(kAdDone);
    engine.Step(kFrame);
    EXPECT_EQ(done, 1);
}

TEST_F(VideoBoxTest, TheBarEasesTowardTheValue) {
    Begin(0, 7);
    button->Press();
    engine.Step(kFrame);
    EXPECT_GT(slider->value(), 0.0f);
    EXPECT_LT(slider->value(), 0.8f);
}

TEST_F(VideoBoxTest, ABoxStrategyWaitsForTheBoxToEnd) {
    engine.input().SetScreenSize(750, 1334);
    // The platform builds boxes from templates; here the hand-made one stands in for both.
    platform->boxList = {engine::Weak<VideoBox>(box), engine::Weak<VideoBox>(box)};
    bool succeeded = false;
    platform->showAd("test", {"box", "interstitialAd"}, [&succeeded] { succeeded = true; });
    EXPECT_TRUE(root->activeSelf());
    for (int i = 0; i < 30; ++i) engine.Step(kFrame);
    EXPECT_EQ(network->interstitials, 0) << "the next entry waits for the box";
    // Lowered from the figure BeginBox left, so that the single press below fills the box.
    box->videoTimes = 0.5f;
    button->Press();
    for (int i = 0; i < 20; ++i) engine.Step(kFrame);
    EXPECT_EQ(network->interstitials, 1);
    EXPECT_TRUE(succeeded);
    EXPECT_TRUE(log->Contains("宝箱结束"));
    EXPECT_EQ(platform->currentBox, 1);
}

}  // namespace
}  // namespace publisher
