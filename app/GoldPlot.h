#pragma once

#include <cstdint>
#include <vector>

#include "app/AutoPlayer.h"

namespace app {

/// The picture of a run: gold per second over time on a log scale, a grid line per
/// power of ten, a tick under the time axis at every hour, and a full-height line at each milestone (factories orange,
/// lounges green, worlds blue, resets red). Drawn into RGBA pixels, rows from the top.
class GoldPlot {
public:
    struct Rgba {
        std::uint8_t r, g, b, a;
        bool operator==(const Rgba&) const = default;
    };
    static constexpr int kWidth = 1200;
    static constexpr int kHeight = 700;
    static constexpr int kMargin = 40;
    static constexpr Rgba kBackground{255, 255, 255, 255};
    static constexpr Rgba kFrame{0, 0, 0, 255};
    static constexpr Rgba kGrid{220, 220, 220, 255};
    static constexpr Rgba kCurve{20, 20, 160, 255};
    static constexpr Rgba kFactory{240, 140, 0, 255};
    static constexpr Rgba kLounge{40, 170, 60, 255};
    static constexpr Rgba kWorld{0, 150, 230, 255};
    static constexpr Rgba kReset{220, 30, 30, 255};

    /// The time axis runs from 0 to the last sample; the rate axis spans whole powers
    /// of ten around the positive rates (1 to 10 when there is none).
    GoldPlot(const std::vector<AutoPlayer::Sample>& samples, const std::vector<EconomyTimeline::Step>& milestones);

    /// Pixel column of a time and row of a positive rate (rows count from the top).
    int XOf(double time) const;
    int YOf(double goldPerSecond) const;
    double lowestDecade() const { return lowExponent_; }
    double highestDecade() const { return highExponent_; }
    static Rgba ColourOf(EconomyTimeline::StepKind kind);

    /// kWidth x kHeight x 4 bytes.
    std::vector<std::uint8_t> Draw() const;

private:
    const std::vector<AutoPlayer::Sample>& samples_;
    const std::vector<EconomyTimeline::Step>& milestones_;
    double endTime_ = 1;
    int lowExponent_ = 0;
    int highExponent_ = 1;
};

}  // namespace app
