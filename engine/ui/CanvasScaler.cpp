/*
 * Works out how many pixels one interface unit covers, from a fixed factor or by fitting the
 * reference resolution to the screen. Input that is not finite and above 0 goes through Refuse,
 * which logs and yields 1.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

bool Usable(float v) { return std::isfinite(v) && v > 0; }

}  // namespace

float CanvasScaler::Refuse(const char* what) const {
    // One flag covers all the reasons, so only the first is logged for this scaler; it is mutable
    // because the query is const.
    if (!reported_) {
        reported_ = true;
        Log::Error(fmt::format("CanvasScaler on \"{}\": {}; the canvas is drawn at scale 1",
                               node() ? node()->name() : std::string("?"), what));
    }
    return 1;
}

float CanvasScaler::ScaleFactorFor(Vector2 screenSize) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize)
        return Usable(scaleFactor) ? scaleFactor : Refuse("scaleFactor must be above 0");
    // Both axes are checked before they become divisors below.
    if (!Usable(referenceResolution.x) || !Usable(referenceResolution.y))
        return Refuse("referenceResolution must be above 0 on both axes");
    if (!Usable(screenSize.x) || !Usable(screenSize.y)) return Refuse("the screen has no size");
    const float byWidth = screenSize.x / referenceResolution.x;
    const float byHeight = screenSize.y / referenceResolution.y;
    switch (screenMatchMode) {
        // With an 800x600 reference on a 1600x900 screen the ratios are 2 and 1.5: Expand takes
        // 1.5, Shrink takes 2.
        case ScreenMatchMode::Expand: return std::min(byWidth, byHeight);
        case ScreenMatchMode::Shrink: return std::max(byWidth, byHeight);
        case ScreenMatchMode::MatchWidthOrHeight: {
            // Interpolated in log space, so halfway between 2x and 0.5x is 1x.
            const float match = std::clamp(std::isfinite(matchWidthOrHeight) ? matchWidthOrHeight : 0.0f, 0.0f, 1.0f);
            const float weighted = std::log2(byWidth) + (std::log2(byHeight) - std::log2(byWidth)) * match;
            return std::exp2(weighted);
        }
    }
    return 1;
}

}  // namespace engine
