/*
 * Keeps the scene tree, where each node is owned by its parent's child list or by the engine's
 * root list. Activation, reparenting and destruction all go through RefreshActiveInHierarchy,
 * which passes a change to the components and then down the tree. World position and rotation are
 * cached and recomputed when read after being marked stale. Destroying a node runs its callbacks
 * first, then detaches it and hands it to the engine, so its memory outlives the call.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cassert>

#include "engine/runtime/Engine.h"
#include "engine/scene/Behaviour.h"

namespace engine {

Node::Node(Engine& engine, std::string name) : engine_(&engine), name_(std::move(name)) {
    ++engine.nodesCreated_;
    ++engine.nodesAlive_;
}

Node::~Node() { --engine_->nodesAlive_; }

Node* Node::Create(std::string name, Node* parent) {
    Engine* e = parent ? &parent->engine() : Engine::Current();
    assert(e && "no engine: create one before creating nodes");
    return Create(*e, std::move(name), parent);
}

Node* Node::Create(Engine& engine, std::string name, Node* parent) {
    std::unique_ptr<Node> node(new Node(engine, std::move(name)));
    Node* raw = node.get();
    if (parent) {
        raw->parent_ = parent;
        parent->children_.push_back(std::move(node));
    } else {
        engine.roots().push_back(std::move(node));
    }
    // The node is linked first, because the refresh reads parent_ to decide whether it is active.
    raw->RefreshActiveInHierarchy();
    return raw;
}

std::vector<std::unique_ptr<Node>>& Node::SiblingList() const {
    return parent_ ? parent_->children_ : engine_->roots();
}

// The returned pointer is the node's only owner, so the caller must put it in another list or bury
// it. parent_ is cleared last because SiblingList picks the list by it.
std::unique_ptr<Node> Node::DetachFromParent() {
    auto& list = SiblingList();
    auto it = std::find_if(list.begin(), list.end(), [this](const auto& p) { return p.get() == this; });
    assert(it != list.end());
    std::unique_ptr<Node> self = std::move(*it);
    list.erase(it);
    parent_ = nullptr;
    return self;
}

void Node::SetActive(bool active) {
    if (activeSelf_ == active || !IsAlive()) return;
    activeSelf_ = active;
    RefreshActiveInHierarchy();
}

// Recursion stops at a node whose effective state is unchanged: a child switched off itself stays
// inactive when its parent is activated, and its subtree is not visited.
void Node::RefreshActiveInHierarchy() {
    bool want = activeSelf_ && !destroying_ && (parent_ ? parent_->activeInHierarchy_ : true);
    if (want == activeInHierarchy_) return;
    activeInHierarchy_ = want;
    // Components first, then children, each in order; any callback may destroy
    // this node or change the lists, so indexes are re-checked every step.
    for (std::size_t i = 0; i < components_.size() && IsAlive(); ++i) {
        Component* c = components_[i].get();
        if (!c->IsAlive()) continue;
        if (want != activeInHierarchy_) return;  // a callback flipped us back
        if (want) c->HandleActivated();
        else c->HandleDeactivated();
    }
    // A child's callbacks may move it or its siblings elsewhere (DontDestroyOnLoad, a
    // reparent): walk the children as they were, skipping those that have left.
    std::vector<Weak<Node>> children;
    children.reserve(children_.size());
    for (const auto& child : children_) children.emplace_back(child.get());
    for (const auto& weak : children) {
        if (!IsAlive()) return;
        Node* child = weak.Get();
        if (child && child->parent_ == this) child->RefreshActiveInHierarchy();
    }
}

void Node::SetParent(Node* parent, bool worldPositionStays) {
    if (parent == parent_ || parent == this || !IsAlive()) return;
    if (parent && parent->IsChildOf(this)) return;  // would make a cycle
    // Read before detaching, since all three depend on the old chain of parents.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();
    std::unique_ptr<Node> self = DetachFromParent();
    if (parent) {
        parent_ = parent;
        parent->children_.push_back(std::move(self));
        // Only roots carry persistence: LoadScene decides root by root, and a child shares the
        // fate of its root.
        persistent_ = false;
    } else {
        engine_->roots().push_back(std::move(self));
    }
    // The cached world values came from the old parent and must be dropped before the setters
    // below work under the new one.
    MarkWorldStale();
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vector3 ps = parent_ ? parent_->lossyScale() : Vector3::one();
        // World scale 6 under a parent scaled 2 becomes local 3. An axis where the parent's scale
        // is 0 has no quotient, so it takes the world scale as it is.
        auto div = [](float a, float b) { return b != 0 ? a / b : a; };
        SetLocalScale({div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)});
    }
    // Comes last, so callbacks see the node in its final place.
    RefreshActiveInHierarchy();
}

std::size_t Node::GetSiblingIndex() const {
    const auto& list = SiblingList();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return i;
    return 0;
}

void Node::SetSiblingIndex(std::size_t index) {
    auto& list = SiblingList();
    std::size_t from = GetSiblingIndex();
    // The index counts places in the finished list, after the node has been taken out: in A, B, C,
    // moving A to 1 gives B, A, C. Too large an index means the last place.
    index = std::min(index, list.size() - 1);
    if (from == index) return;
    std::unique_ptr<Node> self = std::move(list[from]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(from));
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
}

void Node::SetAsLastSibling() { SetSiblingIndex(SiblingList().size() - 1); }

bool Node::IsChildOf(const Node* ancestor) const {
    for (const Node* n = this; n; n = n->parent_)
        if (n == ancestor) return true;
    return false;
}

Node* Node::root() {
    Node* n = this;
    while (n->parent_) n = n->parent_;
    return n;
}

// Follows one child per path part, inactive ones included. The first living child with a matching
// name is taken, with no return to a later namesake if the rest of the path fails below it. Empty
// parts are skipped, so "a//b" finds the same node as "a/b".
Node* Node::Find(std::string_view path) const {
    const Node* current = this;
    while (!path.empty() && current) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty()) continue;
        const Node* next = nullptr;
        for (const auto& child : current->children_)
            if (child->IsAlive() && child->name_ == part) {
                next = child.get();
                break;
            }
        current = next;
    }
    // Still being at this node means the path held no names, which counts as not found.
    return const_cast<Node*>(current == this ? nullptr : current);
}

// Depth first: a child's whole subtree is searched before its next sibling. Without
// includeInactive, an inactive node hides everything below it.
Node* Node::FindDeep(std::string_view name, bool includeInactive) const {
    for (const auto& child : children_) {
        if (!child->IsAlive() || (!includeInactive && !child->activeInHierarchy_)) continue;
        if (child->name_ == name) return child.get();
        if (Node* found = child->FindDeep(name, includeInactive)) return found;
    }
    return nullptr;
}

std::string Node::GetPath() const { return parent_ ? parent_->GetPath() + "/" + name_ : name_; }

void Node::SetLayerRecursively(int layer) {
    layer_ = layer;
    for (auto& child : children_) child->SetLayerRecursively(layer);
}

void Node::DontDestroyOnLoad() {
    // Persistence is read from roots, so the node leaves its parent first, keeping its place in
    // the world.
    if (parent_) SetParent(nullptr, true);
    persistent_ = true;
}

Component* Node::AddComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->node_ = this;
    components_.push_back(std::move(component));
    ForgetLookups();
    // Registration comes before activation, because HandleActivated can already queue the Start
    // and sync the step lists through StateChanged.
    if (auto* b = dynamic_cast<Behaviour*>(raw)) engine_->RegisterBehaviour(b);
    if (activeInHierarchy_) raw->HandleActivated();
    return raw;
}

// Transform ------------------------------------------------------------------

void Node::MarkWorldStale() {
    worldStale_ = kWorldStale;
    for (const auto& child : children_) child->LocalTransformChanged();
}

// A root's world position is its local one, so worldPosition_ holds a meaningful value only below
// a parent.
Vector3 Node::position() const {
    if (worldStale_ & kPositionStale) {
        if (!parent_) {
            worldStale_ &= ~kPositionStale;
            return localPosition_;
        }
        // The parent's is brought up to date first, so a node up to date never sits
        // below a stale one and marking a change can stop at a stale node.
        parent_->position();
        worldPosition_ = parent_->TransformPoint(localPosition_);
        worldStale_ &= ~kPositionStale;
    }
    return parent_ ? worldPosition_ : localPosition_;
}

void Node::SetPosition(Vector3 world) { SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world); }

Quaternion Node::rotation() const {
    if (worldStale_ & kRotationStale) {
        // Asking the parent also refreshes every stale rotation above, so the rule given in
        // position() holds here too.
        if (parent_) worldRotation_ = parent_->rotation() * localRotation_;
        worldStale_ &= ~kRotationStale;
    }
    return parent_ ? worldRotation_ : localRotation_;
}

void Node::SetRotation(Quaternion world) {
    // World rotation is parent times local, so the parent's inverse goes on the left. Normalizing
    // keeps rounding errors from building up over repeated calls.
    SetLocalRotation(parent_ ? (parent_->rotation().Inverse() * world).Normalized() : world);
}

// Multiplies the scales axis by axis up to the root and ignores rotations between them. It is not
// cached, so each call walks the ancestors.
Vector3 Node::lossyScale() const { return parent_ ? parent_->lossyScale().Scaled(localScale_) : localScale_; }

Vector3 Node::TransformPoint(Vector3 local) const {
    // Scale, then rotation, then offset; InverseTransformPoint undoes them in reverse. Unrotated,
    // with scale 2 and offset 5, x = 1 becomes 7, and back (7 - 5) / 2 = 1.
    Vector3 p = localRotation_ * local.Scaled(localScale_) + localPosition_;
    return parent_ ? parent_->TransformPoint(p) : p;
}

Vector3 Node::InverseTransformPoint(Vector3 world) const {
    Vector3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    Vector3 unrotated = localRotation_.Inverse() * (p - localPosition_);
    // Dividing by exactly 1 changes nothing, and most nodes are not scaled.
    if (localScale_.x == 1.0f && localScale_.y == 1.0f && localScale_.z == 1.0f) return unrotated;
    // An axis scaled to 0 has no inverse, so it yields 0 instead of an infinity or NaN.
    auto div = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
    return {div(unrotated.x, localScale_.x), div(unrotated.y, localScale_.y), div(unrotated.z, localScale_.z)};
}

void Node::LookAt(Vector3 worldTarget, Vector3 worldUp) {
    Vector3 dir = worldTarget - position();
    // A target closer than about 1e-6 gives no usable direction, so the rotation stays as it was.
    if (dir.SqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(dir, worldUp));
}

// Destruction ----------------------------------------------------------------

void Node::Destroy(Node* node) {
    // The destroying_ test turns a second Destroy of this node, made from one of its own
    // callbacks, into a no-op.
    if (!node || !node->IsAlive() || node->destroying_) return;
    node->destroying_ = true;
    // Disable callbacks run while the node still sits in the hierarchy.
    node->RefreshActiveInHierarchy();
    node->DestroyRecursive();
    std::unique_ptr<Node> owned = node->DetachFromParent();
    node->engine_->Bury(std::move(owned));
}

// Children go before the node's own components, so OnDestroy runs from the deepest nodes upward.
// The node is marked destroyed last and still counts as alive while its components' callbacks run.
void Node::DestroyRecursive() {
    destroying_ = true;
    for (std::size_t i = 0; i < children_.size(); ++i) {
        children_[i]->destroying_ = true;
        children_[i]->DestroyRecursive();
    }
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->HandleDestroy();
    MarkDestroyed();
}

void Node::Destroy(Component* component) {
    if (!component || !component->IsAlive()) return;
    Node* node = component->node_;
    component->HandleDestroy();
    auto& list = node->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == component; });
    // OnDisable runs while the component is still alive, so it can re-enter here and move the
    // component out first; nothing is left to bury then.
    if (it == list.end()) return;
    std::unique_ptr<Component> owned = std::move(*it);
    list.erase(it);
    node->engine_->Bury(std::move(owned));
}

}  // namespace engine
