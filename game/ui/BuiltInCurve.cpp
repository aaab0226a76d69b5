#include "game/ui/BuiltInCurve.h"

#include "game/ui/curves/InBackCurve.h"
#include "game/ui/curves/InBounceCurve.h"
#include "game/ui/curves/InCircCurve.h"
#include "game/ui/curves/InCubicCurve.h"
#include "game/ui/curves/InElasticCurve.h"
#include "game/ui/curves/InExpoCurve.h"
#include "game/ui/curves/InOutBackCurve.h"
#include "game/ui/curves/InOutBounceCurve.h"
#include "game/ui/curves/InOutCircCurve.h"
#include "game/ui/curves/InOutCubicCurve.h"
#include "game/ui/curves/InOutElasticCurve.h"
#include "game/ui/curves/InOutExpoCurve.h"
#include "game/ui/curves/InOutQuadCurve.h"
#include "game/ui/curves/InOutQuartCurve.h"
#include "game/ui/curves/InOutQuintCurve.h"
#include "game/ui/curves/InOutSineCurve.h"
#include "game/ui/curves/InQuadCurve.h"
#include "game/ui/curves/InQuartCurve.h"
#include "game/ui/curves/InQuintCurve.h"
#include "game/ui/curves/InSineCurve.h"
#include "game/ui/curves/LinearCurve.h"
#include "game/ui/curves/OutBackCurve.h"
#include "game/ui/curves/OutBounceCurve.h"
#include "game/ui/curves/OutCircCurve.h"
#include "game/ui/curves/OutCubicCurve.h"
#include "game/ui/curves/OutElasticCurve.h"
#include "game/ui/curves/OutExpoCurve.h"
#include "game/ui/curves/OutQuadCurve.h"
#include "game/ui/curves/OutQuartCurve.h"
#include "game/ui/curves/OutQuintCurve.h"
#include "game/ui/curves/OutSineCurve.h"

namespace game {

namespace {

// A function-local static rather than a registered singleton: created on first use and
// untouched by SingletonRegistry::DestroyAll, so a curve a window holds stays valid
// across a game restart.
template <class Curve>
const ICurve& Shared() {
    static const Curve curve;
    return curve;
}

}  // namespace

const ICurve& BuiltInCurve::GetCurve(EaseCurve curveType) {
    switch (curveType) {
        case EaseCurve::Linear:
            return Shared<LinearCurve>();
        case EaseCurve::InSine:
            return Shared<InSineCurve>();
        case EaseCurve::OutSine:
            return Shared<OutSineCurve>();
        case EaseCurve::InOutSine:
            return Shared<InOutSineCurve>();
        case EaseCurve::InQuad:
            return Shared<InQuadCurve>();
        case EaseCurve::OutQuad:
            return Shared<OutQuadCurve>();
        case EaseCurve::InOutQuad:
            return Shared<InOutQuadCurve>();
        case EaseCurve::InCubic:
            return Shared<InCubicCurve>();
        case EaseCurve::OutCubic:
            return Shared<OutCubicCurve>();
        case EaseCurve::InOutCubic:
            return Shared<InOutCubicCurve>();
        case EaseCurve::InQuart:
            return Shared<InQuartCurve>();
        case EaseCurve::OutQuart:
            return Shared<OutQuartCurve>();
        case EaseCurve::InOutQuart:
            return Shared<InOutQuartCurve>();
        case EaseCurve::InQuint:
            return Shared<InQuintCurve>();
        case EaseCurve::OutQuint:
            return Shared<OutQuintCurve>();
        case EaseCurve::InOutQuint:
            return Shared<InOutQuintCurve>();
        case EaseCurve::InExpo:
            return Shared<InExpoCurve>();
        case EaseCurve::OutExpo:
            return Shared<OutExpoCurve>();
        case EaseCurve::InOutExpo:
            return Shared<InOutExpoCurve>();
        case EaseCurve::InCirc:
            return Shared<InCircCurve>();
        case EaseCurve::OutCirc:
            return Shared<OutCircCurve>();
        case EaseCurve::InOutCirc:
            return Shared<InOutCircCurve>();
        case EaseCurve::InOutBack:
            return Shared<InOutBackCurve>();
        case EaseCurve::InBack:
            return Shared<InBackCurve>();
        case EaseCurve::OutBack:
            return Shared<OutBackCurve>();
        case EaseCurve::InBounce:
            return Shared<InBounceCurve>();
        case EaseCurve::OutBounce:
            return Shared<OutBounceCurve>();
        case EaseCurve::InOutBounce:
            return Shared<InOutBounceCurve>();
        case EaseCurve::InElastic:
            return Shared<InElasticCurve>();
        case EaseCurve::OutElastic:
            return Shared<OutElasticCurve>();
        case EaseCurve::InOutElastic:
            return Shared<InOutElasticCurve>();
    }
    // Any other number cast to EaseCurve, e.g. read from data.
    throw InvalidCurveError();
}

}  // namespace game
