#pragma once

namespace game {

/// State of a loop timer.
enum class TimeType : int {
    Init = 0,  // stopped
    Play = 1,  // counting
    Pause = 2,
};

}  // namespace game
