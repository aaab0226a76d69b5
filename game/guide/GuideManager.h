#pragma once

#include "game/economy/GuideType.h"
#include "game/economy/IGuideProgressInterface.h"
#include "game/guide/GuideInfo.h"

namespace game {

class WorldManager;

/// The main tutorial over GuideType, saved under "P84_Guide", with the world manager as
/// its condition source. Start-up creates it and hands it to the world manager, whose
/// frame runs it first; it runs only while world 1 is current and ends in any other.
class GuideManager : public GuideInfo<GuideType>, public IGuideProgressInterface {
public:
    static constexpr const char* kKey = "P84_Guide";

    explicit GuideManager(WorldManager& worldManager);

    GuideType CurrentGuideType() const override { return GuideInfo::CurrentGuideType(); }
    GuideType GetEndGuide() override { return GuideType::End; }
    void OnUpdate() override;
    /// Registers the target; the current step takes it while it has none.
    void SetGuideInterfaceInfo(GuideType guideType, IGuideInterface<GuideType>* target) override;
    void CompleteGuide(GuideType guideType) override { GuideInfo::CompleteGuide(guideType); }
    void SetGuide(GuideType guideType) override { GuideInfo::SetGuide(guideType); }

private:
    WorldManager& worldManager_;
};

}  // namespace game
