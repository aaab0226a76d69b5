/*
 * Gives interface tests an engine, an event system, a captured log and short helpers to build
 * canvases, rectangles and buttons. A test makes a canvas first, hangs nodes under it, then queues
 * input and steps the engine, since queued touches take effect only in a step. Button clicks
 * collect in `clicks` and log lines in `log`, which tests compare afterwards. The log's sinks are
 * global, so the fixture replaces them on entry and clears them on exit.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"

namespace engine::test {

/// A plain drawable block, so tests do not depend on what images or labels draw.
class Block : public Graphic {
public:
    Color GetColor() const override { return color; }
    Color color = Color::white();
};

/// An element whose touch test always says no (what the game's TouchIgnore does).
class RefuseTouches : public Component, public ICanvasRaycastFilter {
public:
    // Refuses whatever the point and camera are, so a test can tell a refused touch from one that
    // missed the rectangle.
    bool IsRaycastLocationValid(Vector2, Camera*) override { return false; }
};

// Returns an AssertionResult so that a failed EXPECT_TRUE prints both rectangles. The comparison
// is strict and a NaN makes it false, so a broken layout fails instead of passing unnoticed.
inline ::testing::AssertionResult NearRect(const Rect& actual, const Rect& expected, float tolerance = 1e-3f) {
    if (std::fabs(actual.x - expected.x) < tolerance && std::fabs(actual.y - expected.y) < tolerance &&
        std::fabs(actual.width - expected.width) < tolerance && std::fabs(actual.height - expected.height) < tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "rect (" << actual.x << ", " << actual.y << ", " << actual.width << " x "
                                         << actual.height << ") is not (" << expected.x << ", " << expected.y << ", "
                                         << expected.width << " x " << expected.height << ")";
}

inline ::testing::AssertionResult NearPoint(Vector2 actual, Vector2 expected, float tolerance = 1e-3f) {
    if (std::fabs(actual.x - expected.x) < tolerance && std::fabs(actual.y - expected.y) < tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ") is not (" << expected.x << ", "
                                         << expected.y << ")";
}

/// An engine with a screen, an event system and helpers to build interface trees.
class UiTest : public ::testing::Test {
protected:
    UiTest() {
        // Sinks left by earlier code go first, so the fixture's own sink is the one that receives
        // this test's messages. `log` is a member with an initializer, so it exists before this
        // body runs.
        Log::ClearSinks();
        Log::AddSink(log);
        Node::Create(engine, "EventSystem")->AddComponent<EventSystem>();
    }
    ~UiTest() override {
        // Nodes go while `clicks`, which button listeners write to, and the log sink still exist.
        // Members of a derived fixture are already gone by now, so listeners that write to them
        // must not fire during destruction.
        engine.DestroyAll();
        Log::ClearSinks();
    }

    Input& input() { return engine.input(); }
    EventSystem* events() { return EventSystem::Of(engine); }

    // ASSERT_TRUE works only in a function returning void, and its failure leaves this helper, not
    // the calling test.
    void SetScreen(int width, int height) { ASSERT_TRUE(input().SetScreenSize(width, height)); }

    /// A root canvas with the game's scaler (750 x 1334, expand) and a touch receiver.
    Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0,
                       RenderMode mode = RenderMode::ScreenSpaceOverlay) {
        Node* node = Node::Create(engine, name);
        auto* canvas = node->AddComponent<Canvas>();
        canvas->renderMode = mode;
        canvas->sortingOrder = sortingOrder;
        // The scaler ties canvas units to the screen: at 750 x 1334 one unit is one pixel, and at
        // 1500 x 2668 it is two.
        auto* scaler = node->AddComponent<CanvasScaler>();
        scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
        scaler->referenceResolution = {750, 1334};
        scaler->screenMatchMode = CanvasScaler::ScreenMatchMode::Expand;
        // The canvas needs it for touches to find the graphics below.
        node->AddComponent<GraphicRaycaster>();
        return canvas;
    }

    /// A rectangle under `parent`.
    RectTransform* MakeRect(const std::string& name, Node* parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
                            Vector2 position, Vector2 size) {
        Node* node = Node::Create(engine, name, parent);
        auto* rt = node->AddComponent<RectTransform>();
        rt->anchorMin = anchorMin;
        rt->anchorMax = anchorMax;
        rt->pivot = pivot;
        rt->sizeDelta = size;
        // Set last, once the anchors and pivot that the position is measured from are in place.
        rt->SetAnchoredPosition(position);
        return rt;
    }

    /// A centred block of `size` at `position` (from the parent's centre).
    RectTransform* MakeBlock(const std::string& name, Node* parent, Vector2 position, Vector2 size) {
        // Equal anchors make `size` the real size: {400, 500} at {0, 0} on a 750 x 1334 canvas
        // covers x 175..575 and y 417..917.
        RectTransform* rt = MakeRect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
        rt->node()->AddComponent<Block>();
        return rt;
    }

    /// A button that counts its clicks in `clicks` under its name.
    Button* MakeButton(const std::string& name, Node* parent, Vector2 position, Vector2 size) {
        RectTransform* rt = MakeBlock(name, parent, position, size);
        auto* button = rt->node()->AddComponent<Button>();
        // The name is captured by value, because the reference parameter ends with this call while
        // the listener lives as long as the button.
        button->onClick.AddListener([this, name] { clicks.push_back(name); });
        return button;
    }

    /// Canvas units to screen pixels for an overlay canvas.
    Vector2 ScreenOf(const Node* node) { return RectTransform::ScreenRectOf(node).center(); }

    // Press and release get a frame each, so a tap advances the engine by two frames.
    void Tap(Vector2 p, int finger = 0) {
        input().queue().PushTouchDown(finger, p);
        engine.Step(1 / 60.0f);
        input().queue().PushTouchUp(finger, p);
        engine.Step(1 / 60.0f);
    }

    // Matches a part of the message at the given level, so tests need not repeat the full text.
    bool Logged(LogLevel level, const std::string& part) const { return log->Contains(level, part); }

    // Declared before the engine and therefore destroyed after it, so the sink outlives whatever
    // the engine still logs.
    std::shared_ptr<MemoryLogSink> log = std::make_shared<MemoryLogSink>();
    Engine engine;
    std::vector<std::string> clicks;
};

}  // namespace engine::test
