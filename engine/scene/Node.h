#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

class Engine;

/// A scene object: name, tag, drawing layer, activation, a place in the hierarchy,
/// a transform and an ordered list of components. Nodes are created in an engine's
/// scene and owned by their parent (or by the scene when they are roots).
class Node final : public Object {
public:
    /// A new active root node in the current engine's scene, or a child of `parent`.
    static Node* Create(std::string name, Node* parent = nullptr);
    static Node* Create(Engine& engine, std::string name, Node* parent = nullptr);

    /// Destroys the node, its children and their components (OnDisable, then OnDestroy).
    static void Destroy(Node* node);
    /// Destroys one component.
    static void Destroy(Component* component);

    ~Node() override;

    Engine& engine() const { return *engine_; }

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    /// Sets the layer of this node and every node below it.
    void SetLayerRecursively(int layer);

    // Activation -------------------------------------------------------------
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // Hierarchy --------------------------------------------------------------
    Node* parent() const { return parent_; }
    /// Moves the node under `parent` (null: to the scene root), as the last child.
    /// With worldPositionStays the world transform is kept, else the local one.
    void SetParent(Node* parent, bool worldPositionStays = false);
    std::size_t childCount() const { return children_.size(); }
    Node* GetChild(std::size_t index) const { return children_[index].get(); }
    std::size_t GetSiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Node* ancestor) const;
    Node* root();

    /// Slash path below this node ("Panel/btnOk"); inactive nodes are found too.
    Node* Find(std::string_view path) const;
    /// First node of that name anywhere below this one, depth first.
    Node* FindDeep(std::string_view name, bool includeInactive = true) const;
    /// Path from the scene root, e.g. "World/Factory_1/Bench_0".
    std::string GetPath() const;

    /// Survives scene loads. Only roots can be persistent: a child is moved to the root.
    void DontDestroyOnLoad();
    bool persistent() const { return persistent_; }

    // Transform --------------------------------------------------------------
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p) {
        if (!SameBits(p, localPosition_)) LocalTransformChanged();
        localPosition_ = p;
    }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q) {
        if (!SameBits(q, localRotation_)) LocalTransformChanged();
        localRotation_ = q;
    }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) {
        if (!SameBits(s, localScale_)) LocalTransformChanged();
        localScale_ = s;
    }
    Vector3 localEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) { SetLocalRotation(Quaternion::Euler(e)); }

    Vector3 position() const;
    void SetPosition(Vector3 world);
    Quaternion rotation() const;
    void SetRotation(Quaternion world);
    Vector3 eulerAngles() const { return rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    Vector3 lossyScale() const;

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    void LookAt(Vector3 worldTarget, Vector3 worldUp = Vector3::up());
    void Translate(Vector3 worldOffset) { SetPosition(position() + worldOffset); }

    // Components -------------------------------------------------------------
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        return static_cast<T*>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component* AddComponent(std::unique_ptr<Component> component);

    template <class T>
    T* GetComponent() const {
        const std::type_info* type = &typeid(T);
        if (const ComponentLookup* lookup = FindLookup(type)) {
            if (!lookup->owner) return nullptr;
            if (lookup->owner->IsAlive()) return static_cast<T*>(lookup->found);
        }
        return Remember(type, FirstComponent<T>());
    }
    template <class T>
    T* GetOrAddComponent() {
        if (T* t = GetComponent<T>()) return t;
        return AddComponent<T>();
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && c->IsAlive()) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (const auto& child : children_)
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Node* n = this; n; n = n->parent_)
            if (T* t = n->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Engine;
    friend class Component;
    Node(Engine& engine, std::string name);

    // The answers GetComponent gave, by type: the first live component of the type (its
    // owner) or none. Adding a component forgets them all; a remembered owner that has
    // been destroyed since is looked up again. Components only ever join at the end of
    // the list and leave it once dead, so a live remembered one is still the first.
    struct ComponentLookup {
        const std::type_info* type;
        Component* owner;
        void* found;
    };
    template <class T>
    std::pair<Component*, T*> FirstComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && c->IsAlive()) return {c.get(), t};
        return {nullptr, nullptr};
    }
    ComponentLookup* FindLookup(const std::type_info* type) const {
        for (std::uint8_t i = 0; i < nearLookupCount_; ++i)
            if (nearLookups_[i].type == type) return &nearLookups_[i];
        for (ComponentLookup& lookup : farLookups_)
            if (lookup.type == type) return &lookup;
        return nullptr;
    }
    template <class T>
    T* Remember(const std::type_info* type, std::pair<Component*, T*> first) const {
        const ComponentLookup answer{type, first.first, const_cast<void*>(static_cast<const void*>(first.second))};
        if (ComponentLookup* lookup = FindLookup(type)) *lookup = answer;
        else if (nearLookupCount_ < nearLookups_.size()) nearLookups_[nearLookupCount_++] = answer;
        else farLookups_.push_back(answer);
        return first.second;
    }
    void ForgetLookups() {
        nearLookupCount_ = 0;
        farLookups_.clear();
    }

    template <class T>
    static bool SameBits(const T& a, const T& b) {
        static_assert(std::is_trivially_copyable_v<T>);
        return std::memcmp(&a, &b, sizeof(T)) == 0;
    }
    // The world position and rotation are kept from the last time they were asked for
    // until this node's or an ancestor's local transform or parent changes. A node
    // marked stale has every node below it marked too, so marking stops there.
    void LocalTransformChanged() {
        if (worldStale_ != kWorldStale) MarkWorldStale();
    }
    void MarkWorldStale();

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && c->IsAlive()) out.push_back(t);
        for (const auto& child : children_) child->CollectInChildren<T>(out, includeInactive);
    }

    void RefreshActiveInHierarchy();
    void DestroyRecursive();
    std::unique_ptr<Node> DetachFromParent();
    std::vector<std::unique_ptr<Node>>& SiblingList() const;

    Engine* engine_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool persistent_ = false;
    bool destroying_ = false;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Vector3 localPosition_{};
    Quaternion localRotation_{};
    Vector3 localScale_ = Vector3::one();
    static constexpr std::uint8_t kPositionStale = 1, kRotationStale = 2, kWorldStale = 3;
    mutable std::uint8_t worldStale_ = kWorldStale;
    mutable Vector3 worldPosition_{};
    mutable Quaternion worldRotation_{};
    // The first few lookups sit in the node itself, the rest beside it.
    mutable std::uint8_t nearLookupCount_ = 0;
    mutable std::array<ComponentLookup, 4> nearLookups_;
    mutable std::vector<ComponentLookup> farLookups_;
};

template <class T>
T* Component::GetComponent() const {
    return node_ ? node_->GetComponent<T>() : nullptr;
}

}  // namespace engine
