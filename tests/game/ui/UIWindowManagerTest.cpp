/*
 * Checks how the window manager creates, shows, orders, animates and closes windows. The tests
 * open small probe windows whose templates are rewritten where a layer, effect or button is
 * needed, then compare the manager's lists, the window's counters, the journal, the log and the ad
 * scenes. A window is created once and reused: closing takes it off the showing list at once,
 * while hiding and counting the close wait for a close effect if there is one. Timing checks count
 * frames of 1/60 s.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "game/ui/UiTestSupport.h"
#include "game/ui/windows/UILoading.h"
#include "game/ui/windows/UIMessage.h"
#include "support/TestNames.h"

namespace game::test {
namespace {

using UIWindowManagerTest = UiTest;

TEST_F(UIWindowManagerTest, ShowingAShowingWindowKeepsOneEntryAndCallsOnShowAgain) {
    UICanvas* first = ui().ShowForm<ProbeWindow>(1);
    ASSERT_NE(first, nullptr);
    UICanvas* second = ui().ShowForm<ProbeWindow>(2);
    EXPECT_EQ(first, second);
    // Asserts one entry for two shows: the second show reuses the window and passes its new
    // argument on, so shows reaches 2 and lastArg becomes 2.
    ASSERT_EQ(ui().showUIList.size(), 1u);
    auto* window = ui().GetForm<ProbeWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->shows, 2);
    EXPECT_EQ(window->lastArg, 2);
    EXPECT_EQ(adScenes, (std::vector<std::string>{"func_open", "func_open"}));
    EXPECT_EQ(ui().createDict.count("UI/ProbeWindow"), 1u);
}

TEST_F(UIWindowManagerTest, AWindowGetsItsOwnCanvasOrderedByItsLayer) {
    UICanvas* normal = ui().ShowForm<ProbeWindow>();
    UICanvas* top = ui().ShowForm<OtherWindow>();
    ASSERT_NE(normal, nullptr);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(normal->node()->name(), "ProbeWindow_Canvas");
    EXPECT_EQ(normal->node()->parent(), ui().node());
    // The number of the layer is used directly as the sorting order, so renumbering UILayer
    // changes what covers what.
    EXPECT_EQ(normal->canvas->sortingOrder, static_cast<int>(UILayer::NORMAL));
    EXPECT_EQ(normal->canvas->renderMode, engine::RenderMode::ScreenSpaceCamera);
    EXPECT_EQ(normal->canvas->worldCamera, ui().UICamera());
    EXPECT_EQ(top->canvas->sortingOrder, static_cast<int>(UILayer::TOP));
    EXPECT_EQ(top->canvas->renderMode, engine::RenderMode::ScreenSpaceOverlay);
    // Asks the engine's own ordering as well, since the two canvases differ in render mode and not
    // just in sorting order.
    EXPECT_TRUE(engine::Canvas::DrawsBefore(*normal->canvas, *top->canvas));
    auto* scaler = normal->node()->GetComponent<engine::CanvasScaler>();
    ASSERT_NE(scaler, nullptr);
    EXPECT_EQ(scaler->referenceResolution, (engine::Vector2{750, 1334}));
    EXPECT_EQ(scaler->screenMatchMode, engine::CanvasScaler::ScreenMatchMode::Expand);
    EXPECT_NE(normal->graphicRaycaster, nullptr);
    ASSERT_NE(ui().UICamera(), nullptr);
    EXPECT_TRUE(ui().UICamera()->orthographic);
    EXPECT_EQ(ui().UICamera()->farClipPlane, 250);
}

struct LayerCase {
    UILayer layer;
    const char* name;      // as window templates spell it
    bool drawnByUICamera;  // otherwise a screen overlay
    // Prints the layer's name in failures instead of the raw bytes of the struct.
    friend void PrintTo(const LayerCase& l, std::ostream* os) { *os << l.name; }
};

// UiTest is already a GoogleTest fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class UIWindowLayerTest : public UiTest, public ::testing::WithParamInterface<LayerCase> {};

TEST_P(UIWindowLayerTest, TheWindowCanvasSortsByItsLayerAndOnlyLayersBelowNormalPlusUseTheUICamera) {
    // The raw string stops inside the quotes of the layer value and the ordinary string closes
    // them, so NORMAL gives "fields": { "layer": "NORMAL" }. The template has to be written before
    // the first show, which creates the window from it.
    WriteWindow("ProbeWindow",
                std::string(R"("type": "ProbeWindow", "fields": { "layer": ")") + GetParam().name + "\" }");
    UICanvas* canvas = ui().ShowForm<ProbeWindow>();
    ASSERT_NE(canvas, nullptr);
    ASSERT_NE(canvas->canvas, nullptr);
    EXPECT_EQ(canvas->layer, GetParam().layer);
    EXPECT_EQ(canvas->canvas->sortingOrder, static_cast<int>(GetParam().layer));
    if (GetParam().drawnByUICamera) {
        ASSERT_NE(ui().UICamera(), nullptr);
        EXPECT_EQ(canvas->canvas->renderMode, engine::RenderMode::ScreenSpaceCamera);
        EXPECT_EQ(canvas->canvas->worldCamera, ui().UICamera());
    } else {
        EXPECT_EQ(canvas->canvas->renderMode, engine::RenderMode::ScreenSpaceOverlay);
        // An overlay canvas must hold no camera at all, so a leftover UI camera fails here too.
        EXPECT_EQ(canvas->canvas->worldCamera, nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryLayer, UIWindowLayerTest,
    ::testing::Values(LayerCase{UILayer::NONE, "NONE", true}, LayerCase{UILayer::BACKGROUND, "BACKGROUND", true},
                      LayerCase{UILayer::NORMAL, "NORMAL", true}, LayerCase{UILayer::NORMALPLUS, "NORMALPLUS", false},
                      LayerCase{UILayer::ADDITION, "ADDITION", false}, LayerCase{UILayer::TOP, "TOP", false},
                      LayerCase{UILayer::NOTICE, "NOTICE", false}, LayerCase{UILayer::SHADE, "SHADE", false},
                      LayerCase{UILayer::DEBUG, "DEBUG", false}),
    test_names::ByName{});

TEST_F(UIWindowManagerTest, CloseAllFormLeavesMessageAndFpsAndClosesTheRestLatestFirst) {
    ui().ShowForm<UIMessage>(std::string("hello"));
    ui().ShowForm<ProbeWindow>();
    ui().ShowForm<UIFPS>();
    ui().ShowForm<OtherWindow>();
    // Drops anything noted while opening, so the journal holds nothing but the closes.
    journal.clear();
    ui().CloseAllForm();
    // An assertion, because the two list entries are indexed below.
    ASSERT_EQ(ui().GetShowFormCount(), 2);
    EXPECT_EQ(ui().showUIList[0]->baseUI, ui().GetForm<UIMessage>());
    EXPECT_EQ(ui().showUIList[1]->baseUI, ui().GetForm<UIFPS>());
    // The windows opened in the order message, probe, FPS, other. Closing runs from the latest
    // back and skips the two that stay, which keep their relative order.
    EXPECT_EQ(journal, (std::vector<std::string>{"close OtherWindow", "close ProbeWindow"}));
    EXPECT_TRUE(ui().GetForm<UIFPS>()->uiCanvas->isShow);
}

TEST_F(UIWindowManagerTest, ACloseWithoutEffectFinishesInsideCloseFormBeforeTheAdHook) {
    ui().ShowForm<ProbeWindow>();
    auto* window = ui().GetForm<ProbeWindow>();
    bool finishedBeforeHook = false;
    // Records the window's state at the moment the hook is called; checking after CloseForm
    // returns could not tell which of the two came first.
    UI::SetAdStrategyHook([&](const std::string& scene) {
        if (scene == "func_close") finishedBeforeHook = window->closes == 1 && !window->uiCanvas->isShow;
    });
    ui().CloseForm<ProbeWindow>();
    EXPECT_TRUE(finishedBeforeHook);
    EXPECT_EQ(window->closes, 1);
    EXPECT_FALSE(window->uiCanvas->node()->activeSelf());
    EXPECT_EQ(ui().GetShowForm<ProbeWindow>(), nullptr);
    // Closing ends the showing state but not the window: GetForm still finds the same object,
    // ready to be shown again.
    EXPECT_EQ(ui().GetForm<ProbeWindow>(), window);
}

TEST_F(UIWindowManagerTest, ClosingAClosedWindowSaysSoAndSkipsTheAdHook) {
    ui().ShowForm<ProbeWindow>();
    ui().CloseForm<ProbeWindow>();
    adScenes.clear();
    // Goes through the window's own CloseForm. The repeated close is logged, the hook stays silent
    // and the close count remains 1.
    ui().GetForm<ProbeWindow>()->CloseForm();
    EXPECT_TRUE(log->Contains("界面已经关闭"));
    EXPECT_TRUE(adScenes.empty());
    EXPECT_EQ(ui().GetForm<ProbeWindow>()->closes, 1);
}

TEST_F(UIWindowManagerTest, OpenEffectsReachTheirEndValuesOverFrames) {
    WriteWindow("ProbeWindow", R"("type": "ProbeWindow", "fields": { "ShowEffectType": "FormCenterAndFadeIn",
                                   "ShowEffectTime": 0.2, "initScale": 0.4 })");
    ui().ShowForm<ProbeWindow>();
    auto* window = ui().GetForm<ProbeWindow>();
    engine::Node* n = window->node();
    // The start values have to be in place as soon as ShowForm returns, or the window would flash
    // at full size before its first frame.
    EXPECT_LT(n->localScale().x, 1.0f);
    EXPECT_LT(window->canvasGroup->alpha, 1.0f);
    EXPECT_TRUE(window->EffectRunning());
    bool overshot = false;
    // The effect takes about 12 frames; the limit of 30 keeps one that never ends from hanging the
    // test.
    for (int i = 0; i < 30 && window->EffectRunning(); ++i) {
        Frame();
        // Sampled in every frame, because the end value of 1 gives no sign that the scale went
        // past it.
        overshot = overshot || n->localScale().x > 1.0f;
    }
    EXPECT_FALSE(window->EffectRunning());
    EXPECT_TRUE(overshot);  // OutBack grows past 1 and settles
    EXPECT_FLOAT_EQ(n->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(window->canvasGroup->alpha, 1.0f);
}

TEST_F(UIWindowManagerTest, AMoveInStartsOffTheCanvasAndEndsAtRest) {
    WriteWindow("ProbeWindow",
                R"("type": "ProbeWindow", "fields": { "ShowEffectType": "FromTop", "ShowEffectTime": 0.1 })");
    ui().ShowForm<ProbeWindow>();
    auto* window = ui().GetForm<ProbeWindow>();
    const float start = window->node()->localPosition().y;
    EXPECT_GT(start, 0.0f);
    // An effect of 0.1 s spans 6 frames of 1/60 s, so 3 frames are half of it. The wide band from
    // 0.2 to 0.8 checks that the window is on its way without fixing the easing.
    Frames(3);  // halfway through
    EXPECT_GT(window->node()->localPosition().y, 0.2f * start);
    EXPECT_LT(window->node()->localPosition().y, 0.8f * start);
    Frames(12);
    EXPECT_FALSE(window->EffectRunning());
    EXPECT_NEAR(window->node()->localPosition().y, 0.0f, 1e-4f);
    EXPECT_NEAR(window->node()->localPosition().x, 0.0f, 1e-4f);
}

TEST_F(UIWindowManagerTest, ACloseEffectRunsOverFramesThenHidesAndResetsTheWindow) {
    WriteWindow("ProbeWindow", R"("type": "ProbeWindow", "fields": { "CloseEffectType": "ToCenterAndFadeOut",
                                   "CloseEffectTime": 0.2, "initScale": 0.4 })");
    ui().ShowForm<ProbeWindow>();
    auto* window = ui().GetForm<ProbeWindow>();
    ui().CloseForm<ProbeWindow>();
    // The window leaves the showing list as soon as the close is asked for, although it stays
    // visible and its close is not counted until the effect ends.
    EXPECT_EQ(ui().GetShowFormCount(), 0);
    EXPECT_EQ(window->closes, 0);
    EXPECT_TRUE(window->uiCanvas->isShow);  // still visible while it closes
    float lowestAlpha = 1;
    for (int i = 0; i < 30 && window->closes == 0; ++i) {
        // Read before the frame is stepped, since the frame that finishes the close also puts the
        // opacity back to 1.
        lowestAlpha = std::min(lowestAlpha, window->canvasGroup->alpha);
        Frame();
    }
    EXPECT_EQ(window->closes, 1);
    EXPECT_LT(lowestAlpha, 0.5f);
    EXPECT_FALSE(window->uiCanvas->isShow);
    EXPECT_FALSE(window->EffectRunning());
    // Opacity and scale have to be restored, because the same window object is used for the next
    // show.
    EXPECT_FLOAT_EQ(window->canvasGroup->alpha, 1.0f);
    EXPECT_FLOAT_EQ(window->node()->localScale().x, 1.0f);
}

TEST_F(UIWindowManagerTest, AFadeOutTakesItsShareOfTheOpacityLeftEachFrame) {
    WriteWindow("ProbeWindow",
                R"("type": "ProbeWindow", "fields": { "CloseEffectType": "FadeOut", "CloseEffectTime": 0.2 })");
    ui().ShowForm<ProbeWindow>();
    auto* window = ui().GetForm<ProbeWindow>();
    // These frames must come before the close: its first fade step is taken inside CloseForm and
    // uses the frame time in force then.
    Frames(2);  // the frame time is now 1/60 s
    ui().CloseForm<ProbeWindow>();
    // Each frame: t grows by the frame time, p = t / 0.2 and opacity <- opacity - opacity * p,
    // so the opacity compounds: 11/12, then 11/12 * 10/12, ..., 0 at t = 0.2.
    float expected = 1;
    int frame = 1;
    for (; frame <= 12; ++frame) {
        // Frame 1 leaves 1 - 1/12 = 0.9167 and frame 2 leaves 0.9167 * 10/12 = 0.7639. A plain
        // linear fade would still be at 0.8333 there.
        expected -= expected * std::min(frame / 12.0f, 1.0f);
        // Holds for frame 12 as well: the opacity is then 0, but the close finishes in the frame
        // stepped after it.
        ASSERT_EQ(window->closes, 0) << "closed early at frame " << frame;
        EXPECT_NEAR(window->canvasGroup->alpha, expected, 1e-4f) << "frame " << frame;
        Frame();
    }
    EXPECT_NEAR(expected, 0.0f, 1e-6f);
    EXPECT_EQ(window->closes, 1);
    EXPECT_FLOAT_EQ(window->canvasGroup->alpha, 1.0f);  // reset for the next show
}

TEST_F(UIWindowManagerTest, ShowingAgainDuringACloseEffectStopsIt) {
    WriteWindow("ProbeWindow",
                R"("type": "ProbeWindow", "fields": { "CloseEffectType": "FadeOut", "CloseEffectTime": 0.2 })");
    ui().ShowForm<ProbeWindow>();
    auto* window = ui().GetForm<ProbeWindow>();
    ui().CloseForm<ProbeWindow>();
    Frame();
    ui().ShowForm<ProbeWindow>();
    // Twenty frames are about 0.33 s, longer than the 0.2 s fade, so a close effect still running
    // would have hidden the window by now.
    Frames(20);
    EXPECT_EQ(window->closes, 0);
    EXPECT_TRUE(window->uiCanvas->isShow);
    EXPECT_EQ(ui().GetShowFormCount(), 1);
}

TEST_F(UIWindowManagerTest, CloseButtonsAndTheDimmingBackgroundComeFromTheTemplate) {
    // The stream is a temporary, destroyed at the end of this statement, so the file is flushed
    // and closed before the window is created from it.
    std::ofstream(engine::Resources::Root() / "UI" / "ProbeWindow.json") << R"({ "name": "ProbeWindow", "layer": "UI",
        "components": [
            { "type": "RectTransform", "fields": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] } },
            { "type": "ProbeWindow", "fields": { "isShowBg": true, "addCloseBtnListenerList": ["btnClose"] } } ],
        "children": [ { "name": "btnClose", "components": [
            { "type": "RectTransform", "fields": { "sizeDelta": [100, 100] } },
            { "type": "Image" }, { "type": "Button" } ] } ] })";
    // Makes the engine read the file just written and not a template it may have kept from before.
    engine->templates().ClearCache();
    UICanvas* canvas = ui().ShowForm<ProbeWindow>();
    ASSERT_NE(canvas, nullptr);
    // The background is the first child of the window's canvas, not part of the window's own
    // template node.
    engine::Node* bg = canvas->node()->GetChild(0);
    EXPECT_EQ(bg->name(), "bg");
    auto* image = bg->GetComponent<engine::Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_FLOAT_EQ(image->color.a, 0.78f);
    // The template names the button only in addCloseBtnListenerList, so a successful close shows
    // that the listener was attached from that list.
    ASSERT_TRUE(engine::EventSystem::current()->PressButton("btnClose"));
    EXPECT_EQ(ui().GetForm<ProbeWindow>()->closes, 1);
    EXPECT_EQ(ui().GetShowFormCount(), 0);
}

TEST_F(UIWindowManagerTest, AMissingTemplateIsNamedAndNothingIsRegistered) {
    EXPECT_EQ(ui().ShowForm<MissingWindow>(), nullptr);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "创建界面发生错误 地址不存在预制体:UI/NoSuchWindow"));
    // A failed creation must leave no entry behind, or a later lookup would find a window that was
    // never built.
    EXPECT_TRUE(ui().createDict.empty());
    EXPECT_EQ(ui().GetShowFormCount(), 0);
    // Passing true makes the failed lookup write the error checked next.
    EXPECT_EQ(ui().GetForm<MissingWindow>(true), nullptr);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "界面还没有初始化:"));
}

TEST_F(UIWindowManagerTest, AWindowClassWithoutPathIsRefused) {
    // The class offers no path to load from, so the show returns null and logs the reason.
    EXPECT_EQ(ui().ShowForm<PathlessWindow>(), nullptr);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "没有找到静态方法:getPath 请先声明方法用于获取路径"));
}

TEST_F(UIWindowManagerTest, ATemplateWithoutTheWindowGetsOneAdded) {
    UICanvas* canvas = ui().ShowForm<UnboundWindow>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "自动添加组件"));
    EXPECT_NE(ui().GetForm<UnboundWindow>(), nullptr);
    // The component added on the fly has to take part in the same show, not just exist afterwards.
    EXPECT_EQ(ui().GetForm<UnboundWindow>()->shows, 1);
}

TEST_F(UIWindowManagerTest, CreatingTwiceReturnsTheSameCanvas) {
    UICanvas* first = ui().CreateForm<ProbeWindow>();
    ASSERT_NE(first, nullptr);
    // Creating does not show: the canvas stays hidden and inactive until ShowForm is called.
    EXPECT_FALSE(first->isShow);
    EXPECT_FALSE(first->node()->activeSelf());
    EXPECT_EQ(ui().CreateForm<ProbeWindow>(), first);
    EXPECT_TRUE(log->Contains("窗口已经创建 无需创建:"));
}

TEST_F(UIWindowManagerTest, LoadingAndMessageNeverAskForTheAdStrategy) {
    ui().ShowForm<UILoading>();
    ui().ShowForm<UIMessage>(std::string("x"));
    ui().CloseForm<UILoading>();
    ui().CloseForm<UIMessage>();
    // Checked before the probe window opens; its open and close then show that the hook was
    // listening all along.
    EXPECT_TRUE(adScenes.empty());
    ui().ShowForm<ProbeWindow>();
    ui().CloseForm<ProbeWindow>();
    EXPECT_EQ(adScenes, (std::vector<std::string>{"func_open", "func_close"}));
}

TEST_F(UIWindowManagerTest, OnUpdateRunsOnlyWhileShowing) {
    ui().ShowForm<ProbeWindow>();
    auto* window = ui().GetForm<ProbeWindow>();
    Frames(3);
    // One update per frame stepped, with none added by the show itself; after the close the count
    // has to stand still.
    EXPECT_EQ(window->updates, 3);
    ui().CloseForm<ProbeWindow>();
    Frames(3);
    EXPECT_EQ(window->updates, 3);
}

}  // namespace
}  // namespace game::test
