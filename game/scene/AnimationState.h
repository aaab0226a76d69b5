/*
 * Pairs each worker animation state with its name and exposes the pairs through EnumEntries.
 */
#pragma once

#include <span>
#include <string_view>
#include <utility>

#include "game/core/EnumNames.h"

namespace game {

/// A worker's animation, the value of its controller's integer "AnimatorState".
enum class AnimationState : int {
    Idle = 0,
    Run = 1,
    Work = 2,
    Walk = 3,
    Rest = 4,
};

inline constexpr EnumEntry<AnimationState> kAnimationStateEntries[] = {
    {AnimationState::Idle, "Idle"}, {AnimationState::Run, "Run"},   {AnimationState::Work, "Work"},
    {AnimationState::Walk, "Walk"}, {AnimationState::Rest, "Rest"},
};
// The parameter is unnamed because only its type matters: it selects this table by overload
// resolution.
constexpr std::span<const EnumEntry<AnimationState>> EnumEntries(AnimationState) { return kAnimationStateEntries; }

}  // namespace game
