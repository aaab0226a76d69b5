/*
 * Orders the window canvases from back to front and pairs each layer with its name.
 */
#pragma once

#include <cstdint>
#include <span>

#include "game/core/EnumNames.h"

namespace game {

/// A window canvas's layer; the value is also the canvas's sorting order.
enum class UILayer : std::int32_t {
    NONE = 0,
    BACKGROUND = 1,
    NORMAL = 2,
    // The first overlay layer: UI::ApplyLayer tests for values below it, so a new layer's number
    // also decides whether the UI camera draws it.
    NORMALPLUS = 3,
    ADDITION = 4,
    TOP = 5,
    NOTICE = 6,
    SHADE = 7,
    DEBUG = 8,
};

inline constexpr EnumEntry<UILayer> kUILayerEntries[] = {
    {UILayer::NONE, "NONE"},         {UILayer::BACKGROUND, "BACKGROUND"},
    {UILayer::NORMAL, "NORMAL"},     {UILayer::NORMALPLUS, "NORMALPLUS"},
    {UILayer::ADDITION, "ADDITION"}, {UILayer::TOP, "TOP"},
    {UILayer::NOTICE, "NOTICE"},     {UILayer::SHADE, "SHADE"},
    {UILayer::DEBUG, "DEBUG"},
};
constexpr std::span<const EnumEntry<UILayer>> EnumEntries(UILayer) { return kUILayerEntries; }

}  // namespace game
