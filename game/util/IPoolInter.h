#pragma once

#include "game/util/PoolType.h"

namespace game {

/// Which NodePoolManager pool an object belongs to, so it can be sent home by itself.
class IPoolInter {
public:
    virtual ~IPoolInter() = default;
    virtual PoolType GetPoolType() const = 0;
    virtual void SetPoolType(PoolType type) = 0;
};

}  // namespace game
