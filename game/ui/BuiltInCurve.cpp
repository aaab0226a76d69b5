/*
 * Gives out one shared, read-only object for each named easing curve. GetCurve switches on the
 * value, and each case uses Shared with a different curve class, which gives every class its own
 * static object. The routines in ActionTool and BaseUI keep the returned reference across frames,
 * so it must stay valid for as long as they run.
 */
#include "game/ui/BuiltInCurve.h"

#include "game/ui/curves/EaseFunctionCurve.h"

namespace game {

namespace {

// A function-local static rather than a registered singleton: created on first use and
// untouched by SingletonRegistry::DestroyAll, so a curve a window holds stays valid
// across a game restart.
template <class Curve>
const ICurve& Shared() {
    // C++ runs this initialisation once, even if several threads arrive together, and later calls
    // return the same address. Since callers share the object, it is const and must hold no
    // progress of a single animation; the routines keep their own time.
    static const Curve curve;
    return curve;
}

}  // namespace

const ICurve& BuiltInCurve::GetCurve(EaseCurve curveType) {
    // There is no default case, so a compiler that warns about unhandled enumerators can point out
    // a new curve not yet listed here. Until it has a case, asking for it ends in the throw below.
    // Cases match by value and not by position, so 23 gives InBackCurve although InOutBack is
    // listed before it.
    switch (curveType) {
        case EaseCurve::Linear: return Shared<LinearCurve>();
        case EaseCurve::InSine: return Shared<InSineCurve>();
        case EaseCurve::OutSine: return Shared<OutSineCurve>();
        case EaseCurve::InOutSine: return Shared<InOutSineCurve>();
        case EaseCurve::InQuad: return Shared<InQuadCurve>();
        case EaseCurve::OutQuad: return Shared<OutQuadCurve>();
        case EaseCurve::InOutQuad: return Shared<InOutQuadCurve>();
        case EaseCurve::InCubic: return Shared<InCubicCurve>();
        case EaseCurve::OutCubic: return Shared<OutCubicCurve>();
        case EaseCurve::InOutCubic: return Shared<InOutCubicCurve>();
        case EaseCurve::InQuart: return Shared<InQuartCurve>();
        case EaseCurve::OutQuart: return Shared<OutQuartCurve>();
        case EaseCurve::InOutQuart: return Shared<InOutQuartCurve>();
        case EaseCurve::InQuint: return Shared<InQuintCurve>();
        case EaseCurve::OutQuint: return Shared<OutQuintCurve>();
        case EaseCurve::InOutQuint: return Shared<InOutQuintCurve>();
        case EaseCurve::InExpo: return Shared<InExpoCurve>();
        case EaseCurve::OutExpo: return Shared<OutExpoCurve>();
        case EaseCurve::InOutExpo: return Shared<InOutExpoCurve>();
        case EaseCurve::InCirc: return Shared<InCircCurve>();
        case EaseCurve::OutCirc: return Shared<OutCircCurve>();
        case EaseCurve::InOutCirc: return Shared<InOutCircCurve>();
        case EaseCurve::InOutBack: return Shared<InOutBackCurve>();
        case EaseCurve::InBack: return Shared<InBackCurve>();
        case EaseCurve::OutBack: return Shared<OutBackCurve>();
        case EaseCurve::InBounce: return Shared<InBounceCurve>();
        case EaseCurve::OutBounce: return Shared<OutBounceCurve>();
        case EaseCurve::InOutBounce: return Shared<InOutBounceCurve>();
        case EaseCurve::InElastic: return Shared<InElasticCurve>();
        case EaseCurve::OutElastic: return Shared<OutElasticCurve>();
        case EaseCurve::InOutElastic: return Shared<InOutElasticCurve>();
    }
    // Any other number cast to EaseCurve, e.g. read from data.
    throw InvalidCurveError();
}

}  // namespace game
