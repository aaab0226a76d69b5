#pragma once

#include <stdexcept>
#include <string_view>

#include "game/ui/EaseCurve.h"
#include "game/ui/ICurve.h"

namespace game {

/// The shared instance of each named easing curve.
class BuiltInCurve {
public:
    /// Raised for an EaseCurve value that names no curve; like any invalid-argument
    /// error it carries the message, and it also names the offending argument.
    class InvalidCurveError : public std::invalid_argument {
    public:
        InvalidCurveError() : std::invalid_argument("Invalid EaseCurve value") {}
        std::string_view ParamName() const { return "curveType"; }
    };

    BuiltInCurve() = delete;

    /// The same object on every call for one value, created on first use and kept for
    /// the process. Throws InvalidCurveError for values outside 0..30.
    static const ICurve& GetCurve(EaseCurve curveType);
};

}  // namespace game
