#pragma once

#include <functional>

namespace framework {

/// Remembers how to undo every framework singleton's class-wide state (plain
/// singletons and the behaviour singletons' instance and quitting flag), so that a
/// test or a tool that restarts inside one process can start from nothing. The game
/// itself never tears them down.
class SingletonRegistry {
public:
    static void Add(std::function<void()> reset);
    /// Runs every reset, newest first; a reset that creates another singleton is run too.
    static void DestroyAll();
};

}  // namespace framework
