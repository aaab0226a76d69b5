#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "game/core/EnumNames.h"
#include "game/core/LogClass.h"
#include "game/economy/LevelInfo.h"
#include "game/economy/UnlockInfo.h"

namespace engine {
class Node;
}

namespace game {

class ILoungeView;
class WorldInfo;

/// A lounge of a world: unlocked once for gold, then three level lines (seats, gold
/// per rest, rest time). Its keys carry the running number prizeID = world ID +
/// 3 × (reset level − 1), so a world reset moves it onto fresh saved values.
class LoungeInfo : public LogClass {
public:
    enum class LoungeType : int { Lounge1 = 0, Lounge2 = 1, Lounge3 = 2 };
    enum class LoungeLevelType : int { PosCount = 0, Gold = 1, Time = 2 };

    static constexpr int kPosMaxLevel = 6;
    static constexpr int kGoldMaxLevel = 20;
    static constexpr int kTimeMaxLevel = 20;

    LoungeInfo(game::WorldInfo* worldInfo, int prizeID, LoungeType type);

    std::unique_ptr<game::UnlockInfo> UnlockInfo;
    std::unique_ptr<LevelInfo> PosLevelInfo;
    std::unique_ptr<LevelInfo> GoldLevelInfo;
    std::unique_ptr<LevelInfo> TimeLevelInfo;
    LoungeType Type;
    game::WorldInfo* WorldInfo;
    ILoungeView* component = nullptr;
    int prizeID = 0;

    /// Sets the running number and makes the four state objects on its keys.
    void InitDataInfo(int prizeID);
    /// "P84_<prizeID>_<type>_LoungeInfo".
    std::string KeyPrefix() const;

    /// Binds the lounge scenery of the same type below `parent` (inactive included).
    void LoadComponent(engine::Node* parent);
    void InitData();
    void OnUpdate();

    double GetUnlockCost() const;
    double GetPosLevelCost(int level) const;
    double GetGoldLevelCost(int level) const;
    double GetTimeLevelCost(int level) const;
    /// Seconds of one rest at time level `level`, never below 0.1.
    float GetTimeValue(int level) const;
    /// Gold of one rest at gold level `level`; a negative level means the current one.
    double GetGold(int level) const;

    /// Pays the unlock; emits Lounge_Unlock on success.
    bool UnlockFactory(bool passCheckMoney);
    /// Levels one line up; emits Lounge_LevelUp on success. An unknown type logs
    /// "not find type:{0}" and levels the seat line.
    bool LevelUpValue(LoungeLevelType type, bool passCheckMoney);
    /// The world reset: a new running number, so locked again with every line at 0.
    void ResetFactoryByResetWorld(int prizeID);

    bool IsUnlock() const { return UnlockInfo->IsUnlock(); }
    LevelInfo* GetLevelInfo(LoungeLevelType type) const;

private:
    /// 10^(11 × (prizeID − 1)): every reset level of a world prices its lounges 10^33 higher.
    double PrizeFactor() const;
    int Index() const { return static_cast<int>(Type); }
};

inline constexpr EnumEntry<LoungeInfo::LoungeType> kLoungeTypeEntries[] = {
    {LoungeInfo::LoungeType::Lounge1, "Lounge1"},
    {LoungeInfo::LoungeType::Lounge2, "Lounge2"},
    {LoungeInfo::LoungeType::Lounge3, "Lounge3"},
};
constexpr std::span<const EnumEntry<LoungeInfo::LoungeType>> EnumEntries(LoungeInfo::LoungeType) {
    return kLoungeTypeEntries;
}

inline constexpr EnumEntry<LoungeInfo::LoungeLevelType> kLoungeLevelTypeEntries[] = {
    {LoungeInfo::LoungeLevelType::PosCount, "PosCount"},
    {LoungeInfo::LoungeLevelType::Gold, "Gold"},
    {LoungeInfo::LoungeLevelType::Time, "Time"},
};
constexpr std::span<const EnumEntry<LoungeInfo::LoungeLevelType>> EnumEntries(LoungeInfo::LoungeLevelType) {
    return kLoungeLevelTypeEntries;
}

}  // namespace game
