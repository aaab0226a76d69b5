/*
 * Shows the running totals of the game as text. Refresh reads every figure anew from
 * GameStatistics, on show and again on each update, so the play time counts on while the window is
 * open and nothing is cached between calls.
 */
#include "game/ui/windows/UIStatistics.h"

#include <cmath>
#include <cstdint>

#include <fmt/format.h>

#include "game/economy/BigNumber.h"
#include "game/economy/GameStatistics.h"
#include "game/economy/WorldInfo.h"
#include "game/economy/WorldManager.h"
#include "game/util/ExtendMethod.h"

namespace game {

std::string UIStatistics::DurationText(double seconds) {
    // Negative, NaN and infinite input becomes 0, since converting a non-finite value to an
    // integer is undefined; fractions are cut off.
    const std::int64_t total = seconds > 0 && std::isfinite(seconds) ? static_cast<std::int64_t>(seconds) : 0;
    const std::int64_t hours = total / 3600;
    const std::int64_t minutes = total / 60 % 60;
    const std::int64_t rest = total % 60;
    // Units below the leading one are padded to two digits: 3725 gives "1h 02m 05s", 125 gives "2m
    // 05s" and 45 gives "45s".
    if (hours > 0) return fmt::format("{}h {:02d}m {:02d}s", hours, minutes, rest);
    if (minutes > 0) return fmt::format("{}m {:02d}s", minutes, rest);
    return fmt::format("{}s", rest);
}

void UIStatistics::OnShow(const UIArgs&) { Refresh(); }

void UIStatistics::OnUpdate() { Refresh(); }

void UIStatistics::Refresh() {
    GameStatistics& figures = GameStatistics::Instance();
    ExtendMethod::SetText(lb_time, DurationText(figures.PlaySeconds()));
    ExtendMethod::SetText(lb_gold, BigNumber(figures.GoldEarned()).ToString());
    std::string worlds;
    for (const auto& world : WorldManager::Instance().WorldInfoList) {
        if (!world) continue;
        // The break goes before every line but the first, so the text has no empty line at its
        // end, even when null worlds are skipped.
        if (!worlds.empty()) worlds += "\n";
        worlds += fmt::format("{}: {}", world->WorldID, BigNumber(figures.WorldGold(world->WorldID)).ToString());
    }
    ExtendMethod::SetText(lb_worlds, worlds);
    ExtendMethod::SetText(lb_resets, std::to_string(figures.Resets()));
    ExtendMethod::SetText(lb_ads, std::to_string(figures.AdsWatched()));
    ExtendMethod::SetText(lb_offline, DurationText(static_cast<double>(figures.OfflineSeconds())));
}

}  // namespace game
