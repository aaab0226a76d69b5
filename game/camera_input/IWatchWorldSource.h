#pragma once

#include <vector>

namespace game {

class IWatchWorld;

/// The worlds of the world manager as the world camera needs them; whoever binds the
/// worlds to the scene provides it.
class IWatchWorldSource {
public:
    virtual ~IWatchWorldSource() = default;
    /// Every world's scene behaviour, in the world manager's list order.
    virtual std::vector<IWatchWorld*> GetWatchWorlds() = 0;
    /// Makes the world the current world of the world manager.
    virtual void ChangeCurrentWorld(IWatchWorld* world) = 0;
};

}  // namespace game
