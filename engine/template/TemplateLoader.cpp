/*
 * Loads templates through a cache keyed by file name and builds nodes from them. Load and Validate
 * first drop a stale cache, then Compile either finds the entry or runs the compiler, whose
 * callback comes back through CompileIncluded, so included templates land in the same cache.
 * compiling_ holds the chain of files in progress, which exposes include loops and keeps the cache
 * from being emptied under an outer compile.
 */
#include "engine/template/TemplateLoader.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Engine.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/NodeCloner.h"

namespace engine {

TemplateLoader::TemplateLoader(Engine& engine, const ComponentRegistry& registry)
    : engine_(engine), registry_(registry), cachedRevision_(registry.revision()), cachedRoot_(Resources::Root()) {}

TemplateLoader::~TemplateLoader() = default;

// Does nothing during a compile, because CompileIncluded hands out pointers into cache_ that
// clearing would leave dangling.
void TemplateLoader::DropStaleCache() {
    // A template compiled before a type or field was registered, or read from
    // another resources folder, no longer says what the files mean.
    if (!compiling_.empty()) return;
    auto root = Resources::Root();
    if (registry_.revision() == cachedRevision_ && root == cachedRoot_) return;
    cache_.clear();
    cachedRevision_ = registry_.revision();
    cachedRoot_ = std::move(root);
}

void TemplateLoader::ClearCache() {
    if (compiling_.empty()) cache_.clear();
}

const CompiledTemplate& TemplateLoader::Compile(const std::string& path) {
    const std::string key = TemplateCompiler::FileName(path);
    if (auto it = cache_.find(key); it != cache_.end()) return it->second;
    compiling_.push_back(key);
    CompiledTemplate compiled = TemplateCompiler::Compile(
        path, registry_, [this](const std::string& p, std::string& cycle) { return CompileIncluded(p, cycle); });
    compiling_.pop_back();
    // Failed compiles are cached too, so their problems are returned again without rereading the
    // file. References to unordered_map elements survive later insertions, so this one holds until
    // the cache is cleared.
    return cache_.insert_or_assign(key, std::move(compiled)).first->second;
}

const CompiledTemplate* TemplateLoader::CompileIncluded(const std::string& path, std::string& cycle) {
    const std::string key = TemplateCompiler::FileName(path);
    auto open = std::find(compiling_.begin(), compiling_.end(), key);
    // With A.json and B.json open, including A again gives "A.json -> B.json -> A.json"; files
    // opened before the loop starts are left out.
    if (open != compiling_.end()) {
        for (auto it = open; it != compiling_.end(); ++it) cycle += *it + " -> ";
        cycle += key;
        return nullptr;
    }
    return &Compile(path);
}

std::shared_ptr<const Template> TemplateLoader::Load(std::string_view path) {
    DropStaleCache();
    const CompiledTemplate& compiled = Compile(std::string(path));
    for (const Problem& p : compiled.problems) Log::Error("Template error: " + p.ToString());
    return compiled.result;
}

bool TemplateLoader::Exists(std::string_view path) const {
    const std::string file = TemplateCompiler::FileName(std::string(path));
    return Resources::IsSafeName(file) && Resources::Exists(file);
}

Node* TemplateLoader::Instantiate(std::string_view path, Node* parent) {
    if (parent && !parent->IsAlive()) {
        Log::Error("Template error: " + std::string(path) + ": the parent node is destroyed");
        return nullptr;
    }
    auto compiled = Load(path);
    if (!compiled) return nullptr;
    // The local shared_ptr keeps the template alive through Build, even if the cache is cleared
    // meanwhile.
    return compiled->Build(parent ? parent->engine() : engine_, parent);
}

Node* TemplateLoader::Instantiate(const Node& original, Node* parent) {
    if (parent && !parent->IsAlive()) {
        Log::Error("Template error: cannot copy " + original.GetPath() + ": the parent node is destroyed");
        return nullptr;
    }
    return NodeCloner::Clone(registry_, original, parent);
}

std::vector<Problem> TemplateLoader::Validate(std::string_view path) {
    DropStaleCache();
    return Compile(std::string(path)).problems;
}

std::vector<Problem> TemplateLoader::ValidateAll(std::string_view folder) {
    std::vector<Problem> all;
    for (const std::string& file : Resources::List(folder, ".json")) {
        auto problems = Validate(file);
        all.insert(all.end(), problems.begin(), problems.end());
    }
    // A shared include's problems can come back once for each template that includes it.
    RemoveDuplicates(all);
    return all;
}

}  // namespace engine
