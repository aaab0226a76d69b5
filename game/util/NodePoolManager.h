#pragma once

#include <map>
#include <typeinfo>

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "game/core/SingletonMonoBehavior.h"
#include "game/util/PoolComponent.h"
#include "game/util/PoolTemplate.h"
#include "game/util/PoolType.h"

namespace game {

/// One node pool per PoolType, each on a child node of the manager named after its type
/// ("TextAnimation"). Objects of these pools carry an AbstractPool naming their type,
/// through which RecycleNode sends them home.
class NodePoolManager : public SingletonMonoBehavior<NodePoolManager> {
public:
    std::map<PoolType, engine::Weak<PoolComponent>> poolDict;

    /// Makes the pool of `nodeType` with `defaultCount` copies ahead. A pool of that type
    /// that exists already is kept as it is (template and count included). Either way a
    /// live template that sits under a parent is switched off.
    void AddNodePool(PoolType nodeType, PoolTemplate poolTemplate, int defaultCount);
    bool CheckPoolTypeExist(PoolType nodeType) const;
    /// The pool of that type, or null.
    PoolComponent* GetPool(PoolType nodeType) const;

    /// Hands out from the pool of that type. A type without a pool logs an error naming
    /// it and hands out nothing; ask CheckPoolTypeExist first where one may be missing.
    engine::Node* GetNode(PoolType nodeType, engine::Node* parent = nullptr);
    template <class T>
    T* GetNode(PoolType nodeType, engine::Node* parent = nullptr) {
        PoolComponent* pool = FindPoolOrReport(nodeType, "GetNode");
        return pool ? pool->GetNode<T>(parent) : nullptr;
    }

    /// Sends the node to the pool its IPoolInter names. A node without one logs
    /// "节点上没有绑定 IPoolInter组件 name:<name>" and is left untouched.
    void RecycleNode(engine::Node* node);
    /// The same for the node a component sits on.
    void RecycleNode(engine::Component* component);
    void RecycleAllNode(PoolType nodeType);

private:
    PoolComponent* FindPoolOrReport(PoolType nodeType, const char* operation) const;
};

}  // namespace game
