#pragma once

#include <functional>
#include <span>

#include "engine/math/Vector3.h"
#include "engine/ui/PointerEventData.h"
#include "game/core/EnumNames.h"
#include "game/core/SingletonMonoBehavior.h"

namespace engine {
class Input;
}

namespace game {

/// Turns the frame's pointer state into events of the bus: the plain touch events for
/// every touch, the events without interface (TouchStartWithOutUI and its companions)
/// for touches that began and stay off the interface, and zoom events for two-finger
/// pinches and the mouse wheel. It knows nothing of the world; listeners decide what a
/// touch means. Every touch event carries the screen position as (x, y, 0).
class TouchScreen : public SingletonMonoBehavior<TouchScreen> {
public:
    /// Which input path a frame runs.
    enum class InputDevice {
        /// Handheld whenever the frame has touches, otherwise the mouse: a phone never
        /// has mouse presses, a desktop never has touches, so each device gets its path.
        Auto,
        Handheld,
        Desktop,
    };
    /// The pointer id the over-interface test receives for the mouse.
    static constexpr int kMousePointerId = engine::PointerEventData::kMouseLeft;
    /// Whether the pointer (a finger id, or kMousePointerId) is over the interface.
    using PointerOverUI = std::function<bool(int pointerId)>;

    /// Whether the current touch began outside the user interface.
    bool isWithOutUI = false;
    /// The finger positions at the last pinch frame in which a finger moved.
    engine::Vector2 oldPos1, oldPos2;
    /// True while two fingers are down.
    bool isScale = false;
    /// Reset by every touch start, pinch frame and mouse press. The interstitial timers
    /// that would count it are disabled in this game and not built.
    float noTouchTime = 0;
    InputDevice inputDevice = InputDevice::Auto;
    /// Replaces the current event system's answer when set (tools, tests). Without
    /// either, nothing is over the interface.
    PointerOverUI pointerOverUI;

    void Update() override;

    /// Whether this frame runs the touch path.
    bool IsHandheld() const;
    /// Finger 0 on the touch path, the mouse pointer otherwise.
    bool IsPointerOverUI() const;

private:
    void TouchPath(const engine::Input& input);
    void MousePath(const engine::Input& input);
    void StartStep(engine::Vector2 p);
    void MoveStep(engine::Vector2 p);
    void EndStep(engine::Vector2 p);
    static void Emit(EventEnum eventType, engine::Vector2 p);
};

inline constexpr EnumEntry<TouchScreen::InputDevice> kInputDeviceEntries[] = {
    {TouchScreen::InputDevice::Auto, "Auto"},
    {TouchScreen::InputDevice::Handheld, "Handheld"},
    {TouchScreen::InputDevice::Desktop, "Desktop"},
};
constexpr std::span<const EnumEntry<TouchScreen::InputDevice>> EnumEntries(TouchScreen::InputDevice) {
    return kInputDeviceEntries;
}

}  // namespace game
