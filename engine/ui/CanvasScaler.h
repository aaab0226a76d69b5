#pragma once

#include <span>

#include "engine/input/Input.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/text/EnumNames.h"

namespace engine {

/// How big interface units are on the screen, for the canvas on the same node.
class CanvasScaler : public Component {
public:
    enum class ScaleMode {
        ConstantPixelSize,    // one unit is scaleFactor pixels
        ScaleWithScreenSize,  // the reference resolution is fitted to the screen
    };
    enum class ScreenMatchMode {
        MatchWidthOrHeight,  // between width (0) and height (1) by matchWidthOrHeight
        Expand,              // the whole reference area stays visible; the canvas grows on one axis
        Shrink,              // the reference area covers the screen; the canvas is cut on one axis
    };

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    Vector2 referenceResolution{static_cast<float>(Input::kDesignWidth), static_cast<float>(Input::kDesignHeight)};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0;
    float scaleFactor = 1;

    /// Pixels per interface unit on a screen of that size. Unusable settings (a
    /// reference or factor that is not above 0) are logged once and count as 1.
    float ScaleFactorFor(Vector2 screenSize) const;

private:
    float Refuse(const char* what) const;
    mutable bool reported_ = false;
};

inline constexpr EnumEntry<CanvasScaler::ScaleMode> kScaleModeEntries[] = {
    {CanvasScaler::ScaleMode::ConstantPixelSize, "ConstantPixelSize"},
    {CanvasScaler::ScaleMode::ScaleWithScreenSize, "ScaleWithScreenSize"},
};
constexpr std::span<const EnumEntry<CanvasScaler::ScaleMode>> EnumEntries(CanvasScaler::ScaleMode) {
    return kScaleModeEntries;
}

inline constexpr EnumEntry<CanvasScaler::ScreenMatchMode> kScreenMatchModeEntries[] = {
    {CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, "MatchWidthOrHeight"},
    {CanvasScaler::ScreenMatchMode::Expand, "Expand"},
    {CanvasScaler::ScreenMatchMode::Shrink, "Shrink"},
};
constexpr std::span<const EnumEntry<CanvasScaler::ScreenMatchMode>> EnumEntries(CanvasScaler::ScreenMatchMode) {
    return kScreenMatchModeEntries;
}

}  // namespace engine
