/*
 * Checks that the numbers and names of EaseCurve and the curve objects handed out by BuiltInCurve
 * stay in step. One table of 31 rows drives the first four tests: a row ties a number to a name, a
 * curve class, the engine easing of the same name and one shared object. The later tests cover
 * what lies around the table: an object surviving SingletonRegistry::DestroyAll, numbers outside 0
 * to 30 raising InvalidCurveError, and names that match no enumerator. Adding a curve means adding
 * a row and moving the out-of-range values, which start at 31.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "engine/tween/Ease.h"
#include "game/core/SingletonRegistry.h"
#include "game/ui/BuiltInCurve.h"
#include "game/ui/curves/EaseFunctionCurve.h"

namespace game {
namespace {

struct NamedCurve {
    int value;
    const char* name;
    // A type_index can be stored in a table and compared by value, which a type_info, being
    // non-copyable, does not allow.
    std::type_index curveClass;
};

// Numbers, names and classes as the game's data and callers rely on them.
const NamedCurve kNamedCurves[] = {
    {0, "Linear", typeid(LinearCurve)},
    {1, "InSine", typeid(InSineCurve)},
    {2, "OutSine", typeid(OutSineCurve)},
    {3, "InOutSine", typeid(InOutSineCurve)},
    {4, "InQuad", typeid(InQuadCurve)},
    {5, "OutQuad", typeid(OutQuadCurve)},
    {6, "InOutQuad", typeid(InOutQuadCurve)},
    {7, "InCubic", typeid(InCubicCurve)},
    {8, "OutCubic", typeid(OutCubicCurve)},
    {9, "InOutCubic", typeid(InOutCubicCurve)},
    {10, "InQuart", typeid(InQuartCurve)},
    {11, "OutQuart", typeid(OutQuartCurve)},
    {12, "InOutQuart", typeid(InOutQuartCurve)},
    {13, "InQuint", typeid(InQuintCurve)},
    {14, "OutQuint", typeid(OutQuintCurve)},
    {15, "InOutQuint", typeid(InOutQuintCurve)},
    {16, "InExpo", typeid(InExpoCurve)},
    {17, "OutExpo", typeid(OutExpoCurve)},
    {18, "InOutExpo", typeid(InOutExpoCurve)},
    {19, "InCirc", typeid(InCircCurve)},
    {20, "OutCirc", typeid(OutCircCurve)},
    {21, "InOutCirc", typeid(InOutCircCurve)},
    {22, "InOutBack", typeid(InOutBackCurve)},
    {23, "InBack", typeid(InBackCurve)},
    {24, "OutBack", typeid(OutBackCurve)},
    {25, "InBounce", typeid(InBounceCurve)},
    {26, "OutBounce", typeid(OutBounceCurve)},
    {27, "InOutBounce", typeid(InOutBounceCurve)},
    {28, "InElastic", typeid(InElasticCurve)},
    {29, "OutElastic", typeid(OutElasticCurve)},
    {30, "InOutElastic", typeid(InOutElasticCurve)},
};

TEST(BuiltInCurveTest, EnumeratorsKeepTheirNumbersAndNames) {
    // With a fixed underlying type, casting a number that has no enumerator, such as -1 or
    // INT_MAX, is well defined; the rejection tests depend on that.
    static_assert(std::is_same_v<std::underlying_type_t<EaseCurve>, std::int32_t>);
    for (const auto& row : kNamedCurves) {
        SCOPED_TRACE(row.name);
        const auto value = static_cast<EaseCurve>(row.value);
        EXPECT_EQ(EnumName(value), row.name);
        EXPECT_EQ(EnumFromName<EaseCurve>(row.name), value);
    }
}

TEST(BuiltInCurveTest, EachValueGivesTheCurveClassOfItsName) {
    for (const auto& row : kNamedCurves) {
        SCOPED_TRACE(row.name);
        const ICurve& curve = BuiltInCurve::GetCurve(static_cast<EaseCurve>(row.value));
        // Applied to a reference to a polymorphic type, typeid gives the class of the object
        // itself, so this compares the concrete curve and not ICurve.
        EXPECT_EQ(std::type_index(typeid(curve)), row.curveClass);
    }
}

TEST(BuiltInCurveTest, EachCurveIsTheEngineEasingOfItsName) {
    // The engine easing is looked up by the curve's name, not through the curve class,
    // so a curve wired to the wrong equation shows here.
    const float points[] = {0.0f, 0.1f, 0.25f, 0.3f, 0.5f, 0.6f, 0.75f, 0.9f, 0.99f, 1.0f};
    for (const auto& row : kNamedCurves) {
        SCOPED_TRACE(row.name);
        const std::optional<engine::Ease> ease = engine::EnumFromName<engine::Ease>(row.name);
        // An assertion, because the optional is dereferenced below; a name the engine lacks ends
        // the whole test.
        ASSERT_TRUE(ease.has_value());
        const ICurve& curve = BuiltInCurve::GetCurve(static_cast<EaseCurve>(row.value));
        // Exact equality is intended: the curve has to return the very float that the engine
        // easing returns, with no rounding of its own.
        for (const float x : points) EXPECT_EQ(curve.Evaluate(x), engine::EvaluateEase(*ease, x)) << "at " << x;
    }
}

TEST(BuiltInCurveTest, EachValueGivesOneSharedInstance) {
    std::set<const ICurve*> seen;
    for (const auto& row : kNamedCurves) {
        SCOPED_TRACE(row.name);
        const auto value = static_cast<EaseCurve>(row.value);
        const ICurve* first = &BuiltInCurve::GetCurve(value);
        EXPECT_EQ(&BuiltInCurve::GetCurve(value), first);
        // The insert reports false when the address is already in the set, which catches two
        // enumerators handing out the same object.
        EXPECT_TRUE(seen.insert(first).second) << "shared with another value";
    }
}

TEST(BuiltInCurveTest, CurvesOutliveAGameRestart) {
    // Windows keep the curve they were given; a restart must not leave it dangling.
    const ICurve* before = &BuiltInCurve::GetCurve(EaseCurve::OutBack);
    SingletonRegistry::DestroyAll();
    EXPECT_EQ(&BuiltInCurve::GetCurve(EaseCurve::OutBack), before);
    // By the OutBack equation at 0.5: 1 - 2.70158 * 0.125 + 1.70158 * 0.25 = 1.0876975.
    EXPECT_NEAR(before->Evaluate(0.5f), 1.0876975f, 1e-6f);
}

TEST(BuiltInCurveTest, ValuesOutsideTheEnumerationAreRejectedNamingTheArgument) {
    for (const int value : {-1, 31, 32, 1000, INT_MIN, INT_MAX}) {
        SCOPED_TRACE(value);
        try {
            BuiltInCurve::GetCurve(static_cast<EaseCurve>(value));
            // Reached only when nothing was thrown; an exception of another type passes the
            // handler and fails the test as well.
            ADD_FAILURE() << "no error raised";
        } catch (const BuiltInCurve::InvalidCurveError& error) {
            EXPECT_STREQ(error.what(), "Invalid EaseCurve value");
            EXPECT_EQ(error.ParamName(), "curveType");
        }
    }
}

TEST(BuiltInCurveTest, TheRejectionIsAnInvalidArgumentError) {
    EXPECT_THROW(BuiltInCurve::GetCurve(static_cast<EaseCurve>(31)), std::invalid_argument);
}

TEST(BuiltInCurveTest, UnknownNamesGiveNoCurveAndUnnamedValuesShowTheirNumber) {
    // Names match by exact spelling: case and surrounding spaces count, and the digits "22" are no
    // name although 22 is InOutBack.
    for (const char* name : {"", "linear", "LINEAR", "InOutback", "Bounce", "Back", "22", " Linear", "Linear "}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(EnumFromName<EaseCurve>(name).has_value());
    }
    EXPECT_EQ(EnumName(static_cast<EaseCurve>(31)), "31");
    EXPECT_EQ(EnumName(static_cast<EaseCurve>(-1)), "-1");
}

}  // namespace
}  // namespace game
