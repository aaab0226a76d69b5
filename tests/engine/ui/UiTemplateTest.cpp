/*
 * Builds a whole window from a JSON template and checks that the fields named in it reach the
 * components. The fixture writes the template into a folder of its own and points the global
 * resource root there, so "UI/UIShop" loads the text held in kWindow. The tests then instantiate
 * it and look nodes up by path from the window's root. References inside the template, such as a
 * button's graphic or a slider's fill, use the same kind of path.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>

#include "UiTestSupport.h"
#include "engine/resources/Resources.h"
#include "engine/template/TemplateLoader.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VirtualList.h"

using namespace engine;
using namespace engine::test;

namespace {

// A window as a template: every interface component and field a window names.
const char* kWindow = R"({
    "name": "UIShop",
    "components": [
        { "type": "Canvas", "fields": { "renderMode": "ScreenSpaceOverlay", "sortingOrder": 4 } },
        { "type": "CanvasScaler", "fields": { "uiScaleMode": "ScaleWithScreenSize",
            "referenceResolution": [750, 1334], "screenMatchMode": "Expand" } },
        { "type": "GraphicRaycaster" },
        { "type": "CanvasGroup", "fields": { "alpha": 0.5 } }
    ],
    "children": [
        { "name": "Frame", "components": [
            { "type": "RectTransform",
              "fields": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-40, -40] } } ],
          "children": [
            { "name": "btnBuy", "components": [
                { "type": "RectTransform", "fields": { "anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0],
                    "anchoredPosition": [-10, 10], "sizeDelta": [200, 80] } },
                { "type": "Text", "fields": { "text": "Buy", "raycastTarget": true } },
                { "type": "Button", "fields": { "interactable": true, "pressedColor": "#808080",
                    "targetGraphic": "Frame/btnBuy" } } ] },
            { "name": "Volume", "components": [
                { "type": "RectTransform", "fields": { "sizeDelta": [300, 30] } },
                { "type": "Slider", "fields": { "minValue": 0, "maxValue": 10, "wholeNumbers": true, "value": 12,
                    "direction": "BottomToTop", "fillRect": "Frame/Volume/Fill" } } ],
              "children": [ { "name": "Fill", "components": [ { "type": "RectTransform" } ] } ] },
            { "name": "Sound", "components": [
                { "type": "RectTransform" }, { "type": "Toggle", "fields": { "isOn": false } } ] },
            { "name": "List", "components": [
                { "type": "RectTransform", "fields": { "sizeDelta": [400, 300] } },
                { "type": "RectMask2D" },
                { "type": "ScrollRect", "fields": { "content": "Frame/List/Content", "horizontal": false,
                    "movementType": "Clamped", "decelerationRate": 0.2 } },
                { "type": "VirtualList", "fields": { "cellSize": [400, 100], "cellTemplate": "Frame/List/Content/Row",
                    "cellsPerLine": 1, "axis": "Vertical", "paddingTop": 5 } } ],
              "children": [ { "name": "Content", "components": [ { "type": "RectTransform" } ],
                  "children": [ { "name": "Row", "active": false, "components": [
                      { "type": "RectTransform" }, { "type": "Text", "fields": { "text": "row" } } ] } ] } ] }
          ] }
    ]
})";

// Holds the resource root for the length of one test. The old root is read in the initializer
// list, before the body replaces it, so that the destructor can put it back.
class UiTemplateTest : public UiTest {
protected:
    UiTemplateTest() : previous_(Resources::Root()) {
        // The process id keeps test processes running side by side apart, and the counter does the
        // same for fixtures within one process.
        static std::atomic<int> counter{0};
        root_ = std::filesystem::temp_directory_path() /
                ("tycoon-ui-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(root_ / "UI");
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before anything loads it.
        std::ofstream(root_ / "UI" / "UIShop.json") << kWindow;
        Resources::SetRoot(root_);
        // Templates cached under the same name must not answer for the file just written.
        engine.templates().ClearCache();
    }
    // The root is restored before the folder goes, so it does not point at a deleted path. The
    // error code overload keeps a failed removal from throwing out of a destructor.
    ~UiTemplateTest() override {
        Resources::SetRoot(previous_);
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

    std::filesystem::path previous_;
    std::filesystem::path root_;
};

TEST_F(UiTemplateTest, AWindowTemplateBuildsWithItsInterfaceFields) {
    // Twice the reference size of 750 x 1334 in both directions, so the scale is 2 and each
    // template unit covers two pixels.
    SetScreen(1500, 2668);
    Node* window = engine.templates().Instantiate("UI/UIShop");
    // A fatal check, because the lines below dereference the window.
    ASSERT_NE(window, nullptr) << "the template compiles with every interface component";
    EXPECT_EQ(window->GetComponent<Canvas>()->sortingOrder, 4);
    EXPECT_FLOAT_EQ(window->GetComponent<Canvas>()->GetScaleFactor(), 2);
    EXPECT_FLOAT_EQ(window->GetComponent<CanvasGroup>()->alpha, 0.5f);

    // In pixels the frame's inset is 40, the button's margin 20 and its size 400 x 160. Its left
    // edge is at 1500 - 40 - 20 - 400 = 1040 and its bottom at 40 + 20 = 60.
    Node* buy = window->Find("Frame/btnBuy");
    // Frame is inset 20 units from the screen; the button sits 10 in from its bottom-right.
    EXPECT_TRUE(NearRect(RectTransform::ScreenRectOf(buy), {1500 - 40 - 20 - 400, 40 + 20, 400, 160}));
    auto* button = buy->GetComponent<Button>();
    // The template names a node, and the reference resolves to the graphic on it, here the Text
    // beside the button.
    EXPECT_EQ(button->targetGraphic, buy->GetComponent<Text>());
    // Hex 80 is 128, and a colour written without alpha is opaque.
    EXPECT_EQ(button->pressedColor, (Color{128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1}));

    auto* slider = window->Find("Frame/Volume")->GetComponent<Slider>();
    // The template asks for 12 with a maximum of 10.
    EXPECT_FLOAT_EQ(slider->value(), 10) << "a template's value is brought into range";
    EXPECT_EQ(slider->direction, Slider::Direction::BottomToTop);
    // The slider is full and runs upwards, so the fill's upper anchor reaches the top of the bar.
    EXPECT_FLOAT_EQ(slider->fillRect->anchorMax.y, 1);
    EXPECT_FALSE(window->Find("Frame/Sound")->GetComponent<Toggle>()->isOn());

    auto* list = window->Find("Frame/List")->GetComponent<VirtualList>();
    EXPECT_EQ(window->Find("Frame/List")->GetComponent<ScrollRect>()->movementType, ScrollRect::MovementType::Clamped);
    // The template leaves the count to code, so cells are made here. Rows start at 5, 105 and 205
    // within 300 units; the fourth, at 305, is the one that waits. No bindCell is set, and the
    // cells are still made.
    list->SetItemCount(10);
    EXPECT_EQ(list->activeCellCount(), 4) << "300 high: three rows show (after 5 of padding), one more waits";
    // Presses the button through the event system directly, with no touch position involved.
    EXPECT_TRUE(events()->Press(button));
}

TEST_F(UiTemplateTest, ACopiedInterfaceTreeKeepsItsPlaces) {
    Node* window = engine.templates().Instantiate("UI/UIShop");
    ASSERT_NE(window, nullptr);
    Node* buy = window->Find("Frame/btnBuy");
    // The copy goes under the same Frame as the original, because its anchors are resolved against
    // the parent: under a parent of another size the same fields would give another rectangle. The
    // comparison holds at whatever screen size the engine starts with.
    Node* copy = engine.templates().Instantiate(*buy, window->Find("Frame"));
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(NearRect(RectTransform::ScreenRectOf(copy), RectTransform::ScreenRectOf(buy)));
}

}  // namespace
