#pragma once

#include "engine/text/EnumNames.h"

namespace game {

// The game's enumerations list their names the engine's way (a table next to each
// enum, returned by `EnumEntries(E)`), so the unqualified calls of game code find
// the same lookups the template registry uses.
using engine::EnumEntry;
using engine::EnumFromName;
using engine::EnumName;
using engine::NamedEnum;

}  // namespace game
