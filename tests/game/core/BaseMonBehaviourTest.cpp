/*
 * Checks how a behaviour receives button presses and events over its life, and how its log lines
 * are put together. The fixture builds a node asleep, adds the behaviour and its buttons, and
 * activates the node last, so the button list is complete by then. From there a press travels to
 * OnClick with the button's name, and an emitted event travels over the EventManager to the
 * handlers registered in Awake. The press count and the interstitial requester are static and
 * shared by all behaviours, so the fixture sets them before a test.
 */
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "game/core/BaseMonBehaviour.h"
#include "game/support/GameTest.h"

namespace game {
namespace {

// Records clicks and events in the order they arrive, so a test can compare whole sequences. The
// base Awake runs before the two registrations, one of a lambda and one of a member function.
class Panel : public BaseMonBehaviour {
public:
    std::vector<std::string> clicks;
    int sounds = 0;
    std::vector<double> golds;
    void Awake() override {
        BaseMonBehaviour::Awake();
        RegEvent(EventEnum::Sound, [this] { ++sounds; });
        RegEvent(EventEnum::GoldChange, &Panel::OnGold);
    }
    void OnClick(const std::string& name) override { clicks.push_back(name); }
    void OnGold(const std::string&, double, double after) { golds.push_back(after); }
};

// Leaves OnClick as the base has it, so a press ends in the warning for an unhandled click.
class Silent : public BaseMonBehaviour {};

class BaseMonBehaviourTest : public test::GameTest {
protected:
    BaseMonBehaviourTest() {
        // A count left by an earlier test would move the press at which the interstitial is asked
        // for.
        BaseMonBehaviour::PressButtonCount = 0;
        BaseMonBehaviour::SetInterstitialRequester([this] {
            ++interstitials;
            BaseMonBehaviour::PressButtonCount = 0;  // as the ad facade does on every request
        });
    }
    // The requester captures this fixture, so it has to go before the fixture does; otherwise a
    // later press could call into a destroyed object.
    ~BaseMonBehaviourTest() override { BaseMonBehaviour::SetInterstitialRequester(nullptr); }

    // A panel node with buttons as children; the panel's list is filled before it wakes.
    Panel* MakePanel(const std::vector<std::string>& names, bool withMissing = false) {
        engine::Node* root = engine::Node::Create("panel");
        root->SetActive(false);
        auto* panel = root->AddComponent<Panel>();
        for (const auto& n : names) {
            auto* b = engine::Node::Create(n, root)->AddComponent<engine::Button>();
            panel->addBtnListenerList.push_back(b);
            buttons.push_back(b);
        }
        if (withMissing) panel->addBtnListenerList.push_back(nullptr);
        root->SetActive(true);
        return panel;
    }

    int interstitials = 0;
    // Holds the buttons of all panels of a test in creation order: after MakePanel({"a"}) and
    // MakePanel({"b"}), buttons[1] is "b". The pointers own nothing.
    std::vector<engine::Button*> buttons;
};

TEST_F(BaseMonBehaviourTest, ListedButtonsReachOnClickWithTheirNames) {
    Panel* panel = MakePanel({"btnShop", "btnClose"});
    // Pressed against the list order, so the expected result shows the order of presses.
    buttons[1]->Press();
    buttons[0]->Press();
    EXPECT_EQ(panel->clicks, (std::vector<std::string>{"btnClose", "btnShop"}));
}

TEST_F(BaseMonBehaviourTest, AMissingButtonIsLoggedAndSkipped) {
    Panel* panel = MakePanel({"btnOk"}, true);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "当前有按钮丢失 检测面板"));
    buttons[0]->Press();
    EXPECT_EQ(panel->clicks.size(), 1u);
}

TEST_F(BaseMonBehaviourTest, UnhandledClickWarnsWithTheButtonName) {
    engine::Node* root = engine::Node::Create("silent");
    root->SetActive(false);
    auto* silent = root->AddComponent<Silent>();
    auto* b = engine::Node::Create("btnHelp", root)->AddComponent<engine::Button>();
    silent->addBtnListenerList.push_back(b);
    root->SetActive(true);
    b->Press();
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "]:有按钮被响应但是方法没有被重写:btnHelp"));
    EXPECT_TRUE(log->Contains("[game::(anonymous namespace)::Silent],[silent]:"));
}

TEST_F(BaseMonBehaviourTest, TheTwentyFirstPressAsksForAnInterstitialAndTheCountRestarts) {
    Panel* first = MakePanel({"a"});
    Panel* second = MakePanel({"b"});
    (void)first;
    (void)second;
    // Each button gets ten presses, so a count kept per panel would stop at 10 and not reach 20.
    for (int i = 0; i < 20; ++i) buttons[i % 2]->Press();  // the count is shared by all behaviours
    EXPECT_EQ(interstitials, 0);
    EXPECT_EQ(BaseMonBehaviour::PressButtonCount, 20);
    buttons[0]->Press();
    EXPECT_EQ(interstitials, 1);
    EXPECT_EQ(BaseMonBehaviour::PressButtonCount, 0);
    // The requester set the count back to 0, so twenty more presses stay quiet and the next one
    // asks again.
    for (int i = 0; i < 20; ++i) buttons[1]->Press();
    EXPECT_EQ(interstitials, 1);
    buttons[1]->Press();
    EXPECT_EQ(interstitials, 2);
}

TEST_F(BaseMonBehaviourTest, HandlersFollowTheEnabledStateAndNeverDouble) {
    Panel* panel = MakePanel({});
    auto& bus = EventManager::Instance();
    bus.EmitEvent(EventEnum::Sound);
    EXPECT_EQ(panel->sounds, 1);

    panel->SetEnabled(false);
    bus.EmitEvent(EventEnum::Sound);
    bus.EmitEvent(EventEnum::GoldChange, "g", 1.0, 2.0);
    EXPECT_EQ(panel->sounds, 1);
    EXPECT_TRUE(panel->golds.empty());

    // Enables the panel, then switches its node off and on. A handler attached twice on the way
    // would make sounds 3 and the handler count 2.
    panel->SetEnabled(true);
    panel->node()->SetActive(false);
    panel->node()->SetActive(true);
    bus.EmitEvent(EventEnum::Sound);
    bus.EmitEvent(EventEnum::GoldChange, "g", 2.0, 3.0);
    EXPECT_EQ(panel->sounds, 2);
    EXPECT_EQ(panel->golds, (std::vector<double>{3.0}));
    EXPECT_EQ(bus.HandlerCount(EventEnum::Sound), 1u);
}

TEST_F(BaseMonBehaviourTest, DestroyedBehaviourHearsNothingMore) {
    Panel* panel = MakePanel({"btn"});
    engine::Node::Destroy(panel->node());
    // Read without stepping a frame, so the handlers must already be gone when Destroy returns.
    EXPECT_EQ(EventManager::Instance().HandlerCount(EventEnum::Sound), 0u);
}

TEST_F(BaseMonBehaviourTest, LogAppendsEveryArgumentInTheThreeFieldForm) {
    Panel* panel = MakePanel({});
    // Arguments are joined without separators, so the spaces are passed in as text. The bool is
    // written as True.
    panel->Log("gold ", 12, " of ", 2.5, " ", std::string("ok"), " ", true);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Info, "],[panel]:gold 12 of 2.5 ok True"));
    LogClass::isShowLog = false;
    panel->Log("hidden");
    panel->ErrLog("shown");
    // Set back before the checks because the switch is static; it silences Log but not ErrLog.
    LogClass::isShowLog = true;
    EXPECT_FALSE(log->Contains("hidden"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "]:shown"));
}

}  // namespace
}  // namespace game
