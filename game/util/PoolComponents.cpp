/*
 * Registers the PoolType enum and four pool behaviours with the component registry, each behaviour
 * naming its base.
 */
#include "game/util/PoolComponents.h"

#include "engine/template/ComponentRegistry.h"
#include "game/util/AbstractPool.h"
#include "game/util/BasePool.h"
#include "game/util/NodePoolManager.h"
#include "game/util/Pool.h"
#include "game/util/PoolType.h"

namespace game {

void RegisterPoolComponents(engine::ComponentRegistry& registry) {
    registry.RegisterEnum<PoolType>("PoolType");
    registry.Register<BasePool>("BasePool").Base<BaseMonBehaviour>();
    registry.Register<AbstractPool>("AbstractPool").Base<BaseMonBehaviour>().Field("poolType", &AbstractPool::poolType);
    // Lists no field of its own: poolType is registered on AbstractPool, which is named here as
    // the base.
    registry.Register<Pool>("Pool").Base<AbstractPool>();
    registry.Register<NodePoolManager>("NodePoolManager").Base<BaseMonBehaviour>();
}

}  // namespace game
