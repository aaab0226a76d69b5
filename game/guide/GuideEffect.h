#pragma once

#include <algorithm>
#include <cmath>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/routine/Routine.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/text/EnumNames.h"
#include "engine/ui/RectTransform.h"
#include "game/core/CoDelegator.h"
#include "game/core/LogClass.h"
#include "game/economy/IGuideInterface.h"
#include "game/guide/GuideInfo.h"
#include "game/guide/IGuideMoveInterface.h"
#include "game/util/NodePoolManager.h"

namespace game {

/// What a host window keeps per guide: one finger it updates once per frame.
class IGuideEffect {
public:
    virtual ~IGuideEffect() = default;
    virtual void OnUpdate() = 0;
    /// The finger node, or none when the finger pool was missing.
    virtual engine::Node* Finger() const = 0;
    /// Late in the frame, after the cameras moved: puts a pressing finger back on its
    /// target's point, so it never trails a panning camera by a frame.
    virtual void LateFollow() = 0;
    /// Hides the finger; the next update that finds its target willing starts it again.
    virtual void Hide() = 0;
};

/// Drives one pooled finger for one tutorial: each frame it decides whether the finger
/// shows, and when the step changes it starts that step's finger action. A press keeps
/// the finger on its target's screen point every frame, so it follows a panning camera
/// or a moving window.
template <class T>
class GuideEffect : public LogClass, public IGuideEffect {
public:
    GuideEffect(GuideInfo<T>* model, engine::Node* parentNode) : parent(parentNode), guideInfo(model) {
        logName = "GuideEffect";
        finger = NodePoolManager::Instance()->GetNode(PoolType::Finger, parent);
        if (!finger) return;
        finger->SetLocalPosition({0, 0, 0});
        finger->SetLocalScale({0.5f, 0.5f, 0.5f});
        finger->SetActive(false);
    }
    ~GuideEffect() override { StopRoutine(); }
    GuideEffect(const GuideEffect&) = delete;
    GuideEffect& operator=(const GuideEffect&) = delete;

    engine::Node* Finger() const override { return finger; }

    void Hide() override {
        currentType = T{};
        HideFinger();
    }

    void LateFollow() override {
        if (!pressing_ || !finger || !finger->activeSelf() || !guideInfo) return;
        if (guideInfo->CurrentGuideType() != currentType) return;
        auto* press = dynamic_cast<IGuidePressInterface<T>*>(guideInfo->CurrentGuideData->GuideInterface);
        if (!press) return;
        engine::Vector3 point;
        press->GetStartPos(currentType, point);
        FingerGuidePress(point);
    }

    void OnUpdate() override {
        if (!guideInfo) {
            ErrLog("guideInfo is null");
            return;
        }
        const T step = guideInfo->CurrentGuideType();
        if (step == guideInfo->GetEndGuide()) {
            HideFinger();
            return;
        }
        const GuideData<T>* data = guideInfo->CurrentGuideData.get();
        if (data && data->GuideInterface && !data->IsComplete() && data->GuideInterface->CanShowGuide(step)) {
            if (currentType == step) return;
            currentType = step;
            StartGuideAction(step);
            return;
        }
        currentType = T{};
        HideFinger();
    }

    void StartGuideAction(T step) {
        const GuideData<T>* data = guideInfo->CurrentGuideData.get();
        switch (data ? data->GuideMethod : FingerGuideMethod::None) {
            case FingerGuideMethod::GuidePress:
                StopRoutine();
                coDelegators = CoDelegator::Run(FingerGuidePress(step));
                pressing_ = true;
                return;
            case FingerGuideMethod::GuideMove:
            case FingerGuideMethod::GuideMoveRepeating: {
                auto* move = dynamic_cast<IGuideMoveInterface<T>*>(data->GuideInterface);
                if (!move) {
                    ErrLog("the target of " + engine::EnumName(step) + " cannot tell a finger move");
                    HideFinger();
                    return;
                }
                engine::Vector3 start;
                engine::Vector3 end;
                float time = 0;
                move->GetMoveInfo(step, start, end, time);
                if (data->GuideMethod == FingerGuideMethod::GuideMove) FingerGuideMove(start, end, time);
                else FingerGuideMoveRepeating(start, end, time);
                return;
            }
            case FingerGuideMethod::GuidePressWithoutUI: {
                auto* press = dynamic_cast<IGuidePressInterface<T>*>(data->GuideInterface);
                if (!press) {
                    ErrLog("the target of " + engine::EnumName(step) + " cannot tell a press point");
                    HideFinger();
                    return;
                }
                engine::Vector3 point;
                press->GetStartPos(step, point);
                FingerWorldGuidePress(point);
                return;
            }
            default: HideFinger(); return;
        }
    }

    /// Shows the finger at the point of the parent under `screenPoint` (the local origin
    /// when the point does not map onto the parent).
    void FingerGuidePress(engine::Vector3 screenPoint) {
        if (!finger) return;
        Show();
        engine::Vector2 local;
        if (engine::RectTransform::ScreenPointToLocalPoint(parent, {screenPoint.x, screenPoint.y}, local))
            finger->SetLocalPosition({local.x, local.y, 0});
        else finger->SetLocalPosition({0, 0, 0});
    }

    /// Shows the finger at a world point, turned away from the main camera.
    void FingerWorldGuidePress(engine::Vector3 worldPoint) {
        if (!finger) return;
        StopRoutine();
        Show();
        finger->SetPosition(worldPoint);
        if (const engine::Camera* camera = engine::Camera::main()) {
            const engine::Vector3 forward = camera->node()->forward();
            finger->SetRotation(engine::Quaternion::LookRotation(forward * -1.0f));
        }
    }

    /// Slides the finger from one screen point to another in `time` seconds, again and again.
    void FingerGuideMove(engine::Vector3 startScreen, engine::Vector3 endScreen, float time) {
        StartMove(startScreen, endScreen, time, false);
    }
    /// The same, back and forth.
    void FingerGuideMoveRepeating(engine::Vector3 startScreen, engine::Vector3 endScreen, float time) {
        StartMove(startScreen, endScreen, time, true);
    }

    void HideFinger() {
        StopRoutine();
        if (finger && finger->activeSelf()) finger->SetActive(false);
    }

    engine::Node* finger = nullptr;
    engine::Node* parent = nullptr;
    engine::RoutineHandle coDelegators;
    GuideInfo<T>* guideInfo = nullptr;
    T currentType{};

private:
    void StartMove(engine::Vector3 startScreen, engine::Vector3 endScreen, float time, bool repeating) {
        if (!finger) return;
        StopRoutine();
        Show();
        finger->SetLocalPosition({0, 0, 0});
        engine::Vector2 start;
        engine::Vector2 end;
        if (!engine::RectTransform::ScreenPointToLocalPoint(parent, {startScreen.x, startScreen.y}, start)) return;
        if (!engine::RectTransform::ScreenPointToLocalPoint(parent, {endScreen.x, endScreen.y}, end)) return;
        finger->SetLocalPosition({start.x, start.y, 0});
        const engine::Vector3 from{start.x, start.y, 0};
        const engine::Vector3 to{end.x, end.y, 0};
        coDelegators =
            CoDelegator::Run(repeating ? FingerMovingRepeating(from, to, time) : FingerMoving(from, to, time));
    }

    /// Whether the press routine runs (LateFollow then keeps the finger on its point).
    bool pressing_ = false;

    void Show() {
        if (!finger->activeSelf()) finger->SetActive(true);
    }

    void StopRoutine() {
        pressing_ = false;
        if (coDelegators == engine::RoutineHandle{}) return;
        if (CoDelegator* runner = CoDelegator::Existing()) runner->StopRoutine(coDelegators);
        coDelegators = {};
    }

    /// Keeps the finger on the current target's press point until the tutorial ends.
    engine::Routine FingerGuidePress(T step) {
        while (guideInfo->CurrentGuideType() != guideInfo->GetEndGuide()) {
            IGuideInterface<T>* target = guideInfo->CurrentGuideData->GuideInterface;
            if (!target) {
                WarnLog("not find GuideInterface guideType:" + engine::EnumName(step));
                pressing_ = false;
                co_return;
            }
            auto* press = dynamic_cast<IGuidePressInterface<T>*>(target);
            if (!press) {
                ErrLog("the target of " + engine::EnumName(step) + " cannot tell a press point");
                pressing_ = false;
                co_return;
            }
            engine::Vector3 point;
            press->GetStartPos(step, point);
            FingerGuidePress(point);
            co_await engine::NextFrame{};
        }
        pressing_ = false;
    }

    /// Moves towards the end at a constant speed; at the end it jumps back to the start.
    engine::Routine FingerMoving(engine::Vector3 start, engine::Vector3 end, float time) {
        return MoveRoutine(start, end, time, false);
    }
    /// The same speed, turning round at each end.
    engine::Routine FingerMovingRepeating(engine::Vector3 start, engine::Vector3 end, float time) {
        return MoveRoutine(start, end, time, true);
    }
    engine::Routine MoveRoutine(engine::Vector3 start, engine::Vector3 end, float time, bool repeating) {
        const float speed = time > 0 ? engine::Vector3::Distance(start, end) / time : 0.0f;
        engine::Vector3 from = start;
        engine::Vector3 to = end;
        while (true) {
            co_await engine::NextFrame{};
            if (!finger) co_return;
            const engine::Vector3 at = finger->localPosition();
            const engine::Vector3 delta = to - at;
            const float distance = delta.Magnitude();
            const float stepLength = speed * engine::Time::deltaTime();
            const engine::Vector3 next = distance <= stepLength || distance == 0 ? to
                                                                                 : at + delta * (stepLength / distance);
            finger->SetLocalPosition(next);
            if ((to - next).SqrMagnitude() >= 1e-10f) continue;
            if (repeating) std::swap(from, to);
            else finger->SetLocalPosition(from);
        }
    }
};

}  // namespace game
