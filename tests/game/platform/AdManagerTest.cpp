/*
 * Drives the ad facade against a counting test network and checks when a video, interstitial or
 * banner is really requested and when a reward is paid. The fixture builds the buffs, the network
 * and a panel with one button; cases then press that button, which feeds the static
 * BaseMonBehaviour::PressButtonCount, or call the facade directly. The network's counters show
 * what was asked for, and the recorded actions show what was paid. Both the forever privilege and
 * the timed NoAd buff make isNoAdd() true, but only the first makes isForeverNoAdd() true.
 */
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "game/core/BaseMonBehaviour.h"
#include "game/economy/BuffManager.h"
#include "game/economy/EconomyTest.h"
#include "game/economy/ExtraClass.h"
#include "game/platform/AdManager.h"
#include "publisher/platform/PlatformManager.h"
#include "publisher/support/TestAdapter.h"

namespace game {
namespace {

using publisher::kAdClosedEarly;
using publisher::kAdDone;
using publisher::kAdLoadFailed;

class Panel : public BaseMonBehaviour {
public:
    void OnClick(const std::string&) override {}
};

// The facade on a store with the game's buffs, an ad network that counts what it is
// asked for and an "interstitial" strategy of one interstitial.
class AdManagerTest : public test::EconomyTest {
protected:
    AdManagerTest() {
        BuffManager::Instance().Init(&ExtraClass::Instance(), {BuffType::NoAd, BuffType::Speed, BuffType::Boost});
        // The counter is static and outlives a case, so presses left over from an earlier one
        // would move the point at which the interstitial appears.
        BaseMonBehaviour::PressButtonCount = 0;
        ads = AdManager::Instance();
        publisher::PlatformManager* platform = publisher::PlatformManager::Instance();
        platform->SetAdConfig("interstitial", "interstitialAd");
        network = &publisher::test::InstallTestAdapter(*platform);
        engine::Node* root = engine::Node::Create("panel");
        // The root stays inactive until the button is in addBtnListenerList, so whatever the panel
        // does on activation finds the list already filled.
        root->SetActive(false);
        auto* panel = root->AddComponent<Panel>();
        button = engine::Node::Create("btnShop", root)->AddComponent<engine::Button>();
        panel->addBtnListenerList.push_back(button);
        root->SetActive(true);
    }

    void Press(int times) {
        for (int i = 0; i < times; ++i) button->Press();
    }

    // Asks for a rewarded video of the type and records what the reward action got.
    void Request(AdWatchType type, bool mustShow = false) {
        // Naming std::function<void(AdWatchType)> picks the form of ShowRewardAd whose action
        // receives the type; other cases pass an action without parameters or one that also takes
        // arguments.
        ads->ShowRewardAd(type, std::function<void(AdWatchType)>([this](AdWatchType t) { rewards.push_back(t); }),
                          false, mustShow);
    }

    AdManager* ads = nullptr;
    publisher::test::TestAdapter* network = nullptr;
    engine::Button* button = nullptr;
    std::vector<AdWatchType> rewards;
};

TEST_F(AdManagerTest, AWatchedVideoPaysTheRewardWithItsType) {
    Request(AdWatchType::Offline);
    EXPECT_EQ(network->videos, 1);
    EXPECT_EQ(rewards, std::vector<AdWatchType>{AdWatchType::Offline});
}

TEST_F(AdManagerTest, AVideoClosedEarlyOrFailingNeverPays) {
    for (int code : {kAdClosedEarly, kAdLoadFailed}) {
        // Rewards and log are emptied on each pass, otherwise the failure message of the first
        // code would satisfy the check for the second.
        rewards.clear();
        log->Clear();
        network->videoCode = code;
        Request(AdWatchType::Gift);
        EXPECT_TRUE(rewards.empty()) << code;
        EXPECT_TRUE(log->Contains("播放视频失败")) << code;
    }
}

TEST_F(AdManagerTest, AVideoAnsweredLaterPaysOnlyWhenWatched) {
    // With answerLater the requests stay open until AnswerVideo is called. Two are open at once:
    // the first answer closes one unpaid, the second pays the other, so paid goes 0, 0, 1 and a
    // single answer never settles both.
    network->answerLater = true;
    int paid = 0;
    ads->ShowRewardAd(AdWatchType::TurnTable, [&paid] { ++paid; });
    ads->ShowRewardAd(AdWatchType::TurnTable, [&paid] { ++paid; });
    EXPECT_EQ(paid, 0);
    network->AnswerVideo(kAdClosedEarly);
    EXPECT_EQ(paid, 0);
    network->AnswerVideo(kAdDone);
    EXPECT_EQ(paid, 1);
}

TEST_F(AdManagerTest, TheForeverPrivilegePaysAtOnceButUpgradesStillShowTheirVideo) {
    EXPECT_FALSE(ads->isForeverNoAdd());
    ads->SetForeverNoAdd();
    EXPECT_TRUE(ads->isForeverNoAdd());
    EXPECT_TRUE(ads->isNoAdd());

    // With the privilege the reward arrives without any video being requested, so the counter
    // stays at 0 while the action still gets its type.
    Request(AdWatchType::Gift);
    EXPECT_EQ(network->videos, 0);
    EXPECT_EQ(rewards, std::vector<AdWatchType>{AdWatchType::Gift});
    EXPECT_TRUE(log->Contains("isNoAdd is true pass AD"));

    network->videoCode = kAdClosedEarly;
    // mustShow overrides the privilege: the video is requested and its result decides. The early
    // close leaves only the Gift reward in the list, and the watched video then adds UpGrade
    // behind it.
    Request(AdWatchType::UpGrade, true);
    EXPECT_EQ(network->videos, 1);
    EXPECT_EQ(rewards.size(), 1u) << "a closed upgrade video pays nothing, privilege or not";
    network->videoCode = kAdDone;
    Request(AdWatchType::UpGrade, true);
    EXPECT_EQ(rewards.back(), AdWatchType::UpGrade);
}

TEST_F(AdManagerTest, TheForeverPrivilegeIsSavedUnderIsNoAdd) {
    UseStoreFile();
    // The facade is fetched again after the switch to a store file, and once more after Restart,
    // so nothing here relies on the pointer taken in the fixture's constructor.
    ads = AdManager::Instance();
    ads->SetForeverNoAdd();
    Restart();
    EXPECT_TRUE(AdManager::Instance()->isForeverNoAdd());
    EXPECT_EQ(store().GetInt("isNoAdd", 0), 1);
}

TEST_F(AdManagerTest, TwentyPressesShowNothingAndTheTwentyFirstAnInterstitial) {
    // The count has to go past 20. Press 21 shows the ad and sets the count back to 0, so the next
    // ad comes 21 presses later, on press 42 overall.
    Press(20);
    EXPECT_EQ(network->interstitials, 0);
    Press(1);
    EXPECT_EQ(network->interstitials, 1);
    EXPECT_EQ(BaseMonBehaviour::PressButtonCount, 0);
    Press(20);
    EXPECT_EQ(network->interstitials, 1);
    Press(1);
    EXPECT_EQ(network->interstitials, 2);
}

TEST_F(AdManagerTest, ARewardedRequestRestartsThePressCount) {
    Press(10);
    // The request sets the count back to 0. Without that, the 10 earlier presses and the next 20
    // would make 30 and an interstitial would already have shown.
    Request(AdWatchType::FlyCoin);
    Press(20);
    EXPECT_EQ(network->interstitials, 0);
    Press(1);
    EXPECT_EQ(network->interstitials, 1);
}

TEST_F(AdManagerTest, TheTimedNoAdsBuffStopsInterstitialsUntilItEnds) {
    BuffManager::Instance().AddBuffTime(BuffType::NoAd, 60);
    EXPECT_FALSE(ads->isForeverNoAdd());
    EXPECT_TRUE(ads->isNoAdd());
    Press(10);
    ads->ShowInterstitialAD();
    EXPECT_EQ(network->interstitials, 0);
    EXPECT_EQ(BaseMonBehaviour::PressButtonCount, 0) << "the count restarts even without an ad";
    // The timed buff also pays a rewarded request at once, just as the forever privilege does.
    Request(AdWatchType::FlyBoost);
    EXPECT_EQ(network->videos, 0);
    EXPECT_EQ(rewards.size(), 1u);

    // 61 seconds is one past the 60 bought above, so the buff has ended and the same two calls now
    // reach the network.
    clock->AdvanceSeconds(61);
    EXPECT_FALSE(ads->isNoAdd());
    ads->ShowInterstitialAD();
    EXPECT_EQ(network->interstitials, 1);
    Request(AdWatchType::FlyBoost);
    EXPECT_EQ(network->videos, 1);
}

TEST_F(AdManagerTest, BannersFollowThePrivilegeAndTheRemoteSwitch) {
    publisher::PlatformManager* platform = publisher::PlatformManager::Instance();
    ads->ShowBannerAD();
    EXPECT_EQ(network->banners, 0) << "banners are off until the remote switch opens them";
    // A banner needs both the switch on and no privilege: the counter goes from 0 to 1 once the
    // switch opens, then stays at 1 after SetForeverNoAdd although the switch is still on.
    platform->openBanner = true;
    ads->ShowBannerAD();
    EXPECT_EQ(network->banners, 1);
    ads->SetForeverNoAdd();
    ads->ShowBannerAD();
    EXPECT_EQ(network->banners, 1);
}

TEST_F(AdManagerTest, TheFormWithArgumentsHandsThemToTheReward) {
    std::vector<int> got;
    // Starts at a type that is not requested, so an action that never ran would fail the check
    // below.
    AdWatchType type = AdWatchType::NoReward;
    ads->ShowRewardAd<int>(AdWatchType::AddItem,
                           [&](AdWatchType t, const std::vector<int>& args) {
                               type = t;
                               got = args;
                           },
                           false, {3, 5, 8});
    EXPECT_EQ(type, AdWatchType::AddItem);
    EXPECT_EQ(got, (std::vector<int>{3, 5, 8}));
}

TEST_F(AdManagerTest, WatchTypesKeepTheirNumbersAndNames) {
    // Adding or removing an implicitly numbered entry ahead of one of these would shift its number
    // and fail here. The last two checks cover the conversion to a name and back from one.
    EXPECT_EQ(static_cast<int>(AdWatchType::UpGrade), 4);
    EXPECT_EQ(static_cast<int>(AdWatchType::UnLockWorkShop), 12);
    EXPECT_EQ(static_cast<int>(AdWatchType::LevelUpTrash), 25);
    EXPECT_EQ(EnumName(AdWatchType::FlyAutoCollect), "FlyAutoCollect");
    EXPECT_EQ(EnumFromName<AdWatchType>("AddCapacity"), AdWatchType::AddCapacity);
}

}  // namespace
}  // namespace game
