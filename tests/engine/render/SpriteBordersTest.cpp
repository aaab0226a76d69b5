/*
 * Checks the reading of a JSON table that gives sprites their four border widths. Faults are
 * collected in a list of problems passed in by the caller, so the tests look at both the borders
 * and that list. A missing table and an unlisted sprite are normal cases, whereas a malformed
 * entry costs only that entry.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/SpriteBorders.h"
#include "engine/template/TemplateTestSupport.h"

using namespace engine;

namespace {

TEST(SpriteBordersTest, ReadsEachSpritesBorderAndLeavesOthersUnsliced) {
    tpltest::TempResources res;
    // The table may begin with a line comment, which strict JSON would not allow.
    res.Write("Sprites/Slices.json", R"(// borders
        { "Sprites/Panel.png": [36, 40, 36, 30], "Sprites/Bar.png": [15, 0, 15.5, 0] })");
    std::vector<Problem> problems;
    const SpriteBorders borders = SpriteBorders::Read(problems);
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(borders.Find("Sprites/Panel.png"), (SpriteBorder{36, 40, 36, 30}));
    EXPECT_EQ(borders.Find("Sprites/Bar.png"), (SpriteBorder{15, 0, 15.5f, 0}));
    // A sprite that is not listed gives an empty border; one with some sides at 0, like the bar,
    // does not count as empty.
    EXPECT_TRUE(borders.Find("Sprites/Gold.png").Empty());
    EXPECT_FALSE(borders.Find("Sprites/Bar.png").Empty());
}

TEST(SpriteBordersTest, NoTableMeansNoSlicedSprites) {
    tpltest::TempResources res;
    std::vector<Problem> problems;
    EXPECT_TRUE(SpriteBorders::Read(problems).entries().empty());
    EXPECT_TRUE(problems.empty());
}

TEST(SpriteBordersTest, EachBadEntryIsNamedAndLeftOut) {
    struct Case {
        const char* name;
        const char* value;
    };
    for (const Case& c : std::vector<Case>{{"three numbers", "[1, 2, 3]"},
                                           {"five numbers", "[1, 2, 3, 4, 5]"},
                                           {"a negative", "[1, 2, -3, 4]"},
                                           {"a text", R"([1, "2", 3, 4])"},
                                           {"not a list", "12"}}) {
        tpltest::TempResources res;
        // A good entry stands before the bad one, to show that a fault does not discard its
        // neighbours.
        res.Write("Sprites/Slices.json",
                  std::string(R"({ "Sprites/Good.png": [1, 1, 1, 1], "Sprites/Bad.png": )") + c.value + " }");
        std::vector<Problem> problems;
        const SpriteBorders borders = SpriteBorders::Read(problems);
        ASSERT_EQ(problems.size(), 1u) << c.name;
        EXPECT_EQ(problems[0].file, "Sprites/Slices.json") << c.name;
        // The problem points at the sprite's key, so the faulty entry can be found in a long
        // table.
        EXPECT_EQ(problems[0].place, "Sprites/Bad.png") << c.name;
        EXPECT_TRUE(borders.Find("Sprites/Bad.png").Empty()) << c.name;
        EXPECT_FALSE(borders.Find("Sprites/Good.png").Empty()) << c.name;
    }
    tpltest::TempResources res;
    // Here the root itself has the wrong type, which gives one problem for the whole table rather
    // than one per element.
    res.Write("Sprites/Slices.json", "[1, 2, 3, 4]");
    std::vector<Problem> problems;
    SpriteBorders::Read(problems);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].message.find("expected an object"), std::string::npos);
}

}  // namespace
