#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Marks the node a camera controller looks at.
class SolvedNode : public engine::Component {};

}  // namespace game
