#pragma once

#include <string>

#include "game/economy/GuideType.h"
#include "game/economy/IGuideInterface.h"
#include "game/ui/BaseUI.h"
#include "game/ui/WindowButtons.h"

namespace game {

class UITask_Child;

/// The task window: one row per task chain (factory unlocks, world unlocks, the loop of
/// random tasks). It is the tutorial's target for CompleteTask, pressed at the first
/// row's claim button.
class UITask : public BaseUI, public IGuideInterface<GuideType>, public IGuidePressInterface<GuideType> {
public:
    static std::string getPath() { return "UI/UITask"; }

    UITask_Child* normalTask = nullptr;
    UITask_Child* normalTask2 = nullptr;
    UITask_Child* loopTask = nullptr;

    /// Registers with the tutorial and follows TaskValueChange while showing.
    void Awake() override;
    /// Binds the three rows to the three chains and refreshes them.
    void OnShow(const UIArgs& args) override;
    static const WindowButtons<UITask>& Buttons();
    void OnClick(const std::string& name) override;

    bool CanShowGuide(GuideType guideType) override;
    void GetStartPos(GuideType guideType, engine::Vector3& position) override;

    void RefreshRows();

private:
    /// Collects every row whose reward waits.
    void PressCollectAll();
};

}  // namespace game
