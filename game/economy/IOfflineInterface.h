#pragma once

#include <cstdint>

namespace game {

/// Shows the offline-earnings window. The game-state machine answers it by opening
/// the window with the seconds the game was away.
class IOfflineInterface {
public:
    virtual ~IOfflineInterface() = default;
    virtual void ShowUIOffice(std::int64_t endSecTime) = 0;
};

}  // namespace game
