#pragma once

#include <cstdint>
#include <memory>

#include "game/core/Singleton.h"
#include "game/economy/IGuideChangeInfoInterface.h"
#include "game/economy/IProduceTimeInterface.h"
#include "game/guide/SpinGuideInfoManager.h"
#include "game/guide/SpinGuideType.h"
#include "game/persistence/SaveIntData.h"
#include "game/persistence/SaveLongData.h"

namespace game {

/// The lucky wheel's model: the video spins left today, the day they were last
/// refilled, and the wheel's one-step tutorial (the first spin is free).
class SpinManager : public Singleton<SpinManager>, public IGuideChangeInfoInterface<SpinGuideType> {
public:
    /// Video spins per calendar day.
    static constexpr int maxCount = 10;

    /// Creates the tutorial and the saved values; refills the spins when the game starts
    /// on a later calendar day than the last refill. A clock set back before that day
    /// refills nothing and leaves the day's count as it is.
    using ISingleton::Init;
    void Init(IProduceTimeInterface* produceTime);
    /// Runs the spin tutorial's step.
    void OnUpdate();

    SaveIntData& AdPlayCountData() { return *adPlayCountData; }
    SaveLongData& SpinLastResetTickData() { return *spinLastResetTickData; }
    SpinGuideInfoManager& GuideManager() { return *guideManager; }
    /// Whether Init has run (the start-up runs it before any window opens).
    bool IsInit() const { return guideManager != nullptr; }
    /// One video spin used; false (nothing changes) when none is left.
    bool UsePlayCount();

    /// The tutorial never completes by condition, and its next step may always begin.
    bool CheckGuideComplete(SpinGuideType) const override { return false; }
    bool IsCanEnterNextGuideType(SpinGuideType) const override { return true; }

    /// Gold per second of the whole game (the world manager).
    IProduceTimeInterface* ProduceTimeInterface = nullptr;

    /// Whether a refill is due at `nowTicks` after the last one at `lastTicks` (local
    /// 100-ns ticks): on a later calendar day, or when the stored stamp is no date.
    static bool IsNewDay(std::int64_t lastTicks, std::int64_t nowTicks);

private:
    std::unique_ptr<SpinGuideInfoManager> guideManager;
    std::unique_ptr<SaveIntData> adPlayCountData;
    std::unique_ptr<SaveLongData> spinLastResetTickData;
};

}  // namespace game
