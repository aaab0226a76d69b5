#pragma once

#include <filesystem>
#include <ostream>

namespace app {

/// `tycoon economy-report`: the progression the design data gives a player who always
/// buys the cheapest useful thing as soon as it is affordable, one line per factory,
/// lounge, world and first reset, with the gold per second after each, and the times
/// of the milestones the data is tuned for. 0 when the timeline reached the first
/// reset of every world, 1 when the data cannot be used or the timeline stalled.
int RunEconomyReport(const std::filesystem::path& resourcesDir, std::ostream& out);

}  // namespace app
