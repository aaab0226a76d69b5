#pragma once

#include <functional>

namespace game {

/// Remembers every plain singleton created, so that a test or a tool that
/// restarts the game inside one process can start from nothing. The game
/// itself never tears its singletons down.
class SingletonRegistry {
public:
    static void Add(std::function<void()> destroy);
    /// Destroys every singleton, newest first.
    static void DestroyAll();
};

}  // namespace game
