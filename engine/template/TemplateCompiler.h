#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/json/Problem.h"
#include "engine/template/Template.h"

namespace engine {

class ComponentRegistry;

/// The outcome of compiling one template file: the template, or the problems that
/// kept it from being made (never both a template and problems).
struct CompiledTemplate {
    std::shared_ptr<const Template> result;
    std::vector<Problem> problems;
};

/// Turns a template file into a Template: reads the JSON, checks every key,
/// component type and field against the registry, decodes values, splices included
/// templates and resolves references to nodes and components.
class TemplateCompiler {
public:
    /// Compiles an included template. Sets `cycle` (e.g. "UI/A -> UI/B -> UI/A") and
    /// returns null when the include would close a loop.
    using IncludeFn = std::function<const CompiledTemplate*(const std::string& path, std::string& cycle)>;

    static CompiledTemplate Compile(const std::string& path, const ComponentRegistry& registry,
                                    const IncludeFn& include);

    /// "UI/UIMain" -> "UI/UIMain.json"; a name with an extension stays as it is.
    static std::string FileName(const std::string& path);
};

}  // namespace engine
