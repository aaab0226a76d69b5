/*
 * Prices a farm's decorations, raises their levels and decides when each is on offer. The road's
 * own level sets its next price, and the ornaments look up the road, the house also the flower,
 * through the owning farm. LvUp checks neither lock, limit nor balance, so a buyer goes through
 * IsLock, IsMax and CanUpgrade before it.
 */
#include "game/economy/FarmDecorationInfo.h"

#include <fmt/format.h>

#include "game/core/EventManager.h"
#include "game/economy/DiamondCount.h"
#include "game/economy/FarmInfo.h"
#include "game/economy/PlayerManager.h"

namespace game {

// Runs while the farm itself is still being constructed, so only farmID may be read from it here.
FarmDecorationInfo::FarmDecorationInfo(FarmInfo* farmInfo, FarmDecorationType type)
    : farmInfo(farmInfo),
      type(type),
      Level(fmt::format("Farm_{}_Decoration_{}", farmInfo->farmID, EnumName(type)), 0, EventEnum::None,
            SaveRange<int>::NotNegative()) {
    logName = "FarmDecorationInfo";
}

double FarmDecorationInfo::GetCost() const {
    switch (type) {
        // The nine pieces cost 0, 2, 4 and so on up to 16, together 72 diamonds.
        case FarmDecorationType::Road: return Lv() == 0 ? 0.0 : 2.0 * Lv();
        case FarmDecorationType::House_1: return 8;
        case FarmDecorationType::Pumpkin: return 2;
        case FarmDecorationType::Haystack: return 4;
        case FarmDecorationType::Flower: return 6;
    }
    return 0;
}

bool FarmDecorationInfo::IsMax() const {
    if (type == FarmDecorationType::Road) return Lv() > kRoadPieces - 1;
    return Lv() > 0;
}

bool FarmDecorationInfo::CanUpgrade() const {
    return PlayerManager::Instance().GoldInterface().CheckEnoughCount(PrizeType::Diamond, ToDiamondCount(GetCost()),
                                                                      false);
}

void FarmDecorationInfo::LvUp(bool isFree) {
    if (!isFree) PlayerManager::Instance().GoldInterface().AddDiamond(-ToDiamondCount(GetCost()));
    Level.SetValue(Lv() + 1);
    EventManager::Instance().EmitEvent(EventEnum::FarmDecorationUpgrade);
}

bool FarmDecorationInfo::IsLock(int showLv) const {
    // Piece 4 is on offer only at level 3: below that it is out of turn, above that already
    // bought.
    if (showLv > 1) return Lv() != showLv - 1;
    // A piece already bought also answers true, since it is no longer for sale.
    if (Lv() >= 1) return true;
    const FarmDecorationInfo* road = farmInfo->GetDecorationInfo(FarmDecorationType::Road);
    const int roadLv = road ? road->Lv() : 0;
    switch (type) {
        case FarmDecorationType::House_1: {
            const FarmDecorationInfo* flower = farmInfo->GetDecorationInfo(FarmDecorationType::Flower);
            return roadLv < 6 || !flower || flower->Lv() < 1;
        }
        case FarmDecorationType::Pumpkin: return roadLv < 2;
        case FarmDecorationType::Haystack: return roadLv < 5;
        case FarmDecorationType::Flower: return roadLv < 6;
        case FarmDecorationType::Road: return false;
    }
    return false;
}

void FarmDecorationInfo::LvUpToMax() {
    while (!IsMax()) LvUp(true);
}

}  // namespace game
