#pragma once

#include <span>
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

inline constexpr EnumEntry<UnlockProgressType> kUnlockProgressTypeEntries[] = {
    {UnlockProgressType::Lock, "Lock"},
    {UnlockProgressType::WaitTimeLock, "WaitTimeLock"},
    {UnlockProgressType::Unlock, "Unlock"},
};
constexpr std::span<const EnumEntry<UnlockProgressType>> EnumEntries(UnlockProgressType) {
    return kUnlockProgressTypeEntries;
}

}  // namespace game
