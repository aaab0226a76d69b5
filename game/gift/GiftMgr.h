#pragma once

#include <memory>
#include <vector>

#include "game/core/Singleton.h"
#include "game/economy/IGiftInterface.h"
#include "game/economy/LoopTimeInfo.h"
#include "game/gift/GiftInfo.h"

namespace game {

/// The gifts waiting on the main screen: a random gift every 120 seconds of counting
/// and a production gift every 180. The timers only count while the gift interface
/// allows it and while fewer than maxGift wait. Nothing is saved: every start begins
/// with an empty pile and with a gift box as its first random gift.
class GiftMgr : public Singleton<GiftMgr> {
public:
    static constexpr int maxGift = 4;
    static constexpr float RandomGiftSeconds = 120;
    static constexpr float GoldProductGiftSeconds = 180;
    /// Weights of the random gift's kinds, Gift then New.
    static constexpr int GiftWeight = 100;
    static constexpr int NewWeight = 100;

    // An overload would hide the plain start-up step every manager has; keep both visible.
    using ISingleton::Init;
    /// Stores the interface and makes both timers, stopped. Starts an empty pile.
    void Init(IGiftInterface* giftInterface);
    /// Frame step while playing: stops both timers while maxGift or more wait, advances
    /// them, then starts each stopped one when the interface allows.
    void OnUpdate();
    /// The random gift: none while maxGift or more wait; a Gift the first time, then
    /// Gift or New at even weights (ComTool::RandomList). Emits RefreshTip.
    void CreateGift();
    /// A GoldProduct gift while at most maxGift wait. Emits RefreshTip.
    void CreateGoldGift();
    /// Takes the gift off the list (if it is there) and emits RefreshTip.
    /// True when it was in the list.
    bool RemoveGift(const GiftInfo* giftInfo);

    /// In creation order. Shared, so a window showing a gift keeps it after removal.
    std::vector<std::shared_ptr<GiftInfo>> giftList;
    IGiftInterface* giftInterface = nullptr;
    std::unique_ptr<LoopTimeInfo> randomLoopTime;
    std::unique_ptr<LoopTimeInfo> goldProductLoopTime;
    bool isFirstGift = true;

private:
    int WaitingCount() const { return static_cast<int>(giftList.size()); }
    void AddGift(GiftType type);
    bool CanStart() const;

    bool reportedUninitialised_ = false;
};

}  // namespace game
