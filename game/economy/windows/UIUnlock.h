#pragma once

#include <string>

#include "engine/math/Vector3.h"
#include "game/economy/GuideType.h"
#include "game/economy/IGuideInterface.h"
#include "game/ui/BaseUI.h"
#include "game/ui/WindowButtons.h"

namespace engine {
class Button;
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

class FactoryInfo;

/// The offer of a locked factory of the current world, opened with the factory's SortID:
/// its price and waiting time, or the countdown with the video offer once it is paid.
class UIUnlock : public BaseUI, public IGuideInterface<GuideType>, public IGuidePressInterface<GuideType> {
public:
    static std::string getPath() { return "UI/UIUnlock"; }

    FactoryInfo* factoryInfo = nullptr;
    engine::Text* lb_unlockCost = nullptr;
    engine::Text* lb_unlockTime = nullptr;
    engine::Text* lb_title = nullptr;
    engine::Text* lb_leftTime = nullptr;
    engine::Button* btnOK = nullptr;
    engine::Node* btnAd = nullptr;
    engine::Node* BuildInfo = nullptr;
    engine::Node* LeftTime = nullptr;
    engine::Image* icon = nullptr;

    /// Registers the window as the tutorial's target of BtnUnlockFactory.
    void Awake() override;
    void OnShow(const UIArgs& args) override;
    void ShowWaitUnlockInfo();
    void ShowUnlockInfo();
    void OnUpdate() override;
    /// The buttons OnClick presses; the data check requires each in the template.
    static const WindowButtons<UIUnlock>& Buttons();
    void OnClick(const std::string& name) override;
    void OnClose() override;

    /// Guide target of BtnUnlockFactory: the OK button's screen point (depth 0); zero otherwise.
    void GetStartPos(GuideType guideType, engine::Vector3& position) override;
    /// BtnUnlockFactory: whether the window is shown in the scene; true for any other step.
    bool CanShowGuide(GuideType guideType) override;

private:
    void PressOK();
    void PressAd();
    // Whether the window shows a factory; a refused show of a closed window closes it again.
    bool showing_ = false;
};

}  // namespace game
