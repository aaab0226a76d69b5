/*
 * Values a gift once, when it is built: the constructor asks GetGiftValue, which picks the range
 * of seconds by type and leaves the sum to ProductionValue.
 */
#include "game/gift/GiftInfo.h"

#include <fmt/format.h>

#include "game/config/UpgradeType.h"
#include "game/economy/WorldInfo.h"
#include "game/economy/WorldManager.h"
#include "game/util/ComTool.h"

namespace game {

namespace {

/// The game's gold per second times n seconds, raised by the current world's gift research.
double ProductionValue(int minSeconds, int maxSeconds) {
    WorldManager& worlds = WorldManager::Instance();
    const double perSecond = worlds.ProduceSpeedSec();
    const double ratio =
        worlds.CurrentWorldInfo ? worlds.CurrentWorldInfo->GetResearchAddition(UpgradeType::GifAddRatio) : 0.0;
    // RandomRange leaves out its upper bound, so 1 is added to make maxSeconds reachable.
    const int seconds = ComTool::RandomRange(minSeconds, maxSeconds + 1);
    // For 50 gold per second, 20 seconds and a ratio of 0.5 this gives 50 * 20 * 1.5 = 1500.
    return perSecond * seconds * (1.0 + ratio);
}

}  // namespace

GiftInfo::GiftInfo(GiftType type) : Type(type), Reward(0) { Reward = GetGiftValue(); }

GiftInfo::GiftInfo(GiftType type, double reward) : Type(type), Reward(reward) {}

// Draws the seconds anew on each call, so two calls can differ; Reward holds the fixed value.
double GiftInfo::GetGiftValue() const {
    switch (Type) {
        case GiftType::New: return 0;
        case GiftType::GoldProduct: return ProductionValue(GoldProductMinSeconds, GoldProductMaxSeconds);
        case GiftType::Gift: return ProductionValue(GiftMinSeconds, GiftMaxSeconds);
        default: break;
    }
    ErrLog(fmt::format("not find type:{0}", EnumName(Type)));
    return 0;
}

}  // namespace game
