/*
 * Exercises the message toast, the settings window and some small UI components as a player meets
 * them. Windows are opened through the manager, time is advanced by stepping frames, and presses
 * go through the event system, after which the tests read the window's fields and the
 * SystemManager switches. Effects run over frames, so a test that presses a button in a window
 * first lets the open effect finish. Closing a window hides it but keeps its object, which is why
 * fields can still be read after a close.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/PlayerMessages.h"
#include "game/sound/SystemManager.h"
#include "game/ui/AutoAddListenerButton.h"
#include "game/ui/ButtonGrayComponent.h"
#include "game/ui/TouchIgnore.h"
#include "game/ui/UiTestSupport.h"
#include "game/ui/windows/UIMessage.h"
#include "game/ui/windows/UISetting.h"

namespace game::test {
namespace {

using UISmallWindowsTest = UiTest;

// A coarse frame of 50 ms keeps the toast tests short: 20 frames make one second.
constexpr float kDt = 0.05f;

TEST_F(UISmallWindowsTest, TheToastGrowsInStaysAndClosesItself) {
    ui().ShowForm<UIMessage>(std::string("金币不足"));
    auto* message = ui().GetForm<UIMessage>();
    ASSERT_NE(message, nullptr);
    ASSERT_NE(message->lb_message, nullptr);
    EXPECT_EQ(message->lb_message->text(), "金币不足");
    // The toast's clock reads 0.25 s after these frames, 1.75 s after the next 30 and 2.75 s after
    // the last 20. The stay ends at 0.2 + 2 = 2.2 s, so the final check leaves about half a second
    // for the fade-out.
    Frames(5, kDt);  // past the 0.2 s fade-in
    EXPECT_FLOAT_EQ(message->canvasGroup->alpha, 1.0f);
    EXPECT_FLOAT_EQ(message->bg->node()->localScale().x, 1.0f);
    Frames(30, kDt);  // 1.5 s into the 2 s stay
    EXPECT_TRUE(message->uiCanvas->isShow);
    Frames(20, kDt);  // the rest of the stay and the fade-out
    EXPECT_FALSE(message->uiCanvas->isShow);
    EXPECT_EQ(ui().GetShowFormCount(), 0);
}

TEST_F(UISmallWindowsTest, ASecondMessageReplacesTheTextAndRestartsTheToast) {
    ui().ShowForm<UIMessage>(std::string("one"));
    auto* message = ui().GetForm<UIMessage>();
    Frames(30, kDt);
    ASSERT_FLOAT_EQ(message->canvasGroup->alpha, 1.0f);
    ui().ShowForm<UIMessage>(std::string("two"));
    EXPECT_EQ(message->lb_message->text(), "two");
    EXPECT_LT(message->canvasGroup->alpha, 1.0f);  // back in the fade-in
    EXPECT_EQ(ui().GetShowFormCount(), 1);
    // This is 1.75 s into the second toast, still inside its stay, but 3.25 s after the first one
    // was shown.
    Frames(35, kDt);  // the first toast would have closed by now
    EXPECT_TRUE(message->uiCanvas->isShow);
}

TEST_F(UISmallWindowsTest, AMessageWithoutTextIsLoggedAndStillShowsAndCloses) {
    // Shown with no argument at all, which is logged as an error but must not leave a toast that
    // never closes.
    ui().ShowForm<UIMessage>();
    auto* message = ui().GetForm<UIMessage>();
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "没有消息内容"));
    EXPECT_EQ(message->lb_message->text(), "");
    EXPECT_TRUE(message->uiCanvas->isShow);
    Frames(60, kDt);
    EXPECT_FALSE(message->uiCanvas->isShow);
}

TEST_F(UISmallWindowsTest, PlayerMessagesReachTheToastOnceTheManagerExists) {
    // Called for its effect alone: the window manager has to exist before the message is sent.
    ui();
    PlayerMessages::Show("钻石不足");
    auto* message = ui().GetShowForm<UIMessage>();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->lb_message->text(), "钻石不足");
}

TEST_F(UISmallWindowsTest, TheSoundButtonFlipsTheSavedSwitchAndItsFace) {
    ui().ShowForm<UISetting>();
    auto* setting = ui().GetForm<UISetting>();
    ASSERT_NE(setting, nullptr);
    // Fixes the starting state, since the presses below flip the switch and do not set a given
    // value.
    ASSERT_TRUE(SystemManager::Instance().Sound());
    EXPECT_TRUE(setting->mOn->activeSelf());
    EXPECT_FALSE(setting->mOff->activeSelf());
    Frames(20);  // the open effect settles
    ASSERT_TRUE(engine::EventSystem::current()->PressButton("btnSound"));
    EXPECT_FALSE(SystemManager::Instance().Sound());
    EXPECT_FALSE(setting->mOn->activeSelf());
    EXPECT_TRUE(setting->mOff->activeSelf());
    ASSERT_TRUE(engine::EventSystem::current()->PressButton("btnSound"));
    EXPECT_TRUE(SystemManager::Instance().Sound());
    EXPECT_TRUE(setting->mOn->activeSelf());
}

TEST_F(UISmallWindowsTest, TheSettingFacesFollowTheSwitchWhileShowingOnly) {
    ui().ShowForm<UISetting>();
    auto* setting = ui().GetForm<UISetting>();
    // No frame is stepped before the check, so the open window has to react to the change itself
    // and not on its next update.
    SystemManager::Instance().SetSound(false);
    EXPECT_TRUE(setting->mOff->activeSelf());
    ui().CloseForm<UISetting>();
    SystemManager::Instance().SetSound(true);
    EXPECT_TRUE(setting->mOff->activeSelf());  // closed: no longer listening
    // Showing the window again has to read the current switch, because the change made while it
    // was closed was missed.
    ui().ShowForm<UISetting>();
    EXPECT_TRUE(setting->mOn->activeSelf());
    EXPECT_FALSE(setting->mOff->activeSelf());
}

TEST_F(UISmallWindowsTest, APressOnATouchIgnoreElementReachesTheButtonBelow) {
    ui().ShowForm<UISetting>();
    Frames(20);
    auto* setting = ui().GetForm<UISetting>();
    engine::Node* tip = setting->node()->Find("panel/lb_soundTip");
    ASSERT_NE(tip, nullptr);
    ASSERT_NE(tip->GetComponent<TouchIgnore>(), nullptr);
    auto point = engine::EventSystem::PressPointOf(tip);
    ASSERT_TRUE(point.has_value());
    // The press is aimed at the tip's own position, yet the node that takes it is the button
    // underneath, and the sound switch proves that the button's action ran.
    engine::Node* pressed = engine::EventSystem::current()->PressAt(*point);
    ASSERT_NE(pressed, nullptr);
    EXPECT_EQ(pressed->name(), "btnSound");
    EXPECT_FALSE(SystemManager::Instance().Sound());
}

TEST_F(UISmallWindowsTest, TouchIgnoreTurnsEveryTouchAway) {
    TouchIgnore ignore;
    EXPECT_FALSE(ignore.IsRaycastLocationValid({0, 0}, nullptr));
    // The second point is the middle of a 750 by 1334 screen, so neither a corner nor the centre
    // is accepted.
    EXPECT_FALSE(ignore.IsRaycastLocationValid({375, 667}, nullptr));
}

TEST_F(UISmallWindowsTest, TheCloseButtonOfTheSettingsClosesIt) {
    ui().ShowForm<UISetting>();
    Frames(20);
    ASSERT_TRUE(engine::EventSystem::current()->PressButton("btnClose"));
    EXPECT_EQ(ui().GetShowForm<UISetting>(), nullptr);
}

TEST_F(UISmallWindowsTest, AButtonVibratesOnPressOnlyWhileVibrationIsOn) {
    int vibrations = 0;
    SystemManager::Instance().SetVibrator([&] { ++vibrations; });
    // Built inactive so the field is in place before creation, as a template does it.
    engine::Node* holder = engine::Node::Create(*engine, "holder");
    holder->SetActive(false);
    engine::Node* n = engine::Node::Create(*engine, "btn", holder);
    auto* button = n->AddComponent<engine::Button>();
    n->AddComponent<AutoAddListenerButton>()->isNeedVibration = true;
    holder->SetActive(true);
    // The handler runs inside Press, so the counter can be read at once without stepping a frame.
    button->Press();
    EXPECT_EQ(vibrations, 1);
    SystemManager::Instance().SetVibration(false);
    button->Press();
    EXPECT_EQ(vibrations, 1);
}

TEST_F(UISmallWindowsTest, AListenerAddOnWithoutAButtonSaysSo) {
    engine::Node::Create(*engine, "plain")->AddComponent<AutoAddListenerButton>();
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "没有按钮节点"));
}

TEST_F(UISmallWindowsTest, TheGreyCoverShowsExactlyWhileTheButtonIsDisabled) {
    engine::Node* n = engine::Node::Create(*engine, "btn");
    n->AddComponent<engine::RectTransform>();
    // Added before the grey cover so that the check for child 0 shows the cover being put in front
    // of existing children in the list.
    engine::Node::Create(*engine, "label", n);
    auto* image = n->AddComponent<engine::Image>();
    // The sprite has to be set before ButtonGrayComponent is added, since the cover is expected to
    // carry it before any frame has run.
    image->sprite = "Sprites/Button.png";
    auto* button = n->AddComponent<engine::Button>();
    auto* gray = n->AddComponent<ButtonGrayComponent>();
    ASSERT_NE(gray->unActive, nullptr);
    EXPECT_EQ(n->GetChild(0), gray->unActive);
    auto* cover = gray->unActive->GetComponent<engine::Image>();
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->sprite, "Sprites/Button.png");
    EXPECT_EQ(cover->color, gray->garyColor);
    // The cover follows the button's flag when a frame runs, not when the flag is written, so a
    // frame is needed after each change.
    Frame();
    EXPECT_FALSE(gray->unActive->activeSelf());
    button->interactable = false;
    Frame();
    EXPECT_TRUE(gray->unActive->activeSelf());
    button->interactable = true;
    Frame();
    EXPECT_FALSE(gray->unActive->activeSelf());
}

}  // namespace
}  // namespace game::test
