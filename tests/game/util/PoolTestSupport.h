#pragma once

#include <unistd.h>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"
#include "engine/template/ComponentRegistry.h"
#include "game/startup/GameComponents.h"
#include "game/support/GameTest.h"
#include "game/util/BasePool.h"
#include "game/util/PoolComponents.h"

namespace game::test {

/// A pooled behaviour that notes every hook call into a shared journal, so tests see
/// the order in which copies are handed out and taken back.
class PoolProbe : public BasePool {
public:
    std::string id;
    int reused = 0;
    int recycled = 0;

    static inline std::vector<std::string>* journal = nullptr;

    void ReuseNode() override {
        ++reused;
        Note("reuse ");
    }
    void RecycleNode() override {
        ++recycled;
        Note("recycle ");
    }

private:
    void Note(const std::string& what) const {
        if (journal) journal->push_back(what + id);
    }
};

/// A resources folder of its own, with templates the test writes; the previous root
/// comes back afterwards.
class TempPrefabs {
public:
    TempPrefabs() : previous_(engine::Resources::Root()) {
        static std::atomic<int> counter{0};
        root_ = std::filesystem::temp_directory_path() /
                ("tycoon-pool-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(root_);
        engine::Resources::SetRoot(root_);
    }
    ~TempPrefabs() {
        engine::Resources::SetRoot(previous_);
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    TempPrefabs(const TempPrefabs&) = delete;
    TempPrefabs& operator=(const TempPrefabs&) = delete;

    void Write(const std::string& name, const std::string& text) const {
        const auto file = root_ / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

private:
    std::filesystem::path previous_;
    std::filesystem::path root_;
};

/// The game test with the pool behaviours (and the probe) known to the engine, as the
/// game registers them, so live templates carrying them can be copied.
class PoolTest : public GameTest {
protected:
    PoolTest() {
        engine::ComponentRegistry& registry = engine->components();
        RegisterGameComponents(registry);
        if (!registry.Find("BasePool")) RegisterPoolComponents(registry);
        registry.Register<PoolProbe>("PoolProbe")
            .Base<BasePool>()
            .Field("id", &PoolProbe::id)
            .Field("reused", &PoolProbe::reused)
            .Field("recycled", &PoolProbe::recycled);
        PoolProbe::journal = &journal;
    }
    ~PoolTest() override { PoolProbe::journal = nullptr; }

    /// A live template under a holder node, carrying a probe.
    engine::Node* MakeLiveTemplate(const std::string& name = "Coin") {
        engine::Node* holder = engine::Node::Create("Templates");
        engine::Node* node = engine::Node::Create(name, holder);
        node->AddComponent<PoolProbe>();
        return node;
    }

    /// Names each probe after the order the node was first handed out in.
    static void Label(engine::Node* node, const std::string& id) { node->GetComponent<PoolProbe>()->id = id; }

    static std::vector<engine::Node*> Live(const std::vector<engine::Weak<engine::Node>>& list) {
        std::vector<engine::Node*> out;
        for (const auto& w : list) out.push_back(w.Get());
        return out;
    }

    std::vector<std::string> journal;
};

}  // namespace game::test
