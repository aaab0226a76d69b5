#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/ui/Text.h"
#include "game/config/ConfigManager.h"
#include "game/config/LanguageConfig.h"
#include "game/ui/UiTestSupport.h"
#include "game/ui/windows/UINew.h"

namespace game::test {
namespace {

/// Stands in for a gift record: the window passes it on untouched.
struct FakeGift {
    int id = 0;
};

class UINewTest : public UiTest {
protected:
    UINewTest() {
        ConfigManager::Instance().SetResourcesDir(TYCOON_RESOURCES_DIR);
        ConfigManager::Instance().LoadConfig();
        UINew::SetGiftRemover([this](const std::any& gift) {
            if (const auto* g = std::any_cast<FakeGift>(&gift)) removed.push_back(g->id);
        });
    }
    ~UINewTest() override { UINew::SetGiftRemover({}); }

    std::string Text(const std::string& key) const {
        return ConfigManager::GetConfig<LanguageConfig>()->GetStringContent(key);
    }
    std::vector<int> removed;
};

TEST_F(UINewTest, TitleAndDescriptionShareOneVariantFromOneToFour) {
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        ui().ShowForm<UINew>(FakeGift{i});
        UINew* window = ui().GetForm<UINew>();
        const int k = window->textVariant;
        ASSERT_GE(k, 1);
        ASSERT_LE(k, UINew::TextVariants);
        seen.insert(k);
        EXPECT_EQ(window->lb_title->text(), Text("UINew_Title_" + std::to_string(k)));
        EXPECT_EQ(window->lb_Desc->text(), Text("UINew_Desc_" + std::to_string(k)));
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4}));
}

TEST_F(UINewTest, TheShownGiftLeavesTheGiftListAndIsDroppedOnClose) {
    ui().ShowForm<UINew>(FakeGift{7});
    UINew* window = ui().GetForm<UINew>();
    EXPECT_EQ(removed, (std::vector<int>{7}));
    EXPECT_TRUE(window->giftInfo.has_value());
    ui().CloseForm<UINew>();
    EXPECT_FALSE(window->giftInfo.has_value());
}

TEST_F(UINewTest, WithoutAGiftItShowsButTouchesNothing) {
    ui().ShowForm<UINew>();
    UINew* window = ui().GetForm<UINew>();
    EXPECT_NE(ui().GetShowForm<UINew>(), nullptr);
    EXPECT_TRUE(removed.empty());
    EXPECT_EQ(window->textVariant, 0);
    EXPECT_EQ(window->lb_title->text(), "");
}

TEST_F(UINewTest, ItsButtonsCloseIt) {
    for (const char* button : {"btnOK", "btnClose"}) {
        SCOPED_TRACE(button);
        ui().ShowForm<UINew>(FakeGift{1});
        Frames(20);
        ASSERT_TRUE(engine::EventSystem::current()->PressButton(button));
        EXPECT_EQ(ui().GetShowForm<UINew>(), nullptr);
    }
}

}  // namespace
}  // namespace game::test
