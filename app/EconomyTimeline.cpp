/*
 * Simulates a playthrough on the game's own managers, jumping from event to event instead of
 * ticking. Build checks the data, sets up the managers on a manual clock and runs Simulation. Its
 * loop finds the cheapest offer and the earliest end of a paid wait, moves time to whichever comes
 * first while crediting gold, then buys or lets the wait end. ReportUnlocks and Record turn the
 * changes into steps. Simulated seconds, purse and clock have to move together, which is
 * AdvanceTo's job.
 */
#include "app/EconomyTimeline.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <set>
#include <utility>

#include "engine/runtime/Clock.h"
#include "engine/runtime/Engine.h"
#include "game/config/ConfigManager.h"
#include "game/config/WorldPrefabConfig.h"
#include "game/core/SingletonRegistry.h"
#include "game/economy/BigNumber.h"
#include "game/economy/CEOMgr.h"
#include "game/economy/PlayerManager.h"
#include "game/economy/ResearchManager.h"
#include "game/economy/WorldManager.h"

namespace app {

// The timeline plays the game's own model, so its types read here as they do in the game.
using namespace game;

namespace {

// 2024-06-01 00:00 UTC: any fixed start will do, the timeline only measures from it.
constexpr std::int64_t kStartUtcMs = 1717200000000LL;
constexpr double kInfinity = std::numeric_limits<double>::infinity();
// The largest tick value, so std::min replaces it with any real end time.
constexpr std::int64_t kNoWait = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kTicksPerMs = engine::kTicksPerSecond / 1000;
// More purchases than the whole game holds, all at one moment.
constexpr int kMaxStepsAtOneMoment = 100000;

// One purchase on offer. The kind decides which pointers are set: world is filled for each offer,
// the others only where the kind needs them. The pointers are borrowed from the managers' lists. A
// default one costs infinity, which means there is nothing to buy.
struct Candidate {
    enum class Kind { FactoryUnlock, ValueLevel, SpeedLevel, Research, LoungeUnlock, WorldUnlock, WorldReset };
    Kind kind;
    double cost = kInfinity;
    WorldInfo* world = nullptr;
    FactoryInfo* factory = nullptr;
    LoungeInfo* lounge = nullptr;
    ResearchWorldInfo* research = nullptr;
};

// Research that raises production: the value bracket and the cycle time.
bool RaisesProduction(const ResearchWorldInfo& research) {
    // Other currencies are left out because the simulation earns and spends gold only.
    return research.GetCostType() == PrizeType::Gold &&
           (research.ResearchType == UpgradeType::ProductPrize || research.ResearchType == UpgradeType::AnimationSpeed);
}

// Plays one run. time_ is the exact simulated time in seconds, while the clock follows it in whole
// milliseconds and may run slightly ahead after a wait. The reported sets remember what has been
// recorded, so an item that opens again after a reset gives no second step.
class Simulation {
public:
    Simulation(double horizonSeconds, std::shared_ptr<engine::ManualClock> clock)
        : horizon_(horizonSeconds), clock_(std::move(clock)), startTicks_(clock_->LocalTicks()) {}

    EconomyTimeline::Result Run() {
        WorldManager& worlds = WorldManager::Instance();
        // Records what is open at the start at time 0, before a purchase could be mixed in with
        // it.
        ReportUnlocks(nullptr, 0.0);
        int stillSteps = 0;
        double lastTime = -1;
        while (!AllWorldsReset()) {
            // Every pass buys something or moves time; many passes at one moment mean a loop.
            stillSteps = time_ == lastTime ? stillSteps + 1 : 0;
            lastTime = time_;
            if (stillSteps > kMaxStepsAtOneMoment) return Stop(fmt::format("stalled at {} s of play", time_));
            // Income is taken as constant until the next event, so the time to afford something is
            // a plain division. It is read again on each pass because purchases and ended waits
            // can change it.
            const double gps = worlds.ProduceSpeedSec();
            const Candidate best = Cheapest();
            const double gold = Purse().Gold();
            double toAfford = kInfinity;
            if (best.cost < kInfinity)
                toAfford = gold >= best.cost ? 0.0 : (gps > 0 ? (best.cost - gold) / gps : kInfinity);
            const std::int64_t waitEnd = NextWaitEnd();
            const double wait = waitEnd == kNoWait ? kInfinity : SecondsAt(waitEnd);
            // A wait that ends before the purchase, or at the same moment, goes first. The loop
            // then starts over, because what has opened may change the income and the cheapest
            // offer.
            if (wait < kInfinity && wait - time_ <= toAfford) {
                AdvanceTo(wait, gps);
                // AdvanceTo rounds the clock down to a millisecond, which can leave it just short
                // of the end. Without this step the wait could still count as running and be
                // picked again.
                PassTicks(waitEnd);
                worlds.OnUpdate();
                ReportUnlocks(nullptr, 0.0);
                continue;
            }
            // Reaching this with an infinite cost also means no wait is pending, since any finite
            // wait would have been taken above.
            if (best.cost == kInfinity) return Stop("nothing left to buy");
            if (toAfford == kInfinity) return Stop("nothing produces gold and nothing is affordable");
            // Tested before time moves, so no step is recorded past the horizon by a purchase.
            if (time_ + toAfford > horizon_)
                return Stop(fmt::format("stopped at the horizon of {} hours", horizon_ / 3600));
            AdvanceTo(time_ + toAfford, gps);
            if (!Buy(best)) return Stop("the model refused a purchase");
        }
        return Stop("");
    }

private:
    static IGoldInterface& Purse() { return PlayerManager::Instance().GoldInterface(); }

    // Ends the run and hands over the recorded steps, along with any error Buy has set. The result
    // is moved out, so a Simulation can be run only once.
    EconomyTimeline::Result Stop(std::string reason) {
        result_.stopReason = std::move(reason);
        return std::move(result_);
    }

    bool AllWorldsReset() const {
        for (const auto& world : WorldManager::Instance().WorldInfoList)
            if (world->ResetLevel() < 2) return false;
        return true;
    }

    // Looks at prices alone, not at the gold in the purse; Run works out how long to save. The
    // comparison is strict, so on equal cost the item offered first wins: earlier worlds before
    // later ones, and within a world factories, research, lounges, then the reset.
    Candidate Cheapest() const {
        Candidate best;
        auto offer = [&best](Candidate c) {
            if (c.cost < best.cost) best = c;
        };
        using Kind = Candidate::Kind;
        for (const auto& worldPtr : WorldManager::Instance().WorldInfoList) {
            WorldInfo* world = worldPtr.get();
            if (!world->IsUnlock()) {
                // A world whose wait is running has been paid for and must not be offered again;
                // NextWaitEnd deals with it. While a world is locked, nothing inside it is
                // offered.
                if (world->UnlockInfo->UnlockProgress() != UnlockProgressType::WaitTimeLock)
                    offer({Kind::WorldUnlock, world->UnlockInfo->GetUnlockCost(), world});
                continue;
            }
            for (const auto& factoryPtr : world->FactoryList) {
                FactoryInfo* factory = factoryPtr.get();
                if (!factory->IsUnlock()) {
                    // CanShowUnlock is tested for being set before it is called. A factory without
                    // it is not offered.
                    if (factory->CanShowUnlock && factory->CanShowUnlock() &&
                        factory->UnlockInfo->UnlockProgress() != UnlockProgressType::WaitTimeLock)
                        offer({Kind::FactoryUnlock, factory->UnlockInfo->GetUnlockCost(), world, factory});
                    continue;
                }
                if (!factory->ProduceValueLevelInfo->IsMaxLevel())
                    offer({Kind::ValueLevel, factory->ProduceValueLevelInfo->GetLevelUpCost(), world, factory});
                if (!factory->ProduceSpeedLevelInfo->IsMaxLevel())
                    offer({Kind::SpeedLevel, factory->ProduceSpeedLevelInfo->GetLevelUpCost(), world, factory});
            }
            for (const auto& research : world->ResearchWorldManager->researchList)
                if (RaisesProduction(*research) && !research->LevelInfo->IsMaxLevel())
                    offer({Kind::Research, research->LevelInfo->GetLevelUpCost(), world, nullptr, nullptr,
                           research.get()});
            for (const auto& lounge : world->LoungeInfoList)
                if (!lounge->IsUnlock())
                    offer({Kind::LoungeUnlock, lounge->UnlockInfo->GetUnlockCost(), world, nullptr, lounge.get()});
            // Offered once per world: only at reset level 1 and only with all its factories open.
            if (world->ResetLevel() == 1 && world->UnlockCount() == WorldInfo::factoryCount)
                offer({Kind::WorldReset, world->ResetLevelInfo->GetLevelUpCost(), world});
        }
        return best;
    }

    // The earliest end of a paid wait (a world, or a factory with a wait), in local ticks.
    std::int64_t NextWaitEnd() const {
        std::int64_t earliest = kNoWait;
        auto consider = [&](const UnlockWithTime& unlock) {
            // Locks that have not been paid for and items already open are skipped, as their end
            // time is not a pending event.
            if (unlock.UnlockProgress() == UnlockProgressType::WaitTimeLock)
                earliest = std::min(earliest, unlock.endUnlockTime.data());
        };
        for (const auto& world : WorldManager::Instance().WorldInfoList) {
            consider(*world->UnlockInfo);
            for (const auto& factory : world->FactoryList) consider(*factory->UnlockInfo);
        }
        return earliest;
    }

    // Seconds since the start of the run, the same scale as time_, so the two can be compared
    // directly.
    double SecondsAt(std::int64_t ticks) const {
        return static_cast<double>(ticks - startTicks_) / static_cast<double>(engine::kTicksPerSecond);
    }

    // Moves the clock strictly past `ticks`, so a wait that ends then has ended.
    void PassTicks(std::int64_t ticks) {
        // The division drops any part of a millisecond and the added one goes beyond it: an end at
        // 2000 ms or at 2000.5 ms both give 2001. No time-zone offset is applied between the ticks
        // and UTC.
        const std::int64_t ms = (ticks - engine::kUnixEpochTicks) / kTicksPerMs + 1;
        if (ms > clock_->UtcMilliseconds()) clock_->SetUtcMilliseconds(ms);
    }

    // Credits the gold earned over the interval, then brings the clock along: 30 s at 10 gold per
    // second adds 300. A time that is not later adds nothing.
    void AdvanceTo(double time, double gps) {
        if (time > time_) {
            Purse().AddGold(gps * (time - time_));
            time_ = time;
        }
        const auto ms = kStartUtcMs + static_cast<std::int64_t>(std::floor(time_ * 1000.0));
        // PassTicks may have put the clock a millisecond ahead of time_, so it is only ever moved
        // forward.
        if (ms > clock_->UtcMilliseconds()) clock_->SetUtcMilliseconds(ms);
    }

    // The purse holds what the step costs, give or take the rounding of the sums.
    void TopUp(double cost) {
        IGoldInterface& purse = Purse();
        // Adding the difference can round to just below the cost when the numbers are large, so it
        // is repeated a few times.
        for (int i = 0; i < 4 && purse.Gold() < cost; ++i) purse.AddGold(cost - purse.Gold());
        // As a last resort this aims at the next double above the cost.
        if (purse.Gold() < cost) purse.AddGold(std::nextafter(cost, kInfinity) - purse.Gold());
    }

    // Carries out the offer through the model's own methods, which do the paying. Level-ups and
    // research are only counted, and the count goes out with the next recorded step. Returns
    // false, with the error set, when the model refuses.
    bool Buy(const Candidate& c) {
        TopUp(c.cost);
        using Kind = Candidate::Kind;
        bool bought = false;
        switch (c.kind) {
            case Kind::FactoryUnlock:
                bought = c.factory->UnlockFactory(false);
                // Paid but not yet open means a wait has begun, and that gets a step of its own. A
                // factory that opens at once is left to ReportUnlocks, which avoids recording it
                // twice.
                if (bought && !c.factory->IsUnlock())
                    Record(EconomyTimeline::StepKind::FactoryUnlockPaid, c.world, c.factory->SortID, c.factory->ID,
                           c.cost);
                break;
            case Kind::ValueLevel: bought = c.factory->LevelUpValue(false); break;
            case Kind::SpeedLevel: bought = c.factory->LevelUpSpeed(false); break;
            case Kind::Research: bought = c.research->LevelInfo->LevelUp(false); break;
            case Kind::LoungeUnlock: bought = c.lounge->UnlockFactory(false); break;
            case Kind::WorldUnlock:
                bought = c.world->UnlockWorld(false);
                if (bought && !c.world->IsUnlock())
                    Record(EconomyTimeline::StepKind::WorldUnlockPaid, c.world, 0, 0, c.cost);
                break;
            case Kind::WorldReset:
                bought = c.world->ResetWorld(false);
                // Recorded before ReportUnlocks runs, so the reset comes ahead of anything found
                // open after it.
                if (bought) Record(EconomyTimeline::StepKind::WorldReset, c.world, 0, 0, c.cost);
                break;
        }
        if (!bought) {
            // Cannot happen with the purse topped up; stop rather than loop for ever.
            result_.error = "the model refused a purchase it was offered at " + BigNumber(c.cost).ToString();
            return false;
        }
        // Counted before ReportUnlocks, so a level-up that opens something is included in that
        // step's count.
        if (c.kind == Kind::ValueLevel || c.kind == Kind::SpeedLevel || c.kind == Kind::Research) ++purchases_;
        // The address identifies the item whose step should carry the price. For level-ups,
        // research and resets it is a world that is already open and reported, so the price is
        // attached to nothing.
        const void* item = c.kind == Kind::LoungeUnlock    ? static_cast<const void*>(c.lounge)
                           : c.kind == Kind::FactoryUnlock ? static_cast<const void*>(c.factory)
                                                           : static_cast<const void*>(c.world);
        ReportUnlocks(item, c.cost);
        return true;
    }

    // Records every world, factory and lounge that opened since the last look; the one
    // just bought carries its price, the rest came free or by waiting.
    void ReportUnlocks(const void* bought, double cost) {
        auto price = [&](const void* item) { return item == bought ? cost : 0.0; };
        for (const auto& world : WorldManager::Instance().WorldInfoList) {
            // IsUnlock has to come before insert, or a locked world would be marked as seen and
            // its opening lost. World 1 is put in the set but gets no step.
            if (world->IsUnlock() && reportedWorlds_.insert(world->WorldID).second && world->WorldID != 1)
                Record(EconomyTimeline::StepKind::WorldUnlock, world.get(), 0, 0, price(world.get()));
            for (const auto& factory : world->FactoryList)
                if (factory->IsUnlock() && reportedFactories_.insert(factory->ID).second)
                    Record(EconomyTimeline::StepKind::FactoryUnlock, world.get(), factory->SortID, factory->ID,
                           price(factory.get()));
            for (const auto& lounge : world->LoungeInfoList)
                if (lounge->IsUnlock() &&
                    reportedLounges_.insert({lounge->prizeID, static_cast<int>(lounge->Type)}).second)
                    Record(EconomyTimeline::StepKind::LoungeUnlock, world.get(), static_cast<int>(lounge->Type) + 1,
                           lounge->prizeID, price(lounge.get()));
        }
    }

    void Record(EconomyTimeline::StepKind kind, const WorldInfo* world, int sortID, int prizeID, double cost) {
        EconomyTimeline::Step step;
        step.time = time_;
        // Read after the change, so the line shows the income that the step leads to.
        step.goldPerSecond = WorldManager::Instance().ProduceSpeedSec();
        step.kind = kind;
        step.worldID = world->WorldID;
        step.sortID = sortID;
        step.prizeID = prizeID;
        step.resetLevel = world->ResetLevel();
        step.cost = cost;
        step.purchasesBefore = purchases_;
        // The count starts again with each step, so when two steps fall at one moment the second
        // shows 0.
        purchases_ = 0;
        result_.steps.push_back(step);
    }

    double horizon_;
    std::shared_ptr<engine::ManualClock> clock_;
    std::int64_t startTicks_;
    double time_ = 0;
    int purchases_ = 0;
    std::set<int> reportedWorlds_;
    std::set<int> reportedFactories_;
    std::set<std::pair<int, int>> reportedLounges_;
    EconomyTimeline::Result result_;
};

}  // namespace

// Runs the simulation and returns its steps. Missing configuration or a missing world record comes
// back as an error with no steps. It destroys the process's singletons before and after, so it
// must not be called while another game is using them.
EconomyTimeline::Result EconomyTimeline::Build(const std::filesystem::path& resourcesDir, double horizonSeconds) {
    Result result;
    std::error_code ec;
    if (!std::filesystem::is_directory(resourcesDir / "Config", ec)) {
        result.error = "no configuration folder: " + (resourcesDir / "Config").string();
        return result;
    }
    // A private game: its own engine, an in-memory save and singletons of its own.
    SingletonRegistry::DestroyAll();
    // Shared by the engine and the simulation, so moving it in Simulation moves time for the
    // model.
    auto clock = std::make_shared<engine::ManualClock>(kStartUtcMs, 0);
    {
        engine::Engine engine(clock);
        ConfigManager::Instance().SetResourcesDir(resourcesDir);
        ConfigManager::Instance().LoadConfig();
        const WorldPrefabConfig* worldTable = ConfigManager::GetConfig<WorldPrefabConfig>();
        // Checked before the managers are initialised; the loop ends at the first missing world
        // and names it.
        for (int worldID = 1; worldID <= WorldInfo::worldInfoCount && result.error.empty(); ++worldID)
            if (!worldTable || !worldTable->tableDict.contains(worldID))
                result.error = fmt::format("WorldPrefabConfig has no record of world {}", worldID);
        if (result.error.empty()) {
            PlayerManager::Instance().Init();
            WorldManager::Instance().Init();
            CEOMgr::Instance().Init();
            ResearchManager::Instance().Init();
            // The constructor takes the clock's current reading as time zero, so it has to be
            // built before the clock moves.
            Simulation simulation(horizonSeconds, clock);
            Result run = simulation.Run();
            result = std::move(run);
        }
        // Inside the block on purpose: the singletons go while the engine still exists. The steps
        // hold numbers and ids, not pointers into the model, so they outlive both.
        SingletonRegistry::DestroyAll();
    }
    return result;
}

std::string EconomyTimeline::StepText(const Step& step) {
    // A cost of 0 leaves the price text empty, so sentences that include it still read correctly.
    const std::string price = step.cost > 0 ? " for " + BigNumber(step.cost).ToString() : std::string();
    const std::string where = fmt::format("world {}", step.worldID);
    switch (step.kind) {
        case StepKind::FactoryUnlock:
            return fmt::format("{} factory {} opens (running number {}){}", where, step.sortID, step.prizeID,
                               step.cost > 0 ? price : std::string(" free"));
        case StepKind::FactoryUnlockPaid:
            return fmt::format("{} factory {} paid{}, opens after its wait", where, step.sortID, price);
        case StepKind::LoungeUnlock:
            return fmt::format("{} lounge {} opens (running number {}){}", where, step.sortID, step.prizeID, price);
        case StepKind::WorldUnlockPaid: return fmt::format("{} paid{}, opens after its wait", where, price);
        case StepKind::WorldUnlock: return fmt::format("{} opens", where);
        case StepKind::WorldReset:
            return fmt::format("{} first reset{}, now at reset level {}", where, price, step.resetLevel);
    }
    // Reached only by a kind that none of the cases handles.
    return where;
}

}  // namespace app
