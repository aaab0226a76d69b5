#pragma once

#include <string_view>

namespace engine {

class Node;

/// Instantiates the template `path` ("UI/UIMain") under `parent` with the templates
/// of the parent's engine (or of the current engine for a scene root). Null on any
/// problem, after logging it; see TemplateLoader.
Node* Instantiate(std::string_view path, Node* parent = nullptr);

/// Copies a live node tree under `parent`; see TemplateLoader::Instantiate(const Node&, Node*).
Node* Instantiate(const Node& original, Node* parent = nullptr);

}  // namespace engine
