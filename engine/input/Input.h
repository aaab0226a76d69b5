#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/input/InputQueue.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector3.h"

namespace engine {

class Engine;

/// The pointer state of the current frame: touches with their phases, the mouse
/// buttons, the mouse position and the wheel, plus the screen size in pixels.
///
/// Screen points are pixels from the bottom-left corner of the screen, y up (as
/// Camera reads them); a platform with a top-left origin pushes y = height − y.
///
/// Whoever feeds input pushes raw events into queue(); the engine applies them at
/// the input phase of the next frame (Update), before any behaviour runs, so every
/// behaviour of a frame sees the same state. Each engine has one Input, made on first
/// use by Engine::input() and owned by the engine.
class Input {
public:
    /// The interface's design resolution (portrait).
    static constexpr int kDesignWidth = 750;
    static constexpr int kDesignHeight = 1334;
    static constexpr int kMouseButtonCount = 3;  // 0 left, 1 right, 2 middle

    /// The input of Engine::Current(); null when there is no engine.
    static Input* Current();

    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;
    ~Input();

    InputQueue& queue() { return queue_; }

    /// Applies the queued events for the current frame. The frame hook calls it; it
    /// does the work once per frame, so systems that depend on fresh input (the event
    /// system) may call it too, whatever the order of their hooks.
    void Update();

    // Touches ----------------------------------------------------------------
    int touchCount() const { return static_cast<int>(touches_.size()); }
    /// Touch `index` in the order the fingers began; an index out of range is
    /// logged and answered with an ended touch.
    const Touch& GetTouch(int index) const;
    const Touch* FindTouch(int fingerId) const;
    const std::vector<Touch>& touches() const { return touches_; }

    // Mouse ------------------------------------------------------------------
    /// Held at the end of the frame.
    bool GetMouseButton(int button) const;
    /// Pressed during this frame.
    bool GetMouseButtonDown(int button) const;
    /// Released during this frame.
    bool GetMouseButtonUp(int button) const;
    Vector2 mousePosition() const { return mousePosition_; }
    /// Wheel notches turned this frame; y > 0 forwards.
    Vector2 mouseScrollDelta() const { return wheel_; }
    /// Whether any mouse event has arrived; a touch-only device never has a mouse pointer.
    bool mousePresent() const { return mousePresent_; }

    // Screen -----------------------------------------------------------------
    Vector2 screenSize() const { return {static_cast<float>(screenWidth_), static_cast<float>(screenHeight_)}; }
    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }
    /// Takes effect at once; sizes below 1 pixel are refused with an error.
    bool SetScreenSize(int width, int height);

private:
    friend class Engine;
    explicit Input(Engine& engine);
    void BeginFrame();
    /// False when the event has to wait for the next frame (the same finger or
    /// button already finished a press in this one).
    bool Apply(const InputEvent& event);
    Touch* FindTouchMutable(int fingerId);
    bool ValidButton(int button, const char* what) const;

    Engine* engine_;
    InputQueue queue_;
    std::int64_t appliedFrame_ = -1;
    std::vector<Touch> touches_;
    std::vector<Vector2> frameStart_;  // per touch: position at the start of the frame
    std::array<bool, kMouseButtonCount> held_{};
    std::array<bool, kMouseButtonCount> down_{};
    std::array<bool, kMouseButtonCount> up_{};
    Vector2 mousePosition_;
    Vector2 wheel_;
    bool mousePresent_ = false;
    int screenWidth_ = kDesignWidth;
    int screenHeight_ = kDesignHeight;
};

}  // namespace engine
