#pragma once

#include <string_view>
#include <utility>

#include "game/core/EnumNames.h"

namespace game {

/// Where a timed unlock stands. Saved by name.
enum class UnlockProgressType : int {
    Lock = 0,
    WaitTimeLock = 1,  // paid, waiting for the time to pass
    Unlock = 2,
};

template <>
struct EnumNames<UnlockProgressType> {
    static constexpr std::pair<UnlockProgressType, std::string_view> entries[] = {
        {UnlockProgressType::Lock, "Lock"},
        {UnlockProgressType::WaitTimeLock, "WaitTimeLock"},
        {UnlockProgressType::Unlock, "Unlock"},
    };
};

}  // namespace game
