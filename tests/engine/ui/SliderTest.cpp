/*
 * Checks how a slider keeps its value in range, reports changes and places its fill, and how a
 * toggle reacts to clicks. The slider fixture records each reported value in `heard`, so a test
 * can compare the reports with the calls it made. Values arrive through the setters or through
 * touches on a bar 400 pixels wide, where one pixel is 1/400 of the range. The toggle test builds
 * its own tree on the plain UiTest fixture.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "UiTestSupport.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

using namespace engine;
using namespace engine::test;

namespace {

class SliderTest : public UiTest {
protected:
    SliderTest() {
        Canvas* canvas = MakeCanvas("Canvas");
        RectTransform* bar = MakeBlock("Slider", canvas->node(), {0, 0}, {400, 40});  // screen x 175..575
        slider = bar->node()->AddComponent<Slider>();
        // Stretched over the whole bar with no size of its own, the fill is shaped by its anchors
        // alone, which are what the slider moves.
        fill = MakeRect("Fill", bar->node(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        slider->fillRect = fill;
        slider->onValueChanged.AddListener([this](float v) { heard.push_back(v); });
    }
    Slider* slider = nullptr;
    RectTransform* fill = nullptr;
    std::vector<float> heard;
};

struct ClampCase {
    const char* name;
    float min, max;
    bool whole;
    float set, expected;
};

// Rows are min, max, whole numbers, value set, value expected. In the reversed row the limits 10
// and 0 still bound the value from 0 to 10, so 12 becomes 10. Infinity is a valid input that lands
// on the maximum, unlike a NaN, which is refused.
const ClampCase kClamps[] = {
    {"inside the range", 0, 10, false, 3.25f, 3.25f},
    {"below the minimum", 0, 10, false, -5, 0},
    {"above the maximum", 0, 10, false, 15, 10},
    {"negative range", -8, -2, false, 0, -2},
    {"whole numbers round", 0, 10, true, 3.6f, 4},
    {"whole numbers clamp first", 0, 10, true, 12.7f, 10},
    {"a reversed range still clamps", 10, 0, false, 12, 10},
    {"infinity clamps to the maximum", 0, 1, false, INFINITY, 1},
};

class SliderClamp : public SliderTest, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(SliderClamp, KeepsTheValueInItsRange) {
    const ClampCase& c = GetParam();
    // The range and rounding come first because SetValue applies the ones in force when it is
    // called.
    slider->SetMinValue(c.min);
    slider->SetMaxValue(c.max);
    slider->SetWholeNumbers(c.whole);
    slider->SetValue(c.set);
    EXPECT_FLOAT_EQ(slider->value(), c.expected);
}

// gtest allows no spaces in a test name, so the row's index is used in place of its description:
// case3 is the negative range.
INSTANTIATE_TEST_SUITE_P(Table, SliderClamp, ::testing::ValuesIn(kClamps),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(SliderTest, ANarrowerRangeClampsTheValueItHolds) {
    slider->SetMaxValue(10);
    slider->SetValue(8);
    // The held 8 no longer fits and drops to 5, which is reported like any other change. Raising
    // the maximum to 10 left the value alone and reported nothing.
    slider->SetMaxValue(5);
    EXPECT_FLOAT_EQ(slider->value(), 5);
    EXPECT_EQ(heard, (std::vector<float>{8, 5}));
}

TEST_F(SliderTest, OnlyRealChangesAreTold) {
    slider->SetValue(0.5f);
    slider->SetValue(0.5f);
    slider->SetValueWithoutNotify(0.7f);
    EXPECT_EQ(heard, (std::vector<float>{0.5f}));
    EXPECT_FLOAT_EQ(slider->value(), 0.7f);
}

// NaN compares false with every number, so plain range comparisons would not catch it. Both the
// value and the limit keep what they had, and an error is logged.
TEST_F(SliderTest, NotANumberIsRefused) {
    slider->SetValue(0.3f);
    slider->SetValue(NAN);
    slider->SetMinValue(NAN);
    EXPECT_FLOAT_EQ(slider->value(), 0.3f);
    EXPECT_FLOAT_EQ(slider->minValue(), 0);
    EXPECT_TRUE(Logged(LogLevel::Error, "not a number"));
}

TEST_F(SliderTest, TheFillFollowsTheValue) {
    slider->SetMaxValue(4);
    slider->SetValue(1);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.25f);
    EXPECT_FLOAT_EQ(fill->anchorMax.x, 0.25f);
    // A quarter of the 400 wide bar is 100 pixels from its left edge at 175; the bar is 40 high
    // around y 667, so it starts at 647.
    EXPECT_TRUE(NearRect(fill->GetScreenRect(), {175, 647, 100, 40}));
    // The direction is a plain field, set before SetValue so that the update of the fill uses it.
    // 3 of 4 then covers three quarters from the right: the anchors run from 1 - 0.75 = 0.25 to 1.
    slider->direction = Slider::Direction::RightToLeft;
    slider->SetValue(3);
    EXPECT_FLOAT_EQ(fill->anchorMin.x, 0.25f);
    EXPECT_FLOAT_EQ(fill->anchorMax.x, 1);
}

TEST_F(SliderTest, PressingAndDraggingSetTheValueFromThePointer) {
    slider->SetMaxValue(100);
    input().queue().PushTouchDown(0, {275, 667});  // a quarter along
    engine.Step(1 / 60.0f);
    EXPECT_NEAR(slider->value(), 25, 1e-3f);
    // Two pixels are enough to change the value: (277 - 175) / 400 * 100 = 25.5.
    input().queue().PushTouchMove(0, {277, 667});  // no threshold for a slider
    engine.Step(1 / 60.0f);
    EXPECT_NEAR(slider->value(), 25.5f, 1e-3f);
    // The finger is far past the bar's right end at 575, yet the slider still follows it and stops
    // at the maximum.
    input().queue().PushTouchMove(0, {900, 667});
    engine.Step(1 / 60.0f);
    EXPECT_FLOAT_EQ(slider->value(), 100);
    input().queue().PushTouchUp(0, {900, 667});
    engine.Step(1 / 60.0f);
}

TEST_F(SliderTest, ALockedSliderIgnoresThePointer) {
    slider->interactable = false;
    // This point lies three quarters along the bar, so a slider that took the tap would leave 0.
    Tap({475, 667});
    EXPECT_FLOAT_EQ(slider->value(), 0);
}

TEST_F(UiTest, AToggleFlipsOnAClickAndShowsItsMark) {
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* box = MakeBlock("Toggle", canvas->node(), {0, 0}, {60, 60});
    auto* toggle = box->node()->AddComponent<Toggle>();
    RectTransform* mark = MakeBlock("Check", box->node(), {0, 0}, {40, 40});
    // The mark covers the middle of the box, where the taps land. Taken out of touch tests, it
    // lets them reach the box that carries the toggle.
    mark->node()->GetComponent<Block>()->raycastTarget = false;
    toggle->graphic = mark->node()->GetComponent<Block>();
    std::vector<bool> heard;
    toggle->onValueChanged.AddListener([&](bool on) { heard.push_back(on); });
    // The toggle starts on, so the first tap turns it off and the mark's alpha goes to 0.
    Tap({375, 667});
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FLOAT_EQ(toggle->graphic->tint().a, 0);
    Tap({375, 667});
    EXPECT_TRUE(toggle->isOn());
    EXPECT_FLOAT_EQ(toggle->graphic->tint().a, 1);
    // Silent by design: the list below holds the two taps and no third entry.
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
}

}  // namespace
