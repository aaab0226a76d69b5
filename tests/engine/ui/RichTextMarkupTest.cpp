/*
 * Checks how a marked-up string is cut into styled runs and how it reads with the tags taken out.
 * Parse starts from a base style, lets opening tags change colour, weight, slant or size, and goes
 * back to the outer value when a tag closes. Strip keeps only the text, and a RichText label
 * offers both the marked-up and the plain form. Anything that is not a well-formed known tag stays
 * in the text as written, so ordinary "<" signs survive.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/RichText.h"
#include "engine/ui/RichTextMarkup.h"

using namespace engine;

namespace {

struct StripCase {
    const char* text;
    const char* plain;
};

// Opening and closing tags are judged separately. The tag with the bad value #GG0000 stays as
// text, while its </color> is a valid tag and vanishes, as a closing tag does that matches
// nothing. Tag names ignore case, and an unclosed tag lasts to the end.
const StripCase kStrips[] = {
    {"plain", "plain"},
    {"<color=#FF0000>red</color> text", "red text"},
    {"<b>bold</b> and <i>slanted</i>", "bold and slanted"},
    {"<size=40>big</size>", "big"},
    {"<color=#00FF00><b><size=120%>nested</size></b></color>!", "nested!"},
    {"<COLOR=#ffffff>case</Color>", "case"},
    {"<color=\"red\">quoted</color>", "quoted"},
    {"unknown <u>tags</u> stay", "unknown <u>tags</u> stay"},
    {"bad <color=#GG0000>value</color> stays", "bad <color=#GG0000>value stays"},
    {"a < b and b > c", "a < b and b > c"},
    {"1 < 2 <b>bold</b>", "1 < 2 bold"},
    {"open <b", "open <b"},
    {"unclosed <b>to the end", "unclosed to the end"},
    {"stray </b>closing", "stray closing"},
    {"", ""},
    {"+{0} <color=#FFD700>金币</color>", "+{0} 金币"},
};

class Strip : public ::testing::TestWithParam<StripCase> {};

// The free function and the class's Strip must agree on each row.
TEST_P(Strip, LeavesOnlyTheText) {
    EXPECT_EQ(StripRichText(GetParam().text), GetParam().plain);
    EXPECT_EQ(RichTextMarkup::Strip(GetParam().text), GetParam().plain);
}

INSTANTIATE_TEST_SUITE_P(Table, Strip, ::testing::ValuesIn(kStrips),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

// The size tests count from this size of 30.
const RichTextStyle kBase{Color::white(), false, false, 30};

RichTextStyle With(Color c, bool bold, float size) { return {c, bold, false, size}; }

TEST(RichTextMarkupTest, CutsTheTextIntoStyledRuns) {
    const auto runs = RichTextMarkup::Parse("Cost <color=#FF8000>1.2K</color> <b>now</b>", kBase);
    const std::vector<RichTextRun> expected{
        {"Cost ", kBase},
        {"1.2K", With({1, 128 / 255.0f, 0, 1}, false, 30)},
        {" ", kBase},
        {"now", With(Color::white(), true, 30)},
    };
    EXPECT_EQ(runs, expected);
}

// Closing a colour brings back the one around it, so "c" is red again, and only the last closing
// tag returns to the base white.
TEST(RichTextMarkupTest, ColoursNestAndCloseInOrder) {
    const auto runs = RichTextMarkup::Parse("<color=red>a<color=#0000FF>b</color>c</color>d", kBase);
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].style.color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(runs[1].style.color, (Color{0, 0, 1, 1}));
    EXPECT_EQ(runs[2].style.color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(runs[3].style.color, Color::white());
}

struct ColorCase {
    const char* tag;
    Color color;
};

// Short forms double each digit, so the 8 in #F008 means 88. A fourth or eighth place sets alpha,
// which is otherwise 1. Names may stand in quotes.
const ColorCase kColors[] = {
    {"<color=#336699>", {0x33 / 255.0f, 0x66 / 255.0f, 0x99 / 255.0f, 1}},
    {"<color=#33669980>", {0x33 / 255.0f, 0x66 / 255.0f, 0x99 / 255.0f, 0x80 / 255.0f}},
    {"<color=#F00>", {1, 0, 0, 1}},
    {"<color=#F008>", {1, 0, 0, 0x88 / 255.0f}},
    {"<color=yellow>", {1, 1, 0, 1}},
    {"<color='green'>", {0, 1, 0, 1}},
};

class ColorTag : public ::testing::TestWithParam<ColorCase> {};

TEST_P(ColorTag, ReadsTheColour) {
    const auto runs = RichTextMarkup::Parse(std::string(GetParam().tag) + "x", kBase);
    ASSERT_EQ(runs.size(), 1u);
    const Color c = runs[0].style.color;
    const Color e = GetParam().color;
    EXPECT_NEAR(c.r, e.r, 1e-6f);
    EXPECT_NEAR(c.g, e.g, 1e-6f);
    EXPECT_NEAR(c.b, e.b, 1e-6f);
    EXPECT_NEAR(c.a, e.a, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(Table, ColorTag, ::testing::ValuesIn(kColors),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

struct SizeCase {
    const char* text;
    float size;
};

// Against the base of 30, 50% gives 15 and +6 gives 36. -100 would fall below zero and stops at 0.
// In the last row +2 counts from the current size: 200% of 30 is 60, then 62.
const SizeCase kSizes[] = {
    {"<size=48>x", 48},
    {"<size=50%>x", 15},
    {"<size=+6>x", 36},
    {"<size=-10>x", 20},
    {"<size=-100>x", 0},
    {"<size=12.5>x", 12.5f},
    {"<size=200%><size=+2>x", 62},
};

class SizeTag : public ::testing::TestWithParam<SizeCase> {};

TEST_P(SizeTag, SetsTheSizeAgainstTheBaseOrTheCurrentSize) {
    const auto runs = RichTextMarkup::Parse(GetParam().text, kBase);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_FLOAT_EQ(runs[0].style.size, GetParam().size);
}

INSTANTIATE_TEST_SUITE_P(Table, SizeTag, ::testing::ValuesIn(kSizes),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(RichTextMarkupTest, ABadSizeIsPlainText) {
    EXPECT_EQ(StripRichText("<size=big>x</size>"), "<size=big>x");
    // A minus is accepted as a step down from the current size, but a negative percentage is not a
    // size, so the tag stays as text.
    EXPECT_EQ(StripRichText("<size=-5%>x"), "<size=-5%>x");
}

TEST(RichTextMarkupTest, SizesCloseBackToTheOuterSize) {
    const auto runs = RichTextMarkup::Parse("<size=40>a<size=20>b</size>c</size>d", kBase);
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_FLOAT_EQ(runs[0].style.size, 40);
    EXPECT_FLOAT_EQ(runs[1].style.size, 20);
    EXPECT_FLOAT_EQ(runs[2].style.size, 40);
    EXPECT_FLOAT_EQ(runs[3].style.size, 30);
}

// The empty tags change the style and change it back before any text comes, so they must not split
// the run.
TEST(RichTextMarkupTest, RunsOfTheSameStyleAreJoined) {
    const auto runs = RichTextMarkup::Parse("a<b></b>b<i></i>c", kBase);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, "abc");
}

// The closing tag has no opening one to undo, and the bold that came with the base style must not
// be lost to it.
TEST(RichTextMarkupTest, ABoldBaseStaysBold) {
    RichTextStyle bold = kBase;
    bold.bold = true;
    const auto runs = RichTextMarkup::Parse("x</b>y", bold);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_TRUE(runs[0].style.bold);
}

TEST(RichTextMarkupTest, ARichLabelReadsWithoutItsTags) {
    Engine engine;
    auto* label = Node::Create(engine, "Label")->AddComponent<RichText>();
    // The label keeps this string whole: text() gives it back with its tags, and only
    // GetParsedText leaves them out.
    label->SetText("<color=#FF0000>25aa</color> <b>gold</b>");
    EXPECT_EQ(label->GetParsedText(), "25aa gold");
    EXPECT_EQ(label->text(), "<color=#FF0000>25aa</color> <b>gold</b>");
}

}  // namespace
