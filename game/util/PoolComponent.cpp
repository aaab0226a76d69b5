/*
 * Marks a pool's resting copies at start, and each node handed to it, with this pool's type.
 */
#include "game/util/PoolComponent.h"

#include "game/util/AbstractPool.h"
#include "game/util/Pool.h"

namespace game {

void PoolComponent::Start() {
    BasePoolComponent::Start();
    for (const auto& resting : PoolList)
        if (engine::Node* node = resting.Get()) GetPoolComponent(node);
}

IPool* PoolComponent::GetPoolComponent(engine::Node* node) {
    AbstractPool* pool = node->GetComponent<AbstractPool>();
    // Added only when the lookup finds nothing, so repeated calls reuse the component.
    if (!pool) pool = node->AddComponent<Pool>();
    pool->SetPoolType(poolType);
    return pool;
}

}  // namespace game
