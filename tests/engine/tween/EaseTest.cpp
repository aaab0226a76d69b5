/*
 * Checks EvaluateEase, which turns a time fraction into an eased progress value, and EnumName,
 * which gives an enumerator's name. The ends are tested for each listed ease and must be exact,
 * while values in between are compared with a small tolerance. A sweep over the fractions then
 * looks at how far the curves leave the range from 0 to 1.
 */
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

using namespace engine;

namespace {

// The list is written by hand, so an enumerator added to Ease is covered by the end checks only
// once it is added here too.
constexpr Ease kAll[] = {
    Ease::Unset,      Ease::Linear,       Ease::InSine,  Ease::OutSine,  Ease::InOutSine,  Ease::InQuad,
    Ease::OutQuad,    Ease::InOutQuad,    Ease::InCubic, Ease::OutCubic, Ease::InOutCubic, Ease::InQuart,
    Ease::OutQuart,   Ease::InOutQuart,   Ease::InQuint, Ease::OutQuint, Ease::InOutQuint, Ease::InExpo,
    Ease::OutExpo,    Ease::InOutExpo,    Ease::InCirc,  Ease::OutCirc,  Ease::InOutCirc,  Ease::InElastic,
    Ease::OutElastic, Ease::InOutElastic, Ease::InBack,  Ease::OutBack,  Ease::InOutBack,  Ease::InBounce,
    Ease::OutBounce,  Ease::InOutBounce,
};

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsExactlyAtOne) {
    for (Ease e : kAll) {
        SCOPED_TRACE(EnumName(e));
        // The comparison is exact on purpose. The usual exponential formula 2^(10(t - 1)) gives
        // about 0.001 at t = 0, so the ends need handling of their own.
        EXPECT_EQ(EvaluateEase(e, 0.0f), 0.0f);
        EXPECT_EQ(EvaluateEase(e, 1.0f), 1.0f);
        // Outside the range the ends hold.
        EXPECT_EQ(EvaluateEase(e, -0.5f), 0.0f);
        EXPECT_EQ(EvaluateEase(e, 1.5f), 1.0f);
    }
}

TEST(EaseTest, MidValuesFollowThePennerEquations) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // The numbers can be worked out by hand: OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75, InCirc at 0.6
    // is 1 - sqrt(1 - 0.36) = 0.2, and InBounce at 0.5 is 1 - 0.765625, the mirror of OutBounce.
    for (const Case c : {
             Case{Ease::Linear, 0.3f, 0.3f},         Case{Ease::InQuad, 0.5f, 0.25f},
             Case{Ease::OutQuad, 0.5f, 0.75f},       Case{Ease::Unset, 0.5f, 0.75f},  // the default is OutQuad
             Case{Ease::InOutQuad, 0.25f, 0.125f},   Case{Ease::InOutQuad, 0.75f, 0.875f},
             Case{Ease::InCubic, 0.5f, 0.125f},      Case{Ease::OutCubic, 0.5f, 0.875f},
             Case{Ease::InSine, 0.5f, 0.29289322f},  Case{Ease::OutSine, 0.5f, 0.70710677f},
             Case{Ease::InOutSine, 0.5f, 0.5f},      Case{Ease::InQuart, 0.5f, 0.0625f},
             Case{Ease::OutQuint, 0.5f, 0.96875f},   Case{Ease::InExpo, 0.5f, 0.03125f},
             Case{Ease::OutExpo, 0.5f, 0.96875f},    Case{Ease::InCirc, 0.6f, 0.2f},
             Case{Ease::OutBounce, 0.5f, 0.765625f}, Case{Ease::OutBounce, 0.2f, 0.3025f},
             Case{Ease::InBounce, 0.5f, 0.234375f},  Case{Ease::InOutBounce, 0.5f, 0.5f},
             Case{Ease::InBack, 0.5f, -0.0876975f},  Case{Ease::OutBack, 0.5f, 1.0876975f},
             Case{Ease::InOutBack, 0.5f, 0.5f},      Case{Ease::OutElastic, 0.5f, 1.015625f},
         }) {
        SCOPED_TRACE(EnumName(c.ease) + " at " + std::to_string(c.t));
        EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 1e-5f);
    }
}

TEST(EaseTest, BackOvershootsAndBounceStaysInRange) {
    float highest = 0, lowest = 0;
    for (int i = 1; i < 100; ++i) {
        float t = static_cast<float>(i) / 100.0f;
        highest = std::max(highest, EvaluateEase(Ease::OutBack, t));
        lowest = std::min(lowest, EvaluateEase(Ease::InBack, t));
        float bounce = EvaluateEase(Ease::OutBounce, t);
        EXPECT_GE(bounce, 0.0f);
        EXPECT_LE(bounce, 1.0f);
    }
    EXPECT_NEAR(highest, 1.1f, 0.01f);
    // InBack mirrors OutBack, as their values at 0.5 add up to 1, so a peak near 1.1 goes with a
    // low near -0.1.
    EXPECT_LT(lowest, -0.09f);
}

TEST(EaseTest, NamesAreTheEnumeratorNames) {
    EXPECT_EQ(EnumName(Ease::OutBounce), "OutBounce");
    EXPECT_EQ(EnumName(Ease::InOutQuad), "InOutQuad");
    // Unset keeps its own name even though it evaluates as OutQuad.
    EXPECT_EQ(EnumName(Ease::Unset), "Unset");
}

}  // namespace
