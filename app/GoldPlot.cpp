/*
 * Plots a run as raw RGBA pixels, with no graphics library behind it. The constructor scans the
 * samples once to fix both axes, XOf and YOf turn times and rates into pixels on those axes, and
 * Draw paints layer by layer onto a private canvas whose buffer it hands out. Later layers
 * overwrite earlier ones, so the order of the calls in Draw decides what stays visible. The
 * samples and milestones are held by reference, so the caller's vectors must outlive the plot.
 */
#include "app/GoldPlot.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace app {

namespace {

// Pixel buffer with clipping: all painting goes through Set, which drops points outside the
// picture, so thick lines and ticks may run over an edge.
class Canvas {
public:
    Canvas() : pixels_(static_cast<std::size_t>(GoldPlot::kWidth) * GoldPlot::kHeight * 4) {}
    void Set(int x, int y, GoldPlot::Rgba c) {
        if (x < 0 || y < 0 || x >= GoldPlot::kWidth || y >= GoldPlot::kHeight) return;
        std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * GoldPlot::kWidth + x) * 4];
        p[0] = c.r;
        p[1] = c.g;
        p[2] = c.b;
        p[3] = c.a;
    }
    void Fill(GoldPlot::Rgba c) {
        for (int y = 0; y < GoldPlot::kHeight; ++y)
            for (int x = 0; x < GoldPlot::kWidth; ++x) Set(x, y, c);
    }
    void HLine(int x0, int x1, int y, GoldPlot::Rgba c) {
        for (int x = x0; x <= x1; ++x) Set(x, y, c);
    }
    void VLine(int x, int y0, int y1, GoldPlot::Rgba c) {
        for (int y = y0; y <= y1; ++y) Set(x, y, c);
    }
    // Bresenham's line, three pixels thick so it reads at a glance.
    void Line(int x0, int y0, int x1, int y1, GoldPlot::Rgba c) {
        // dy is kept negative, so err starts as dx + dy and one error term serves lines of any
        // slope and direction. With equal end points the loop paints one 3 x 3 dot and stops.
        const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
        const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
        int err = dx + dy;
        for (;;) {
            for (int oy = -1; oy <= 1; ++oy)
                for (int ox = -1; ox <= 1; ++ox) Set(x0 + ox, y0 + oy, c);
            if (x0 == x1 && y0 == y1) break;
            const int e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                x0 += sx;
            }
            if (e2 <= dx) {
                err += dx;
                y0 += sy;
            }
        }
    }
    // Moves the buffer out and leaves the canvas without pixels, so this must be the last call on
    // it.
    std::vector<std::uint8_t> Take() { return std::move(pixels_); }

private:
    std::vector<std::uint8_t> pixels_;
};

}  // namespace

GoldPlot::GoldPlot(const std::vector<AutoPlayer::Sample>& samples, const std::vector<EconomyTimeline::Step>& milestones)
    : samples_(samples), milestones_(milestones) {
    // A low of 0 means no positive rate seen yet; zero rates have no logarithm and are skipped.
    double low = 0, high = 0;
    for (const auto& s : samples_) {
        endTime_ = std::max(endTime_, s.time);
        if (s.goldPerSecond > 0) {
            low = low > 0 ? std::min(low, s.goldPerSecond) : s.goldPerSecond;
            high = std::max(high, s.goldPerSecond);
        }
    }
    if (high > 0) {
        lowExponent_ = static_cast<int>(std::floor(std::log10(low)));
        // At least one decade apart, or YOf would divide by zero. Rates from 30 to 4500 give
        // exponents 1 and 4; a constant rate of 100 gives 2 and 3.
        highExponent_ = std::max(lowExponent_ + 1, static_cast<int>(std::ceil(std::log10(high))));
    }
}

int GoldPlot::XOf(double time) const {
    // Clamping puts a milestone later than the last sample on the right edge. Half the end time
    // gives 40 + 560 = column 600.
    const double f = std::clamp(time / endTime_, 0.0, 1.0);
    return kMargin + static_cast<int>(std::lround(f * (kWidth - 2 * kMargin)));
}

int GoldPlot::YOf(double goldPerSecond) const {
    const double e = goldPerSecond > 0 ? std::log10(goldPerSecond) : lowExponent_;
    // The fraction counts decades, not gold: on an axis from 1 to 100, a rate of 10 lies halfway,
    // at row 660 - 310 = 350.
    const double f = std::clamp((e - lowExponent_) / (highExponent_ - lowExponent_), 0.0, 1.0);
    return kHeight - kMargin - static_cast<int>(std::lround(f * (kHeight - 2 * kMargin)));
}

GoldPlot::Rgba GoldPlot::ColourOf(EconomyTimeline::StepKind kind) {
    using Kind = EconomyTimeline::StepKind;
    switch (kind) {
        case Kind::FactoryUnlock:
        case Kind::FactoryUnlockPaid: return kFactory;
        case Kind::LoungeUnlock: return kLounge;
        case Kind::WorldUnlockPaid:
        case Kind::WorldUnlock: return kWorld;
        case Kind::WorldReset: return kReset;
    }
    return kFrame;
}

std::vector<std::uint8_t> GoldPlot::Draw() const {
    Canvas canvas;
    canvas.Fill(kBackground);
    const int left = kMargin, right = kWidth - kMargin, top = kMargin, bottom = kHeight - kMargin;
    for (int e = lowExponent_; e <= highExponent_; ++e) canvas.HLine(left, right, YOf(std::pow(10.0, e)), kGrid);
    for (const auto& m : milestones_) canvas.VLine(XOf(m.time), top, bottom, ColourOf(m.kind));
    const AutoPlayer::Sample* last = nullptr;
    for (const auto& s : samples_) {
        if (s.goldPerSecond <= 0) continue;
        // Skipped samples leave no gap: the curve joins the positive samples on either side. The
        // first one is drawn as a dot, so a lone sample still shows.
        if (last) canvas.Line(XOf(last->time), YOf(last->goldPerSecond), XOf(s.time), YOf(s.goldPerSecond), kCurve);
        else canvas.Line(XOf(s.time), YOf(s.goldPerSecond), XOf(s.time), YOf(s.goldPerSecond), kCurve);
        last = &s;
    }
    // A tick under the time axis at every hour.
    for (double hour = 0; hour <= endTime_; hour += 3600) canvas.VLine(XOf(hour), bottom, bottom + 8, kFrame);
    canvas.HLine(left, right, bottom, kFrame);
    canvas.VLine(left, top, bottom, kFrame);
    return canvas.Take();
}

}  // namespace app
