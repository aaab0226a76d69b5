/*
 * Loads the shipped window templates from the real resources directory and checks them against the
 * node names that the window code looks up. One table lists each window with its expected parts; a
 * single test validates, instantiates and searches every entry. Two further tests pin down
 * structure that a search by name cannot see: the exact paths of repeated rows and the sectors of
 * the spin wheel. The resource root is global state, so the fixture changes it for one test and
 * then restores it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"
#include "engine/template/TemplateLoader.h"
#include "engine/ui/Button.h"
#include "game/startup/GameComponents.h"
#include "game/support/GameTest.h"

namespace game::test {
namespace {

/// The shipped window templates, read with every game component registered.
class WindowTemplatesTest : public GameTest {
protected:
    // The old root is saved in the initializer list, before the body replaces it. Components are
    // registered before any test instantiates a template, because templates refer to them by type
    // name.
    WindowTemplatesTest() : previous_(engine::Resources::Root()) {
        engine::Resources::SetRoot(TYCOON_RESOURCES_DIR);
        RegisterGameComponents(engine->components());
    }
    // Runs before the base fixture's destructor, so the engine is normally still there; the check
    // covers the case where it is already gone. The scene is emptied while the shipped root is
    // still set, and the old root comes back last.
    ~WindowTemplatesTest() override {
        if (engine) engine->DestroyAll();
        engine::Resources::SetRoot(previous_);
    }

private:
    std::filesystem::path previous_;
};

struct WindowCase {
    const char* path;
    std::vector<std::string> names;  // buttons start with "btn" and must carry a Button
};

// Built once, on the first call, and then shared by reference. A window with an empty name list,
// such as UIGuide, is still validated and instantiated. To cover a new window, or a new node that
// window code looks up by name, add it here.
const std::vector<WindowCase>& Windows() {
    static const std::vector<WindowCase> cases = {
        {"UI/UIEffect", {"Coin", "Diamond"}},
        {"UI/UILock", {"imgLight", "rawImage", "btnClose"}},
        {"UI/UISupport", {"btnYes", "btnNo"}},
        {"UI/UIFPS", {"lb_fps", "btnOpen"}},
        {"UI/UINew", {"lb_title", "lb_Desc", "btnOK", "btnClose"}},
        {"UI/UIStore", {"scrollListView", "btnClose"}},
        {"UI/UINoAd", {"lb_LeftTime", "itemList", "btn_Restore", "TmpClose", "TotalClose", "lb_cost", "btnClose"}},
        {"UI/UISpin", {"actionTarget", "btnHire", "btnFree", "lb_adCount", "Text", "Image", "btnClose"}},
        {"UI/UITask",
         {"normalTask", "normalTask2", "loopTask", "lb_content", "nd_Slider", "lb_reward", "btn_get", "unActive",
          "btnCollect", "btnClose"}},
        {"UI/UIAchievement",
         {"LayoutComponent", "UIAchievement_Child", "lb_reward", "lb_content", "lb_progress", "unActive", "btnGet",
          "nd_GetReward", "slider", "btnClose"}},
        {"UI/UIAchievementComponent", {"lb_reward", "btnOK", "btnClose"}},
        {"UI/UIGift", {"lb_count", "btnOK", "btnClose"}},
        {"UI/UIRandomGift", {"lb_count", "lb_ADcount", "btnOK", "btnAD", "btnClose"}},
        {"UI/UIGuide", {}},
        {"UI/UIFlyReward",
         {"Speed", "Coin", "Boost", "AutoCollect", "AddItem", "AddCapacity", "lb_money", "btnAD", "btnClose"}},
        {"UI/UIFlyGoldGif", {"flyReward", "nd_Gift", "nd_Gold"}},
        {"UI/UIChangeScene", {"bg", "FarmMask"}},
        {"UI/UIUpgrade",
         {"Common", "Epic", "Common_Layout", "Epic_Layout", "btnCommon", "btnEpic", "UIUpgradeChild", "lb_level",
          "lb_Title", "lb_Desc", "lb_prize", "lb_addition", "image", "slider", "btnAds", "unactive", "over",
          "btnUpgrade", "btnClose"}},
        {"UI/UIFarmUpgrade",
         {"txtTitle", "imgIcon", "txtDesc", "txtSkillDesc", "btnHire", "txtCost", "txtLv", "btnClose"}},
        {"UI/UIFarmAnimalUp",
         {"FarmAnimalUpView", "imgIcon", "txtName", "txtDesc", "txtLv", "txtCost", "imgLock", "imgMax", "btnUpgrade",
          "btnClose"}},
        {"UI/UIFarmerUpgrade",
         {"FarmAIUpgradeView", "imgIcon", "txtName", "txtDesc", "txtLv", "txtBtn", "imgLock", "txtCost", "imgMax",
          "btnUpgrade", "btnClose"}},
        {"UI/UIResearch",
         {"Woker", "Time", "Value", "ValueImage", "rawNode", "lb_title", "resetImage", "btn_rest", "lb_level",
          "lb_value", "lb_cost", "lb_levelName", "btn_Ad", "unactive", "btn_level", "Progress", "Image", "ProduceImage",
          "btnClose"}},
        {"UI/UIReset", {"lb_ResetCost", "btnOK", "btnClose"}},
        {"UI/UIUnlock",
         {"lb_unlockCost", "lb_unlockTime", "lb_title", "lb_leftTime", "btnOK", "btnAd", "BuildInfo", "LeftTime",
          "icon", "btnClose"}},
        {"UI/UIUnlockShow", {"imgLight", "item", "btnOK", "btnClose"}},
        {"UI/UIUnlockWorld",
         {"BuildInfo", "LeftTime", "lb_unlockCost", "lb_unlockTime", "lb_leftTime", "btnOK", "btnAd", "btnClose"}},
        {"UI/Win_BlockUnlockedWindow",
         {"lb_name", "level", "txtCost", "txtAdDesc", "desc", "btnMain", "goADInfo", "Icon", "btnClose"}},
        {"UI/UIOffline1",
         {"lb_money", "lb_adRatio", "lb_diamondRatio", "lb_diamondCost", "startNode", "btnClose", "btnAD",
          "btnDiamond"}},
        {"UI/UIOffline2",
         {"lb_money", "lb_adRatio", "lb_diamondRatio", "lb_diamondCost", "startNode", "btnClose", "btnAD",
          "btnDiamond"}},
    };
    return cases;
}

TEST_F(WindowTemplatesTest, EveryWindowTemplateIsSoundAndCarriesTheNamesItsCodeExpects) {
    engine::Node* holder = engine::Node::Create(*engine, "holder");
    for (const WindowCase& c : Windows()) {
        SCOPED_TRACE(c.path);
        // Each problem is reported as a failure without stopping, so one run lists the faults of
        // all the windows. Only a template that cannot be instantiated ends the test early, since
        // there is then nothing to search.
        for (const auto& problem : engine->templates().Validate(c.path)) ADD_FAILURE() << problem.ToString();
        engine::Node* window = engine->templates().Instantiate(c.path, holder);
        ASSERT_NE(window, nullptr);
        for (const std::string& name : c.names) {
            // Searches the whole subtree, so a part may move within its window without breaking
            // this test. If several nodes share the name, only the one found is checked.
            engine::Node* part = window->FindDeep(name);
            EXPECT_NE(part, nullptr) << name;
            // rfind with position 0 can match only at the start, which makes it a prefix test:
            // "btn_Restore" and "btnOK" pass, "txtBtn" does not. The null check is needed because
            // a failed EXPECT does not leave the loop.
            if (part && name.rfind("btn", 0) == 0) {
                EXPECT_NE(part->GetComponent<engine::Button>(), nullptr) << name;
            }
        }
    }
}

TEST_F(WindowTemplatesTest, RowsOfTheSameKindAreDistinctSoPathsToThemAreUnique) {
    engine::Node* holder = engine::Node::Create(*engine, "holder");
    struct Rows {
        const char* path;
        std::vector<std::string> rows;
    };
    // These are full paths from the window's root, unlike the bare names in the table above.
    // Numbered siblings such as UINoAd_Child_1 and UINoAd_Child_2 keep each path pointing at one
    // row; with equal names, a path could not tell the rows apart.
    for (const Rows& c : {Rows{"UI/UITask", {"panel/normalTask", "panel/normalTask2", "panel/loopTask"}},
                          Rows{"UI/UINoAd", {"panel/itemList/UINoAd_Child_1", "panel/itemList/UINoAd_Child_2"}},
                          Rows{"UI/Win_BlockUnlockedWindow",
                               {"panel/Win_BlockUnlockedWindow_Child_1", "panel/Win_BlockUnlockedWindow_Child_2",
                                "panel/Win_BlockUnlockedWindow_Child_3"}},
                          Rows{"UI/UIResearch", {"panel/UIResearch_child_Speed", "panel/UIResearch_child_Value"}}}) {
        SCOPED_TRACE(c.path);
        engine::Node* window = engine->templates().Instantiate(c.path, holder);
        ASSERT_NE(window, nullptr);
        for (const std::string& row : c.rows) EXPECT_NE(window->Find(row), nullptr) << row;
    }
}

TEST_F(WindowTemplatesTest, TheSpinWheelHasEightSectorsEachWithTextAndImage) {
    engine::Node* window = engine->templates().Instantiate("UI/UISpin", engine::Node::Create(*engine, "holder"));
    ASSERT_NE(window, nullptr);
    // Goes by path, so the wheel must sit directly under the panel. The sectors are then its
    // direct children.
    engine::Node* wheel = window->Find("panel/actionTarget");
    ASSERT_NE(wheel, nullptr);
    // Fatal on purpose: with another number of sectors, the checks of the single sectors below
    // would say little.
    ASSERT_EQ(wheel->childCount(), 8u);
    for (std::size_t i = 0; i < wheel->childCount(); ++i) {
        EXPECT_NE(wheel->GetChild(i)->Find("Text"), nullptr);
        EXPECT_NE(wheel->GetChild(i)->Find("Image"), nullptr);
    }
}

}  // namespace
}  // namespace game::test
