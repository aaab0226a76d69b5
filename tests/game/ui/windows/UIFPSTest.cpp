/*
 * Exercises the frame-rate overlay both as a bare object, for its defaults, text format, slot
 * geometry and debug entries, and as a shown window, for what it writes and hides each frame. The
 * fixture puts the shipped template in place and installs fixed rate sources, so the label text is
 * predictable. The sources and the guide passer are static, hence shared between tests.
 */
#include <gtest/gtest.h>

#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "game/ui/UiTestSupport.h"
#include "game/ui/windows/UIFPS.h"

namespace game::test {
namespace {

// The fixture's probe window of the same name owns "UIFPS" in the registry; the real
// overlay is named in full here.
class UIFPSTest : public UiTest {
protected:
    UIFPSTest() {
        // The shipped overlay template, not the fixture's probe.
        std::filesystem::copy_file(std::filesystem::path(TYCOON_RESOURCES_DIR) / "UI" / "UIFPS.json",
                                   engine::Resources::Root() / "UI" / "UIFPS.json",
                                   std::filesystem::copy_options::overwrite_existing);
        // Must follow the copy, or a template cached earlier could be served instead of the new
        // file.
        engine->templates().ClearCache();
        game::UIFPS::SetFrameRateSource([] { return 58.26f; });
        game::UIFPS::SetTargetFrameRateSource([] { return 60; });
    }
    // Empty functions uninstall the static hooks. The guide passer refers to a local of the test
    // that set it, so it must not outlive that test.
    ~UIFPSTest() override {
        game::UIFPS::SetFrameRateSource({});
        game::UIFPS::SetTargetFrameRateSource({});
        game::UIFPS::SetGuidePasser({});
    }
    game::UIFPS* Show() {
        ui().ShowForm<game::UIFPS>();
        return ui().GetForm<game::UIFPS>();
    }
};

TEST_F(UIFPSTest, StartsWithItsDocumentedState) {
    game::UIFPS fps;
    EXPECT_EQ(fps.fpsText, "FPS");
    EXPECT_EQ(fps.gUIStyle.fontSize, 30);
    EXPECT_FLOAT_EQ(fps.initPosX, 40);
    EXPECT_FLOAT_EQ(fps.initPosY, 0);
    EXPECT_FLOAT_EQ(fps.width, 240);
    EXPECT_FLOAT_EQ(fps.height, 70);
    EXPECT_FALSE(fps.isOpen);
    EXPECT_FALSE(fps.isHide);
    EXPECT_TRUE(fps.list.empty());
    EXPECT_EQ(fps.layer, UILayer::DEBUG);
}

struct FpsCase {
    float rate;
    int target;
    const char* text;
};

TEST_F(UIFPSTest, FormatsTheRateWithOneDecimalAndTheTarget) {
    // Rounded to one decimal: 58.26 gives 58.3, 29.94 gives 29.9. A target of -1 is printed as it
    // is.
    for (const FpsCase& c : {FpsCase{58.26f, 60, "FPS: 58.3max:60"}, FpsCase{0, -1, "FPS: 0.0max:-1"},
                             FpsCase{29.94f, 30, "FPS: 29.9max:30"}, FpsCase{120, 120, "FPS: 120.0max:120"}}) {
        EXPECT_EQ(game::UIFPS::FormatFps(c.rate, c.target), c.text);
    }
}

TEST_F(UIFPSTest, EachFrameWhileShowingWritesTheRateIntoItsLabel) {
    game::UIFPS* fps = Show();
    ASSERT_NE(fps, nullptr);
    ASSERT_NE(fps->lb_fps, nullptr);
    Frame();
    EXPECT_EQ(fps->fpsText, "FPS: 58.3max:60");
    EXPECT_EQ(fps->lb_fps->text(), "FPS: 58.3max:60");
    fps->isHide = true;
    Frame();
    EXPECT_FALSE(fps->lb_fps->node()->activeSelf());
}

TEST_F(UIFPSTest, TheOpenButtonOpensAndThenHides) {
    game::UIFPS* fps = Show();
    Frame();
    ASSERT_NE(fps->btnOpen, nullptr);
    EXPECT_TRUE(fps->btnOpen->activeSelf());
    ASSERT_TRUE(engine::EventSystem::current()->PressButton("btnOpen"));
    EXPECT_TRUE(fps->isOpen);
    // isOpen changes within the press; the button's node is checked after a frame has applied that
    // state.
    Frame();
    EXPECT_FALSE(fps->btnOpen->activeSelf());
}

struct SlotCase {
    int index;
    float screenHeight;
    float x;
    float y;
};

TEST_F(UIFPSTest, SlotsFillAColumnAndWrapToTheRight) {
    // A column holds one slot fewer than the whole heights that fit. Height 200 fits 2, so 1 per
    // column, and index 2 lands in column 2: x = 40 + 2 * 240 = 520. Index 37 at 1334 is 2 * 18 +
    // 1: column 2, row 1, y = 70.
    game::UIFPS fps;
    // 1334 / 70 = 19.06: 18 slots per column.
    for (const SlotCase& c :
         {SlotCase{0, 1334, 40, 0}, SlotCase{1, 1334, 40, 70}, SlotCase{17, 1334, 40, 1190}, SlotCase{18, 1334, 280, 0},
          SlotCase{37, 1334, 520, 70}, SlotCase{2, 200, 520, 0}, SlotCase{1, 300, 40, 70}, SlotCase{3, 300, 280, 0}}) {
        SCOPED_TRACE(c.index);
        const engine::Vector2 p = fps.SlotPosition(c.index, c.screenHeight);
        EXPECT_FLOAT_EQ(p.x, c.x);
        EXPECT_FLOAT_EQ(p.y, c.y);
    }
}

TEST_F(UIFPSTest, DebugEntriesAreKeptInOrderAndPassGuideUsesTheInstalledPasser) {
    game::UIFPS fps;
    int called = 0;
    fps.AddGMInfo([&] { ++called; }, "first");
    // A null callback is stored like any other, so a caller has to test an entry before calling
    // it.
    fps.AddGMInfo(nullptr, "second");
    ASSERT_EQ(fps.list.size(), 2u);
    EXPECT_EQ(fps.list[0].content, "first");
    EXPECT_EQ(fps.list[1].content, "second");
    fps.list[0].callBack();
    EXPECT_EQ(called, 1);
    int passed = 0;
    game::UIFPS::SetGuidePasser([&] { ++passed; });
    fps.PassGuide();
    EXPECT_EQ(passed, 1);
}

TEST_F(UIFPSTest, CloseAllFormLeavesTheOverlayOpen) {
    Show();
    ui().CloseAllForm();
    EXPECT_NE(ui().GetShowForm<game::UIFPS>(), nullptr);
}

}  // namespace
}  // namespace game::test
