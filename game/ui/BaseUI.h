#pragma once

#include <functional>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "game/core/BaseMonBehaviour.h"
#include "game/ui/CloseEffectEnum.h"
#include "game/ui/EaseCurve.h"
#include "game/ui/ShowEffectEnum.h"
#include "game/ui/UIArgs.h"
#include "game/ui/UILayer.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace game {

class UICanvas;

/// Base of every window. The manager `UI` creates, shows and closes it; a window
/// overrides OnShow, OnClose, OnUpdate and OnClick(name). Its event handlers are
/// registered while it is showing, not while its object is active.
class BaseUI : public BaseMonBehaviour {
public:
    ShowEffectEnum ShowEffectType = ShowEffectEnum::None;
    CloseEffectEnum CloseEffectType = CloseEffectEnum::None;
    float ShowEffectTime = 0.2f;
    float CloseEffectTime = 0.2f;
    std::vector<engine::Button*> addCloseBtnListenerList;
    float initScale = 0.4f;
    bool isShowBg = false;
    UILayer layer = UILayer::NONE;
    engine::RectTransform* rectTransform = nullptr;
    engine::Vector3 initPos;
    engine::CanvasGroup* canvasGroup = nullptr;
    UICanvas* uiCanvas = nullptr;

    /// The name the effect routines run under, so other routines of a window survive them.
    static constexpr const char* EffectRoutineName = "UIEffectRoutine";

    void Awake() override;
    // Showing and closing drive the event registrations, so activation does not.
    void OnEnable() override {}
    void OnDisable() override {}
    void Update() override;

    /// Called by the manager only.
    void ShowForm(const UIArgs& args);
    /// Closes this window; with no close effect it has finished when this returns.
    void CloseForm();

    virtual void OnUpdate() {}
    virtual void OnShow(const UIArgs& args) { (void)args; }
    /// Whether `args` are ones this window can show; a window that refuses logs why, and
    /// the manager then leaves it closed.
    virtual bool CheckArgs(const UIArgs& args) {
        (void)args;
        return true;
    }
    virtual void OnClose() {}
    /// The notation or the language changed while the window is showing: its code-set
    /// texts are written anew. By default the window is shown again with the arguments
    /// it was last shown with; a window whose OnShow does more than write texts (pays,
    /// starts a routine, draws at random) overrides this.
    virtual void OnTextsChanged() { OnShow(shownArgs_); }

    /// Whether an open or close effect routine is running.
    bool EffectRunning() const;

protected:
    /// Whether showing and closing this window asks for the ad strategy.
    bool UsesAdHooks() const;
    /// The opacity of the whole window (its canvas group).
    float Opacity() const;
    void SetOpacity(float value);

private:
    void StartShowEffect();
    void StartCloseEffect();
    void CloseFinish();
    void RunEffect(float duration, EaseCurve curve, std::function<void(float)> apply, bool finishesClose);
    engine::Routine EffectRoutine(float duration, EaseCurve curve, std::function<void(float)> apply,
                                  bool finishesClose);
    /// Half the parent's plus half the window's size: how far the move effects travel.
    engine::Vector2 EffectTravel() const;

    void StopEffects();

    std::vector<engine::RoutineHandle> effects_;
    UIArgs shownArgs_;
};

}  // namespace game
