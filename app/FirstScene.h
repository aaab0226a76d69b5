#pragma once

namespace engine {
class Engine;
}

namespace app {

/// The scene the game opens with: the root object carrying GameManager and the
/// main camera.
void BuildFirstScene(engine::Engine& engine);

}  // namespace app
