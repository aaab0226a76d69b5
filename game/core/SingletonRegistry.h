#pragma once

#include "framework/core/SingletonRegistry.h"

namespace game {

/// The game's singletons are remembered in the same registry as the framework's, so
/// one DestroyAll starts a restarted game from nothing.
using SingletonRegistry = framework::SingletonRegistry;

}  // namespace game
