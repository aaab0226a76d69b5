#pragma once

#include <string>

namespace game {

/// The start-up states, walked strictly forward; the game plays in Battle.
/// "InitManger" is the state's name as the logs and tools know it.
enum class GameState : int {
    None = 0,
    Loading = 1,
    InitManger = 2,
    LoadAsset = 3,
    Login = 4,
    Main = 5,
    LoadBattle = 6,
    Battle = 7,
    Pause = 8,
};

/// "Loading", "Battle", …; the number for a value outside the enumeration.
std::string GameStateName(GameState state);

}  // namespace game
