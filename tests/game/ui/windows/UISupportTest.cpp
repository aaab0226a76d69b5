/*
 * Answers the rating window through its buttons or by calling its click handler directly, and
 * checks whether it closes and whether the rating prompt runs. The fixture installs a prompt in
 * the SystemManager singleton that merely counts its calls.
 */
#include <gtest/gtest.h>

#include "game/sound/SystemManager.h"
#include "game/ui/UiTestSupport.h"
#include "game/ui/windows/UISupport.h"

namespace game::test {
namespace {

class UISupportTest : public UiTest {
protected:
    UISupportTest() {
        SystemManager::Instance().SetRatePrompt([this] { ++prompts; });
    }
    int prompts = 0;
};

struct SupportCase {
    const char* button;
    int prompts;
};

TEST_F(UISupportTest, EachAnswerClosesTheWindowAndOnlyYesAsksForARating) {
    for (const SupportCase& c : {SupportCase{"btnYes", 1}, SupportCase{"btnNo", 0}}) {
        SCOPED_TRACE(c.button);
        // Both cases share one fixture, so the count from the yes case must not carry over into
        // the no case.
        prompts = 0;
        ui().ShowForm<UISupport>();
        Frames(20);  // the open effect settles
        ASSERT_NE(ui().GetShowForm<UISupport>(), nullptr);
        ASSERT_TRUE(engine::EventSystem::current()->PressButton(c.button));
        EXPECT_EQ(prompts, c.prompts);
        EXPECT_EQ(ui().GetShowForm<UISupport>(), nullptr);
    }
}

TEST_F(UISupportTest, AnotherNameGivesTheDefaultWarningAndKeepsItOpen) {
    ui().ShowForm<UISupport>();
    // The name goes straight to the handler, so no button of that name is needed. An unknown name
    // falls through to the default warning and does not close the window.
    ui().GetForm<UISupport>()->OnClick("btnElse");
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "有按钮被响应但是方法没有被重写:btnElse"));
    EXPECT_NE(ui().GetShowForm<UISupport>(), nullptr);
    EXPECT_EQ(prompts, 0);
}

TEST_F(UISupportTest, YesWithoutAPromptInstalledStillCloses) {
    // Replaces the fixture's counting prompt with an empty one: a missing prompt costs a warning,
    // and the window closes all the same.
    SystemManager::Instance().SetRatePrompt({});
    ui().ShowForm<UISupport>();
    ui().GetForm<UISupport>()->OnClick("btnYes");
    EXPECT_EQ(ui().GetShowForm<UISupport>(), nullptr);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "this platform has no rating prompt"));
}

}  // namespace
}  // namespace game::test
