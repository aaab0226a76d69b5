#pragma once

#include "game/config/AchievementType.h"

namespace game {

/// A world's achievements as the production formulas read them (the bonus of the
/// collected achievements, added into the value bracket of factories and lounges) and
/// as the work cycles count them.
class IAchievementRatioInterface {
public:
    virtual ~IAchievementRatioInterface() = default;
    /// The sum of the collected earnings rewards; 0 while none is collected.
    virtual float GetAchievementRatio() const = 0;
    /// Counts `value` towards the achievements of `type` still in progress.
    virtual void AddAchievementInfo(AchievementType type, int value) {
        (void)type;
        (void)value;
    }
};

}  // namespace game
