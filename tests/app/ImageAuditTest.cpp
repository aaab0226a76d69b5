// Which images a player sees as plain rectangles: the rule on small trees, then a window
// of the shipped data with one sprite taken out of its template.
#include "app/ImageAudit.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/support/GameScenarioTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTestSupport.h"
#include "game/goals/windows/UITask.h"
#include "game/ui/UI.h"
#include "game/ui/UICanvas.h"

namespace app::test {
namespace {

using engine::Vector2;

// The canvas node is the root handed to PlainImages, which is why expected paths start with
// "Canvas".
class ImageAuditRuleTest : public engine::test::UiTest {
protected:
    ImageAuditRuleTest() { canvas = MakeCanvas("Canvas"); }

    // With both anchors in the middle, size is the rectangle's own size. With anchors from 0 to 1
    // it is added to the parent's size, so {0, 0} fills the parent. The image starts without a
    // sprite.
    engine::Image* AddImage(const std::string& name, engine::Node* parent, Vector2 anchorMin = {0.5f, 0.5f},
                            Vector2 anchorMax = {0.5f, 0.5f}, Vector2 size = {100, 100}) {
        engine::RectTransform* rect = MakeRect(name, parent, anchorMin, anchorMax, {0.5f, 0.5f}, {0, 0}, size);
        return rect->node()->AddComponent<engine::Image>();
    }

    engine::Canvas* canvas = nullptr;
};

TEST_F(ImageAuditRuleTest, AShownImageWithoutASpriteIsNamedByItsPath) {
    engine::Image* panel = AddImage("panel", canvas->node());
    // Only the parent gets a sprite: it drops out of the list itself, but its child must still be
    // reached.
    panel->sprite = "Sprites/UI_Panel.png";
    AddImage("icon", panel->node());
    EXPECT_EQ(PlainImages(*canvas->node()), std::vector<std::string>{"Canvas/panel/icon"});
}

TEST_F(ImageAuditRuleTest, WhatThePlayerDoesNotSeeAsARectangleIsLeftOut) {
    struct Case {
        const char* what;
        void (*change)(engine::Image&);
        bool named;
    };
    // The alpha limit is inclusive: exactly kVisibleAlpha is named, nine tenths of it is not.
    const Case cases[] = {
        {"a plain image", [](engine::Image&) {}, true},
        {"an image with a sprite", [](engine::Image& i) { i.sprite = "Sprites/Gold.png"; }, false},
        {"a touch catcher", [](engine::Image& i) { i.color.a = 0.0f; }, false},
        {"a faint touch catcher", [](engine::Image& i) { i.color.a = kVisibleAlpha * 0.9f; }, false},
        {"a faint but visible image", [](engine::Image& i) { i.color.a = kVisibleAlpha; }, true},
        {"a disabled image", [](engine::Image& i) { i.SetEnabled(false); }, false},
        {"an image on a hidden node", [](engine::Image& i) { i.node()->SetActive(false); }, false},
        {"an image below a hidden node", [](engine::Image& i) { i.node()->parent()->SetActive(false); }, false},
    };
    for (const Case& c : cases) {
        // Each case gets its own holder, since the last one hides the parent. Neither holder nor
        // canvas is given an image, so the count is 1 or 0.
        engine::Node* holder =
            MakeRect("holder", canvas->node(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 300})->node();
        engine::Image* image = AddImage("icon", holder);
        c.change(*image);
        EXPECT_EQ(PlainImages(*canvas->node()).size(), c.named ? 1u : 0u) << c.what;
        // A frame runs after the destroy so that the old holder is gone before the next case
        // counts under the same canvas.
        engine::Node::Destroy(holder);
        engine.Step(0.016f);
    }
}

TEST_F(ImageAuditRuleTest, ABackdropOverTheWholeRootIsARectangleByDesign) {
    // The window fills the canvas, so a child that fills the window also fills the root.
    engine::Node* window = MakeRect("window", canvas->node(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0})->node();
    AddImage("bg", window, {0, 0}, {1, 1}, {0, 0});           // the dimmer behind the window
    engine::Image* panel = AddImage("panel", window);         // a panel in the middle
    AddImage("fill", panel->node(), {0, 0}, {1, 1}, {0, 0});  // stretched over the panel only
    AddImage("inset", window, {0, 0}, {1, 1}, {-40, -40});    // stretched but smaller than the screen
    // Only bg is missing: fill covers just its 100 by 100 panel, and inset is 40 units short in
    // each direction. The order matters to the comparison: a parent comes before its children, and
    // siblings follow in the order they were added.
    EXPECT_EQ(PlainImages(*canvas->node()),
              (std::vector<std::string>{"Canvas/window/panel", "Canvas/window/panel/fill", "Canvas/window/inset"}));
}

// A file that cannot be opened gives an empty string, which then fails the caller's search for the
// sprite.
std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The task window on the shipped data, and on a copy whose gold icon names no sprite (in
// a folder named after the process too, since other checkouts may run the same test).
class ImageAuditWindowTest : public GameScenarioTest {
protected:
    // The game goes first because it may be running on the copied folder. Where a test made no
    // copy, remove_all finds nothing and does no harm.
    ~ImageAuditWindowTest() override {
        game.reset();
        std::filesystem::remove_all(copy);
    }

    std::vector<std::string> PlainImagesOfTheTaskWindow() {
        StartToBattle();
        game::UICanvas* canvas = game::UI::Instance()->ShowForm<game::UITask>();
        // An ASSERT cannot be used in a function that returns a value, so the failure is recorded
        // here and the empty list only avoids the null pointer.
        EXPECT_NE(canvas, nullptr);
        if (!canvas) return {};
        game->Advance(0.5);
        return PlainImages(*canvas->node());
    }

    std::filesystem::path copy =
        std::filesystem::temp_directory_path() / ("tycoon-audit-" + std::to_string(::getpid()) + "-" +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
};

TEST_F(ImageAuditWindowTest, EveryImageOfTheShippedTaskWindowDrawsASprite) {
    const std::vector<std::string> plain = PlainImagesOfTheTaskWindow();
    // Comparing whole lists, not sizes, makes a failure print the paths of the plain images.
    EXPECT_EQ(plain, std::vector<std::string>{});
}

TEST_F(ImageAuditWindowTest, AnIconWhoseSpriteIsTakenOutIsNamed) {
    std::filesystem::copy(TYCOON_RESOURCES_DIR, copy, std::filesystem::copy_options::recursive);
    const std::filesystem::path file = copy / "UI" / "UITask.json";
    std::string text = ReadFile(file);
    // The trailing comma belongs to the text, so erasing it leaves valid JSON. The match is exact,
    // spacing included, and only the first occurrence is removed; the path checked at the end
    // confirms that it was the gold icon's.
    const std::string sprite = "\"sprite\": \"Sprites/Gold.png\",";
    const auto at = text.find(sprite);
    ASSERT_NE(at, std::string::npos);
    text.erase(at, sprite.size());
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // new game reads it.
    std::ofstream(file) << text;
    game.reset();  // built on the shipped data, never started
    options.resourcesDir = copy.string();
    game = std::make_unique<GameApp>(options);

    const std::vector<std::string> plain = PlainImagesOfTheTaskWindow();
    // Exactly one name is expected because the untouched window has none, as the test above
    // checks.
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_NE(plain.front().find("/panel/normalTask/goldIcon"), std::string::npos) << plain.front();
}

}  // namespace
}  // namespace app::test
