#pragma once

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

template <>
struct EnumNames<AnimationState> {
    static constexpr std::pair<AnimationState, std::string_view> entries[] = {
        {AnimationState::Idle, "Idle"},
        {AnimationState::Run, "Run"},
        {AnimationState::Work, "Work"},
        {AnimationState::Walk, "Walk"},
        {AnimationState::Rest, "Rest"},
    };
};

}  // namespace game
