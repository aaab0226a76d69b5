#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/math/Color.h"
#include "engine/scene/Object.h"
#include "game/core/BaseMonBehaviour.h"

namespace engine {
class Text;
}

namespace game {

/// A developer overlay that code never creates; a scene may carry it. It shows the
/// device's memory figures, the processor count, the frame rate and the screen's dots
/// per inch at the top left.
///
/// The engine has no immediate-mode interface, so the overlay writes into the label
/// (engine::Text) on its own object, which it sizes to the text field (250 x 70 times
/// the interface size, anchored at the top left) and gives the log style.
class DebugLog : public BaseMonBehaviour {
public:
    /// What the device reports once: memory sizes in megabytes, processors, screen dpi.
    struct DeviceFigures {
        int graphicsMemorySize = 0;
        int systemMemorySize = 0;
        int processorCount = 0;
        float dpi = 0;
        bool mobile = false;
    };
    /// The process's memory in bytes, sampled twice a second.
    struct MemoryFigures {
        std::int64_t totalAllocated = 0;
        std::int64_t totalReserved = 0;
    };
    struct LogStyle {
        int fontSize = 14;
        engine::Color color = engine::Color::black();
    };
    using DeviceSource = std::function<DeviceFigures()>;
    using MemorySource = std::function<MemoryFigures()>;

    static constexpr float kSampleSeconds = 0.5f;
    static constexpr float kReferenceDpi = 295;
    static constexpr float kFieldWidth = 250;
    static constexpr float kFieldHeight = 70;

    static inline float _uiSize = 1;
    static inline int _fontSize = 14;
    static LogStyle _logStyle;
    static inline float _lastCalculateTime = 0;
    static inline std::int64_t _tam = 0;
    static inline std::int64_t _trm = 0;
    static inline float _fps = 0;
    static inline int _gms = 0;
    static inline int _sms = 0;
    static inline int _pc = 0;

    /// Where the figures come from; by default this machine (Linux /proc and sysconf;
    /// no graphics memory figure, a desktop screen).
    static void SetDeviceSource(DeviceSource source);
    static void SetMemorySource(MemorySource source);
    static DeviceFigures ReadDevice();
    static MemoryFigures ReadMemory();

    void Awake() override;
    void Update() override;

    /// The overlay's text for the current figures.
    static std::string Content(float dpi);
    /// Samples memory and frame rate when kSampleSeconds of real time have passed since
    /// the last sample; `realTime` is the real time now, `frameSeconds` the last frame.
    static bool Sample(float realTime, float frameSeconds);

private:
    engine::Weak<engine::Text> label_;
    float dpi_ = 0;
};

}  // namespace game
