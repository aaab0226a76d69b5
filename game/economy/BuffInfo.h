#pragma once

#include <cstdint>

#include "game/core/LogClass.h"
#include "game/economy/BuffType.h"
#include "game/economy/IBuffInterface.h"
#include "game/persistence/SaveLongData.h"

namespace game {

/// One timed boost: nothing but its saved end, in local wall-clock ticks (100 ns
/// since 0001-01-01) under "buff_<type name>". Extending it adds to what is left,
/// so the device clock moves it too.
class BuffInfo : public LogClass {
public:
    BuffInfo(BuffType type, IBuffInterface* buffInterface);

    BuffType type;
    SaveLongData endTimeInfo;
    IBuffInterface* buffInterface;

    std::int64_t BuffEndTime() const { return endTimeInfo.data(); }
    /// The current local time is before the end.
    bool IsActive() const;
    /// The strength the buff interface gives this type (0 without an interface).
    float GetBuffRatio() const;
    /// Ends `second` seconds from now when the buff has run out, else `second` later
    /// than it would have (logging "endDate:{0}"); saves and emits BuffInfoChange.
    /// A time that is not a number changes nothing and reports false.
    bool AddBuffTime(float second);
};

}  // namespace game
