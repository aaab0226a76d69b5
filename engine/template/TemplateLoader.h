#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/json/Problem.h"
#include "engine/resources/AssetCache.h"
#include "engine/template/Template.h"
#include "engine/template/TemplateCompiler.h"

namespace engine {

class ComponentRegistry;
class Engine;
class Node;

/// Loads templates by resource name ("UI/UIMain" reads resources/UI/UIMain.json),
/// compiles each once and keeps it, and instantiates them into an engine's scene.
///
/// The file format is described in docs/templates.md. In short, a file is one node:
///
///   { "name": "UIMain", "active": true, "tag": "Untagged", "layer": "UI",
///     "position": [0, 0, 0], "rotation": [0, 0, 0], "scale": [1, 1, 1],
///     "components": [ { "type": "Button", "enabled": true, "fields": { "interactable": false } } ],
///     "children": [ { "name": "Panel", ... },
///                   { "include": "UI/Cell", "name": "Cell_1", "position": [0, -80, 0] } ] }
///
/// Field values are checked against the component registry: numbers, strings, enums
/// by name, [x, y(, z)] vectors, Euler rotations, colours, layer lists, template
/// names, and references by slash path from the template root to a node ("Panel/btnOk")
/// or a component (the path, or {"node": path, "type": "Button"}); lists are arrays.
///
/// Any problem (missing file, bad JSON, unknown component type or field, a value of
/// the wrong kind, an unknown enum name, a reference that leads nowhere, an include
/// loop) is reported with file, place and field; Instantiate then logs it, builds
/// nothing and returns null.
class TemplateLoader {
public:
    TemplateLoader(Engine& engine, const ComponentRegistry& registry);
    ~TemplateLoader();
    TemplateLoader(const TemplateLoader&) = delete;
    TemplateLoader& operator=(const TemplateLoader&) = delete;

    /// The compiled template, or null after logging its problems.
    std::shared_ptr<const Template> Load(std::string_view path);
    /// Whether a template file of that name exists (it may still have errors).
    bool Exists(std::string_view path) const;

    /// A new instance of the template under `parent` (a scene root when null), its
    /// creation and enable run once the whole tree is built; null on any problem.
    Node* Instantiate(std::string_view path, Node* parent = nullptr);
    /// A copy of a live node tree: registered fields are copied, references into the
    /// copied tree are pointed at the copies, references outside it are kept. Null,
    /// with an error logged, when a component's class is not registered.
    Node* Instantiate(const Node& original, Node* parent = nullptr);

    /// The problems of one template (and of what it includes), without building it.
    std::vector<Problem> Validate(std::string_view path);
    /// The problems of every template file below `folder` ("UI"); empty when all are sound.
    std::vector<Problem> ValidateAll(std::string_view folder);

    /// Forgets compiled templates, so changed files are read again.
    void ClearCache();

    /// Other parsed resources the scene's components read by name (animator controllers,
    /// animation clips), kept with the templates for this engine.
    AssetCache& assets() { return assets_; }

private:
    const CompiledTemplate& Compile(const std::string& path);
    const CompiledTemplate* CompileIncluded(const std::string& path, std::string& cycle);
    void DropStaleCache();

    Engine& engine_;
    const ComponentRegistry& registry_;
    std::unordered_map<std::string, CompiledTemplate> cache_;  // by file name
    std::vector<std::string> compiling_;                       // include chain being compiled
    std::uint64_t cachedRevision_ = 0;
    std::filesystem::path cachedRoot_;
    AssetCache assets_;
};

}  // namespace engine
