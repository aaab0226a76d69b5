/*
 * Collects device and process figures and writes them into a text label. Awake reads the device
 * once and sizes the label; Update then calls Sample, which refreshes memory and frame rate at
 * intervals, and writes the text from Content. The figures are static, so every overlay shares
 * them, and an installed source replaces the matching built-in reader.
 */
#include "game/core/DebugLog.h"

#include <unistd.h>
#include <fstream>
#include <thread>

#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

DebugLog::DeviceSource& Devices() {
    static DebugLog::DeviceSource source;
    return source;
}
DebugLog::MemorySource& Memories() {
    static DebugLog::MemorySource source;
    return source;
}

constexpr int kMegabyteShift = 20;

}  // namespace

DebugLog::LogStyle DebugLog::_logStyle;

void DebugLog::SetDeviceSource(DeviceSource source) { Devices() = std::move(source); }
void DebugLog::SetMemorySource(MemorySource source) { Memories() = std::move(source); }

DebugLog::DeviceFigures DebugLog::ReadDevice() {
    DeviceFigures figures;
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    // The product is formed in 64 bits before the shift: 2097152 pages of 4096 bytes are
    // 8589934592 bytes, which gives 8192 megabytes.
    if (pages > 0 && pageSize > 0)
        figures.systemMemorySize = static_cast<int>((static_cast<std::int64_t>(pages) * pageSize) >> kMegabyteShift);
    // The library may answer 0 here when the processor count cannot be determined.
    figures.processorCount = static_cast<int>(std::thread::hardware_concurrency());
    return figures;
}

DebugLog::MemoryFigures DebugLog::ReadMemory() {
    // /proc/self/statm: the reserved (virtual) size and the resident size, in pages.
    MemoryFigures figures;
    std::ifstream statm("/proc/self/statm");
    std::int64_t size = 0, resident = 0;
    // Both figures stay 0 when the file cannot be opened or parsed.
    if (statm >> size >> resident) {
        const std::int64_t pageSize = ::sysconf(_SC_PAGESIZE);
        figures.totalReserved = size * pageSize;
        figures.totalAllocated = resident * pageSize;
    }
    return figures;
}

void DebugLog::Awake() {
    BaseMonBehaviour::Awake();
    const DeviceFigures device = Devices() ? Devices()() : ReadDevice();
    _gms = device.graphicsMemorySize;
    _sms = device.systemMemorySize;
    _pc = device.processorCount;
    dpi_ = device.dpi;
    // Only a mobile screen changes the scale: 590 dpi gives 2, hence a font size of 28 and a field
    // of 500 by 140.
    if (device.mobile) _uiSize = device.dpi / kReferenceDpi;
    _fontSize = static_cast<int>(_uiSize * 14);
    _logStyle.fontSize = _fontSize;
    _logStyle.color = engine::Color{0.6f, 0, 0, 1};

    label_ = GetComponent<engine::Text>();
    if (engine::Text* label = label_.Get()) {
        label->SetFontSize(_logStyle.fontSize);
        label->SetColor(_logStyle.color);
    } else {
        WarnLog("no Text on this object: the overlay has nowhere to write");
    }
    if (auto* rect = GetComponent<engine::RectTransform>()) {
        // With anchors and pivot all at (0, 1), position zero puts the field's top left corner on
        // its parent's.
        rect->anchorMin = rect->anchorMax = rect->pivot = {0, 1};
        rect->sizeDelta = {kFieldWidth * _uiSize, kFieldHeight * _uiSize};
        rect->SetAnchoredPosition({0, 0});
        rect->SetLayoutDirty();
    }
}

bool DebugLog::Sample(float realTime, float frameSeconds) {
    // The last sample time starts at 0, so a first call at 0.3 seconds is refused, one at 0.5
    // samples, and the next is due at 1.0.
    if (realTime - _lastCalculateTime < kSampleSeconds) return false;
    const MemoryFigures memory = Memories() ? Memories()() : ReadMemory();
    _tam = memory.totalAllocated >> kMegabyteShift;
    _trm = memory.totalReserved >> kMegabyteShift;
    // The rate comes from the latest frame alone, not an average: 0.02 seconds reads as 50. A zero
    // frame time yields 0 instead of a division by zero.
    _fps = frameSeconds > 0 ? 1.0f / frameSeconds : 0;
    _lastCalculateTime = realTime;
    return true;
}

std::string DebugLog::Content(float dpi) {
    using engine::ToString;
    return "系统显存:" + ToString(_gms) + " 系统内存:" + ToString(_sms) + " 核心数:" + ToString(_pc) +
           "\n总内存:" + ToString(_tam) + " 总保留内存:" + ToString(_trm) + "\nFPS: " + engine::Format(_fps, "f2") +
           "\ndpi:" + ToString(dpi);
}

void DebugLog::Update() {
    const engine::FrameTime& time = engine().time();
    Sample(static_cast<float>(time.realtimeSinceStartup), time.unscaledDeltaTime);
    if (engine::Text* label = label_.Get()) label->SetText(Content(dpi_));
}

}  // namespace game
