#pragma once

#include "game/util/AbstractPool.h"

namespace game {

/// The plain AbstractPool a node pool gives objects that carry none.
class Pool : public AbstractPool {
public:
    Pool() = default;
};

}  // namespace game
