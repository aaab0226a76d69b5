#pragma once

#include <string>
#include <vector>

#include "game/economy/GuideType.h"
#include "game/economy/IGuideInterface.h"
#include "game/ui/BaseUI.h"
#include "game/ui/WindowButtons.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

class FactoryInfo;
class UIResearch_child;

/// The factory level window, opened with a factory's sort ID in the current world:
/// its workers, cycle time and gold per cycle, one row per level line, and the
/// one-time stage reset once both lines are at their top.
class UIResearch : public BaseUI, public IGuideInterface<GuideType>, public IGuidePressInterface<GuideType> {
public:
    static std::string getPath() { return "UI/UIResearch"; }

    engine::Node* Woker = nullptr;
    engine::Node* Time = nullptr;
    engine::Node* Value = nullptr;
    engine::Image* ValueImage = nullptr;
    engine::Image* rawNode = nullptr;
    engine::Text* lb_title = nullptr;
    engine::Node* resetImage = nullptr;
    engine::Node* btn_rest = nullptr;
    FactoryInfo* factoryInfo = nullptr;
    std::vector<UIResearch_child*> childList;

    void Awake() override;
    /// One integer: the sort ID of an unlocked factory of the current world.
    bool CheckArgs(const UIArgs& args) override;
    void OnShow(const UIArgs& args) override;
    void OnClose() override;
    /// The buttons OnClick presses; the data check requires each in the template.
    static const WindowButtons<UIResearch>& Buttons();
    void OnClick(const std::string& name) override;

    /// Workers, cycle time, gold per cycle, the reset marker and the reset button.
    void ShowFigures();
    /// Every row, without the video offer.
    void ShowRows();
    /// Product and raw-material pictures and the title.
    void ShowPictures();

    /// The tutorial may point here while the next value level is affordable and the
    /// window is on screen.
    bool CanShowGuide(GuideType guideType) override;
    /// The first row's `unactive` object, on the screen.
    void GetStartPos(GuideType guideType, engine::Vector3& position) override;

    /// "12.34s": one cycle in seconds, two decimals.
    static std::string CycleText(float seconds);

private:
    void PressReset();
    FactoryInfo* FactoryOf(const UIArgs& args, std::string& problem) const;
};

}  // namespace game
