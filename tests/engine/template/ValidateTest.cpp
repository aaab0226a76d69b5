/*
 * Checks template validation against fixture files on disk. A sound template must yield no
 * problems and then build with its references resolved, while a folder holding a broken one must
 * yield an exact list of messages and build nothing. Each test runs with the global resources root
 * pointed at the fixtures, so names such as "UI/UIShopWindow" are relative to that folder.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/runtime/Engine.h"
#include "engine/template/TemplateLoader.h"
#include "engine/template/TemplateTestSupport.h"

using namespace engine;
using namespace tpltest;

namespace {

// Sample templates kept beside this test, written the way the game's data is.
// (Not __FILE__: a compiler cache may make it relative to the build folder.)
std::filesystem::path FixtureRoot() { return std::filesystem::path(TYCOON_TESTS_DIR) / "engine/template/fixtures"; }

class ValidateTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous = Resources::Root();
        Resources::SetRoot(FixtureRoot());
        // Must come before any validation, because an unregistered component type is itself
        // reported as a problem.
        RegisterTestComponents(engine.components());
    }
    void TearDown() override { Resources::SetRoot(previous); }

    std::filesystem::path previous;
    // The framework makes a new fixture object for each test, so no nodes carry over to upset the
    // root count check.
    Engine engine;
};

TEST_F(ValidateTest, ASoundTemplateHasNoProblemsAndBuildsAsWritten) {
    EXPECT_TRUE(engine.templates().Validate("UI/UIShopWindow").empty());
    Node* window = engine.templates().Instantiate("UI/UIShopWindow");
    ASSERT_TRUE(window);
    auto* shop = window->GetComponent<ShopWindow>();
    ASSERT_TRUE(shop);
    // Vector equality checks the order of the buttons as well as their identity.
    EXPECT_EQ(shop->closeButtons, (std::vector<Button*>{window->Find("Frame/btnClose")->GetComponent<Button>(),
                                                        window->Find("Rows/Row_1/btnBuy")->GetComponent<Button>()}));
    EXPECT_FALSE(window->Find("Rows/Row_2")->activeSelf());
    EXPECT_EQ(window->Find("Rows/Row_2/Icon")->localScale(), Vector3(0.5f, 0.5f, 1));
    // Both rows have a btnBuy; the reference must resolve to the one in the same row, not to that
    // of Row_1.
    EXPECT_EQ(window->Find("Rows/Row_2")->GetComponent<Probe>()->okButton,
              window->Find("Rows/Row_2/btnBuy")->GetComponent<Button>());
}

TEST_F(ValidateTest, ValidateAllReportsTheProblemsOfEveryBrokenFileInTheFolder) {
    auto problems = engine.templates().ValidateAll("UI");
    std::vector<std::string> lines;
    for (const Problem& p : problems) lines.push_back(p.ToString());
    // The whole list is compared, so order counts: the unresolved node reference comes after the
    // value, type and key problems.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "UI/UIBroken.json: UIBroken, ShopWindow.layer: bad value \"Sideways\" for enum Mood "
                         "(names: Calm, Busy, Angry)",
                         "UI/UIBroken.json: UIBroken, components[1]: unknown component type \"NoSuchControl\"",
                         "UI/UIBroken.json: UIBroken/Row: unknown key \"rotaton\" (expected: include, name, active, "
                         "tag, layer, position, rotation, scale, overrides)",
                         "UI/UIBroken.json: UIBroken, ShopWindow.closeButtons[0]: no node \"Frame/btnGone\": "
                         "\"UIBroken/Frame\" has no child \"btnGone\"",
                     }));
    // Validation builds nothing.
    EXPECT_EQ(engine.rootCount(), 0u);
}

}  // namespace
