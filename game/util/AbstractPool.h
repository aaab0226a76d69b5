#pragma once

#include "game/core/BaseMonBehaviour.h"
#include "game/util/IPool.h"
#include "game/util/IPoolInter.h"
#include "game/util/PoolType.h"

namespace game {

/// Base of the objects of NodePoolManager's pools: the pool hooks plus the pool type
/// that leads the object back to its pool. Not created itself; a pool adds a Pool.
class AbstractPool : public BaseMonBehaviour, public IPool, public IPoolInter {
public:
    PoolType poolType = PoolType::None;

    PoolType GetPoolType() const override { return poolType; }
    void SetPoolType(PoolType type) override { poolType = type; }
    void RecycleNode() override {}
    void ReuseNode() override {}

protected:
    AbstractPool() = default;
};

}  // namespace game
