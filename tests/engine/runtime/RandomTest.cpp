/*
 * Pins down how Random turns a source of integers into ranges and fractions. Tests replace the
 * source with a lambda that receives the width n and returns a chosen answer, which makes the
 * arithmetic around the draw visible. Without a replaced source, draws come from a generator that
 * a seed makes repeatable. The last test checks that each engine keeps a Random of its own.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "engine/runtime/Engine.h"
#include "engine/runtime/Random.h"

namespace engine {
namespace {

std::vector<int> Draws(Random& random, int count) {
    std::vector<int> out;
    for (int i = 0; i < count; ++i) out.push_back(random.Range(0, 1000));
    return out;
}

TEST(RandomTest, OneSeedGivesOneSeriesOfDraws) {
    Random a, b;
    a.Seed(42);
    b.Seed(42);
    const std::vector<int> first = Draws(a, 20);
    EXPECT_EQ(Draws(b, 20), first);
    b.Seed(43);
    EXPECT_NE(Draws(b, 20), first);
}

TEST(RandomTest, SeedingGoesBackFromAReplacedSourceToTheGenerator) {
    Random a, b;
    a.Seed(7);
    b.SetSource([](int) { return 0; });
    EXPECT_EQ(Draws(b, 5), std::vector<int>(5, 0));
    // Seed also drops the replaced source. If it stayed, every draw would still be 0 and the
    // series could not match that of a.
    b.Seed(7);
    EXPECT_EQ(Draws(b, 20), Draws(a, 20));
}

TEST(RandomTest, RangesAskTheSourceForTheirWidthAndStayInside) {
    Random random;
    std::vector<int> asked;
    int answer = 0;
    random.SetSource([&](int n) {
        asked.push_back(n);
        return answer;
    });
    EXPECT_EQ(random.Range(-3, 4), -3);
    // The source is asked for a number below the width, here 4 - (-3) = 7, and the answer is added
    // to the lower bound: -3 + 6 = 3.
    answer = 6;
    EXPECT_EQ(random.Range(-3, 4), 3);
    answer = 7;  // out of [0, 7): clamped, so the bound still holds
    EXPECT_EQ(random.Range(-3, 4), 3);
    answer = -1;
    EXPECT_EQ(random.Range(-3, 4), -3);
    EXPECT_EQ(asked, (std::vector<int>{7, 7, 7, 7}));

    asked.clear();
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(5, 2), 5);
    EXPECT_TRUE(asked.empty()) << "an empty range draws nothing";

    answer = INT_MAX;
    // The true width does not fit an int, so the source is asked for INT_MAX instead. Its answer
    // of INT_MAX is cut to INT_MAX - 1 and added to INT_MIN, which gives -2.
    EXPECT_EQ(random.Range(INT_MIN, INT_MAX), INT_MIN + (INT_MAX - 1)) << "the widest range is capped, not overflowed";
    EXPECT_EQ(asked, std::vector<int>{INT_MAX});
}

TEST(RandomTest, ValuesAreStepsOfTheUnitIntervalBelowOne) {
    Random random;
    int answer = 0;
    random.SetSource([&](int n) {
        EXPECT_EQ(n, Random::kValueSteps);
        return answer;
    });
    EXPECT_EQ(random.Value(), 0.0f);
    answer = Random::kValueSteps / 2;
    EXPECT_EQ(random.Value(), 0.5f);
    answer = Random::kValueSteps - 1;
    // The highest step is where rounding to float could reach 1, so it is checked from both sides.
    EXPECT_LT(random.Value(), 1.0f);
    EXPECT_GT(random.Value(), 0.9999999f);

    // A null source is allowed, and values are still drawn within the unit interval.
    random.SetSource(nullptr);
    for (int i = 0; i < 1000; ++i) {
        const float v = random.Value();
        EXPECT_GE(v, 0.0f);
        EXPECT_LT(v, 1.0f);
    }
}

TEST(RandomTest, EachEngineHasItsOwnSource) {
    Engine first;
    Engine second;
    first.random().SetSource([](int) { return 1; });
    second.random().SetSource([](int) { return 2; });
    EXPECT_EQ(first.random().Range(0, 10), 1);
    EXPECT_EQ(second.random().Range(0, 10), 2);
}

}  // namespace
}  // namespace engine
