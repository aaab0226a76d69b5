#pragma once

#include "game/guide/GuideInfo.h"
#include "game/guide/SpinGuideType.h"

namespace game {

/// The lucky wheel's one-step tutorial, saved under "spinGuide": the first spin is free
/// while it is at StartTurn. The spin manager is its condition source and runs it.
class SpinGuideInfoManager : public GuideInfo<SpinGuideType> {
public:
    static constexpr const char* kKey = "spinGuide";

    explicit SpinGuideInfoManager(IGuideChangeInfoInterface<SpinGuideType>* conditions)
        : GuideInfo<SpinGuideType>(SpinGuideType::StartTurn, kKey, conditions) {}

    SpinGuideType GetEndGuide() override { return SpinGuideType::End; }
    /// Registers the target; the current step takes it while it has none, whatever the
    /// step it registered for.
    void SetGuideInterfaceInfo(SpinGuideType guideType, IGuideInterface<SpinGuideType>* target) override {
        RegisterTarget(guideType, target);
        if (!CurrentGuideData->GuideInterface) CurrentGuideData->GuideInterface = target;
    }
};

}  // namespace game
