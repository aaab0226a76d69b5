#pragma once

namespace engine {
class Engine;
}

namespace app {

/// Builds the scene the game opens with (the template "Scenes/Main": the root object
/// carrying GameManager, the main camera). False, logged, when it cannot be built.
bool BuildFirstScene(engine::Engine& engine);

}  // namespace app
