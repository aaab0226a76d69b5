#pragma once

namespace game {

/// A world's achievements as the production formulas read them: the bonus of the
/// collected achievements, added into the value bracket of factories and lounges.
class IAchievementRatioInterface {
public:
    virtual ~IAchievementRatioInterface() = default;
    /// The sum of the collected earnings rewards; 0 while none is collected.
    virtual float GetAchievementRatio() const = 0;
};

}  // namespace game
