#pragma once

namespace app {

class ScriptRunner;

/// The player's actions and the "dump" sections the game offers to scripts.
void AddGameActions(ScriptRunner& runner);

}  // namespace app
