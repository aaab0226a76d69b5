/*
 * Turns queued input events into touch, mouse and screen state that stays stable for a frame.
 * Update runs once per frame number: BeginFrame clears the previous frame's transitions, then
 * Apply takes events in order. When an event would hide a release already recorded this frame, it
 * and everything behind it go back to the queue for the next frame. The touch list and the
 * frame-start positions are parallel arrays and must change together.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/runtime/Engine.h"

namespace engine {

namespace {

bool Finite(Vector2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

}  // namespace

// Null when no engine is current, so callers must check.
Input* Input::Current() {
    Engine* engine = Engine::Current();
    return engine ? &engine->input() : nullptr;
}

Input::Input(Engine& engine) : engine_(&engine) {}
Input::~Input() = default;

void Input::Update() {
    const std::int64_t frame = engine_->time().frameCount;
    // A second call in the same frame must do nothing, or BeginFrame would wipe the presses and
    // releases already reported.
    if (frame == appliedFrame_) return;
    appliedFrame_ = frame;
    BeginFrame();
    std::vector<InputEvent> events = queue_.TakeAll();
    for (std::size_t i = 0; i < events.size(); ++i) {
        if (Apply(events[i])) continue;
        // This event and everything after it wait for the next frame, in order.
        std::vector<InputEvent> later(events.begin() + static_cast<std::ptrdiff_t>(i), events.end());
        // Events queued since the first TakeAll are newer, so they are appended behind the
        // postponed ones before all are pushed back.
        for (const InputEvent& e : queue_.TakeAll()) later.push_back(e);
        for (const InputEvent& e : later) queue_.Push(e);
        break;
    }
}

// Touches that ended are removed here and not on lifting, so the frame of the lift can still
// report them. Held buttons carry over; only their down and up marks are cleared.
void Input::BeginFrame() {
    std::vector<Touch> kept;
    for (const Touch& t : touches_)
        if (t.IsDown()) kept.push_back(t);
    touches_ = std::move(kept);
    frameStart_.clear();
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
        t.beganThisFrame = t.movedThisFrame = t.endedThisFrame = false;
        // Pushed in touch order, so one index serves both arrays.
        frameStart_.push_back(t.position);
    }
    down_.fill(false);
    up_.fill(false);
    wheel_ = {};
}

// The pointer goes stale once the touch list grows or is rebuilt, so use it before either happens.
Touch* Input::FindTouchMutable(int fingerId) {
    for (Touch& t : touches_)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

const Touch* Input::FindTouch(int fingerId) const {
    for (const Touch& t : touches_)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

const Touch& Input::GetTouch(int index) const {
    if (index >= 0 && index < touchCount()) return touches_[static_cast<std::size_t>(index)];
    Log::Error(fmt::format("Input.GetTouch: index {} is out of range ({} touches)", index, touchCount()));
    // Static, so the returned reference stays valid after the call.
    static const Touch none{0, {}, {}, {}, TouchPhase::Ended, false, false, false};
    return none;
}

bool Input::ValidButton(int button, const char* what) const {
    if (button >= 0 && button < kMouseButtonCount) return true;
    Log::Error(fmt::format("Input.{}: mouse button {} does not exist (0 left, 1 right, 2 middle)", what, button));
    return false;
}

bool Input::GetMouseButton(int button) const {
    // The range check must come first: a negative button converted to size_t would index far
    // outside the array.
    return ValidButton(button, "GetMouseButton") && held_[static_cast<std::size_t>(button)];
}
bool Input::GetMouseButtonDown(int button) const {
    return ValidButton(button, "GetMouseButtonDown") && down_[static_cast<std::size_t>(button)];
}
bool Input::GetMouseButtonUp(int button) const {
    return ValidButton(button, "GetMouseButtonUp") && up_[static_cast<std::size_t>(button)];
}

bool Input::SetScreenSize(int width, int height) {
    // A refused size leaves the previous one in force.
    if (width < 1 || height < 1) {
        Log::Error(fmt::format("Input: screen size must be at least 1x1 pixels, got {}x{}", width, height));
        return false;
    }
    screenWidth_ = width;
    screenHeight_ = height;
    return true;
}

// False means only "retry next frame". Invalid or ignored events return true, because false would
// put them back and hold up everything behind them.
bool Input::Apply(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    // The excluded kinds do not use the position, so a bad value there must not reject them.
    const bool positioned = event.kind != Kind::TouchCancel && event.kind != Kind::Wheel &&
                            event.kind != Kind::ScreenSize;
    if (positioned && !Finite(event.position)) {
        Log::Error(
            fmt::format("Input: event {} ignored: its position is not a finite number", static_cast<int>(event.kind)));
        return true;
    }
    switch (event.kind) {
        case Kind::TouchDown: {
            Touch* t = FindTouchMutable(event.id);
            // For down, up, down of one finger in a frame, the second down waits, so the lift
            // stays visible and no two entries share an id.
            if (t && !t->IsDown()) return false;  // that finger already lifted this frame
            if (t) {
                Log::Warning(
                    fmt::format("Input: finger {} is already down; its new touch is taken as a move", event.id));
                return Apply({Kind::TouchMove, event.id, event.position, {}});
            }
            Touch touch;
            touch.fingerId = event.id;
            touch.position = touch.rawStartPosition = event.position;
            touch.phase = TouchPhase::Began;
            touch.beganThisFrame = true;
            touches_.push_back(touch);
            // Keeps the arrays in step and makes a new touch's movement count from where it
            // landed.
            frameStart_.push_back(event.position);
            return true;
        }
        case Kind::TouchMove:
        case Kind::TouchUp:
        case Kind::TouchCancel: {
            Touch* t = FindTouchMutable(event.id);
            if (!t || !t->IsDown()) {
                Log::Warning(fmt::format("Input: finger {} is not down; its event is ignored", event.id));
                return true;
            }
            // The touches are contiguous, so pointer subtraction gives the index of the matching
            // start position.
            const std::size_t index = static_cast<std::size_t>(t - touches_.data());
            // A cancel keeps the last known position and movement.
            if (event.kind != Kind::TouchCancel) {
                t->position = event.position;
                // Measured from the start of the frame, not the last event: x going 10, 14, 20
                // gives 10, not 6.
                t->deltaPosition = event.position - frameStart_[index];
            }
            if (event.kind == Kind::TouchMove) {
                t->movedThisFrame = true;
                // A touch that lands and moves in one frame stays Began, so its start is not lost;
                // movedThisFrame records the move.
                if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
            } else {
                t->endedThisFrame = true;
                t->phase = event.kind == Kind::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled;
            }
            return true;
        }
        case Kind::MouseMove:
            mousePresent_ = true;
            mousePosition_ = event.position;
            return true;
        case Kind::MouseDown:
        case Kind::MouseUp: {
            if (!ValidButton(event.id, event.kind == Kind::MouseDown ? "MouseDown" : "MouseUp")) return true;
            const auto b = static_cast<std::size_t>(event.id);
            mousePresent_ = true;
            mousePosition_ = event.position;
            if (event.kind == Kind::MouseDown) {
                // A release and new press in one frame would look like an unbroken hold, so the
                // press is postponed.
                if (up_[b]) return false;  // released this frame already: press again next frame
                if (held_[b]) {
                    Log::Warning(fmt::format("Input: mouse button {} is already down", event.id));
                    return true;
                }
                held_[b] = down_[b] = true;
            } else {
                if (!held_[b]) {
                    Log::Warning(fmt::format("Input: mouse button {} is not down; its release is ignored", event.id));
                    return true;
                }
                // The down mark is left set, so a click pressed and released within one frame
                // reports both.
                held_[b] = false;
                up_[b] = true;
            }
            return true;
        }
        case Kind::Wheel:
            if (!Finite(event.delta)) {
                Log::Error("Input: wheel delta is not a finite number; ignored");
                return true;
            }
            // Several wheel events in a frame add up: 1 and then 2 give 3.
            wheel_ = wheel_ + event.delta;
            return true;
        case Kind::ScreenSize:
            // Bounded before the casts below, because converting a float outside int's range is
            // undefined. The casts truncate, so 0.5 becomes 0 and SetScreenSize refuses it.
            if (!Finite(event.delta) || std::fabs(event.delta.x) > 1e7f || std::fabs(event.delta.y) > 1e7f) {
                Log::Error("Input: screen size is not a usable number of pixels; ignored");
                return true;
            }
            SetScreenSize(static_cast<int>(event.delta.x), static_cast<int>(event.delta.y));
            return true;
    }
    return true;
}

}  // namespace engine
