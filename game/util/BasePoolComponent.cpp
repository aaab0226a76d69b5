/*
 * Builds copies of one template and moves them between two lists of weak pointers, PoolList for
 * those at rest and GetList for those handed out. Init creates the pool node, sets the template
 * and fills PoolList; GetNode takes from its front or falls back on MakeCopy, and RecycleNode
 * appends to its end, so copies are reused in turn. Pool hooks and waking copies run foreign code
 * that may destroy a node, which is why liveness is tested again after such calls. Counters are
 * updated along the way.
 */
#include "game/util/BasePoolComponent.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/runtime/Engine.h"
#include "game/util/BasePool.h"

namespace game {

namespace {

bool Holds(const std::vector<engine::Weak<engine::Node>>& list, const engine::Node* node) {
    return std::any_of(list.begin(), list.end(), [node](const auto& w) { return w.Get() == node; });
}

void DropDead(std::vector<engine::Weak<engine::Node>>& list) {
    list.erase(std::remove_if(list.begin(), list.end(), [](const auto& w) { return !w; }), list.end());
}

}  // namespace

BasePoolComponent* BasePoolComponent::Init(PoolTemplate poolTemplate, engine::Node* parent, engine::Node* selfParent,
                                           int defaultCount) {
    // Built before poolTemplate is moved into the pool below, since the name can't be read from it
    // afterwards.
    const std::string name = "BasePool_" + poolTemplate.name();
    if (selfParent && !selfParent->IsAlive()) {
        engine::Log::Error(name + ": the node to hold the pool is destroyed; no pool is made");
        return nullptr;
    }
    engine::Engine* engine = selfParent ? &selfParent->engine() : engine::Engine::Current();
    if (!engine) {
        engine::Log::Error(name + ": there is no engine to make the pool in");
        return nullptr;
    }
    engine::Node* holder = selfParent;
    if (!holder) {
        holder = engine->FindNodeDeep(OtherPoolName, true);
        if (!holder) holder = engine::Node::Create(*engine, OtherPoolName);
    }
    engine::Node* poolNode = engine::Node::Create(*engine, name, holder);
    auto* pool = poolNode->AddComponent<BasePoolComponent>();
    pool->SetTemplate(std::move(poolTemplate));
    pool->defaultParent = parent;
    pool->defaultCount = defaultCount;
    pool->MakeNodesAhead();
    // Comes after the copies made ahead, so these are taken while the template still has its own
    // active state.
    pool->poolTemplate.DeactivateIfInScene();
    return pool;
}

void BasePoolComponent::Start() {
    if (!poolTemplate.IsLive()) return;  // a stored template's scale cannot change
    if (auto scale = poolTemplate.LocalScale()) scaleLocal = *scale;
}

// GetNode, RecycleNode, RecycleAllNode and MakeNodesAhead all stop here first, so a pool without a
// template neither gives nor takes nodes.
bool BasePoolComponent::CheckConfig() {
    if (poolTemplate.IsSet()) return true;
    ErrLog("拷贝对象为空");
    return false;
}

// An added BasePool is itself an IPool, so the lookup finds it the next time this copy passes
// through and no second one is added.
IPool* BasePoolComponent::GetPoolComponent(engine::Node* node) {
    if (IPool* pool = node->GetComponent<IPool>()) return pool;
    return node->AddComponent<BasePool>();
}

void BasePoolComponent::SetTemplate(PoolTemplate value) {
    poolTemplate = std::move(value);
    // A template that yields no scale leaves scaleLocal at its previous value.
    if (auto scale = poolTemplate.LocalScale()) scaleLocal = *scale;
}

// Copies made here run neither pool hook; their first hook is ReuseNode, when GetNode hands them
// out. A second call adds another defaultCount copies instead of topping up to that number, and a
// failure keeps the copies already made.
void BasePoolComponent::MakeNodesAhead() {
    if (!CheckConfig()) return;
    if (defaultCount < 0) {
        ErrLog("defaultCount must not be negative, got ", defaultCount, "; no copies made ahead");
        return;
    }
    for (int i = 0; i < defaultCount; ++i) {
        engine::Node* copy = MakeCopy(node());
        if (!copy) {
            ErrLog("could not copy the template ", poolTemplate.name(), "; ", i, " of ", defaultCount,
                   " copies made ahead");
            return;
        }
        copy->SetActive(false);
        PoolList.emplace_back(copy);
    }
}

engine::Node* BasePoolComponent::MakeCopy(engine::Node* parent) {
    engine::Engine& engine = node()->engine();
    const std::uint64_t createdBefore = engine.NodesCreated();
    const std::uint64_t countedBefore = nodesCountedByCopies_;
    engine::Node* copy = poolTemplate.Instantiate(parent);
    // Waking copies may make another pool copy its own template inside Instantiate. If 5 nodes
    // were created in total and 2 of them were counted by that other pool, 5 - 0 - 2 leaves 3 for
    // this one, taking createdBefore as 0.
    const std::uint64_t made = engine.NodesCreated() - createdBefore - (nodesCountedByCopies_ - countedBefore);
    nodesMade_ += made;
    nodesCountedByCopies_ += made;
    if (copy) {
        ++copiesMade_;
        OnCopyMade(copy);
    }
    // Waking or OnCopyMade may already have destroyed the copy; callers then see a failed copy,
    // though copiesMade_ has counted it.
    return copy && copy->IsAlive() ? copy : nullptr;
}

engine::Node* BasePoolComponent::TakeResting() {
    while (!PoolList.empty()) {
        engine::Node* node = PoolList.front().Get();
        PoolList.erase(PoolList.begin());
        if (node) return node;  // a destroyed copy is dropped and never handed out
    }
    return nullptr;
}

void BasePoolComponent::PruneDead() {
    DropDead(PoolList);
    DropDead(GetList);
}

engine::Node* BasePoolComponent::GetNode(engine::Node* parent) {
    if (!CheckConfig()) return nullptr;
    if (parent && !parent->IsAlive()) {
        // A copy moved under a destroyed node would be freed with it behind our back.
        ErrLog("GetNode: the parent node is destroyed; nothing handed out");
        return nullptr;
    }
    if (!parent) parent = defaultParent.Get();
    engine::Node* node = TakeResting();
    if (node) {
        // False keeps the local position and rotation, so the copy sits relative to its new parent
        // as it did under the old one.
        node->SetParent(parent, false);
    } else {
        node = MakeCopy(parent);
        if (!node) return nullptr;
        ++copiesMadeOnDemand_;
    }
    // Activation precedes ReuseNode, so the hook works on an active node. The scale is set after
    // the hook and overrides any scale the hook chose.
    node->SetActive(true);
    if (!node->IsAlive()) return nullptr;
    if (IPool* hooks = GetPoolComponent(node)) hooks->ReuseNode();
    if (!node->IsAlive()) return nullptr;  // a hook may destroy its own node
    node->SetLocalScale(scaleLocal);
    // Listed and counted only once it has survived activation and its hook, so a failed hand-out
    // leaves no entry in GetList.
    GetList.emplace_back(node);
    ++handedOut_;
    return node;
}

void BasePoolComponent::RecycleNode(engine::Node* node) {
    if (!CheckConfig()) return;
    PruneDead();
    if (!node) {
        ErrLog("RecycleNode: no node given");
        return;
    }
    if (!node->IsAlive()) {
        ErrLog("RecycleNode: the node ", node->name(), " is destroyed; it cannot come back");
        return;
    }
    auto it = std::find_if(GetList.begin(), GetList.end(), [node](const auto& w) { return w.Get() == node; });
    if (it != GetList.end()) {
        GetList.erase(it);
        ++returned_;
    } else if (Holds(PoolList, node)) {
        WarnLog("此节点已经在缓存池中 不需要重新缓存 " + this->node()->name());
        return;
    } else {
        // Resting means becoming a child of the pool node, so taking in that node or one of its
        // ancestors would close a loop in the tree.
        if (node == this->node() || this->node()->IsChildOf(node)) {
            ErrLog("RecycleNode: ", node->name(), " holds the pool itself and cannot rest in it");
            return;
        }
        ErrLog("此节点不属于此缓存池 " + this->node()->name());
        // From here on an adopted node is treated like the pool's own copies and can be handed out
        // by a later GetNode.
        ++adopted_;
    }
    node->SetParent(this->node(), false);
    if (IPool* hooks = GetPoolComponent(node)) hooks->RecycleNode();
    // The hook may destroy the node; PoolList gets it only if it is still alive.
    if (!node->IsAlive()) return;
    node->SetActive(false);
    PoolList.emplace_back(node);
}

void BasePoolComponent::RecycleAllNode() {
    if (!CheckConfig()) return;
    // RecycleNode erases from GetList, so the loop walks a snapshot. Its weak pointers also skip
    // copies destroyed by an earlier one's hook. With A, B, C handed out and nothing resting,
    // PoolList ends as C, B, A and C goes out next.
    const auto handedOut = GetList;
    for (auto it = handedOut.rbegin(); it != handedOut.rend(); ++it)
        if (engine::Node* node = it->Get()) RecycleNode(node);
    PruneDead();
}

// Counts live entries rather than taking the list's size, because destroyed copies stay listed
// until the next PruneDead.
int BasePoolComponent::InUse() const {
    return static_cast<int>(
        std::count_if(GetList.begin(), GetList.end(), [](const auto& w) { return w.Get() != nullptr; }));
}

int BasePoolComponent::Resting() const {
    return static_cast<int>(
        std::count_if(PoolList.begin(), PoolList.end(), [](const auto& w) { return w.Get() != nullptr; }));
}

// The copy was already counted as handed out, so returning it through RecycleNode keeps both
// counters in step.
void BasePoolComponent::ReportMissingComponent(engine::Node* node, const std::string& typeName) {
    ErrLog("GetNode: ", node->name(), " has no ", typeName, "; it goes back into the pool");
    RecycleNode(node);
}

}  // namespace game
