#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/support/ScriptedScenarioTest.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "game/camera_input/CameraMoveComponent.h"
#include "game/camera_input/IWatchWorld.h"
#include "game/economy/LoungeInfo.h"
#include "game/economy/WorldManager.h"
#include "game/scene/LoadComponent.h"
#include "game/scene/WorldComponent.h"
#include "game/util/AbstractPool.h"
#include "game/util/BasePoolComponent.h"
#include "game/util/PoolComponent.h"

namespace app {
namespace {

using engine::Node;
using game::BasePoolComponent;

// Thirty minutes of play with every factory and lounge of the three worlds open, the
// camera on world 1, then world 2, then world 3: every pool of the scene (whoever made
// it) is audited against the copies the scene really holds, and the engine's node
// counter against what the pools made.
class PoolAuditScenarioTest : public test::ScriptedScenarioTest {
protected:
    static constexpr double kStep = 0.5;
    static constexpr int kFramesPerMinute = 120;
    static constexpr int kMinutes = 30;

    // One pool as the audit follows it.
    struct Audit {
        engine::Weak<BasePoolComponent> pool;
        std::string name;
        bool madeDuringPlay = false;
        int copiesAtStart = 0;
        std::uint64_t nodesAtStart = 0;
        int adoptedAtStart = 0;
        std::int64_t peakInUse = 0;
        int knownVersion = -1;                   // copies made + adopted when `copies` was refreshed
        std::vector<engine::Weak<Node>> copies;  // every copy the pool ever held
        std::set<const Node*> copySet;
    };

    // Where the copies of one pool are in the scene.
    struct SceneCount {
        int inUse = 0;      // alive, away from the pool node
        int resting = 0;    // alive, inactive, under the pool node
        int misplaced = 0;  // under the pool node but active
        int destroyed = 0;
    };

    void OpenEverything() {
        auto& worlds = game::WorldManager::Instance();
        ASSERT_EQ(worlds.WorldInfoList.size(), 3u);
        for (auto& world : worlds.WorldInfoList) {
            if (!world->IsUnlock()) {
                ASSERT_TRUE(world->UnlockWorld(true)) << "world " << world->WorldID;
            }
            world->GM_UnlockAllFactory();
            world->GM_UnlockFactoryLevelMax();
            for (auto& factory : world->FactoryList) {
                ASSERT_TRUE(factory->IsUnlock()) << world->WorldID << "/" << factory->SortID;
                ASSERT_TRUE(factory->ProduceValueLevelInfo->IsMaxLevel()) << world->WorldID << "/" << factory->SortID;
            }
            for (auto& lounge : world->LoungeInfoList) {
                if (!lounge->IsUnlock()) {
                    ASSERT_TRUE(lounge->UnlockFactory(true));
                }
                for (auto type : {game::LoungeInfo::LoungeLevelType::PosCount, game::LoungeInfo::LoungeLevelType::Gold,
                                  game::LoungeInfo::LoungeLevelType::Time}) {
                    game::LevelInfo* level = lounge->GetLevelInfo(type);
                    ASSERT_NE(level, nullptr);
                    while (!level->IsMaxLevel()) ASSERT_TRUE(lounge->LevelUpValue(type, true)) << level->Level();
                }
            }
        }
    }

    game::CameraMoveComponent& Camera() { return *game::LoadComponent::Current()->cameraMoveComponent; }

    void Watch(int worldID) {
        const auto views = game::LoadComponent::Current()->GetWatchWorlds();
        ASSERT_EQ(views.size(), 3u);
        Camera().ChangeLookTarget(views[worldID - 1]);
        ASSERT_EQ(Camera().LookTarget(), views[worldID - 1]);
        ASSERT_EQ(game::WorldManager::Instance().CurrentWorldInfo->WorldID, worldID);
        SamplePeaks();  // copies taken for the new world before the old one's come back show here
    }

    // Picks up pools that appeared since the last look (a pool made during play is a
    // finding in itself: it brings nodes of its own).
    void FindPools() {
        for (BasePoolComponent* pool : game->engine().FindObjectsOfType<BasePoolComponent>(true)) {
            const bool known =
                std::any_of(audits.begin(), audits.end(), [pool](const Audit& a) { return a.pool.Get() == pool; });
            if (known) continue;
            Audit a;
            a.pool = pool;
            a.name = pool->node()->GetPath();
            a.madeDuringPlay = playing;
            a.copiesAtStart = playing ? 0 : pool->CopiesMade();
            a.nodesAtStart = playing ? 0 : pool->NodesMade();
            a.adoptedAtStart = playing ? 0 : pool->AdoptedCount();
            audits.push_back(std::move(a));
        }
        for (Audit& a : audits) RefreshCopies(a);
    }

    // New copies can only come from a copy made or a node taken in.
    static void RefreshCopies(Audit& a) {
        BasePoolComponent* pool = a.pool.Get();
        if (!pool) return;
        const int version = pool->CopiesMade() + pool->AdoptedCount();
        if (version == a.knownVersion) return;
        a.knownVersion = version;
        for (const auto* list : {&pool->PoolList, &pool->GetList})
            for (const auto& weak : *list)
                if (Node* n = weak.Get(); n && a.copySet.insert(n).second) a.copies.emplace_back(n);
    }

    void SamplePeaks() {
        for (Audit& a : audits)
            if (BasePoolComponent* pool = a.pool.Get()) {
                RefreshCopies(a);
                a.peakInUse = std::max(a.peakInUse, pool->HandedOutCount() - pool->ReturnedCount());
            }
    }

    static SceneCount CountInScene(const Audit& a) {
        SceneCount c;
        const Node* home = a.pool->node();
        for (const auto& weak : a.copies) {
            Node* n = weak.Get();
            if (!n) ++c.destroyed;
            else if (n->parent() != home) ++c.inUse;
            else if (n->activeSelf()) ++c.misplaced;
            else ++c.resting;
        }
        return c;
    }

    // Nodes of a node-pool type outside their pool (floating texts, fingers), found
    // through their AbstractPool alone, without the pool's lists. A holder may hide what
    // it holds (the guide's finger while its target refuses), so hidden ones count too.
    int TypedNodesAway(const game::PoolComponent& pool) {
        int away = 0;
        for (game::AbstractPool* marker : game->engine().FindObjectsOfType<game::AbstractPool>(true))
            if (marker->GetPoolType() == pool.poolType && marker->node()->parent() != pool.node()) ++away;
        return away;
    }

    void CheckScene(const std::string& when) {
        FindPools();
        for (const Audit& a : audits) {
            BasePoolComponent* pool = a.pool.Get();
            ASSERT_NE(pool, nullptr) << when << ": the pool " << a.name << " was destroyed";
            const SceneCount c = CountInScene(a);
            const std::int64_t outstanding = pool->HandedOutCount() - pool->ReturnedCount();
            EXPECT_EQ(outstanding, c.inUse) << when << ": " << a.name << " handed out minus returned";
            EXPECT_EQ(pool->InUse(), c.inUse) << when << ": " << a.name;
            EXPECT_EQ(pool->Resting(), c.resting) << when << ": " << a.name;
            EXPECT_EQ(c.misplaced, 0) << when << ": " << a.name << " copies active inside the pool";
            EXPECT_EQ(c.destroyed, 0) << when << ": " << a.name << " copies destroyed";
            EXPECT_EQ(pool->AdoptedCount(), a.adoptedAtStart) << when << ": " << a.name << " took in foreign nodes";
            if (const auto* typed = dynamic_cast<const game::PoolComponent*>(pool)) {
                EXPECT_EQ(TypedNodesAway(*typed), c.inUse) << when << ": " << a.name << " nodes of its type away";
            }
        }
    }

    // Copies held away from their pools below each world, for the record.
    std::map<int, int> InUseByWorld() {
        std::map<int, int> byWorld;
        for (auto& world : game::WorldManager::Instance().WorldInfoList) {
            auto* view = dynamic_cast<game::WorldComponent*>(world->component);
            if (!view) continue;
            int count = 0;
            for (const Audit& a : audits)
                for (const auto& weak : a.copies)
                    if (Node* n = weak.Get(); n && n->parent() != a.pool->node() && n->IsChildOf(view->node())) ++count;
            byWorld[world->WorldID] = count;
        }
        return byWorld;
    }

    // "world 1: BasePool_Worker 35, ..." for every world, each pool's copies held below it.
    std::string InUseByWorldAndPool() {
        std::ostringstream os;
        for (auto& world : game::WorldManager::Instance().WorldInfoList) {
            auto* view = dynamic_cast<game::WorldComponent*>(world->component);
            if (!view) continue;
            os << "    world " << world->WorldID << ":";
            for (const Audit& a : audits) {
                int count = 0;
                for (const auto& weak : a.copies)
                    if (Node* n = weak.Get(); n && n->parent() != a.pool->node() && n->IsChildOf(view->node())) ++count;
                if (count > 0) os << " " << a.pool->node()->name() << " " << count;
            }
            os << "\n";
        }
        return os.str();
    }

    std::int64_t TotalReturned() const {
        std::int64_t sum = 0;
        for (const Audit& a : audits)
            if (const BasePoolComponent* pool = a.pool.Get()) sum += pool->ReturnedCount();
        return sum;
    }

    static void CollectNodes(Node* node, std::vector<Node*>& out) {
        out.push_back(node);
        for (std::size_t i = 0; i < node->childCount(); ++i) CollectNodes(node->GetChild(i), out);
    }
    std::vector<Node*> AllNodes() {
        std::vector<Node*> out;
        for (std::size_t i = 0; i < game->engine().rootCount(); ++i) CollectNodes(game->engine().GetRoot(i), out);
        return out;
    }

    // Nodes alive now that were not at the start and belong to no copy of a pool.
    std::vector<std::string> NodesOutsidePools(const std::set<const Node*>& atStart) {
        std::set<const Node*> copies;
        for (const Audit& a : audits) copies.insert(a.copySet.begin(), a.copySet.end());
        std::vector<std::string> found;
        for (Node* n : AllNodes()) {
            if (atStart.count(n)) continue;
            bool inCopy = false;
            for (const Node* up = n; up && !inCopy; up = up->parent()) inCopy = copies.count(up) > 0;
            if (!inCopy) found.push_back(n->GetPath());
        }
        return found;
    }

    void Report(std::ostream& os) {
        os << "pool audit after " << kMinutes << " minutes\n";
        for (const Audit& a : audits) {
            const BasePoolComponent* pool = a.pool.Get();
            if (!pool) continue;
            os << "  " << a.name << (a.madeDuringPlay ? " (made during play)" : "") << ": ahead " << a.copiesAtStart
               << ", grown " << pool->CopiesMade() - a.copiesAtStart << ", peak in use " << a.peakInUse
               << ", handed out " << pool->HandedOutCount() << ", returned " << pool->ReturnedCount() << ", in use "
               << pool->InUse() << ", resting " << pool->Resting() << "\n";
        }
    }

    std::vector<Audit> audits;
    bool playing = false;
};

TEST_F(PoolAuditScenarioTest, ThirtyMinutesOfFullPlayMakeNodesOnlyThroughPoolsThatRanEmpty) {
    PlayToBattle();
    ASSERT_FALSE(HasFatalFailure());
    engine::Engine& engine = game->engine();
    // Start-up ends here: every pool of the start-up exists with its copies made ahead.
    FindPools();
    ASSERT_FALSE(audits.empty());
    const std::uint64_t nodesAtStart = engine.NodesCreated();
    std::set<const Node*> nodesAlive;
    for (Node* n : AllNodes()) nodesAlive.insert(n);
    playing = true;
    CheckScene("at the start");

    OpenEverything();
    ASSERT_FALSE(HasFatalFailure());
    Watch(1);
    ASSERT_FALSE(HasFatalFailure());
    CheckScene("once everything is open");

    std::map<int, std::map<int, int>> inUseWhenLeaving;  // world left -> copies per world
    std::ostringstream report;
    report << "  held below each world once everything is open:\n" << InUseByWorldAndPool();
    for (int minute = 1; minute <= kMinutes; ++minute) {
        for (int frame = 0; frame < kFramesPerMinute; ++frame) {
            game->Step(kStep);
            SamplePeaks();
        }
        CheckScene("minute " + std::to_string(minute));
        if (HasFatalFailure()) return;
        if (minute == 10 || minute == 20) {
            const int left = minute / 10;
            const int next = left + 1;
            inUseWhenLeaving[left] = InUseByWorld();
            report << "  held below each world when leaving world " << left << ":\n" << InUseByWorldAndPool();
            const std::int64_t returnedBefore = TotalReturned();
            Watch(next);
            ASSERT_FALSE(HasFatalFailure());
            CheckScene("after watching world " + std::to_string(next));
            // The characters of the world left go home; the world now watched gets its own.
            EXPECT_LT(InUseByWorld()[left], inUseWhenLeaving[left][left]) << "leaving world " << left;
            EXPECT_GT(TotalReturned(), returnedBefore) << "leaving world " << left;
            EXPECT_GE(InUseByWorld()[next], inUseWhenLeaving[left][next]) << "watching world " << next;
        }
    }
    EXPECT_EQ(game::WorldManager::Instance().CurrentWorldInfo->WorldID, 3);

    report << "  held below each world at the end:\n" << InUseByWorldAndPool();
    Report(report);
    for (const auto& [left, byWorld] : inUseWhenLeaving) {
        report << "  in use per world when leaving world " << left << ":";
        for (const auto& [world, count] : byWorld) report << " " << world << "=" << count;
        report << "\n";
    }
    report << "  in use per world at the end:";
    for (const auto& [world, count] : InUseByWorld()) report << " " << world << "=" << count;
    report << "\n";
    std::cout << report.str();

    // A pool grows only when more of its copies were out at once than it had.
    std::uint64_t nodesByPools = 0;
    for (const Audit& a : audits) {
        const BasePoolComponent* pool = a.pool.Get();
        ASSERT_NE(pool, nullptr);
        EXPECT_FALSE(a.madeDuringPlay) << a.name << " was made during play";
        const int grown = pool->CopiesMade() - a.copiesAtStart;
        EXPECT_EQ(grown, std::max<std::int64_t>(0, a.peakInUse - a.copiesAtStart))
            << a.name << " made copies while some rested";
        nodesByPools += pool->NodesMade() - a.nodesAtStart;
    }
    // Every node made after start-up came from a pool's new copy.
    const std::uint64_t madeDuringPlay = engine.NodesCreated() - nodesAtStart;
    std::string outside;
    for (const std::string& path : NodesOutsidePools(nodesAlive)) outside += "\n  " + path;
    EXPECT_EQ(madeDuringPlay, nodesByPools) << "nodes made outside pools, those still alive:" << outside;

    // No pool complained along the way.
    for (const char* complaint :
         {"拷贝对象为空", "此节点不属于此缓存池", "此节点已经在缓存池中", "节点上没有绑定 IPoolInter组件"})
        EXPECT_FALSE(log->Contains(complaint)) << complaint;
}

}  // namespace
}  // namespace app
