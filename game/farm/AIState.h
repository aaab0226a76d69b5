/*
 * Numbers a farm worker's activities and animation states and ties each number to its name. The
 * EnumEntries overloads use their argument only for its type, to choose the matching table.
 */
#pragma once

#include <span>

#include "game/core/EnumNames.h"

namespace game {

/// What a farm worker is doing.
enum class AIState : int { Idle = 0, Walk = 1, InCollect = 2, InSale = 3 };

// A value added to the enumeration needs its own entry here, as nothing links the two lists.
inline constexpr EnumEntry<AIState> kAIStateEntries[] = {
    {AIState::Idle, "Idle"}, {AIState::Walk, "Walk"}, {AIState::InCollect, "InCollect"}, {AIState::InSale, "InSale"}};
constexpr std::span<const EnumEntry<AIState>> EnumEntries(AIState) { return kAIStateEntries; }

/// The farm worker's animation states: the values of the controller's "AnimatorState".
enum class AIAnimationState : int { Idle = 0, Walk = 1, Carry = 2, Carry_Walk = 3, PickEgg = 4, Finish = 5, Water = 6 };

// The names may differ from the controller's; the numbers may not, since they are the parameter's
// values.
inline constexpr EnumEntry<AIAnimationState> kAIAnimationStateEntries[] = {
    {AIAnimationState::Idle, "Idle"},       {AIAnimationState::Walk, "Walk"},
    {AIAnimationState::Carry, "Carry"},     {AIAnimationState::Carry_Walk, "Carry_Walk"},
    {AIAnimationState::PickEgg, "PickEgg"}, {AIAnimationState::Finish, "Finish"},
    {AIAnimationState::Water, "Water"}};
constexpr std::span<const EnumEntry<AIAnimationState>> EnumEntries(AIAnimationState) {
    return kAIAnimationStateEntries;
}

}  // namespace game
