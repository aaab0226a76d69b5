#pragma once

namespace game {

/// Which level line of a factory a row of the factory level window levels.
enum class ResearchType : int {
    None = 0,
    Speed = 1,
    Value = 2,
};

}  // namespace game
