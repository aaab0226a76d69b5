/*
 * Reads the frame's input and sends it down a touch path or a mouse path, both of which reduce a
 * press to StartStep, MoveStep and EndStep. StartStep records in isWithOutUI whether the press
 * began off the interface; the later steps rely on that flag and test the pointer again before
 * sending their second event. Zoom events go straight to the bus without a position.
 */
#include "game/camera_input/TouchScreen.h"

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "game/core/EventManager.h"

namespace game {

using engine::Input;
using engine::Touch;
using engine::TouchPhase;
using engine::Vector2;

void TouchScreen::Update() {
    const Input* input = Input::Current();
    if (!input) return;
    if (IsHandheld()) TouchPath(*input);
    else MousePath(*input);
}

bool TouchScreen::IsHandheld() const {
    switch (inputDevice) {
        case InputDevice::Handheld: return true;
        case InputDevice::Desktop: return false;
        case InputDevice::Auto: break;
    }
    const Input* input = Input::Current();
    return input && input->touchCount() > 0;
}

bool TouchScreen::IsPointerOverUI() const {
    int pointerId = kMousePointerId;
    if (IsHandheld()) {
        const Input* input = Input::Current();
        if (!input || input->touchCount() == 0) return false;
        // The interface test needs the finger's own id, which is not its place in the touch list.
        pointerId = input->GetTouch(0).fingerId;
    }
    if (pointerOverUI) return pointerOverUI(pointerId);
    const engine::EventSystem* events = engine::EventSystem::current();
    return events && events->IsPointerOverGameObject(pointerId);
}

void TouchScreen::TouchPath(const Input& input) {
    const int count = input.touchCount();
    if (count == 0) return;
    // Exactly two touches make a pinch; with three or more the code below follows touch 0 alone.
    if (count == 2) {
        isScale = true;
        noTouchTime = 0;
        const Touch& t0 = input.GetTouch(0);
        const Touch& t1 = input.GetTouch(1);
        if (!t0.movedThisFrame && !t1.movedThisFrame) return;
        // Stored positions 100 pixels apart against 120 now send EnlargeScreen; an equal or
        // smaller distance sends ShrinkScreen.
        const bool apart = Vector2::Distance(oldPos1, oldPos2) < Vector2::Distance(t0.position, t1.position);
        EventManager::Instance().EmitEvent(apart ? EventEnum::EnlargeScreen : EventEnum::ShrinkScreen);
        oldPos1 = t0.position;
        oldPos2 = t1.position;
        return;
    }
    isScale = false;
    // The frame may hold several steps of finger 0 (a quick tap begins and ends in
    // one frame); each one it saw runs, in the only order a finger can take them.
    const Touch& t = input.GetTouch(0);
    if (t.beganThisFrame) {
        noTouchTime = 0;
        // The start is reported where the finger landed, since t.position may already include
        // movement from the same frame.
        StartStep(t.rawStartPosition);
    }
    if (t.movedThisFrame) MoveStep(t.position);
    if (t.phase == TouchPhase::Ended) EndStep(t.position);
}

void TouchScreen::MousePath(const Input& input) {
    const float wheel = input.mouseScrollDelta().y;
    const Vector2 p = input.mousePosition();
    if (input.GetMouseButtonUp(0)) {
        // A click shorter than a frame is pressed and released in the same frame;
        // its start runs first so listeners never see an end without its start.
        if (input.GetMouseButtonDown(0)) {
            noTouchTime = 0;
            StartStep(p);
        }
        EndStep(p);
    } else if (input.GetMouseButtonDown(0)) {
        noTouchTime = 0;
        StartStep(p);
    } else if (input.GetMouseButton(0)) {
        MoveStep(p);
    } else if (wheel != 0) {
        // Reached only when the button is neither pressed, held nor released, so a drag never
        // zooms.
        EventManager::Instance().EmitEvent(wheel > 0 ? EventEnum::EnlargeScreen : EventEnum::ShrinkScreen);
    }
}

void TouchScreen::StartStep(Vector2 p) {
    Emit(EventEnum::TouchStart, p);
    if (IsPointerOverUI()) {
        // Mutes the events without interface until the next start, even if the pointer leaves the
        // interface meanwhile.
        isWithOutUI = false;
        return;
    }
    isWithOutUI = true;
    Emit(EventEnum::TouchStartWithOutUI, p);
}

void TouchScreen::MoveStep(Vector2 p) {
    Emit(EventEnum::TouchMove, p);
    // Passing over the interface skips this event but keeps the flag, so the events resume once
    // the pointer is off it again.
    if (isWithOutUI && !IsPointerOverUI()) Emit(EventEnum::TouchMoveWithOutUI, p);
}

void TouchScreen::EndStep(Vector2 p) {
    Emit(EventEnum::TouchEnd, p);
    if (isWithOutUI && !IsPointerOverUI()) Emit(EventEnum::TouchEndWithOutUI, p);
}

void TouchScreen::Emit(EventEnum eventType, Vector2 p) {
    EventManager::Instance().EmitEvent(eventType, engine::Vector3{p.x, p.y, 0});
}

}  // namespace game
