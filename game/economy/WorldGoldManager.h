#pragma once

#include "game/config/PrizeType.h"
#include "game/core/LogClass.h"
#include "game/economy/GoldChangeType.h"
#include "game/economy/IGoldInterface.h"
#include "game/persistence/SaveDoubleData.h"
#include "game/persistence/SaveIntData.h"

namespace game {

/// The purse saved under "Player_Gold_World_{worldID}" (emitting GoldChange) and
/// "Player_Diamond_World_{worldID}" (emitting DiamondChange). The game makes one,
/// for world 0, and every world pays into it.
class WorldGoldManager : public LogClass, public IGoldInterface {
public:
    explicit WorldGoldManager(int worldID);

    double Gold() const override { return gold.data(); }
    int Diamond() const override { return diamond.data(); }

    void AddGold(double addGold) override { AddGold(addGold, GoldChangeType::None); }
    /// Adds to the saved gold, then emits GetGold with `addGold` (negative when spent).
    /// An amount that would leave the gold not a number is refused and logged.
    void AddGold(double addGold, GoldChangeType getType);
    /// Adds to the saved diamonds; a sum beyond the 32-bit range stays at its limit.
    void AddDiamond(int addDiamond) override;
    void AddPrize(PrizeType prizeType, double count) override;
    /// CheckEnoughCount for gold.
    bool CheckEnoughCount(double count, bool isShowMessage) {
        return CheckEnoughCount(PrizeType::Gold, count, isShowMessage);
    }
    bool CheckEnoughCount(PrizeType prizeType, double count, bool isShowMessage) override;
    void ClearGold(PrizeType prizeType) override;

    int WorldID() const { return worldID; }

private:
    /// Shows the localized text of `key` to the player.
    static void ShowShortage(const std::string& key);
    void LogUnknownCurrency(PrizeType prizeType) const;

    int worldID;
    SaveDoubleData gold;
    SaveIntData diamond;
};

}  // namespace game
