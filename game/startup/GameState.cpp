/*
 * Turns a state's number into its name through a table indexed by the enumeration's values, so
 * both must keep the same order.
 */
#include "game/startup/GameState.h"

#include <array>
#include <string_view>

namespace game {

std::string GameStateName(GameState state) {
    static constexpr std::array<std::string_view, 9> names = {"None", "Loading",    "InitManger", "LoadAsset", "Login",
                                                              "Main", "LoadBattle", "Battle",     "Pause"};
    int i = static_cast<int>(state);
    // Cast values of 9 or -1 become "9" and "-1".
    if (i < 0 || i >= static_cast<int>(names.size())) return std::to_string(i);
    return std::string(names[static_cast<std::size_t>(i)]);
}

}  // namespace game
