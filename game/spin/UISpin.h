#pragma once

#include <optional>
#include <string>

#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "game/config/PrizeType.h"
#include "game/economy/IGuideInterface.h"
#include "game/guide/SpinGuideType.h"
#include "game/ui/BaseUI.h"
#include "game/ui/WindowButtons.h"

namespace engine {
class Button;
class Node;
class Text;
}  // namespace engine

namespace game {

/// The lucky wheel: one sector per row of the spin table, every sector equally likely.
/// A spin costs a rewarded video (10 a day); the very first one is free and is the
/// wheel's tutorial step, with the finger on the free button. A spin turns the wheel
/// for 3 seconds and then pays its sector; closing the window pays a running spin at once.
class UISpin : public BaseUI, public IGuideInterface<SpinGuideType>, public IGuidePressInterface<SpinGuideType> {
public:
    static std::string getPath() { return "UI/UISpin"; }

    /// Seconds a spin turns the wheel; where the close button jumps a running spin to.
    static constexpr float kSpinSeconds = 3.0f;
    static constexpr float kCloseJumpSeconds = 2.9f;
    /// The sector the free tutorial spin always lands on.
    static constexpr int kFreeRollID = 2;
    /// Seconds after opening before the tutorial's finger shows.
    static constexpr float kGuideDelaySeconds = 0.3f;

    /// The wheel: its children are the sectors in order, each with "Text" and "Image".
    engine::Node* actionTarget = nullptr;
    engine::Button* btnHire = nullptr;
    engine::Button* btnFree = nullptr;
    engine::Text* lb_adCount = nullptr;
    /// The wheel's angle offset against the pointer, from the window's layout.
    float initAngle = 0;
    float endAngle = 0;
    int rollID = 0;

    /// A running spin: how far it has turned and from where.
    struct SpinTween {
        float elapsed = 0;
        float startZ = 0;
        float delta = 0;
    };
    std::optional<SpinTween> tweener;

    /// Registers the window as the spin tutorial's target of StartTurn.
    void Awake() override;
    /// Refused until the spin manager has started.
    bool CheckArgs(const UIArgs& args) override;
    void OnShow(const UIArgs& args) override;
    /// The wheel and buttons anew, without starting the spin tutorial again.
    void OnTextsChanged() override;
    void OnUpdate() override;
    /// A spin still running is finished and paid.
    void OnClose() override;
    static const WindowButtons<UISpin>& Buttons();
    void OnClick(const std::string& name) override;

    /// The finger may show while the window is on screen.
    bool CanShowGuide(SpinGuideType guideType) override;
    /// The free button's screen point.
    void GetStartPos(SpinGuideType guideType, engine::Vector3& position) override;

    void RefreshButtons();
    void RefreshCount();
    /// Turns each sector to its place and shows its row's prize.
    void LayoutWheel();
    /// The reward of a watched video: one spin of the day's count.
    void StartVideoSpin();
    void StartFreeSpin();
    /// Pays the sector `rollID` and makes the buttons clickable again.
    void Pay();

    /// Where the wheel stops for `roll` of `rows` sectors: the sector's angle less the
    /// offset, moved by `jitter` (within half a sector).
    static float EndAngleFor(int roll, int rows, float offset, float jitter);
    /// The text a sector shows for its row.
    static std::string PrizeText(PrizeType prizeType, int rewardValue, double goldPerSecond);

private:
    void PressHire();
    void PressFree();
    void PressClose();
    /// Draws where to stop for `roll` and starts turning.
    void StartSpin(int roll);
    void SetTurn(float z) const;
    void FinishSpin();
    static bool SpinGuideAtStart();
    engine::Routine ShowGuideLater();
};

}  // namespace game
