#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "engine/math/Vector3.h"
#include "engine/scene/Node.h"

namespace game {

/// What a pool copies: a template in the resources ("Prefabs/LbText") or a live node of
/// the scene. A live node is held weakly, so a pool outliving it simply has no template.
class PoolTemplate {
public:
    PoolTemplate() = default;
    PoolTemplate(std::nullptr_t) {}                                              // NOLINT: converts by design
    PoolTemplate(std::string path) : path_(std::move(path)) {}                   // NOLINT
    PoolTemplate(const char* path) : path_(path ? path : "") {}                  // NOLINT
    PoolTemplate(engine::Node* node) : node_(node), isLive_(node != nullptr) {}  // NOLINT

    /// A path is set, or the live node is still alive.
    bool IsSet() const { return isLive_ ? static_cast<bool>(node_) : !path_.empty(); }
    bool IsLive() const { return isLive_; }
    /// The live node; null for a path or once it is destroyed.
    engine::Node* liveNode() const { return node_.Get(); }
    const std::string& path() const { return path_; }
    /// The template's own name: the last part of the path, or the live node's name.
    std::string name() const;

    /// The template's local scale; none when it cannot be read (the loader logs why).
    std::optional<engine::Vector3> LocalScale() const;
    /// A copy under `parent` (a scene root when null); null after the engine logged why.
    engine::Node* Instantiate(engine::Node* parent) const;
    /// A live template that sits in the scene under a parent is switched off, so only
    /// its copies show; a stored template or a scene root is left as it is.
    void DeactivateIfInScene() const;

private:
    std::string path_;
    engine::Weak<engine::Node> node_;
    bool isLive_ = false;
};

}  // namespace game
