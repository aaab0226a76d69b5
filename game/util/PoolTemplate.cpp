/*
 * Answers a template's name, scale and copy requests from one of two sources, chosen by isLive_:
 * the weakly held node or the resource path. A live node that has been destroyed never falls back
 * to the path.
 */
#include "game/util/PoolTemplate.h"

#include "engine/runtime/Engine.h"
#include "engine/template/Instantiate.h"
#include "engine/template/Template.h"
#include "engine/template/TemplateLoader.h"

namespace game {

std::string PoolTemplate::name() const {
    if (isLive_) {
        engine::Node* node = node_.Get();
        return node ? node->name() : std::string();
    }
    // "Prefabs/LbText" gives "LbText"; a path without a slash is returned whole.
    const auto slash = path_.rfind('/');
    return slash == std::string::npos ? path_ : path_.substr(slash + 1);
}

std::optional<engine::Vector3> PoolTemplate::LocalScale() const {
    if (isLive_) {
        if (engine::Node* node = node_.Get()) return node->localScale();
        return std::nullopt;
    }
    engine::Engine* engine = engine::Engine::Current();
    if (path_.empty() || !engine) return std::nullopt;
    auto compiled = engine->templates().Load(path_);
    if (!compiled) return std::nullopt;
    return compiled->root().scale;
}

engine::Node* PoolTemplate::Instantiate(engine::Node* parent) const {
    if (isLive_) {
        engine::Node* node = node_.Get();
        return node ? engine::Instantiate(*node, parent) : nullptr;
    }
    return path_.empty() ? nullptr : engine::Instantiate(path_, parent);
}

void PoolTemplate::DeactivateIfInScene() const {
    // Needs no isLive_ check, as node_ is never set for a path.
    engine::Node* node = node_.Get();
    if (node && node->parent()) node->SetActive(false);
}

}  // namespace game
