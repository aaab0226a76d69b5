#pragma once

#include <cstdint>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Node.h"
#include "game/core/BaseMonBehaviour.h"
#include "game/util/IPool.h"
#include "game/util/PoolTemplate.h"

namespace game {

/// A pool of copies of one template. The pool's own node is the parent of the copies
/// at rest; a copy is either resting (inactive, under the pool node, in PoolList) or
/// handed out (active, under the caller's parent, in GetList). Copies are moved and
/// switched on and off, never destroyed by the pool, and the pool never shrinks.
///
/// Both lists hold weak pointers: a copy destroyed by its new owner drops out of the
/// pool instead of dangling, and is never handed out again.
class BasePoolComponent : public BaseMonBehaviour {
public:
    /// A new pool node "BasePool_<template name>" under `selfParent` (or under the scene
    /// node "OtherPool", made when missing) with `defaultCount` copies made ahead; copies
    /// handed out without a parent go under `parent`. A live template that sits under a
    /// parent is switched off afterwards. Null, with an error, when there is nowhere to
    /// build the pool.
    static BasePoolComponent* Init(PoolTemplate poolTemplate, engine::Node* parent, engine::Node* selfParent,
                                   int defaultCount);

    static constexpr const char* OtherPoolName = "OtherPool";

    PoolTemplate poolTemplate;
    /// Where copies go when GetNode is given no parent; none means the scene root.
    engine::Weak<engine::Node> defaultParent;
    /// Resting copies, the one that has rested longest first.
    std::vector<engine::Weak<engine::Node>> PoolList;
    /// Handed-out copies, in the order they were handed out.
    std::vector<engine::Weak<engine::Node>> GetList;
    /// The local scale every handed-out copy gets: the template's.
    engine::Vector3 scaleLocal = engine::Vector3::one();
    int defaultCount = 0;

    /// Takes the template's scale again, in case a live template was rescaled since
    /// it was set.
    void Start() override;
    /// Whether there is a template; logs "拷贝对象为空" when there is none.
    virtual bool CheckConfig();
    /// The copy's IPool, or a BasePool added now.
    virtual IPool* GetPoolComponent(engine::Node* node);

    /// Sets the template and takes its local scale at once, so a pool used in the frame
    /// it was made (before its start step) already hands out correctly scaled copies.
    void SetTemplate(PoolTemplate value);
    /// Makes `defaultCount` copies ahead, resting. Stops at the first copy that fails.
    void MakeNodesAhead();

    /// Hands out the copy that has rested longest, or a new copy when none rests, under
    /// `parent` (defaultParent when null), active, with its ReuseNode called and local
    /// scale scaleLocal. Its local position and rotation are kept relative to the new
    /// parent. Null when there is no template, the parent is destroyed or copying fails.
    engine::Node* GetNode(engine::Node* parent = nullptr);
    /// The handed-out copy's component T. A copy without one goes straight back into
    /// the pool, with an error naming T, and nothing is returned.
    template <class T>
    T* GetNode(engine::Node* parent = nullptr);

    /// Takes a copy back: under the pool node, RecycleNode called, inactive, last in
    /// PoolList. A copy already resting only warns; a node of another pool is taken in
    /// with an error.
    void RecycleNode(engine::Node* node);
    /// Takes back every handed-out copy, the last handed out first.
    void RecycleAllNode();

    // What the pool has done since it was made, kept as it works (read-only).
    /// Copies of the template made, ahead and on demand.
    int CopiesMade() const { return copiesMade_; }
    /// Of those, the copies made because nothing rested when one was asked for.
    int CopiesMadeOnDemand() const { return copiesMadeOnDemand_; }
    /// Engine nodes the copies brought (a copy is a tree); nodes that another pool
    /// made while a copy woke count for that pool only.
    std::uint64_t NodesMade() const { return nodesMade_; }
    /// Copies handed out by GetNode.
    std::int64_t HandedOutCount() const { return handedOut_; }
    /// Handed-out copies taken back by RecycleNode.
    std::int64_t ReturnedCount() const { return returned_; }
    /// Nodes RecycleNode took in that this pool never handed out.
    int AdoptedCount() const { return adopted_; }
    /// Handed-out copies not yet returned and still alive.
    int InUse() const;
    /// Resting copies still alive.
    int Resting() const;

protected:
    /// Every new copy passes through here before it is used.
    virtual void OnCopyMade(engine::Node* copy) {}

private:
    engine::Node* MakeCopy(engine::Node* parent);
    engine::Node* TakeResting();
    void PruneDead();
    void ReportMissingComponent(engine::Node* node, const std::string& typeName);

    int copiesMade_ = 0;
    int copiesMadeOnDemand_ = 0;
    std::uint64_t nodesMade_ = 0;
    std::int64_t handedOut_ = 0;
    std::int64_t returned_ = 0;
    int adopted_ = 0;
    // Nodes already counted by some pool's copy: a copy that takes from another pool
    // while it wakes subtracts those, so each node is counted by one pool only.
    static inline std::uint64_t nodesCountedByCopies_ = 0;
};

template <class T>
T* BasePoolComponent::GetNode(engine::Node* parent) {
    engine::Node* node = GetNode(parent);
    if (!node) return nullptr;
    if (T* component = node->GetComponent<T>()) return component;
    ReportMissingComponent(node, engine::ShortName(engine::DemangleTypeName(typeid(T).name())));
    return nullptr;
}

}  // namespace game
