#pragma once

#include "game/core/BaseMonBehaviour.h"
#include "game/util/IPool.h"

namespace game {

/// The pool hooks doing nothing: what a pool adds to an object that has no IPool of
/// its own, and the base of pooled behaviours that only need some of the hooks.
class BasePool : public BaseMonBehaviour, public IPool {
public:
    void RecycleNode() override {}
    void ReuseNode() override {}
};

}  // namespace game
