/*
 * Runs the life of a window from showing to closing, including its open and close animations.
 * ShowForm starts the open effect, registers the event handlers and then calls OnShow; CloseForm
 * withdraws the handlers, leaves the manager's list and starts the close effect, which ends in
 * CloseFinish. Effects are routines that feed a curve value into a small function setting
 * position, scale or opacity. Their handles are kept in effects_, so a new show or a finished
 * close can stop what is still running.
 */
#include "game/ui/BaseUI.h"

#include <algorithm>

#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/BuiltInCurve.h"
#include "game/ui/UI.h"
#include "game/ui/UICanvas.h"

namespace game {

namespace {
float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
}  // namespace

void BaseUI::Awake() {
    BaseMonBehaviour::Awake();
    rectTransform = node()->GetComponent<engine::RectTransform>();
    // The rest position: the move effects start or end relative to it, and CloseFinish puts the
    // window back there.
    initPos = engine::Vector3{0, 0, 0};
    canvasGroup = node()->GetOrAddComponent<engine::CanvasGroup>();
    RegEvent(EventEnum::NotationChange, [this] { OnTextsChanged(); });
    RegEvent(EventEnum::LanguageChange, [this] { OnTextsChanged(); });
    for (engine::Button* button : addCloseBtnListenerList) {
        if (!button || !button->IsAlive()) {
            ErrLog("关闭按钮丢失 检测面板");
            continue;
        }
        // The listener sits on the button, which may outlive the window, so it holds the window
        // weakly and does nothing once it is gone.
        engine::Weak<BaseUI> self(this);
        button->onClick.AddListener([self] {
            if (BaseUI* me = self.Get()) me->CloseForm();
        });
    }
}

void BaseUI::Update() {
    if (uiCanvas && uiCanvas->isShow) OnUpdate();
}

bool BaseUI::UsesAdHooks() const {
    // Matched by class name as text, so renaming either of these two classes would make it start
    // asking for the ad strategy.
    const std::string name = ShortTypeName();
    return name != "UILoading" && name != "UIMessage";
}

void BaseUI::ShowForm(const UIArgs& args) {
    StartShowEffect();
    BaseMonBehaviour::OnEnable();  // registers the event handlers once
    // Stored before OnShow, because the default OnTextsChanged shows the window again with these
    // arguments.
    shownArgs_ = args;
    OnShow(args);
    if (UsesAdHooks()) UI::RunAdStrategy("func_open");
}

void BaseUI::CloseForm() {
    if (!uiCanvas) {
        ErrLog("没有找到画布节点");
        return;
    }
    if (!uiCanvas->isShow) {
        Log("界面已经关闭");
        return;
    }
    // Done before the close effect starts, so a language or notation change during the animation
    // no longer reaches OnTextsChanged. The base method is named in full because this class's own
    // OnDisable is empty.
    BaseMonBehaviour::OnDisable();  // withdraws the event handlers
    if (UI* ui = UI::Existing()) ui->RemoveShowingForm(uiCanvas);
    StartCloseEffect();
    if (UsesAdHooks()) UI::RunAdStrategy("func_close");
}

bool BaseUI::EffectRunning() const {
    // Handles of routines that have ended stay in effects_ until the next StopEffects, so the
    // runner is asked about each one; a list that is not empty proves nothing.
    const engine::RoutineRunner& runner = node()->engine().routines();
    return std::any_of(effects_.begin(), effects_.end(), [&](engine::RoutineHandle h) { return runner.IsRunning(h); });
}

void BaseUI::StopEffects() {
    // Copied first: stopping may come from inside one of these routines.
    std::vector<engine::RoutineHandle> running;
    running.swap(effects_);
    for (engine::RoutineHandle h : running) StopRoutine(h);
}

engine::Vector2 BaseUI::EffectTravel() const {
    // Half of both sizes is just enough to put a centred window outside its parent: a parent 1000
    // wide and a window 600 wide give 500 + 300 = 800.
    const engine::Rect parentRect = engine::RectTransform::RectOf(node()->parent());
    const engine::Rect ownRect = engine::RectTransform::RectOf(node());
    return {parentRect.width / 2 + ownRect.width / 2, parentRect.height / 2 + ownRect.height / 2};
}

float BaseUI::Opacity() const { return canvasGroup ? canvasGroup->alpha : 1.0f; }

void BaseUI::SetOpacity(float value) {
    if (canvasGroup) canvasGroup->SetAlpha(value);
}

void BaseUI::StartShowEffect() {
    // Without this, a close effect still running from before could reach CloseFinish and hide the
    // window that is being shown again.
    StopEffects();
    const engine::Vector3 p0 = initPos;
    const engine::Vector2 d = EffectTravel();
    engine::Node* self = node();
    auto moveIn = [this, self, p0](engine::Vector3 start) {
        // Set at once, so the window is not seen at its rest position before the effect's first
        // step.
        self->SetLocalPosition(start);
        RunEffect(
            ShowEffectTime, EaseCurve::Linear,
            [self, p0, start](float p) { self->SetLocalPosition(start + (p0 - start) * p); }, false);
    };
    auto grow = [this, self] {
        const float s0 = initScale;
        RunEffect(
            ShowEffectTime, EaseCurve::OutBack,
            [self, s0](float p) {
                // The curve value is not clamped, so a window can grow past full size and settle
                // back: with initScale 0.4, a value of 1.1 gives 0.4 + 0.6 * 1.1 = 1.06.
                const float s = s0 + (1 - s0) * p;
                self->SetLocalScale({s, s, s});
            },
            false);
    };
    auto fadeIn = [this] {
        RunEffect(
            ShowEffectTime, EaseCurve::Linear, [this](float p) { SetOpacity(p); }, false);
    };
    switch (ShowEffectType) {
        case ShowEffectEnum::FromTop: moveIn(p0 + engine::Vector3{0, d.y, 0}); break;
        case ShowEffectEnum::FromBottom: moveIn(p0 - engine::Vector3{0, d.y, 0}); break;
        case ShowEffectEnum::FromLeft: moveIn(p0 - engine::Vector3{d.x, 0, 0}); break;
        case ShowEffectEnum::FromRight: moveIn(p0 + engine::Vector3{d.x, 0, 0}); break;
        case ShowEffectEnum::FromCenter: grow(); break;
        case ShowEffectEnum::FormCenterAndFadeIn:
            fadeIn();
            grow();
            break;
        case ShowEffectEnum::FadeIn: fadeIn(); break;
        default: break;
    }
}

void BaseUI::StartCloseEffect() {
    const engine::Vector3 p0 = initPos;
    const engine::Vector2 d = EffectTravel();
    engine::Node* self = node();
    auto moveOut = [this, self](engine::Vector3 end) {
        // The start is read on the routine's first frame, which is now.
        const engine::Vector3 start = self->localPosition();
        RunEffect(
            CloseEffectTime, EaseCurve::Linear,
            [self, start, end](float p) { self->SetLocalPosition(start + (end - start) * p); }, true);
    };
    auto shrink = [this, self] {
        const float s0 = initScale;
        RunEffect(
            CloseEffectTime, EaseCurve::InBack,
            [self, s0](float p) {
                // Clamped here, because the InBack curve dips below 0 at first and would make the
                // window swell before it shrinks. With initScale 0.4, a value of 0.5 gives 1 - 0.6
                // * 0.5 = 0.7.
                const float s = 1 + (s0 - 1) * Clamp01(p);
                self->SetLocalScale({s, s, s});
            },
            true);
    };
    auto fadeOut = [this] {
        RunEffect(
            CloseEffectTime, EaseCurve::Linear,
            [this](float p) {
                const float a = Opacity();
                SetOpacity(a - a * p);
            },
            true);
    };
    switch (CloseEffectType) {
        case CloseEffectEnum::ToTop: moveOut(p0 + engine::Vector3{0, d.y, 0}); break;
        case CloseEffectEnum::ToBottom: moveOut(p0 - engine::Vector3{0, d.y, 0}); break;
        case CloseEffectEnum::ToLeft: moveOut(p0 - engine::Vector3{d.x, 0, 0}); break;
        case CloseEffectEnum::ToRight: moveOut(p0 + engine::Vector3{d.x, 0, 0}); break;
        case CloseEffectEnum::ToCenter: shrink(); break;
        case CloseEffectEnum::ToCenterAndFadeOut:
            // Both routines are set to finish the close. The first to end calls CloseFinish, which
            // stops the other, so OnClose runs once.
            fadeOut();
            shrink();
            break;
        case CloseEffectEnum::FadeOut: fadeOut(); break;
        // With no effect to wait for, the close finishes inside the CloseForm call, before the ad
        // strategy is asked.
        default: CloseFinish(); break;
    }
}

void BaseUI::RunEffect(float duration, EaseCurve curve, std::function<void(float)> apply, bool finishesClose) {
    engine::RoutineHandle h =
        StartRoutine(EffectRoutine(duration, curve, std::move(apply), finishesClose), EffectRoutineName);
    if (h) effects_.push_back(h);
}

engine::Routine BaseUI::EffectRoutine(float duration, EaseCurve curve, std::function<void(float)> apply,
                                      bool finishesClose) {
    const ICurve& c = BuiltInCurve::GetCurve(curve);
    float t = 0;
    while (true) {
        t += engine::Time::deltaTime();
        // A duration of zero or less jumps to the end value.
        const float x = duration > 0 ? Clamp01(t / duration) : 1.0f;
        apply(c.Evaluate(x));
        co_await engine::NextFrame{};
        if (t >= duration) break;
    }
    // Reached one frame after the end value was applied, so that value can be drawn before
    // CloseFinish resets it.
    if (finishesClose) CloseFinish();
}

void BaseUI::CloseFinish() {
    StopEffects();
    // Undoes what the close effect left behind, so the next show starts from full opacity, rest
    // position and normal scale whichever effect it uses. The effects are stopped first, or one
    // could change these values again.
    SetOpacity(1);
    node()->SetLocalPosition(initPos);
    node()->SetLocalScale({1, 1, 1});
    OnClose();
    if (uiCanvas) uiCanvas->ShowActive(false);
}

}  // namespace game
