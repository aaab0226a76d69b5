/*
 * Keeps a dictionary from pool type to pool and forwards requests to the pool found there. Handing
 * out starts from a type given by the caller, whereas recycling reads the type from the node's own
 * IPoolInter. Requests for a type without a pool end in FindPoolOrReport, which logs the operation
 * and the type.
 */
#include "game/util/NodePoolManager.h"

#include "game/util/IPoolInter.h"

namespace game {

void NodePoolManager::AddNodePool(PoolType nodeType, PoolTemplate poolTemplate, int defaultCount) {
    if (!CheckPoolTypeExist(nodeType)) {
        engine::Node* poolNode = engine::Node::Create(EnumName(nodeType), node());
        auto* pool = poolNode->AddComponent<PoolComponent>();
        // Registered before any copy is made, so a copy that looks up this type while waking
        // already finds the pool.
        poolDict[nodeType] = pool;
        // Passes a copy of the template, because the original is still needed for the deactivation
        // at the end.
        pool->SetTemplate(poolTemplate);
        pool->defaultCount = defaultCount;
        pool->poolType = nodeType;
        // Comes last, since it reads the template and count set above.
        pool->MakeNodesAhead();
    }
    poolTemplate.DeactivateIfInScene();
}

bool NodePoolManager::CheckPoolTypeExist(PoolType nodeType) const { return GetPool(nodeType) != nullptr; }

PoolComponent* NodePoolManager::GetPool(PoolType nodeType) const {
    auto it = poolDict.find(nodeType);
    // The entry is weak, so a destroyed pool reads as missing and AddNodePool can build a new one
    // in its place.
    return it == poolDict.end() ? nullptr : it->second.Get();
}

PoolComponent* NodePoolManager::FindPoolOrReport(PoolType nodeType, const char* operation) const {
    PoolComponent* pool = GetPool(nodeType);
    if (!pool) ErrLog(operation, ": there is no pool of type ", EnumName(nodeType));
    return pool;
}

engine::Node* NodePoolManager::GetNode(PoolType nodeType, engine::Node* parent) {
    PoolComponent* pool = FindPoolOrReport(nodeType, "GetNode");
    return pool ? pool->GetNode(parent) : nullptr;
}

void NodePoolManager::RecycleNode(engine::Node* node) {
    if (!node || !node->IsAlive()) {
        ErrLog("RecycleNode: no live node given");
        return;
    }
    auto* inter = node->GetComponent<IPoolInter>();
    if (!inter) {
        ErrLog("节点上没有绑定 IPoolInter组件 name:" + node->name());
        return;
    }
    // When the named pool is gone, the error is logged and the node stays where it is, still
    // active.
    if (PoolComponent* pool = FindPoolOrReport(inter->GetPoolType(), "RecycleNode")) pool->RecycleNode(node);
}

void NodePoolManager::RecycleNode(engine::Component* component) {
    if (!component || !component->IsAlive()) {
        ErrLog("RecycleNode: no live component given");
        return;
    }
    RecycleNode(component->node());
}

void NodePoolManager::RecycleAllNode(PoolType nodeType) {
    if (PoolComponent* pool = FindPoolOrReport(nodeType, "RecycleAllNode")) pool->RecycleAllNode();
}

}  // namespace game
