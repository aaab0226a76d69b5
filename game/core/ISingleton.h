#pragma once

namespace game {

/// Root of the plain managers. Init() is their start-up step; the game-state
/// machine calls it in its fixed order. Reading a singleton never calls it.
class ISingleton {
public:
    virtual ~ISingleton() = default;
    virtual void Init() {}
};

}  // namespace game
