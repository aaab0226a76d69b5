/*
 * Compiles arbitrary template files against the game's real resources. Each input is written into
 * a temporary resource root and compiled from there, while the templates it includes are compiled
 * on demand and cached across inputs. The list of templates being compiled is shared by the nested
 * calls and reveals include cycles.
 */
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/EngineComponents.h"
#include "engine/template/TemplateCompiler.h"
#include "game/core/GameComponents.h"

namespace {

namespace fs = std::filesystem;

// A resource root that shows the real data through links, plus "Fuzz/Input.json",
// the file under test, so it can include the game's own templates.
struct FuzzRoot {
    // The process id keeps fuzzers running side by side out of each other's folder.
    fs::path dir = fs::temp_directory_path() / ("tycoon-fuzz-template-" + std::to_string(::getpid()));
    engine::ComponentRegistry registry;
    std::map<std::string, engine::CompiledTemplate> cache;  // the game's templates, which never change
    std::vector<std::string> compiling;

    FuzzRoot() {
        engine::Log::ClearSinks();
        fs::remove_all(dir);
        fs::create_directories(dir / "Fuzz");
        for (const auto& entry : fs::directory_iterator(TYCOON_RESOURCES_DIR))
            fs::create_directory_symlink(entry.path(), dir / entry.path().filename());
        engine::Resources::SetRoot(dir);
        engine::RegisterEngineComponents(registry);
        game::RegisterGameComponents(registry);
    }
    // Removes the links themselves without following them, so the real data stays.
    ~FuzzRoot() { fs::remove_all(dir); }

    // The name stays in `compiling` while the includes are resolved, because the callback may come
    // back here through Included. The input is compiled through this method directly, so each run
    // reads its new content.
    engine::CompiledTemplate Compile(const std::string& path) {
        compiling.push_back(engine::TemplateCompiler::FileName(path));
        auto compiled = engine::TemplateCompiler::Compile(
            path, registry, [this](const std::string& p, std::string& cycle) { return Included(p, cycle); });
        compiling.pop_back();
        return compiled;
    }

    // Gives the compiled include, or null with the loop described in `cycle`. With A, B and C in
    // progress, a request for B gives "B -> C -> B".
    const engine::CompiledTemplate* Included(const std::string& path, std::string& cycle) {
        const std::string key = engine::TemplateCompiler::FileName(path);
        for (std::size_t i = 0; i < compiling.size(); ++i) {
            if (compiling[i] != key) continue;
            for (std::size_t j = i; j < compiling.size(); ++j) cycle += compiling[j] + " -> ";
            cycle += key;
            return nullptr;
        }
        auto it = cache.find(key);
        // Compiling may add further templates to the cache before this one is inserted. Map
        // elements do not move, so pointers already handed out stay valid.
        if (it == cache.end()) it = cache.emplace(key, Compile(path)).first;
        return &it->second;
    }
};

}  // namespace

// The input is a template file. It compiles to a template or to problems, never both
// and never neither.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static FuzzRoot root;
    {
        // The inner block closes the stream, so the whole input is in the file before it is
        // compiled.
        std::ofstream out(root.dir / "Fuzz" / "Input.json", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    engine::CompiledTemplate compiled = root.Compile("Fuzz/Input");
    if ((compiled.result != nullptr) == !compiled.problems.empty()) std::abort();
    return 0;
}
