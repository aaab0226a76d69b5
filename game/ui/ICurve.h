#pragma once

namespace game {

/// An easing curve: maps animation progress to eased progress. Curves hold no state
/// and are shared, so Evaluate is const.
class ICurve {
public:
    virtual ~ICurve() = default;

    /// x is already clamped to [0, 1] by the caller; every curve maps 0 to 0 and 1 to 1,
    /// but back and elastic curves leave [0, 1] in between.
    virtual float Evaluate(float x) const = 0;
};

}  // namespace game
