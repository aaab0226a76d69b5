#pragma once

#include "game/economy/BuffType.h"

namespace game {

/// The strength of a buff while it runs, 0 otherwise. A buff that is not registered
/// (tools and tests that start no buffs) simply counts as not running, without the
/// warning BuffManager gives callers that expect it.
float ActiveBuffRatio(BuffType type);

}  // namespace game
