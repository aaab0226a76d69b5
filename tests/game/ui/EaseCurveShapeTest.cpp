/*
 * Checks the shape of the easing curves by sampling them through BuiltInCurve, without looking at
 * how they are computed. A parameterized test compares 31 curves with worked values at five
 * points; the other tests then check properties that hold between those points: exact ends,
 * overshoot, range and direction, symmetry, and continuity where pieces meet. Several tests tie
 * curves to one another, in to out and in-out to in, so an error in one member of a family shows
 * up as a broken relation. Tolerances differ from test to test because they follow the steepness
 * or flatness of the curve at the place sampled.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "game/ui/BuiltInCurve.h"

namespace game {
namespace {

float Ease(EaseCurve curve, float x) { return BuiltInCurve::GetCurve(curve).Evaluate(x); }

// i/steps for i = 0..steps; with a power-of-two step count 1 − x is exact too.
std::vector<float> Grid(int steps) {
    std::vector<float> xs;
    // The loop includes i = steps, so the result has steps + 1 points and holds both 0 and 1:
    // Grid(4) gives 0, 0.25, 0.5, 0.75, 1.
    for (int i = 0; i <= steps; ++i) xs.push_back(static_cast<float>(i) / static_cast<float>(steps));
    return xs;
}

// Quarter points are exact in binary floating point, so the inputs add no rounding error to the
// comparison.
constexpr std::array<float, 5> kPoints = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f};

struct CurvePoints {
    EaseCurve curve;
    // Kept as double so that the reference values carry more digits than the float results they
    // are compared with.
    std::array<double, 5> expected;  // at kPoints
};

// GoogleTest finds this overload by argument-dependent lookup and prints the curve's name in
// failures instead of the raw bytes of the row.
void PrintTo(const CurvePoints& row, std::ostream* os) { *os << EnumName(row.curve); }

// Becomes the suffix of the test name, so a single curve can be picked with a test filter.
// GoogleTest requires suffixes to be unique and free of spaces, which holds as long as each curve
// is listed once.
std::string CurveName(const testing::TestParamInfo<CurvePoints>& info) { return EnumName(info.param.curve); }

class EaseCurvePointsTest : public testing::TestWithParam<CurvePoints> {};

TEST_P(EaseCurvePointsTest, MatchesTheEquationAtQuarterPoints) {
    const CurvePoints& row = GetParam();
    for (std::size_t i = 0; i < kPoints.size(); ++i) {
        SCOPED_TRACE(kPoints[i]);
        // The index pairs a point with its column: for InOutQuad, i = 1 compares the value at 0.25
        // with 1/8.
        EXPECT_NEAR(Ease(row.curve, kPoints[i]), row.expected[i], 1e-6);
    }
}

// Worked out from the equations (c1 = 1.70158, c2 = 2.5949095, c3 = 2.70158,
// c4 = 2π/3, c5 = 2π/4.5, bounce k = 7.5625, d = 2.75); closed forms where short.
INSTANTIATE_TEST_SUITE_P(
    AllCurves, EaseCurvePointsTest,
    testing::Values(CurvePoints{EaseCurve::Linear, {0, 0.25, 0.5, 0.75, 1}},
                    // 1 − cos(π/8), 1 − √½, 1 − cos(3π/8)
                    CurvePoints{EaseCurve::InSine, {0, 0.0761204675, 0.292893219, 0.617316568, 1}},
                    CurvePoints{EaseCurve::OutSine, {0, 0.382683432, 0.707106781, 0.923879533, 1}},
                    // (1 − √½)/2, ½, (1 + √½)/2
                    CurvePoints{EaseCurve::InOutSine, {0, 0.146446609, 0.5, 0.853553391, 1}},
                    CurvePoints{EaseCurve::InQuad, {0, 1.0 / 16, 1.0 / 4, 9.0 / 16, 1}},
                    CurvePoints{EaseCurve::OutQuad, {0, 7.0 / 16, 3.0 / 4, 15.0 / 16, 1}},
                    CurvePoints{EaseCurve::InOutQuad, {0, 1.0 / 8, 0.5, 7.0 / 8, 1}},
                    CurvePoints{EaseCurve::InCubic, {0, 1.0 / 64, 1.0 / 8, 27.0 / 64, 1}},
                    CurvePoints{EaseCurve::OutCubic, {0, 37.0 / 64, 7.0 / 8, 63.0 / 64, 1}},
                    CurvePoints{EaseCurve::InOutCubic, {0, 1.0 / 16, 0.5, 15.0 / 16, 1}},
                    CurvePoints{EaseCurve::InQuart, {0, 1.0 / 256, 1.0 / 16, 81.0 / 256, 1}},
                    CurvePoints{EaseCurve::OutQuart, {0, 175.0 / 256, 15.0 / 16, 255.0 / 256, 1}},
                    CurvePoints{EaseCurve::InOutQuart, {0, 1.0 / 32, 0.5, 31.0 / 32, 1}},
                    CurvePoints{EaseCurve::InQuint, {0, 1.0 / 1024, 1.0 / 32, 243.0 / 1024, 1}},
                    CurvePoints{EaseCurve::OutQuint, {0, 781.0 / 1024, 31.0 / 32, 1023.0 / 1024, 1}},
                    CurvePoints{EaseCurve::InOutQuint, {0, 1.0 / 64, 0.5, 63.0 / 64, 1}},
                    // 2^−7.5, 2^−5, 2^−2.5
                    CurvePoints{EaseCurve::InExpo, {0, 0.00552427173, 1.0 / 32, 0.176776695, 1}},
                    CurvePoints{EaseCurve::OutExpo, {0, 0.823223305, 31.0 / 32, 0.994475728, 1}},
                    CurvePoints{EaseCurve::InOutExpo, {0, 1.0 / 64, 0.5, 63.0 / 64, 1}},
                    // 1 − √(15/16), 1 − √(3/4), 1 − √(7/16)
                    CurvePoints{EaseCurve::InCirc, {0, 0.0317541634, 0.133974596, 0.338562172, 1}},
                    CurvePoints{EaseCurve::OutCirc, {0, 0.661437828, 0.866025404, 0.968245837, 1}},
                    CurvePoints{EaseCurve::InOutCirc, {0, 0.0669872981, 0.5, 0.933012702, 1}},
                    // ¼·(3.5949095·½ − 2.5949095)/2 = −0.0996818…
                    CurvePoints{EaseCurve::InOutBack, {0, -0.0996818437, 0.5, 1.09968184, 1}},
                    CurvePoints{EaseCurve::InBack, {0, -0.0641365625, -0.0876975, 0.182590312, 1}},
                    CurvePoints{EaseCurve::OutBack, {0, 0.817409688, 1.0876975, 1.06413656, 1}},
                    CurvePoints{EaseCurve::InBounce, {0, 0.02734375, 0.234375, 0.52734375, 1}},
                    // k·¼², k·(½ − 1.5/d)² + ¾, k·(¾ − 2.25/d)² + 15/16
                    CurvePoints{EaseCurve::OutBounce, {0, 0.47265625, 0.765625, 0.97265625, 1}},
                    CurvePoints{EaseCurve::InOutBounce, {0, 0.1171875, 0.5, 0.8828125, 1}},
                    // −2^−7.5·sin(−8.25·c4), −2^−5·sin(−5.75·c4) = −1/64, −2^−2.5·sin(−3.25·c4)
                    CurvePoints{EaseCurve::InElastic, {0, -0.00552427173, -1.0 / 64, 0.0883883476, 1}},
                    CurvePoints{EaseCurve::OutElastic, {0, 0.911611652, 1 + 1.0 / 64, 1.00552427, 1}},
                    CurvePoints{EaseCurve::InOutElastic, {0, 0.0119694444, 0.5, 0.988030556, 1}}),
    CurveName);

TEST(EaseCurveShapeTest, PinnedEndPointsAreExact) {
    // These equations miss 0 or 1 by a little; the curves pin both ends.
    for (const EaseCurve curve : {EaseCurve::InExpo, EaseCurve::OutExpo, EaseCurve::InOutExpo, EaseCurve::InElastic,
                                  EaseCurve::OutElastic, EaseCurve::InOutElastic}) {
        SCOPED_TRACE(EnumName(curve));
        // Compared without tolerance. Unpinned, InExpo would give 2^-10, about 0.00098, at 0, and
        // an animation would start slightly off its resting value.
        EXPECT_EQ(Ease(curve, 0.0f), 0.0f);
        EXPECT_EQ(Ease(curve, 1.0f), 1.0f);
    }
}

// The lowest and highest values a curve reaches, each with the x where it is reached. For InBack
// the low point is at x = 2 * 1.70158 / (3 * 2.70158) = 0.4199, where the curve is -0.100004.
// OutBack mirrors it: 1 - 0.4199 = 0.5801 and 1 + 0.100004 = 1.100004.
struct Overshoot {
    EaseCurve curve;
    double lowest;
    double lowestAt;
    double highest;
    double highestAt;
};

TEST(EaseCurveShapeTest, BackAndElasticCurvesLeaveTheUnitRangeByTheirKnownAmounts) {
    // Extremes of the equations, found on a fine grid.
    const Overshoot rows[] = {
        {EaseCurve::InBack, -0.100004, 0.4199, 1.0, 1.0},
        {EaseCurve::OutBack, 0.0, 0.0, 1.100004, 0.5801},
        {EaseCurve::InOutBack, -0.100151, 0.2406, 1.100151, 0.7594},
        {EaseCurve::InElastic, -0.373098, 0.8653, 1.0, 1.0},
        {EaseCurve::OutElastic, 0.0, 0.0, 1.373098, 0.1347},
        {EaseCurve::InOutElastic, -0.118348, 0.4040, 1.118348, 0.5960},
    };
    // 16384 steps put the samples about 0.00006 apart, far closer than the 0.002 allowed for the
    // position of an extreme.
    const std::vector<float> xs = Grid(1 << 14);
    for (const auto& row : rows) {
        SCOPED_TRACE(EnumName(row.curve));
        std::vector<float> ys;
        for (const float x : xs) ys.push_back(Ease(row.curve, x));
        // Both searches return the first of several equal values, so the position is definite even
        // when neighbouring samples round to the same float.
        const auto low = std::min_element(ys.begin(), ys.end());
        const auto high = std::max_element(ys.begin(), ys.end());
        // The height is held much tighter than the position below, because near a smooth extreme a
        // small shift in x hardly changes y.
        EXPECT_NEAR(*low, row.lowest, 1e-5);
        // The values were appended in grid order, so an offset into ys is also the index of its x.
        EXPECT_NEAR(xs[low - ys.begin()], row.lowestAt, 2e-3);
        EXPECT_NEAR(*high, row.highest, 1e-5);
        EXPECT_NEAR(xs[high - ys.begin()], row.highestAt, 2e-3);
    }
}

struct Bounded {
    EaseCurve curve;
    // False demands that the curve falls somewhere, not merely that it may.
    bool monotone;
};

TEST(EaseCurveShapeTest, OtherCurvesStayInTheUnitRangeAndOnlyBouncesTurnBack) {
    const Bounded rows[] = {
        {EaseCurve::Linear, true},       {EaseCurve::InSine, true},    {EaseCurve::OutSine, true},
        {EaseCurve::InOutSine, true},    {EaseCurve::InQuad, true},    {EaseCurve::OutQuad, true},
        {EaseCurve::InOutQuad, true},    {EaseCurve::InCubic, true},   {EaseCurve::OutCubic, true},
        {EaseCurve::InOutCubic, true},   {EaseCurve::InQuart, true},   {EaseCurve::OutQuart, true},
        {EaseCurve::InOutQuart, true},   {EaseCurve::InQuint, true},   {EaseCurve::OutQuint, true},
        {EaseCurve::InOutQuint, true},   {EaseCurve::InExpo, true},    {EaseCurve::OutExpo, true},
        {EaseCurve::InOutExpo, true},    {EaseCurve::InCirc, true},    {EaseCurve::OutCirc, true},
        {EaseCurve::InOutCirc, true},    {EaseCurve::InBounce, false}, {EaseCurve::OutBounce, false},
        {EaseCurve::InOutBounce, false},
    };
    const std::vector<float> xs = Grid(1 << 12);
    for (const auto& row : rows) {
        SCOPED_TRACE(EnumName(row.curve));
        bool turnsBack = false;
        // Starts at the value for x = 0, which is also the first grid point, so the first pass
        // compares a value with itself and cannot count as a turn.
        float previous = Ease(row.curve, 0.0f);
        for (const float x : xs) {
            const float y = Ease(row.curve, x);
            EXPECT_GE(y, -1e-6f) << "at " << x;
            EXPECT_LE(y, 1.0f + 1e-6f) << "at " << x;
            // The slack keeps rounding noise on flat stretches, such as the start of InQuint, from
            // being taken for a fall.
            if (y < previous - 1e-6f) turnsBack = true;
            previous = y;
        }
        // Checked in both directions: a monotone curve that dips fails, and so does a bounce that
        // never comes back down.
        EXPECT_EQ(turnsBack, !row.monotone);
    }
}

const EaseCurve kInOutCurves[] = {
    EaseCurve::InOutSine, EaseCurve::InOutQuad, EaseCurve::InOutCubic, EaseCurve::InOutQuart,  EaseCurve::InOutQuint,
    EaseCurve::InOutExpo, EaseCurve::InOutCirc, EaseCurve::InOutBack,  EaseCurve::InOutBounce, EaseCurve::InOutElastic,
};

TEST(EaseCurveShapeTest, InOutCurvesArePointSymmetricAboutTheMiddle) {
    for (const EaseCurve curve : kInOutCurves) {
        SCOPED_TRACE(EnumName(curve));
        EXPECT_NEAR(Ease(curve, 0.5f), 0.5f, 1e-6f);
        // A half turn about (0.5, 0.5) has to map the curve onto itself. InOutQuad, for example,
        // is 1/8 at 0.25 and 7/8 at 0.75, which add up to 1.
        for (const float x : Grid(256)) EXPECT_NEAR(Ease(curve, 1.0f - x), 1.0f - Ease(curve, x), 2e-6f) << "at " << x;
    }
}

// The order of the two matters and depends on the test: in and out curve in the mirror test,
// in-out and in curve in the double speed test.
struct Pair {
    EaseCurve first;
    EaseCurve second;
};

TEST(EaseCurveShapeTest, InCurvesMirrorTheirOutCurves) {
    // In(x) = 1 − Out(1 − x).
    const Pair rows[] = {
        {EaseCurve::InSine, EaseCurve::OutSine},     {EaseCurve::InQuad, EaseCurve::OutQuad},
        {EaseCurve::InCubic, EaseCurve::OutCubic},   {EaseCurve::InQuart, EaseCurve::OutQuart},
        {EaseCurve::InQuint, EaseCurve::OutQuint},   {EaseCurve::InExpo, EaseCurve::OutExpo},
        {EaseCurve::InCirc, EaseCurve::OutCirc},     {EaseCurve::InBack, EaseCurve::OutBack},
        {EaseCurve::InBounce, EaseCurve::OutBounce}, {EaseCurve::InElastic, EaseCurve::OutElastic},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(EnumName(row.first));
        // For InQuad at 0.25 this compares 1/16 with 1 - OutQuad(0.75) = 1 - 15/16.
        for (const float x : Grid(256))
            EXPECT_NEAR(Ease(row.first, x), 1.0f - Ease(row.second, 1.0f - x), 2e-6f) << "at " << x;
    }
}

TEST(EaseCurveShapeTest, InOutFirstHalvesAreTheInCurveAtDoubleSpeed) {
    // InOut(x) = In(2x) / 2 below the middle. The back and elastic in-out forms use
    // their own constants, so they are not listed.
    const Pair rows[] = {
        {EaseCurve::InOutSine, EaseCurve::InSine},   {EaseCurve::InOutQuad, EaseCurve::InQuad},
        {EaseCurve::InOutCubic, EaseCurve::InCubic}, {EaseCurve::InOutQuart, EaseCurve::InQuart},
        {EaseCurve::InOutQuint, EaseCurve::InQuint}, {EaseCurve::InOutExpo, EaseCurve::InExpo},
        {EaseCurve::InOutCirc, EaseCurve::InCirc},   {EaseCurve::InOutBounce, EaseCurve::InBounce},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(EnumName(row.first));
        for (const float x : Grid(256)) {
            // From the middle on the second piece applies, and 2x would soon leave the in curve's
            // range. The grid ascends, so stopping here leaves the 128 points below 0.5. At 0.25,
            // InOutCubic gives 1/16, which is InCubic(0.5) / 2 = (1/8) / 2.
            if (x >= 0.5f) break;
            EXPECT_NEAR(Ease(row.first, x), Ease(row.second, 2.0f * x) / 2.0f, 2e-6f) << "at " << x;
        }
    }
}

// A curve and the x where two of its pieces meet; a curve with several joins gets a row for each.
struct Join {
    EaseCurve curve;
    float at;
};

TEST(EaseCurveShapeTest, PiecewiseCurvesDoNotJumpWhereTheirPiecesMeet) {
    const Join rows[] = {
        {EaseCurve::OutBounce, 1.0f / 2.75f}, {EaseCurve::OutBounce, 2.0f / 2.75f},
        {EaseCurve::OutBounce, 2.5f / 2.75f}, {EaseCurve::InOutQuad, 0.5f},
        {EaseCurve::InOutCubic, 0.5f},        {EaseCurve::InOutQuart, 0.5f},
        {EaseCurve::InOutQuint, 0.5f},        {EaseCurve::InOutExpo, 0.5f},
        {EaseCurve::InOutCirc, 0.5f},         {EaseCurve::InOutBack, 0.5f},
        {EaseCurve::InOutBounce, 0.5f},       {EaseCurve::InOutElastic, 0.5f},
    };
    // Wide enough to survive float rounding next to the join, so the two samples really fall on
    // different pieces.
    constexpr float gap = 1e-6f;
    for (const auto& row : rows) {
        SCOPED_TRACE(EnumName(row.curve) + " at " + std::to_string(row.at));
        // The tolerance has to leave room for InOutCirc, which is vertical at the middle. A
        // millionth before 0.5 it is already about 0.001 below one half, and as much above it a
        // millionth after, so the samples differ by about 0.002 without any jump.
        EXPECT_NEAR(Ease(row.curve, row.at - gap), Ease(row.curve, row.at + gap), 5e-3f);
    }
}

TEST(EaseCurveShapeTest, BounceTouchesTheGroundBetweenBounces) {
    // Each bounce ends exactly where the next begins, on 1.
    for (const float x : {1.0f / 2.75f, 2.0f / 2.75f, 2.5f / 2.75f, 1.0f}) {
        SCOPED_TRACE(x);
        // At the first join the opening piece gives 7.5625 / 2.75² = 7.5625 / 7.5625 = 1.
        EXPECT_NEAR(Ease(EaseCurve::OutBounce, x), 1.0f, 1e-6f);
    }
}

}  // namespace
}  // namespace game
