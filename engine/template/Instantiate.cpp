/*
 * Picks the engine whose template loader does the work: the parent's when there is one, otherwise
 * the current engine for a path or the original's own engine for a live node.
 */
#include "engine/template/Instantiate.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/template/TemplateLoader.h"

namespace engine {

Node* Instantiate(std::string_view path, Node* parent) {
    Engine* engine = parent ? &parent->engine() : Engine::Current();
    if (!engine) {
        Log::Error("Template error: " + std::string(path) + ": no engine to instantiate into");
        return nullptr;
    }
    return engine->templates().Instantiate(path, parent);
}

Node* Instantiate(const Node& original, Node* parent) {
    Engine& engine = parent ? parent->engine() : original.engine();
    return engine.templates().Instantiate(original, parent);
}

}  // namespace engine
